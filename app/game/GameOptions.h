#pragma once

#include <cstdint>
#include <string>

namespace sw {

// The command line of the windowed game.
struct GameOptions {
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    bool hasSeed = false;
    uint64_t seed = 0;
    std::string screenshot; // save the last frame here and quit
    int frames = 0;         // quit after this many frames (0: run until closed)
    std::string clickLog;   // the demo appends a line here on every button click
    bool software = false;
    bool help = false;
    std::string error; // set when the arguments are wrong

    static GameOptions Parse(int argc, char** argv);
    static const char* Usage();
};

} // namespace sw
