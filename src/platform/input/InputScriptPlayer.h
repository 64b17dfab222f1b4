#pragma once

#include "platform/input/InputScript.h"
#include "platform/system/Device.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace sw {

// Plays an input script into the frames of another device: after the device has gathered its own
// input, the events due by this frame's clock are added as touches (`touch`) or as the mouse and
// the keyboard. A tap takes two frames (down, up); a drag or a pinch moves every frame for its
// seconds and lifts in the frame after it arrived.
class InputScriptPlayer : public Device {
public:
    // The screen point (pixels from the top left) of a tile's centre; false with `why` when the
    // tile cannot be tapped.
    using TileResolver = std::function<bool(int x, int y, Vec2& point, std::string& why)>;

    struct Outcome {
        const InputScript::Event* event = nullptr;
        bool done = false;
        std::string refused; // why the event could not be played
        Vec2 point;          // where a tap landed, pixels from the top left
        double clock = 0;    // when it started
        bool queued = false; // played through Queue, not from the script
    };

    InputScriptPlayer(Device& inner, const InputScript& script, bool touch, TileResolver tiles);

    void PollInput(InputState& input) override;
    void Present() override { inner.Present(); }
    AudioDevice* Audio() override { return inner.Audio(); }

    const std::vector<Outcome>& Outcomes() const { return outcomes; }
    // Events whose time has not come yet.
    int Pending() const;
    // One more event, played from the next frame on whatever its time says (a player that decides
    // as it goes, such as a plan played through the interface); answers its index in Outcomes().
    size_t Queue(const InputScript::Event& event);

    // The centre of the active interface element of that name, pixels from the top left.
    static bool InterfacePoint(const std::string& name, Vec2& point, std::string& why);

private:
    struct Gesture {
        size_t outcome = 0;
        double start = 0;
        int frame = 0;
        bool arrived = false;
        int fingers[2] = {-1, -1};
        Vec2 point; // the tap's point, bottom-left origin
    };
    void Start(size_t outcome, InputState& in, double now);
    // False once the gesture is over.
    bool Advance(Gesture& g, InputState& in, double now);
    int FreeFinger(const InputState& in) const;
    static Vec2 ToScreen(Vec2 topLeft);

    Device& inner;
    const InputScript& script;
    bool touch;
    TileResolver tiles;
    std::vector<size_t> order; // events by time, then by line
    size_t next = 0;
    std::deque<InputScript::Event> queued; // kept in place: outcomes point at them
    size_t nextQueued = 0;                 // the first of them not started
    std::vector<Outcome> outcomes;
    std::vector<Gesture> running;
};

} // namespace sw
