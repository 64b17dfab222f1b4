#pragma once

#include "FrameDriver.h"
#include "SimOptions.h"
#include "SimScript.h"
#include "SimWatch.h"

#include "platform/input/InputScript.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

namespace sw {

class AudioDevice;
class InputScriptPlayer;
class SimScriptViaUi;

// Plays the level scene as the options say and reports what happened: on the headless device,
// or, given a frame driver, in the window (which then plays exactly as the runner does).
class SimLevel {
public:
    explicit SimLevel(const SimOptions& options, FrameDriver* driver = nullptr);
    ~SimLevel();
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
    // After a victory: the frames until its social report has gone out.
    void FinishSocialReport();
    // One frame; false when the driver stops the run.
    bool Step();
    // The clock --seconds counts: the level's game clock with --play or --resume, else the engine's.
    double RunClock() const;
    bool StepUntil(bool (*done)(), long long maxFrames);
    bool WaitForLevel();
    nlohmann::ordered_json InputSummary() const;
    nlohmann::ordered_json CameraSummary() const;
    SimOptions options;
    FrameDriver* driver;
    std::unique_ptr<FrameDriver> ownDriver;
    SimScript script;
    InputScript input;
    std::unique_ptr<InputScriptPlayer> inputPlayer;
    std::unique_ptr<SimScriptViaUi> viaUi;
    bool stopped = false;
    bool startSeen = false;
    bool pointerSeen = false;
    bool scriptBuiltSeen = false;
    // What --log-view last told: the view and the clock's speed.
    struct ViewLogged {
        bool any = false;
        bool ended = false;
        float x = 0, y = 0, size = 0, speed = -1;
    } viewLogged;
    void LogView();
    float startGameTime = 0;
    SimWatch watch;
    bool unlocked = false;
    long long frames = 0;
    std::string error;
    bool badInput = false;
};

} // namespace sw
