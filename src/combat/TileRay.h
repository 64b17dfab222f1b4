#pragma once

#include "platform/base/Math.h"

namespace sw {

class Tile;

// What a ray cast straight down at a point of the map meets: the shown tile whose diamond holds
// the point, or, where no tile is shown, the back plane behind the map.
class TileRay {
public:
    struct Hit {
        bool any = false;
        // Null when the ray met something that is not a tile.
        Tile* tile = nullptr;
    };

    static Hit At(Vec2 point);
};

} // namespace sw
