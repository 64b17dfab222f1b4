#pragma once

#include "map/TileType.h"

#include <cstdint>
#include <string>

namespace sw {

// The generator's description of one grid cell, handed to the tile grid for placement.
struct TileInfo {
    int32_t posX = 0;
    int32_t posY = 0;
    TileType type = TileType::EMPTY;
    bool darkTile = false;
    // 0 to 3; 4 is no quadrant.
    int32_t quadrant = 4;
    int32_t ring = 0;
    std::string name;
};

} // namespace sw
