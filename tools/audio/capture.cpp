// sagewood-capture: plays a level as the headless runner does (same options), but through the
// real sound device and held to real time, so that SDL_AUDIODRIVER=disk records what a player
// would hear. Prints the runner's summary.
//
//     SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=level.raw build/tools/sagewood-capture
//         --mode CLASSIC_NORMAL --seed 7 --play --seconds 20 --script S.txt --json
// (one command line).
//
// The file holds 16-bit stereo samples at 48 kHz: sox -t raw -e signed -b 16 -c 2 -r 48000 level.raw
#include "SimLevel.h"
#include "SimOptions.h"

#include "platform/base/Random.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/system/Application.h"
#include "platform/system/Files.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>

int main(int argc, char** argv) {
    using namespace sw;
    std::vector<std::string> args(argv + 1, argv + argc);
    SimParseResult parsed = ParseSimOptions(args);
    if (!parsed.error.empty() || parsed.options.help) {
        std::cerr << "sagewood-capture: " << (parsed.error.empty() ? "the runner's options" : parsed.error)
                  << "\n"
                  << SimUsage();
        return 2;
    }
    const SimOptions& opt = parsed.options;
    Random::Seed(opt.seed ? *opt.seed : Random::SeedFromClock());
    std::string folder = (std::filesystem::temp_directory_path() / "sagewood-capture").string();
    std::filesystem::remove_all(folder);
    Files::MakeDirs(folder);
    Application::SetDataFolder(folder);

    SdlAudio audio;
    audio.Open();
    SimLevel level(opt);
    level.speaker = &audio;
    auto start = std::chrono::steady_clock::now();
    long long frame = 0;
    level.afterFrame = [&] {
        ++frame;
        std::this_thread::sleep_until(start +
                                      std::chrono::duration<double>(static_cast<double>(frame) / opt.fps));
    };
    bool ok = level.Run();
    double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (ok && opt.json) {
        std::cout << level.SummaryJson(real) << std::endl;
    } else if (!ok) {
        std::cerr << "sagewood-capture: " << level.Error() << "\n";
    }
    Engine::Get().Reset();
    Engine::Get().SetDevice(nullptr);
    audio.Close();
    SDL_Quit();
    std::filesystem::remove_all(folder);
    return ok ? 0 : 1;
}
