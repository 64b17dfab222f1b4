#pragma once

#include "core/LevelGameState.h"
#include "core/MapResources.h"
#include "core/config/ResourceRing.h"

#include <cstdint>
#include <vector>

namespace sw {

// The tuning of one mode: its map, its starting stock (which is also the stock's cap) and the
// schedule of the dark side.
struct ModeData {
    std::vector<ResourceRing> tiles_ringsResources;
    // Seconds between one dark barracks arrival and the next; the first counts from the start.
    std::vector<int32_t> arrives;
    MapResources resources_start;
    Int2 tileMapSize;
    int32_t expandsTime = 0;
    int32_t expandsMax = 0;
    // Minutes under which a victory earns a time bonus.
    int32_t bonusTime = 0;
};

} // namespace sw
