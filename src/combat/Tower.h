#pragma once

#include "combat/BulletType.h"
#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace sw {

class GameElement;
class Tile;

// A shooting structure on a tile: searches the nearest enemy unit within its range and fires one
// bullet per cycle at it. No road line is needed to shoot.
class Tower : public Component {
public:
    float time = 0;
    Ref<Tile> parentTile;
    float searchTime = 0;

    // Called once as the tower is put on its tile (its object may still be hidden).
    void Init();
    // Fires one bullet at g.
    void Shoot(GameElement* g);

protected:
    void Update() override;

    // The side it hunts (the dark side for the player's towers), its numbers and its bullet.
    virtual bool FindsEnemies() const = 0;
    virtual int32_t Cycle() const = 0;
    virtual int32_t Range() const = 0;
    virtual int32_t Damage() const = 0;
    virtual BulletType BulletKind() const = 0;
};

} // namespace sw
