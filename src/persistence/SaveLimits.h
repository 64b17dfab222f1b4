#pragma once

#include "core/LevelGameState.h"

#include <cstdint>

namespace sw {

// What a saved level must fit: the map size and the number of arrivals of its mode, both taken from
// the mode's configuration (neither is saved).
struct SaveLimits {
    Int2 gridSize;
    int32_t arriveListLength = 0;
};

} // namespace sw
