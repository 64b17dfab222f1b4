#pragma once

#include "map/TileType.h"

#include <cstdint>

namespace sw {

class Tile;
struct TileData;

// The structure components that stand on tiles (protectors and purifiers, barracks, dark
// barracks, dark protectors): attached and removed as a tile changes type, and their clocks kept
// in the tile's saved record.
class TileStructures {
public:
    // Gives the tile the component its new type needs and removes the old one. The tile starts
    // over as a fighter: no target, no search pending.
    static void OnTypeChanged(Tile& tile, TileType oldType, TileType newType, bool immediate);
    // The shot or spawn clock of the structure on the tile; 0 without one.
    static float GetTime(const Tile& tile);
    static void Restore(Tile& tile, const TileData& d);
    static void Fill(const Tile& tile, TileData& d);
    // How many tile type changes there have been: a cheap sign that the grid is no longer what a
    // search last saw.
    static uint64_t TypeChanges() { return typeChanges; }

private:
    static inline uint64_t typeChanges = 0;
};

} // namespace sw
