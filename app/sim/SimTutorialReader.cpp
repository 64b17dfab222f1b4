/*
 * Clicks the button of the tutorial dialog on screen, at most one per call, once the game has
 * started. A missing hub, canvas, panel or button makes Step answer false and change nothing.
 */
#include "SimTutorialReader.h"

#include "core/LevelGameState.h"
#include "core/LevelHub.h"
#include "platform/ui/Button.h"
#include "ui/CanvasLogic.h"
#include "ui/TutorialPanel.h"
#include "ui/UILogic.h"

namespace sw {

bool SimTutorialReader::Step() {
    LevelHub* hub = LevelHub::Instance();
    if (hub == nullptr || !hub->State().gameStarted) {
        return false;
    }
    CanvasLogic* canvas = UILogic::CurrentCanvas();
    const TutorialPanel* t = canvas != nullptr ? canvas->tutorialPanel.Get() : nullptr;
    Button* b = t != nullptr ? t->ShownDialogButton() : nullptr;
    if (b == nullptr) {
        return false;
    }
    b->Click();
    return true;
}

} // namespace sw
