// Whole frames of a real level drawn by the SDL device off screen: the largest map, fully
// revealed, seen whole, with a network grown and a dark barracks fighting it, with the accelerated
// and with the software renderer.
#include "combat/DarkBarracks.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "persistence/SaveData.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/draw/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/system/Application.h"
#include "platform/system/Prefs.h"
#include "resources/ResourceLogic.h"
#include "scene/LevelScene.h"
#include "ui/CanvasLogic.h"
#include "ui/GameModePanel.h"
#include "ui/MainMenuPanel.h"
#include "ui/UILogic.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace {

using namespace sw;

bool Step(const std::function<bool()>& until, int frames) {
    for (int i = 0; i < frames && !until(); ++i) {
        Engine::Get().Frame(1.0 / 30);
    }
    return until();
}

// The level of the largest map, every tile shown, a few structures and a fight under way.
bool PlayLargestMap() {
    LevelScene::Register();
    Engine::Get().Scenes().LoadScene(LevelScene::kName);
    Hub()->levelLogic->startMode = GameMode::EXPLORATION_HARD;
    if (!Step(
            [] {
                CanvasLogic* c = UILogic::CurrentCanvas();
                return c != nullptr && c->mainMenuPanel && c->mainMenuPanel->IsUp();
            },
            3000)) {
        return false;
    }
    GameModePanel* panel = UILogic::CurrentCanvas()->mainMenuPanel->gameModePanel.Get();
    panel->SelectGameMode(Hub()->State().gameMode, true);
    panel->SelectGameModeAndPlay();
    if (!Step([] { return Hub()->State().gameStarted; }, 3000)) {
        return false;
    }
    TileLogic& grid = *Hub()->tileLogic;
    for (auto& column : grid.tiles) {
        for (Tile* t : column) {
            t->inRoad = !IsHiddenType(t->type);
        }
    }
    grid.ShowTilesOnRoad();
    Tile* sage = grid.sageTile.Get();
    const int around[][2] = {{1, 0}, {2, 0}, {0, 1}, {0, 2}, {-1, 0}, {-2, 0}, {0, -1}, {0, -2}};
    for (const auto& d : around) {
        Tile* t = grid.GetTile(sage->posX + d[0], sage->posY + d[1]);
        if (t != nullptr && t->type == TileType::EMPTY) {
            t->TransformTileTo(TileType::ROOTS, false);
        }
    }
    for (const auto& d : {around[1], around[3], around[5]}) {
        Tile* t = grid.GetTile(sage->posX + d[0], sage->posY + d[1]);
        if (t != nullptr && t->type == TileType::ROOTS) {
            t->TransformTileTo(d == around[3] ? TileType::BARRACKS : TileType::PROTECTOR, false);
        }
    }
    grid.GenerateDarkBarracksTile();
    grid.GenerateDarkBarracksTile();
    Step([] { return false; }, 30 * 40);
    // The whole map in view.
    if (Camera* cam = Camera::Main()) {
        Vec3 c = grid.centerTile->gameObject()->Position();
        cam->gameObject()->localPosition = {c.x, c.y, cam->gameObject()->localPosition.z};
        float w = static_cast<float>(Hub()->State().tileSize.x);
        cam->orthographicSize = std::max(w * 0.25f + 1, w * 0.5f / cam->Aspect() + 1);
    }
    return true;
}

void BM_LevelFrame(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    Log::SetEchoToStderr(false);
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "sagewood-bench-level";
    std::filesystem::create_directories(folder);
    Application::SetDataFolder(folder.string());
    Prefs::Reload();
    Random::Seed(5);
    SdlDevice device;
    SdlDevice::Options o;
    o.width = static_cast<int>(state.range(0));
    o.height = o.width * 9 / 16;
    o.hidden = true;
    o.audio = false;
    o.software = state.range(1) != 0;
    if (!device.Open(o)) {
        state.SkipWithError("no window");
        return;
    }
    Engine& engine = Engine::Get();
    engine.Reset();
    // The level is built and played without drawing; the frames measured draw.
    engine.SetDevice(nullptr);
    if (!PlayLargestMap()) {
        state.SkipWithError("the level did not start");
        return;
    }
    engine.SetDevice(&device);
    for (int i = 0; i < 10; ++i) {
        engine.Frame(1.0 / 30); // textures are made in the first frames
    }
    for (auto _ : state) {
        engine.Frame(1.0 / 30);
    }
    state.SetLabel(device.RendererName());
    state.counters["quads"] = device.Draw().LastStats().quads;
    state.counters["calls"] = device.Draw().LastStats().geometryCalls;
    SaveData::ClearSavedGame();
    engine.Reset();
    engine.SetDevice(nullptr);
    device.Close();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LevelFrame)->Args({1280, 0})->Args({1920, 0})->Args({1280, 1})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
