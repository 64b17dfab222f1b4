#include "support/LevelFixture.h"

#include "map/Tile.h"
#include "map/TileLogic.h"
#include "persistence/SaveData.h"

namespace sw {
namespace {

class TileLogicInitTest : public test::LevelFixture {};

// A new map forgets the old one at once: the old tiles are only destroyed at the end of the frame,
// and until then a reference left over would still lead to them.
TEST_F(TileLogicInitTest, ANewMapLetsGoOfEveryTileOfTheOldOneAtOnce) {
    LoadLevel(GameMode::CLASSIC_NORMAL);
    ASSERT_TRUE(PlayShownMode());
    TileLogic& grid = *Hub()->tileLogic;
    Tile* sage = grid.sageTile.Get();
    ASSERT_NE(sage, nullptr);
    Tile* next = grid.GetTile(sage->posX + 3, sage->posY);
    for (Ref<Tile>* ref :
         {&grid.tutorialRoot, &grid.tutorialRoot2, &grid.tutorialWater, &grid.tutorialNutrients}) {
        *ref = Ref<Tile>(next);
    }
    grid.highlightedPath = grid.FindPathToClosestFriendlyStructure(next);
    ASSERT_TRUE(grid.highlightedPath);
    grid.delayBuild.Add(TileType::ROOTS, next);
    std::vector<TileData> saved = grid.CollectTileData();
    LevelData level = SaveData::MakeLevelData();

    grid.Init(&saved, &level);
    EXPECT_FALSE(grid.HasGrid());
    EXPECT_EQ(grid.GetTile(0, 0), nullptr);
    EXPECT_EQ(grid.centerTile.Get(), nullptr);
    EXPECT_EQ(grid.sageTile.Get(), nullptr);
    EXPECT_EQ(grid.tutorialRoot.Get(), nullptr);
    EXPECT_EQ(grid.tutorialRoot2.Get(), nullptr);
    EXPECT_EQ(grid.tutorialWater.Get(), nullptr);
    EXPECT_EQ(grid.tutorialNutrients.Get(), nullptr);
    EXPECT_FALSE(grid.highlightedPath);
    EXPECT_FALSE(grid.delayBuild.HasTiles()); // the new map owes nothing: no refund either
    ASSERT_TRUE(grid.tilesData);
    EXPECT_EQ(*grid.tilesData, saved);
    ASSERT_TRUE(grid.levelData);
    EXPECT_EQ(*grid.levelData, level);

    // A fresh map after a restored one keeps nothing of the save.
    grid.Init(nullptr, nullptr);
    EXPECT_FALSE(grid.tilesData);
    EXPECT_FALSE(grid.levelData);
}

} // namespace
} // namespace sw
