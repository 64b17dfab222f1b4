// Whole drawn frames of the largest map (EXPLORATION_HARD), fully revealed, seen whole, during a
// fight of about 300 units, drawn off screen by the SDL device with the accelerated and with the
// software renderer, on a 1920 x 1080 screen and on a phone's 390 x 844 points at 3x density.
// Each iteration is one engine frame; its CPU time on the game's thread is split into the game
// step (input, per-frame hooks, routines), the draw list's build, the renderer's drawing and
// handing the picture over. The median of each and the total's 99th percentile are counters, with
// the wall time, the process's peak memory and the C++ allocations a frame makes.
#include "FightStage.h"
#include "FrameClock.h"

#include "persistence/SaveData.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/draw/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/system/Application.h"
#include "platform/system/Prefs.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

// Under callgrind (--instr-atstart=no) only the measured frames are counted.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

// Every C++ allocation of the process is counted; the frames measured report theirs.
std::atomic<long> gAllocations{0};

void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n > 0 ? n : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
// The replacements pair malloc with free, which g++ cannot see through the inlined operators.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace sw;
using bench::At;
using bench::CpuSeconds;
using bench::WallSeconds;

// Arguments: width and height in pixels, density (pixels per point), software renderer, whether
// the software renderer keeps the ground's picture between frames (as the game does) or draws it
// anew each frame (the accelerated one always draws it anew).
void BM_FightFrameDrawn(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    Log::SetEchoToStderr(false);
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("sagewood-bench-level-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    Application::SetDataFolder(folder.string());
    Prefs::Reload();
    Random::Seed(5);
    auto density = static_cast<float>(state.range(2));
    // A phone: its touch interface, its density (the off-screen window has one pixel per point).
    Application::SetPrefersTouchInterface(density > 1);
    SdlDevice device;
    SdlDevice::Options o;
    o.width = static_cast<int>(state.range(0));
    o.height = static_cast<int>(state.range(1));
    o.hidden = true;
    o.audio = false;
    o.software = state.range(3) != 0;
    if (!device.Open(o)) {
        state.SkipWithError("no window");
        return;
    }
    Screen::SetDpi(96.f * density);
    Engine& engine = Engine::Get();
    engine.Reset();
    // The level is built and played into the fight without drawing; the frames measured draw.
    engine.SetDevice(nullptr);
    bench::FightStage stage;
    if (!stage.Build([&engine] { engine.Frame(1.0 / 30); }, true)) {
        state.SkipWithError("the level did not start");
        return;
    }
    bench::FightStage::ShowWholeMap();
    if (state.range(4) == 0) {
        Camera::Main()->stillLayerLast = Camera::Main()->stillLayerFirst - 1;
    }
    engine.SetDevice(&device);
    for (int i = 0; i < 10; ++i) {
        stage.Keep();
        engine.Frame(1.0 / 30); // textures are made in the first frames
    }
    std::vector<double> total, step, list, draw, present, wall;
    std::vector<double> allocations;
    for (std::vector<double>* v : {&total, &step, &list, &draw, &present, &wall, &allocations}) {
        v->reserve(static_cast<size_t>(state.max_iterations)); // no allocation of ours in the frames
    }
    double units = 0;
    double stillWhole = 0, stillParts = 0;
    CALLGRIND_START_INSTRUMENTATION;
    for (auto _ : state) {
        stage.Keep();
        double w0 = WallSeconds();
        long a0 = gAllocations.load(std::memory_order_relaxed);
        double t0 = CpuSeconds();
        engine.Frame(1.0 / 30);
        double cpu = CpuSeconds() - t0;
        allocations.push_back(static_cast<double>(gAllocations.load(std::memory_order_relaxed) - a0));
        wall.push_back((WallSeconds() - w0) * 1e3);
        const SdlDevice::PresentTimes& p = device.LastPresentTimes();
        state.SetIterationTime(cpu);
        total.push_back(cpu * 1e3);
        step.push_back((cpu - p.drawList - p.draw - p.present) * 1e3);
        list.push_back(p.drawList * 1e3);
        draw.push_back(p.draw * 1e3);
        present.push_back(p.present * 1e3);
        units += stage.Units();
        stillWhole += device.Draw().LastStats().stillWhole ? 1 : 0;
        stillParts += device.Draw().LastStats().stillParts;
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    // To look at what was measured: SAGEWOOD_BENCH_SHOT=PREFIX keeps the last frame of each case.
    if (const char* shot = std::getenv("SAGEWOOD_BENCH_SHOT"); shot != nullptr && *shot != '\0') {
        device.SaveScreenshot(std::string(shot) + "-" + std::to_string(state.range(0)) + "x" +
                              std::to_string(state.range(1)) + (o.software ? "-software" : "-opengl") +
                              (state.range(4) != 0 ? "" : "-anew") + ".png");
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.SetLabel(device.RendererName());
    state.counters["median_ms"] = At(total, 0.5);
    state.counters["p99_ms"] = At(total, 0.99);
    state.counters["step_ms"] = At(step, 0.5);
    state.counters["list_ms"] = At(list, 0.5);
    state.counters["draw_ms"] = At(draw, 0.5);
    state.counters["present_ms"] = At(present, 0.5);
    state.counters["wall_ms"] = At(wall, 0.5);
    state.counters["allocs"] = At(allocations, 0.5);
    state.counters["units"] = units / static_cast<double>(total.size());
    state.counters["quads"] = device.Draw().LastStats().quads;
    state.counters["calls"] = device.Draw().LastStats().geometryCalls;
    // How often the kept picture of the ground was drawn again whole, and in how many parts a frame.
    state.counters["still_whole"] = stillWhole / static_cast<double>(total.size());
    state.counters["still_parts"] = stillParts / static_cast<double>(total.size());
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    SaveData::ClearSavedGame();
    engine.Reset();
    engine.SetDevice(nullptr);
    device.Close();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FightFrameDrawn)
    ->ArgNames({"w", "h", "density", "software", "still"})
    ->Args({1920, 1080, 1, 0, 1})
    ->Args({1920, 1080, 1, 1, 1})
    ->Args({1920, 1080, 1, 1, 0})
    ->Args({1170, 2532, 3, 0, 1})
    ->Args({1170, 2532, 3, 1, 1})
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
