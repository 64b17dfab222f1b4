/*
 * Checks which saves SaveValidator accepts, refuses or repairs. Each case starts from a fresh copy
 * of the valid samples, changes a little of it, and runs the level, tile and unit checks in that
 * order against TestLimits. A refusal must be a PersistenceError whose message contains the
 * expected fragment, so the wrong rule firing first also fails the case. Values that are merely
 * shown are tested separately, since they are corrected in place.
 */
#include "SaveFixtures.h"

#include "persistence/PersistenceError.h"
#include "persistence/SaveValidator.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace sw {
namespace {

// NaN compares false with both ends of a range, so a check that only asks whether a value is too
// low or too high would let it through.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The member initialisers build new samples for each object, so no change carries over from one
// case to the next.
struct Save {
    LevelData level = test::SampleLevel();
    std::vector<TileData> tiles = test::SampleTiles();
    std::vector<UnitData> units = test::SampleUnits();
};

// Takes the save by mutable reference because the level check may rewrite fields. The first check
// that throws skips the rest, so a case aimed at a unit needs a valid level and valid tiles.
void CheckAll(Save& s) {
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
             // As many spawned as there are arrivals is still valid; the case with 5 is the first
             // count beyond.
             s.level.darkBarracksSpawned = 4;
         }},
        {nullptr,
         [](Save& s) {
             // The far corner of the 20 x 16 grid, together with full health, which is the
             // inclusive end of (0, 1].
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
        {"arriveOrder holds 3 arrivals, the mode's order has 4",
         [](Save& s) {
             s.level.arriveOrder.pop_back();
         }},
        {"arriveOrder[2] is 4",
         [](Save& s) {
             // Entries index the mode's 4 arrivals, so 0 to 3 are valid and 4 is one too far.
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
             // Only x changes, to the first column past the width of 20; y keeps the sample's 4,
             // which the message repeats.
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
             // Moves the road tile onto the SAGE tile's place. Both coordinates are inside the
             // grid, so only the duplicate can be refused.
             s.tiles[2].posX = 10, s.tiles[2].posY = 8;
         }},
        {"TileData[1].healthPercent is 0.000000, outside (0, 1]",
         [](Save& s) {
             s.tiles[1].healthPercent = 0.f;
         }},
        {"TileData[1].healthPercent is 1.000001",
         [](Save& s) {
             // The nearest float is about 1.00000095, just above the limit, and still prints as
             // 1.000001 with six decimals.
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
             // Changing the type of the only SAGE tile leaves none; the next case turns a second
             // tile into one. Exactly one must exist.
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
             // The sample unit stands on (19, 15), so one step down leaves the grid while its free
             // position stays in bounds.
             s.units[3].tilePosY = 16;
         }},
        // What later arithmetic would turn into nonsense: far positions, endless clocks, counters
        // one step from overflowing, counts beyond the map's 320 tiles.
        {"UnitData[2].position (1000000015047466219876688855040.000000, 0.000000) lies outside",
         [](Save& s) {
             // The long number in the message is the exact decimal value of the float nearest to
             // 1e30.
             s.units[2].posX = 1e30f;
         }},
        {"UnitData[1].position (12.000000, -1.500000) lies outside",
         [](Save& s) {
             // The lower y bound for units is -1, so -1.5 is out although x, at 12, is still below
             // its limit of 13.
             s.units[1].posY = -1.5f;
         }},
        {"LevelData.spawnTime is 300000000549775575777803994281145270272.000000, outside [0, 1e7)",
         [](Save& s) {
             s.level.spawnTime = 3e38f;
         }},
        {"LevelData.gameTime is -1.000000, outside [0, 1e7) seconds",
         [](Save& s) {
             s.level.gameTime = -1.f;
         }},
        {"LevelData.pauseTime is 10000000.000000",
         [](Save& s) {
             // The upper end is exclusive, and 1e7 is exactly representable as a float, so this
             // hits the bound itself.
             s.level.pauseTime = 1e7f;
         }},
        {"LevelData.resourceTime.water is inf",
         [](Save& s) {
             s.level.resourceTime.water = kInf;
         }},
        {"LevelData.availableResources.seeds is 2000000000",
         [](Save& s) {
             s.level.availableResources.seeds = 2e9f;
         }},
        {"TileData[1].heavyInterval is 2147483647",
         [](Save& s) {
             s.tiles[1].heavyInterval = INT32_MAX;
         }},
        {"TileData[1].heavyInterval is -1",
         [](Save& s) {
             s.tiles[1].heavyInterval = -1;
         }},
        {"TileData[1].time is -10000000",
         [](Save& s) {
             s.tiles[1].time = -1e7f;
         }},
        {"UnitData[0].time is nan",
         [](Save& s) {
             s.units[0].time = kNaN;
         }},
        {"LevelData.constructed.roots is 321, outside [0, 321)",
         [](Save& s) {
             // The range is half open: 20 x 16 gives 320 tiles, so 320 passes and 321 is the first
             // count refused.
             s.level.constructed.roots = 321;
         }},
        {"LevelData.constructed.altars is -1",
         [](Save& s) {
             s.level.constructed.altars = -1;
         }},
        {"LevelData.maxSeeders is 2147483647",
         [](Save& s) {
             s.level.maxSeeders = INT32_MAX;
         }},
        {"LevelData.endStats.structuresLosts is 2147483647",
         [](Save& s) {
             s.level.endStats.structuresLosts = INT32_MAX;
         }},
        {"EnemyMarkerData[0].count is 400",
         [](Save& s) {
             s.level.enemyMarkerData[0].count = 400;
         }},
        {"its hole at (6, 5) is missing",
         [](Save& s) {
             // Removes the last sample tile, the hole at (6, 5), and leaves the one at (5, 5) in
             // place.
             s.tiles.pop_back();
         }},
        {nullptr,
         [](Save& s) {
             // The highest accepted values: a count equal to the number of tiles, and a counter at
             // kMaxSavedCounter, which is itself allowed.
             s.level.constructed.roots = 320, s.tiles[1].heavyInterval = kMaxSavedCounter;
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
            // Reached only when nothing was thrown. It records the failure and lets the loop go on
            // to the remaining cases.
            ADD_FAILURE() << c.expected << ": accepted";
        } catch (const PersistenceError& e) {
            // Searches for a fragment, so a case can leave out the rest of the message, such as
            // the trailing digits of a float.
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << "got \"" << e.what() << "\"";
        }
    }
}

// Only shown to the player: set right, and the save is kept.
TEST(SaveValidator, SetsShownValuesRightInsteadOfRefusing) {
    // Each row pairs a colour with a step, and the two are corrected independently: {5, 3} gives 0
    // and 2, while {4, 2} stays as it is. A step of -1 also becomes 2, so it is not clamped to the
    // nearer end.
    const struct {
        int32_t color, step;
        int32_t wantColor, wantStep;
    } cases[] = {
        {3, 1, 3, 1}, {4, 2, 4, 2}, {5, 3, 0, 2}, {-1, -1, 0, 2}, {INT32_MAX, INT32_MIN, 0, 2},
    };
    for (const auto& c : cases) {
        Save s; // a defend game: its introduction ends at step 2
        s.level.color = c.color;
        s.level.tutorialStep = c.step;
        EXPECT_NO_THROW(CheckAll(s));
        // The corrected values are read back from the same object that was checked, which pins
        // that the repair happens in place.
        EXPECT_EQ(s.level.color, c.wantColor) << c.color;
        EXPECT_EQ(s.level.tutorialStep, c.wantStep) << c.step;
    }
}

} // namespace
} // namespace sw
