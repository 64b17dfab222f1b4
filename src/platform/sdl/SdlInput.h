#pragma once

#include "platform/input/Input.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <vector>

namespace sw {

// Turns SDL events into the engine's input state. Positions become output pixels with the
// origin at the bottom left; fingers get small ids (0, 1, …) for as long as they touch.
class SdlInput {
public:
    // The window's size in points and the renderer's output in pixels (they differ on dense
    // screens).
    void SetGeometry(int windowWidth, int windowHeight, int outputWidth, int outputHeight);
    // Called once per frame before the events: replays what was held back from the last frame.
    // The game reads the mouse once a frame, so a slow frame must not merge what the player did
    // in order: a frame takes at most one press (with the release of a click shorter than a
    // frame), no motion after it, and one step of the wheel; the rest waits for the next frames.
    void BeginFrame(InputState& in);
    void Apply(const SDL_Event& e, InputState& in);
    // These fingers' next lift is a cancel (the system took them), never a tap.
    void CancelFingers(const std::vector<long long>& ids);

    static KeyCode MapKey(SDL_Keycode key);
    // The key in this place on a US keyboard: the letters and digits by where they sit, every
    // other key as it writes (arrows, keypad and function keys are the same on every layout).
    static KeyCode MapPosition(SDL_Scancode scancode, SDL_Keycode key);
    // SDL's button number to 0 left, 1 right, 2 middle; -1 for others.
    static int MapButton(uint8_t button);

private:
    Vec2 FromWindow(float x, float y) const;
    Vec2 FromNormalized(float x, float y) const;
    int FingerId(SDL_FingerID id, bool create);
    bool MouseWaits(const SDL_Event& e, const InputState& in) const;
    void HoldMouse(const SDL_Event& e);

    int windowWidth = 1, windowHeight = 1;
    int outputWidth = 1, outputHeight = 1;
    std::map<SDL_FingerID, int> fingers;
    // Events for the next frame: a finger lifted in the frame it touched down (so that the touch
    // is seen beginning), and the mouse's events that this frame could not take.
    std::vector<SDL_Event> heldBack;
    // What this frame took from the mouse.
    struct MouseFrame {
        int changes = 0;      // buttons that went down or up
        uint8_t pressed = 0;  // the SDL button that went down
        bool waiting = false; // an event waits for the next frame, and so do all after it
    } mouse;
    std::vector<SDL_FingerID> cancelled;
};

} // namespace sw
