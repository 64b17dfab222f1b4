/*
 * Shows the end panel of a lost level with its pause, sound and zoom, and closes it on retry or
 * continue.
 */
#include "ui/DefeatPanel.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/config/ConfigUI.h"
#include "presentation/AudioLogic.h"
#include "ui/UILogic.h"

namespace sw {

void DefeatPanel::Show(bool show) {
    // A request to show becomes a hide unless the level ended in defeat, so the caller need not
    // check the outcome.
    bool ended = show && Hub()->State().levelEnd == LevelEnd::DEFEAT;
    LevelEndPanel::Show(ended);
    if (!ended) {
        return;
    }
    LevelHub* hub = Hub();
    hub->levelLogic->Pause(true, false);
    if (AudioLogic* audio = AudioLogic::Of(hub)) {
        audio->PlaySound("lose");
    }
    if (UILogic* ui = UILogic::Current()) {
        ui->ZoomFarAndCenter(hub->uiConfig->interactiveSpeedZoom);
    }
}

void DefeatPanel::ContinueButton() {
    Clicked();
    Show(false);
    ContinueToNextMode();
}

void DefeatPanel::RetryButton() {
    Show(false);
    Hub()->levelLogic->WaitRestart();
}

} // namespace sw
