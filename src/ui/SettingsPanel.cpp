/*
 * Runs the options screen. Each button blocks raycasts first, makes its change through the audio
 * logic or the screen, then rewrites its label. Sound and music labels are read back from the
 * settings record, while the screen label is set to the expected mode at once and checked against
 * the real one a second later.
 */
#include "ui/SettingsPanel.h"

#include "core/LevelHub.h"
#include "persistence/SettingsData.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Application.h"
#include "platform/ui/TextLabel.h"
#include "presentation/AudioLogic.h"
#include "text/ConfigTexts.h"
#include "text/TextTranslationLabel.h"
#include "ui/MenuKit.h"
#include "ui/UILogic.h"

namespace sw {

namespace {

// The display takes a moment to change mode; its state is read again after it.
constexpr float kResolutionDelay = 1;

void SetUpperLabel(const Ref<TextLabel>& label, const TextTranslation& text) {
    if (TextLabel* l = label.Get()) {
        auto* t = l->gameObject()->GetOrAddComponent<TextTranslationLabel>();
        // Set before the translation is handed over, so the text can be written in capitals from
        // the start.
        t->upperCase = true;
        t->SetTranslation(text);
    }
}

void BlockRaycast() {
    if (UILogic* ui = UILogic::Current()) {
        ui->BlockRaycast();
    }
}

} // namespace

void SettingsPanel::Show(bool show) {
    if (!show) {
        // The delayed check has no label to correct once the panel is closing.
        StopRoutine("DelayedResolutionText");
        MenuKit::Show(gameObject(), false);
        return;
    }
    MenuKit::Show(gameObject(), true);
    if (GameObject* controls = controlsButton.Get()) {
        controls->SetActive(!Application::IsMobile());
    }
    if (GameObject* resolution = resolutionButton.Get()) {
        // Web builds keep the controls button but lose this one; mobile loses both.
        resolution->SetActive(!Application::IsMobile() && !Application::IsWeb());
    }
    UpdateSoundLabels();
    UpdateResolutionText();
}

void SettingsPanel::UpdateSoundLabels() {
    const SettingsData& save = Hub()->Save();
    const ConfigTexts& texts = ConfigTexts::Shared();
    SetUpperLabel(soundButtonText, save.muteSounds ? texts.Settings_Sound_Off : texts.Settings_Sound_On);
    SetUpperLabel(musicButtonText, save.muteMusic ? texts.Settings_Music_Off : texts.Settings_Music_On);
}

void SettingsPanel::UpdateResolutionText() {
    GameObject* button = resolutionButton.Get();
    // Where the button is hidden there is no screen label to keep.
    if (button == nullptr || !button->ActiveSelf()) {
        return;
    }
    const ConfigTexts& texts = ConfigTexts::Shared();
    SetUpperLabel(resolutionText,
                  Screen::FullScreen() ? texts.Settings_Screen_Fullscreen : texts.Settings_Screen_Windowed);
}

void SettingsPanel::SoundButton() {
    BlockRaycast();
    if (AudioLogic* audio = AudioLogic::Of(Hub())) {
        audio->ToggleSounds();
    }
    UpdateSoundLabels();
}

void SettingsPanel::MusicButton() {
    BlockRaycast();
    if (AudioLogic* audio = AudioLogic::Of(Hub())) {
        audio->ToggleMusic();
    }
    UpdateSoundLabels();
}

void SettingsPanel::ChangeResolution() {
    BlockRaycast();
    if (AudioLogic* audio = AudioLogic::Of(Hub())) {
        audio->PlaySound("click");
    }
    // Stops a check left from an earlier press, so that quick presses end with a single check, one
    // second after the last.
    StopRoutine("DelayedResolutionText");
    const ConfigTexts& texts = ConfigTexts::Shared();
    if (Screen::FullScreen()) {
        Screen::SetResolution(Screen::Width(), Screen::Height(), false);
        SetUpperLabel(resolutionText, texts.Settings_Screen_Windowed);
    } else {
        std::vector<Resolution> list = Screen::Resolutions();
        // The last entry of the list is taken as the largest; an empty list falls back to the
        // current size.
        Resolution largest = list.empty() ? Resolution{Screen::Width(), Screen::Height()} : list.back();
        Screen::SetResolution(largest.width, largest.height, true);
        SetUpperLabel(resolutionText, texts.Settings_Screen_Fullscreen);
    }
    StartRoutine("DelayedResolutionText", DelayedResolutionText());
}

Routine SettingsPanel::DelayedResolutionText() {
    // Counted in real time, apart from the game's own clock.
    co_await WaitRealtime(kResolutionDelay);
    UpdateResolutionText();
}

} // namespace sw
