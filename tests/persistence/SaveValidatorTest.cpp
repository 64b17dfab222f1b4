#include "SaveFixtures.h"

#include "persistence/PersistenceError.h"
#include "persistence/SaveValidator.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace sw {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct Save {
    LevelData level = test::SampleLevel();
    std::vector<TileData> tiles = test::SampleTiles();
    std::vector<UnitData> units = test::SampleUnits();
};

void CheckAll(const Save& s) {
    SaveValidator::CheckLevel(s.level, test::TestLimits());
    SaveValidator::CheckTiles(s.tiles, test::TestLimits());
    SaveValidator::CheckUnits(s.units, test::TestLimits());
}

struct Case {
    const char* expected; // a fragment of the message; nullptr: the save must pass
    std::function<void(Save&)> change;
};

// The grid is 20 x 16 and the mode has 4 arrivals.
TEST(SaveValidator, ChecksEveryValueBeforeUse) {
    const Case cases[] = {
        {nullptr,
         [](Save&) {
         }},
        {nullptr,
         [](Save& s) {
             s.level.darkBarracksSpawned = 4;
         }},
        {nullptr,
         [](Save& s) {
             s.tiles[1].posX = 19, s.tiles[1].posY = 15, s.tiles[1].healthPercent = 1.f;
         }},
        {nullptr,
         [](Save& s) {
             s.units.clear(), s.level.enemyMarkerData.clear();
         }},
        {"LevelData.gameMode is 15",
         [](Save& s) {
             s.level.gameMode = static_cast<GameMode>(15);
         }},
        {"LevelData.gameMode is -1",
         [](Save& s) {
             s.level.gameMode = static_cast<GameMode>(-1);
         }},
        {"arriveOrder holds 3 arrivals, the mode has 4",
         [](Save& s) {
             s.level.arriveOrder.pop_back();
         }},
        {"arriveOrder[2] is 4",
         [](Save& s) {
             s.level.arriveOrder[2] = 4;
         }},
        {"arriveOrder[0] is -1",
         [](Save& s) {
             s.level.arriveOrder[0] = -1;
         }},
        {"darkBarracksSpawned is 5",
         [](Save& s) {
             s.level.darkBarracksSpawned = 5;
         }},
        {"darkBarracksSpawned is -1",
         [](Save& s) {
             s.level.darkBarracksSpawned = -1;
         }},
        {"LevelData.gameTime is nan",
         [](Save& s) {
             s.level.gameTime = kNaN;
         }},
        {"availableResources.water is inf",
         [](Save& s) {
             s.level.availableResources.water = kInf;
         }},
        {"EnemyMarkerData[1].id is 4",
         [](Save& s) {
             s.level.enemyMarkerData[1].id = 4;
         }},
        {"EnemyMarkerData[0].tile (20, 4) lies outside",
         [](Save& s) {
             s.level.enemyMarkerData[0].tilePosX = 20;
         }},
        {"TileData[2].type is 23",
         [](Save& s) {
             s.tiles[2].type = static_cast<TileType>(23);
         }},
        {"TileData[2].position (0, 16) lies outside",
         [](Save& s) {
             s.tiles[2].posY = 16;
         }},
        {"TileData[3].position (-1, 0) lies outside",
         [](Save& s) {
             s.tiles[3].posX = -1;
         }},
        {"(10, 8) is saved twice",
         [](Save& s) {
             s.tiles[2].posX = 10, s.tiles[2].posY = 8;
         }},
        {"TileData[1].healthPercent is 0.000000, outside (0, 1]",
         [](Save& s) {
             s.tiles[1].healthPercent = 0.f;
         }},
        {"TileData[1].healthPercent is 1.000001",
         [](Save& s) {
             s.tiles[1].healthPercent = 1.000001f;
         }},
        {"TileData[1].healthPercent is nan",
         [](Save& s) {
             s.tiles[1].healthPercent = kNaN;
         }},
        {"TileData[1].healthPercent is -0.5",
         [](Save& s) {
             s.tiles[1].healthPercent = -0.5f;
         }},
        {"TileData[1].expandTime is inf",
         [](Save& s) {
             s.tiles[1].expandTime = kInf;
         }},
        {"TileData[1].marker is 4",
         [](Save& s) {
             s.tiles[1].marker = 4;
         }},
        {"TileData[1].marker is -2",
         [](Save& s) {
             s.tiles[1].marker = -2;
         }},
        {"0 SAGE tiles",
         [](Save& s) {
             s.tiles[0].type = TileType::ROOTS;
         }},
        {"2 SAGE tiles",
         [](Save& s) {
             s.tiles[3].type = TileType::SAGE;
         }},
        {"UnitData[1].type is 4",
         [](Save& s) {
             s.units[1].type = static_cast<UnitType>(4);
         }},
        {"UnitData[0].healthPercent is 0.000000",
         [](Save& s) {
             s.units[0].healthPercent = 0.f;
         }},
        {"UnitData[0].healthPercent is inf",
         [](Save& s) {
             s.units[0].healthPercent = kInf;
         }},
        {"UnitData[4].posY is nan",
         [](Save& s) {
             s.units[4].posY = kNaN;
         }},
        {"UnitData[3].tile (19, 16) lies outside",
         [](Save& s) {
             s.units[3].tilePosY = 16;
         }},
    };
    for (const Case& c : cases) {
        Save s;
        c.change(s);
        if (c.expected == nullptr) {
            EXPECT_NO_THROW(CheckAll(s));
            continue;
        }
        try {
            CheckAll(s);
            ADD_FAILURE() << c.expected << ": accepted";
        } catch (const PersistenceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << "got \"" << e.what() << "\"";
        }
    }
}

} // namespace
} // namespace sw
