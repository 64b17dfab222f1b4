/*
 * Each event enters through Apply, which writes it to the InputState at once or puts it in
 * heldBack when this frame can't take it. BeginFrame opens a frame by resetting the mouse count
 * and sending the held events through Apply again, so it must run before the frame's new events or
 * their order is lost. For the mouse, MouseWaits decides from that count and from the scroll
 * already in the InputState. For touches, the finger map gives SDL's ids small numbers, from
 * touchdown until the lift is applied.
 */
#include "platform/sdl/SdlInput.h"

#include <algorithm>
#include <cmath>

namespace sw {

// Sizes of zero or less become 1, so FromWindow never divides by zero.
void SdlInput::SetGeometry(int ww, int wh, int ow, int oh) {
    windowWidth = std::max(1, ww);
    windowHeight = std::max(1, wh);
    outputWidth = std::max(1, ow);
    outputHeight = std::max(1, oh);
}

// Scales window points to output pixels and turns y over. With an 800x600 window and a 1600x1200
// output, the point (100, 50) becomes (200, 1200 - 100) = (200, 1100).
Vec2 SdlInput::FromWindow(float x, float y) const {
    float sx = static_cast<float>(outputWidth) / static_cast<float>(windowWidth);
    float sy = static_cast<float>(outputHeight) / static_cast<float>(windowHeight);
    return {x * sx, static_cast<float>(outputHeight) - y * sy};
}

// SDL gives finger positions as fractions of the window with y downwards, so the window's size
// plays no part: y = 0.25 on an output 1200 high becomes 900.
Vec2 SdlInput::FromNormalized(float x, float y) const {
    return {x * static_cast<float>(outputWidth), static_cast<float>(outputHeight) * (1.f - y)};
}

// A new finger gets the smallest number no other finger holds: with 0 and 1 down, lifting 0 makes
// the next finger 0 again. Without `create` an unknown finger gives -1 and the map stays as it is.
int SdlInput::FingerId(SDL_FingerID id, bool create) {
    if (auto it = fingers.find(id); it != fingers.end()) {
        return it->second;
    }
    if (!create) {
        return -1;
    }
    int next = 0;
    while (std::any_of(fingers.begin(), fingers.end(), [next](const auto& f) { return f.second == next; })) {
        ++next;
    }
    fingers[id] = next;
    return next;
}

// Only notes the ids; the touches change when Apply meets the matching SDL_FINGERUP.
void SdlInput::CancelFingers(const std::vector<long long>& ids) {
    for (long long id : ids) {
        cancelled.push_back(static_cast<SDL_FingerID>(id));
    }
}

// Two quick clicks in one frame show the effect: the first press and release are applied, the
// second pair is held, and this replays it in the next frame. in.scrollDelta must be back at zero
// by now, since MouseWaits reads it and would hold the presses again.
void SdlInput::BeginFrame(InputState& in) {
    mouse = {};
    std::vector<SDL_Event> replay;
    // Apply may hold an event back again during the replay, so the list is emptied into a local
    // one first; pushing to the list being walked would break the loop.
    replay.swap(heldBack);
    for (const SDL_Event& e : replay) {
        Apply(e, in);
    }
}

void SdlInput::HoldMouse(const SDL_Event& e) {
    heldBack.push_back(e);
    mouse.waiting = true;
}

// Tells whether the event must wait for a later frame; it changes nothing itself, so the caller
// has to follow a true with HoldMouse.
bool SdlInput::MouseWaits(const SDL_Event& e, const InputState& in) const {
    if (mouse.waiting) {
        return true; // the order of the mouse's events is kept
    }
    bool changed = mouse.changes > 0;
    bool wheeled = in.scrollDelta != 0;
    switch (e.type) {
    case SDL_MOUSEMOTION:
        // The frame's press or release happened where the pointer is now.
        return changed;
    case SDL_MOUSEBUTTONDOWN:
        return changed || wheeled;
    // Only the release of the one button pressed in this frame passes. If left went down in this
    // frame, a release of right waits, and so does any release once the wheel has turned.
    case SDL_MOUSEBUTTONUP:
        // A click shorter than a frame ends in the frame it began.
        return wheeled || (changed && !(mouse.changes == 1 && mouse.pressed == e.button.button));
    // Fine wheel steps add up until they reach a whole one: three of 0.4 are taken, making 1.2,
    // and the fourth waits.
    case SDL_MOUSEWHEEL:
        return changed || std::fabs(in.scrollDelta) >= 1;
    default:
        return false;
    }
}

// Letters, digits and F1 to F12 are mapped by their distance from the first, so KeyCode must keep
// each of these runs unbroken and in the same order: SDLK_c is A + 2. Keys not listed give NONE.
KeyCode SdlInput::MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    }
    if (k >= SDLK_0 && k <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::ALPHA0) + (k - SDLK_0));
    }
    if (k >= SDLK_F1 && k <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    }
    switch (k) {
    case SDLK_SPACE:
        return KeyCode::SPACE;
    case SDLK_RETURN:
        return KeyCode::RETURN;
    case SDLK_ESCAPE:
        return KeyCode::ESCAPE;
    case SDLK_TAB:
        return KeyCode::TAB;
    case SDLK_BACKSPACE:
        return KeyCode::BACKSPACE;
    case SDLK_DELETE:
        return KeyCode::DELETE_KEY;
    case SDLK_LEFT:
        return KeyCode::LEFT_ARROW;
    case SDLK_RIGHT:
        return KeyCode::RIGHT_ARROW;
    case SDLK_UP:
        return KeyCode::UP_ARROW;
    case SDLK_DOWN:
        return KeyCode::DOWN_ARROW;
    case SDLK_LSHIFT:
        return KeyCode::LEFT_SHIFT;
    case SDLK_RSHIFT:
        return KeyCode::RIGHT_SHIFT;
    case SDLK_LCTRL:
        return KeyCode::LEFT_CONTROL;
    case SDLK_RCTRL:
        return KeyCode::RIGHT_CONTROL;
    case SDLK_LALT:
        return KeyCode::LEFT_ALT;
    case SDLK_RALT:
        return KeyCode::RIGHT_ALT;
    // SDL reports the key without Shift, so a US keyboard sends SDLK_EQUALS for the key that also
    // writes plus.
    case SDLK_PLUS:
    case SDLK_EQUALS:
        return KeyCode::PLUS;
    case SDLK_MINUS:
        return KeyCode::MINUS;
    case SDLK_KP_PLUS:
        return KeyCode::KEYPAD_PLUS;
    case SDLK_KP_MINUS:
        return KeyCode::KEYPAD_MINUS;
    case SDLK_KP_ENTER:
        return KeyCode::KEYPAD_ENTER;
    case SDLK_PAUSE:
        return KeyCode::PAUSE;
    case SDLK_PAGEUP:
        return KeyCode::PAGE_UP;
    case SDLK_PAGEDOWN:
        return KeyCode::PAGE_DOWN;
    case SDLK_HOME:
        return KeyCode::HOME;
    case SDLK_END:
        return KeyCode::END;
    case SDLK_KP_0:
        return KeyCode::KEYPAD0;
    case SDLK_KP_1:
        return KeyCode::KEYPAD1;
    case SDLK_KP_2:
        return KeyCode::KEYPAD2;
    case SDLK_KP_3:
        return KeyCode::KEYPAD3;
    case SDLK_KP_4:
        return KeyCode::KEYPAD4;
    case SDLK_KP_5:
        return KeyCode::KEYPAD5;
    case SDLK_KP_6:
        return KeyCode::KEYPAD6;
    case SDLK_KP_7:
        return KeyCode::KEYPAD7;
    case SDLK_KP_8:
        return KeyCode::KEYPAD8;
    case SDLK_KP_9:
        return KeyCode::KEYPAD9;
    case SDLK_KP_DIVIDE:
        return KeyCode::KEYPAD_DIVIDE;
    case SDLK_KP_MULTIPLY:
        return KeyCode::KEYPAD_MULTIPLY;
    default:
        return KeyCode::NONE;
    }
}

// On a French AZERTY keyboard the key right of Tab writes A but sits where Q is on a US one:
// MapKey gives A, this gives Q.
KeyCode SdlInput::MapPosition(SDL_Scancode scancode, SDL_Keycode key) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (scancode - SDL_SCANCODE_A));
    }
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::ALPHA1) + (scancode - SDL_SCANCODE_1));
    }
    // Scancodes run from 1 to 9 and then 0, unlike the keycodes, so 0 can't share the range above.
    if (scancode == SDL_SCANCODE_0) {
        return KeyCode::ALPHA0;
    }
    return MapKey(key);
}

// SDL counts left, middle, right, so the last two change places here. The result indexes the
// InputState's button arrays, and -1 must be caught before that.
int SdlInput::MapButton(uint8_t b) {
    switch (b) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

void SdlInput::Apply(const SDL_Event& e, InputState& in) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        KeyCode k = MapKey(e.key.keysym.sym);
        KeyCode at = MapPosition(e.key.keysym.scancode, e.key.keysym.sym);
        if (e.type == SDL_KEYUP) {
            in.KeyUp(k, at);
        } else if (e.key.repeat == 0) {
            // Repeats of a held key are dropped, so holding it counts as one press.
            in.KeyDown(k, at);
        }
        break;
    }
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        if (MouseWaits(e, in)) {
            HoldMouse(e);
            break;
        }
        in.mousePosition = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        in.mousePresent = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touches also arrive as mouse events; they are handled as touches only.
        if (e.button.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        int b = MapButton(e.button.button);
        if (b >= 0 && MouseWaits(e, in)) {
            HoldMouse(e);
            break;
        }
        in.mousePosition = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        in.mousePresent = true;
        // Other buttons only move the pointer; they are not counted as changes, and -1 must not
        // reach the arrays below.
        if (b < 0) {
            break;
        }
        auto i = static_cast<size_t>(b);
        // MouseWaits reads this count, so from here on motion waits for the next frame.
        ++mouse.changes;
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            mouse.pressed = e.button.button;
            // A press counts only if the button was up, and one already noted in this frame is
            // kept. The old held state has to be read before it is set.
            in.mousePressed[i] = in.mousePressed[i] || !in.mouseHeld[i];
            in.mouseHeld[i] = true;
        } else {
            in.mouseReleased[i] = in.mouseReleased[i] || in.mouseHeld[i];
            in.mouseHeld[i] = false;
        }
        break;
    }
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        if (MouseWaits(e, in)) {
            HoldMouse(e);
            break;
        }
        float y = e.wheel.preciseY;
        // A flipped wheel reports its values with the opposite sign, so they are turned back.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
            y = -y;
        }
        in.scrollDelta += y;
        break;
    }
    case SDL_FINGERDOWN: {
        in.touchSupported = true;
        int id = FingerId(e.tfinger.fingerId, true);
        Vec2 p = FromNormalized(e.tfinger.x, e.tfinger.y);
        // Numbers are reused, so the list may still have an entry with this one; it is overwritten
        // to keep one entry per number.
        auto it = std::find_if(in.touches.begin(), in.touches.end(),
                               [id](const Touch& t) { return t.fingerId == id; });
        if (it == in.touches.end()) {
            in.touches.push_back({id, TouchPhase::BEGAN, p, {}});
        } else {
            *it = {id, TouchPhase::BEGAN, p, {}};
        }
        break;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        int id = FingerId(e.tfinger.fingerId, false);
        auto it = std::find_if(in.touches.begin(), in.touches.end(),
                               [id](const Touch& t) { return t.fingerId == id; });
        // Motion or a lift without a known touch is ignored.
        if (id < 0 || it == in.touches.end()) {
            break;
        }
        Vec2 p = FromNormalized(e.tfinger.x, e.tfinger.y);
        // The lift waits, but its movement is applied now, so the replay adds a zero delta. The
        // phase must have left BEGAN by the next BeginFrame, or the lift is held once more. The
        // finger keeps its number meanwhile.
        if (e.type == SDL_FINGERUP && it->phase == TouchPhase::BEGAN) {
            heldBack.push_back(e);
            it->deltaPosition += p - it->position;
            it->position = p;
            break;
        }
        // Deltas add up over a frame's events: moves of 3 and 4 pixels give 7.
        it->deltaPosition += p - it->position;
        it->position = p;
        if (e.type == SDL_FINGERUP) {
            auto c = std::find(cancelled.begin(), cancelled.end(), e.tfinger.fingerId);
            it->phase = c != cancelled.end() ? TouchPhase::CANCELED : TouchPhase::ENDED;
            if (c != cancelled.end()) {
                cancelled.erase(c);
            }
            // The number is free again only now, when the lift has been applied.
            fingers.erase(e.tfinger.fingerId);
        } else if (it->phase != TouchPhase::BEGAN) {
            // A touch that began in this frame stays BEGAN even if it moves.
            it->phase = TouchPhase::MOVED;
        }
        break;
    }
    default:
        break;
    }
}

} // namespace sw
