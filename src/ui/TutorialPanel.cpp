#include "ui/TutorialPanel.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "foundation/BaseExtensionsUtilities.h"

namespace sw {

void TutorialPanel::Init() {
    shown = false;
    passed = false;
}

void TutorialPanel::Show(bool show) {
    shown = show;
    if (show) {
        BaseExtensionsUtilities::TransitionIn(gameObject());
    } else {
        BaseExtensionsUtilities::TransitionOut(gameObject());
    }
    LevelHub* hub = Hub();
    LevelGameState& s = hub->State();
    if (!show || passed || !s.gameStarted) {
        return;
    }
    passed = true;
    s.tutorial.SetStep(s.gameMode, TutorialSteps::LastStep(s.gameMode));
    hub->levelLogic->Pause(false, false);
}

} // namespace sw
