/*
 * Loads a full level in an exploration mode and in a classic mode, generates the first dark
 * barracks tile in each, and compares the number of corridor tiles before and after. Only
 * exploration may open the corridor that belongs to the arrival spot.
 */
#include "support/LevelFixture.h"

#include "map/Tile.h"
#include "map/TileLogic.h"

namespace sw {
namespace {

class ArrivalCorridorTest : public test::LevelFixture {
protected:
    int Count(TileType t) {
        int n = 0;
        TileLogic* grid = Hub()->tileLogic.Get();
        for (int x = 0; x < grid->SizeX(); ++x) {
            for (int y = 0; y < grid->SizeY(); ++y) {
                n += grid->GetTile(x, y)->type == t;
            }
        }
        return n;
    }
};

TEST_F(ArrivalCorridorTest, AFirstWaveArrivalOpensItsCorridorInExplorationOnly) {
    const TileType corridors[4] = {TileType::PATH_A, TileType::PATH_B, TileType::PATH_C, TileType::PATH_D};
    for (GameMode mode : {GameMode::EXPLORATION_NORMAL, GameMode::CLASSIC_NORMAL}) {
        // Each mode gets a fresh level, so corridors opened in one pass cannot affect the counts
        // of the next.
        ResetForNextLevel();
        LoadLevel(mode);
        ASSERT_TRUE(PlayShownMode());
        // With no barracks spawned yet, the first entry decides: spot 2, whose tile is named
        // Tile_DB_FIRST_2 and whose corridor is corridors[2], PATH_C.
        State().arriveOrder = {2, 0, 1, 3};
        State().darkkBarracksSpawned = 0;
        int before = Count(corridors[2]);
        Hub()->tileLogic->GenerateDarkBarracksTile();
        Tile* spot = Hub()->tileLogic->GetTileByName("Tile_DB_FIRST_2");
        ASSERT_NE(spot, nullptr);
        EXPECT_TRUE(spot->inRoad);
        if (mode == GameMode::EXPLORATION_NORMAL) {
            ASSERT_GT(before, 0) << "the exploration map has a corridor behind spot 2";
            EXPECT_EQ(Count(corridors[2]), 0);
            EXPECT_GT(Count(corridors[0]), 0); // the others stay shut
        } else {
            EXPECT_EQ(Count(corridors[2]), before);
        }
    }
}

} // namespace
} // namespace sw
