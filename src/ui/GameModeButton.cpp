/*
 * Presents one game mode as a button, with its name, icon and three marks, and passes a press on
 * to the mode panel. Show first puts the button into its locked look. A locked mode stays so, an
 * open one gets its icon and marks at once, and one just opened gets them from the UnlockMode
 * routine after its waits. Show also sets gameMode, gameModeData and iconSprite, which the routine
 * and Select read later, so it has to run before either.
 */
#include "ui/GameModeButton.h"

#include "core/LevelGameState.h"
#include "core/LevelHub.h"
#include "persistence/SettingsData.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "presentation/AudioLogic.h"
#include "text/ConfigTexts.h"
#include "text/TextTranslationLabel.h"
#include "ui/GameModePanel.h"
#include "ui/MenuKit.h"
#include "ui/UILogic.h"
#include "ui/UnlockEffect.h"

#include <string>

namespace sw {

namespace {

// Seconds before a newly opened mode's lock goes, and before its icon comes.
constexpr float kUnlockWait = 1.5f;
constexpr float kIconWait = 0.5f;
// A medal not yet earned.
constexpr float kUnearnedAlpha = 0.3f;

} // namespace

TextTranslation GameModeButton::ButtonName(GameMode mode) {
    const ConfigTexts& texts = ConfigTexts::Shared();
    int m = static_cast<int>(mode);
    if (GameTypeOf(mode) == GameType::CHALLENGE) {
        TextTranslation out;
        // Challenges count from 1: the mode two places after CHALLENGE_1 gives 2 + 1 = 3. This
        // needs the challenge modes to stay consecutive in the enum.
        std::string number = std::to_string(m - static_cast<int>(GameMode::CHALLENGE_1) + 1);
        // The number is filled into the text of every language, since the result is a whole
        // translation and not one string.
        for (int l = 0; l < kTextLanguageCount; ++l) {
            auto language = static_cast<TextLanguage>(l);
            out.Get(language) =
                TextTranslation::Fill(texts.Get(TextKey::GameMode_Challenge).Get(language), {number});
        }
        return out;
    }
    if (mode == GameMode::CLASSIC_EASY) {
        return texts.Get(TextKey::GameMode_Easy);
    }
    // Normal is the fallback: a mode that is neither a challenge, the easy classic nor listed here
    // gets that name. A new hard mode must be added to this list.
    bool hard = mode == GameMode::CLASSIC_HARD || mode == GameMode::DEFEND_HARD ||
                mode == GameMode::ATTACK_HARD || mode == GameMode::EXPLORATION_HARD;
    return texts.Get(hard ? TextKey::GameMode_Hard : TextKey::GameMode_Normal);
}

void SetAlpha(const ObjRef& r, float alpha) {
    if (GameObject* g = r.Get()) {
        if (auto* img = g->GetComponent<UIImage>()) {
            img->color.a = alpha;
        }
    }
}

void SetActive(const ObjRef& r, bool active) {
    if (GameObject* g = r.Get()) {
        g->SetActive(active);
    }
}

void GameModeButton::Show(GameMode mode) {
    gameMode = mode;
    GameObject* g = gameObject();
    // Named for the input scripts: "tap-ui DEFEND_NORMAL".
    g->name = GameModeName(mode);
    g->SetActive(true);
    gameModeData = Hub()->Save().GetGameModeData(mode);
    if (TextLabel* label = nameText.Get()) {
        if (auto* t = label->gameObject()->GetComponent<TextTranslationLabel>()) {
            t->SetTranslation(ButtonName(mode));
        }
    }
    bool justUnlocked = false;
    if (mode == GameMode::CLASSIC_NORMAL) {
        LevelGameState& s = Hub()->State();
        justUnlocked = s.unlockWarriorMode;
        // Cleared as soon as it is read, so the unlocking plays for one showing and the next Show
        // goes straight to the open look.
        s.unlockWarriorMode = false;
    }
    // A routine still waiting from an earlier Show has to end before the reset, or it would later
    // put its icon and marks over the new state.
    StopRoutine("UnlockMode");
    if (UnlockEffect* fx = unlockEffect.Get()) {
        fx->Prepare();
    }
    UIImage* icon = iconImage.Get();
    GameModePanel* panel = gameModePanel.Get();
    if (panel != nullptr) {
        // The icon list is indexed by the family's enum value, so its order must follow GameType.
        iconSprite = panel->familyIcons[static_cast<size_t>(GameTypeOf(mode))];
    }
    if (icon != nullptr) {
        icon->gameObject()->SetActive(true);
        if (panel != nullptr) {
            icon->sprite = panel->gameModeLockedIcon;
        }
    }
    SetActive(completedObject, false);
    SetActive(bonus1Object, false);
    SetActive(bonus2Object, false);
    // A locked mode keeps the lock icon set above and its marks stay hidden.
    if (!gameModeData.unlocked) {
        return;
    }
    if (justUnlocked) {
        // The lock stays in view until the routine replaces it, so the open look below must not be
        // applied yet.
        StartRoutine("UnlockMode", UnlockMode());
        return;
    }
    SetMarksAlpha(true);
    if (icon != nullptr) {
        icon->sprite = iconSprite;
    }
    SetActive(completedObject, true);
    SetActive(bonus1Object, true);
    SetActive(bonus2Object, true);
}

void GameModeButton::SetMarksAlpha(bool fromRecord) {
    // With fromRecord false all three marks are dimmed whatever the record holds, which is how a
    // newly opened mode starts.
    SetAlpha(completedObject, fromRecord && gameModeData.completed ? 1.f : kUnearnedAlpha);
    SetAlpha(bonus1Object, fromRecord && gameModeData.bonus1 ? 1.f : kUnearnedAlpha);
    SetAlpha(bonus2Object, fromRecord && gameModeData.bonus2 ? 1.f : kUnearnedAlpha);
}

Routine GameModeButton::UnlockMode() {
    co_await WaitRealtime(kUnlockWait);
    if (AudioLogic* audio = AudioLogic::Of(Hub())) {
        audio->PlaySound("unlockLevel");
    }
    UIImage* icon = iconImage.Get();
    MenuKit::Show(icon != nullptr ? icon->gameObject() : nullptr, false);
    if (UnlockEffect* fx = unlockEffect.Get()) {
        fx->StartTransition();
    }
    co_await WaitRealtime(kIconWait);
    SetMarksAlpha(false);
    // Fetched again because the image may have gone during the wait; a raw pointer must not be
    // carried across it.
    icon = iconImage.Get();
    if (icon != nullptr) {
        icon->sprite = iconSprite;
        MenuKit::Show(icon->gameObject(), true);
    }
    MenuKit::Show(completedObject, true);
    MenuKit::Show(bonus1Object, true);
    MenuKit::Show(bonus2Object, true);
}

void GameModeButton::Select() {
    if (UILogic* ui = UILogic::Current()) {
        ui->BlockRaycast();
    }
    if (AudioLogic* audio = AudioLogic::Of(Hub())) {
        audio->PlaySound("click");
    }
    GameModePanel* panel = gameModePanel.Get();
    if (panel == nullptr) {
        return;
    }
    // The old selection is cleared before this button takes the selected picture; in the other
    // order the clearing would reach this button too.
    panel->UnselectAllButtons();
    SetBackground(panel->selectedModeImage);
    // A locked mode can be pressed as well; the panel is told whether it is unlocked.
    panel->SelectGameMode(gameMode, gameModeData.unlocked);
}

void GameModeButton::SetBackground(const std::string& sprite) {
    if (Button* b = button.Get()) {
        if (auto* img = b->gameObject()->GetComponent<UIImage>()) {
            img->sprite = sprite;
        }
    }
}

} // namespace sw
