#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sw {

// The browser side of the application, for the WebAssembly build only.
//
// - The data folder lives in the browser's persistent storage (IndexedDB): it is loaded before the
//   game starts, and every change written to it (the stored preferences, the saved level) is copied
//   back soon after, and at once when the page is hidden or closed.
// - The frame is driven by the browser's animation frames, held to the engine's target frame rate.
// - What the first frame does not need (the music, the CJK fonts) is fetched after it.
// - The platform kind is web; a device with a touch screen asks for the touch interface, one with
//   a mouse gets the keyboard and mouse shortcuts.
// - The page and its tests read what the game publishes under Module.sagewood.state.
class WebPlatform {
public:
    // Where the persistent storage is mounted, and where the page's packed assets are.
    static constexpr const char* kDataFolder = "/persistent/sagewood";
    static constexpr const char* kAssetsFolder = "/assets";
    // The files that the page fetches after the first frame, by their paths, one a line.
    static constexpr const char* kLateAssetsList = "/late-assets.txt";

    // Reports the platform as web, points the data folder and the assets at the browser's
    // folders, mounts the persistent storage and starts loading it.
    static void Init();
    // Points the drawing at what a drawn page packs: the art rasterised at build time ("/art") and
    // the fonts cut to the game's texts ("/fonts"), unless the environment names others.
    static void UsePackedArtAndFonts();
    // True once the persistent storage has been read (or has failed: then the game runs with
    // what it has, and nothing is kept across reloads).
    static bool StorageReady();
    // Copies the data folder to the persistent storage now, if anything in it changed.
    static void FlushStorage();
    // The number of completed copies to the persistent storage since the page loaded.
    static int StorageFlushCount();
    // Called when the page is hidden or closed (a phone's tab put away, the browser closed), just
    // before the data folder is copied to the persistent storage: what it writes there goes too.
    static void OnPageHidden(std::function<void()> hidden);

    // One of the files fetched after the first frame is needed for it after all (the CJK font for a
    // player reading Chinese): it is fetched first, and the first frame waits for it.
    static void NeedBeforeFirstFrame(const std::string& path);
    // Hands the frame to the browser. `frame` gets the real seconds since the previous frame;
    // it first runs once the storage is ready, and never faster than the engine's target frame
    // rate. Does not return to the caller (the browser owns the loop from here).
    static void RunFrames(std::function<void(double seconds)> frame);

    // A touch screen is present (the browser reports touch points or a coarse pointer).
    static bool TouchCapable();
    // A mouse or another fine pointer is at hand (keyboard and mouse shortcuts make sense).
    static bool FinePointer();
    // The browser's preferred language as a tag with its script or region ("en-US", "zh-TW").
    static std::string BrowserLanguage();

    // What notches, rounded corners and system bars cover at each edge of the canvas, in canvas
    // pixels (the page measures the CSS safe-area insets).
    struct Insets {
        float left = 0, top = 0, right = 0, bottom = 0;
    };
    static Insets SafeAreaInsets();
    // The canvas's size on the page, in CSS pixels.
    static void CanvasSize(int& width, int& height);
    // Gives the canvas exactly `width` x `height` pixels (the page's CSS still stretches it over the
    // screen). SDL's software framebuffer is as big as the window in points while its resize
    // handling gives the canvas one pixel per device pixel: without WebGL, call this every frame.
    static void SetCanvasPixels(int width, int height);

    // A parameter of the page's address (`?play&mode=CLASSIC_NORMAL`): its value, "" for a bare
    // name, nothing when absent.
    static std::optional<std::string> QueryParameter(const std::string& name);

    // The touches the browser cancelled since the last call (a system gesture took them): their
    // identifiers, which SDL's finger ids are. SDL reports them as lifted.
    static std::vector<long long> TakeCancelledTouches();

    // Shows the page's failure screen with `message` (the game cannot run).
    static void ShowError(const std::string& message);

    // Publishes a JSON value under Module.sagewood.state[key] for the page and its tests.
    static void Publish(const std::string& key, const std::string& json);
};

} // namespace sw
