#include "persistence/SaveValidator.h"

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

void CheckLimits(const SaveLimits& limits) {
    if (limits.gridSize.x <= 0 || limits.gridSize.y <= 0 || limits.arriveListLength < 0) {
        throw PersistenceError("no valid map size or arrival count to check the save against");
    }
}

} // namespace

void SaveValidator::CheckGameMode(const LevelData& d) {
    CheckRange({"LevelData", SIZE_MAX, "gameMode"}, static_cast<int32_t>(d.gameMode), 0, kGameModeCount);
}

void SaveValidator::CheckLevel(const LevelData& d, const SaveLimits& limits) {
    CheckGameMode(d);
    CheckLimits(limits);
    if (static_cast<int64_t>(d.arriveOrder.size()) != limits.arriveListLength) {
        Fail("LevelData.arriveOrder holds " + std::to_string(d.arriveOrder.size()) +
             " arrivals, the mode has " + std::to_string(limits.arriveListLength));
    }
    for (size_t i = 0; i < d.arriveOrder.size(); ++i) {
        CheckRange({"LevelData.arriveOrder", i, ""}, d.arriveOrder[i], 0, kDarkBarracksSpots);
    }
    CheckRange({"LevelData", SIZE_MAX, "darkBarracksSpawned"}, d.darkBarracksSpawned, 0,
               int64_t{limits.arriveListLength} + 1);
    CheckFinite({"LevelData", SIZE_MAX, "gameTime"}, d.gameTime);
    CheckFinite({"LevelData", SIZE_MAX, "spawnTime"}, d.spawnTime);
    CheckFinite({"LevelData", SIZE_MAX, "pauseTime"}, d.pauseTime);
    for (const MapResources* r : {&d.availableResources, &d.resourceTime}) {
        const char* name =
            r == &d.availableResources ? "LevelData.availableResources" : "LevelData.resourceTime";
        CheckFinite({name, SIZE_MAX, "seeds"}, r->seeds);
        CheckFinite({name, SIZE_MAX, "water"}, r->water);
        CheckFinite({name, SIZE_MAX, "nutrients"}, r->nutrients);
    }
    for (size_t i = 0; i < d.enemyMarkerData.size(); ++i) {
        const EnemyMarkerData& m = d.enemyMarkerData[i];
        CheckRange({"EnemyMarkerData", i, "id"}, m.id, 0, limits.arriveListLength);
        CheckInGrid({"EnemyMarkerData", i, "tile"}, m.tilePosX, m.tilePosY, limits);
        CheckRange({"EnemyMarkerData", i, "count"}, m.count, 0, int64_t{INT32_MAX} + 1);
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
        size_t cell = static_cast<size_t>(t.posX) * static_cast<size_t>(limits.gridSize.y) +
                      static_cast<size_t>(t.posY);
        if (taken[cell]) {
            Fail(Field{"TileData", i, "position"}.Text() + " (" + std::to_string(t.posX) + ", " +
                 std::to_string(t.posY) + ") is saved twice");
        }
        taken[cell] = true;
        CheckHealth({"TileData", i, "healthPercent"}, t.healthPercent);
        CheckFinite({"TileData", i, "time"}, t.time);
        CheckFinite({"TileData", i, "expandTime"}, t.expandTime);
        CheckFinite({"TileData", i, "extraTime"}, t.extraTime);
        if (t.marker != -1) {
            CheckRange({"TileData", i, "marker"}, t.marker, 0, limits.arriveListLength);
        }
        if (t.type == TileType::SAGE) {
            ++sages;
        }
    }
    if (sages != 1) {
        Fail("the tiles hold " + std::to_string(sages) + " SAGE tiles, not one");
    }
}

void SaveValidator::CheckUnits(const std::vector<UnitData>& units, const SaveLimits& limits) {
    CheckLimits(limits);
    for (size_t i = 0; i < units.size(); ++i) {
        const UnitData& u = units[i];
        CheckRange({"UnitData", i, "type"}, static_cast<int32_t>(u.type), 0, kUnitTypeCount);
        CheckHealth({"UnitData", i, "healthPercent"}, u.healthPercent);
        CheckFinite({"UnitData", i, "time"}, u.time);
        CheckFinite({"UnitData", i, "posX"}, u.posX);
        CheckFinite({"UnitData", i, "posY"}, u.posY);
        CheckInGrid({"UnitData", i, "tile"}, u.tilePosX, u.tilePosY, limits);
    }
}

} // namespace sw
