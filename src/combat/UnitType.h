#pragma once

#include <cstdint>

namespace sw {

// Stored in the save files: the numbers never change.
enum class UnitType : int32_t {
    SOLDIER = 0,
    DARK_SOLDIER = 1,
    DARK_HEAVY = 2,
    HEAVY = 3,
};

constexpr int kUnitTypeCount = 4;
constexpr bool IsValidUnitType(int32_t value) {
    return value >= 0 && value < kUnitTypeCount;
}

} // namespace sw
