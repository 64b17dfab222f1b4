#include "ui/SpawnPanel.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"

namespace sw {

void SpawnPanel::Show(bool show) {
    const LevelGameState& s = Hub()->State();
    // In defend and attack levels the countdown goes for good once the first barracks is here.
    bool countsEveryArrival = s.IsClassicGame() || s.IsExplorationGame() || s.IsChallengeGame();
    shown = show && !hidden && (countsEveryArrival || s.darkkBarracksSpawned == 0);
}

} // namespace sw
