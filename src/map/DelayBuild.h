#pragma once

#include "core/MapResources.h"
#include "map/TileType.h"
#include "platform/Handle.h"

#include <vector>

namespace sw {

class Tile;

struct DelayBuildElement {
    TileType type;
    float time = 0;
    Ref<Tile> tile;
    // What this element cost when it was paid; refunded exactly if the queue gives up.
    MapResources paid;

    DelayBuildElement(TileType type, Tile* tile);
};

// The build queue: a paid order (roots along a path, then a structure) becomes transformations
// one tile after the other, each shortly after its neighbour is connected.
class DelayBuild {
public:
    std::vector<DelayBuildElement> list;
    // Seconds without progress after which the queue gives up and refunds.
    float maxWait = 2;
    float wait = 0;

    void Init();
    // One frame of the queue.
    void Step();
    void Add(TileType type, Tile* tile);
    bool HasTiles() const { return !list.empty(); }
    bool ContainsTile(const Tile* t) const;
    void RemoveAll();
};

} // namespace sw
