#pragma once

#include <cstdint>

namespace sw {

// The frame clock. Scaled time stops while the time scale is 0 (pause) and runs twice as fast at 2.
struct Time {
    double time = 0;         // scaled seconds since start
    double unscaledTime = 0; // real seconds since start
    float deltaTime = 0;     // scaled length of this frame
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.f / 3.f; // one long frame never moves the game more than this
    int targetFrameRate = 60;
    uint64_t frameCount = 0;
};

} // namespace sw
