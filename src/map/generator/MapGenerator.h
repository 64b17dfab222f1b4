#pragma once

#include "core/GameMode.h"
#include "core/LevelGameState.h"
#include "core/config/ResourceRing.h"
#include "foundation/BaseRandomizer.h"
#include "map/TileInfo.h"
#include "map/generator/MapLandType.h"
#include "map/generator/MapSpecialType.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sw {

class ConfigLevel;
class ConfigMapGenerator;
class PixelImage;

// Lays out a new level: the hand-painted skeleton of the mode's images, then deposits scattered in
// two rings around the centre under spacing rules. Deposit placement is cut into steps, one
// placement attempt each, so that a caller can spread the work over frames: Begin, then Step until
// it answers false (or GenerateAll to run every step at once).
class MapGenerator {
public:
    // A map whose deposits cannot be placed is started over; this many tries and the last one stays.
    static constexpr int kMaxAttempts = 50;
    // The four deposits around the player's tree lie this many cells away from it.
    static constexpr int kSurroundDistance = 2;
    // Cells this close to an edge never receive a deposit.
    static constexpr int kMarginWidth = 2;

    // The neighbourhood of a candidate cell: for each Manhattan distance 1 to 5, the tile types
    // found within it, as bits.
    struct NearTable {
        std::array<uint32_t, 6> within{};
        void Add(TileType type, int distance);
    };

    MapGenerator() = default;
    MapGenerator(const MapGenerator&) = delete;
    MapGenerator& operator=(const MapGenerator&) = delete;

    // Reads the mode's images and lays out the first try. The configuration must outlive nothing:
    // the images are read into grids and the rings copied.
    void Begin(const ConfigLevel& levelConfig, const ConfigMapGenerator& mapConfig, GameMode mode, Int2 size);
    // One deposit placement attempt. True while there is more to do; false once the cells are ready.
    bool Step();
    void GenerateAll();
    // Drops the working data once the tile grid has placed the cells.
    void Clear();

    std::vector<std::vector<int32_t>> ReadQuadrantMap(const PixelImage& map) const;
    std::vector<std::vector<MapLandType>> ReadLandMap(const PixelImage& map) const;
    // The cells a land image makes holes in a grid of `size`: every map of the mode has them.
    static std::vector<Int2> VoidCells(const PixelImage& land, Int2 size);
    std::vector<std::vector<MapSpecialType>> ReadSpecialMap(const PixelImage& map) const;
    // Quadrant image colours: green 0, black 1, red 2, blue 3; anything else no quadrant (4).
    static int32_t QuadrantFromColor(std::optional<MapColor> color);

    TileInfo* GetTile(int x, int y);
    const TileInfo* GetTile(int x, int y) const;
    // Never changes the type of a hole or hidden corridor: a special painted on one keeps only its name.
    void ChangeTile(TileInfo* tile, TileType t, bool darkTile = false, const std::string& name = "");
    void SetTileQuadrantsAndRings();
    void GenerateFixedTiles();
    void GenerateSurroundResources(const TileInfo& t);
    TileInfo* FindAdequateTile(TileType type, int q, int r, bool useQuadrants);
    // Nothing when the ring has no cell in that quadrant.
    TileInfo* GetRandomTileInQuadrantAndRing(int q, int r);
    bool IsAdequateTile(const TileInfo* tile, TileType type, int q, int r, bool useQuadrants) const;
    bool IsMarginTile(const TileInfo& t) const;
    static bool NearTile(TileType type, int distance, const NearTable& nearList);

    bool generating = false;
    std::vector<TileInfo> generatedTiles;
    TileInfo* sageTile = nullptr;
    std::vector<std::vector<int32_t>> qMap;
    std::vector<std::vector<MapLandType>> lMap;
    std::vector<std::vector<MapSpecialType>> sMap;
    std::vector<std::vector<TileInfo>> tiles;
    bool failed = false;
    TileInfo* centerTile = nullptr;
    TileInfo* pivotTile = nullptr;
    std::vector<ResourceRing> rings;
    std::array<std::array<std::vector<TileInfo*>, 4>, 2> ringQuadrantTiles;

    Int2 tileSize;
    GameMode gameMode = GameMode::CLASSIC_EASY;
    // Map tries started for this generation, and how many of them failed.
    int attempts = 0;
    int failedAttempts = 0;
    // What the last failed try could not place, e.g. "WATER_AVAILABLE ring 1 quadrant 2"; for tools.
    std::string lastFailure;

private:
    enum class Phase { WATER_AND_NUTRIENTS, SEEDS, FINISHED };
    // Where the water and nutrient loop of one ring stands: the water try, the nutrient try, or the
    // check for two failures in a row that follows them.
    enum class Turn { WATER, NUTRIENTS, FAIL_CHECK };

    bool IsAttackMode() const;
    bool IsClassicMode() const;
    void StartAttempt();
    // Runs the bookkeeping between two attempts; false when the placement routine has ended.
    bool AdvanceToNextAttempt();
    void AttemptWater();
    void AttemptNutrients();
    void AttemptSeed();
    void NoteFailure(TileType type, int q);
    void Finish();

    Phase phase = Phase::FINISHED;
    Turn turn = Turn::WATER;
    bool useQuadrants = false;
    int ring = 0;
    bool ringStarted = false;
    int water = 0;
    int nutrients = 0;
    int seeds = 0;
    int fails = 0;
    std::optional<int> waterQuadrant;
    std::optional<int> nutrientQuadrant;
    // Made afresh by each placement routine: making one draws its random starting quadrant.
    std::optional<BaseRandomizer> seedRandomizer;
    std::optional<BaseRandomizer> waterRandomizer;
    std::optional<BaseRandomizer> nutrientRandomizer;
};

} // namespace sw
