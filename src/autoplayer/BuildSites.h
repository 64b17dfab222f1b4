#pragma once

#include "autoplayer/ArrayPosition.h"

namespace sw {

class Tile;
class TileLogic;

// Where the automatic player may build: only where a player pressing the map could, the way the
// build menu's roots search sees the map (shown road tiles, no enemy ground, nothing queued).
class BuildSites {
public:
    // Straight-line distance between two grid positions.
    static float Distance(const ArrayPosition& a, const ArrayPosition& b);
    static ArrayPosition PositionOf(const Tile& t);
    // A shown road tile off enemy ground and not waiting in the build queue.
    static bool Open(const Tile* t);
    // An open bare tile.
    static bool Free(const Tile* t);
    // A free tile next to the network, where a root may grow now.
    static bool RootSite(const Tile* t);
    // The root site nearest to `to` and nearer than `limit`; the first in scan order (columns,
    // then rows) wins a tie. None when there is no such tile.
    static Tile* NearestRootSite(const TileLogic& grid, const ArrayPosition& to, float limit);
};

} // namespace sw
