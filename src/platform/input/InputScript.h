#pragma once

#include "platform/base/Math.h"
#include "platform/input/Input.h"

#include <istream>
#include <string>
#include <vector>

namespace sw {

// Timed pointer and key events for the test vehicle, one a line:
//     at SECONDS tap X Y
//     at SECONDS tap-tile X Y                  (the screen point of that tile's centre)
//     at SECONDS tap-ui NAME                   (the centre of the visible interface element)
//     at SECONDS drag X1 Y1 X2 Y2 SECONDS
//     at SECONDS pinch X Y FROM_DISTANCE TO_DISTANCE SECONDS
//     at SECONDS wheel STEPS                   (positive zooms in)
//     at SECONDS key NAME                      (a key's name, e.g. SPACE, ESCAPE, A, ALPHA1, PAGE_UP)
//     at SECONDS hold NAME SECONDS             (the key held down that long)
//     at SECONDS right-click X Y               (the mouse's right button; no finger has one)
// Points are screen pixels from the top left. SECONDS count from the program's start on the clock
// the frames run on: the virtual clock of the runner and of --virtual-clock, the wall clock
// otherwise; they go on while the game is paused or not yet started. `#` starts a comment.
class InputScript {
public:
    enum class Kind { TAP, TAP_TILE, TAP_UI, DRAG, PINCH, WHEEL, KEY, RIGHT_CLICK };

    struct Event {
        int line = 0;
        float at = 0;
        Kind kind = Kind::TAP;
        std::string text; // the event as written, without the time
        Vec2 from;        // tap, drag start, pinch centre
        Vec2 to;          // drag end
        float fromDistance = 0;
        float toDistance = 0;
        float seconds = 0; // length of a drag, a pinch or a key held
        float steps = 0;   // wheel notches
        KeyCode key = KeyCode::NONE;
        std::string name; // tap-ui
        int tileX = 0, tileY = 0;
    };

    // False with Error() = "FILE: line N: reason", or a line on an unreadable file.
    bool Load(const std::string& path);
    bool Parse(std::istream& in, const std::string& name);
    // Every point must lie on a screen of this size; false with Error() naming the line.
    bool CheckScreen(int width, int height);
    // Every tile must lie on a map of this size.
    bool CheckMap(int sizeX, int sizeY);

    const std::vector<Event>& Events() const { return events; }
    const std::string& Error() const { return error; }
    const std::string& Name() const { return name; }

private:
    bool Fail(int line, const std::string& reason);

    std::string name;
    std::vector<Event> events;
    std::string error;
};

} // namespace sw
