// Map generation of the largest mode, whole maps and single placement attempts.
#include "core/config/ConfigLevelReader.h"
#include "map/generator/ConfigMapGeneratorReader.h"
#include "map/generator/MapGenerator.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/system/Assets.h"

#include <benchmark/benchmark.h>

namespace {

// Measures map generation with the level and map settings read from the assets, which are loaded
// once and then shared. Two benchmarks build whole maps through one common loop, each map from its
// own seed, and a third times a single Step at a time. A generator gets Begin before its first
// Step, and a Step that returns false ends the map, after which Begin starts the next.
struct Content {
    sw::ConfigLevel level;
    sw::ConfigMapGenerator maps;
    sw::GameMode largest = sw::GameMode::CLASSIC_EASY;
};

const Content& Shipped() {
    static const Content content = [] {
        sw::Log::SetEchoToStderr(false);
        Content c{sw::ConfigLevelReader::Load(sw::Assets::Path("config")),
                  sw::ConfigMapGeneratorReader::Load(sw::Assets::Path("maps"))};
        int cells = 0;
        for (int m = 0; m < sw::kGameModeCount; ++m) {
            auto mode = static_cast<sw::GameMode>(m);
            sw::Int2 size = c.level.GetModeData(mode)->tileMapSize;
            // Compares areas and keeps the first mode on a tie: 40 x 50 beats 44 x 44 by 2000
            // cells to 1936.
            if (size.x * size.y > cells) {
                cells = size.x * size.y;
                c.largest = mode;
            }
        }
        return c;
    }();
    return content;
}

void GenerateMode(benchmark::State& state, sw::GameMode mode) {
    const Content& c = Shipped();
    const sw::Int2 size = c.level.GetModeData(mode)->tileMapSize;
    uint64_t seed = 1;
    int64_t attempts = 0, steps = 0;
    for (auto _ : state) {
        // Seeds run 1, 2, 3 and so on from the start of each run, so equal iteration counts use
        // equal seeds.
        sw::Random::Seed(seed++);
        sw::MapGenerator g;
        g.Begin(c.level, c.maps, mode, size);
        while (g.Step()) {
            ++steps;
        }
        // Counts the last Step too, whose false ends the loop: four true results and one false
        // make five steps.
        ++steps;
        attempts += g.attempts;
        benchmark::DoNotOptimize(g.generatedTiles.data());
    }
    state.SetLabel(sw::GameModeName(mode));
    // kAvgIterations divides the sum by the iterations: 12 attempts over 3 maps show as 4.
    state.counters["tries/map"] =
        benchmark::Counter(static_cast<double>(attempts), benchmark::Counter::kAvgIterations);
    state.counters["steps/map"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}

// A whole map of the largest mode, every step in a row.
void BM_GenerateLargestMap(benchmark::State& state) {
    GenerateMode(state, Shipped().largest);
}
BENCHMARK(BM_GenerateLargestMap)->Unit(benchmark::kMillisecond);

// The largest classic map, whose tries start over about every other time.
void BM_GenerateClassicHardMap(benchmark::State& state) {
    GenerateMode(state, sw::GameMode::CLASSIC_HARD);
}
BENCHMARK(BM_GenerateClassicHardMap)->Unit(benchmark::kMillisecond);

// One placement attempt: what a single frame of generation costs.
void BM_OnePlacementAttemptOnLargestMap(benchmark::State& state) {
    const Content& c = Shipped();
    const sw::Int2 size = c.level.GetModeData(c.largest)->tileMapSize;
    sw::Random::Seed(7);
    sw::MapGenerator g;
    g.Begin(c.level, c.maps, c.largest, size);
    for (auto _ : state) {
        if (!g.Step()) {
            // Starting the next map is kept out of the time; the Step that returned false stays in
            // it.
            state.PauseTiming();
            g.Begin(c.level, c.maps, c.largest, size);
            state.ResumeTiming();
        }
    }
    state.SetLabel(sw::GameModeName(c.largest));
}
BENCHMARK(BM_OnePlacementAttemptOnLargestMap)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
