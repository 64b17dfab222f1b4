#include "ui/WarningPanel.h"

#include "core/LevelHub.h"
#include "core/config/ConfigUI.h"
#include "foundation/BaseExtensionsUtilities.h"
#include "platform/scene/GameObject.h"

namespace sw {

void WarningPanel::ShowWarning() {
    time = Hub()->uiConfig->stayWarning;
    ++warningsShown;
    Show(true);
}

void WarningPanel::Show(bool show) {
    if (show && time > 0) {
        BaseExtensionsUtilities::TransitionIn(gameObject());
    } else {
        BaseExtensionsUtilities::TransitionOut(gameObject());
    }
}

void WarningPanel::Update() {
    // Counts down only while it is up, in game time: a pause keeps what is left.
    time -= Hub()->DeltaTime();
    if (time <= 0 && !BaseExtensionsUtilities::IsOnTransitionOut(gameObject())) {
        BaseExtensionsUtilities::TransitionOut(gameObject());
    }
}

} // namespace sw
