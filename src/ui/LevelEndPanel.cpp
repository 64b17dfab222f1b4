#include "ui/LevelEndPanel.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "foundation/BaseExtensionsUtilities.h"
#include "platform/scene/GameObject.h"

namespace sw {

void LevelEndPanel::Show(bool show) {
    bool wasShown = shown;
    shown = show;
    if (!show) {
        BaseExtensionsUtilities::TransitionOut(gameObject());
        return;
    }
    // The HUD of play goes (without the pause panel, without a save) under the end of the level.
    if (!wasShown) {
        Hub()->levelLogic->Pause(true, false);
    }
    BaseExtensionsUtilities::TransitionIn(gameObject());
}

} // namespace sw
