/*
 * Gives the dark soldier its figures from the level configuration and makes it attack with a
 * bullet that carries the configured damage.
 */
#include "combat/DarkSoldier.h"

#include "core/LevelHub.h"
#include "core/config/ConfigLevel.h"

namespace sw {

void DarkSoldier::Init(bool immediate) {
    Unit::Init(immediate);
    const ConfigLevel& c = *Hub()->levelConfig;
    InitKind(UnitType::DARK_SOLDIER, c.darkSoldier_speed, c.darkSoldier_cycle,
             static_cast<float>(c.darkSoldier_range), c.darkSoldier_life, false);
}

void DarkSoldier::Shoot() {
    FireBullet(BulletType::DARK_SOLDIER, Hub()->levelConfig->darkSoldier_damagePerCycle);
}

} // namespace sw
