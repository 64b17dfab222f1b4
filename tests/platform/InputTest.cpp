/*
 * Tests the lookup of keys by name and the per-frame state of the keyboard. The first test goes
 * from names to codes and back; the second feeds presses and releases into an InputState directly,
 * with BeginFrame marking where one frame ends and the next begins.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

namespace sw {
namespace {

// Letter case and underscores do not matter, so PageUp and PAGE_DOWN both work. A near miss gives
// NONE, as ALPHA without its digit or Keypad10 does.
TEST(InputTest, KeysAreFoundByTheirNamesAndTheirCodesSpelling) {
    struct Case {
        const char* name;
        KeyCode key;
    };
    for (Case c : {Case{"Space", KeyCode::SPACE},
                   Case{"ESCAPE", KeyCode::ESCAPE},
                   Case{"a", KeyCode::A},
                   Case{"1", KeyCode::ALPHA1},
                   Case{"ALPHA1", KeyCode::ALPHA1},
                   Case{"PageUp", KeyCode::PAGE_UP},
                   Case{"PAGE_DOWN", KeyCode::PAGE_DOWN},
                   Case{"Pause", KeyCode::PAUSE},
                   Case{"HOME", KeyCode::HOME},
                   Case{"End", KeyCode::END},
                   Case{"KEYPAD0", KeyCode::KEYPAD0},
                   Case{"Keypad9", KeyCode::KEYPAD9},
                   Case{"KEYPAD_DIVIDE", KeyCode::KEYPAD_DIVIDE},
                   Case{"KeypadMultiply", KeyCode::KEYPAD_MULTIPLY},
                   Case{"LEFT_ARROW", KeyCode::LEFT_ARROW},
                   Case{"Left", KeyCode::LEFT_ARROW},
                   Case{"F10", KeyCode::F10},
                   Case{"ALPHA", KeyCode::NONE},
                   Case{"Keypad10", KeyCode::NONE},
                   Case{"", KeyCode::NONE}}) {
        EXPECT_EQ(KeyFromName(c.name), c.key) << c.name;
    }
    // Each code from 1 up to COUNT must survive the trip through its name, so a new code without a
    // name of its own fails here.
    for (int k = 1; k < static_cast<int>(KeyCode::COUNT); ++k) {
        EXPECT_EQ(KeyFromName(KeyName(static_cast<KeyCode>(k))), static_cast<KeyCode>(k))
            << KeyName(static_cast<KeyCode>(k));
    }
}

// A press counts once per frame however often the device repeats it; the place and the symbol are
// kept apart.
TEST(InputTest, APressIsOneFrameAndAHeldKeyStaysUntilReleased) {
    InputState in;
    in.KeyDown(KeyCode::Z, KeyCode::W);
    EXPECT_TRUE(in.pressed[static_cast<size_t>(KeyCode::Z)]);
    EXPECT_TRUE(in.pressedAt[static_cast<size_t>(KeyCode::W)]);
    in.BeginFrame();
    // The repeat arrives in a new frame with the key still held: held stays set, but pressed does
    // not come back.
    in.KeyDown(KeyCode::Z, KeyCode::W);
    EXPECT_FALSE(in.pressed[static_cast<size_t>(KeyCode::Z)]);
    EXPECT_TRUE(in.held[static_cast<size_t>(KeyCode::Z)]);
    in.KeyUp(KeyCode::Z, KeyCode::W);
    EXPECT_FALSE(in.heldAt[static_cast<size_t>(KeyCode::W)]);
    EXPECT_TRUE(in.releasedAt[static_cast<size_t>(KeyCode::W)]);
    // W was only ever passed as the second argument, so the arrays without At must not know it.
    EXPECT_FALSE(in.held[static_cast<size_t>(KeyCode::W)]);
}

} // namespace
} // namespace sw
