/*
 * Reads a text script of timed input into a list of events and checks them against a screen and a
 * map. Load fetches the file and hands it to Parse, which takes lines of the form "at SECONDS
 * EVENT ARGS..." and stops at the first bad one. CheckScreen and CheckMap go over the parsed
 * events, so they come after a successful Parse. Each of these returns false on failure and leaves
 * the reason in `error`.
 */
#include "platform/input/InputScript.h"

#include "platform/input/ScriptLines.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace sw {

namespace {

// Accepts `s` only if all of it is a finite number from `min` to `max`; otherwise `out` keeps its
// value. "1.5x" fails because strtod stops at the x, and "inf" and "nan", which strtod does read,
// fail the isfinite test.
bool ParseNumber(const std::string& s, double min, double max, float& out) {
    char* end = nullptr;
    // strtod sets errno on overflow but never resets it, so an old error would be taken for this
    // number's.
    errno = 0;
    double v = std::strtod(s.c_str(), &end);
    if (s.empty() || errno != 0 || *end != '\0' || !std::isfinite(v) || v < min || v > max) {
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

bool ParseWhole(const std::string& s, int& out) {
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(s.c_str(), &end, 10);
    // An empty string needs its own test: strtol reads it as 0 with `end` at the terminator. "3.5"
    // is refused because reading stops at the point. The limits also make the cast to int
    // lossless.
    if (s.empty() || errno != 0 || *end != '\0' || v < -100000 || v > 100000) {
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

// Each event's words after its name, for the error message.
const char* Usage(InputScript::Kind k) {
    // "hold" shares the kind KEY, so its usage text cannot come from here; Parse supplies it.
    switch (k) {
    case InputScript::Kind::TAP:
        return "tap X Y";
    case InputScript::Kind::TAP_TILE:
        return "tap-tile X Y";
    case InputScript::Kind::TAP_UI:
        return "tap-ui NAME";
    case InputScript::Kind::DRAG:
        return "drag X1 Y1 X2 Y2 SECONDS";
    case InputScript::Kind::PINCH:
        return "pinch X Y FROM_DISTANCE TO_DISTANCE SECONDS";
    case InputScript::Kind::WHEEL:
        return "wheel STEPS";
    case InputScript::Kind::KEY:
        return "key NAME";
    case InputScript::Kind::RIGHT_CLICK:
        return "right-click X Y";
    }
    return "";
}

} // namespace

bool InputScript::Fail(int line, const std::string& reason) {
    error = name + ": line " + std::to_string(line) + ": " + reason;
    return false;
}

bool InputScript::Load(const std::string& path) {
    std::string bytes;
    if (!ReadScriptFile(path, "input script", bytes, error)) {
        return false;
    }
    std::istringstream in(bytes);
    return Parse(in, path);
}

// Starts from an empty list, so one object can parse several scripts. When it returns false, the
// events before the bad line are still in `events`.
bool InputScript::Parse(std::istream& in, const std::string& scriptName) {
    name = scriptName;
    events.clear();
    error.clear();
    struct Form {
        const char* word;
        Kind kind;
        size_t words; // after the event's name
    };
    const Form forms[] = {
        {"tap", Kind::TAP, 2},   {"tap-tile", Kind::TAP_TILE, 2}, {"tap-ui", Kind::TAP_UI, 1},
        {"drag", Kind::DRAG, 5}, {"pinch", Kind::PINCH, 5},       {"wheel", Kind::WHEEL, 1},
        {"key", Kind::KEY, 1},   {"hold", Kind::KEY, 2},          {"right-click", Kind::RIGHT_CLICK, 2}};
    for (const ScriptLine& scriptLine : ReadScriptLines(in)) {
        const int line = scriptLine.number;
        const std::vector<std::string>& w = scriptLine.words;
        if (w[0] != "at" || w.size() < 3) {
            return Fail(line, "expected 'at SECONDS EVENT ARGS...'");
        }
        Event e;
        e.line = line;
        if (!ParseNumber(w[1], 0, 1e7, e.at)) {
            return Fail(line, "bad number of seconds '" + w[1] + "'");
        }
        const Form* form = nullptr;
        for (const Form& f : forms) {
            if (w[2] == f.word) {
                form = &f;
            }
        }
        // Both "key" and "hold" become KEY events; this flag decides whether a duration is read
        // and which usage is shown.
        bool hold = w[2] == "hold";
        if (form == nullptr) {
            return Fail(line, "unknown event '" + w[2] + "'");
        }
        e.kind = form->kind;
        // The 3 stands for "at", the seconds and the event's name, so "tap" needs 5 words and
        // "drag" 8. Once this holds, the cases below may index the arguments without further
        // checks.
        if (w.size() != 3 + form->words) {
            return Fail(line, std::string("expected '") + (hold ? "hold NAME SECONDS" : Usage(e.kind)) + "'");
        }
        for (size_t i = 2; i < w.size(); ++i) {
            // Rebuilds the event without its time, with single spaces: "at 2 tap 10 20" gives "tap
            // 10 20".
            e.text += (i > 2 ? " " : "") + w[i];
        }
        // The numbers of the event, in order; pixels within a generous screen.
        std::vector<float> n;
        auto number = [&](size_t i, double min, double max) {
            float v = 0;
            if (!ParseNumber(w[i], min, max, v)) {
                return false;
            }
            // Word 3 of the line becomes n[0], word 4 becomes n[1], and so on; a refused word adds
            // nothing.
            n.push_back(v);
            return true;
        };
        switch (e.kind) {
        case Kind::TAP:
        case Kind::RIGHT_CLICK:
            for (size_t i = 3; i < 5; ++i) {
                if (!number(i, -1e5, 1e5)) {
                    return Fail(line, "bad number '" + w[i] + "'");
                }
            }
            e.from = {n[0], n[1]};
            break;
        case Kind::TAP_TILE:
            if (!ParseWhole(w[3], e.tileX) || !ParseWhole(w[4], e.tileY)) {
                return Fail(line, "bad tile position '" + w[3] + " " + w[4] + "'");
            }
            break;
        case Kind::TAP_UI:
            e.name = w[3];
            break;
        case Kind::DRAG:
            for (size_t i = 3; i < 8; ++i) {
                if (!number(i, -1e5, 1e5)) {
                    return Fail(line, "bad number '" + w[i] + "'");
                }
            }
            e.from = {n[0], n[1]};
            e.to = {n[2], n[3]};
            e.seconds = n[4];
            // The loop above checks the duration with the limits for pixels, which let zero and
            // negative values through.
            if (!(e.seconds > 0)) {
                return Fail(line, "a drag takes more than 0 seconds");
            }
            break;
        case Kind::PINCH:
            for (size_t i = 3; i < 8; ++i) {
                if (!number(i, -1e5, 1e5)) {
                    return Fail(line, "bad number '" + w[i] + "'");
                }
            }
            e.from = {n[0], n[1]};
            e.fromDistance = n[2];
            e.toDistance = n[3];
            e.seconds = n[4];
            // The distances passed the same wide limits, so zero and below have to be refused
            // here.
            if (!(e.fromDistance > 0) || !(e.toDistance > 0)) {
                return Fail(line, "the fingers' distances must be above 0");
            }
            if (!(e.seconds > 0)) {
                return Fail(line, "a pinch takes more than 0 seconds");
            }
            break;
        case Kind::WHEEL:
            // n[0] exists only if the number was accepted, so the order of the two tests matters.
            // Fractions such as 0.5 pass; 0 is refused.
            if (!number(3, -100, 100) || n[0] == 0) {
                return Fail(line, "bad number of wheel steps '" + w[3] + "'");
            }
            e.steps = n[0];
            break;
        case Kind::KEY:
            e.key = KeyFromName(w[3]);
            // The script "key none" ends here too, since KeyFromName answers NONE for it.
            if (e.key == KeyCode::NONE) {
                return Fail(line, "unknown key '" + w[3] + "'");
            }
            // Tested in this order because a plain "key" line has no word 4, and n[0] is there
            // only after number() succeeded.
            if (hold && (!number(4, 0, 1e5) || !(n[0] > 0))) {
                return Fail(line, "a key is held more than 0 seconds, not '" + w[4] + "'");
            }
            // A duration of 0 marks a plain "key" event, as a hold is always longer.
            e.seconds = hold ? n[0] : 0;
            break;
        }
        // Events stay in script order; their times are neither sorted nor compared with one
        // another.
        events.push_back(std::move(e));
    }
    return true;
}

bool InputScript::CheckScreen(int width, int height) {
    auto inside = [&](Vec2 p) {
        // The right and top edges are outside: on a screen 800 wide, x may be 0 or 799.5 but not
        // 800.
        return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(width) && p.y < static_cast<float>(height);
    };
    auto describe = [](Vec2 p) {
        std::ostringstream s;
        s << "(" << p.x << ", " << p.y << ")";
        return s.str();
    };
    std::string screen = std::to_string(width) + " x " + std::to_string(height) + " screen";
    for (const Event& e : events) {
        std::vector<Vec2> points;
        // Events aimed at a tile or a named element carry no screen point, so they are not checked
        // here.
        if (e.kind == Kind::TAP || e.kind == Kind::DRAG || e.kind == Kind::RIGHT_CLICK) {
            points.push_back(e.from);
        }
        if (e.kind == Kind::DRAG) {
            points.push_back(e.to);
        }
        if (e.kind == Kind::PINCH) {
            // The fingers are taken to lie side by side around the centre, at the wider of the two
            // distances. A centre at x 400 with distances 100 and 300 checks x 250 and x 550; the
            // narrower pair lies between them.
            float half = std::max(e.fromDistance, e.toDistance) / 2;
            points.push_back(e.from - Vec2{half, 0});
            points.push_back(e.from + Vec2{half, 0});
        }
        for (Vec2 p : points) {
            if (!inside(p)) {
                return Fail(e.line, "point " + describe(p) + " is off the " + screen);
            }
        }
    }
    return true;
}

bool InputScript::CheckMap(int sizeX, int sizeY) {
    for (const Event& e : events) {
        // Tiles count from 0, so the last one on a 20 x 10 map is (19, 9).
        if (e.kind == Kind::TAP_TILE &&
            (e.tileX < 0 || e.tileY < 0 || e.tileX >= sizeX || e.tileY >= sizeY)) {
            return Fail(e.line, "tile (" + std::to_string(e.tileX) + ", " + std::to_string(e.tileY) +
                                    ") is outside the " + std::to_string(sizeX) + " x " +
                                    std::to_string(sizeY) + " map");
        }
    }
    return true;
}

} // namespace sw
