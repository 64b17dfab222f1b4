/*
 * Runs the pause panel: opening it fills in the goals, the play time and the sound captions from
 * the current level and settings, and only then starts the transition. Captions are set as
 * translations rather than plain strings, so they follow a change of language. The button handlers
 * change little themselves; they pass the work to the level logic, the audio or the main menu.
 */
#include "ui/PausePanel.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/config/ConfigLevel.h"
#include "foundation/BaseUtility.h"
#include "persistence/SettingsData.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "presentation/AudioLogic.h"
#include "text/ConfigTexts.h"
#include "text/TextTranslationLabel.h"
#include "ui/CanvasLogic.h"
#include "ui/MainMenuPanel.h"
#include "ui/MenuKit.h"
#include "ui/UILogic.h"

#include <cmath>
#include <string>
#include <vector>

namespace sw {

namespace {

// The translation component is reused if present, so opening the panel repeatedly doesn't pile
// them up. A label that is gone is skipped.
void Translate(const Ref<TextLabel>& label, const TextTranslation& text) {
    if (TextLabel* l = label.Get()) {
        l->gameObject()->GetOrAddComponent<TextTranslationLabel>()->SetTranslation(text);
    }
}

// The text with "$1" filled in every language, so that it follows a change of language.
TextTranslation Filled(const TextTranslation& text, const std::vector<std::string>& values) {
    TextTranslation out;
    // The cast relies on the languages being numbered from 0 without gaps.
    for (int l = 0; l < kTextLanguageCount; ++l) {
        auto language = static_cast<TextLanguage>(l);
        out.Get(language) = TextTranslation::Fill(text.Get(language), values);
    }
    return out;
}

// Does nothing when there is no current UI, so handlers can call it unconditionally.
void BlockRaycast() {
    if (UILogic* ui = UILogic::Current()) {
        ui->BlockRaycast();
    }
}

void Click() {
    if (AudioLogic* audio = AudioLogic::Of(Hub())) {
        audio->PlaySound("click");
    }
}

} // namespace

void PausePanel::Show(bool show) {
    // The restart question is put away at once, without a fade, whether opening or closing, so the
    // panel never comes back with an old question on it.
    if (GameObject* confirm = confirmPanel.Get()) {
        confirm->SetActive(false);
    }
    if (!show) {
        MenuKit::Show(gameObject(), false);
        return;
    }
    LevelHub* hub = Hub();
    const LevelGameState& s = hub->State();
    const ConfigTexts& texts = ConfigTexts::Shared();
    // For a mode without texts the three labels keep what they had.
    if (const ModeTexts* mode = texts.GetModeText(s.gameMode)) {
        const ModeData* data =
            hub->levelConfig != nullptr ? hub->levelConfig->GetModeData(s.gameMode) : nullptr;
        // The number is 0 when the level has no config or the mode no data. The same single value
        // fills "$1" in all three goals.
        std::vector<std::string> minutes{std::to_string(data != nullptr ? data->bonusTime : 0)};
        Translate(objectiveText, Filled(mode->objectiveMain, minutes));
        Translate(bonusObjectiveText1, Filled(mode->objectiveBonus1, minutes));
        Translate(bonusObjectiveText2, Filled(mode->objectiveBonus2, minutes));
    }
    // Whole seconds only: 125.9 is shown as 125. This is a plain string, written once per opening.
    if (TextLabel* time = gameTime.Get()) {
        time->text = texts.PausePanel_GameTime.GetText(
            {BaseUtility::SecondsToTimeString(std::floor(s.gameTime), false, false, true, false)});
    }
    UpdateSoundLabels();
    MenuKit::Show(gameObject(), true);
}

bool PausePanel::IsShown() const {
    return MenuKit::IsShown(gameObject());
}

// Reads the mute flags from the saved settings, so the handlers call it after the toggle; called
// before, it would show the old state.
void PausePanel::UpdateSoundLabels() {
    const SettingsData& save = Hub()->Save();
    const ConfigTexts& texts = ConfigTexts::Shared();
    // As the texts write them: only the settings screen shows them in capitals.
    Translate(soundButtonText, save.muteSounds ? texts.Settings_Sound_Off : texts.Settings_Sound_On);
    Translate(musicButtonText, save.muteMusic ? texts.Settings_Music_Off : texts.Settings_Music_On);
}

void PausePanel::ContinueButton() {
    BlockRaycast();
    Click();
    // The panel isn't hidden here; the handler only turns to the level logic.
    Hub()->levelLogic->Pause(false, false);
}

void PausePanel::SoundButton() {
    BlockRaycast();
    // Without audio nothing is toggled, and the caption is simply rewritten from the settings.
    if (AudioLogic* audio = AudioLogic::Of(Hub())) {
        audio->ToggleSounds();
    }
    UpdateSoundLabels();
}

void PausePanel::MusicButton() {
    BlockRaycast();
    if (AudioLogic* audio = AudioLogic::Of(Hub())) {
        audio->ToggleMusic();
    }
    UpdateSoundLabels();
}

void PausePanel::SaveQuitButton() {
    BlockRaycast();
    Click();
    // Closes only the panel and leaves the level's pause untouched, then opens the main menu if
    // the current canvas has one.
    MenuKit::Show(gameObject(), false);
    // The level was saved as the panel opened; the menu keeps it paused behind it.
    if (CanvasLogic* canvas = UILogic::CurrentCanvas(); canvas != nullptr && canvas->mainMenuPanel) {
        canvas->mainMenuPanel->Show(true);
    }
}

void PausePanel::RestartGameButton() {
    // Before the game has started the press is ignored, without even a click. Otherwise it only
    // opens the question; the restart itself waits for RestartGameConfirm.
    if (!Hub()->State().gameStarted) {
        return;
    }
    Click();
    MenuKit::Show(confirmPanel, true);
}

void PausePanel::RestartGameCancel() {
    Click();
    // Only the question closes; the pause panel stays open beneath it.
    MenuKit::Show(confirmPanel, false);
}

void PausePanel::RestartGameConfirm() {
    Click();
    Hub()->levelLogic->RestartGame();
}

} // namespace sw
