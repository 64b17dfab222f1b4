#pragma once

namespace sw {

class GameObject;
class MainMenuPanel;

// Builds the main menu and its six screens on a canvas. Every button is named for the input
// scripts (`tap-ui NAME`):
//   first menu   FirstMenuContinue FirstMenuNewGame FirstMenuAchievements FirstMenuLeaderboards
//                FirstMenuSettings FirstMenuExit; its question NewGameYes NewGameNo
//   families     GameTypeClassic GameTypeDefend GameTypeExploration GameTypeAttack
//                GameTypeChallenge GameTypeBack
//   modes        one button per mode named after it (CLASSIC_EASY … CHALLENGE_6) while shown,
//                GameModePlay GameModeBack
//   settings     SettingsSound SettingsMusic SettingsScreen SettingsControls SettingsLanguage
//                SettingsBack
//   controls     ControlsTouch ControlsMouse ControlsApply ControlsBack
//   language     Language_en Language_es Language_ch Language_ja Language_ru Language_ko
//                Language_fr LanguageBack
class MainMenuScreens {
public:
    static MainMenuPanel* Build(GameObject* wrapper);
};

} // namespace sw
