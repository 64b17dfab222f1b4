#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace sw {

class EnemyMarker;
class Tile;

// The dark spawner on a tile. Production and expansion come with the combat structures.
class DarkBarracks : public Component {
public:
    bool expands = false;
    float time = 0;
    float expandTime = 0;
    float extraTime = 0;
    int32_t interval = 0;
    Ref<EnemyMarker> enemyMarker;

    Tile* TileOf() const;
    // The trail that shows where the barracks' units will walk.
    void ShowTrail();
};

} // namespace sw
