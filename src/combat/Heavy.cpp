/*
 * Sets up a heavy from the level's numbers after the common unit setup, and makes its attack a
 * bite.
 */
#include "combat/Heavy.h"

#include "core/LevelHub.h"
#include "core/config/ConfigLevel.h"

namespace sw {

void Heavy::Init(bool immediate) {
    Unit::Init(immediate);
    const ConfigLevel& c = *Hub()->levelConfig;
    InitKind(UnitType::HEAVY, c.heavy_speed, c.heavy_cycle, c.heavy_range, c.heavy_life, true);
}

void Heavy::Shoot() {
    Bite(Hub()->levelConfig->heavy_damagePerCycle);
}

} // namespace sw
