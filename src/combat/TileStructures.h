#pragma once

#include "map/TileType.h"

namespace sw {

class NotificationPanel;
class Tile;
struct TileData;

// The structure components that stand on tiles (protectors and purifiers, barracks, dark
// barracks, dark protectors): attached and removed as a tile changes type, and their clocks kept
// in the tile's saved record.
class TileStructures {
public:
    // Gives the tile the component its new type needs and removes the old one.
    static void OnTypeChanged(Tile& tile, TileType oldType, TileType newType, bool immediate);
    // The shot or spawn clock of the structure on the tile; 0 without one.
    static float GetTime(const Tile& tile);
    static void Restore(Tile& tile, const TileData& d, NotificationPanel* notifications);
    static void Fill(const Tile& tile, TileData& d);
};

} // namespace sw
