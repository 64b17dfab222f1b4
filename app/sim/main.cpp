// The headless runner: plays the game without a window, on a virtual clock, and reports what
// happened as JSON. The backbone of integration tests and benchmarks.
#include "RunFolder.h"
#include "SimLevel.h"
#include "SimOptions.h"
#include "SimSeeds.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Engine.h"
#include "platform/system/Application.h"
#include "platform/system/DataFolderLock.h"
#include "platform/system/Files.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    using namespace sw;
    std::vector<std::string> args(argv + 1, argv + argc);
    SimParseResult parsed = ParseSimOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "sagewood-sim: " << parsed.error << "\n";
        return 2;
    }
    const SimOptions& opt = parsed.options;
    if (opt.help) {
        std::cout << SimUsage();
        return 0;
    }
    if (opt.seeds) {
        return SimSeeds::Run(args, opt);
    }
    Random::Seed(opt.seed ? *opt.seed : Random::SeedFromClock());
    bool ownFolder = !opt.saveDir;
    if (opt.saveDir) {
        std::error_code ec;
        auto status = std::filesystem::status(*opt.saveDir, ec);
        if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
            std::cerr << "sagewood-sim: --save-dir " << *opt.saveDir << " is not a folder\n";
            return 2;
        }
        // Continuing needs a save: a folder that is not there has none, and is not made here.
        if (opt.resume && !std::filesystem::exists(status)) {
            std::cerr << "sagewood-sim: no saved level to continue: the folder " << *opt.saveDir
                      << " does not exist\n";
            return 1;
        }
    }
    std::string dataFolder = ownFolder ? RunFolder::Fresh() : *opt.saveDir;
    Files::MakeDirs(dataFolder);
    Application::SetDataFolder(dataFolder);
    Log::SetEchoToStderr(std::getenv("SAGEWOOD_SIM_QUIET") == nullptr);
    DataFolderLock lock;
    if (std::string busy; !lock.Acquire(dataFolder, busy)) {
        std::cerr << "sagewood-sim: " << busy << "\n";
        return 1;
    }
    // As the game does: the debug log, with the lines not shown on stderr, beside the saves.
    Log::SetFile(Files::Join(dataFolder, "log.txt"));

    auto started = std::chrono::steady_clock::now();
    SimLevel level(opt);
    bool ok = level.Run();
    double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!ok) {
        std::cerr << "sagewood-sim: " << level.Error() << "\n";
        Engine::Get().Reset();
        Log::SetFile("");
        if (ownFolder) {
            RunFolder::Remove(dataFolder);
        }
        return level.BadInput() ? 2 : 1;
    }
    if (opt.json) {
        std::cout << level.SummaryJson(real) << std::endl;
    }
    Engine::Get().Reset();
    Engine::Get().SetDevice(nullptr);
    Log::SetFile("");
    if (ownFolder) {
        RunFolder::Remove(dataFolder);
    }
    return 0;
}
