/*
 * Each frame moves a fractional value toward the target, rounds it and writes it to the label;
 * enabling the component jumps straight to the target instead of counting.
 */
#include "foundation/BaseCounterLabelUI.h"

#include "platform/base/Math.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/TextLabel.h"

#include <algorithm>
#include <string>

namespace sw {

void BaseCounterLabelUI::OnEnable() {
    if (!text) {
        text = Ref<TextLabel>(gameObject()->GetComponent<TextLabel>());
    }
    shownValue = static_cast<float>(count);
    showCount = count;
    Show();
}

void BaseCounterLabelUI::Update() {
    auto target = static_cast<float>(count);
    // Exact comparison works because the clamping below lands precisely on the target.
    if (shownValue == target) {
        return;
    }
    const Time& clock = Engine::Get().GetTime();
    float dt = useScaledTime ? clock.deltaTime : clock.unscaledDeltaTime;
    // A negative step counts as 0 and freezes the label.
    float most = static_cast<float>(std::max(0, step)) * dt;
    shownValue =
        shownValue < target ? std::min(target, shownValue + most) : std::max(target, shownValue - most);
    showCount = RoundHalfToEven(shownValue);
    Show();
}

void BaseCounterLabelUI::Show() {
    if (TextLabel* t = text.Get()) {
        t->text = std::to_string(showCount);
    }
}

} // namespace sw
