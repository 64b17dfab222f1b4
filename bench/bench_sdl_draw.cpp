// Whole frames of the level drawn by the SDL device off screen (SDL_VIDEODRIVER=offscreen unless a
// display is given), with the accelerated and with the software renderer: the largest map
// (EXPLORATION_HARD) with every tile shown, seen whole, in a fight of a few hundred units. Each
// iteration is one engine frame, game logic and drawing; CPU time per frame is the measure.
#include "camera/LevelCameraLogic.h"
#include "combat/DarkSoldier.h"
#include "combat/Soldier.h"
#include "combat/UnitLogic.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/system/Application.h"
#include "platform/system/Prefs.h"
#include "scene/GameStartup.h"
#include "ui/CanvasLogic.h"
#include "ui/GameModePanel.h"
#include "ui/MainMenuPanel.h"
#include "ui/UILogic.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace sw;

// Measures the CPU time of whole frames, game step and drawing, in a battle kept at a steady
// strength. A run opens a hidden device, plays through the menu into a level, puts buildings round
// the sage and shows the whole map, then runs warm-up frames before the timed ones. Ahead of each
// warm-up and timed frame, living tiles are healed and both sides' units topped up, outside the
// measured time. The engine is shared by the process, so each run resets it at the start.
constexpr int kUnitsPerSide = 150;

// This clock adds up the CPU time of all the process's threads, so work a renderer does on other
// threads counts, while waiting does not.
double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The step is a fixed 1/30 s of game time however long the frame took, so 300 frames are ten
// seconds of play on any machine.
void Frame() {
    Engine::Get().Frame(1.0 / 30);
}

// Tests done before each frame and once more at the end, so a condition already met costs no frame
// and one met by the very last frame still counts.
bool FramesUntil(bool (*done)(), int most) {
    for (int i = 0; i < most && !done(); ++i) {
        Frame();
    }
    return done();
}

// The fight of bench_fight on the whole revealed map, seen through the far view.
bool SetUpFight() {
    auto folder =
        std::filesystem::temp_directory_path() / ("sagewood-bench-draw-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    Application::SetDataFolder(folder.string());
    Prefs::Reload();
    Random::Seed(2024);
    std::string error;
    if (!GameStartup::Begin(GameStartup::First::LEVEL, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    Hub()->levelLogic->startMode = GameMode::EXPLORATION_HARD;
    auto menuUp = [] {
        CanvasLogic* c = UILogic::CurrentCanvas();
        return c != nullptr && c->mainMenuPanel && c->mainMenuPanel->IsUp();
    };
    if (!FramesUntil(menuUp, 30 * 600)) {
        return false;
    }
    GameModePanel* panel = UILogic::CurrentCanvas()->mainMenuPanel->gameModePanel.Get();
    panel->SelectGameMode(Hub()->State().gameMode, true);
    panel->SelectGameModeAndPlay();
    if (!FramesUntil([] { return Hub()->State().gameStarted; }, 30 * 60)) {
        return false;
    }
    LevelGameState& s = Hub()->State();
    s.constructed.roots = 1;
    s.spawnTime = 1e6f;
    for (size_t i = 0; i <= s.arriveList.size(); ++i) {
        Frame();
    }
    TileLogic& grid = *Hub()->tileLogic;
    Tile* sage = grid.sageTile.Get();
    // k counts only the tiles changed and runs on across columns, so every third one changed
    // becomes BARRACKS: k = 0 and 1 give PROTECTOR, k = 2 gives BARRACKS.
    for (int dx = -2, k = 0; dx <= 2; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
            Tile* t = grid.GetTile(sage->posX + dx, sage->posY + dy);
            if (t != nullptr && t != sage && t->inRoad && t->type == TileType::EMPTY) {
                t->TransformTileTo(k++ % 3 == 2 ? TileType::BARRACKS : TileType::PROTECTOR, false);
            }
        }
    }
    // Every tile shown, the whole map in view.
    for (int x = 0; x < grid.SizeX(); ++x) {
        for (int y = 0; y < grid.SizeY(); ++y) {
            if (!grid.GetTile(x, y)->gameObject()->ActiveInHierarchy()) {
                grid.GetTile(x, y)->Show(true);
            }
        }
    }
    LevelCameraLogic* cam = UILogic::Current()->cameraLogic.Get();
    cam->ZoomCamera(cam->zoomMax, 0, true);
    // The bounds are read after the zoom call, so the centre follows from their values at that
    // point: bounds of -10 and 30 give x = 10.
    cam->MoveCamera({(cam->leftBound + cam->rightBound) / 2, (cam->bottomBound + cam->topBound) / 2}, 0,
                    true);
    return true;
}

void KeepTheFightGoing() {
    TileLogic& grid = *Hub()->tileLogic;
    std::vector<Tile*> dark, friendly;
    for (int x = 0; x < grid.SizeX(); ++x) {
        for (int y = 0; y < grid.SizeY(); ++y) {
            Tile* t = grid.GetTile(x, y);
            // Only living tiles are healed; one already dead stays as it is.
            if (t->alive) {
                t->health = t->maxHealth;
            }
            if (t->type == TileType::DARK_BARRACKS) {
                dark.push_back(t);
            } else if (t->type == TileType::PROTECTOR || t->type == TileType::BARRACKS) {
                friendly.push_back(t);
            }
        }
    }
    UnitLogic& units = *Hub()->unitLogic;
    // A reference, not a copy: the loops below can end only because the counts they test rise as
    // units are made.
    const SpawnedUnits& n = units.spawnedUnits;
    auto place = [](Unit* u, Tile* t) {
        Vec3 p = t->gameObject()->Position();
        u->gameObject()->SetPosition({p.x, p.y - 0.2f, u->gameObject()->Position().z});
        // The tile is set along with the position so that the two agree; z stays the unit's own.
        u->standingTile = Ref<Tile>(t);
    };
    auto pick = [](const std::vector<Tile*>& v) {
        return v[static_cast<size_t>(Random::Range(0, static_cast<int>(v.size())))];
    };
    // At 130 of 150 units this adds 20. The test for an empty list is needed because pick would
    // have nothing to index.
    while (n.darkSoldiers + n.darkHeavies < kUnitsPerSide && !dark.empty()) {
        place(units.GetDarkSoldier(false), pick(dark));
    }
    while (n.soldiers + n.heavies < kUnitsPerSide && !friendly.empty()) {
        place(units.GetSoldier(false), pick(friendly));
    }
}

// Both setenv calls pass 0 last, so a driver already chosen in the environment is kept, and they
// come before the device is opened.
void BM_LevelFightFrame(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    Log::SetEchoToStderr(false);
    Engine& engine = Engine::Get();
    engine.Reset();
    SdlDevice device;
    SdlDevice::Options o;
    o.width = static_cast<int>(state.range(0));
    o.height = static_cast<int>(state.range(1));
    o.hidden = true;
    o.audio = false;
    o.software = state.range(2) != 0;
    if (!device.Open(o)) {
        state.SkipWithError("no window");
        return;
    }
    engine.SetDevice(&device);
    if (!SetUpFight()) {
        state.SkipWithError("the level did not start");
        // The engine outlives this call but the device is local to it, so the engine's pointer is
        // cleared before returning.
        engine.Reset();
        engine.SetDevice(nullptr);
        return;
    }
    for (int i = 0; i < 30 * 10; ++i) { // the armies meet, textures and text are made
        KeepTheFightGoing();
        Frame();
    }
    std::vector<double> frames;
    for (auto _ : state) {
        KeepTheFightGoing();
        double t0 = CpuSeconds();
        Frame();
        double cpu = CpuSeconds() - t0;
        state.SetIterationTime(cpu);
        frames.push_back(cpu * 1e3);
    }
    std::sort(frames.begin(), frames.end());
    auto at = [&frames](double q) {
        // Needs sorted, non-empty frames and rounds the index down: with 300 frames the median is
        // entry 149 and the 99th percentile entry 296.
        return frames[static_cast<size_t>(q * static_cast<double>(frames.size() - 1))];
    };
    state.SetLabel(device.RendererName());
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    // The drawing figures, like the unit count below, describe the last frame alone, and are read
    // before the engine is reset and the device closed.
    state.counters["quads"] = device.Draw().LastStats().quads;
    state.counters["calls"] = device.Draw().LastStats().geometryCalls;
    const SpawnedUnits& n = Hub()->unitLogic->spawnedUnits;
    state.counters["units"] = n.soldiers + n.heavies + n.darkSoldiers + n.darkHeavies;
    engine.Reset();
    engine.SetDevice(nullptr);
    device.Close();
}
BENCHMARK(BM_LevelFightFrame)
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Args({1280, 720, 0})
    ->Args({1280, 720, 1})
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
