#pragma once

namespace sw {

class AudioDevice;
struct InputState;

// The device side of the engine: the window and renderer over SDL2, or the headless stand-in.
class Device {
public:
    virtual ~Device() = default;
    // Gathers this frame's input into `input` (keys pressed this frame, touches, pointer).
    virtual void PollInput(InputState& input) = 0;
    // Draws the frame.
    virtual void Present() = 0;
    // The sound output; nullptr plays silently.
    virtual AudioDevice* Audio() { return nullptr; }
};

} // namespace sw
