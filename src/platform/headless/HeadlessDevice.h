#pragma once

#include "platform/audio/SilentAudio.h"
#include "platform/draw/DrawList.h"
#include "platform/input/Input.h"
#include "platform/system/Device.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace sw {

// The device for tests and simulation: a virtual clock with a fixed frame time, no window,
// scripted input, silent audio, and the draw list of the last frame kept for inspection.
class HeadlessDevice : public Device {
public:
    explicit HeadlessDevice(float framesPerSecond = 30);
    ~HeadlessDevice() override;

    float FrameSeconds() const { return frameSeconds; }
    void SetFramesPerSecond(float fps);

    // One engine frame of the virtual frame time.
    void Step();
    void StepFrames(int frames);
    // Frames until `seconds` of virtual real time have passed.
    void StepSeconds(float seconds);
    // Frames until the predicate holds (true) or `maxFrames` ran out (false).
    bool StepUntil(const std::function<bool()>& predicate, int maxFrames);

    // Scripted input, applied at the start of the next frame.
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void TapKey(KeyCode key); // pressed in the next frame, released in the one after
    // The mouse moves within the window; MouseLeave takes it out of the window.
    void MoveMouse(Vec2 screen);
    void MouseLeave();
    void MouseDown(int button);
    void MouseUp(int button);
    void Click(Vec2 screen, int button = 0);
    void Scroll(float notches);
    void TouchBegin(int fingerId, Vec2 screen);
    void TouchMove(int fingerId, Vec2 screen);
    void TouchEnd(int fingerId);
    // The system takes the finger away (a call, a gesture of its own).
    void TouchCancel(int fingerId);
    void SetTouchSupported(bool supported) { touchSupported = supported; }

    void PollInput(InputState& input) override;
    void Present() override;
    const DrawList& LastDrawList() const { return drawList; }
    void SetKeepDrawList(bool keep) { keepDrawList = keep; }
    AudioDevice* Audio() override { return speaker != nullptr ? speaker : &audio; }
    SilentAudio& Silent() { return audio; }
    // Real sound instead of the silent voices (a capture of what a level plays); nullptr for silence.
    void SetSpeaker(AudioDevice* device) { speaker = device; }

private:
    struct Event {
        enum class Kind {
            KEY_DOWN,
            KEY_UP,
            MOUSE_MOVE,
            MOUSE_LEAVE,
            MOUSE_DOWN,
            MOUSE_UP,
            SCROLL,
            TOUCH_BEGIN,
            TOUCH_MOVE,
            TOUCH_END,
            TOUCH_CANCEL
        };
        Kind kind;
        int code = 0;
        Vec2 position;
        float amount = 0;
        uint64_t frame = 0; // applied in the first frame at or after this one
    };
    static Event MakeEvent(Event::Kind kind, int code = 0, Vec2 position = {}, float amount = 0);
    void Queue(Event e, uint64_t delayFrames = 0);

    float frameSeconds;
    std::vector<Event> events;
    DrawList drawList;
    bool keepDrawList = true;
    bool touchSupported = false;
    SilentAudio audio;
    AudioDevice* speaker = nullptr;
};

} // namespace sw
