#include "combat/TileStructures.h"

#include "map/Tile.h"
#include "persistence/TileData.h"

namespace sw {

void TileStructures::OnTypeChanged(Tile& tile, TileType oldType, TileType newType, bool immediate) {
    (void)tile;
    (void)oldType;
    (void)newType;
    (void)immediate;
}

float TileStructures::GetTime(const Tile& tile) {
    (void)tile;
    return 0;
}

void TileStructures::Restore(Tile& tile, const TileData& d, NotificationPanel* notifications) {
    (void)tile;
    (void)d;
    (void)notifications;
}

void TileStructures::Fill(const Tile& tile, TileData& d) {
    (void)tile;
    (void)d;
}

} // namespace sw
