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

    int windowWidth = 1, windowHeight = 1;
    int outputWidth = 1, outputHeight = 1;
    std::map<SDL_FingerID, int> fingers;
    // A finger lifted in the frame it touched down: its end waits one frame, so that the
    // touch is seen beginning.
    std::vector<SDL_Event> heldBack;
    std::vector<SDL_FingerID> cancelled;
};

} // namespace sw
