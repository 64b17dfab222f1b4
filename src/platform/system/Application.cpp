/*
 * Holds process-wide facts about the running program and its screen in two function-local statics,
 * which the static methods read and write. The device side pushes values in through setters; where
 * none was set, getters fall back to defaults or the environment. Requests travel the other way:
 * Quit and SetResolution just record a wish, which stays until ClearQuit or TakeRequest removes
 * it. Nothing here takes a lock around the shared state.
 */
#include "platform/system/Application.h"

#include "platform/system/Files.h"

#include <cctype>
#include <cstdlib>

namespace sw {

namespace {

struct AppState {
    PlatformKind platform =
#ifdef __EMSCRIPTEN__
        PlatformKind::WEB;
#else
        PlatformKind::DESKTOP;
#endif
    bool touchSet = false;
    bool touch = false;
    std::string language;
    bool languageSet = false;
    std::string dataFolder;
    bool quit = false;
    bool finePointer = true;
};

// Built on the first call, so code that runs during static initialization can already use it.
AppState& App() {
    static AppState s;
    return s;
}

struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 96;
    bool safeAreaSet = false;
    Screen::SafeArea safe;
    bool fullScreen = false;
    std::vector<Resolution> resolutions{{1280, 720}, {1920, 1080}};
    Screen::Request request;
};

ScreenState& Scr() {
    static ScreenState s;
    return s;
}

// An empty variable counts as unset. With neither variable present the result is a relative path,
// so it depends on the working directory.
std::string DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return Files::Join(xdg, "sagewood");
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return Files::Join(Files::Join(home, ".local/share"), "sagewood");
    }
    return "sagewood-data";
}

} // namespace

PlatformKind Application::Platform() {
    return App().platform;
}
void Application::SetPlatform(PlatformKind kind) {
    App().platform = kind;
}
bool Application::HasFinePointer() {
    return App().finePointer;
}
void Application::SetFinePointer(bool fine) {
    App().finePointer = fine;
}

// touchSet tells an explicit false from no answer at all: a mobile platform told false stays
// false.
bool Application::PrefersTouchInterface() {
    return App().touchSet ? App().touch : IsMobile();
}
void Application::SetPrefersTouchInterface(bool touch) {
    App().touch = touch;
    App().touchSet = true;
}

// A variable that normalizes to nothing, such as LC_ALL=C, does not end the search; the next one
// is tried.
std::string Application::SystemLanguage() {
    if (App().languageSet) {
        return App().language;
    }
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
        const char* v = std::getenv(var);
        if (v == nullptr) {
            continue;
        }
        // LANGUAGE may list several, "fr_CA:fr"; the first one is preferred.
        std::string first(v);
        first = first.substr(0, first.find(':'));
        std::string tag = NormalizeLanguageTag(first);
        if (!tag.empty()) {
            return tag;
        }
    }
    return "en";
}

void Application::SetSystemLanguage(const std::string& tag) {
    App().language = tag;
    App().languageSet = !tag.empty();
}

// Cuts the encoding or modifier, splits on "-" and "_", then fixes the case of each part by its
// length and position. "zh_TW.UTF-8" is cut to "zh_TW", splits into "zh" and "TW", and comes out
// as "zh-TW". Other parts just go to lower case, so "es-419" is unchanged.
std::string Application::NormalizeLanguageTag(const std::string& tag) {
    std::string s = tag.substr(0, tag.find_first_of(".@"));
    std::vector<std::string> parts;
    std::string part;
    // The added "-" closes the last part; without it "zh-TW" would yield "zh" alone.
    for (char c : s + "-") {
        if (c == '-' || c == '_') {
            if (!part.empty()) {
                parts.push_back(part);
            }
            part.clear();
        } else if (std::isalnum(static_cast<unsigned char>(c))) {
            part += c;
        } else {
            return "";
        }
    }
    auto alphaOnly = [](const std::string& p) {
        for (char c : p) {
            if (!std::isalpha(static_cast<unsigned char>(c))) {
                return false;
            }
        }
        return true;
    };
    if (parts.empty() || parts[0].size() < 2 || parts[0].size() > 3 || !alphaOnly(parts[0])) {
        return ""; // "C", "POSIX" and the like name no language
    }
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string p = parts[i];
        for (char& c : p) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (i > 0 && p.size() == 4 && alphaOnly(p)) {
            p[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(p[0])));
        } else if (i > 0 && p.size() == 2) {
            for (char& c : p) {
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
        }
        out += (i > 0 ? "-" : "") + p;
    }
    return out;
}

// The default is worked out once and kept, so later changes to the environment have no effect. The
// folder is made again on each call, and a failure to make it is not reported here.
std::string Application::DataFolder() {
    auto& s = App();
    if (s.dataFolder.empty()) {
        s.dataFolder = DefaultDataFolder();
    }
    Files::MakeDirs(s.dataFolder);
    return s.dataFolder;
}

// An empty folder brings the default back at the next DataFolder call.
void Application::SetDataFolder(const std::string& folder) {
    App().dataFolder = folder;
}
void Application::Quit() {
    App().quit = true;
}
bool Application::QuitRequested() {
    return App().quit;
}
void Application::ClearQuit() {
    App().quit = false;
}

int Screen::Width() {
    return Scr().width;
}
int Screen::Height() {
    return Scr().height;
}
float Screen::Dpi() {
    return Scr().dpi;
}

// Zero, negative and NaN values all fail the comparison and become 96.
void Screen::SetDpi(float dpi) {
    Scr().dpi = dpi > 0 ? dpi : 96.f;
}

// The fallback is computed at each call, so it follows SetSize.
Screen::SafeArea Screen::GetSafeArea() {
    auto& s = Scr();
    if (s.safeAreaSet) {
        return s.safe;
    }
    return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

bool Screen::FullScreen() {
    return Scr().fullScreen;
}
std::vector<Resolution> Screen::Resolutions() {
    return Scr().resolutions;
}

// Width, Height and FullScreen keep their old values until the device side reports new ones. A
// second request before TakeRequest replaces the first.
void Screen::SetResolution(int width, int height, bool fullScreen) {
    Scr().request = {true, width, height, fullScreen};
}

void Screen::SetSize(int width, int height) {
    Scr().width = width;
    Scr().height = height;
}

void Screen::SetSafeArea(const SafeArea& area) {
    Scr().safe = area;
    Scr().safeAreaSet = true;
}

void Screen::ResetSafeArea() {
    Scr().safeAreaSet = false;
}

void Screen::SetResolutions(std::vector<Resolution> list) {
    Scr().resolutions = std::move(list);
}
void Screen::SetFullScreenState(bool fullScreen) {
    Scr().fullScreen = fullScreen;
}

// Clearing after the copy makes each request come out as pending once.
Screen::Request Screen::TakeRequest() {
    Request r = Scr().request;
    Scr().request = {};
    return r;
}

} // namespace sw
