#include "ui/FirstMenuPanel.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Application.h"
#include "presentation/AudioLogic.h"
#include "social/SocialManager.h"
#include "ui/CanvasLogic.h"
#include "ui/MainMenuPanel.h"
#include "ui/MenuKit.h"
#include "ui/UILogic.h"

namespace sw {

namespace {
void SetActive(const ObjRef& r, bool active) {
    if (GameObject* g = r.Get()) {
        g->SetActive(active);
    }
}
} // namespace

bool FirstMenuPanel::GameToContinue() const {
    const LevelGameState& s = Hub()->State();
    return s.gameStarted || s.loaded;
}

void FirstMenuPanel::Show(bool show) {
    if (!show) {
        MenuKit::Show(confirmPanel, false);
        MenuKit::Show(gameObject(), false);
        return;
    }
    SetActive(continueButton, GameToContinue());
    SetActive(confirmPanel, false);
    MenuKit::Show(gameObject(), true);
    // The social service's screens wherever one serves, the local one of desktops and browsers
    // included; never without a service to open them.
    auto* manager = dynamic_cast<SocialManager*>(Hub()->socialManager.Get());
    bool social = manager != nullptr && manager->HasService();
    SetActive(achievementsButton, social);
    SetActive(leaderboardsButton, social);
    // A page is closed by its browser, never by the game.
    SetActive(exitButton, !Application::IsWeb());
}

void FirstMenuPanel::Clicked() const {
    if (UILogic* ui = UILogic::Current()) {
        ui->BlockRaycast();
    }
    if (AudioLogic* audio = AudioLogic::Of(Hub())) {
        audio->PlaySound("click");
    }
}

void FirstMenuPanel::ContinueButton() {
    Clicked();
    LevelHub* hub = Hub();
    hub->levelLogic->Pause(false, false);
    if (MainMenuPanel* menu = mainMenuPanel.Get()) {
        menu->Show(false);
    }
    if (UILogic* ui = UILogic::Current()) {
        ui->ZoomClose(2);
        ui->CenterOnSage(2);
    }
    hub->State().gameStarted = true;
}

void FirstMenuPanel::NewGameButton() {
    if (GameToContinue()) {
        Clicked();
        SetActive(confirmPanel, false);
        MenuKit::Show(confirmPanel, true);
        return;
    }
    ConfirmNewGame();
}

void FirstMenuPanel::ConfirmNewGame() {
    if (MainMenuPanel* menu = mainMenuPanel.Get()) {
        menu->ShowGameTypePanel(true);
    }
}

void FirstMenuPanel::Confirm(bool c) {
    if (c) {
        ConfirmNewGame();
    } else {
        Clicked();
    }
    MenuKit::Show(confirmPanel, false);
}

void FirstMenuPanel::SettingsButton() {
    if (MainMenuPanel* menu = mainMenuPanel.Get()) {
        menu->ShowSettingsPanel(true);
    }
}

void FirstMenuPanel::Exit() {
    Clicked();
    LevelHub* hub = Hub();
    LevelLogic* level = hub->levelLogic.Get();
    if (hub->State().gameStarted) {
        // What the player did since the last save is kept: the save refused at the pause is
        // taken now, whatever held it back.
        level->SaveBeforeQuit();
        if (SocialCues* social = hub->socialManager.Get()) {
            social->GameExited();
        }
    }
    if (UILogic* ui = UILogic::Current()) {
        // The game stays paused while the window closes.
        ui->quitting = true;
    }
    if (MainMenuPanel* menu = mainMenuPanel.Get()) {
        menu->Show(false);
    }
    level->WaitQuit();
}

void FirstMenuPanel::ShowLeaderBoard() {
    Clicked();
    if (auto* social = dynamic_cast<SocialManager*>(Hub()->socialManager.Get())) {
        social->ShowLeaderBoards();
    }
}

void FirstMenuPanel::ShowAchievements() {
    Clicked();
    if (auto* social = dynamic_cast<SocialManager*>(Hub()->socialManager.Get())) {
        social->ShowAchivements();
    }
}

} // namespace sw
