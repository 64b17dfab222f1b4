// Path searches on the largest map: the heap search against the plain open-list scan it replaces
// (same paths, and how much faster), and carving plus revealing the roads of a whole map.
#include "core/LevelHub.h"
#include "map/PathSearch.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace sw;

constexpr int kSize = 60; // above the largest mode's map

struct Grid {
    TileLogic* logic = nullptr;
    std::vector<std::pair<Tile*, Tile*>> queries;

    Grid() {
        Log::SetEchoToStderr(false);
        Engine::Get().Reset();
        auto* hub = GameObject::Create("LevelHub")->AddComponent<LevelHub>();
        GameObject* g = GameObject::Create("TileLogic");
        logic = g->AddComponent<TileLogic>();
        hub->tileLogic = Ref<TileLogic>(logic);
        logic->tiles.assign(kSize, {});
        Random::Seed(42);
        for (int x = 0; x < kSize; ++x) {
            for (int y = 0; y < kSize; ++y) {
                Tile* t = GameObject::Create("Tile", g)->AddComponent<Tile>();
                t->posX = x;
                t->posY = y;
                // Scattered holes, as the maps have.
                t->type = Random::Value() < 0.18f ? TileType::VOID : TileType::EMPTY;
                logic->tiles[static_cast<size_t>(x)].push_back(t);
            }
        }
        for (int i = 0; i < 64; ++i) {
            queries.emplace_back(logic->GetTile(Random::Range(0, kSize), Random::Range(0, kSize)),
                                 logic->GetTile(Random::Range(0, kSize), Random::Range(0, kSize)));
        }
    }

    static bool Hidden(const Tile& t) { return IsHiddenType(t.type); }
};

Grid& TheGrid() {
    static Grid grid;
    return grid;
}

void CheckSamePaths() {
    Grid& g = TheGrid();
    PathSearch search;
    int same = 0;
    for (auto [from, to] : g.queries) {
        auto fast = search.FindPath(g.logic->tiles, from, to, false, Grid::Hidden);
        auto slow = PathSearch::FindPathReference(g.logic->tiles, from, to, false, Grid::Hidden);
        same += fast == slow;
    }
    std::printf("same paths as the reference: %d of %zu queries\n", same, g.queries.size());
    if (same != static_cast<int>(g.queries.size())) {
        std::exit(1);
    }
}

// A whole query, each the way it must be asked: the plain scan resets every node and sets every
// wall first; the heap search needs nothing beforehand. Random pairs, and corner to corner.
template <bool kReference>
void BM_Path(benchmark::State& state) {
    Grid& g = TheGrid();
    PathSearch search;
    const PathSearch::WallTest hidden = Grid::Hidden;
    bool corners = state.range(0) != 0;
    Tile* a = g.logic->GetTile(1, 1);
    Tile* b = g.logic->GetTile(kSize - 2, kSize - 2);
    size_t i = 0;
    for (auto _ : state) {
        auto [from, to] = corners ? std::make_pair(a, b) : g.queries[i++ % g.queries.size()];
        if constexpr (kReference) {
            benchmark::DoNotOptimize(PathSearch::FindPathReference(g.logic->tiles, from, to, false, hidden));
        } else {
            benchmark::DoNotOptimize(search.FindPath(g.logic->tiles, from, to, false, hidden));
        }
    }
}
BENCHMARK_TEMPLATE(BM_Path, false)->Name("BM_PathHeap")->Arg(0)->Arg(1);
BENCHMARK_TEMPLATE(BM_Path, true)->Name("BM_PathReference")->Arg(0)->Arg(1);

// Roads from forty spots to the centre, then the connection of every tile.
void BM_CarveRoadsAndConnect(benchmark::State& state) {
    Grid& g = TheGrid();
    Tile* centre = g.logic->GetTile(kSize / 2, kSize / 2);
    g.logic->centerTile = Ref<Tile>(centre);
    for (auto _ : state) {
        for (auto& column : g.logic->tiles) {
            for (Tile* t : column) {
                t->inRoad = false;
                t->expanded = false;
            }
        }
        for (int i = 0; i < 40; ++i) {
            g.logic->MakeRoad(g.queries[static_cast<size_t>(i)].first, centre);
        }
        g.logic->UpdateConnection();
    }
}
BENCHMARK(BM_CarveRoadsAndConnect)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    CheckSamePaths();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
