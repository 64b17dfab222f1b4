#pragma once

#include "platform/base/Math.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sw {

enum class KeyCode : int {
    NONE = 0,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    ALPHA0,
    ALPHA1,
    ALPHA2,
    ALPHA3,
    ALPHA4,
    ALPHA5,
    ALPHA6,
    ALPHA7,
    ALPHA8,
    ALPHA9,
    SPACE,
    RETURN,
    ESCAPE,
    TAB,
    BACKSPACE,
    DELETE_KEY,
    LEFT_ARROW,
    RIGHT_ARROW,
    UP_ARROW,
    DOWN_ARROW,
    LEFT_SHIFT,
    RIGHT_SHIFT,
    LEFT_CONTROL,
    RIGHT_CONTROL,
    LEFT_ALT,
    RIGHT_ALT,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    PLUS,
    MINUS,
    KEYPAD_PLUS,
    KEYPAD_MINUS,
    KEYPAD_ENTER,
    PAUSE,
    PAGE_UP,
    PAGE_DOWN,
    HOME,
    END,
    KEYPAD0,
    KEYPAD1,
    KEYPAD2,
    KEYPAD3,
    KEYPAD4,
    KEYPAD5,
    KEYPAD6,
    KEYPAD7,
    KEYPAD8,
    KEYPAD9,
    KEYPAD_DIVIDE,
    KEYPAD_MULTIPLY,
    COUNT
};

const char* KeyName(KeyCode key);
KeyCode KeyFromName(const std::string& name);

enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED, CANCELED };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::BEGAN;
    Vec2 position;      // screen pixels, origin bottom-left
    Vec2 deltaPosition; // since the last frame
};

enum class CursorLockMode { NONE, CONFINED };

// One frame of input, filled by the device. Screen positions have their origin at the bottom left.
//
// Keys are known twice: by what they write in the player's keyboard layout (`held`, ...: P pauses
// wherever P is) and by where they sit, named after the key in that place on a US keyboard
// (`heldAt`, ...: the key left of S moves the view left on any layout).
struct InputState {
    std::array<bool, static_cast<size_t>(KeyCode::COUNT)> held{};
    std::array<bool, static_cast<size_t>(KeyCode::COUNT)> pressed{};
    std::array<bool, static_cast<size_t>(KeyCode::COUNT)> released{};
    std::array<bool, static_cast<size_t>(KeyCode::COUNT)> heldAt{};
    std::array<bool, static_cast<size_t>(KeyCode::COUNT)> pressedAt{};
    std::array<bool, static_cast<size_t>(KeyCode::COUNT)> releasedAt{};
    std::array<bool, 3> mouseHeld{};
    std::array<bool, 3> mousePressed{};
    std::array<bool, 3> mouseReleased{};
    Vec2 mousePosition;
    // Whether the mouse is over the window; not known until it moves or clicks there.
    bool mousePresent = false;
    float scrollDelta = 0; // wheel notches this frame, positive away from the user
    std::vector<Touch> touches;
    bool touchSupported = false;
    CursorLockMode cursorLock = CursorLockMode::NONE;

    // Clears what lasts one frame; keeps what is held.
    void BeginFrame();
    // A key went down (a repeat of a held key is no new press) or up: `symbol` as the layout
    // writes it, `position` the US key in its place. NONE on either side leaves that side alone.
    void KeyDown(KeyCode symbol, KeyCode position);
    void KeyUp(KeyCode symbol, KeyCode position);
};

// What components read.
class Input {
public:
    static InputState& State();

    static bool GetKey(KeyCode k);
    static bool GetKeyDown(KeyCode k);
    static bool GetKeyUp(KeyCode k);
    // By the key's place on the keyboard: `k` names the US key there.
    static bool GetKeyAt(KeyCode k);
    static bool GetKeyDownAt(KeyCode k);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 MousePosition();
    static bool MousePresent();
    static float MouseScrollDelta();
    static int TouchCount();
    static Touch GetTouch(int index);
    static bool TouchSupported();
    static void SetCursorLock(CursorLockMode mode);
    static CursorLockMode GetCursorLock();
};

} // namespace sw
