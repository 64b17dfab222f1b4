#pragma once

#include <string>
#include <vector>

namespace sw {

enum class PlatformKind { DESKTOP, MOBILE, WEB };

struct Resolution {
    int width = 0;
    int height = 0;
    bool operator==(const Resolution&) const = default;
};

// Facts about where the game runs, and the screen. The device side fills in the screen values;
// headless runs keep the defaults (a 1280 x 720 desktop).
class Application {
public:
    static PlatformKind Platform();
    static void SetPlatform(PlatformKind kind);
    // Desktop operating systems with a keyboard and a fine pointer.
    static bool IsDesktop() { return Platform() == PlatformKind::DESKTOP; }
    static bool IsMobile() { return Platform() == PlatformKind::MOBILE; }
    static bool IsWeb() { return Platform() == PlatformKind::WEB; }
    // The device is used by touch first: true on mobile platforms, and in a browser on a device
    // with a touch screen. Chooses the touch interface at first start.
    static bool PrefersTouchInterface();
    static void SetPrefersTouchInterface(bool touch);

    // A mouse or other fine pointer is the main input (false on touch-only devices).
    static bool HasFinePointer();
    static void SetFinePointer(bool fine);

    // The system language as a tag with its script or region when the system names one ("en-US",
    // "zh-Hans-CN", "zh-TW", "ja"), from the environment unless the device side set it.
    static std::string SystemLanguage();
    // What the device reports; an empty tag forgets it, and the environment speaks again.
    static void SetSystemLanguage(const std::string& tag);
    // "zh_TW.UTF-8", "ZH-hant-tw" and "zh-Hant-TW" all become "zh-Hant-TW": language in lower case,
    // script in title case, region in upper case, with the encoding and any "@modifier" dropped.
    // Empty for "C", "POSIX" and what is not a language.
    static std::string NormalizeLanguageTag(const std::string& tag);

    // The per-user data folder (created on first use).
    static std::string DataFolder();
    static void SetDataFolder(const std::string& folder);

    static void Quit();
    static bool QuitRequested();
    static void ClearQuit();
};

// The screen: size in pixels, the device's safe area, resolutions and full screen.
class Screen {
public:
    static int Width();
    static int Height();
    // Pixels per inch; 96 on an ordinary desktop screen, two or three times that on phones.
    static float Dpi();
    // x, y from the bottom left, in pixels: the part of the screen no notch or bar covers.
    struct SafeArea {
        float x = 0, y = 0, width = 0, height = 0;
    };
    static SafeArea GetSafeArea();
    static bool FullScreen();
    static std::vector<Resolution> Resolutions();
    static void SetResolution(int width, int height, bool fullScreen);

    // Set by the device side.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(const SafeArea& area);
    // Back to no notch and no bar: the whole screen is safe.
    static void ResetSafeArea();
    static void SetResolutions(std::vector<Resolution> list);
    static void SetFullScreenState(bool fullScreen);
    // The device applies a requested resolution change on its next frame.
    struct Request {
        bool pending = false;
        int width = 0, height = 0;
        bool fullScreen = false;
    };
    static Request TakeRequest();
};

} // namespace sw
