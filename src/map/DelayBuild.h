#pragma once

#include "core/MapResources.h"
#include "map/TileType.h"
#include "platform/base/Handle.h"

#include <vector>

namespace sw {

class Tile;

struct DelayBuildElement {
    TileType type;
    // Remaining delay once the tile is connected: none when it already was when queued.
    float time = 0;
    Ref<Tile> tile;
    // What this element cost when it was paid; given back exactly if it is never built.
    MapResources paid;

    DelayBuildElement(TileType type, Tile* tile, const MapResources& paid = {});
};

// The build queue: a paid order (roots along a path, then a structure) becomes transformations
// one tile after the other, each shortly after its neighbour is connected.
class DelayBuild {
public:
    std::vector<DelayBuildElement> list;
    // Seconds without progress after which the queue gives up and refunds.
    float maxWait = 2;
    // Seconds since the last progress.
    float wait = 0;

    // Empties the queue without refunds (a new level).
    void Init();
    // One frame of the queue, while the game runs.
    void Step();
    void Add(TileType type, Tile* tile, const MapResources& paid = {});
    bool HasTiles() const { return !list.empty(); }
    bool ContainsTile(const Tile* t) const;
    // Gives every waiting element its payment back (beyond the cap: the next production frame
    // clamps) and empties the queue.
    void RemoveAll();

private:
    static void Refund(const DelayBuildElement& e);
};

} // namespace sw
