// The headless runner: plays the game without a window, on a virtual clock, and reports what
// happened as JSON. The backbone of integration tests and benchmarks.
#include "SimOptions.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/headless/HeadlessDevice.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>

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

    uint64_t seed = opt.seed ? *opt.seed : Random::SeedFromClock();
    Random::Seed(seed);

    HeadlessDevice device(opt.fps);
    Engine& engine = Engine::Get();
    engine.SetDevice(&device);
    device.SetKeepDrawList(false);

    auto started = std::chrono::steady_clock::now();
    // Without a limit, one second of game time.
    int maxFrames = opt.frames ? *opt.frames : -1;
    float seconds = opt.seconds ? *opt.seconds : (opt.frames ? -1.f : 1.f);
    // A paused game makes no game time: never run more than this many frames for --seconds.
    long long cap = seconds >= 0 ? static_cast<long long>(seconds * opt.fps * 4) + 1000 : 0;
    long long frames = 0;
    while (true) {
        if (maxFrames >= 0 && frames >= maxFrames) {
            break;
        }
        if (seconds >= 0 && (engine.GetTime().time + 1e-6 >= seconds || frames >= cap)) {
            break;
        }
        device.Step();
        ++frames;
    }
    double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    if (opt.json) {
        nlohmann::ordered_json summary;
        summary["seed"] = seed;
        summary["frames"] = frames;
        summary["gameSeconds"] = engine.GetTime().time;
        summary["realSeconds"] = real;
        std::cout << summary.dump(2) << std::endl;
    }
    engine.Reset();
    engine.SetDevice(nullptr);
    return 0;
}
