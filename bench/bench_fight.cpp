// The frame of a heavy fight: the largest map (EXPLORATION_HARD), all eight dark barracks arrived,
// a ring of towers and barracks round the tree, and a few hundred units of both sides kept on the
// map. Each iteration is one whole engine frame; besides Google Benchmark's mean, the median, the
// 99th percentile and the worst of the frame's CPU time are reported as counters, and apart from
// them the frames that take an autosave.
#include "FightStage.h"
#include "FrameClock.h"

#include "combat/UnitLogic.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "map/TileLogic.h"
#include "persistence/SaveData.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/scene/Engine.h"
#include "platform/system/Application.h"
#include "platform/system/Prefs.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

using namespace sw;
using bench::CpuSeconds;
using bench::WallSeconds;

struct Fight {
    HeadlessDevice device{30};
    bench::FightStage stage;

    Fight() {
        Log::SetEchoToStderr(false);
        auto folder =
            std::filesystem::temp_directory_path() / ("sagewood-bench-fight-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        Application::SetDataFolder(folder.string());
        Prefs::Reload();
        Random::Seed(2024);
        Engine& engine = Engine::Get();
        engine.Reset();
        engine.SetDevice(&device);
        // Game logic only: the headless draw list is no renderer.
        device.SetKeepDrawList(false);
        if (!stage.Build([this] { device.Step(); }, false)) {
            std::fprintf(stderr, "the level never started\n");
            std::exit(1);
        }
        TileLogic& grid = *Hub()->tileLogic;
        std::printf("map %dx%d, %zu dark barracks, %zu towers and barracks\n", grid.SizeX(), grid.SizeY(),
                    stage.DarkSpots(), stage.FriendlySpots());
    }
};

Fight& TheFight() {
    static Fight fight;
    return fight;
}

// Every this many frames an autosave is due.
constexpr int kSaveEvery = 100;

// One fight frame after another; an autosave falls due every kSaveEvery frames. With the argument 1
// the frame also waits for the save's files to be written and switched in, as it did when the
// save was written on the frame. Besides the CPU time of the game's thread, each frame's wall time
// is kept: a disk's flush costs the frame time without costing CPU.
void BM_FightFrame(benchmark::State& state) {
    Fight& f = TheFight();
    bool waitForWrite = state.range(0) == 1;
    SaveData::FinishSaving();
    std::vector<double> frames;
    std::vector<double> walls;
    std::vector<double> saveCpu;
    std::vector<double> saveWall;
    double units = 0;
    double bullets = 0;
    int n = 0;
    for (auto _ : state) {
        f.stage.Keep();
        bool due = ++n % kSaveEvery == 0;
        if (due) {
            Hub()->State().saveTime = LevelLogic::kAutosaveSeconds + 1;
        }
        double w0 = WallSeconds();
        double t0 = CpuSeconds();
        f.device.Step();
        if (waitForWrite) {
            SaveData::FinishSaving();
        }
        double cpu = CpuSeconds() - t0;
        double wall = WallSeconds() - w0;
        state.SetIterationTime(cpu);
        (due ? saveCpu : frames).push_back(cpu * 1e6);
        (due ? saveWall : walls).push_back(wall * 1e6);
        const SpawnedUnits& c = Hub()->unitLogic->spawnedUnits;
        units += c.soldiers + c.heavies + c.darkSoldiers + c.darkHeavies;
        bullets += Hub()->unitLogic->AliveBullets();
    }
    SaveData::FinishSaving();
    auto at = bench::At;
    state.counters["median_us"] = at(frames, 0.5);
    state.counters["p99_us"] = at(frames, 0.99);
    state.counters["max_us"] = at(frames, 1);
    state.counters["wall_max_us"] = at(walls, 1);
    state.counters["save_median_us"] = at(saveCpu, 0.5);
    state.counters["save_max_us"] = at(saveCpu, 1);
    state.counters["save_wall_median_us"] = at(saveWall, 0.5);
    state.counters["save_wall_max_us"] = at(saveWall, 1);
    state.counters["saves"] = static_cast<double>(saveCpu.size());
    state.counters["units"] = units / static_cast<double>(n);
    state.counters["bullets"] = bullets / static_cast<double>(n);
    state.counters["running"] = Hub()->State().gameStarted ? 1 : 0;
    state.counters["failing"] = Hub()->State().autosaveFailing ? 1 : 0;
}
BENCHMARK(BM_FightFrame)
    ->ArgName("write_on_frame")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
