#include "ui/DefeatPanel.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "persistence/SaveData.h"
#include "platform/scene/GameObject.h"
#include "presentation/AudioLogic.h"

namespace sw {

void DefeatPanel::Show(bool show) {
    if (!show) {
        shown = false;
        gameObject()->SetActive(false);
        return;
    }
    LevelGameState& state = Hub()->State();
    // After a victory, or a second time, the game is already stopped: nothing else happens.
    if (!state.gameStarted) {
        gameObject()->SetActive(false);
        return;
    }
    state.gameStarted = false;
    SaveData::ClearSavedGame();
    shown = true;
    gameObject()->SetActive(true);
    if (AudioLogic* audio = Hub()->audioLogic.Get()) {
        audio->PlaySound("lose");
    }
}

} // namespace sw
