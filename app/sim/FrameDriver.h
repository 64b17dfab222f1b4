#pragma once

namespace sw {

class Device;

// Runs the engine's frames for a level run: the headless runner's virtual clock, or the window's
// frames (on the virtual clock, or paced in real time).
class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    // The device the frames read their input from and draw with.
    virtual Device& GetDevice() = 0;
    // One engine frame; false when the run is asked to stop (the window closed).
    virtual bool Step() = 0;
    // After each frame, with the clock that --seconds counts.
    virtual void AfterFrame(double /*clock*/) {}
    // Once the run has ended, with the same clock.
    virtual void Finish(double /*clock*/) {}
};

} // namespace sw
