#pragma once

#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace sw {

class Tile;

// Points at an arrived dark barracks; its count grows as the arrival expands.
class EnemyMarker : public Component {
public:
    int32_t id = 0;
    Ref<Tile> tile;
    int32_t count = 0;

    void SetTarget(int32_t newId, Tile* t, int32_t newCount);
    // The group grew by one dark barracks.
    void AddToMarker() { count += 1; }
};

} // namespace sw
