#include "ui/GameModePanel.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "persistence/SaveData.h"
#include "ui/CanvasLogic.h"
#include "ui/MainMenuPanel.h"
#include "ui/UILogic.h"

namespace sw {

void GameModePanel::SelectGameMode(GameMode gameMode, bool unlocked) {
    selectedGameMode = gameMode;
    SetGameModeSelectButtonEnabled(unlocked);
}

void GameModePanel::SelectGameModeAndPlay() {
    if (!gameModeSelectButtonEnabled) {
        return;
    }
    LevelHub* hub = Hub();
    LevelLogic* level = hub->levelLogic.Get();
    LevelGameState& s = level->state;
    GameMode old = s.gameMode;
    s.gameMode = selectedGameMode;
    if (s.firstGame && !s.loaded && selectedGameMode == old) {
        // The map behind the menu was made for this mode.
        s.firstGame = false;
        level->FirstZoomIn();
        if (CanvasLogic* canvas = UILogic::CurrentCanvas(); canvas != nullptr && canvas->mainMenuPanel) {
            canvas->mainMenuPanel->Show(false);
        }
    } else {
        SaveData::ClearSavedGame();
        s.firstGame = false;
        level->save.gamesLost += 1;
        level->Init(false);
    }
    level->save.gamesStarted += 1;
    SaveData::SaveSettingsData();
}

} // namespace sw
