#pragma once

#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace sw {

class Tile;

// An arrived group of dark barracks: the tile it arrived on and how many barracks it has grown to.
// Kept by the level's state (LevelGameState::enemyMarkers) and saved with it; the notification
// panel points at it.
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
