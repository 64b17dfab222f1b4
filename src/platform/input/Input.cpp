/*
 * Holds the input state shared by the whole process and turns key names into codes and back. A
 * device writes to the one InputState behind Input::State, and the other static methods of Input
 * read from it. In each frame BeginFrame has to run before new events are written, or the presses,
 * releases and scrolling of the frame before would count again.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cctype>

namespace sw {

namespace {
// Indexed by the value of KeyCode, so the order has to follow the enum. The assertion below
// compares only the counts: two swapped names would still compile and name the wrong keys.
constexpr const char* kKeyNames[] = {
    "None",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "Space",
    "Return",
    "Escape",
    "Tab",
    "Backspace",
    "Delete",
    "Left",
    "Right",
    "Up",
    "Down",
    "LeftShift",
    "RightShift",
    "LeftControl",
    "RightControl",
    "LeftAlt",
    "RightAlt",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "Plus",
    "Minus",
    "KeypadPlus",
    "KeypadMinus",
    "KeypadEnter",
    "Pause",
    "PageUp",
    "PageDown",
    "Home",
    "End",
    "Keypad0",
    "Keypad1",
    "Keypad2",
    "Keypad3",
    "Keypad4",
    "Keypad5",
    "Keypad6",
    "Keypad7",
    "Keypad8",
    "Keypad9",
    "KeypadDivide",
    "KeypadMultiply",
};
static_assert(sizeof(kKeyNames) / sizeof(kKeyNames[0]) == static_cast<size_t>(KeyCode::COUNT),
              "every key has a name");

// Codes outside the enum, negative ones included, become 0, the place of NONE, so that every array
// look-up stays in range.
size_t Index(KeyCode k) {
    auto i = static_cast<size_t>(k);
    return i < static_cast<size_t>(KeyCode::COUNT) ? i : 0;
}
} // namespace

const char* KeyName(KeyCode key) {
    return kKeyNames[Index(key)];
}

namespace {
// Lower case without underscores: "PAGE_UP", "PageUp" and "pageup" are one name.
std::string Folded(const std::string& name) {
    std::string f;
    for (char c : name) {
        if (c != '_') {
            // std::tolower is undefined for negative values, which a plain char can hold, hence
            // the cast to unsigned char.
            f += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return f;
}
} // namespace

// Tries the table of names, then the aliases, then the digits. The search starts at 1 to skip
// "None", and NONE is also the answer for an unknown name, so a caller cannot tell the two apart.
KeyCode KeyFromName(const std::string& name) {
    std::string want = Folded(name);
    for (size_t i = 1; i < static_cast<size_t>(KeyCode::COUNT); ++i) {
        if (Folded(kKeyNames[i]) == want) {
            return static_cast<KeyCode>(i);
        }
    }
    // The spellings of the key codes themselves.
    static const struct {
        const char* name;
        KeyCode key;
    } kAliases[] = {{"leftarrow", KeyCode::LEFT_ARROW},
                    {"rightarrow", KeyCode::RIGHT_ARROW},
                    {"uparrow", KeyCode::UP_ARROW},
                    {"downarrow", KeyCode::DOWN_ARROW},
                    {"deletekey", KeyCode::DELETE_KEY}};
    // The alias names are written already folded, as `want` is compared with them directly.
    for (const auto& a : kAliases) {
        if (want == a.name) {
            return a.key;
        }
    }
    // "ALPHA_3" folds to "alpha3" and gives ALPHA0 + 3, which relies on the ten digit codes being
    // consecutive. The length check refuses "alpha10".
    if (want.size() == 6 && want.compare(0, 5, "alpha") == 0 &&
        std::isdigit(static_cast<unsigned char>(want[5]))) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::ALPHA0) + (want[5] - '0'));
    }
    return KeyCode::NONE;
}

void InputState::BeginFrame() {
    pressed.fill(false);
    released.fill(false);
    pressedAt.fill(false);
    releasedAt.fill(false);
    mousePressed.fill(false);
    mouseReleased.fill(false);
    scrollDelta = 0;
    // Ended touches are gone after the frame that reported them; the rest become stationary.
    touches.erase(std::remove_if(touches.begin(), touches.end(),
                                 [](const Touch& t) {
                                     return t.phase == TouchPhase::ENDED || t.phase == TouchPhase::CANCELED;
                                 }),
                  touches.end());
    for (auto& t : touches) {
        // A finger that sends nothing in the new frame then reads as resting; a move applied later
        // overwrites this.
        t.phase = TouchPhase::STATIONARY;
        t.deltaPosition = {};
    }
}

void InputState::KeyDown(KeyCode symbol, KeyCode position) {
    if (symbol != KeyCode::NONE) {
        size_t i = Index(symbol);
        // A repeat in a later frame finds the key held and sets nothing. The first operand keeps a
        // press already noted in this frame, which a repeat in the same frame would otherwise wipe
        // out.
        pressed[i] = pressed[i] || !held[i];
        held[i] = true;
    }
    // Kept apart from the symbol because the two can differ: on a French keyboard the key left of
    // S writes Q but has position A.
    if (position != KeyCode::NONE) {
        size_t i = Index(position);
        pressedAt[i] = pressedAt[i] || !heldAt[i];
        heldAt[i] = true;
    }
}

void InputState::KeyUp(KeyCode symbol, KeyCode position) {
    if (symbol != KeyCode::NONE) {
        size_t i = Index(symbol);
        // A release counts only if the key was held. A key that goes down and up within one frame
        // ends with both `pressed` and `released` true and `held` false.
        released[i] = released[i] || held[i];
        held[i] = false;
    }
    if (position != KeyCode::NONE) {
        size_t i = Index(position);
        releasedAt[i] = releasedAt[i] || heldAt[i];
        heldAt[i] = false;
    }
}

InputState& Input::State() {
    // Created on first use, so it is ready even for code that runs during static initialization.
    static InputState state;
    return state;
}

bool Input::GetKey(KeyCode k) {
    return State().held[Index(k)];
}
bool Input::GetKeyDown(KeyCode k) {
    return State().pressed[Index(k)];
}
bool Input::GetKeyUp(KeyCode k) {
    return State().released[Index(k)];
}
bool Input::GetKeyAt(KeyCode k) {
    return State().heldAt[Index(k)];
}
bool Input::GetKeyDownAt(KeyCode k) {
    return State().pressedAt[Index(k)];
}

// Buttons other than 0 to 2 read as not pressed instead of reaching past the array.
bool Input::GetMouseButton(int b) {
    return b >= 0 && b < 3 && State().mouseHeld[static_cast<size_t>(b)];
}
bool Input::GetMouseButtonDown(int b) {
    return b >= 0 && b < 3 && State().mousePressed[static_cast<size_t>(b)];
}
bool Input::GetMouseButtonUp(int b) {
    return b >= 0 && b < 3 && State().mouseReleased[static_cast<size_t>(b)];
}
Vec2 Input::MousePosition() {
    return State().mousePosition;
}
bool Input::MousePresent() {
    return State().mousePresent;
}
float Input::MouseScrollDelta() {
    return State().scrollDelta;
}
int Input::TouchCount() {
    return static_cast<int>(State().touches.size());
}

// `index` is a place in the list, not a finger id, and it can shift when BeginFrame drops ended
// touches; follow a finger by its fingerId. An index out of range gives a default Touch, whose
// phase is BEGAN, so compare with TouchCount first.
Touch Input::GetTouch(int index) {
    const auto& t = State().touches;
    return index >= 0 && static_cast<size_t>(index) < t.size() ? t[static_cast<size_t>(index)] : Touch{};
}

bool Input::TouchSupported() {
    return State().touchSupported;
}
void Input::SetCursorLock(CursorLockMode mode) {
    // Only records the wish in the shared state; nothing here touches the cursor itself.
    State().cursorLock = mode;
}
CursorLockMode Input::GetCursorLock() {
    return State().cursorLock;
}

} // namespace sw
