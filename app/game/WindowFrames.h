#pragma once

#include "FrameDriver.h"
#include "GameOptions.h"

#include "platform/sdl/FramePacer.h"

#include <chrono>
#include <string>
#include <vector>

namespace sw {

class SdlDevice;

// The window's frames: on the runner's fixed clock drawn as fast as they can be, or held to the
// game's frame rate in real time; screenshots when their time comes.
class WindowFrames : public FrameDriver {
public:
    WindowFrames(SdlDevice& device, const GameOptions& options);

    Device& GetDevice() override;
    bool Step() override;
    void AfterFrame(double clock) override;
    void Finish(double clock) override;
    // Every screenshot asked for was saved.
    bool ShotsSaved() const { return failed == 0; }

private:
    void Save(const std::string& path);

    SdlDevice& device;
    bool virtualClock;
    float fps;
    double nextSeconds;
    FramePacer pacer;
    std::chrono::steady_clock::time_point lastShown;
    std::vector<GameOptions::Shot> shots; // not yet taken
    std::string lastShot;
    int failed = 0;
};

} // namespace sw
