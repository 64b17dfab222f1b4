/*
 * Runs the SDL window through its life: Open creates the window and renderer and hands the
 * renderer to the texture, text and drawing helpers, and Close takes it all down in the opposite
 * direction. In each frame PollInput first carries out what the game asked of the screen, then
 * turns SDL's events into input state, and Present builds the draw list, draws it and shows it.
 * UpdateScreen is the one place that measures the window and passes the result to Screen and the
 * input translation, so each change of size has to go through it.
 */
#include "platform/sdl/SdlDevice.h"

#include "platform/audio/AudioListener.h"
#include "platform/base/Log.h"
#include "platform/draw/PixelImage.h"
#include "platform/input/Input.h"
#include "platform/system/Application.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sstream>
#include <vector>

namespace sw {

// Both sizes come back as 0 while there is no window.
void SdlDevice::WindowSize(int& w, int& h) const {
    w = h = 0;
    if (window != nullptr) {
        SDL_GetWindowSize(window, &w, &h);
    }
}

namespace {

// Only the difference between two readings means anything. On native builds time spent asleep or
// waiting does not count.
double ThreadSeconds() {
#ifdef __EMSCRIPTEN__
    return emscripten_get_now() / 1000.0;
#else
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
#endif
}

// SAGEWOOD_SAFE_AREA="left,top,right,bottom" insets in pixels, to try a notched phone's layout.
bool SafeAreaInsets(int& l, int& t, int& r, int& b) {
    const char* env = std::getenv("SAGEWOOD_SAFE_AREA");
    if (env == nullptr || *env == '\0') {
        return false;
    }
    std::string s(env);
    // With the commas turned into spaces, stream extraction reads the numbers: "0,44,0,34" gives
    // top 44 and bottom 34. Fewer than four numbers make the result false, and the caller then
    // ignores whatever was already filled in.
    for (char& c : s) {
        if (c == ',') {
            c = ' ';
        }
    }
    std::istringstream in(s);
    return static_cast<bool>(in >> l >> t >> r >> b);
}

} // namespace

SdlDevice::SdlDevice() = default;

SdlDevice::~SdlDevice() {
    Close();
}

bool SdlDevice::Open(const Options& o) {
    // Hints come before the things that read them: the screensaver hint is read when video starts,
    // and the scale quality when a texture is created. Click-through lets the click that focuses
    // the window also count as a click in the game.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Window: SDL video could not start: ") + SDL_GetError());
        return false;
    }
    // Without a display SDL falls back to drawing nowhere; a window nobody sees is no game. Drawing
    // off screen is for those who ask for it.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    bool invisible =
        driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    // The variable must name exactly the driver SDL chose. "dummy" asked for and "dummy" chosen
    // passes; "offscreen" chosen with the variable unset is refused.
    if (invisible && (asked == nullptr || std::strcmp(asked, driver) != 0)) {
        Log::Error("Window: there is no display to open it on (neither DISPLAY nor WAYLAND_DISPLAY is set). "
                   "Start the game on a desktop, or set SDL_VIDEODRIVER=offscreen to draw without one.");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    bool forceSoftware = o.software || (std::getenv("SAGEWOOD_RENDERER") != nullptr &&
                                        std::strcmp(std::getenv("SAGEWOOD_RENDERER"), "software") == 0);
    // With high DPI allowed, the renderer's output can have more pixels than the window has
    // points, so UpdateScreen measures both.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    if (o.hidden) {
        flags |= SDL_WINDOW_HIDDEN;
    }
    window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                              o.height, flags);
    if (window == nullptr) {
        Log::Error(std::string("Window: could not be opened: ") + SDL_GetError());
        return false;
    }
    if (!forceSoftware) {
        // Target textures are requested because pictures may be drawn into a texture first. No
        // vsync is asked for, so presenting is not what sets the pace of the loop.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (renderer == nullptr) {
            Log::Warning(std::string("Window: no accelerated renderer (") + SDL_GetError() +
                         "); drawing in software");
        }
    }
    if (renderer == nullptr) {
        // Left to itself SDL hands the software renderer's picture to the GPU driver as a texture:
        // that loads the very driver the software renderer is there to avoid (a hundred megabytes
        // of a software rasteriser on a machine without a GPU) and draws every frame a second time.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        Log::Error(std::string("Window: no renderer at all: ") + SDL_GetError());
        return false;
    }
    // What kind of machine this is, and the language its user reads.
    std::string platform = SDL_GetPlatform();
    // Other platforms leave the platform kind as it was.
    if (platform == "Android" || platform == "iOS") {
        Application::SetPlatform(PlatformKind::MOBILE);
    } else if (platform == "Emscripten") {
        Application::SetPlatform(PlatformKind::WEB);
    }
    // Only the first, most preferred locale is used: language "pt" with country "BR" becomes
    // "pt-BR" before it is normalised. The list is a single block, so one SDL_free releases it.
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // The region (or script) stays: "zh-TW" and "zh-CN" are different languages to a reader.
        if (locales[0].language != nullptr) {
            std::string tag = locales[0].language;
            if (locales[0].country != nullptr && *locales[0].country != '\0') {
                tag += std::string("-") + locales[0].country;
            }
            tag = Application::NormalizeLanguageTag(tag);
            if (!tag.empty()) {
                Application::SetSystemLanguage(tag);
            }
        }
        SDL_free(locales);
    }
    SDL_RendererInfo info;
    // "software" is the name of SDL's own software renderer; the drawing set-up below depends on
    // it.
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        rendererName = info.name;
    }
    textures.SetRenderer(renderer);
    text.SetRenderer(renderer);
    draw.SetRenderer(renderer, rendererName == "software", rendererName == "software");
    // Neither missing fonts nor a missing sound device makes Open fail.
    if (!fonts.Init()) {
        Log::Error("Text: some fonts are missing; their text is not drawn");
    }
    if (o.audio) {
        audio.Open();
    }
    AudioListener::SetVolume(AudioListener::Volume());

    std::vector<Resolution> modes;
    // A failed display query gives a negative index, for which display 0 stands in.
    int display = SDL_GetWindowDisplayIndex(window);
    for (int i = 0; i < SDL_GetNumDisplayModes(display < 0 ? 0 : display); ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(display < 0 ? 0 : display, i, &m) == 0) {
            Resolution r{m.w, m.h};
            // SDL lists one size once per refresh rate and pixel format, so repeats are dropped.
            if (std::find(modes.begin(), modes.end(), r) == modes.end()) {
                modes.push_back(r);
            }
        }
    }
    // Screen gets at least one resolution, the window's requested size if SDL reports none.
    if (modes.empty()) {
        modes.push_back({o.width, o.height});
    }
    // Smallest first, as the options list shows them.
    std::sort(modes.begin(), modes.end(), [](const Resolution& a, const Resolution& b) {
        // By width, then height: 1280x720, 1920x1080, 1920x1200.
        return a.width != b.width ? a.width < b.width : a.height < b.height;
    });
    Screen::SetResolutions(modes);
    Screen::SetFullScreenState(o.fullScreen);
    UpdateScreen();
    Log::Info("Window: " + std::to_string(Screen::Width()) + "x" + std::to_string(Screen::Height()) +
              " pixels, " + rendererName + " renderer" + (audio.Silent() ? ", silent" : ""));
    return true;
}

void SdlDevice::Close() {
    // Everything made with the renderer goes before it, because destroying an SDL renderer also
    // destroys its textures and would leave these caches with dead pointers. The pointers are
    // nulled, so a second Close, such as the destructor's, skips them.
    text.Clear();
    textures.Clear();
    fonts.Close();
    audio.Close();
    if (renderer != nullptr) {
        draw.Release();
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
        window = nullptr;
    }
}

void SdlDevice::UpdateScreen() {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    if (SDL_GetRendererOutputSize(renderer, &ow, &oh) != 0) {
        ow = ww;
        oh = wh;
    }
    Screen::SetSize(ow, oh);
    // A dense screen has more pixels than window points (a browser's device pixel ratio, a
    // desktop's scaling); phones say their density themselves.
    float dpi = 96.f * static_cast<float>(ow) / static_cast<float>(ww > 0 ? ww : ow);
    float ddpi = 0;
    if (Application::IsMobile() &&
        SDL_GetDisplayDPI(std::max(0, SDL_GetWindowDisplayIndex(window)), &ddpi, nullptr, nullptr) == 0 &&
        ddpi > dpi) {
        dpi = ddpi;
    }
    Screen::SetDpi(dpi);
    input.SetGeometry(ww, wh, ow, oh);
    int l = 0, t = 0, r = 0, b = 0;
    // Insets are counted from the top, but the safe area's origin is at the bottom left. On a
    // 1000x2000 screen, insets of 100 at the top and 50 at the bottom give {0, 50, 1000, 1850}.
    if (SafeAreaInsets(l, t, r, b)) {
        Screen::SetSafeArea({static_cast<float>(l), static_cast<float>(b), static_cast<float>(ow - l - r),
                             static_cast<float>(oh - t - b)});
    } else {
        Screen::SetSafeArea({0, 0, static_cast<float>(ow), static_cast<float>(oh)});
    }
    // Read back from the window, so that Screen follows its real state. The desktop full-screen
    // flag contains this bit, so the test covers both kinds.
    Screen::SetFullScreenState((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0);
}

void SdlDevice::ApplyRequests() {
    Screen::Request req = Screen::TakeRequest();
    if (req.pending) {
        if (req.fullScreen) {
            SDL_DisplayMode mode;
            if (SDL_GetWindowDisplayMode(window, &mode) == 0) {
                mode.w = req.width;
                mode.h = req.height;
                SDL_SetWindowDisplayMode(window, &mode);
            }
            SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else {
            SDL_SetWindowFullscreen(window, 0);
            SDL_SetWindowSize(window, req.width, req.height);
        }
        // Measured at once, so this frame already works with the new size before any resize event
        // arrives.
        UpdateScreen();
    }
    bool wantGrab = Input::GetCursorLock() == CursorLockMode::CONFINED;
    // The last state is remembered so that SDL is called only on a change.
    if (wantGrab != grabbed) {
        SDL_SetWindowGrab(window, wantGrab ? SDL_TRUE : SDL_FALSE);
        grabbed = wantGrab;
    }
}

void SdlDevice::PollInput(InputState& in) {
    if (window == nullptr) {
        return;
    }
    // Before any event is read, so that pointer positions are translated with the geometry that is
    // now in force.
    ApplyRequests();
    input.BeginFrame(in);
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        if (e.type == SDL_QUIT) {
            Application::Quit();
        } else if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                                 e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)) {
            UpdateScreen();
        } else if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
            // A reset loses the contents of target textures, so a picture kept in one has to be
            // drawn again.
            draw.ForgetStillPicture();
        } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_LEAVE) {
            in.mousePresent = false;
        }
        // The input translation sees every event, including those handled above.
        input.Apply(e, in);
    }
}

bool SdlDevice::ReadPixels(PixelImage& out) const {
    int w = 0, h = 0;
    if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        return false;
    }
    // Four bytes per pixel without padding: 1280x720 takes 3,686,400 bytes.
    std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) != 0) {
        return false;
    }
    // Every fourth byte is alpha. It is made opaque, so that leftover alpha in the back buffer
    // does not show as transparency in the PNG.
    for (size_t i = 3; i < px.size(); i += 4) {
        px[i] = 255;
    }
    out = PixelImage(w, h, std::move(px));
    return true;
}

// Overwrites the back buffer, but the window keeps showing the last presented frame.
bool SdlDevice::SaveScreenshot(const std::string& path) {
    if (renderer == nullptr) {
        return false;
    }
    drawList.Build();
    draw.Draw(drawList);
    PixelImage img;
    bool saved = ReadPixels(img) && img.SavePng(path);
    if (!saved) {
        Log::Error("Screenshot could not be saved to " + path);
    }
    return saved;
}

// Only the path is kept until Present; a second request before then replaces the first.
void SdlDevice::RequestScreenshot(const std::string& path) {
    screenshotPath = path;
    screenshotSaved = false;
}

void SdlDevice::Present() {
    // A pending screenshot forces a drawn frame even while presenting is switched off.
    if (renderer == nullptr || (!presenting && screenshotPath.empty())) {
        return;
    }
    double t0 = ThreadSeconds();
    drawList.Build();
    double t1 = ThreadSeconds();
    draw.Draw(drawList);
    double t2 = ThreadSeconds();
    // The picture is read before SDL_RenderPresent, after which the back buffer's contents are
    // undefined. Its cost falls between t2 and t3, so a frame with a screenshot reports a longer
    // present time.
    if (!screenshotPath.empty()) {
        PixelImage img;
        screenshotSaved = ReadPixels(img) && img.SavePng(screenshotPath);
        if (!screenshotSaved) {
            Log::Error("Screenshot could not be saved to " + screenshotPath);
        }
        // Cleared after a failure too, so a bad path is tried once and not on every frame.
        screenshotPath.clear();
    }
    SDL_RenderPresent(renderer);
    double t3 = ThreadSeconds();
    presentTimes = {t1 - t0, t2 - t1, t3 - t2};
}

} // namespace sw
