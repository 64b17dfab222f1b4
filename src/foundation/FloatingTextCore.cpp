/*
 * Fills the label, then runs one clock that starts the drift once and calls Remove once; with the
 * default times, removal comes when the clock passes 2.5 seconds.
 */
#include "foundation/FloatingTextCore.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/TextLabel.h"

namespace sw {

void FloatingTextCore::Start() {
    if (auto* label = gameObject()->GetComponentInChildren<TextLabel>(true)) {
        // Copied only here, so the fields must be set before Start.
        label->text = text;
        label->fontSize = static_cast<float>(fontSize);
        label->color = color;
    }
}

void FloatingTextCore::Update() {
    if (removed) {
        return;
    }
    Face();
    const Time& clock = Engine::Get().GetTime();
    currentTime += useScaledTime ? clock.deltaTime : clock.unscaledDeltaTime;
    if (!traveling && currentTime >= waitStartTime && currentTime <= waitStartTime + travelTime) {
        traveling = true;
        // (0, 3, 0) becomes direction (0, 1, 0) at speed 3.
        Vec3 v = SpeedVector();
        StartTravel(v.Normalized(), v.Length(), travelTime);
    }
    if (currentTime > waitStartTime + travelTime + waitEndTime) {
        removed = true;
        Remove();
    }
}

} // namespace sw
