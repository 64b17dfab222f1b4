#pragma once

#include "core/MapResources.h"
#include "map/TileType.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace sw {

struct LevelData;
class Tile;

// Seeds, water and nutrients: production up to the caps, prices and payments. The tree always
// counts as one producer of each resource; every seeder or extractor of a kind adds one.
class ResourceLogic : public Component {
public:
    using Path = std::vector<Tile*>;

    MapResources availableResources;
    // Weighted seconds accumulated toward the next production cycle of each resource.
    MapResources resourceTime;
    // The cap of the stock: the mode's start stock.
    MapResources maxResources;

    // A fresh level starts with the mode's stock; a restored one with the saved stock and clocks.
    void Init(const LevelData* levelData);
    // One frame of production, the clamping into 0..cap, and the resource panel's refresh.
    void Produce();
    // The price of `type` on `tileToBuild` with roots grown along `path`; nothing for a type that
    // cannot be bought. Credits can make a component negative; nothing is clamped.
    std::optional<MapResources> GetCost(TileType type, const Path* path, const Tile* tileToBuild) const;
    // What the roots along `path` add to a price: per resource, the roots' price times the length,
    // rounded to the nearest whole number with halves to even.
    MapResources GetPathCost(const Path* path) const;
    bool HaveEnoughToBuyTile(TileType type, const Path* path, const Tile* tileToBuild) const;
    // Takes the price from the stock; false (and nothing taken) when it is not affordable.
    bool BuyTile(TileType type, const Path* path, const Tile* tileToBuild);

protected:
    void Update() override;
};

} // namespace sw
