#pragma once

#include <nlohmann/json_fwd.hpp>

namespace sw {

// The fight in the runner's summary: arrivals so far, the units of each kind alive at the end and
// the bullets in flight.
class SimCombatSummary {
public:
    static void Add(nlohmann::ordered_json& summary);
};

} // namespace sw
