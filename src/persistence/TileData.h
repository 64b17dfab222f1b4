#pragma once

#include "map/TileType.h"

#include <cstdint>
#include <iosfwd>
#include <string>

namespace sw {

// One tile of "Tiles.dat" (only tiles that differ from plain ground are kept). Written in this order.
struct TileData {
    TileType type = TileType::EMPTY;
    int32_t posX = 0;
    int32_t posY = 0;
    bool firstConstructed = true; // no player structure has been completed here yet
    bool inRoad = false;
    float time = 0; // the clock of the structure on the tile
    bool expands = false;
    float expandTime = 0; // kept only for an expanding dark barracks
    int32_t heavyInterval = 0;
    float healthPercent = 1;
    int32_t marker = -1; // id of the dark barracks' enemy marker, -1 for none
    float extraTime = 0;
    bool darkTile = false;
    std::string name; // the tile object's name: "Tile", or the generator's "Tile_<TYPE>_<n>"

    bool operator==(const TileData&) const = default;
};

// One line a person can read: which tile, what it is and its state (a failed comparison shows it).
std::ostream& operator<<(std::ostream& os, const TileData& d);

} // namespace sw
