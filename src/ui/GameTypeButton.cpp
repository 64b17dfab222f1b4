/*
 * Draws one mode family as locked, newly opened or open, and leads to its modes when pressed. Show
 * takes the lasting state from the settings record and a one-shot unlock flag from the level
 * state; if the flag was raised, a routine removes the lock a little later. Select relies on the
 * unlocked value stored by the last Show, so Show has to come first.
 */
#include "ui/GameTypeButton.h"

#include "core/LevelGameState.h"
#include "core/LevelHub.h"
#include "persistence/SettingsData.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "presentation/AudioLogic.h"
#include "text/NumberText.h"
#include "ui/GameTypePanel.h"
#include "ui/MainMenuPanel.h"
#include "ui/MenuKit.h"
#include "ui/UILogic.h"

#include <string>

namespace sw {

namespace {

// The family's first mode, which opens it.
GameMode FirstMode(GameType type) {
    switch (type) {
    case GameType::CLASSIC:
        return GameMode::CLASSIC_EASY;
    case GameType::DEFEND:
        return GameMode::DEFEND_NORMAL;
    case GameType::EXPLORATION:
        return GameMode::EXPLORATION_NORMAL;
    case GameType::ATTACK:
        return GameMode::ATTACK_NORMAL;
    case GameType::CHALLENGE:
        return GameMode::CHALLENGE_1;
    }
    // Reached only by a value outside the five families, since each case above returns.
    return GameMode::CLASSIC_EASY;
}

// Reads and clears the family's one-shot unlock flag; the classic family has none.
bool TakeUnlockFlag(GameType type, LevelGameState& s) {
    bool* flag = nullptr;
    switch (type) {
    case GameType::DEFEND:
        flag = &s.unlockDefenseMode;
        break;
    case GameType::EXPLORATION:
        flag = &s.unlockExplorationMode;
        break;
    case GameType::ATTACK:
        flag = &s.unlockAttackMode;
        break;
    case GameType::CHALLENGE:
        flag = &s.unlockChallengeMode;
        break;
    case GameType::CLASSIC:
        break;
    }
    if (flag == nullptr) {
        return false;
    }
    bool raised = *flag;
    *flag = false;
    return raised;
}

// Seconds before the lock of a newly opened family goes.
constexpr float kUnlockWait = 1.5f;
// The alpha of a locked family's logo.
constexpr float kLockedAlpha = 0.35f;

} // namespace

void GameTypeButton::Show(GameType type) {
    gameType = type;
    gameObject()->SetActive(true);
    LevelHub* hub = Hub();
    const SettingsData& save = hub->Save();
    // A family has no open state of its own here: it is open when its first mode is.
    unlocked = save.GetGameModeData(FirstMode(type)).unlocked;
    // The flag is spent by this call, whatever is drawn below. Showing the screen again draws the
    // family as plainly open, without the delay and sound.
    bool justUnlocked = TakeUnlockFlag(type, hub->State());
    int32_t percent = save.GetPercent(type);

    // The lock goes up in each case and is taken off below only for a family that was already
    // open. A newly opened one keeps it until the routine ends.
    if (GameObject* lock = lockIcon.Get()) {
        lock->SetActive(true);
    }
    Dim(!unlocked || justUnlocked);
    if (unlocked) {
        if (justUnlocked) {
            // Stops a routine still waiting from an earlier Show, so that two do not run for the
            // same lock.
            StopRoutine("UnlockGameType");
            StartRoutine("UnlockGameType", UnlockGameType());
        } else if (GameObject* lock = lockIcon.Get()) {
            lock->SetActive(false);
        }
    }
    if (GameObject* medal = medalIcon.Get()) {
        // At 0 percent neither medal nor text is shown, at 40 only the text, at 100 only the
        // medal.
        medal->SetActive(percent >= 100);
    }
    if (TextLabel* label = percentText.Get()) {
        label->gameObject()->SetActive(percent > 0 && percent < 100);
        label->text = NumberText::Percent(percent);
    }
}

// Until the wait is over the logo stays dimmed and the lock up, as Show left them; the sound, the
// lock and the logo then change together.
Routine GameTypeButton::UnlockGameType() {
    co_await WaitRealtime(kUnlockWait);
    if (AudioLogic* audio = AudioLogic::Of(Hub())) {
        audio->PlaySound("unlockLevel");
    }
    MenuKit::Show(lockIcon, false);
    Dim(false);
}

void GameTypeButton::Dim(bool dim) {
    if (UIImage* img = logo.Get()) {
        img->color.a = dim ? kLockedAlpha : 1.f;
    }
}

void GameTypeButton::Select() {
    if (UILogic* ui = UILogic::Current()) {
        ui->BlockRaycast();
    }
    if (AudioLogic* audio = AudioLogic::Of(Hub())) {
        audio->PlaySound("click");
    }
    // The family is recorded even when locked; only the step to the mode screen depends on
    // unlocked.
    if (GameTypePanel* panel = gameTypePanel.Get()) {
        panel->selectedGameType = gameType;
    }
    if (unlocked) {
        if (MainMenuPanel* menu = mainMenuPanel.Get()) {
            menu->ShowGameModePanel(false);
        }
    }
}

} // namespace sw
