/*
 * Fills the mode screen for the family chosen on the family screen and starts play in the mode
 * picked there. Show resets the screen, hands each of the family's buttons its mode and leaves the
 * play button disabled. SelectGameMode records a mode, fills in its texts and enables the play
 * button only if the mode is unlocked. SelectGameModeAndPlay does nothing while that button is
 * disabled; otherwise it reuses the level behind the menu or rebuilds it, then counts and saves
 * the start.
 */
#include "ui/GameModePanel.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/config/ConfigLevel.h"
#include "core/view/SocialCues.h"
#include "persistence/SaveData.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "presentation/AudioLogic.h"
#include "text/ConfigTexts.h"
#include "text/TextTranslationLabel.h"
#include "ui/GameModeButton.h"
#include "ui/GameTypePanel.h"
#include "ui/MainMenuPanel.h"
#include "ui/MenuKit.h"
#include "ui/UILogic.h"

#include <string>
#include <vector>

namespace sw {

namespace {

// The alpha of the play button while nothing playable is selected.
constexpr float kDisabledAlpha = 0.2f;

// A label with a TextTranslationLabel gets the whole translation, not one string; a plain label
// gets just the text that GetText returns now. An empty reference is ignored.
void SetTranslated(const Ref<TextLabel>& label, const TextTranslation& text) {
    if (TextLabel* l = label.Get()) {
        if (auto* t = l->gameObject()->GetComponent<TextTranslationLabel>()) {
            t->SetTranslation(text);
        } else {
            l->text = text.GetText();
        }
    }
}

// The text with "$1" filled in every language, so that it follows a change of language.
TextTranslation Filled(const TextTranslation& text, const std::vector<std::string>& values) {
    TextTranslation out;
    // Relies on the TextLanguage values running from 0 to kTextLanguageCount - 1 without gaps.
    for (int l = 0; l < kTextLanguageCount; ++l) {
        auto language = static_cast<TextLanguage>(l);
        out.Get(language) = TextTranslation::Fill(text.Get(language), values);
    }
    return out;
}

// The one list behind hiding, unselecting and ButtonOf: a button added to the panel but not here
// would stay on screen when the family changes and could not be found by its mode. References may
// be empty, so callers test each one.
std::vector<Ref<GameModeButton>> AllButtons(const GameModePanel& p) {
    return {p.easyButton_three, p.normalButton_three, p.hardButton_three, p.normalButton_two,
            p.hardButton_two,   p.challenge1Button,   p.challenge2Button, p.challenge3Button,
            p.challenge4Button, p.challenge5Button,   p.challenge6Button};
}

} // namespace

void GameModePanel::Show(bool show) {
    if (!show) {
        MenuKit::Show(gameObject(), false);
        return;
    }
    // Classic stands in when the menu or its family panel is not linked.
    GameType type = GameType::CLASSIC;
    if (MainMenuPanel* menu = mainMenuPanel.Get(); menu != nullptr && menu->gameTypePanel) {
        type = menu->gameTypePanel->selectedGameType;
    }
    // No mode is selected yet, so neither the objectives nor the locked text may remain from an
    // earlier visit.
    if (GameObject* d = descriptionPanel.Get()) {
        d->SetActive(false);
    }
    if (TextLabel* locked = gameModeLockedText.Get()) {
        locked->gameObject()->SetActive(false);
    }
    // The loop at the end touches only the new family's buttons, so those of the family shown
    // before have to be hidden here.
    HideAllButtons();
    UnselectAllButtons();
    SetTranslated(titleText, ConfigTexts::Shared().GetGameTypeName(type));
    MenuKit::Show(gameObject(), true);
    // Button and mode travel as pairs because the two-button row has no fixed mode:
    // normalButton_two stands for DEFEND_NORMAL, EXPLORATION_NORMAL or ATTACK_NORMAL, depending on
    // the family.
    std::vector<std::pair<Ref<GameModeButton>, GameMode>> shown;
    switch (type) {
    case GameType::CLASSIC:
        shown = {{easyButton_three, GameMode::CLASSIC_EASY},
                 {normalButton_three, GameMode::CLASSIC_NORMAL},
                 {hardButton_three, GameMode::CLASSIC_HARD}};
        break;
    case GameType::DEFEND:
        shown = {{normalButton_two, GameMode::DEFEND_NORMAL}, {hardButton_two, GameMode::DEFEND_HARD}};
        break;
    case GameType::EXPLORATION:
        shown = {{normalButton_two, GameMode::EXPLORATION_NORMAL},
                 {hardButton_two, GameMode::EXPLORATION_HARD}};
        break;
    case GameType::ATTACK:
        shown = {{normalButton_two, GameMode::ATTACK_NORMAL}, {hardButton_two, GameMode::ATTACK_HARD}};
        break;
    case GameType::CHALLENGE:
        shown = {{challenge1Button, GameMode::CHALLENGE_1}, {challenge2Button, GameMode::CHALLENGE_2},
                 {challenge3Button, GameMode::CHALLENGE_3}, {challenge4Button, GameMode::CHALLENGE_4},
                 {challenge5Button, GameMode::CHALLENGE_5}, {challenge6Button, GameMode::CHALLENGE_6}};
        break;
    }
    for (const auto& [button, mode] : shown) {
        if (GameModeButton* b = button.Get()) {
            b->Show(mode);
        }
    }
    // selectedGameMode keeps its value from the last visit; the disabled button is what prevents
    // that mode from being played before a new choice.
    SetGameModeSelectButtonEnabled(false);
}

void GameModePanel::HideAllButtons() {
    for (const Ref<GameModeButton>& b : AllButtons(*this)) {
        if (GameModeButton* button = b.Get()) {
            button->gameObject()->SetActive(false);
        }
    }
}

void GameModePanel::UnselectAllButtons() {
    for (const Ref<GameModeButton>& b : AllButtons(*this)) {
        if (GameModeButton* button = b.Get()) {
            button->SetBackground(unselectedModeImage);
        }
    }
}

GameModeButton* GameModePanel::ButtonOf(GameMode mode) const {
    for (const Ref<GameModeButton>& b : AllButtons(*this)) {
        GameModeButton* button = b.Get();
        // The active test matters because a hidden button keeps its last gameMode, and one not yet
        // used holds the default CLASSIC_EASY. Without it a button that is not on screen could be
        // returned.
        if (button != nullptr && button->gameObject()->ActiveSelf() && button->gameMode == mode) {
            return button;
        }
    }
    return nullptr;
}

// The mode is recorded even when locked. Playing it is prevented by the play button's flag, so the
// two must change together.
void GameModePanel::SelectGameMode(GameMode gameMode, bool unlocked) {
    selectedGameMode = gameMode;
    const ConfigTexts& texts = ConfigTexts::Shared();
    const ModeTexts* modeTexts = texts.GetModeText(gameMode);
    LevelHub* hub = Hub();
    const ModeData* data =
        hub != nullptr && hub->levelConfig != nullptr ? hub->levelConfig->GetModeData(gameMode) : nullptr;
    // The number put in place of "$1" in the three objectives; it is 0 when there is no hub, level
    // config or data for the mode.
    std::vector<std::string> minutes{std::to_string(data != nullptr ? data->bonusTime : 0)};
    if (modeTexts != nullptr) {
        SetTranslated(gameModeObjective1Text, Filled(modeTexts->objectiveMain, minutes));
        SetTranslated(gameModeObjective2Text, Filled(modeTexts->objectiveBonus1, minutes));
        SetTranslated(gameModeObjective3Text, Filled(modeTexts->objectiveBonus2, minutes));
        SetTranslated(gameModeLockedText, modeTexts->locked);
    }
    TextLabel* locked = gameModeLockedText.Get();
    if (unlocked) {
        if (!gameModeSelectButtonEnabled) {
            SetGameModeSelectButtonEnabled(true);
        }
        MenuKit::Show(locked != nullptr ? locked->gameObject() : nullptr, false);
        // The objectives and the locked text exclude each other: each branch shows one and hides
        // the other.
        MenuKit::Show(descriptionPanel, true);
    } else {
        MenuKit::Show(locked != nullptr ? locked->gameObject() : nullptr, true);
        MenuKit::Show(descriptionPanel, false);
        // Needed when a locked mode is picked after an unlocked one: the button would otherwise
        // still be enabled with the locked mode recorded.
        SetGameModeSelectButtonEnabled(false);
    }
}

// The flag is what SelectGameModeAndPlay tests; the alpha of the picture and the text only makes
// it visible. Setting the alpha alone would not stop play.
void GameModePanel::SetGameModeSelectButtonEnabled(bool enable) {
    gameModeSelectButtonEnabled = enable;
    float alpha = enable ? 1.f : kDisabledAlpha;
    // The touch canvas dims the button's picture, the desktop one the button itself: the same here.
    GameObject* picture = gameModeSelectButtonImage.Get();
    if (picture == nullptr) {
        picture = gameModeSelectButton.Get();
    }
    if (picture != nullptr) {
        if (auto* img = picture->GetComponent<UIImage>()) {
            img->color.a = alpha;
        }
    }
    if (TextLabel* text = gameModeSelectButtonText.Get()) {
        text->color.a = alpha;
    }
}

void GameModePanel::SelectGameModeAndPlay() {
    if (!gameModeSelectButtonEnabled) {
        return;
    }
    LevelHub* hub = Hub();
    if (UILogic* ui = UILogic::Current()) {
        ui->BlockRaycast();
    }
    if (AudioLogic* audio = AudioLogic::Of(hub)) {
        audio->PlaySound("click");
    }
    LevelLogic* level = hub->levelLogic.Get();
    LevelGameState& s = level->state;
    // Kept before the overwrite: both the test for reusing the map and the report of the abandoned
    // game need the mode the level was made for.
    GameMode old = s.gameMode;
    s.gameMode = selectedGameMode;
    // The map is reused only for a first game that was not loaded from a save and whose mode is
    // unchanged. With a CLASSIC_EASY map behind the menu, choosing CLASSIC_NORMAL goes to the
    // other branch. Both branches clear firstGame, so a later start rebuilds the level unless the
    // flag is raised again.
    if (s.firstGame && !s.loaded && selectedGameMode == old) {
        // The map behind the menu was made for this mode.
        s.firstGame = false;
        level->FirstZoomIn();
        if (MainMenuPanel* menu = mainMenuPanel.Get()) {
            menu->Show(false);
        }
    } else {
        SaveData::ClearSavedGame();
        s.firstGame = false;
        SettingsData::CountOne(level->save.gamesLost); // the level behind the menu is abandoned
        if (SocialCues* social = hub->socialManager.Get()) {
            social->GameAbandoned(old);
        }
        // Runs after s.gameMode has its new value and after the loss of the old level is counted
        // and reported under the old mode.
        level->Init(false);
    }
    // Counted before the save, so that this start, and the loss counted above if there was one,
    // are written together. The flag passed to GameBegun below is also read after the count, so it
    // is true when this start brings gamesStarted to 1.
    SettingsData::CountOne(level->save.gamesStarted);
    SaveData::SaveSettingsData();
    if (SocialCues* social = hub->socialManager.Get()) {
        social->GameBegun(s.gameMode, level->save.gamesStarted == 1);
    }
}

} // namespace sw
