/*
 * Checks decoded level, tile and unit records against fixed bounds and against the limits of their
 * game mode. Each public check walks its records and passes the values to small helpers, which
 * throw through Fail at the first violation, so later ones go unreported. Nothing is kept between
 * calls. CheckLimits has to run before the grid size is used, and a position has to pass the grid
 * check before it serves as a cell index.
 */
#include "persistence/SaveValidator.h"

#include "core/TutorialSteps.h"
#include "persistence/PersistenceError.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace sw {

namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw PersistenceError("save values out of range: " + what);
}

// Names a checked field: "LevelData.gameTime" or "TileData[12].healthPercent". Built only on failure.
struct Field {
    const char* record;
    size_t index; // SIZE_MAX: not in a list
    const char* name;

    std::string Text() const {
        std::string s = record;
        if (index != SIZE_MAX) {
            s += "[" + std::to_string(index) + "]";
        }
        // An empty name stands for the list element itself, as in "LevelData.arriveOrder[3]".
        return *name == '\0' ? s : s + "." + name;
    }
};

void CheckFinite(const Field& f, float v) {
    if (!std::isfinite(v)) {
        Fail(f.Text() + " is " + std::to_string(v));
    }
}

void CheckHealth(const Field& f, float v) {
    if (!std::isfinite(v) || !(v > 0.f) || v > 1.f) {
        Fail(f.Text() + " is " + std::to_string(v) + ", outside (0, 1]");
    }
}

// Takes 64-bit values so that a caller can turn an inclusive int32_t maximum into the exclusive
// bound by adding 1 without overflow.
void CheckRange(const Field& f, int64_t v, int64_t min, int64_t maxExclusive) {
    if (v < min || v >= maxExclusive) {
        Fail(f.Text() + " is " + std::to_string(v) + ", outside [" + std::to_string(min) + ", " +
             std::to_string(maxExclusive) + ")");
    }
}

void CheckInGrid(const Field& f, int32_t x, int32_t y, const SaveLimits& limits) {
    if (x < 0 || y < 0 || x >= limits.gridSize.x || y >= limits.gridSize.y) {
        Fail(f.Text() + " (" + std::to_string(x) + ", " + std::to_string(y) + ") lies outside the " +
             std::to_string(limits.gridSize.x) + " x " + std::to_string(limits.gridSize.y) + " grid");
    }
}

// A clock of the level: finite, not negative (nonNegative) and short of the clock limit.
void CheckClock(const Field& f, float v, bool nonNegative) {
    // The finite test is what stops a NaN: both comparisons after it are false for one, so it
    // would pass. The limit itself is refused, so 1e7 fails and so does -1e7.
    if (!std::isfinite(v) || std::fabs(v) >= kMaxSavedClock || (nonNegative && v < 0)) {
        Fail(f.Text() + " is " + std::to_string(v) + ", outside " + (nonNegative ? "[0, " : "(-1e7, ") +
             "1e7) seconds");
    }
}

void CheckAmount(const Field& f, float v) {
    // Both ends are included, unlike a clock's: 1e9 passes. Negative amounts pass as well.
    if (!std::isfinite(v) || std::fabs(v) > kMaxSavedAmount) {
        Fail(f.Text() + " is " + std::to_string(v) + ", outside [-1e9, 1e9]");
    }
}

// A count of tiles: at most every tile of the map.
void CheckTileCount(const Field& f, int32_t v, const SaveLimits& limits) {
    // With a 100 x 100 map the exclusive bound is 10,001, so a count of 10,000 still passes.
    CheckRange(f, v, 0, int64_t{limits.TileCount()} + 1);
}

// Bad limits say nothing about the save, so the error leaves out Fail's words about save values.
// Arrival counts of 0 are valid; a grid side of 0 is not.
void CheckLimits(const SaveLimits& limits) {
    if (limits.gridSize.x <= 0 || limits.gridSize.y <= 0 || limits.arriveListLength < 0 ||
        limits.arrivalOrderLength < 0) {
        throw PersistenceError("no valid map size or arrival count to check the save against");
    }
}

} // namespace

void SaveValidator::CheckGameMode(const LevelData& d) {
    CheckRange({"LevelData", SIZE_MAX, "gameMode"}, static_cast<int32_t>(d.gameMode), 0, kGameModeCount);
}

void SaveValidator::CheckLevel(LevelData& d, const SaveLimits& limits) {
    CheckGameMode(d);
    CheckLimits(limits);
    // The length has to match exactly, neither shorter nor longer; an empty order passes only
    // where the mode's own length is 0.
    if (static_cast<int64_t>(d.arriveOrder.size()) != limits.arrivalOrderLength) {
        Fail("LevelData.arriveOrder holds " + std::to_string(d.arriveOrder.size()) +
             " arrivals, the mode's order has " + std::to_string(limits.arrivalOrderLength));
    }
    for (size_t i = 0; i < d.arriveOrder.size(); ++i) {
        CheckRange({"LevelData.arriveOrder", i, ""}, d.arriveOrder[i], 0, kDarkBarracksSpots);
    }
    // The added 1 lets the count equal arriveListLength: with 12 arrivals in the schedule, 12
    // spawned passes and 13 fails.
    CheckRange({"LevelData", SIZE_MAX, "darkBarracksSpawned"}, d.darkBarracksSpawned, 0,
               int64_t{limits.arriveListLength} + 1);
    CheckClock({"LevelData", SIZE_MAX, "gameTime"}, d.gameTime, true);
    CheckClock({"LevelData", SIZE_MAX, "spawnTime"}, d.spawnTime, true);
    CheckClock({"LevelData", SIZE_MAX, "pauseTime"}, d.pauseTime, true);
    const struct {
        const char* name;
        int32_t value;
    } counted[] = {
        {"roots", d.constructed.roots},
        {"protectors", d.constructed.protectors},
        {"purifiers", d.constructed.purifiers},
        {"nutrients", d.constructed.nutrients},
        {"water", d.constructed.water},
        {"barracks", d.constructed.barracks},
        {"darkBarracks", d.constructed.darkBarracks},
        {"darkProtectors", d.constructed.darkProtectors},
        {"seeders", d.constructed.seeders},
        {"altars", d.constructed.altars},
    };
    for (const auto& c : counted) {
        CheckTileCount({"LevelData.constructed", SIZE_MAX, c.name}, c.value, limits);
    }
    CheckTileCount({"LevelData", SIZE_MAX, "maxSeeders"}, d.maxSeeders, limits);
    CheckRange({"LevelData.endStats", SIZE_MAX, "structuresLosts"}, d.endStats.structuresLosts, 0,
               int64_t{kMaxSavedCounter} + 1);
    // Both members have the type MapResources but different bounds: the stock is checked as
    // amounts, resourceTime as clocks that may be negative.
    for (const MapResources* r : {&d.availableResources, &d.resourceTime}) {
        bool stock = r == &d.availableResources;
        const char* name = stock ? "LevelData.availableResources" : "LevelData.resourceTime";
        const float* amounts[] = {&r->seeds, &r->water, &r->nutrients};
        const char* kinds[] = {"seeds", "water", "nutrients"};
        for (size_t k = 0; k < 3; ++k) {
            if (stock) {
                CheckAmount({name, SIZE_MAX, kinds[k]}, *amounts[k]);
            } else {
                CheckClock({name, SIZE_MAX, kinds[k]}, *amounts[k], false);
            }
        }
    }
    for (size_t i = 0; i < d.enemyMarkerData.size(); ++i) {
        const EnemyMarkerData& m = d.enemyMarkerData[i];
        // With an arrival count of 0 this range is empty, so any marker at all is refused.
        CheckRange({"EnemyMarkerData", i, "id"}, m.id, 0, limits.arriveListLength);
        CheckInGrid({"EnemyMarkerData", i, "tile"}, m.tilePosX, m.tilePosY, limits);
        CheckTileCount({"EnemyMarkerData", i, "count"}, m.count, limits);
    }
    // Only shown, never counted with: set right rather than refuse the save.
    if (d.color < 0 || d.color >= kColorThemeCount) {
        // The highest theme is 4, so a saved 5 already ends up here.
        d.color = 0;
    }
    // A step below 0 becomes the mode's last one too, just like a step that is too large. The
    // lookup relies on the mode check at the top.
    int32_t lastStep = TutorialSteps::LastStep(d.gameMode);
    if (d.tutorialStep < 0 || d.tutorialStep > lastStep) {
        d.tutorialStep = lastStep;
    }
}

void SaveValidator::CheckTiles(const std::vector<TileData>& tiles, const SaveLimits& limits) {
    CheckLimits(limits);
    std::vector<bool> taken(static_cast<size_t>(limits.gridSize.x) * static_cast<size_t>(limits.gridSize.y));
    int sages = 0;
    for (size_t i = 0; i < tiles.size(); ++i) {
        const TileData& t = tiles[i];
        CheckRange({"TileData", i, "type"}, static_cast<int32_t>(t.type), 0, kTileTypeCount);
        CheckInGrid({"TileData", i, "position"}, t.posX, t.posY, limits);
        // Cells are numbered column by column: on a 100 x 100 map (2, 3) is cell 203. The grid
        // check above must come first, as a negative coordinate would turn into a huge index here.
        size_t cell = static_cast<size_t>(t.posX) * static_cast<size_t>(limits.gridSize.y) +
                      static_cast<size_t>(t.posY);
        if (taken[cell]) {
            Fail(Field{"TileData", i, "position"}.Text() + " (" + std::to_string(t.posX) + ", " +
                 std::to_string(t.posY) + ") is saved twice");
        }
        taken[cell] = true;
        CheckHealth({"TileData", i, "healthPercent"}, t.healthPercent);
        CheckClock({"TileData", i, "time"}, t.time, false);
        CheckClock({"TileData", i, "expandTime"}, t.expandTime, false);
        CheckClock({"TileData", i, "extraTime"}, t.extraTime, false);
        CheckRange({"TileData", i, "heavyInterval"}, t.heavyInterval, 0, int64_t{kMaxSavedCounter} + 1);
        // -1 is the one value let through outside the range of arrivals.
        if (t.marker != -1) {
            CheckRange({"TileData", i, "marker"}, t.marker, 0, limits.arriveListLength);
        }
        if (t.type == TileType::SAGE) {
            ++sages;
        }
    }
    // Counted over the whole list, so an empty list is refused here as well.
    if (sages != 1) {
        Fail("the tiles hold " + std::to_string(sages) + " SAGE tiles, not one");
    }
    // The holes of the mode's map are in every save of it: tiles without them come from another map.
    std::vector<bool> voids(taken.size());
    // The indexing needs no new grid check, because the first loop has thrown for any position
    // outside.
    for (const TileData& t : tiles) {
        if (t.type == TileType::VOID) {
            voids[static_cast<size_t>(t.posX) * static_cast<size_t>(limits.gridSize.y) +
                  static_cast<size_t>(t.posY)] = true;
        }
    }
    for (const Int2& c : limits.voidCells) {
        if (c.x < 0 || c.y < 0 || c.x >= limits.gridSize.x || c.y >= limits.gridSize.y) {
            // No tile can match a configured hole outside the grid, so it is passed over;
            // otherwise every save of the mode would be refused.
            continue;
        }
        if (!voids[static_cast<size_t>(c.x) * static_cast<size_t>(limits.gridSize.y) +
                   static_cast<size_t>(c.y)]) {
            Fail("the tiles are not of this mode's " + std::to_string(limits.gridSize.x) + " x " +
                 std::to_string(limits.gridSize.y) + " map: its hole at (" + std::to_string(c.x) + ", " +
                 std::to_string(c.y) + ") is missing");
        }
    }
}

void SaveValidator::CheckUnits(const std::vector<UnitData>& units, const SaveLimits& limits) {
    CheckLimits(limits);
    // An empty list passes: unlike the tiles, no unit is required.
    for (size_t i = 0; i < units.size(); ++i) {
        const UnitData& u = units[i];
        CheckRange({"UnitData", i, "type"}, static_cast<int32_t>(u.type), 0, kUnitTypeCount);
        CheckHealth({"UnitData", i, "healthPercent"}, u.healthPercent);
        CheckClock({"UnitData", i, "time"}, u.time, false);
        // Tested on their own so that a NaN is reported under its own coordinate; Contains would
        // refuse it too, but only name the position.
        CheckFinite({"UnitData", i, "posX"}, u.posX);
        CheckFinite({"UnitData", i, "posY"}, u.posY);
        if (!limits.unitArea.Contains(u.posX, u.posY)) {
            const WorldArea& a = limits.unitArea;
            Fail(Field{"UnitData", i, "position"}.Text() + " (" + std::to_string(u.posX) + ", " +
                 std::to_string(u.posY) + ") lies outside the map's area (" + std::to_string(a.minX) + ", " +
                 std::to_string(a.minY) + ") to (" + std::to_string(a.maxX) + ", " + std::to_string(a.maxY) +
                 ")");
        }
        // The tile is held to a tighter bound than the position: the unit area reaches a tile
        // beyond the map, while the saved tile has to lie on it.
        CheckInGrid({"UnitData", i, "tile"}, u.tilePosX, u.tilePosY, limits);
    }
}

} // namespace sw
