#pragma once

#include <cstdint>

namespace sw {

// Counters of standing structures; `altars` counts the altar tiles still standing.
struct ConstructedStructures {
    int32_t roots = 0;
    int32_t protectors = 0;
    int32_t purifiers = 0;
    int32_t nutrients = 0;
    int32_t water = 0;
    int32_t barracks = 0;
    int32_t darkBarracks = 0;
    int32_t darkProtectors = 0;
    int32_t seeders = 0;
    int32_t altars = 0;

    bool operator==(const ConstructedStructures&) const = default;
};

} // namespace sw
