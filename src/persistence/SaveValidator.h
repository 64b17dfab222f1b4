#pragma once

#include "persistence/LevelData.h"
#include "persistence/SaveLimits.h"
#include "persistence/TileData.h"
#include "persistence/UnitData.h"

#include <vector>

namespace sw {

// A save that decodes is still outside input: these checks run before any value is used, and a
// violation is a PersistenceError naming the record, the field and the value. Values only shown
// to the player (the colour theme, the tutorial step) are set right instead, so that a save is
// never lost for them.
class SaveValidator {
public:
    // Each arrival lands on one of the four dark-barracks spots of its wave.
    static constexpr int32_t kDarkBarracksSpots = 4;

    // The mode alone: call it before looking up the mode's limits for CheckLevel.
    static void CheckGameMode(const LevelData& level);
    static void CheckLevel(LevelData& level, const SaveLimits& limits);
    static void CheckTiles(const std::vector<TileData>& tiles, const SaveLimits& limits);
    static void CheckUnits(const std::vector<UnitData>& units, const SaveLimits& limits);
};

} // namespace sw
