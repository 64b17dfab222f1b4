#pragma once

#include <cstdint>

namespace sw {

// Live counts of the units taken from the pools, per kind.
struct SpawnedUnits {
    int32_t darkSoldiers = 0;
    int32_t darkHeavies = 0;
    int32_t soldiers = 0;
    int32_t heavies = 0;
};

} // namespace sw
