#include "ui/VictoryPanel.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "persistence/SaveData.h"
#include "platform/scene/GameObject.h"
#include "presentation/AudioLogic.h"

namespace sw {

void VictoryPanel::Show(bool show) {
    if (!show) {
        shown = false;
        gameObject()->SetActive(false);
        return;
    }
    LevelGameState& state = Hub()->State();
    // A second end signal in the same level finds the game stopped and changes nothing else.
    if (!state.gameStarted) {
        gameObject()->SetActive(false);
        return;
    }
    state.gameStarted = false;
    SaveData::ClearSavedGame();
    shown = true;
    gameObject()->SetActive(true);
    if (AudioLogic* audio = Hub()->audioLogic.Get()) {
        audio->PlaySound("win");
    }
}

} // namespace sw
