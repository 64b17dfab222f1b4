/*
 * Gives the dark heavy its figures from the level configuration and makes it attack by biting
 * instead of firing a bullet.
 */
#include "combat/DarkHeavy.h"

#include "core/LevelHub.h"
#include "core/config/ConfigLevel.h"

namespace sw {

void DarkHeavy::Init(bool immediate) {
    Unit::Init(immediate);
    const ConfigLevel& c = *Hub()->levelConfig;
    InitKind(UnitType::DARK_HEAVY, c.darkHeavy_speed, c.darkHeavy_cycle, c.darkHeavy_range, c.darkHeavy_life,
             true);
}

void DarkHeavy::Shoot() {
    Bite(Hub()->levelConfig->darkHeavy_damagePerCycle);
}

} // namespace sw
