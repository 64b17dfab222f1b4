#pragma once

#include <cstdint>

namespace sw {

// What the automatic player did in a level, for the runner's summary.
struct AIStats {
    int32_t decisions = 0;
    // Structures paid for, roots included.
    int32_t builds = 0;
    int32_t roots = 0;
    // Builds chosen but not yet affordable (retried at a later decision).
    int32_t waits = 0;
    // Builds chosen that the rules did not allow; a fault of the player's choice when above 0.
    int32_t refused = 0;
};

} // namespace sw
