/*
 * Turns the command line into a GameOptions in two stages. Parse handles the window's own options
 * as it meets them and gathers those named in kShared, in order, for ParseSimOptions to read in
 * one go after the loop. Only then is run filled and given its splash, quit and frame settings, so
 * a caller must look at help and error before using run. Driven judges the finished result.
 */
#include "GameOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace sw {

namespace {

// The runner's options that mean the same in the window.
const std::vector<std::string> kShared = {"--mode",      "--play",   "--seed",     "--seconds",
                                          "--frames",    "--fps",    "--script",   "--script-via-ui",
                                          "--input",     "--touch",  "--save-dir", "--json",
                                          "--developer", "--social", "--log-view"};

// Compares only the part before an equals sign, so --seed=7 is looked up as --seed; without one
// the whole argument is the name.
bool IsShared(const std::string& arg) {
    std::string name = arg.substr(0, arg.find('='));
    for (const std::string& s : kShared) {
        if (s == name) {
            return true;
        }
    }
    return false;
}

// The whole text must be a number from 0 to 1e7: "200" passes, while "200s", "", "inf" and "-1"
// fail. On failure out keeps its old value. errno is cleared first because strtod sets it on a
// range error but never resets it.
bool ParseSeconds(const char* text, double& out) {
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(text, &end);
    if (end == text || *end != '\0' || errno != 0 || !std::isfinite(v) || v < 0 || v > 1e7) {
        return false;
    }
    out = v;
    return true;
}

} // namespace

bool GameOptions::Driven() const {
    // Options that only tune a game, such as --seed or --fps, do not count: --seed 5 alone is
    // still the player's own game.
    return run.mode || run.play || run.script || run.input || run.seconds || run.frames || run.json ||
           virtualClock || !screenshot.empty() || !screenshotsAt.empty();
}

std::string GameOptions::Usage() {
    return "usage: sagewood [options]\n"
           "Without options the game opens its splash screen, then the level with the map behind the menu.\n"
           "  --windowed WxH  the window's size (default 1280x720)\n"
           "  --fullscreen    the whole screen\n"
           "  --software      draw without the accelerated renderer\n"
           "  --virtual-clock frames on the runner's fixed clock (--fps, default 30), drawn as fast as they "
           "can\n"
           "                  be: a scripted ten-minute level takes seconds\n"
           "  --screenshot FILE\n"
           "                  save the run's last frame as PNG\n"
           "  --screenshot-at SECONDS FILE\n"
           "                  save the first frame at or after SECONDS on the clock --seconds counts (the\n"
           "                  level's game clock with --play); a run that ends earlier saves its last "
           "frame;\n"
           "                  repeatable\n"
           "  --screenshot-at-input SECONDS FILE\n"
           "                  the same on the clock --input counts (from the program's start, also while\n"
           "                  the game is paused or not started); repeatable\n"
           "The runner's options, with the same meaning (a run they drive keeps its data in a fresh folder\n"
           "of its own, never in the player's, unless --save-dir names one):\n" +
           SimUsageOf(kShared) +
           "--input's SECONDS count from the program's start on the frames' clock (the virtual clock with\n"
           "--virtual-clock, else the wall clock), also before the game starts and while it is paused;\n"
           "--script's and --seconds' count the level's game clock.\n";
}

GameOptions GameOptions::Parse(int argc, char** argv) {
    GameOptions o;
    std::vector<std::string> shared;
    for (int i = 1; i < argc && o.error.empty(); ++i) {
        const char* a = argv[i];
        // Each call moves i on by one, so --screenshot-at 200 shot.png takes two values and the
        // loop resumes after the file name. At the end of the arguments it sets the error, which
        // also ends the loop.
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                o.error = std::string(name) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        if (std::strcmp(a, "--windowed") == 0) {
            // A null value has already set its own error, so the format message must not replace
            // it.
            if (const char* v = value(a); v != nullptr && !ParseScreenSize(v, o.width, o.height)) {
                o.error = "--windowed expects WIDTHxHEIGHT, e.g. 1280x720";
            }
            // The later of --windowed and --fullscreen wins; the size given stays stored either
            // way.
            o.fullScreen = false;
        } else if (std::strcmp(a, "--fullscreen") == 0) {
            o.fullScreen = true;
        } else if (std::strcmp(a, "--software") == 0) {
            o.software = true;
        } else if (std::strcmp(a, "--virtual-clock") == 0) {
            o.virtualClock = true;
        } else if (std::strcmp(a, "--screenshot") == 0) {
            if (const char* v = value(a)) {
                o.screenshot = v;
            }
        } else if (std::strcmp(a, "--screenshot-at") == 0 || std::strcmp(a, "--screenshot-at-input") == 0) {
            Shot shot;
            shot.inputClock = std::strcmp(a, "--screenshot-at-input") == 0;
            const char* at = value(a);
            const char* path = at != nullptr ? value(a) : nullptr;
            // The time is checked only once both values are there, so a missing one keeps its
            // "needs a value" message.
            if (path != nullptr && !ParseSeconds(at, shot.at)) {
                o.error = std::string(a) + " expects SECONDS FILE, e.g. " + a + " 200 shot.png";
            } else if (path != nullptr) {
                shot.path = path;
                o.screenshotsAt.push_back(shot);
            }
        } else if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
            // The loop goes on, so a later argument can still set an error; main looks at help
            // first.
            o.help = true;
        } else if (IsShared(a)) {
            shared.push_back(a);
            // A value that follows belongs to the option, for the runner's parser to judge.
            bool flag = std::strcmp(a, "--play") == 0 || std::strcmp(a, "--touch") == 0 ||
                        std::strcmp(a, "--json") == 0 || std::strcmp(a, "--developer") == 0 ||
                        std::strcmp(a, "--script-via-ui") == 0 || std::strcmp(a, "--log-view") == 0 ||
                        std::strchr(a, '=') != nullptr;
            // The next argument is taken whatever it looks like: in --seed --fullscreen the second
            // word goes to the runner's parser and does not set fullScreen.
            if (!flag && i + 1 < argc) {
                shared.push_back(argv[++i]);
            }
        } else {
            o.error = std::string("unknown argument ") + a;
        }
    }
    if (!o.error.empty() || o.help) {
        return o;
    }
    SimParseResult parsed = ParseSimOptions(shared);
    if (!parsed.error.empty()) {
        o.error = parsed.error;
        return o;
    }
    o.run = parsed.options;
    // The splash, unless a level is asked for directly; the window stays open until it is closed
    // unless seconds or frames bound the run.
    o.run.splash = !o.run.mode && !o.run.play;
    // Without this SimLevel::Run would end after one second when neither seconds nor frames are
    // given. An explicit bound still applies.
    o.run.untilQuit = true;
    // The picture is saved when the run finishes, so --screenshot on its own needs an end: one
    // frame. --screenshot-at sets no such bound.
    if (!o.screenshot.empty() && !o.run.frames && !o.run.seconds) {
        o.run.frames = 1;
    }
    return o;
}

} // namespace sw
