#include "platform/sdl/SdlInput.h"
#include "platform/input/Input.h"

#include <gtest/gtest.h>

namespace sw {
namespace {

SDL_Event Key(Uint32 type, SDL_Keycode k, int repeat = 0, SDL_Scancode at = SDL_SCANCODE_UNKNOWN) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.keysym.scancode = at;
    e.key.repeat = static_cast<Uint8>(repeat);
    return e;
}

SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event Wheel(float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = y;
    e.wheel.direction = direction;
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A window of 800 x 600 points drawn at twice the pixels, as on a dense screen.
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override { input.SetGeometry(800, 600, 1600, 1200); }
    void NextFrame() {
        state.BeginFrame();
        input.BeginFrame(state);
    }
    SdlInput input;
    InputState state;
};

TEST_F(SdlInputTest, KeysArePressedOnceHeldAndReleased) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    for (Case c :
         {Case{SDLK_a, KeyCode::A}, Case{SDLK_z, KeyCode::Z}, Case{SDLK_5, KeyCode::ALPHA5},
          Case{SDLK_F12, KeyCode::F12}, Case{SDLK_ESCAPE, KeyCode::ESCAPE},
          Case{SDLK_KP_PLUS, KeyCode::KEYPAD_PLUS}, Case{SDLK_RETURN, KeyCode::RETURN},
          Case{SDLK_LSHIFT, KeyCode::LEFT_SHIFT}, Case{SDLK_CAPSLOCK, KeyCode::NONE},
          Case{SDLK_PAUSE, KeyCode::PAUSE}, Case{SDLK_PAGEUP, KeyCode::PAGE_UP},
          Case{SDLK_PAGEDOWN, KeyCode::PAGE_DOWN}, Case{SDLK_HOME, KeyCode::HOME},
          Case{SDLK_END, KeyCode::END}, Case{SDLK_KP_0, KeyCode::KEYPAD0}, Case{SDLK_KP_1, KeyCode::KEYPAD1},
          Case{SDLK_KP_9, KeyCode::KEYPAD9}, Case{SDLK_KP_DIVIDE, KeyCode::KEYPAD_DIVIDE},
          Case{SDLK_KP_MULTIPLY, KeyCode::KEYPAD_MULTIPLY}}) {
        EXPECT_EQ(SdlInput::MapKey(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
    }
    auto i = static_cast<size_t>(KeyCode::SPACE);
    input.Apply(Key(SDL_KEYDOWN, SDLK_SPACE), state);
    EXPECT_TRUE(state.pressed[i]);
    EXPECT_TRUE(state.held[i]);
    NextFrame();
    input.Apply(Key(SDL_KEYDOWN, SDLK_SPACE, 1), state); // the keyboard's repeat
    EXPECT_FALSE(state.pressed[i]);
    EXPECT_TRUE(state.held[i]);
    NextFrame();
    input.Apply(Key(SDL_KEYUP, SDLK_SPACE), state);
    EXPECT_TRUE(state.released[i]);
    EXPECT_FALSE(state.held[i]);
}

// On a French keyboard the key where a US keyboard has W writes Z: it is Z by what it writes and
// W by where it sits, so keys chosen for their place work on every layout.
TEST_F(SdlInputTest, KeysAreKnownByWhatTheyWriteAndWhereTheySit) {
    input.Apply(Key(SDL_KEYDOWN, SDLK_z, 0, SDL_SCANCODE_W), state);
    EXPECT_TRUE(state.held[static_cast<size_t>(KeyCode::Z)]);
    EXPECT_TRUE(state.pressedAt[static_cast<size_t>(KeyCode::W)]);
    EXPECT_FALSE(state.heldAt[static_cast<size_t>(KeyCode::Z)]);
    EXPECT_FALSE(state.held[static_cast<size_t>(KeyCode::W)]);
    NextFrame();
    input.Apply(Key(SDL_KEYUP, SDLK_z, 0, SDL_SCANCODE_W), state);
    EXPECT_FALSE(state.heldAt[static_cast<size_t>(KeyCode::W)]);
    EXPECT_TRUE(state.releasedAt[static_cast<size_t>(KeyCode::W)]);
    // Keys that are the same everywhere are where they write.
    EXPECT_EQ(SdlInput::MapPosition(SDL_SCANCODE_UP, SDLK_UP), KeyCode::UP_ARROW);
    EXPECT_EQ(SdlInput::MapPosition(SDL_SCANCODE_1, SDLK_AMPERSAND), KeyCode::ALPHA1);
    EXPECT_EQ(SdlInput::MapPosition(SDL_SCANCODE_Q, SDLK_a), KeyCode::Q);
}

TEST_F(SdlInputTest, MouseButtonsPositionAndWheel) {
    EXPECT_EQ(SdlInput::MapButton(SDL_BUTTON_LEFT), 0);
    EXPECT_EQ(SdlInput::MapButton(SDL_BUTTON_RIGHT), 1);
    EXPECT_EQ(SdlInput::MapButton(SDL_BUTTON_MIDDLE), 2);
    EXPECT_EQ(SdlInput::MapButton(SDL_BUTTON_X1), -1);

    // Points become pixels, and y counts up from the bottom.
    input.Apply(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50), state);
    EXPECT_EQ(state.mousePosition, Vec2(200, 1100));
    EXPECT_TRUE(state.mousePressed[0]);
    // A click faster than a frame: pressed and released in the same frame.
    input.Apply(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 50), state);
    EXPECT_TRUE(state.mousePressed[0]);
    EXPECT_TRUE(state.mouseReleased[0]);
    EXPECT_FALSE(state.mouseHeld[0]);

    NextFrame();
    input.Apply(Motion(800, 600), state);
    EXPECT_EQ(state.mousePosition, Vec2(1600, 0));

    // The wheel's fine steps as they are; a flipped wheel turns the other way.
    input.Apply(Wheel(1.5f), state);
    EXPECT_FLOAT_EQ(state.scrollDelta, 1.5f);
    NextFrame();
    input.Apply(Wheel(0.5f, SDL_MOUSEWHEEL_FLIPPED), state);
    EXPECT_FLOAT_EQ(state.scrollDelta, -0.5f);

    // Mouse events that SDL makes up from touches are not mouse input.
    NextFrame();
    input.Apply(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID), state);
    EXPECT_FALSE(state.mousePressed[0]);
    EXPECT_EQ(state.mousePosition, Vec2(1600, 0));
}

// A slow frame (a loaded machine) must not merge what the player did in order: the game reads
// the mouse once a frame, so each frame takes one press, never a motion after a press or a
// release, and one step of the wheel; what it cannot take comes in the next frames, in order.
TEST_F(SdlInputTest, ASlowFrameTakesTheMouseInOrder) {
    // What a frame shows: a press, a release, where the pointer is and the wheel.
    struct Seen {
        bool pressed, released, held;
        Vec2 at;
        float wheel;
    };
    auto seen = [this] {
        return Seen{state.mousePressed[0], state.mouseReleased[0], state.mouseHeld[0], state.mousePosition,
                    state.scrollDelta};
    };
    auto expectFrames = [&](const std::vector<SDL_Event>& events, const std::vector<Seen>& frames) {
        for (const SDL_Event& e : events) {
            input.Apply(e, state);
        }
        for (size_t f = 0; f < frames.size(); ++f) {
            SCOPED_TRACE("frame " + std::to_string(f));
            Seen s = seen();
            EXPECT_EQ(s.pressed, frames[f].pressed);
            EXPECT_EQ(s.released, frames[f].released);
            EXPECT_EQ(s.held, frames[f].held);
            EXPECT_EQ(s.at, frames[f].at);
            EXPECT_FLOAT_EQ(s.wheel, frames[f].wheel);
            NextFrame();
        }
        // Nothing is left over.
        EXPECT_FALSE(state.mousePressed[0] || state.mouseReleased[0]);
        EXPECT_EQ(state.scrollDelta, 0.f);
    };
    const Vec2 a{200, 1100}, b{600, 1100}, c{1000, 1100};
    {
        SCOPED_TRACE("a click shorter than a frame still ends in it");
        expectFrames({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50),
                      Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 50)},
                     {{true, true, false, a, 0}});
    }
    {
        SCOPED_TRACE("a whole drag in one frame: the press where it began, then the way and the release");
        expectFrames({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50), Motion(300, 50), Motion(500, 50),
                      Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 500, 50)},
                     {{true, false, true, a, 0}, {false, true, false, c, 0}});
    }
    {
        SCOPED_TRACE("a click, then a drag's press: two presses in two frames");
        expectFrames({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50),
                      Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 50), Motion(300, 50),
                      Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 50), Motion(500, 50)},
                     {{true, true, false, a, 0}, {true, false, true, b, 0}, {false, false, true, c, 0}});
        input.Apply(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 500, 50), state);
        NextFrame();
    }
    {
        SCOPED_TRACE("two steps of the wheel in one frame, and a click after them");
        expectFrames({Motion(100, 50), Wheel(1), Wheel(1),
                      Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 50),
                      Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 300, 50)},
                     {{false, false, false, a, 1}, {false, false, false, a, 1}, {true, true, false, b, 0}});
    }
    {
        SCOPED_TRACE("fine steps of a touchpad add up to a step in a frame");
        expectFrames({Wheel(0.25f), Wheel(0.5f), Wheel(0.5f), Wheel(0.25f)},
                     {{false, false, false, b, 1.25f}, {false, false, false, b, 0.25f}});
    }
}

TEST_F(SdlInputTest, FingersGetSmallIdsPhasesAndPositions) {
    input.Apply(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f), state);
    input.Apply(Finger(SDL_FINGERDOWN, 42, 0.75f, 0.25f), state);
    ASSERT_EQ(state.touches.size(), 2u);
    EXPECT_EQ(state.touches[0].fingerId, 0);
    EXPECT_EQ(state.touches[1].fingerId, 1);
    EXPECT_EQ(state.touches[0].phase, TouchPhase::BEGAN);
    EXPECT_EQ(state.touches[1].position, Vec2(1200, 900));
    EXPECT_TRUE(state.touchSupported);

    NextFrame();
    EXPECT_EQ(state.touches[0].phase, TouchPhase::STATIONARY);
    input.Apply(Finger(SDL_FINGERMOTION, 9001, 0.5f, 0.5f), state);
    EXPECT_EQ(state.touches[0].phase, TouchPhase::MOVED);
    EXPECT_EQ(state.touches[0].deltaPosition, Vec2(400, 0));
    input.Apply(Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f), state);
    EXPECT_EQ(state.touches[0].phase, TouchPhase::ENDED);

    NextFrame();
    ASSERT_EQ(state.touches.size(), 1u);
    // The freed id is the next finger's.
    input.Apply(Finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f), state);
    EXPECT_EQ(state.touches.back().fingerId, 0);
}

TEST_F(SdlInputTest, ATapShorterThanAFrameStillBeginsBeforeItEnds) {
    input.Apply(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), state);
    input.Apply(Finger(SDL_FINGERUP, 5, 0.5f, 0.5f), state);
    ASSERT_EQ(state.touches.size(), 1u);
    EXPECT_EQ(state.touches[0].phase, TouchPhase::BEGAN);
    NextFrame();
    ASSERT_EQ(state.touches.size(), 1u);
    EXPECT_EQ(state.touches[0].phase, TouchPhase::ENDED);
    NextFrame();
    EXPECT_TRUE(state.touches.empty());
}

} // namespace
} // namespace sw
