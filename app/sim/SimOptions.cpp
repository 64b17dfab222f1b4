/*
 * Turns command-line words into a SimOptions and writes the help text, both from one table that
 * maps an option's name to its help and to a function that checks and stores its value. The parser
 * walks the arguments once, looks each name up, settles where its value comes from and hands it to
 * that function. Conflicts between options are tested only after the walk, so their order on the
 * command line doesn't matter. The first problem found ends up as one line of text in the result,
 * and nothing here prints or exits.
 */
#include "SimOptions.h"

#include "core/GameMode.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace sw {

namespace {

// Takes a whole decimal number within min and max, both included. `out` is written only on
// success, so a caller's variable keeps its old value when the text is refused.
bool ParseInt(const std::string& text, long long min, long long max, long long& out) {
    // Without this, empty text would pass as 0: strtoll would read nothing and leave `end` on the
    // terminating zero, just as after a full read.
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so an error left by an earlier call
    // would make a good number look bad.
    errno = 0;
    long long v = std::strtoll(text.c_str(), &end, 10);
    // `end` must have reached the end of the text: "12abc" stops at 'a' and is refused, and so is
    // "abc", where nothing is read.
    if (errno != 0 || *end != '\0' || v < min || v > max) {
        return false;
    }
    out = v;
    return true;
}

// The counterpart of ParseInt for fractions, with the same inclusive bounds and the same promise
// about `out`.
bool ParseFloat(const std::string& text, double min, double max, double& out) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(text.c_str(), &end);
    // strtod also reads "nan" and "inf". The range tests alone would let nan through, since each
    // comparison with it is false.
    if (errno != 0 || *end != '\0' || !std::isfinite(v) || v < min || v > max) {
        return false;
    }
    out = v;
    return true;
}

} // namespace

bool ParseScreenSize(const std::string& text, int& width, int& height) {
    auto x = text.find_first_of("xX");
    long long w = 0, h = 0;
    // For "1920x1080" the cut is at index 4, giving "1920" and "1080". A missing side gives empty
    // text and a second x stays in the height's text, so ParseInt refuses both "1920x" and
    // "1920x1080x2". The npos test must come first, as the substr calls rely on a real position.
    if (x == std::string::npos || !ParseInt(text.substr(0, x), 64, 16384, w) ||
        !ParseInt(text.substr(x + 1), 64, 16384, h)) {
        return false;
    }
    // Both sides are known to be good by now, so the caller gets either a complete new size or its
    // old one untouched.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

namespace {

// One row of the table. With `takesValue` false, `valueHelp` is empty and `apply` is handed an
// empty string, which it ignores.
struct Option {
    bool takesValue;
    std::string valueHelp;
    std::string help;
    // Returns false when the value is bad.
    std::function<bool(SimOptions&, const std::string&)> apply;
};

// Built on the first call and shared from then on. The map sorts by name, so the help lists
// options alphabetically whatever the order of the rows here.
const std::map<std::string, Option>& Table() {
    static const std::map<std::string, Option> table = {
        {"--seed",
         {true, "N", "seed of the random generator (default: from the clock; always reported)",
          [](SimOptions& o, const std::string& v) {
              long long n = 0;
              // The upper bound is 2^53 - 1, so the seed also survives a trip through a double
              // unchanged. Refusing negatives keeps the cast to unsigned from wrapping.
              if (!ParseInt(v, 0, 9007199254740991LL, n)) {
                  return false;
              }
              o.seed = static_cast<uint64_t>(n);
              return true;
          }}},
        {"--frames",
         {true, "N", "number of frames to run",
          [](SimOptions& o, const std::string& v) {
              long long n = 0;
              // The upper bound fits an int, so the cast below loses nothing. 0 is accepted and
              // differs from leaving the option out, which keeps the optional empty.
              if (!ParseInt(v, 0, 100000000, n)) {
                  return false;
              }
              o.frames = static_cast<int>(n);
              return true;
          }}},
        {"--seconds",
         {true, "S", "seconds of game time to run",
          [](SimOptions& o, const std::string& v) {
              double s = 0;
              if (!ParseFloat(v, 0, 1e7, s)) {
                  return false;
              }
              o.seconds = static_cast<float>(s);
              return true;
          }}},
        {"--fps",
         {true, "F", "virtual frame rate (default 30)",
          [](SimOptions& o, const std::string& v) {
              double f = 0;
              // The lower bound keeps zero and negative rates out of the options.
              if (!ParseFloat(v, 1, 1000, f)) {
                  return false;
              }
              o.fps = static_cast<float>(f);
              return true;
          }}},
        {"--json",
         {false, "", "print a JSON summary on stdout at the end",
          [](SimOptions& o, const std::string&) {
              o.json = true;
              return true;
          }}},
        {"--mode",
         {true, "NAME", "the mode of the first map, e.g. CLASSIC_NORMAL (default: the progression's choice)",
          [](SimOptions& o, const std::string& v) {
              // The lookup serves only as a check; the name itself is stored as text.
              if (!GameModeFromName(v)) {
                  return false;
              }
              o.mode = v;
              return true;
          }}},
        {"--play",
         {false, "", "from the main menu, play the mode of the map on screen, through the opening zoom",
          [](SimOptions& o, const std::string&) {
              o.play = true;
              return true;
          }}},
        {"--generate-only",
         {false, "", "stop once the map is placed and revealed",
          [](SimOptions& o, const std::string&) {
              o.generateOnly = true;
              return true;
          }}},
        {"--map-png",
         {true, "FILE", "write a top-down picture of the map at the end",
          [](SimOptions& o, const std::string& v) {
              // An empty value can arrive as "--map-png=" or as an empty argument.
              if (v.empty()) {
                  return false;
              }
              o.mapPng = v;
              return true;
          }}},
        {"--save-dir",
         {true, "DIR", "the data folder of this run (default: a fresh temporary folder, removed at the end)",
          [](SimOptions& o, const std::string& v) {
              if (v.empty()) {
                  return false;
              }
              o.saveDir = v;
              return true;
          }}},
        {"--resume",
         {false, "", "restore the level saved in the data folder and continue it from the first menu",
          [](SimOptions& o, const std::string&) {
              o.resume = true;
              return true;
          }}},
        {"--script",
         {true, "FILE", "timed player actions, one a line: at SECONDS build TILETYPE X Y",
          [](SimOptions& o, const std::string& v) {
              if (v.empty()) {
                  return false;
              }
              o.script = v;
              return true;
          }}},
        {"--script-via-ui",
         {false, "",
          "play --script as a player would: drag the map to each tile, tap it, tap the build menu's"
          " button (with --touch, fingers); a step the interface refuses is listed in script.refused",
          [](SimOptions& o, const std::string&) {
              o.scriptViaUi = true;
              return true;
          }}},
        {"--input",
         {true, "FILE",
          "timed taps, drags, pinches, wheel steps and keys, one a line: at SECONDS tap X Y (see the README;"
          " the seconds count from the start on the frames' clock, screen pixels from the top left)",
          [](SimOptions& o, const std::string& v) {
              if (v.empty()) {
                  return false;
              }
              o.input = v;
              return true;
          }}},
        {"--touch",
         {false, "", "play --input and --script-via-ui with fingers on a touch screen (default: the mouse)",
          [](SimOptions& o, const std::string&) {
              o.touch = true;
              return true;
          }}},
        {"--screen",
         {true, "WxH", "the virtual screen's size in pixels (default 1920x1080)",
          [](SimOptions& o, const std::string& v) {
              return ParseScreenSize(v, o.screenWidth, o.screenHeight);
          }}},
        {"--ai",
         {false, "", "the automatic player plays the friendly side (it plays CLASSIC_NORMAL only)",
          [](SimOptions& o, const std::string&) {
              o.ai = true;
              return true;
          }}},
        {"--ai-any-mode",
         {false, "", "for measuring: the automatic player plays any mode (implies --ai)",
          [](SimOptions& o, const std::string&) {
              // Sets both flags, so --ai may stand before, after or not at all; no option switches
              // either flag off again.
              o.ai = true;
              o.aiAnyMode = true;
              return true;
          }}},
        {"--unlocked",
         {false, "", "for measuring: what the first level's lesson opens is open from the start",
          [](SimOptions& o, const std::string&) {
              o.unlocked = true;
              return true;
          }}},
        {"--developer",
         {false, "", "the developer keys work (F1 wins, F2 loses, the keypad sets the speed, ...)",
          [](SimOptions& o, const std::string&) {
              o.developer = true;
              return true;
          }}},
        {"--log-view",
         {false, "",
          "for tests that drive the window: the log tells the view and the game's speed as they change",
          [](SimOptions& o, const std::string&) {
              o.logView = true;
              return true;
          }}},
        {"--social",
         {true, "ANSWER",
          "the local social service with its question answered: accept or refuse keeping achievements and"
          " scores, a sign-in that fails, one that never answers, or the question asked on screen"
          " (accept|refuse|fail|silent|ask)",
          [](SimOptions& o, const std::string& v) {
              // The match is exact, case included. An answer added here must also go into the help
              // text above, which repeats the list.
              if (v != "accept" && v != "refuse" && v != "fail" && v != "silent" && v != "ask") {
                  return false;
              }
              o.social = v;
              return true;
          }}},
        {"--seeds",
         {true, "A-B", "play once per seed from A to B, in parallel; a line per seed and a total",
          [](SimOptions& o, const std::string& v) {
              auto dash = v.find('-');
              long long a = 0, b = 0;
              // The second number is parsed with the first as its minimum, so "20-5" is refused
              // and b - a can't be negative. The range is inclusive: "0-99999" gives 100000 seeds
              // and is the widest allowed from 0, while "0-100000" is refused. A leading minus
              // leaves the first part empty, which fails too.
              if (dash == std::string::npos || !ParseInt(v.substr(0, dash), 0, 9007199254740991LL, a) ||
                  !ParseInt(v.substr(dash + 1), a, 9007199254740991LL, b) || b - a >= 100000) {
                  return false;
              }
              o.seeds = std::make_pair(static_cast<uint64_t>(a), static_cast<uint64_t>(b));
              return true;
          }}},
        {"--jobs",
         {true, "N", "runs at once for --seeds (default: the number of cores)",
          [](SimOptions& o, const std::string& v) {
              long long n = 0;
              if (!ParseInt(v, 1, 1024, n)) {
                  return false;
              }
              o.jobs = static_cast<int>(n);
              return true;
          }}},
        {"--help",
         {false, "", "show this help",
          [](SimOptions& o, const std::string&) {
              // Only a flag: parsing goes on, so a bad option after --help is still reported as an
              // error.
              o.help = true;
              return true;
          }}},
    };
    return table;
}

} // namespace

// Callers should look at `error` first: on failure, `options` still holds whatever was applied
// before the bad argument. When an option is repeated, the last value wins.
SimParseResult ParseSimOptions(const std::vector<std::string>& args) {
    SimParseResult r;
    for (size_t i = 0; i < args.size(); ++i) {
        if (!r.error.empty()) {
            break;
        }
        std::string name = args[i];
        std::string value;
        bool inlineValue = false;
        // Accepts "--name=value" as well as "--name value". Only the first '=' splits, so
        // "--script=a=b.txt" names the file "a=b.txt".
        if (auto eq = name.find('='); eq != std::string::npos && name.rfind("--", 0) == 0) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        auto it = Table().find(name);
        if (it == Table().end()) {
            r.error = "unknown option: " + args[i];
            return r;
        }
        const Option& opt = it->second;
        if (opt.takesValue && !inlineValue) {
            if (i + 1 >= args.size()) {
                r.error = "missing value for " + name + " " + opt.valueHelp;
                return r;
            }
            // The next argument is consumed as it stands, even when it starts with a dash, so
            // "--seconds -1" gets as far as the range check and is reported as a bad value.
            value = args[++i];
        } else if (!opt.takesValue && inlineValue) {
            r.error = "option " + name + " takes no value";
            return r;
        }
        if (!opt.apply(r.options, value)) {
            r.error = "bad value for " + name + ": " + value;
            return r;
        }
    }
    // From here on, each test runs only while no error is set, so the earliest conflict in this
    // order is the one reported.
    if (r.error.empty() && r.options.resume && (r.options.play || r.options.mode)) {
        r.error = "--resume continues the saved level: it takes no --play or --mode";
    }
    // The optionals are tested for being given, not for their value, so "--seed 0" conflicts as
    // well. This comes before the --save-dir test below, so "--seeds 1-5 --resume" isn't answered
    // with a request for --save-dir, which --seeds would refuse in turn.
    if (r.error.empty() && r.options.seeds &&
        (r.options.seed || r.options.saveDir || r.options.resume || r.options.mapPng)) {
        r.error = "--seeds plays fresh levels on seeds of its own: it takes no --seed, --save-dir, --resume "
                  "or --map-png";
    }
    if (r.error.empty() && r.options.jobs && !r.options.seeds) {
        r.error = "--jobs needs --seeds A-B";
    }
    if (r.error.empty() && r.options.scriptViaUi && !r.options.script) {
        r.error = "--script-via-ui needs --script FILE";
    }
    // By default the data folder is a fresh temporary one, which has no saved level to continue.
    if (r.error.empty() && r.options.resume && !r.options.saveDir) {
        r.error = "--resume needs --save-dir DIR";
    }
    return r;
}

namespace {
// Shared by both usage functions, so an option's line reads the same in each.
std::string HelpLine(const std::string& name, const Option& opt) {
    std::string left = name + (opt.takesValue ? " " + opt.valueHelp : "");
    // Pads name and value to 16 columns: "--fps F" has 7 characters and gets 9 spaces. At 16 or
    // more a single space is used; without that test the unsigned subtraction would wrap to a huge
    // count.
    return "  " + left + std::string(left.size() < 16 ? 16 - left.size() : 1, ' ') + opt.help + "\n";
}
} // namespace

std::string SimUsage() {
    std::string s = "usage: sagewood-sim [options]\n";
    for (const auto& [name, opt] : Table()) {
        s += HelpLine(name, opt);
    }
    return s;
}

// Keeps the caller's order rather than the table's. Names are given with their dashes, and one
// that isn't in the table is skipped silently.
std::string SimUsageOf(const std::vector<std::string>& names) {
    std::string s;
    for (const std::string& name : names) {
        if (auto it = Table().find(name); it != Table().end()) {
            s += HelpLine(name, it->second);
        }
    }
    return s;
}

} // namespace sw
