#include "ui/FirstMenuPanel.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "ui/CanvasLogic.h"
#include "ui/MainMenuPanel.h"
#include "ui/UILogic.h"

namespace sw {

void FirstMenuPanel::ContinueButton() {
    LevelHub* hub = Hub();
    UILogic* ui = UILogic::Current();
    ui->BlockRaycast();
    hub->levelLogic->Pause(false, false);
    if (CanvasLogic* canvas = UILogic::CurrentCanvas(); canvas != nullptr && canvas->mainMenuPanel) {
        canvas->mainMenuPanel->Show(false);
    }
    ui->ZoomClose(2);
    ui->CenterOnSage(2);
    hub->State().gameStarted = true;
}

} // namespace sw
