#pragma once

#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

#include <string>

namespace sw {

class SpriteRenderer;
class Tile;

// The deposit sign of a tile: the spring, the mushrooms, the seeds or the crystals, shown under
// the deposit and under the structure that works it, and hidden on enemy ground.
class LayerResource : public Component {
public:
    Ref<SpriteRenderer> sprite;
    Ref<Tile> parentTile;
    std::string waterResources;
    std::string nutrientsResources;
    std::string seedsResources;
    std::string purifyResources;

    void UpdateResource();
    void UpdateColors();

protected:
    bool HasFrameHooks() const override { return false; }

private:
    // The sign of a tile type, or nullptr for a tile without one.
    const std::string* SignOf(const Tile& t) const;
};

} // namespace sw
