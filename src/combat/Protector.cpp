/*
 * Gives the player's tower its numbers, read from the level config on each call, and picks its
 * bullet: PROTECTOR on a protector tile, PURIFY otherwise, even without a tile.
 */
#include "combat/Protector.h"

#include "core/LevelHub.h"
#include "core/config/ConfigLevel.h"
#include "map/Tile.h"

namespace sw {

int32_t Protector::Cycle() const {
    return Hub()->levelConfig->protector_cycle;
}
int32_t Protector::Range() const {
    return Hub()->levelConfig->protector_range;
}
int32_t Protector::Damage() const {
    return Hub()->levelConfig->protector_damagePerCycle;
}
BulletType Protector::BulletKind() const {
    return parentTile && parentTile->type == TileType::PROTECTOR ? BulletType::PROTECTOR : BulletType::PURIFY;
}

} // namespace sw
