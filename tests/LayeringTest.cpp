// The direction of the includes under src/: app → interface and presentation → rules → foundation
// → platform. A file may include its own layer and the ones below it, never one above; only the
// device side over SDL (src/platform/sdl/) names SDL; the engine's device-independent part does
// not reach into a device side.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The values rise from the bottom layer to the top, and Violations compares them as numbers, so a
// new layer must be inserted at its place in the order. UNKNOWN is the highest: a file of unknown
// layer is never found to include upward.
enum class Layer { PLATFORM = 0, FOUNDATION = 1, RULES = 2, INTERFACE = 3, APP = 4, UNKNOWN = 5 };

// These names go into the violation messages, which the second test compares as exact text.
const char* LayerName(Layer l) {
    switch (l) {
    case Layer::PLATFORM:
        return "platform";
    case Layer::FOUNDATION:
        return "foundation";
    case Layer::RULES:
        return "rules";
    case Layer::INTERFACE:
        return "interface";
    case Layer::APP:
        return "app";
    case Layer::UNKNOWN:
        break;
    }
    return "unknown";
}

bool StartsWith(const std::string& s, const std::string& prefix) {
    // Comparing from position 0 is valid for an empty string too, and a path shorter than the
    // prefix simply compares unequal.
    return s.compare(0, prefix.size(), prefix) == 0;
}

// The layer of a path relative to src/, as it is written in an include.
Layer LayerOf(const std::string& path) {
    // The browser's entry point assembles the whole game, as the executables do.
    if (StartsWith(path, "scene/") || StartsWith(path, "platform/web/")) {
        // Tested ahead of the table, which would put platform/web/ in the lowest layer by its
        // first folder and report its includes of higher layers.
        return Layer::APP;
    }
    // Only the first folder of a path counts. Includes of a folder that is not listed are passed
    // over, so a new folder under src/ needs an entry here to be checked.
    static const std::map<std::string, Layer> kFolders = {
        {"platform", Layer::PLATFORM},
        {"foundation", Layer::FOUNDATION},
        {"core", Layer::RULES},
        {"map", Layer::RULES},
        {"resources", Layer::RULES},
        {"combat", Layer::RULES},
        {"persistence", Layer::RULES},
        {"ui", Layer::INTERFACE},
        {"presentation", Layer::INTERFACE},
        {"camera", Layer::INTERFACE},
        {"text", Layer::INTERFACE},
        {"social", Layer::INTERFACE},
        {"autoplayer", Layer::INTERFACE},
    };
    // A path without a slash is looked up whole, because substr accepts npos as a length; a bare
    // file name therefore ends up as UNKNOWN.
    auto it = kFolders.find(path.substr(0, path.find('/')));
    return it != kFolders.end() ? it->second : Layer::UNKNOWN;
}

bool IsDeviceSide(const std::string& path) {
    return StartsWith(path, "platform/sdl/") || StartsWith(path, "platform/headless/");
}

// Everything a file says outside its comments, line by line.
std::vector<std::string> CodeLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    std::string line;
    // Kept outside the line loop so that a block comment carries over to the following lines.
    bool inBlock = false;
    while (std::getline(in, line)) {
        std::string code;
        for (size_t i = 0; i < line.size(); ++i) {
            if (inBlock) {
                if (line.compare(i, 2, "*/") == 0) {
                    inBlock = false;
                    ++i;
                }
            } else if (line.compare(i, 2, "/*") == 0) {
                inBlock = true;
                ++i;
            } else if (line.compare(i, 2, "//") == 0) {
                break;
            } else {
                code += line[i];
            }
        }
        // Lines left empty are kept too, so that index n stays line n + 1 of the file in the
        // messages.
        lines.push_back(code);
    }
    return lines;
}

// Every include and SDL call under root/src that goes against the layering, one line each.
std::vector<std::string> Violations(const fs::path& root) {
    // Captures the path between the quotes and allows spaces around the hash sign. Includes in
    // angle brackets do not match, so system headers are not judged by layer.
    static const std::regex kQuoted(R"(^\s*#\s*include\s*"([^"]+)\")");
    static const std::regex kSdlInclude(R"(^\s*#\s*include\s*[<"](SDL2/)?SDL)");
    // Any name of this form matches, types such as SDL_Window included. The word boundary leaves
    // out longer names such as MY_SDL_Init.
    static const std::regex kSdlCall(R"(\bSDL_[A-Za-z]+)");
    std::vector<std::string> found;
    const fs::path src = root / "src";
    // Throws when root has no src folder, so a wrong path fails the test and does not pass with an
    // empty list.
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) {
            continue;
        }
        // The generic form uses forward slashes on every platform, as the prefixes and the folder
        // table expect.
        const std::string file = fs::relative(entry.path(), src).generic_string();
        const Layer from = LayerOf(file);
        // Only this folder may name SDL. The headless device side and the web entry point are
        // checked like the rest.
        const bool sdlSide = StartsWith(file, "platform/sdl/");
        const std::vector<std::string> lines = CodeLines(entry.path());
        for (size_t n = 0; n < lines.size(); ++n) {
            const std::string& line = lines[n];
            const std::string where = "src/" + file + ":" + std::to_string(n + 1) + ": ";
            std::smatch m;
            if (!sdlSide && std::regex_search(line, kSdlInclude)) {
                found.push_back(where + "includes SDL outside src/platform/sdl/");
                // A line such as #include <SDL_image.h> also fits the call pattern and would be
                // reported twice without this.
                continue;
            }
            if (!sdlSide && std::regex_search(line, m, kSdlCall)) {
                found.push_back(where + "calls " + m.str() + " outside src/platform/sdl/");
            }
            if (!std::regex_search(line, m, kQuoted)) {
                continue;
            }
            const std::string header = m[1].str();
            const Layer to = LayerOf(header);
            // UNKNOWN has the highest value, so without this skip a header from an unlisted folder
            // would count as an upward include from every known layer.
            if (to == Layer::UNKNOWN) {
                continue;
            }
            // core/ including ui/ compares 3 > 2 and is reported; ui/ including core/ compares 2 >
            // 3 and passes, as does an include within one layer.
            if (static_cast<int>(to) > static_cast<int>(from)) {
                found.push_back(where + LayerName(from) + " includes " + LayerName(to) + " header " + header);
            } else if (IsDeviceSide(header) && !IsDeviceSide(file) && from != Layer::APP) {
                // Device sides share the platform layer's value, so the comparison above lets
                // platform/audio/ include platform/headless/. Files that are themselves on a
                // device side, and the app layer, may do so.
                found.push_back(where + "reaches into a device side: " + header);
            }
        }
    }
    return found;
}

std::string Lines(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& line : v) {
        s += line + "\n";
    }
    return s;
}

TEST(LayeringTest, EveryIncludeUnderSrcPointsDownTheLayers) {
    std::vector<std::string> found = Violations(SAGEWOOD_SOURCE_DIR);
    EXPECT_TRUE(found.empty()) << Lines(found);
}

// A small tree with one fault of each kind, and files that break no rule.
TEST(LayeringTest, TheCheckFindsEachKindOfViolation) {
    // The process id keeps test runs going on at the same time out of each other's tree.
    const fs::path root = fs::temp_directory_path() / ("sagewood-layering-" + std::to_string(::getpid()));
    // Files left by an interrupted run under the same id would add findings of their own.
    fs::remove_all(root);
    auto write = [&root](const std::string& path, const std::string& text) {
        fs::create_directories((root / "src" / path).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Violations reads it.
        std::ofstream(root / "src" / path) << text;
    };
    write("core/Rule.cpp", "#include \"core/Rule.h\"\n#include \"ui/Panel.h\"\n");
    write("combat/Fight.h", "#pragma once\n  #  include \"presentation/Effects.h\"\n");
    write("foundation/Base.cpp", "#include \"persistence/Save.h\"\n");
    write("platform/audio/Out.cpp", "#include \"platform/headless/Silent.h\"\n");
    // The app layer may include everything, yet it is not exempt from the SDL rule.
    write("platform/web/Entry.cpp", "int main() { SDL_Init(0); }\n");
    write("map/Grid.cpp", "#include <SDL.h>\n");
    // Allowed: down the layers, the device side's own SDL, the assembly over everything, comments.
    write("ui/Panel.cpp", "#include \"core/Rule.h\"\n#include \"platform/ui/Canvas.h\"\n");
    write("platform/sdl/Device.cpp", "#include <SDL.h>\nvoid F() { SDL_Quit(); }\n");
    write("scene/Assembly.cpp", "#include \"ui/Panel.h\"\n#include \"autoplayer/AI.h\"\n");
    write("core/Quiet.cpp", "// #include \"ui/Panel.h\"\n/* SDL_Init\n #include \"ui/X.h\" */\n");

    std::vector<std::string> found = Violations(root);
    const std::vector<std::string> expected = {
        "src/core/Rule.cpp:2: rules includes interface header ui/Panel.h",
        "src/combat/Fight.h:2: rules includes interface header presentation/Effects.h",
        "src/foundation/Base.cpp:1: foundation includes rules header persistence/Save.h",
        "src/platform/audio/Out.cpp:1: reaches into a device side: platform/headless/Silent.h",
        "src/platform/web/Entry.cpp:1: calls SDL_Init outside src/platform/sdl/",
        "src/map/Grid.cpp:1: includes SDL outside src/platform/sdl/",
    };
    // Each message is searched for, since the directory walk promises no order.
    for (const std::string& e : expected) {
        EXPECT_NE(std::find(found.begin(), found.end(), e), found.end()) << "missing: " << e << "\n"
                                                                         << Lines(found);
    }
    // With six different messages found, an equal count shows that the allowed files added
    // nothing.
    EXPECT_EQ(found.size(), expected.size()) << Lines(found);
    // Reached even after a failed check, because EXPECT macros do not leave the test.
    fs::remove_all(root);
}

} // namespace
