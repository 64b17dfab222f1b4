#pragma once

#include <cstdint>

namespace sw {

struct EndStats {
    // The player's structures destroyed in this level.
    int32_t structuresLosts = 0;

    bool operator==(const EndStats&) const = default;
};

} // namespace sw
