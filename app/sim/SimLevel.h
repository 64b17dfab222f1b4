#pragma once

#include "SimOptions.h"
#include "SimScript.h"
#include "SimWatch.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

namespace sw {

class AudioDevice;

// Plays the level scene on the headless device as the options say and reports what happened.
class SimLevel {
public:
    explicit SimLevel(const SimOptions& options);
    // Runs the frames; false (with `error` set) when the level could not start.
    bool Run();
    std::string SummaryJson(double realSeconds) const;
    const std::string& Error() const { return error; }
    // The run was refused for bad input (a bad script line), not for a failure of the level.
    bool BadInput() const { return badInput; }

    // For a capture of what the level plays: real sound instead of silence, and a call after
    // every frame (which holds the frames to real time).
    AudioDevice* speaker = nullptr;
    std::function<void()> afterFrame;

private:
    bool PlayFromMenu();
    bool ContinueSaved();
    bool WaitForMenu();
    bool WriteMapPicture();
    nlohmann::ordered_json MapSummary() const;
    nlohmann::ordered_json ResourcesSummary() const;
    bool LevelEnded() const;
    SimOptions options;
    SimScript script;
    SimWatch watch;
    bool unlocked = false;
    long long frames = 0;
    std::string error;
    bool badInput = false;
};

} // namespace sw
