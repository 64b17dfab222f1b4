// The per-frame pass of the tiles on the largest map: every tile shown, a network of a few
// hundred friendly structures, dark ground cleaned by purifiers, dark structures at the rim;
// and what one transformation costs (it recomputes the connection of the whole grid).
#include "combat/UnitLogic.h"
#include "core/LevelContent.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/config/ConfigLevel.h"
#include "core/config/ConfigUI.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "presentation/AudioLogic.h"
#include "presentation/ColorLogic.h"
#include "resources/ResourceLogic.h"
#include "ui/CanvasLogic.h"
#include "ui/UILogic.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using namespace sw;

struct Level {
    TileLogic* grid = nullptr;
    int size = 0;
    int friendly = 0;

    Level() {
        Log::SetEchoToStderr(false);
        Engine::Get().Reset();
        LevelContent& content = LevelContent::Shared();
        auto* hub = GameObject::Create("LevelHub")->AddComponent<LevelHub>();
        hub->levelConfig = content.levelConfig.get();
        hub->uiConfig = content.uiConfig.get();
        GameObject* dormant = GameObject::Create("Dormant");
        dormant->SetActive(false);
        hub->levelLogic =
            Ref<LevelLogic>(GameObject::Create("LevelLogic", dormant)->AddComponent<LevelLogic>());
        auto* ui = GameObject::Create("UILogic", dormant)->AddComponent<UILogic>();
        ui->canvas = Ref<CanvasLogic>(GameObject::Create("Canvas", dormant)->AddComponent<CanvasLogic>());
        hub->uiLogic = Ref<UILogic>(ui);
        hub->unitLogic = Ref<UnitLogic>(GameObject::Create("UnitLogic")->AddComponent<UnitLogic>());
        hub->colorLogic = Ref<ColorLogic>(GameObject::Create("ColorLogic")->AddComponent<ColorLogic>());
        hub->audioLogic = Ref<AudioLogic>(GameObject::Create("AudioLogic")->AddComponent<AudioLogic>());
        hub->resourceLogic =
            Ref<ResourceLogic>(GameObject::Create("ResourceLogic")->AddComponent<ResourceLogic>());
        grid = GameObject::Create("TileLogic")->AddComponent<TileLogic>();
        hub->tileLogic = Ref<TileLogic>(grid);

        // The largest map of all modes.
        GameMode largest = GameMode::CLASSIC_EASY;
        for (int m = 0; m < 15; ++m) {
            const ModeData* d = content.levelConfig->GetModeData(static_cast<GameMode>(m));
            if (d->tileMapSize.x * d->tileMapSize.y > size * size) {
                size = std::max(d->tileMapSize.x, d->tileMapSize.y);
                largest = static_cast<GameMode>(m);
            }
        }
        LevelGameState& s = hub->State();
        s.gameMode = largest;
        s.tileSize = {size, size};
        s.arriveList = {60};
        hub->resourceLogic->Init(nullptr);

        grid->tiles.assign(static_cast<size_t>(size), {});
        for (int x = 0; x < size; ++x) {
            for (int y = 0; y < size; ++y) {
                GameObject* g = GameObject::Create("Tile", grid->gameObject());
                Tile* t = g->AddComponent<Tile>();
                t->posX = x;
                t->posY = y;
                t->inRoad = true;
                t->standingTile = Ref<Tile>(t);
                // The outer ring of the map is dark ground.
                t->darkTile = x < 6 || y < 6 || x >= size - 6 || y >= size - 6;
                grid->tiles[static_cast<size_t>(x)].push_back(t);
            }
        }
        int c = size / 2;
        grid->centerTile = Ref<Tile>(grid->GetTile(c, c));
        grid->sageTile = grid->centerTile;
        grid->sageTile->TransformTileTo(TileType::SAGE, true);
        // Every other column of roots, joined by a row through the middle: over a third of the
        // grid is the player's, with extractors and protectors along it, purifiers cleaning all
        // of the dark ground, and nothing next to the dark structures of the rim, so that the
        // network stands still however long the benchmark runs.
        int reach = hub->levelConfig->purify_distance;
        for (int x = 2; x < size - 2; ++x) {
            for (int y = 2; y < size - 2; ++y) {
                Tile* t = grid->GetTile(x, y);
                if (t->type != TileType::EMPTY || (x % 2 == 1 && y != c)) {
                    continue;
                }
                TileType type = TileType::ROOTS;
                auto cleans = [&](int v) {
                    return v % (2 * reach) == 2 || v == size - 3;
                };
                if (cleans(x) && cleans(y)) {
                    type = TileType::PURIFY;
                } else if (y % 7 == 0) {
                    type = TileType::PROTECTOR;
                } else if (y % 5 == 0) {
                    type = x % 4 == 0 ? TileType::WATER_EXTRACTOR : TileType::NUTRIENT_EXTRACTOR;
                }
                t->TransformTileTo(type, true);
                ++friendly;
            }
        }
        for (int k = 0; k < size; k += 5) {
            grid->GetTile(k, 0)->TransformTileTo(TileType::DARK_PROTECTOR, true);
            grid->GetTile(k, size - 1)->TransformTileTo(TileType::DARK_BARRACKS, true);
        }
        grid->UpdateConnection();
        s.gameStarted = true;
        Engine::Get().Frame(1.0 / 30); // every component starts
    }
};

Level& TheLevel() {
    static Level level;
    return level;
}

// One frame of the level: the tiles' highlight, decay and regeneration, the queue, production.
void BM_TileFrame(benchmark::State& state) {
    Level& l = TheLevel();
    for (auto _ : state) {
        Engine::Get().Frame(1.0 / 30);
    }
    state.counters["tiles"] = l.size * l.size;
    state.counters["friendly"] = l.friendly;
}
BENCHMARK(BM_TileFrame)->Unit(benchmark::kMicrosecond);

// A root grown and cleared again at the edge of the network: two transformations.
void BM_TransformRoot(benchmark::State& state) {
    Level& l = TheLevel();
    Tile* t = l.grid->GetTile(1, l.size / 2 + 1);
    for (auto _ : state) {
        t->TransformTileTo(TileType::ROOTS, false);
        t->TransformTileTo(TileType::EMPTY, false);
        // A frame between the changes, as in play: stopped routines are cleared at the frame.
        state.PauseTiming();
        Engine::Get().Frame(1.0 / 30);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TransformRoot)->Unit(benchmark::kMicrosecond);

int Count(const TileLogic& grid, bool (*pred)(const Tile&)) {
    int n = 0;
    for (int x = 0; x < grid.SizeX(); ++x) {
        for (int y = 0; y < grid.SizeY(); ++y) {
            n += pred(*grid.GetTile(x, y));
        }
    }
    return n;
}

void Report(const char* when) {
    const TileLogic& grid = *TheLevel().grid;
    std::printf("%s: %d connected, %d enemy ground, %d decaying\n", when,
                Count(grid, [](const Tile& t) { return t.connectedToSeeder; }),
                Count(grid, [](const Tile& t) { return t.IsEnemyTile(); }),
                Count(grid, [](const Tile& t) { return t.alive && t.health < t.maxHealth; }));
}

} // namespace

int main(int argc, char** argv) {
    Level& l = TheLevel();
    std::printf("map %d x %d, %d friendly structures\n", l.size, l.size, l.friendly);
    Report("before");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Report("after");
    return 0;
}
