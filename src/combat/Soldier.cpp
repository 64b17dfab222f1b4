/*
 * Sets up a soldier from the level's numbers after the common unit setup, and makes its attack a
 * bullet carrying the configured damage.
 */
#include "combat/Soldier.h"

#include "core/LevelHub.h"
#include "core/config/ConfigLevel.h"

namespace sw {

void Soldier::Init(bool immediate) {
    Unit::Init(immediate);
    const ConfigLevel& c = *Hub()->levelConfig;
    InitKind(UnitType::SOLDIER, c.soldier_speed, c.soldier_cycle, static_cast<float>(c.soldier_range),
             c.soldier_life, false);
}

void Soldier::Shoot() {
    FireBullet(BulletType::SOLDIER, Hub()->levelConfig->soldier_damagePerCycle);
}

} // namespace sw
