#pragma once

#include "combat/UnitType.h"

#include <cstdint>

namespace sw {

// One living unit of "Units.dat". Written in this order.
struct UnitData {
    UnitType type = UnitType::SOLDIER;
    float time = 0; // the unit's own clock
    float healthPercent = 1;
    float posX = 0; // world position
    float posY = 0;
    int32_t tilePosX = 0; // the tile it stands on
    int32_t tilePosY = 0;

    bool operator==(const UnitData&) const = default;
};

} // namespace sw
