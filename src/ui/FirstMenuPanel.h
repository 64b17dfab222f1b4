#pragma once

#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

namespace sw {

class MainMenuPanel;

// The first screen of the main menu: continue, new game, achievements, leaderboards, settings,
// exit. A new game over a game that could be continued asks first.
class FirstMenuPanel : public Component {
public:
    Ref<MainMenuPanel> mainMenuPanel;
    ObjRef confirmText;
    ObjRef continueButton;
    ObjRef exitButton;
    ObjRef confirmPanel;
    ObjRef achievementsButton;
    ObjRef leaderboardsButton;

    void Show(bool show);
    // Resumes the level behind the menu: a restored one, or the one that was paused.
    void ContinueButton();
    // The new-game button: straight to the families, or first the question when a game is running
    // or was loaded (it would be lost).
    void NewGameButton();
    void ConfirmNewGame();
    void Confirm(bool c);
    void SettingsButton();
    void Exit();
    void ShowLeaderBoard();
    void ShowAchievements();

private:
    void Clicked() const;
    bool GameToContinue() const;
};

} // namespace sw
