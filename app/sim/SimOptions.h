#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sw {

// Command line of the headless runner.
struct SimOptions {
    std::optional<uint64_t> seed;
    std::optional<int> frames;
    std::optional<float> seconds;
    float fps = 30;
    bool json = false;
    std::optional<std::string> mode;
    bool play = false;
    bool generateOnly = false;
    std::optional<std::string> mapPng;
    std::optional<std::string> saveDir;
    bool resume = false;
    std::optional<std::string> script;
    // The script's builds are played as a player would through the interface (drags and taps, as
    // touches with `touch`), instead of by the rules directly.
    bool scriptViaUi = false;
    // Timed taps, drags, pinches, wheel steps and keys (platform/input/InputScript.h), as touches
    // with `touch`, else with the mouse.
    std::optional<std::string> input;
    bool touch = false;
    // The virtual screen the camera looks through, in pixels.
    int screenWidth = 1920;
    int screenHeight = 1080;
    // The automatic player plays the friendly side; `aiAnyMode` lets it play outside the classic
    // normal mode, for measuring.
    bool ai = false;
    bool aiAnyMode = false;
    // For measuring the first level before its lesson plays in the runner: the structures the
    // lesson opens one by one are open from the start.
    bool unlocked = false;
    // The developer keys work (the scene's developer mode).
    bool developer = false;
    // For tests that drive the window from outside: the log tells the view and the clock's speed
    // as they change during play.
    bool logView = false;
    // The local social service with a scripted answer to keeping achievements and scores on this
    // device ("accept", "refuse"), a sign-in that fails ("fail") or never answers ("silent"); or
    // with the question asked on screen, as a player's game has it ("ask").
    std::optional<std::string> social;
    // Play the same arguments once for every seed of this range (inclusive), in child runs.
    std::optional<std::pair<uint64_t, uint64_t>> seeds;
    // Child runs at once for --seeds (default: the machine's cores).
    std::optional<int> jobs;
    bool help = false;

    // Set by the window, not on the runner's command line: start with the splash scene; and, with
    // neither seconds nor frames, run until the window closes.
    bool splash = false;
    bool untilQuit = false;
};

// "WIDTHxHEIGHT" with both between 64 and 16384.
bool ParseScreenSize(const std::string& text, int& width, int& height);

struct SimParseResult {
    SimOptions options;
    std::string error; // one line naming the bad option or value; empty when fine
};

SimParseResult ParseSimOptions(const std::vector<std::string>& args);
std::string SimUsage();
// The help lines of these options only, as SimUsage writes them.
std::string SimUsageOf(const std::vector<std::string>& names);

} // namespace sw
