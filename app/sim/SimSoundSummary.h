#pragma once

#include <nlohmann/json_fwd.hpp>

namespace sw {

// The "sounds" part of the runner's summary: how many effects the sound manager started and
// which music it plays (what a player would have heard, had there been a speaker).
class SimSoundSummary {
public:
    static void Add(nlohmann::ordered_json& summary);
};

} // namespace sw
