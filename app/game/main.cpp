// The windowed game. Without options: the splash, then the level with its map behind the menu.
// With the runner's options it plays the level exactly as the headless runner does, in the window.
#include "GameOptions.h"
#include "RunFolder.h"
#include "SimLevel.h"
#include "WindowFrames.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/system/Application.h"
#include "platform/system/DataFolderLock.h"
#include "platform/system/Files.h"
#include "social/PlayerSocialService.h"
#include "social/SocialManager.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    using namespace sw;
    GameOptions options = GameOptions::Parse(argc, argv);
    if (options.help) {
        std::fputs(GameOptions::Usage().c_str(), stdout);
        return 0;
    }
    if (!options.error.empty()) {
        std::fprintf(stderr, "sagewood: %s\n%s", options.error.c_str(), GameOptions::Usage().c_str());
        return 2;
    }
    const SimOptions& run = options.run;
    bool ownFolder = false;
    if (run.saveDir) {
        std::error_code ec;
        auto status = std::filesystem::status(*run.saveDir, ec);
        if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
            std::fprintf(stderr, "sagewood: --save-dir %s is not a folder\n", run.saveDir->c_str());
            return 2;
        }
        Application::SetDataFolder(*run.saveDir);
    } else if (options.Driven()) {
        Application::SetDataFolder(RunFolder::Fresh());
        ownFolder = true;
    } else if (char* pref = SDL_GetPrefPath("", "sagewood")) {
        // The per-user folder SDL knows for this platform (on desktops the same as the default).
        Application::SetDataFolder(pref);
        SDL_free(pref);
    }
    std::string dataFolder = Application::DataFolder();
    DataFolderLock lock;
    if (std::string busy; !lock.Acquire(dataFolder, busy)) {
        std::fprintf(stderr, "sagewood: %s\n", busy.c_str());
        return 1;
    }
    Log::SetFile(Files::Join(dataFolder, "log.txt"));
    Random::Seed(run.seed ? *run.seed : Random::SeedFromClock());

    SdlDevice device;
    SdlDevice::Options win;
    win.width = options.width;
    win.height = options.height;
    win.fullScreen = options.fullScreen;
    win.software = options.software;
    if (!device.Open(win)) {
        Log::SetFile("");
        lock.Release();
        if (ownFolder) {
            RunFolder::Remove(dataFolder);
        }
        return 1;
    }
    WindowFrames frames(device, options);
    // A player's game keeps its achievements and scores on this device when the player agrees; a
    // run the command line drives has no service unless --social gives it one.
    if (!options.Driven() && !run.social) {
        SocialManager::UseService(PlayerSocialService::Factory());
    }
    int status = 0;
    {
        auto started = std::chrono::steady_clock::now();
        SimLevel level(run, &frames);
        bool ok = level.Run();
        double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (!ok) {
            std::fprintf(stderr, "sagewood: %s\n", level.Error().c_str());
            status = level.BadInput() ? 2 : 1;
        } else {
            if (run.json) {
                std::cout << level.SummaryJson(real) << std::endl;
            }
            status = frames.ShotsSaved() ? 0 : 1;
        }
    }
    Engine::Get().Reset();
    Engine::Get().SetDevice(nullptr);
    device.Close();
    SDL_Quit();
    Log::SetFile("");
    lock.Release();
    if (ownFolder) {
        RunFolder::Remove(dataFolder);
    }
    return status;
}
