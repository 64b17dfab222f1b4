#pragma once

namespace sw {

// The one type for every amount of resources: stock, production progress, caps, costs, start amounts.
struct MapResources {
    float seeds = 0;
    float water = 0;
    float nutrients = 0;

    bool operator==(const MapResources&) const = default;
};

} // namespace sw
