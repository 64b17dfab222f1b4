// The frame of a heavy fight: the largest map (EXPLORATION_HARD), all eight dark barracks arrived,
// a ring of towers and barracks round the tree, and a few hundred units of both sides kept on the
// map. Each iteration is one whole engine frame; besides Google Benchmark's mean, the median, the
// 99th percentile and the worst of the frame's CPU time are reported as counters, and apart from
// them the frames that take an autosave.
#include "combat/DarkHeavy.h"
#include "combat/DarkSoldier.h"
#include "combat/Heavy.h"
#include "combat/Soldier.h"
#include "combat/UnitLogic.h"
#include "core/LevelContent.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "persistence/SaveData.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/system/Application.h"
#include "platform/system/Prefs.h"
#include "scene/LevelScene.h"
#include "ui/CanvasLogic.h"
#include "ui/GameModePanel.h"
#include "ui/MainMenuPanel.h"
#include "ui/UILogic.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

namespace {

using namespace sw;

// Units of each side kept on the map.
constexpr int kUnitsPerSide = 150;

struct Fight {
    HeadlessDevice device{30};
    std::vector<Tile*> darkSpots;
    std::vector<Tile*> friendlySpots;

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
        LevelScene::Register();
        engine.Scenes().LoadScene(LevelScene::kName);
        Hub()->levelLogic->startMode = GameMode::EXPLORATION_HARD;
        bool up = device.StepUntil(
            [] {
                CanvasLogic* c = UILogic::CurrentCanvas();
                return c != nullptr && c->mainMenuPanel && c->mainMenuPanel->IsUp();
            },
            30 * 600);
        if (!up) {
            std::fprintf(stderr, "the level never reached its menu\n");
            std::exit(1);
        }
        GameModePanel* panel = UILogic::CurrentCanvas()->mainMenuPanel->gameModePanel.Get();
        panel->SelectGameMode(Hub()->State().gameMode, true);
        panel->SelectGameModeAndPlay();
        device.StepUntil([] { return Hub()->State().gameStarted; }, 30 * 60);
        LevelGameState& s = Hub()->State();
        // Every arrival at once, one a frame.
        s.constructed.roots = 1;
        s.spawnTime = 1e6f;
        device.StepFrames(static_cast<int>(s.arriveList.size()) + 1);
        TileLogic& grid = *Hub()->tileLogic;
        for (int x = 0; x < grid.SizeX(); ++x) {
            for (int y = 0; y < grid.SizeY(); ++y) {
                if (grid.GetTile(x, y)->type == TileType::DARK_BARRACKS) {
                    darkSpots.push_back(grid.GetTile(x, y));
                }
            }
        }
        // The defence: every free road tile within two of the tree, towers and barracks in turn.
        Tile* sage = grid.sageTile.Get();
        int k = 0;
        for (int dx = -2; dx <= 2; ++dx) {
            for (int dy = -2; dy <= 2; ++dy) {
                Tile* t = grid.GetTile(sage->posX + dx, sage->posY + dy);
                if (t != nullptr && t != sage && t->inRoad && t->type == TileType::EMPTY) {
                    t->TransformTileTo(k++ % 3 == 2 ? TileType::BARRACKS : TileType::PROTECTOR, false);
                    friendlySpots.push_back(t);
                }
            }
        }
        std::printf("map %dx%d, %zu dark barracks, %zu towers and barracks\n", grid.SizeX(), grid.SizeY(),
                    darkSpots.size(), friendlySpots.size());
    }

    static void Place(Unit* u, Tile* t) {
        Vec3 p = t->gameObject()->Position();
        u->gameObject()->SetPosition({p.x, p.y - 0.2f, u->gameObject()->Position().z});
        u->standingTile = Ref<Tile>(t);
    }

    // Keeps the stage standing, so that the level never ends and the fight never thins out:
    // every structure back to full health before each frame.
    void Heal() {
        TileLogic& grid = *Hub()->tileLogic;
        for (int x = 0; x < grid.SizeX(); ++x) {
            for (int y = 0; y < grid.SizeY(); ++y) {
                Tile* t = grid.GetTile(x, y);
                if (t->alive) {
                    t->health = t->maxHealth;
                }
            }
        }
    }

    // Refills both sides: dark units at their barracks, the player's at the ring.
    void TopUp() {
        UnitLogic& units = *Hub()->unitLogic;
        const SpawnedUnits& n = units.spawnedUnits;
        while (n.darkSoldiers + n.darkHeavies < kUnitsPerSide && !darkSpots.empty()) {
            Tile* at = darkSpots[static_cast<size_t>(Random::Range(0, static_cast<int>(darkSpots.size())))];
            Place(Random::Value() < 0.25f ? static_cast<Unit*>(units.GetDarkHeavy(false))
                                          : static_cast<Unit*>(units.GetDarkSoldier(false)),
                  at);
        }
        while (n.soldiers + n.heavies < kUnitsPerSide && !friendlySpots.empty()) {
            Tile* at =
                friendlySpots[static_cast<size_t>(Random::Range(0, static_cast<int>(friendlySpots.size())))];
            Place(Random::Value() < 0.25f ? static_cast<Unit*>(units.GetHeavy(false))
                                          : static_cast<Unit*>(units.GetSoldier(false)),
                  at);
        }
    }
};

Fight& TheFight() {
    static Fight fight;
    return fight;
}

// The game thread's own CPU time: a save's write on its thread is not the frame's.
double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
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
    // Let the armies meet first.
    for (int i = 0; i < 30 * 20; ++i) {
        f.Heal();
        f.TopUp();
        f.device.Step();
    }
    SaveData::FinishSaving();
    std::vector<double> frames;
    std::vector<double> walls;
    std::vector<double> saveCpu;
    std::vector<double> saveWall;
    double units = 0;
    double bullets = 0;
    int n = 0;
    for (auto _ : state) {
        f.Heal();
        f.TopUp();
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
    auto at = [](std::vector<double>& v, double q) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[static_cast<size_t>(q * static_cast<double>(v.size() - 1))];
    };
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
