/*
 * Opens and closes the main menu and moves between its screens. Show(true) applies the saved
 * settings, switches the screens off and picks the one to start with; after that the Show...Panel
 * methods, called by buttons or by code, hide what is up through HidePanels and bring up their own
 * screen. Settings live in the hub's record, so a change is written there first and then passed on
 * to texts, sound and music by UpdateData. Panels, texts and audio may be absent, and the steps
 * that need them are then skipped.
 */
#include "ui/MainMenuPanel.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/config/ConfigUI.h"
#include "persistence/SaveData.h"
#include "persistence/SettingsData.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "presentation/AudioLogic.h"
#include "text/TextLanguageCodes.h"
#include "text/TextLogic.h"
#include "ui/ControlsPanel.h"
#include "ui/FirstMenuPanel.h"
#include "ui/GameModeButton.h"
#include "ui/GameModePanel.h"
#include "ui/GameTypePanel.h"
#include "ui/LanguagePanel.h"
#include "ui/MenuKit.h"
#include "ui/SettingsPanel.h"
#include "ui/UILogic.h"

namespace sw {

namespace {

// Answers null for a panel that is not set or is gone. T has to be a complete type for
// gameObject(), so the panels' headers must stay included above.
template <class T>
GameObject* ObjectOf(const Ref<T>& r) {
    T* c = r.Get();
    return c != nullptr ? c->gameObject() : nullptr;
}

void Deactivate(GameObject* g) {
    if (g != nullptr) {
        g->SetActive(false);
    }
}

} // namespace

void MainMenuPanel::Show(bool show) {
    up = show;
    if (!show) {
        HidePanels(true);
        MenuKit::Show(gameObject(), false);
        return;
    }
    LevelHub* hub = Hub();
    firstPlay = hub->Save().firstPlay;
    // Comes before a screen opens, so that the screen appears in the saved language.
    UpdateData();
    // Switched off directly, so nothing left open from the last time shows beside the screen
    // picked below. The title is not in this list: HidePanels sets it to suit that screen.
    Deactivate(ObjectOf(controlsPanel));
    Deactivate(ObjectOf(settingsPanel));
    Deactivate(ObjectOf(languagePanel));
    Deactivate(ObjectOf(gameModePanel));
    Deactivate(ObjectOf(gameTypePanel));
    Deactivate(ObjectOf(firstMenuPanel));
    MenuKit::Show(gameObject(), true);
    LevelGameState& s = hub->State();
    // A first play wins over skipFirstMenu; the flag then stays set until a later opening.
    if (firstPlay) {
        DetectLanguage();
    } else if (s.skipFirstMenu) {
        // After a victory or a defeat: straight to the choice of the next game.
        ShowGameTypePanel(false);
        // Good for one opening; left set, it would skip the first menu the next time too.
        s.skipFirstMenu = false;
    } else {
        ShowFirstMenuPanel(false);
    }
    // Over a level in play (the pause's save and quit) the view backs out over the map; a map just
    // revealed for the menu is already seen whole, and a turn of the phone now must not be undone
    // by a move to the old far view.
    UILogic* ui = UILogic::Current();
    if (ui != nullptr && s.gameStarted) {
        ui->ZoomFarAndCenter(hub->uiConfig->interactiveSpeedZoom);
    }
}

bool MainMenuPanel::IsUp() const {
    return up && gameObject()->ActiveSelf();
}

void MainMenuPanel::UpdateData() {
    LevelHub* hub = Hub();
    const SettingsData& save = hub->Save();
    if (TextLogic* text = TextLogic::Scene()) {
        text->ChangeLanguage(save.language);
    }
    AudioLogic* audio = AudioLogic::Of(hub);
    if (audio != nullptr) {
        audio->ApplySettings();
    }
    if (SettingsPanel* settings = settingsPanel.Get()) {
        settings->UpdateSoundLabels();
    }
    if (audio != nullptr && !save.muteMusic) {
        audio->PlayMusic();
    }
}

void MainMenuPanel::RefreshProgress() {
    GameTypePanel* types = gameTypePanel.Get();
    if (types != nullptr && MenuKit::IsShown(types->gameObject())) {
        types->Show(true);
    }
    GameModePanel* modes = gameModePanel.Get();
    if (modes == nullptr || !MenuKit::IsShown(modes->gameObject())) {
        return;
    }
    // A mode is chosen while its objectives, or why it is locked, show.
    GameObject* description = modes->descriptionPanel.Get();
    TextLabel* locked = modes->gameModeLockedText.Get();
    bool chosen = (description != nullptr && description->ActiveSelf()) ||
                  (locked != nullptr && locked->gameObject()->ActiveSelf());
    // Read before Show(true) below, so the choice is known whatever the panel resets while it
    // fills itself again.
    GameMode mode = modes->selectedGameMode;
    modes->Show(true);
    // Chosen again as it was, without the click of a press.
    if (GameModeButton* button = chosen ? modes->ButtonOf(mode) : nullptr) {
        button->SetBackground(modes->selectedModeImage);
        modes->SelectGameMode(mode, button->gameModeData.unlocked);
    }
}

// Also hides the screen about to open, so callers must show theirs after this call, not before.
void MainMenuPanel::HidePanels(bool hideNamePanel) {
    if (FirstMenuPanel* first = firstMenuPanel.Get()) {
        first->Show(false);
    }
    if (SettingsPanel* settings = settingsPanel.Get()) {
        settings->Show(false);
    }
    MenuKit::Show(ObjectOf(languagePanel), false);
    MenuKit::Show(ObjectOf(controlsPanel), false);
    MenuKit::Show(ObjectOf(gameTypePanel), false);
    MenuKit::Show(ObjectOf(gameModePanel), false);
    // A title already up is left alone, so going between the first menu and the language screen
    // does not bring it in again.
    if (hideNamePanel) {
        MenuKit::Show(gameNamePanel, false);
    } else if (!MenuKit::IsShown(gameNamePanel.Get())) {
        MenuKit::Show(gameNamePanel, true);
    }
}

void MainMenuPanel::DetectLanguage() {
    if (std::optional<TextLanguage> language = TextLanguageCodes::DetectSystemLanguage()) {
        SetLanguage(*language);
    } else {
        ShowLanguagePanel(false);
    }
}

// Leaves by one of two ways: on a first play, when the language is settled before anything else,
// to the first menu; otherwise back to the settings, from which the language screen was opened.
void MainMenuPanel::SetLanguage(TextLanguage l) {
    LevelHub* hub = Hub();
    SettingsData& save = hub->Save();
    save.language = l;
    if (TextLogic* text = TextLogic::Scene()) {
        text->ChangeLanguage(l);
    }
    if (firstPlay) {
        firstPlay = false;
        save.firstPlay = false;
        ShowFirstMenuPanel(false);
    } else {
        ShowSettingsPanel(false);
    }
    // Saved after both the language and firstPlay are set; saved earlier, the record would still
    // count the next start as a first play.
    SaveData::SaveSettingsData();
    UpdateData();
}

void MainMenuPanel::Clicked(bool clicked) const {
    if (!clicked) {
        return;
    }
    if (UILogic* ui = UILogic::Current()) {
        ui->BlockRaycast();
    }
    if (AudioLogic* audio = AudioLogic::Of(Hub())) {
        audio->PlaySound("click");
    }
}

void MainMenuPanel::ShowLanguagePanel(bool clicked) {
    Clicked(clicked);
    HidePanels(false);
    if (LanguagePanel* language = languagePanel.Get()) {
        language->Show(true);
    }
}

void MainMenuPanel::ShowControlPanel(bool sound) {
    Clicked(sound);
    HidePanels(true);
    if (ControlsPanel* controls = controlsPanel.Get()) {
        controls->Show(true);
    }
}

void MainMenuPanel::ShowSettingsPanel(bool clicked) {
    Clicked(clicked);
    HidePanels(true);
    if (SettingsPanel* settings = settingsPanel.Get()) {
        settings->Show(true);
    }
}

void MainMenuPanel::ShowFirstMenuPanel(bool clicked) {
    Clicked(clicked);
    HidePanels(false);
    if (FirstMenuPanel* first = firstMenuPanel.Get()) {
        first->Show(true);
    }
}

void MainMenuPanel::ShowGameTypePanel(bool clicked) {
    Clicked(clicked);
    HidePanels(true);
    if (GameTypePanel* types = gameTypePanel.Get()) {
        types->Show(true);
    }
}

void MainMenuPanel::ShowGameModePanel(bool clicked) {
    Clicked(clicked);
    HidePanels(true);
    if (GameModePanel* modes = gameModePanel.Get()) {
        modes->Show(true);
    }
}

} // namespace sw
