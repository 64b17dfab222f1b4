#include "WindowFrames.h"

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/system/Application.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace sw {

WindowFrames::WindowFrames(SdlDevice& d, const GameOptions& o)
    : device(d), virtualClock(o.virtualClock), fps(o.run.fps), nextSeconds(1.0 / o.run.fps),
      shots(o.screenshotsAt), lastShot(o.screenshot) {
    std::stable_sort(shots.begin(), shots.end(),
                     [](const GameOptions::Shot& a, const GameOptions::Shot& b) { return a.at < b.at; });
}

Device& WindowFrames::GetDevice() {
    return device;
}

bool WindowFrames::Step() {
    Engine& engine = Engine::Get();
    if (virtualClock) {
        // Every frame is computed; the window shows as many as the game's frame rate in real time.
        auto now = std::chrono::steady_clock::now();
        bool show = now - lastShown >= std::chrono::duration<double>(1.0 / engine.GetTime().targetFrameRate);
        device.SetPresenting(show);
        if (show) {
            lastShown = now;
        }
    }
    engine.Frame(nextSeconds);
    nextSeconds = virtualClock ? 1.0 / fps : pacer.Wait(engine.GetTime().targetFrameRate);
    return !Application::QuitRequested();
}

void WindowFrames::Save(const std::string& path) {
    if (device.SaveScreenshot(path)) {
        // On stderr: stdout carries the summary.
        std::fprintf(stderr, "screenshot: %s\n", path.c_str());
    } else {
        ++failed;
    }
}

void WindowFrames::AfterFrame(double clock) {
    // --input's clock runs on while the game is paused, so a paused moment can be caught too.
    double inputClock = Engine::Get().GetTime().unscaledTime;
    for (auto it = shots.begin(); it != shots.end();) {
        if (it->at <= (it->inputClock ? inputClock : clock) + 1e-6) {
            Save(it->path);
            it = shots.erase(it);
        } else {
            ++it;
        }
    }
}

void WindowFrames::Finish(double clock) {
    for (const GameOptions::Shot& shot : shots) {
        // The run ended first (the level was over, the window closed): its last frame stands in.
        Log::Info("Screenshot for " + std::to_string(shot.at) + " s taken at the run's end, " +
                  std::to_string(clock) + " s");
        Save(shot.path);
    }
    shots.clear();
    if (!lastShot.empty()) {
        Save(lastShot);
        lastShot.clear();
    }
}

} // namespace sw
