#pragma once

#include "core/LevelGameState.h"

#include <cstdint>

namespace sw {

// A saved counter that later play counts up by one (units spawned, games started, losses) stays
// at most this: even a level played to the clock's limit then never overflows it.
constexpr int32_t kMaxSavedCounter = 1'000'000'000;

// What a saved level must fit: the map size and the number of arrivals of its mode, both taken from
// the mode's configuration (neither is saved).
struct SaveLimits {
    Int2 gridSize;
    int32_t arriveListLength = 0;
};

} // namespace sw
