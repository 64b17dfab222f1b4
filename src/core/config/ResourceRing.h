#pragma once

#include "core/MapResources.h"

#include <cstdint>

namespace sw {

// One band of deposits around the map's centre. The first ring reaches out to its size, the second
// from there to the sum of both sizes.
struct ResourceRing {
    int32_t size = 0;
    // How many seed, water and nutrient deposits go into the band (rounded halves to even).
    MapResources resources;
};

} // namespace sw
