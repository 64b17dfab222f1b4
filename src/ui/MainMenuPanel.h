#pragma once

#include "core/TextLanguage.h"
#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

namespace sw {

class ControlsPanel;
class FirstMenuPanel;
class GameModePanel;
class GameTypePanel;
class LanguagePanel;
class SettingsPanel;

// The menus over the level: the first menu, the language, settings and controls screens, the
// families and the modes, with the game's title above the first menu and the language screen. At
// most one screen shows at a time.
class MainMenuPanel : public Component {
public:
    Ref<ControlsPanel> controlsPanel;
    Ref<SettingsPanel> settingsPanel;
    Ref<LanguagePanel> languagePanel;
    Ref<GameModePanel> gameModePanel;
    Ref<GameTypePanel> gameTypePanel;
    Ref<FirstMenuPanel> firstMenuPanel;
    ObjRef gameNamePanel;

    void Show(bool show);
    // Shown and not on its way out.
    bool IsUp() const;
    // Whether this run is the player's first (no language chosen yet) as the menu opened.
    bool FirstPlay() const { return firstPlay; }
    void HidePanels(bool hideNamePanel);
    // The device's language, or the language screen when it is none of the seven.
    void DetectLanguage();
    void SetLanguage(TextLanguage l);
    // Applies the settings record: language, sound and music.
    void UpdateData();
    // The families' or the modes' screen on show takes the record's locks and medals again (the
    // developer's progress keys change them under it), keeping the chosen mode.
    void RefreshProgress();
    // `clicked`: a button asks (it blocks the map's press and clicks first); false when code asks.
    void ShowLanguagePanel(bool clicked);
    void ShowControlPanel(bool sound);
    void ShowSettingsPanel(bool clicked);
    void ShowFirstMenuPanel(bool clicked);
    void ShowGameTypePanel(bool clicked);
    void ShowGameModePanel(bool clicked);

private:
    void Clicked(bool clicked) const;
    bool up = false;
    bool firstPlay = false;
};

} // namespace sw
