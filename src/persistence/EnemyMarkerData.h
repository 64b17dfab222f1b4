#pragma once

#include <cstdint>

namespace sw {

// One enemy marker on screen: the arrival it belongs to, the tile it points at and how many tiles
// that arrival has grown to.
struct EnemyMarkerData {
    int32_t id = 0;
    int32_t tilePosX = 0;
    int32_t tilePosY = 0;
    int32_t count = 0;

    bool operator==(const EnemyMarkerData&) const = default;
};

} // namespace sw
