/*
 * Tests the stock of seeds, water and nutrients: how it starts and is restored, how the clocks
 * fill it up to the cap, and how prices are worked out and paid. The tests set the stock, the
 * clocks or the number of extractors directly, step the device where time matters, and read the
 * result back from the same logic object.
 */
#include "map/TileFixture.h"

#include "persistence/LevelData.h"

namespace sw {
namespace {

// Production, caps and prices. In the test tuning water comes 3 per 5 s per producer, nutrients
// 2 per 4 s, seeds 1 per 10 s; the cap is (20, 80, 80); roots cost (1.5, 0, 0.5).
class ResourceLogicTest : public test::TileFixture {
protected:
    void SetUp() override {
        TileFixture::SetUp();
        MakeGrid(8, 8);
    }
    // A reference, so tests write to the live stock. Braced values run seeds, water, nutrients.
    MapResources& Stock() { return resources->availableResources; }
};

TEST_F(ResourceLogicTest, AFreshLevelStartsFullAndARestoredOneWhereItWas) {
    EXPECT_EQ(Stock(), (MapResources{20, 80, 80}));
    EXPECT_EQ(resources->maxResources, (MapResources{20, 80, 80}));
    EXPECT_EQ(resources->resourceTime, (MapResources{}));
    LevelData saved;
    saved.availableResources = {1, 2, 3};
    saved.resourceTime = {0.5f, 1, 1.5f};
    // A save replaces the stock and the clocks, but not the caps.
    resources->Init(&saved);
    EXPECT_EQ(Stock(), (MapResources{1, 2, 3}));
    EXPECT_EQ(resources->resourceTime, (MapResources{0.5f, 1, 1.5f}));
    EXPECT_EQ(resources->maxResources, (MapResources{20, 80, 80})); // the cap comes from the mode
}

TEST_F(ResourceLogicTest, EachProducerAddsOneToTheTreesRate) {
    struct Case {
        int extractors;
        float water; // gained in 20.5 s
    };
    // 20.5 s holds four whole spans of 5 s, and the tree itself is one producer: 4 x 3 x (1 +
    // extractors) gives 12, 24 and 48, all below the cap of 80.
    const Case cases[] = {{0, 12}, {1, 24}, {3, 48}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extractors);
        Built().water = c.extractors;
        Stock() = {20, 0, 80};
        // Time left on the clocks by the case before must not count towards this one.
        resources->resourceTime = {};
        device.StepSeconds(20.5f);
        EXPECT_FLOAT_EQ(Stock().water, c.water);
        EXPECT_EQ(Stock().nutrients, 80.f); // full: nothing more
    }
    // The panel is handed the progress of every clock.
    const ResourcePanel& panel = *UILogic::CurrentCanvas()->resourcePanel;
    EXPECT_FLOAT_EQ(panel.waterTime, resources->resourceTime.water);
    EXPECT_GT(panel.waterTime, 0.f);
}

TEST_F(ResourceLogicTest, AFullStockStopsItsClockUntilSomethingIsSpent) {
    // Seeds and water stand at their caps and nutrients one below, so only the nutrient clock may
    // run.
    Stock() = {20, 80, 79};
    device.StepSeconds(2);
    EXPECT_EQ(resources->resourceTime.water, 0.f);
    float nutrientClock = resources->resourceTime.nutrients;
    EXPECT_GT(nutrientClock, 1.9f);
    Stock().water -= 1;
    device.StepSeconds(3.1f);
    EXPECT_FLOAT_EQ(Stock().water, 79.f); // restarted from where it stood: not yet a cycle
    // The water clock now passes 5 s (3.1 + 2), and 79 + 3 = 82 is cut to 80. Nutrients passed
    // their 4 s during the step before, and 79 + 2 was cut likewise.
    device.StepSeconds(2);
    EXPECT_FLOAT_EQ(Stock().water, 80.f); // 3 more, clamped to the cap
    EXPECT_FLOAT_EQ(Stock().nutrients, 80.f);
}

TEST_F(ResourceLogicTest, RefundsAndDebtsAreClampedOnlyWhileTheGameRuns) {
    // One value below zero, one above its cap and one within range; a single frame is too short
    // for any production to blur the result.
    Stock() = {-3, 95, 40};
    State().gameStarted = false;
    device.Step();
    EXPECT_EQ(Stock(), (MapResources{-3, 95, 40}));
    EXPECT_EQ(resources->resourceTime, (MapResources{}));
    State().gameStarted = true;
    device.Step();
    EXPECT_EQ(Stock().seeds, 0.f);
    EXPECT_EQ(Stock().water, 80.f);
    EXPECT_EQ(Stock().nutrients, 40.f);
}

TEST_F(ResourceLogicTest, PricesWithPathsCreditsAndSurcharges) {
    Tile* plain = At(3, 3);
    Tile* roots = At(4, 4);
    roots->TransformTileTo(TileType::ROOTS, true);
    Tile* purify = At(5, 5);
    purify->TransformTileTo(TileType::PURIFY_AVAILABLE, true);
    // Only the length of the path matters to the price here, so the tiles are simply the first n
    // of the bottom row and need not lead to the building.
    auto path = [this](int n) {
        Tile::Path p;
        for (int i = 0; i < n; ++i) {
            p.push_back(At(i, 0));
        }
        return p;
    };
    struct Case {
        const char* name;
        TileType type;
        Tile* on;
        int pathLength; // -1: no path
        MapResources price;
    };
    // A protector's price depends on the tile beneath: a purify deposit raises it to the
    // purifier's, while roots already there are credited exactly, 3 - 1.5 = 1.5 and 12 - 0.5 =
    // 11.5. Only the sum for a path is rounded: three roots cost 4.5 and 1.5, which become 4 and
    // 2.
    const Case cases[] = {
        {"seeder", TileType::SEEDER, nullptr, -1, {0, 15, 15}},
        {"water extractor", TileType::WATER_EXTRACTOR, nullptr, -1, {0, 4, 8}},
        {"nutrient extractor", TileType::NUTRIENT_EXTRACTOR, nullptr, -1, {0, 8, 4}},
        {"barracks", TileType::BARRACKS, plain, -1, {6, 25, 25}},
        {"roots", TileType::ROOTS, plain, -1, {1.5f, 0, 0.5f}},
        {"protector", TileType::PROTECTOR, plain, -1, {3, 12, 12}},
        {"purifier", TileType::PROTECTOR, purify, -1, {5, 22, 22}},
        {"protector over roots", TileType::PROTECTOR, roots, -1, {1.5f, 12, 11.5f}},
        {"roots over roots", TileType::ROOTS, roots, -1, {0, 0, 0}},
        // 1.5 x 5 = 7.5 rounds to 8 and 0.5 x 5 = 2.5 to 2: halves go to the even neighbour.
        {"five roots of path", TileType::WATER_EXTRACTOR, nullptr, 5, {8, 4, 10}},
        {"three roots of path", TileType::WATER_EXTRACTOR, nullptr, 3, {4, 4, 10}},
        {"an empty path", TileType::WATER_EXTRACTOR, nullptr, 0, {0, 4, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tile::Path p = path(std::max(c.pathLength, 0));
        // A null path and an empty one are separate inputs that must cost the same.
        auto price = resources->GetCost(c.type, c.pathLength >= 0 ? &p : nullptr, c.on);
        ASSERT_TRUE(price);
        EXPECT_EQ(*price, c.price);
    }
    // Types without a price of their own give no cost, and so can be neither afforded nor bought.
    // The purifier is priced as a protector on its deposit.
    EXPECT_FALSE(resources->GetCost(TileType::PURIFY, nullptr, nullptr));
    EXPECT_FALSE(resources->HaveEnoughToBuyTile(TileType::DARK_SAGE, nullptr, nullptr));
    EXPECT_FALSE(resources->BuyTile(TileType::EMPTY, nullptr, nullptr));
    // The configuration's prices are copied, never changed.
    EXPECT_EQ(config.protector_cost, (MapResources{3, 12, 12}));
}

TEST_F(ResourceLogicTest, AStockEqualToThePriceIsEnoughAndBuyingTakesExactlyThePrice) {
    Stock() = {3, 12, 12};
    EXPECT_TRUE(resources->HaveEnoughToBuyTile(TileType::PROTECTOR, nullptr, nullptr));
    Tile::Path one{At(0, 0)};
    // One root of path costs 1.5 and 0.5, rounded to 2 and 0, so 5 seeds are needed and 3 are
    // there.
    EXPECT_FALSE(resources->HaveEnoughToBuyTile(TileType::PROTECTOR, &one, nullptr)); // + (2, 0, 0)
    EXPECT_FALSE(resources->BuyTile(TileType::PROTECTOR, &one, nullptr));
    // A refused purchase takes nothing, not even the part that could be paid.
    EXPECT_EQ(Stock(), (MapResources{3, 12, 12}));
    EXPECT_TRUE(resources->BuyTile(TileType::PROTECTOR, nullptr, nullptr));
    EXPECT_EQ(Stock(), (MapResources{0, 0, 0}));
}

} // namespace
} // namespace sw
