#pragma once

#include "map/TileType.h"
#include "presentation/tile/AnimatedLayer.h"

#include <map>
#include <string>

namespace sw {

// The building on a tile, animated by the controller of its kind. "AnimState": 0 appearing,
// 1 standing (after 1.5 s), 2 vanishing (hidden after 1.5 s).
class LayerStructure : public AnimatedLayer {
public:
    LayerStructure();

    struct Look {
        std::string sprite;
        std::string controller;
    };
    // The sprite and controller of every type with a building; any other type has none.
    std::map<TileType, Look> looks;

    void StartTransformIn();
    void EndTransformIn() override;
    void StartTransformOut();
    void EndTransformOut() override;
    void UpdateColors();
};

} // namespace sw
