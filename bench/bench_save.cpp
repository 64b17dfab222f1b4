// Encoding and decoding the save of a large level mid-fight: a 60 x 60 map with most tiles saved
// (roads, dark ground, structures, generated names) and 400 units.
#include "persistence/SaveCodec.h"
#include "persistence/SaveFileSet.h"
#include "persistence/SaveValidator.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

using namespace sw;

// Times the encoding, decoding and disk writing of one made-up save, built once by plain
// arithmetic and shared read-only. Its level, tiles and units become three separate byte buffers;
// decoding turns them back and checks the values against limits kept beside the data, while the
// disk benchmark hands all three to a file set. Report relates the buffer sizes to the iterations
// run, so it comes after the timed loop.
constexpr int kGrid = 60;
constexpr int kUnits = 400;

// Data and limits go together: the limits use the same kGrid as the tile positions, so a change of
// the grid moves both.
struct LargeSave {
    LevelData level;
    std::vector<TileData> tiles;
    std::vector<UnitData> units;
    SaveLimits limits{{kGrid, kGrid}, 8, 8, {-1e4f, -1e4f, 1e4f, 1e4f}, {}};
};

const LargeSave& Save() {
    static const LargeSave save = [] {
        LargeSave s;
        s.level.gameMode = GameMode::CLASSIC_HARD;
        s.level.darkBarracksSpawned = 6;
        s.level.gameTime = 1234.5f;
        s.level.arriveOrder = {0, 3, 1, 2, 2, 1, 3, 0};
        // The second value climbs 5, 13, 21 up to 45 and so stays below kGrid; an eighth entry
        // would reach 61.
        for (int i = 0; i < 6; ++i) {
            s.level.enemyMarkerData.push_back({i, 5 + 8 * i, 7, 1 + i % 3});
        }
        const TileType kinds[] = {
            TileType::ROOTS,     TileType::EMPTY,           TileType::DARK_BARRACKS,
            TileType::PROTECTOR, TileType::WATER_EXTRACTOR, TileType::NUTRIENT_EXTRACTOR,
            TileType::EMPTY,     TileType::BARRACKS,        TileType::DARK_PROTECTOR};
        // Column by column, as the tile grid saves them; about five tiles in six are kept.
        for (int x = 0; x < kGrid; ++x) {
            for (int y = 0; y < kGrid; ++y) {
                bool sage = x == kGrid / 2 && y == kGrid / 2;
                // Each row loses 10 of its 60 tiles, 600 in all. The centre at (30, 30) gives 300,
                // a multiple of 6, and would be lost as well, so the sage is exempted; 3001 tiles
                // remain.
                if (!sage && (x * 7 + y * 3) % 6 == 0) {
                    continue;
                }
                TileData t;
                t.type = sage ? TileType::SAGE : kinds[(x + y) % 9];
                t.posX = x;
                t.posY = y;
                t.inRoad = true;
                t.darkTile = (x + 2 * y) % 5 == 0;
                t.firstConstructed = t.type == TileType::EMPTY;
                t.time = 0.1f * static_cast<float>(y);
                t.healthPercent = 0.5f + 0.005f * static_cast<float>(x);
                // The remainder stays within 0 to 5, the first values of the six marker entries
                // above; other tiles get -1.
                t.marker = t.type == TileType::DARK_BARRACKS ? (x + y) % 6 : -1;
                // Few tiles get a name of their own: at (7, 23) the product 161 leaves 1, which
                // gives Tile_DB_FIRST_3.
                t.name = (x * y) % 40 == 1 ? "Tile_DB_FIRST_" + std::to_string(x % 4) : "Tile";
                s.tiles.push_back(t);
            }
        }
        for (int i = 0; i < kUnits; ++i) {
            UnitData u;
            u.type = static_cast<UnitType>(i % 4);
            u.time = 0.01f * static_cast<float>(i);
            u.healthPercent = 1.f - 0.001f * static_cast<float>(i);
            u.posX = static_cast<float>(i % 37) * 0.5f;
            u.posY = static_cast<float>(i % 23) * 0.25f;
            u.tilePosX = i % kGrid;
            // Both tile coordinates are remainders of kGrid and so lie on the map: unit 59 gets
            // (59, 53), since 413 leaves 53.
            u.tilePosY = (i * 7) % kGrid;
            s.units.push_back(u);
        }
        return s;
    }();
    return save;
}

struct Encoded {
    std::vector<uint8_t> level, tiles, units;
    size_t Total() const { return level.size() + tiles.size() + units.size(); }
};

Encoded Encode(const LargeSave& s) {
    return {SaveCodec::EncodeLevel(s.level), SaveCodec::EncodeTiles(s.tiles),
            SaveCodec::EncodeUnits(s.units)};
}

void Report(benchmark::State& state, const Encoded& e) {
    state.counters["tiles"] = static_cast<double>(Save().tiles.size());
    state.counters["level_bytes"] = static_cast<double>(e.level.size());
    state.counters["tiles_bytes"] = static_cast<double>(e.tiles.size());
    state.counters["units_bytes"] = static_cast<double>(e.units.size());
    // Each iteration handles the same data, so the size of one encoding times the iterations gives
    // the total.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * e.Total()));
}

void BM_EncodeLargeSave(benchmark::State& state) {
    const LargeSave& s = Save();
    Encoded e;
    for (auto _ : state) {
        e = Encode(s);
        benchmark::DoNotOptimize(e.tiles.data());
    }
    Report(state, e);
}
BENCHMARK(BM_EncodeLargeSave)->Unit(benchmark::kMillisecond);

// Decoding includes the value checks, as a restore does.
void BM_DecodeLargeSave(benchmark::State& state) {
    const LargeSave& s = Save();
    // Encoded once ahead of the loop, so the time holds only decoding and checks.
    Encoded e = Encode(s);
    for (auto _ : state) {
        LevelData level = SaveCodec::DecodeLevel(e.level);
        std::vector<TileData> tiles = SaveCodec::DecodeTiles(e.tiles);
        std::vector<UnitData> units = SaveCodec::DecodeUnits(e.units);
        SaveValidator::CheckLevel(level, s.limits);
        SaveValidator::CheckTiles(tiles, s.limits);
        SaveValidator::CheckUnits(units, s.limits);
        benchmark::DoNotOptimize(tiles.data());
    }
    Report(state, e);
}
BENCHMARK(BM_DecodeLargeSave)->Unit(benchmark::kMillisecond);

// The whole save as the autosave takes it: encode, then write aside, flush and switch the three files.
// Dominated by the disk's flushes, so it varies with the machine.
void BM_WriteLargeSaveToDisk(benchmark::State& state) {
    const LargeSave& s = Save();
    // The process id keeps runs side by side from sharing a folder, which is removed at the end.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sagewood-bench-save-" + std::to_string(::getpid()));
    SaveFileSet files(dir);
    Encoded e;
    for (auto _ : state) {
        e = Encode(s);
        files.Write({e.level, e.tiles, e.units});
    }
    Report(state, e);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WriteLargeSaveToDisk)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
