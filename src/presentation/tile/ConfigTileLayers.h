#pragma once

#include "map/TileType.h"

#include <array>
#include <map>
#include <string>

namespace sw {

// The sprites and animator controllers of a tile's layers, authored in
// assets/config/tile_layers.json.
struct ConfigTileLayers {
    struct Structure {
        std::string sprite;
        std::string controller;
    };
    // Root pieces by side: CENTER, LEFT, RIGHT, TOP, BOTTOM.
    static constexpr int kRootSides = 5;

    std::string terrainSprite;
    // Seconds a ground colour takes to blend into the next.
    float terrainTimeChange = 1;
    std::string highlightSprite;
    std::string waterSprite, nutrientsSprite, seedsSprite, purifySprite;
    std::string rootController;
    std::array<std::string, kRootSides> rootSprites;
    std::string trunkSprite;
    std::string trunkController;
    // One per structure type that has a building.
    std::map<TileType, Structure> structures;
    // Where shots aim at a tile and leave it from, above its centre.
    float bulletTargetHeight = 0;

    const Structure* StructureOf(TileType t) const;

    // Throws ContentError naming the file and the field; every sprite must exist and every
    // controller load.
    static ConfigTileLayers Load(const std::string& path);
    static ConfigTileLayers FromText(const std::string& text, const std::string& source);
};

} // namespace sw
