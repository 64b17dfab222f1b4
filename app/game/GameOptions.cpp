#include "GameOptions.h"

#include <cstdlib>
#include <cstring>

namespace sw {

const char* GameOptions::Usage() {
    return "usage: sagewood [--windowed WxH] [--fullscreen] [--seed N] [--screenshot FILE --frames N]\n"
           "                [--frames N] [--software] [--click-log FILE]\n";
}

namespace {
bool ParseSize(const char* text, int& w, int& h) {
    char* end = nullptr;
    long a = std::strtol(text, &end, 10);
    if (end == text || (*end != 'x' && *end != 'X')) {
        return false;
    }
    const char* second = end + 1;
    long b = std::strtol(second, &end, 10);
    if (end == second || *end != '\0' || a < 64 || b < 64 || a > 16384 || b > 16384) {
        return false;
    }
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}
} // namespace

GameOptions GameOptions::Parse(int argc, char** argv) {
    GameOptions o;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                o.error = std::string(name) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        if (std::strcmp(a, "--windowed") == 0) {
            if (const char* v = value(a); v != nullptr && !ParseSize(v, o.width, o.height)) {
                o.error = "--windowed expects WIDTHxHEIGHT, e.g. 1280x720";
            }
            o.fullScreen = false;
        } else if (std::strcmp(a, "--fullscreen") == 0) {
            o.fullScreen = true;
        } else if (std::strcmp(a, "--seed") == 0) {
            if (const char* v = value(a)) {
                char* end = nullptr;
                o.seed = std::strtoull(v, &end, 10);
                o.hasSeed = end != v && *end == '\0';
                if (!o.hasSeed) {
                    o.error = "--seed expects a whole number";
                }
            }
        } else if (std::strcmp(a, "--screenshot") == 0) {
            if (const char* v = value(a)) {
                o.screenshot = v;
            }
        } else if (std::strcmp(a, "--frames") == 0) {
            if (const char* v = value(a)) {
                o.frames = std::atoi(v);
                if (o.frames < 1) {
                    o.error = "--frames expects a number of frames above 0";
                }
            }
        } else if (std::strcmp(a, "--click-log") == 0) {
            if (const char* v = value(a)) {
                o.clickLog = v;
            }
        } else if (std::strcmp(a, "--software") == 0) {
            o.software = true;
        } else if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
            o.help = true;
        } else {
            o.error = std::string("unknown argument ") + a;
        }
        if (!o.error.empty()) {
            break;
        }
    }
    if (o.error.empty() && !o.screenshot.empty() && o.frames == 0) {
        o.frames = 1;
    }
    return o;
}

} // namespace sw
