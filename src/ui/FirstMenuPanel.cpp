#include "ui/FirstMenuPanel.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "ui/CanvasLogic.h"
#include "ui/MainMenuPanel.h"
#include "ui/UILogic.h"

namespace sw {

void FirstMenuPanel::ContinueButton() {
    LevelHub* hub = Hub();
    hub->uiLogic->BlockRaycast();
    hub->levelLogic->Pause(false, false);
    if (CanvasLogic* canvas = hub->GetCanvasLogic(); canvas != nullptr && canvas->mainMenuPanel) {
        canvas->mainMenuPanel->Show(false);
    }
    hub->uiLogic->ZoomClose(2);
    hub->uiLogic->CenterOnSage(2);
    hub->State().gameStarted = true;
}

} // namespace sw
