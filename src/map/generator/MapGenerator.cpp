/*
 * Builds a tile grid from painted images, then places water, nutrient and seed deposits at random,
 * one placement per Step. Begin reads the images once and StartAttempt rebuilds the tiles from
 * them. AdvanceToNextAttempt moves the phase, ring and turn forward until a placement is due, and
 * Step carries it out. A failed try is thrown away and begun again until kMaxAttempts is reached,
 * when the last grid is kept. The tile pointers held in members aim into the tiles vector, so they
 * must be set again whenever it is rebuilt.
 */
#include "map/generator/MapGenerator.h"

#include "core/config/ConfigLevel.h"
#include "map/generator/ConfigMapGenerator.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/base/Random.h"
#include "platform/draw/PixelImage.h"

#include <cmath>
#include <cstdlib>

namespace sw {

namespace {

constexpr int kQuadrants = 4;
constexpr int kRings = 2;
// One past the last quadrant index, so the range tests against kQuadrants also reject cells
// without a quadrant.
constexpr int kNoQuadrant = 4;
// Must be no smaller than the largest distance in kSpacing and kChainDistance: NearTile answers
// false for anything beyond it, which would silently switch a rule off.
constexpr int kNearDistance = 5;

// Spacing of one deposit kind from what already stands around it, in Manhattan cells: a deposit may
// not go within this distance of a cell of that type.
struct Spacing {
    TileType type;
    int waterOrNutrient;
    int seed;
};

// The SEEDER_AVAILABLE row, for example, lets water stand 3 cells from a seed deposit but keeps a
// new seed deposit at least 6 cells from another.
constexpr Spacing kSpacing[] = {
    {TileType::SAGE, 2, 5},
    {TileType::DARK_PROTECTOR, 5, 5},
    {TileType::SEEDER_AVAILABLE, 2, 5},
    {TileType::WATER_AVAILABLE, 2, 2},
    {TileType::NUTRIENT_AVAILABLE, 2, 2},
    {TileType::ALTAR, 3, 3},
    {TileType::VOID, 2, 2},
    {TileType::PATH_A, 3, 3},
    {TileType::PATH_B, 3, 3},
    {TileType::PATH_C, 3, 3},
    {TileType::PATH_D, 3, 3},
    {TileType::PURIFY_AVAILABLE, 3, 5},
};

// Deposits grow in chains: each needs one of its partner kind this close, in the same quadrant.
constexpr int kChainDistance = 3;

// One bit per type number. The highest type is 22, which fits; a number of 32 or more would not.
uint32_t Bit(TileType type) {
    return 1u << static_cast<uint32_t>(type);
}

std::string NumberedName(const char* kind, int n) {
    return std::string("Tile_") + kind + "_" + std::to_string(n);
}

// Cell (i, j) of a grid of size X reads the image column i - (X - W) / 2: the image is centred on
// the grid, truncating toward zero, and cropped or bordered with the default.
template <typename T, typename Convert>
std::vector<std::vector<T>> ReadImage(const PixelImage& map, Int2 size, Convert convert) {
    std::vector<std::vector<T>> grid(static_cast<size_t>(std::max(size.x, 0)));
    // A 6 pixel image on a 10 cell grid has offset 2, so cells 2 to 7 read pixels 0 to 5. A 14
    // pixel image has offset -2, so cell 0 reads pixel 2.
    int offsetX = (size.x - map.Width()) / 2;
    int offsetY = (size.y - map.Height()) / 2;
    for (int i = 0; i < size.x; ++i) {
        auto& column = grid[static_cast<size_t>(i)];
        column.reserve(static_cast<size_t>(std::max(size.y, 0)));
        for (int j = 0; j < size.y; ++j) {
            column.push_back(convert(ClassifyMapColor(map.GetPixel(i - offsetX, j - offsetY))));
        }
    }
    return grid;
}

} // namespace

void MapGenerator::NearTable::Add(TileType type, int distance) {
    // Marks the given distance and the larger ones, so within[k] holds the types found at k cells
    // or nearer. Water at distance 3 sets its bit in entries 3, 4 and 5, and a later query is a
    // single bit test.
    for (int k = std::max(distance, 1); k <= kNearDistance; ++k) {
        within[static_cast<size_t>(k)] |= Bit(type);
    }
}

bool MapGenerator::NearTile(TileType type, int distance, const NearTable& nearList) {
    if (distance < 1 || distance > kNearDistance) {
        return false;
    }
    return (nearList.within[static_cast<size_t>(distance)] & Bit(type)) != 0;
}

// Colours other than these four, and pixels of no colour, leave the cell without a quadrant.
int32_t MapGenerator::QuadrantFromColor(std::optional<MapColor> color) {
    if (!color) {
        return kNoQuadrant;
    }
    switch (*color) {
    case MapColor::GREEN:
        return 0;
    case MapColor::BLACK:
        return 1;
    case MapColor::RED:
        return 2;
    case MapColor::BLUE:
        return 3;
    default:
        return kNoQuadrant;
    }
}

std::vector<std::vector<int32_t>> MapGenerator::ReadQuadrantMap(const PixelImage& map) const {
    return ReadImage<int32_t>(map, tileSize, QuadrantFromColor);
}

std::vector<std::vector<MapLandType>> MapGenerator::ReadLandMap(const PixelImage& map) const {
    return ReadImage<MapLandType>(map, tileSize, MapLandTypeFromColor);
}

// Works from its arguments alone, with the same centring as the generator, so it needs no Begin.
// The cells come column by column.
std::vector<Int2> MapGenerator::VoidCells(const PixelImage& land, Int2 size) {
    std::vector<Int2> cells;
    auto grid = ReadImage<MapLandType>(land, size, MapLandTypeFromColor);
    for (int i = 0; i < size.x; ++i) {
        for (int j = 0; j < size.y; ++j) {
            if (grid[static_cast<size_t>(i)][static_cast<size_t>(j)] == MapLandType::VOID) {
                cells.push_back({i, j});
            }
        }
    }
    return cells;
}

std::vector<std::vector<MapSpecialType>> MapGenerator::ReadSpecialMap(const PixelImage& map) const {
    return ReadImage<MapSpecialType>(map, tileSize, MapSpecialTypeFromColor);
}

// Gives null off the grid, which ChangeTile and IsAdequateTile accept, so callers can pass
// neighbour coordinates unchecked. The pointer goes stale once the tiles are rebuilt or cleared.
TileInfo* MapGenerator::GetTile(int x, int y) {
    if (x < 0 || y < 0 || x >= static_cast<int>(tiles.size())) {
        return nullptr;
    }
    auto& column = tiles[static_cast<size_t>(x)];
    return y < static_cast<int>(column.size()) ? &column[static_cast<size_t>(y)] : nullptr;
}

const TileInfo* MapGenerator::GetTile(int x, int y) const {
    return const_cast<MapGenerator*>(this)->GetTile(x, y);
}

// Applies only what the arguments ask for: EMPTY keeps the current type, a false darkTile keeps
// the flag, an empty name keeps the name. It therefore cannot clear a tile; that happens when
// StartAttempt rebuilds the grid.
void MapGenerator::ChangeTile(TileInfo* tile, TileType t, bool darkTile, const std::string& name) {
    if (tile == nullptr) {
        return;
    }
    // Voids and paths keep their type whatever is placed on them later, although they can still
    // take a name or turn dark.
    if (t != TileType::EMPTY && !IsHiddenType(tile->type)) {
        tile->type = t;
    }
    if (darkTile) {
        tile->darkTile = true;
    }
    if (!name.empty()) {
        tile->name = name;
    }
}

bool MapGenerator::IsAttackMode() const {
    return gameMode == GameMode::ATTACK_NORMAL || gameMode == GameMode::ATTACK_HARD;
}

bool MapGenerator::IsClassicMode() const {
    return GameTypeOf(gameMode) == GameType::CLASSIC;
}

void MapGenerator::Begin(const ConfigLevel& levelConfig, const ConfigMapGenerator& mapConfig, GameMode mode,
                         Int2 size) {
    Clear();
    gameMode = mode;
    tileSize = size;
    attempts = 0;
    failedAttempts = 0;
    // Set before StartAttempt, which may finish at once when there is nothing to place; setting it
    // afterwards would leave a finished run marked as running.
    generating = true;
    qMap = ReadQuadrantMap(mapConfig.quadrantMap);
    if (const MapImages* images = mapConfig.GetMapImages(mode)) {
        lMap = ReadLandMap(images->landMap);
        sMap = ReadSpecialMap(images->specialMap);
    } else {
        // An empty image still yields grids of the map's size, which GenerateFixedTiles indexes
        // without a bounds test.
        lMap = ReadLandMap(PixelImage());
        sMap = ReadSpecialMap(PixelImage());
    }
    // Without mode data the rings stay empty after Clear, and the run ends with the fixed tiles
    // alone.
    if (const ModeData* data = levelConfig.GetModeData(mode)) {
        rings = data->tiles_ringsResources;
    }
    StartAttempt();
}

// Resets what a try changes and keeps what Begin read: the three image grids and the rings.
void MapGenerator::StartAttempt() {
    ++attempts;
    // The columns are emptied before they are resized, so no type, name or dark flag of a failed
    // try survives. Older tile pointers dangle from here until GenerateFixedTiles sets them again.
    tiles.assign(static_cast<size_t>(std::max(tileSize.x, 0)), {});
    for (int i = 0; i < tileSize.x; ++i) {
        auto& column = tiles[static_cast<size_t>(i)];
        column.resize(static_cast<size_t>(std::max(tileSize.y, 0)));
        for (int j = 0; j < tileSize.y; ++j) {
            column[static_cast<size_t>(j)].posX = i;
            column[static_cast<size_t>(j)].posY = j;
        }
    }
    failed = false;
    sageTile = nullptr;
    generatedTiles.clear();
    GenerateFixedTiles();

    useQuadrants = IsClassicMode();
    seedRandomizer.emplace(kQuadrants);
    waterRandomizer.emplace(kQuadrants);
    nutrientRandomizer.emplace(kQuadrants);
    // A failed try can leave a quadrant chosen, so the choice is dropped along with the old
    // randomizers.
    waterQuadrant.reset();
    nutrientQuadrant.reset();
    phase = Phase::WATER_AND_NUTRIENTS;
    turn = Turn::WATER;
    ring = 0;
    ringStarted = false;
    // Nothing has failed yet, so false means that no ring asks for a deposit. Finish then takes
    // its success path and does not call back into this method.
    if (!AdvanceToNextAttempt()) {
        Finish();
    }
}

// Lays down the part of the map that the images dictate. The land goes first so that voids and
// paths resist the specials painted over them; then come the specials, the player's tree with its
// deposits, and finally the quadrant and ring of each cell.
void MapGenerator::GenerateFixedTiles() {
    centerTile = GetTile(tileSize.x / 2, tileSize.y / 2);

    for (int i = 0; i < tileSize.x; ++i) {
        for (int j = 0; j < tileSize.y; ++j) {
            TileInfo* tile = GetTile(i, j);
            switch (lMap[static_cast<size_t>(i)][static_cast<size_t>(j)]) {
            case MapLandType::LAND:
                // Only the name is set, and that is enough for Finish to list this otherwise empty
                // tile.
                ChangeTile(tile, TileType::EMPTY, false, "Land");
                break;
            case MapLandType::VOID:
                ChangeTile(tile, TileType::VOID);
                break;
            case MapLandType::DARK:
                ChangeTile(tile, TileType::EMPTY, true);
                break;
            case MapLandType::PATH_A:
                ChangeTile(tile, TileType::PATH_A);
                break;
            case MapLandType::PATH_B:
                ChangeTile(tile, TileType::PATH_B);
                break;
            case MapLandType::PATH_C:
                ChangeTile(tile, TileType::PATH_C);
                break;
            case MapLandType::PATH_D:
                ChangeTile(tile, TileType::PATH_D);
                break;
            case MapLandType::EMPTY:
                break;
            }
        }
    }

    bool attack = IsAttackMode();
    int firstWave = 0, secondWave = 0, altars = 0;
    std::vector<TileInfo*> candidates;
    for (int i = 0; i < tileSize.x; ++i) {
        for (int j = 0; j < tileSize.y; ++j) {
            TileInfo* tile = GetTile(i, j);
            MapSpecialType special = sMap[static_cast<size_t>(i)][static_cast<size_t>(j)];
            switch (special) {
            case MapSpecialType::DB_FIRST:
                // The type stays as it is; the tile is marked by its name. Numbers start at 0 and
                // follow the scan, by column and then by row, so an added marker can renumber
                // later ones.
                ChangeTile(tile, TileType::EMPTY, false,
                           NumberedName(MapSpecialTypeName(special), firstWave++));
                break;
            case MapSpecialType::DB_SECOND:
                ChangeTile(tile, TileType::EMPTY, false,
                           NumberedName(MapSpecialTypeName(special), secondWave++));
                break;
            case MapSpecialType::DARK_SAGE:
                ChangeTile(tile, TileType::DARK_SAGE, false,
                           std::string("Tile_") + TileTypeName(TileType::DARK_SAGE));
                break;
            case MapSpecialType::DARK_PROTECTOR:
                ChangeTile(tile, TileType::DARK_PROTECTOR, false,
                           std::string("Tile_") + TileTypeName(TileType::DARK_PROTECTOR));
                break;
            case MapSpecialType::SAGE:
                // Collected in scan order, which decides the attack spots' numbers and which
                // candidate the other modes take.
                candidates.push_back(tile);
                break;
            case MapSpecialType::ALTAR: {
                // In the attack modes the altars belong to the dark tree and stand on its ground.
                TileType altar = attack ? TileType::DARK_ALTAR : TileType::ALTAR;
                ChangeTile(tile, altar, attack, NumberedName(TileTypeName(altar), altars++));
                break;
            }
            case MapSpecialType::PURIFY:
                ChangeTile(tile, TileType::PURIFY_AVAILABLE, false,
                           std::string("Tile_") + TileTypeName(TileType::PURIFY));
                break;
            case MapSpecialType::NONE:
                break;
            }
        }
    }

    if (candidates.empty() && centerTile != nullptr) {
        Log::Error(std::string("Map of ") + GameModeName(gameMode) +
                   " has no cell for the player's tree; using the centre");
        candidates.push_back(centerTile);
    }
    // With the pivot on the centre, the shift that SetTileQuadrantsAndRings applies to the
    // quadrant image is zero.
    pivotTile = centerTile;
    // Still empty only when the grid has no centre cell; the call then just clears the lists.
    if (candidates.empty()) {
        SetTileQuadrantsAndRings();
        return;
    }
    if (attack) {
        float v = Random::Value();
        // Four equal quarters: 0.6 gives index 2. With three candidates 0.9 gives 3, which the
        // clamp below lowers to 2.
        size_t index = v < 0.25f ? 0 : (v < 0.5f ? 1 : (v < 0.75f ? 2 : 3));
        if (index >= candidates.size()) {
            index = candidates.size() - 1;
        }
        sageTile = candidates[index];
        for (size_t k = 0; k < candidates.size(); ++k) {
            std::string name = NumberedName(TileTypeName(TileType::SEEDER_AVAILABLE), static_cast<int>(k));
            if (k == index) {
                // The chosen spot takes its name but no seed deposit; the spots not chosen become
                // seed deposits.
                ChangeTile(candidates[k], TileType::EMPTY, false, name);
                GenerateSurroundResources(*candidates[k]);
            } else {
                ChangeTile(candidates[k], TileType::SEEDER_AVAILABLE, false, name);
            }
        }
        // Two more seed deposits where the tree's row and column cross the centre's.
        if (centerTile != nullptr) {
            // With the tree at (5, 7) and the centre at (20, 20) these are the cells (5, 20) and
            // (20, 7).
            ChangeTile(GetTile(sageTile->posX, centerTile->posY), TileType::SEEDER_AVAILABLE);
            ChangeTile(GetTile(centerTile->posX, sageTile->posY), TileType::SEEDER_AVAILABLE);
        }
    } else {
        sageTile = candidates.front();
        GenerateSurroundResources(*sageTile);
    }
    SetTileQuadrantsAndRings();
}

// Puts nutrients on the tree's row and water on its column. Random deposits need a partner close
// by and the images paint neither kind, so the chains start from these four. Neighbours off the
// grid or on hidden cells are skipped.
void MapGenerator::GenerateSurroundResources(const TileInfo& t) {
    const int d = kSurroundDistance;
    ChangeTile(GetTile(t.posX + d, t.posY), TileType::NUTRIENT_AVAILABLE);
    ChangeTile(GetTile(t.posX - d, t.posY), TileType::NUTRIENT_AVAILABLE);
    ChangeTile(GetTile(t.posX, t.posY + d), TileType::WATER_AVAILABLE);
    ChangeTile(GetTile(t.posX, t.posY - d), TileType::WATER_AVAILABLE);
}

// Gives each tile its ring and quadrant and sorts the tiles into the lists from which searches
// draw their start cell. It must run again after each rebuild, because the lists hold pointers
// into the tiles.
void MapGenerator::SetTileQuadrantsAndRings() {
    for (auto& perRing : ringQuadrantTiles) {
        for (auto& list : perRing) {
            list.clear();
        }
    }
    if (pivotTile == nullptr || centerTile == nullptr) {
        return;
    }
    // The sizes are widths that add up: 8 and 6 give limits of 8 and 14. A cell at distance 8 is
    // in ring 0, one at 10 in ring 1, and one at 15 in ring 0 again.
    float inner = rings.size() > 0 ? static_cast<float>(rings[0].size) : 0.f;
    float outer = inner + (rings.size() > 1 ? static_cast<float>(rings[1].size) : 0.f);
    for (int i = 0; i < tileSize.x; ++i) {
        for (int j = 0; j < tileSize.y; ++j) {
            TileInfo* tile = GetTile(i, j);
            auto dx = static_cast<float>(i - pivotTile->posX);
            auto dy = static_cast<float>(j - pivotTile->posY);
            float d = std::sqrt(dx * dx + dy * dy);
            // Cells beyond the outer ring count as the inner ring again.
            tile->ring = inner < d && d <= outer ? 1 : 0;

            // Shifts the quadrant image so that its centre lies on the pivot: with the centre at
            // (10, 10) and the pivot at (12, 10), cell (12, 10) reads (10, 10). Cells shifted past
            // the edge get no quadrant.
            int qx = centerTile->posX + i - pivotTile->posX;
            int qy = centerTile->posY + j - pivotTile->posY;
            tile->quadrant = qx >= 0 && qy >= 0 && qx < tileSize.x && qy < tileSize.y
                                 ? qMap[static_cast<size_t>(qx)][static_cast<size_t>(qy)]
                                 : kNoQuadrant;
            if (tile->quadrant >= 0 && tile->quadrant < kQuadrants) {
                ringQuadrantTiles[static_cast<size_t>(tile->ring)][static_cast<size_t>(tile->quadrant)]
                    .push_back(tile);
            }
        }
    }
}

// Carries out the placement that is due, then moves on to the next one or finishes. The result
// tells whether another call has work to do, including after a failed try has been restarted.
bool MapGenerator::Step() {
    if (!generating) {
        return false;
    }
    switch (phase) {
    case Phase::WATER_AND_NUTRIENTS:
        if (turn == Turn::WATER) {
            AttemptWater();
        } else {
            // AdvanceToNextAttempt stops on the water or the nutrient turn but not on FAIL_CHECK,
            // so this branch means nutrients.
            AttemptNutrients();
        }
        break;
    case Phase::SEEDS:
        AttemptSeed();
        break;
    case Phase::FINISHED:
        break;
    }
    if (!AdvanceToNextAttempt()) {
        Finish();
    }
    return generating;
}

void MapGenerator::GenerateAll() {
    while (Step()) {
    }
}

// The placement routine of one try, as a loop that stops before each attempt. Ring by ring, water
// and nutrient deposits are tried in turn until both counts are placed; two failures in a row end
// the try. Then the seed deposits, ring by ring, where any failure ends the try.
bool MapGenerator::AdvanceToNextAttempt() {
    while (true) {
        if (failed) {
            return false;
        }
        switch (phase) {
        case Phase::WATER_AND_NUTRIENTS:
            if (ring >= kRings) {
                phase = Phase::SEEDS;
                ring = 0;
                ringStarted = false;
                continue;
            }
            if (!ringStarted) {
                // A ring that the configuration lacks asks for nothing and is passed over.
                const MapResources none;
                const MapResources& res =
                    ring < static_cast<int>(rings.size()) ? rings[static_cast<size_t>(ring)].resources : none;
                water = RoundHalfToEven(res.water);
                nutrients = RoundHalfToEven(res.nutrients);
                fails = 0;
                turn = Turn::WATER;
                ringStarted = true;
            }
            switch (turn) {
            case Turn::WATER:
                // Tested at the start of a round, so the ring ends once both counts are used up.
                if (water + nutrients <= 0) {
                    ++ring;
                    ringStarted = false;
                    continue;
                }
                if (water > 0) {
                    return true;
                }
                turn = Turn::NUTRIENTS;
                continue;
            case Turn::NUTRIENTS:
                // A success of either kind resets fails, so 2 means two misses in a row: water
                // then nutrients, nutrients then water, or the same kind twice when the other has
                // run out.
                if (nutrients > 0 && fails < 2) {
                    return true;
                }
                turn = Turn::FAIL_CHECK;
                continue;
            case Turn::FAIL_CHECK:
                if (fails >= 2) {
                    failed = true;
                    return false;
                }
                turn = Turn::WATER;
                continue;
            }
            continue;
        case Phase::SEEDS:
            if (ring >= kRings) {
                phase = Phase::FINISHED;
                return false;
            }
            if (!ringStarted) {
                seeds = ring < static_cast<int>(rings.size())
                            ? RoundHalfToEven(rings[static_cast<size_t>(ring)].resources.seeds)
                            : 0;
                ringStarted = true;
            }
            if (seeds <= 0) {
                ++ring;
                ringStarted = false;
                continue;
            }
            return true;
        case Phase::FINISHED:
            return false;
        }
    }
}

void MapGenerator::AttemptWater() {
    // A quadrant is drawn only after a success or at the start of a try; after a miss the old one
    // is still set.
    if (!waterQuadrant) {
        waterQuadrant = waterRandomizer->GetOrderedDivision();
    }
    if (TileInfo* cell = FindAdequateTile(TileType::WATER_AVAILABLE, *waterQuadrant, ring, useQuadrants)) {
        ChangeTile(cell, TileType::WATER_AVAILABLE);
        --water;
        fails = 0;
        waterQuadrant.reset();
    } else {
        // The quadrant stays chosen: the next try goes to the same one.
        ++fails;
        // The search has covered the whole grid, so a repeat can succeed only if a nutrient
        // deposit placed in between supplies the missing partner.
        NoteFailure(TileType::WATER_AVAILABLE, *waterQuadrant);
    }
    turn = Turn::NUTRIENTS;
}

// Mirrors AttemptWater, but hands over to FAIL_CHECK so that the test for giving up closes the
// round.
void MapGenerator::AttemptNutrients() {
    if (!nutrientQuadrant) {
        nutrientQuadrant = nutrientRandomizer->GetOrderedDivision();
    }
    if (TileInfo* cell =
            FindAdequateTile(TileType::NUTRIENT_AVAILABLE, *nutrientQuadrant, ring, useQuadrants)) {
        ChangeTile(cell, TileType::NUTRIENT_AVAILABLE);
        --nutrients;
        fails = 0;
        nutrientQuadrant.reset();
    } else {
        ++fails;
        NoteFailure(TileType::NUTRIENT_AVAILABLE, *nutrientQuadrant);
    }
    turn = Turn::FAIL_CHECK;
}

void MapGenerator::AttemptSeed() {
    int q = 0;
    if (gameMode == GameMode::CLASSIC_EASY) {
        // The first lesson always finds its seeds in the same two quadrants.
        q = seeds == 2 ? 0 : 2;
    } else {
        q = seedRandomizer->GetOrderedDivision();
    }
    if (TileInfo* cell = FindAdequateTile(TileType::SEEDER_AVAILABLE, q, ring, useQuadrants)) {
        ChangeTile(cell, TileType::SEEDER_AVAILABLE);
        --seeds;
    } else {
        // There is no second chance as with water and nutrients: nothing else is placed between
        // seed attempts that could supply a partner.
        failed = true;
        NoteFailure(TileType::SEEDER_AVAILABLE, q);
    }
}

void MapGenerator::NoteFailure(TileType type, int q) {
    lastFailure =
        std::string(TileTypeName(type)) + " ring " + std::to_string(ring) + " quadrant " + std::to_string(q);
}

// Ends a try. A failed one restarts while attempts remain and leaves generating set, so Step goes
// on; otherwise the result is collected and the run closes.
void MapGenerator::Finish() {
    if (failed) {
        ++failedAttempts;
        // Retries are routine (deposits that do not fit are placed again); only giving up is news.
        Log::Debug("Failed Generating Resources");
        // StartAttempt has already counted this try, so with a limit of 3 the third failure gives
        // up.
        if (attempts < kMaxAttempts) {
            StartAttempt();
            return;
        }
        Log::Error(std::string("Map generation for ") + GameModeName(gameMode) + " gave up after " +
                   std::to_string(attempts) + " failed attempts; keeping the last map");
    }
    generatedTiles.clear();
    for (const auto& column : tiles) {
        for (const auto& tile : column) {
            // Leaves out plain cells, those that are empty, not dark and unnamed. The others are
            // copied, so the list does not depend on the tiles vector.
            if (tile.type != TileType::EMPTY || tile.darkTile || !tile.name.empty()) {
                generatedTiles.push_back(tile);
            }
        }
    }
    phase = Phase::FINISHED;
    generating = false;
}

// Drops the grids and every pointer into the tiles together, so that none outlives them. The
// attempt counters stay readable until the next Begin.
void MapGenerator::Clear() {
    generating = false;
    sageTile = nullptr;
    centerTile = nullptr;
    pivotTile = nullptr;
    qMap.clear();
    lMap.clear();
    sMap.clear();
    tiles.clear();
    rings.clear();
    generatedTiles.clear();
    for (auto& perRing : ringQuadrantTiles) {
        for (auto& list : perRing) {
            list.clear();
        }
    }
    phase = Phase::FINISHED;
}

TileInfo* MapGenerator::GetRandomTileInQuadrantAndRing(int q, int r) {
    if (q < 0 || q >= kQuadrants || r < 0 || r >= kRings) {
        return nullptr;
    }
    auto& list = ringQuadrantTiles[static_cast<size_t>(r)][static_cast<size_t>(q)];
    if (list.empty()) {
        return nullptr;
    }
    // The exclusive bound leaves out the last cell of the list, except when it is the only one.
    int index = Random::Range(0, static_cast<int>(list.size()) - 1);
    return list[static_cast<size_t>(index)];
}

// Finds a suitable cell near a random start in the given quadrant and ring. With quadrants off, q
// and r choose only the start, and the result may lie anywhere on the grid.
TileInfo* MapGenerator::FindAdequateTile(TileType type, int q, int r, bool quadrants) {
    TileInfo* start = GetRandomTileInQuadrantAndRing(q, r);
    if (start == nullptr) {
        return nullptr;
    }
    const int sx = start->posX, sy = start->posY;
    auto check = [&](int x, int y) -> TileInfo* {
        TileInfo* cell = GetTile(x, y);
        return IsAdequateTile(cell, type, q, r, quadrants) ? cell : nullptr;
    };
    // Square rings around the start cell, outward, until they have passed the whole grid.
    for (int d = 0;; ++d) {
        // Walks the top and bottom rows of the square, corners included, and adds the two sides
        // for the k in between. For d = 1, b runs over -1, 0, 1 and the sides are checked at b =
        // 0.
        for (int k = 0; k <= 2 * d; ++k) {
            int b = -d + k;
            if (TileInfo* c = check(sx + b, sy + d)) {
                return c;
            }
            if (TileInfo* c = check(sx + b, sy - d)) {
                return c;
            }
            if (0 < k && k < 2 * d) {
                if (TileInfo* c = check(sx + d, sy + b)) {
                    return c;
                }
                if (TileInfo* c = check(sx - d, sy + b)) {
                    return c;
                }
            }
        }
        // From a start on the grid no cell is farther than the longer side minus one: a 20 x 15
        // map is covered once d = 19 is done.
        if (d + 1 >= tileSize.x && d + 1 >= tileSize.y) {
            return nullptr;
        }
    }
}

bool MapGenerator::IsMarginTile(const TileInfo& t) const {
    // With a width of 2 on a 20 cell map, columns 2 to 17 would be inside.
    return t.posX < kMarginWidth || t.posY < kMarginWidth || t.posX >= tileSize.x - kMarginWidth ||
           t.posY >= tileSize.y - kMarginWidth;
}

// Decides whether a deposit may go on a cell: the cell itself must be free, then the neighbourhood
// must respect kSpacing, and a partner must stand close enough to continue a chain.
bool MapGenerator::IsAdequateTile(const TileInfo* tile, TileType type, int q, int r, bool quadrants) const {
    if (tile == nullptr || IsMarginTile(*tile) || tile->type != TileType::EMPTY || tile->darkTile) {
        return false;
    }
    if (quadrants && (tile->quadrant != q || tile->ring != r)) {
        return false;
    }
    bool seed = type == TileType::SEEDER_AVAILABLE;
    if (!seed && type != TileType::WATER_AVAILABLE && type != TileType::NUTRIENT_AVAILABLE) {
        return false;
    }

    // Two tables, because spacing counts neighbours in every quadrant, while a partner must share
    // the cell's quadrant when quadrants are in use.
    NearTable nearList, sameQuadrant;
    for (int i = -kNearDistance; i <= kNearDistance; ++i) {
        for (int j = -kNearDistance; j <= kNearDistance; ++j) {
            int m = std::abs(i) + std::abs(j);
            // Keeps a diamond out of the square: the offset (3, 3) is 6 cells away and is skipped,
            // as is the cell itself.
            if (m == 0 || m > kNearDistance) {
                continue;
            }
            const TileInfo* cell = GetTile(tile->posX + i, tile->posY + j);
            if (cell == nullptr) {
                continue;
            }
            nearList.Add(cell->type, m);
            if (quadrants && cell->quadrant == tile->quadrant) {
                sameQuadrant.Add(cell->type, m);
            }
        }
    }
    const NearTable& partners = quadrants ? sameQuadrant : nearList;

    for (const auto& rule : kSpacing) {
        if (NearTile(rule.type, seed ? rule.seed : rule.waterOrNutrient, nearList)) {
            return false;
        }
    }
    if (seed) {
        return NearTile(TileType::WATER_AVAILABLE, kChainDistance, partners) ||
               NearTile(TileType::NUTRIENT_AVAILABLE, kChainDistance, partners);
    }
    TileType partner =
        type == TileType::WATER_AVAILABLE ? TileType::NUTRIENT_AVAILABLE : TileType::WATER_AVAILABLE;
    // Water and nutrients already keep more than 2 cells apart, so a partner within 3 stands at
    // exactly 3, for instance at offset (2, 1).
    return NearTile(partner, kChainDistance, partners);
}

} // namespace sw
