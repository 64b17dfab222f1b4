/*
 * Checks on a generated level that a water deposit, joined to the sage by roots and built over,
 * raises the income of water. The same measurement runs before and after the building, and the two
 * gains are compared.
 */
#include "support/LevelFixture.h"

#include "map/Tile.h"
#include "map/TileLogic.h"
#include "resources/ResourceLogic.h"

#include <cstdlib>

namespace sw {
namespace {

class ExtractorLevelTest : public test::LevelFixture {
protected:
    // Water gained in `seconds` of play from a low stock.
    float WaterGained(float seconds) {
        // Stock and clock are reset so that both measurements start alike; the span is counted in
        // game time, with at most 40 frames per second asked, 800 for 20.
        ResourceLogic& r = *Hub()->resourceLogic;
        r.availableResources.water = 10;
        r.resourceTime.water = 0;
        float start = State().gameTime;
        device.StepUntil([&] { return State().gameTime >= start + seconds; }, static_cast<int>(seconds * 40));
        return r.availableResources.water - 10;
    }
};

TEST_F(ExtractorLevelTest, RootsToAWaterDepositAndAnExtractorMakeWaterRiseFaster) {
    LoadLevel(GameMode::CLASSIC_NORMAL);
    ASSERT_TRUE(PlayShownMode());
    TileLogic& grid = *Hub()->tileLogic;
    Tile* sage = grid.sageTile.Get();
    ASSERT_NE(sage, nullptr);
    // The nearest shown water deposit of the generated map.
    Tile* water = nullptr;
    int best = 1 << 30;
    for (int x = 0; x < grid.SizeX(); ++x) {
        for (int y = 0; y < grid.SizeY(); ++y) {
            Tile* t = grid.GetTile(x, y);
            int d = std::abs(x - sage->posX) + std::abs(y - sage->posY);
            if (t->type == TileType::WATER_AVAILABLE && t->gameObject()->ActiveSelf() && d < best) {
                water = t;
                best = d;
            }
        }
    }
    ASSERT_NE(water, nullptr);
    float alone = WaterGained(20);
    EXPECT_GT(alone, 0.f);

    // The build menu's way: the roots path first, then the check and the order.
    std::optional<Tile::Path> path;
    // A deposit already connected needs no roots: the pointer below stays null and the expected
    // count of roots is 0.
    if (!water->IsConnected(true)) {
        path = grid.FindPathToClosestFriendlyStructure(water);
        ASSERT_TRUE(path);
    }
    const Tile::Path* p = path ? &*path : nullptr;
    ASSERT_EQ(water->CanBuild(TileType::WATER_EXTRACTOR, p, water), 2);
    ASSERT_TRUE(water->Build(TileType::WATER_EXTRACTOR, p, water));
    ASSERT_TRUE(device.StepUntil([water] { return water->type == TileType::WATER_EXTRACTOR; }, 30 * 10));
    EXPECT_EQ(State().constructed.water, 1);
    EXPECT_EQ(State().constructed.roots, static_cast<int>(p != nullptr ? p->size() : 0));
    EXPECT_TRUE(water->connectedToSeeder);

    float withExtractor = WaterGained(20);
    // The tree counts as one producer and the extractor as a second, so the gain should about
    // double; 1.8 leaves room for a cycle cut off by the span's end.
    EXPECT_GE(withExtractor, 1.8f * alone) << alone << " alone, " << withExtractor << " with the extractor";
}

} // namespace
} // namespace sw
