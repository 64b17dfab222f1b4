#pragma once

#include "core/LevelGameState.h"

#include <cstdint>
#include <vector>

namespace sw {

// A saved counter that later play counts up by one (units spawned, games started, losses) stays
// at most this: even a level played to the clock's limit then never overflows it.
constexpr int32_t kMaxSavedCounter = 1'000'000'000;
// Saved clocks stay below this many seconds (some four months of play): far from where a float
// stops counting single frames.
constexpr float kMaxSavedClock = 1e7f;
// Saved amounts of resources stay within this.
constexpr float kMaxSavedAmount = 1e9f;
// The colour themes a save may name (0 for none yet, 1 to 4).
constexpr int32_t kColorThemeCount = 5;

// Where a unit may stand, in world coordinates: the map's tiles and a tile around them.
struct WorldArea {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool Contains(float x, float y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
};

// What a saved level must fit, all from the mode's configuration and map (none of it is saved): the
// map size, the number of arrivals the schedule has and the length of the arrival order, the area
// units stand in and the cells every map of the mode holds as holes.
struct SaveLimits {
    Int2 gridSize;
    int32_t arriveListLength = 0;
    int32_t arrivalOrderLength = 0;
    WorldArea unitArea;
    std::vector<Int2> voidCells;

    int32_t TileCount() const { return gridSize.x * gridSize.y; }
};

} // namespace sw
