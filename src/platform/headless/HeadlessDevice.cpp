/*
 * Runs the engine by hand with a fixed frame time and plays scripted input into it. The input
 * methods only queue events stamped with a frame number; PollInput applies those that are due to
 * the InputState and keeps the rest. Step makes this device the engine's own when it is not, then
 * runs one frame, and the other Step methods are loops over it. Queued input therefore shows no
 * effect until a frame is run.
 */
#include "platform/headless/HeadlessDevice.h"

#include "platform/scene/Engine.h"

#include <algorithm>

namespace sw {

// A rate of zero or below falls back to 30 frames per second, so the frame time is never a
// division by zero.
HeadlessDevice::HeadlessDevice(float fps) : frameSeconds(fps > 0 ? 1.f / fps : 1.f / 30.f) {}

HeadlessDevice::~HeadlessDevice() {
    // The engine holds a plain pointer to its device. It is cleared only while it still points
    // here, so that a device set later stays in place.
    if (Engine::Get().GetDevice() == this) {
        Engine::Get().SetDevice(nullptr);
    }
}

void HeadlessDevice::SetFramesPerSecond(float fps) {
    // A rate of zero or below leaves the present frame time as it is.
    frameSeconds = fps > 0 ? 1.f / fps : frameSeconds;
}

void HeadlessDevice::Step() {
    Engine& e = Engine::Get();
    if (e.GetDevice() != this) {
        e.SetDevice(this);
    }
    e.Frame(frameSeconds);
}

void HeadlessDevice::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        Step();
    }
}

void HeadlessDevice::StepSeconds(float seconds) {
    // Rounds to the nearest frame, but runs at least one: at 30 frames per second 0.5 seconds are
    // 15 frames, and 0.01 seconds round to 0 and become 1.
    int frames = static_cast<int>(seconds / frameSeconds + 0.5f);
    StepFrames(std::max(frames, 1));
}

// The predicate is asked before each frame, so one that already holds runs none. The last call
// after the loop judges the outcome of the final frame; with `maxFrames` 0 it is the only one.
bool HeadlessDevice::StepUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) {
            return true;
        }
        Step();
    }
    return predicate();
}

HeadlessDevice::Event HeadlessDevice::MakeEvent(Event::Kind kind, int code, Vec2 position, float amount) {
    Event e{};
    e.kind = kind;
    e.code = code;
    e.position = position;
    e.amount = amount;
    return e;
}

void HeadlessDevice::Queue(Event e, uint64_t delayFrames) {
    // With frameCount at 10, an event without delay is stamped 11 and one with a delay of 1 is
    // stamped 12.
    e.frame = Engine::Get().GetTime().frameCount + 1 + delayFrames;
    events.push_back(e);
}

void HeadlessDevice::PressKey(KeyCode key) {
    Queue(MakeEvent(Event::Kind::KEY_DOWN, static_cast<int>(key)));
}
void HeadlessDevice::ReleaseKey(KeyCode key) {
    Queue(MakeEvent(Event::Kind::KEY_UP, static_cast<int>(key)));
}

void HeadlessDevice::TapKey(KeyCode key) {
    Queue(MakeEvent(Event::Kind::KEY_DOWN, static_cast<int>(key)));
    // The release waits a frame because both in one poll would leave `held` false by the time
    // anyone reads it.
    Queue(MakeEvent(Event::Kind::KEY_UP, static_cast<int>(key)), 1);
}

void HeadlessDevice::MoveMouse(Vec2 screen) {
    Queue(MakeEvent(Event::Kind::MOUSE_MOVE, 0, screen));
}
void HeadlessDevice::MouseLeave() {
    Queue(MakeEvent(Event::Kind::MOUSE_LEAVE));
}
void HeadlessDevice::MouseDown(int button) {
    Queue(MakeEvent(Event::Kind::MOUSE_DOWN, button));
}
void HeadlessDevice::MouseUp(int button) {
    Queue(MakeEvent(Event::Kind::MOUSE_UP, button));
}

void HeadlessDevice::Click(Vec2 screen, int button) {
    // The move has to be queued first: PollInput takes the mouse position from move events, not
    // from button events.
    Queue(MakeEvent(Event::Kind::MOUSE_MOVE, 0, screen));
    Queue(MakeEvent(Event::Kind::MOUSE_DOWN, button, screen));
    Queue(MakeEvent(Event::Kind::MOUSE_UP, button, screen), 1);
}

void HeadlessDevice::Scroll(float notches) {
    Queue(MakeEvent(Event::Kind::SCROLL, 0, {}, notches));
}
void HeadlessDevice::TouchBegin(int id, Vec2 screen) {
    Queue(MakeEvent(Event::Kind::TOUCH_BEGIN, id, screen));
}
void HeadlessDevice::TouchMove(int id, Vec2 screen) {
    Queue(MakeEvent(Event::Kind::TOUCH_MOVE, id, screen));
}
void HeadlessDevice::TouchEnd(int id) {
    Queue(MakeEvent(Event::Kind::TOUCH_END, id));
}
void HeadlessDevice::TouchCancel(int id) {
    Queue(MakeEvent(Event::Kind::TOUCH_CANCEL, id));
}

// Applies due events in the order they were queued. It sets the one-frame flags but does not clear
// old ones; that is the work of InputState::BeginFrame, which has to come first.
void HeadlessDevice::PollInput(InputState& in) {
    in.touchSupported = touchSupported;
    uint64_t frame = Engine::Get().GetTime().frameCount;
    std::vector<Event> later;
    for (const Event& e : events) {
        if (e.frame > frame) {
            later.push_back(e);
            continue;
        }
        // A negative code turns into a huge number here and fails the size checks below.
        auto key = static_cast<size_t>(e.code);
        // Keeps the index within the three mouse buttons: 5 counts as 2, and -1 as 0.
        auto button = static_cast<size_t>(std::clamp(e.code, 0, 2));
        switch (e.kind) {
        case Event::Kind::KEY_DOWN:
            if (key < in.held.size()) {
                // A US keyboard: every key writes what it is named after.
                in.KeyDown(static_cast<KeyCode>(key), static_cast<KeyCode>(key));
            }
            break;
        case Event::Kind::KEY_UP:
            if (key < in.held.size()) {
                in.KeyUp(static_cast<KeyCode>(key), static_cast<KeyCode>(key));
            }
            break;
        case Event::Kind::MOUSE_MOVE:
            in.mousePosition = e.position;
            in.mousePresent = true;
            break;
        case Event::Kind::MOUSE_LEAVE:
            in.mousePresent = false;
            break;
        case Event::Kind::MOUSE_DOWN:
            in.mousePresent = true;
            // Has to be read before `mouseHeld` is set, since only a button that was up counts as
            // newly pressed.
            in.mousePressed[button] = !in.mouseHeld[button];
            in.mouseHeld[button] = true;
            break;
        case Event::Kind::MOUSE_UP:
            in.mouseReleased[button] = in.mouseHeld[button];
            in.mouseHeld[button] = false;
            break;
        case Event::Kind::SCROLL:
            in.scrollDelta += e.amount;
            break;
        case Event::Kind::TOUCH_BEGIN:
            in.touches.push_back({e.code, TouchPhase::BEGAN, e.position, {}});
            break;
        case Event::Kind::TOUCH_MOVE:
            for (auto& t : in.touches) {
                if (t.fingerId == e.code) {
                    t.deltaPosition = e.position - t.position;
                    t.position = e.position;
                    t.phase = TouchPhase::MOVED;
                }
            }
            break;
        case Event::Kind::TOUCH_END:
        case Event::Kind::TOUCH_CANCEL:
            // The touch stays in the list with its final phase so that this frame can see it; the
            // next BeginFrame removes it. An unknown finger id changes nothing.
            for (auto& t : in.touches) {
                if (t.fingerId == e.code) {
                    t.phase = e.kind == Event::Kind::TOUCH_END ? TouchPhase::ENDED : TouchPhase::CANCELED;
                }
            }
            break;
        }
    }
    events.swap(later);
}

void HeadlessDevice::Present() {
    // While this is off, LastDrawList keeps returning the list as it was last built.
    if (keepDrawList) {
        drawList.Build();
    }
}

} // namespace sw
