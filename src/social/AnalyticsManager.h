#pragma once

#include "core/GameMode.h"

#include <cstdint>

namespace sw {

// The points of play an analytics service would hear of. None is connected: the hooks keep the
// calls in place so that one can be plugged in without touching the game.
class AnalyticsManager {
public:
    // A new level begun from the menu or by a restart.
    static void StartGame(GameMode gameMode, bool firstGame);
    static void LostGame();
    static void WinGame(int32_t score, bool firstWin);
    // A new highest number of seeders.
    static void BuildSeeder();
    static void SpawnDarkBarracks();
    // A level abandoned for another.
    static void RestartGame(GameMode oldGameMode);
    // Exit pressed while a game runs.
    static void ExitGame();
};

} // namespace sw
