#pragma once

#include "core/GameMode.h"
#include "map/generator/MapImages.h"
#include "platform/draw/PixelImage.h"

namespace sw {

// The map images: one quadrant image shared by every mode and the land and special images of each.
class ConfigMapGenerator {
public:
    PixelImage quadrantMap;
    MapImages classicEasyMap;
    MapImages classicNormalMap;
    MapImages classicHardMap;
    MapImages defendNormalMap;
    MapImages defendHardMap;
    MapImages attackNormalMap;
    MapImages attackHardMap;
    MapImages explorationNormalMap;
    MapImages explorationHardMap;
    MapImages challenge1Map;
    MapImages challenge2Map;
    MapImages challenge3Map;
    MapImages challenge4Map;
    MapImages challenge5Map;
    MapImages challenge6Map;

    // The images of a mode; nothing for a value outside GameMode.
    const MapImages* GetMapImages(GameMode gameMode) const;
    MapImages* GetMapImages(GameMode gameMode);
};

} // namespace sw
