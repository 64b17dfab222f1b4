/*
 * Adds scripted events to the input state that a wrapped device fills each frame. PollInput lets
 * that device write first, moves the gestures already running, then starts the script events that
 * are due and lastly the queued ones. Start resolves an event's target and makes a Gesture;
 * Advance writes one frame of it into the state and tells whether it goes on. A gesture finds its
 * event through an index into the outcomes, where script events come first and queued ones follow.
 */
#include "platform/input/InputScriptPlayer.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Application.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <sstream>

namespace sw {

InputScriptPlayer::InputScriptPlayer(Device& device, const InputScript& s, bool asTouch,
                                     TileResolver resolver)
    : inner(device), script(s), touch(asTouch), tiles(std::move(resolver)) {
    const auto& events = script.Events();
    // Outcomes stand in script order and point into the script's own event list, so the script
    // must outlive the player and must not be loaded again meanwhile.
    outcomes.resize(events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        outcomes[i].event = &events[i];
        order.push_back(i);
    }
    // Sorts indices, not events, so outcomes keep the script's order. Times 2, 1, 1 play as 1, 2,
    // 0.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return events[a].at < events[b].at; });
}

int InputScriptPlayer::Pending() const {
    return static_cast<int>(order.size() - next);
}

// The new index is the script's event count plus the place in `queued`, the same sum PollInput
// hands to Start: after 3 script events the first queued one gets 3.
size_t InputScriptPlayer::Queue(const InputScript::Event& event) {
    queued.push_back(event);
    Outcome out;
    out.event = &queued.back();
    out.queued = true;
    outcomes.push_back(out);
    return outcomes.size() - 1;
}

// Flips y between the two origins: on a screen 600 high, y 100 from the top becomes 500 from the
// bottom.
Vec2 InputScriptPlayer::ToScreen(Vec2 topLeft) {
    return {topLeft.x, static_cast<float>(Screen::Height()) - topLeft.y};
}

bool InputScriptPlayer::InterfacePoint(const std::string& name, Vec2& point, std::string& why) {
    for (GameObject* g : Engine::Get().AllObjects()) {
        if (g->name != name || g->IsDestroying() || !g->ActiveInHierarchy()) {
            continue;
        }
        auto* rt = g->GetComponent<RectTransform>();
        if (rt == nullptr) {
            continue;
        }
        Rect r = rt->ScreenRect();
        // An element without area is passed over, so a later one of the same name can still match.
        if (r.width <= 0 || r.height <= 0) {
            continue;
        }
        // The rectangle counts y from the bottom: at height 600, y 100 with height 40 has its
        // centre at 120, which is 480 from the top.
        point = {r.x + r.width / 2, static_cast<float>(Screen::Height()) - (r.y + r.height / 2)};
        return true;
    }
    why = "no interface element '" + name + "' is on the screen";
    return false;
}

// Answers the lowest id that neither a touch of this frame nor a running gesture holds; with 0 and
// 1 taken it is 2.
int InputScriptPlayer::FreeFinger(const InputState& in) const {
    for (int id = 0;; ++id) {
        bool used = std::any_of(in.touches.begin(), in.touches.end(),
                                [id](const Touch& t) { return t.fingerId == id; });
        for (const Gesture& g : running) {
            used = used || g.fingers[0] == id || g.fingers[1] == id;
        }
        if (!used) {
            return id;
        }
    }
}

void InputScriptPlayer::PollInput(InputState& in) {
    inner.PollInput(in);
    if (touch) {
        in.touchSupported = true;
    }
    double now = Engine::Get().GetTime().unscaledTime;
    // The gestures under way move first: an event started this frame makes its own first step.
    running.erase(
        std::remove_if(running.begin(), running.end(), [&](Gesture& g) { return !Advance(g, in, now); }),
        running.end());
    const auto& events = script.Events();
    // The times are floats and the clock a double: 0.1f widens to slightly more than 0.1, and
    // without the margin that event would slip a frame. The loop starts everything overdue, so one
    // long frame can start several events.
    while (next < order.size() && events[order[next]].at <= now + 1e-6) {
        Start(order[next++], in, now);
    }
    for (; nextQueued < queued.size(); ++nextQueued) {
        Start(events.size() + nextQueued, in, now);
    }
}

// A refused event returns before a gesture exists: its outcome keeps `done` false and holds the
// reason in `refused`.
void InputScriptPlayer::Start(size_t index, InputState& in, double now) {
    Outcome& out = outcomes[index];
    const InputScript::Event& e = *out.event;
    out.clock = now;
    Gesture g;
    g.outcome = index;
    g.start = now;
    using Kind = InputScript::Kind;
    Vec2 tap = e.from;
    if (e.kind == Kind::TAP_TILE && !(tiles && tiles(e.tileX, e.tileY, tap, out.refused))) {
        // Covers both an empty resolver and one that refused without giving a reason.
        if (out.refused.empty()) {
            out.refused = "there is no map to tap";
        }
        return;
    }
    if (e.kind == Kind::TAP_UI && !InterfacePoint(e.name, tap, out.refused)) {
        return;
    }
    if (e.kind == Kind::RIGHT_CLICK && touch) {
        out.refused = "a finger has no right button";
        return;
    }
    out.point = tap;
    g.point = ToScreen(tap);
    // A pinch takes two fingers even in mouse mode. Otherwise the ids stay -1, which Advance reads
    // as "use the mouse".
    bool needsFinger = touch || e.kind == Kind::PINCH;
    if (needsFinger && (e.kind == Kind::TAP || e.kind == Kind::TAP_TILE || e.kind == Kind::TAP_UI ||
                        e.kind == Kind::DRAG || e.kind == Kind::PINCH)) {
        g.fingers[0] = FreeFinger(in);
        if (e.kind == Kind::PINCH) {
            running.push_back(g); // the first finger counts as used for the second
            g.fingers[1] = FreeFinger(in);
            running.pop_back();
        }
    }
    running.push_back(g);
    // The first step runs in the starting frame. A wheel event is over after it, so its gesture
    // comes off the list at once.
    if (!Advance(running.back(), in, now)) {
        running.pop_back();
    }
}

bool InputScriptPlayer::Advance(Gesture& g, InputState& in, double now) {
    Outcome& out = outcomes[g.outcome];
    const InputScript::Event& e = *out.event;
    using Kind = InputScript::Kind;
    int frame = g.frame++;
    auto finger = [&](int id) -> Touch* {
        for (Touch& t : in.touches) {
            if (t.fingerId == id) {
                return &t;
            }
        }
        return nullptr;
    };
    // Moving or lifting a finger that is no longer among the touches does nothing.
    auto put = [&](int id, Vec2 p, bool down) {
        if (down) {
            in.touches.push_back({id, TouchPhase::BEGAN, p, {}});
        } else if (Touch* t = finger(id)) {
            // The delta must be taken before the position is overwritten; it adds to what the
            // touch already moved this frame.
            t->deltaPosition += p - t->position;
            t->position = p;
            t->phase = TouchPhase::MOVED;
        }
    };
    auto lift = [&](int id) {
        if (Touch* t = finger(id)) {
            t->phase = TouchPhase::ENDED;
        }
    };
    auto mouse = [&](Vec2 p, int change) { // change: 1 down, -1 up, 0 move
        in.mousePosition = p;
        in.mousePresent = true;
        if (change > 0) {
            // Reads the old held state, so it must come before the next line: a button that is
            // already down gives no second press.
            in.mousePressed[0] = !in.mouseHeld[0];
            in.mouseHeld[0] = true;
        } else if (change < 0) {
            in.mouseReleased[0] = in.mouseHeld[0];
            in.mouseHeld[0] = false;
        }
    };
    switch (e.kind) {
    case Kind::WHEEL:
        in.scrollDelta += e.steps;
        out.done = true;
        return false;
    case Kind::KEY: {
        // A US keyboard: the key writes what it is named after.
        if (frame == 0) {
            in.KeyDown(e.key, e.key);
            return true;
        }
        // Frame 0 has returned above, so press and release never share a frame, even for a length
        // of 0. A key started at 2.0 for 0.5 seconds goes up in the first frame that reaches 2.5.
        if (now - g.start < e.seconds - 1e-6) {
            return true; // still held
        }
        in.KeyUp(e.key, e.key);
        out.done = true;
        return false;
    }
    case Kind::RIGHT_CLICK:
        in.mousePosition = g.point;
        in.mousePresent = true;
        if (frame == 0) {
            in.mousePressed[1] = !in.mouseHeld[1];
            in.mouseHeld[1] = true;
            return true;
        }
        in.mouseReleased[1] = in.mouseHeld[1];
        in.mouseHeld[1] = false;
        out.done = true;
        return false;
    case Kind::TAP:
    case Kind::TAP_TILE:
    case Kind::TAP_UI:
        if (g.fingers[0] >= 0) {
            frame == 0 ? put(g.fingers[0], g.point, true) : lift(g.fingers[0]);
        } else {
            mouse(g.point, frame == 0 ? 1 : -1);
        }
        out.done = frame > 0;
        return frame == 0;
    case Kind::DRAG:
    case Kind::PINCH: {
        if (g.arrived) {
            for (int id : g.fingers) {
                if (id >= 0) {
                    lift(id);
                }
            }
            // Only a drag by mouse gets here without a finger, as Start gives a pinch its fingers
            // in either mode.
            if (g.fingers[0] < 0) {
                mouse(ToScreen(e.to), -1);
            }
            out.done = true;
            return false;
        }
        // Progress from 0 to 1: half a second into a 2 second drag from x 100 to 300, f is 0.25
        // and x is 150. The cap makes a late frame land exactly on the end point.
        float f = static_cast<float>(std::min(1.0, (now - g.start) / static_cast<double>(e.seconds)));
        g.arrived = f >= 1;
        if (e.kind == Kind::DRAG) {
            Vec2 p = ToScreen(e.from + (e.to - e.from) * f);
            if (g.fingers[0] >= 0) {
                put(g.fingers[0], p, frame == 0);
            } else {
                mouse(p, frame == 0 ? 1 : 0);
            }
        } else {
            // The fingers lie level, half the distance to each side of the centre: halfway from
            // 200 to 100 the distance is 150, so each is 75 away.
            float half = (e.fromDistance + (e.toDistance - e.fromDistance) * f) / 2;
            put(g.fingers[0], ToScreen(e.from - Vec2{half, 0}), frame == 0);
            put(g.fingers[1], ToScreen(e.from + Vec2{half, 0}), frame == 0);
        }
        return true;
    }
    }
    return false;
}

} // namespace sw
