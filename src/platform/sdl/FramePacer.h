#pragma once

#include <cstdint>

namespace sw {

// Holds the loop to a frame rate: sleeps away what is left of each frame, and answers the real
// time that passed since the previous frame.
class FramePacer {
public:
    FramePacer();
    // Waits until the next frame is due at `framesPerSecond` (<= 0: no wait) and returns the
    // seconds since the last call.
    double Wait(int framesPerSecond);

private:
    uint64_t last = 0;
    uint64_t due = 0;
    double frequency = 1;
};

} // namespace sw
