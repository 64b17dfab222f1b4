#pragma once

#include "core/ConstructedStructures.h"
#include "core/EndStats.h"
#include "core/GameMode.h"
#include "core/MapResources.h"
#include "core/UnlockedStructures.h"
#include "persistence/EnemyMarkerData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sw {

// The level state kept in "Level.dat". The members are written in this order, under these names.
struct LevelData {
    std::string version = "1.20"; // written, never compared on reading
    ConstructedStructures constructed;
    UnlockedStructures unlocked;
    EndStats endStats;
    int32_t darkBarracksSpawned = 0;
    float gameTime = 0;
    int32_t tutorialStep = 0; // the tutorial counter of the mode's family
    float spawnTime = 0;
    GameMode gameMode = GameMode::CLASSIC_EASY;
    MapResources availableResources;
    MapResources resourceTime;
    int32_t color = 0; // number of the colour theme
    std::vector<int32_t> arriveOrder;
    std::vector<EnemyMarkerData> enemyMarkerData;
    int32_t maxSeeders = 0;
    float pauseTime = 0;

    bool operator==(const LevelData&) const = default;
};

} // namespace sw
