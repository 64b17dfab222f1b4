#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace sw {

// Watches a level frame by frame for the runner's summary: when each dark barracks arrived and
// when its group was destroyed, the largest dark group, and the lowest health of the player's
// tree.
class SimWatch {
public:
    // After every frame of play.
    void Sample();
    void Add(nlohmann::ordered_json& summary) const;

private:
    struct Arrival {
        int id = 0;
        float at = 0;
        float destroyedAt = -1;
        int largestGroup = 0;
    };
    std::vector<Arrival> arrivals;
    bool started = false;
    int largestGroup = 0;
    float lowestSageHealth = -1;
    float sageMaxHealth = 0;
};

} // namespace sw
