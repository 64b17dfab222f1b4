#pragma once

#include "SimOptions.h"

#include <string>
#include <vector>

namespace sw {

// The command line of the windowed game: the window's own options, and those it shares with the
// headless runner (the level to start, its scripts, its seconds, the summary), which play the
// level exactly as the runner does.
struct GameOptions {
    struct Shot {
        double at = 0; // on the clock --seconds counts, or --input's with `inputClock`
        std::string path;
        bool inputClock = false;
    };

    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    bool software = false;
    // Frames on the runner's fixed clock, drawn as fast as they can be.
    bool virtualClock = false;
    std::string screenshot; // the last frame
    std::vector<Shot> screenshotsAt;
    SimOptions run;
    bool help = false;
    std::string error; // set when the arguments are wrong

    // The command line drives this run (a level started directly, a script, a screenshot): it
    // keeps its data in a fresh folder of its own, never in the player's, unless --save-dir names
    // one.
    bool Driven() const;

    static GameOptions Parse(int argc, char** argv);
    static std::string Usage();
};

} // namespace sw
