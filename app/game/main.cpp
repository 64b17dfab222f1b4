// The windowed game. Until the level exists it opens the demo scene.
#include "GameOptions.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/demo/DemoScene.h"
#include "platform/system/Application.h"
#include "platform/system/DataFolderLock.h"
#include "platform/system/Files.h"

#include <SDL.h>

#include <cstdio>

int main(int argc, char** argv) {
    using namespace sw;
    GameOptions options = GameOptions::Parse(argc, argv);
    if (options.help) {
        std::fputs(GameOptions::Usage(), stdout);
        return 0;
    }
    if (!options.error.empty()) {
        std::fprintf(stderr, "sagewood: %s\n%s", options.error.c_str(), GameOptions::Usage());
        return 2;
    }
    // The per-user folder SDL knows for this platform (on desktops the same as the default).
    if (char* pref = SDL_GetPrefPath("", "sagewood")) {
        Application::SetDataFolder(pref);
        SDL_free(pref);
    }
    DataFolderLock lock;
    if (std::string busy; !lock.Acquire(Application::DataFolder(), busy)) {
        std::fprintf(stderr, "sagewood: %s\n", busy.c_str());
        return 1;
    }
    Log::SetFile(Files::Join(Application::DataFolder(), "log.txt"));
    if (options.hasSeed) {
        Random::Seed(options.seed);
    } else {
        Random::SeedFromClock();
    }

    SdlDevice device;
    SdlDevice::Options win;
    win.width = options.width;
    win.height = options.height;
    win.fullScreen = options.fullScreen;
    win.software = options.software;
    if (!device.Open(win)) {
        return 1;
    }
    Engine& engine = Engine::Get();
    engine.SetDevice(&device);
    DemoScene::Register(options.clickLog);
    engine.Scenes().LoadScene(DemoScene::kName);

    FramePacer pacer;
    double seconds = 1.0 / 60;
    for (int frame = 1; !Application::QuitRequested(); ++frame) {
        bool last = options.frames > 0 && frame >= options.frames;
        if (last && !options.screenshot.empty()) {
            device.RequestScreenshot(options.screenshot);
        }
        engine.Frame(seconds);
        if (frame == 1) {
            DemoScene::ReportStart();
        }
        if (last) {
            break;
        }
        // Screenshots run as fast as they can; play is held to the target frame rate.
        seconds = pacer.Wait(options.frames > 0 ? 0 : engine.GetTime().targetFrameRate);
        if (options.frames > 0) {
            seconds = 1.0 / engine.GetTime().targetFrameRate;
        }
    }
    int status = 0;
    if (!options.screenshot.empty()) {
        if (device.ScreenshotSaved()) {
            std::printf("screenshot: %s\n", options.screenshot.c_str());
        } else {
            status = 1;
        }
    }
    DemoScene::Report();
    engine.Reset();
    engine.SetDevice(nullptr);
    device.Close();
    SDL_Quit();
    return status;
}
