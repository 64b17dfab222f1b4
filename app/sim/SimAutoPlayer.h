#pragma once

#include <nlohmann/json_fwd.hpp>

namespace sw {

struct SimOptions;

// The automatic player in the runner: switched on as the level starts, reported at the end.
class SimAutoPlayer {
public:
    static void Start(const SimOptions& options);
    static void Add(nlohmann::ordered_json& summary);
    // Opens what the first level's lesson opens one by one (everything but the barracks).
    static void OpenLesson();
};

} // namespace sw
