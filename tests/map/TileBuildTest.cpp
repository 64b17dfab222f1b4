#include "map/TileFixture.h"

#include "platform/input/Input.h"
#include "ui/BuildMenu.h"

#include <map>

namespace sw {
namespace {

// Selecting, pricing and building, and the build queue. The network is the tree at (0, 0) and a
// column of roots at x = 1; each row y reaches out from (1, y). Roots cost (1.5, 0, 0.5) here.
class TileBuildTest : public test::TileFixture {
protected:
    void SetUp() override {
        TileFixture::SetUp();
        MakeGrid(12, 6);
        Sage(0, 0);
        for (int y = 0; y < 6; ++y) {
            At(1, y)->TransformTileTo(TileType::ROOTS, false);
        }
        // Production would blur the payments.
        resources->SetEnabled(false);
        resources->availableResources = {100, 200, 200};
    }

    // Orders `type` on the tile the way the build menu does: with the roots path when the tile is
    // not connected.
    bool Order(TileType type, Tile* t) {
        std::optional<Tile::Path> path;
        if (!t->IsConnected(true)) {
            path = grid->FindPathToClosestFriendlyStructure(t);
            if (!path) {
                return false;
            }
        }
        return t->Build(type, path ? &*path : nullptr, t);
    }

    MapResources& Stock() { return resources->availableResources; }
    static void ExpectStock(const MapResources& actual, const MapResources& expected) {
        EXPECT_NEAR(actual.seeds, expected.seeds, 1e-4);
        EXPECT_NEAR(actual.water, expected.water, 1e-4);
        EXPECT_NEAR(actual.nutrients, expected.nutrients, 1e-4);
    }
};

TEST_F(TileBuildTest, WhatMayBeBuiltWhere) {
    const TileType built[] = {TileType::ROOTS,  TileType::PROTECTOR,       TileType::BARRACKS,
                              TileType::SEEDER, TileType::WATER_EXTRACTOR, TileType::NUTRIENT_EXTRACTOR};
    const std::map<TileType, std::vector<TileType>> allowed = {
        {TileType::EMPTY, {TileType::PROTECTOR, TileType::BARRACKS, TileType::ROOTS}},
        {TileType::SEEDER_AVAILABLE, {TileType::SEEDER}},
        {TileType::WATER_AVAILABLE, {TileType::WATER_EXTRACTOR}},
        {TileType::NUTRIENT_AVAILABLE, {TileType::NUTRIENT_EXTRACTOR}},
        {TileType::ROOTS, {TileType::PROTECTOR, TileType::BARRACKS}},
        {TileType::PURIFY_AVAILABLE, {TileType::PROTECTOR}},
        {TileType::PROTECTOR, {}},
        {TileType::SEEDER, {}},
        {TileType::PURIFY, {}},
        {TileType::DARK_ALTAR, {}},
    };
    Tile* t = At(2, 2);
    for (const auto& [ground, types] : allowed) {
        t->TransformTileTo(ground, true);
        bool selectable = ground != TileType::PROTECTOR && ground != TileType::SEEDER &&
                          ground != TileType::PURIFY && ground != TileType::DARK_ALTAR;
        EXPECT_EQ(t->CanSelect(), selectable) << TileTypeName(ground);
        for (TileType b : built) {
            bool ok = std::find(types.begin(), types.end(), b) != types.end();
            Stock() = {100, 200, 200};
            EXPECT_EQ(t->CanBuild(b, nullptr, t), ok ? 2 : 0)
                << TileTypeName(b) << " on " << TileTypeName(ground);
            Stock() = {0, 0, 0};
            EXPECT_EQ(t->CanBuild(b, nullptr, t), ok ? 1 : 0)
                << TileTypeName(b) << " on " << TileTypeName(ground);
        }
        t->TransformTileTo(TileType::EMPTY, true);
        t->TransformTileTo(TileType::EMPTY, true);
    }
    // Enemy ground takes nothing and cannot be selected; neither can a queued tile.
    Stock() = {100, 200, 200};
    At(3, 2)->TransformTileTo(TileType::DARK_PROTECTOR, false);
    EXPECT_EQ(t->CanBuild(TileType::ROOTS, nullptr, t), 0);
    EXPECT_FALSE(t->CanSelect());
    At(2, 4)->darkTile = true;
    EXPECT_FALSE(At(2, 4)->CanSelect());
    grid->delayBuild.Add(TileType::ROOTS, At(2, 5));
    EXPECT_FALSE(At(2, 5)->CanSelect());
    EXPECT_TRUE(At(3, 5)->CanSelect());
    grid->delayBuild.Init();
}

TEST_F(TileBuildTest, ABuildNextToTheNetworkIsPaidAndStandsAtOnce) {
    Tile* w = At(2, 3);
    w->TransformTileTo(TileType::WATER_AVAILABLE, true);
    EXPECT_TRUE(Order(TileType::WATER_EXTRACTOR, w));
    EXPECT_EQ(w->type, TileType::WATER_EXTRACTOR);
    ExpectStock(Stock(), {100, 196, 192});
    EXPECT_EQ(Sounds("build"), 1);
    EXPECT_TRUE(Order(TileType::ROOTS, At(2, 4)));
    EXPECT_EQ(Sounds("build"), 1); // roots grow silently
    // A protector over roots is credited the roots: (3, 12, 12) - (1.5, 0, 0.5).
    EXPECT_TRUE(Order(TileType::PROTECTOR, At(2, 4)));
    ExpectStock(Stock(), {100 - 1.5f - 1.5f, 196 - 12, 192 - 0.5f - 11.5f});
    // What cannot be paid is neither paid nor built.
    Stock() = {2, 200, 200};
    EXPECT_FALSE(Order(TileType::PROTECTOR, At(2, 5)));
    EXPECT_EQ(At(2, 5)->type, TileType::EMPTY);
    ExpectStock(Stock(), {2, 200, 200});
}

TEST_F(TileBuildTest, AThreeTilePathGrowsRootByRootThenTheStructure) {
    Tile* w = At(5, 2);
    w->TransformTileTo(TileType::WATER_AVAILABLE, true);
    std::optional<Tile::Path> path = grid->FindPathToClosestFriendlyStructure(w);
    ASSERT_TRUE(path);
    ASSERT_EQ(path->size(), 3u);
    ASSERT_TRUE(w->Build(TileType::WATER_EXTRACTOR, &*path, w));
    // (0, 4, 8) and the path: 1.5 x 3 = 4.5 rounds to 4, 0.5 x 3 = 1.5 to 2.
    ExpectStock(Stock(), {96, 196, 190});
    ASSERT_EQ(grid->delayBuild.list.size(), 4u);
    const Tile* order[] = {At(2, 2), At(3, 2), At(4, 2), w};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(grid->delayBuild.list[i].tile.Get(), order[i]);
    }
    std::vector<float> builtAt;
    float clock = 0;
    for (int frame = 0; frame < 120 && builtAt.size() < 4; ++frame) {
        device.Step();
        clock += Hub()->DeltaTime();
        const TileType wanted = builtAt.size() < 3 ? TileType::ROOTS : TileType::WATER_EXTRACTOR;
        if (order[builtAt.size()]->type == wanted) {
            builtAt.push_back(clock);
        }
    }
    ASSERT_EQ(builtAt.size(), 4u);
    EXPECT_NEAR(builtAt[0], 2.f / 30, 0.005f); // connected when queued: the second step builds it
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_NEAR(builtAt[i] - builtAt[i - 1], 0.7f + 1.f / 30, 0.04f) << i;
    }
    EXPECT_FALSE(grid->delayBuild.HasTiles());
    EXPECT_EQ(Built().roots, 6 + 3);
    EXPECT_EQ(Built().water, 1);
}

TEST_F(TileBuildTest, ACutPathIsGivenUpTwoSecondsAfterTheLastRootAndTheRestRefunded) {
    Tile* w = At(5, 2);
    w->TransformTileTo(TileType::WATER_AVAILABLE, true);
    ASSERT_TRUE(Order(TileType::WATER_EXTRACTOR, w));
    ASSERT_TRUE(device.StepUntil([this] { return At(2, 2)->type == TileType::ROOTS; }, 10));
    At(2, 2)->TransformTileTo(TileType::EMPTY, false); // the dark side ate the first root
    device.StepSeconds(1.9f);
    EXPECT_EQ(grid->delayBuild.list.size(), 3u);
    device.StepSeconds(0.2f);
    EXPECT_FALSE(grid->delayBuild.HasTiles());
    // Back: all but the first root's third of the path price (4, 0, 2).
    ExpectStock(Stock(), {100 - 4.f / 3, 200, 200 - 2.f / 3});
    EXPECT_EQ(w->type, TileType::WATER_AVAILABLE);
}

TEST_F(TileBuildTest, AnAbandonedOrderGivesBackExactlyWhatItCost) {
    struct Case {
        const char* name;
        TileType ground;
        TileType type;
        int x; // the target in row y; the path covers 2 .. x - 1
    };
    const Case cases[] = {
        {"rounding of a five-tile path", TileType::WATER_AVAILABLE, TileType::WATER_EXTRACTOR, 7},
        {"purifier surcharge", TileType::PURIFY_AVAILABLE, TileType::PROTECTOR, 5},
        {"roots credit", TileType::ROOTS, TileType::PROTECTOR, 4},
    };
    int y = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tile* t = At(c.x, y);
        t->TransformTileTo(c.ground, true); // placed roots stand apart from the network
        MapResources before = Stock();
        ASSERT_TRUE(Order(c.type, t));
        EXPECT_NE(Stock(), before);
        At(1, y)->TransformTileTo(TileType::EMPTY, false); // cut before anything grows
        device.StepSeconds(2.1f);
        EXPECT_FALSE(grid->delayBuild.HasTiles());
        ExpectStock(Stock(), before);
        At(1, y)->TransformTileTo(TileType::ROOTS, false);
        y += 2;
    }
}

TEST_F(TileBuildTest, AQueuedBuildThatTheTileNoLongerTakesIsDroppedAndGivenBack) {
    Tile* w = At(5, 2);
    w->TransformTileTo(TileType::WATER_AVAILABLE, true);
    ASSERT_TRUE(Order(TileType::WATER_EXTRACTOR, w));
    // The dark side takes the middle of the path before the roots reach it.
    At(3, 2)->TransformTileTo(TileType::DARK_BARRACKS, false);
    // And another order already grew the first root.
    At(2, 2)->TransformTileTo(TileType::ROOTS, false);
    device.StepSeconds(4);
    EXPECT_FALSE(grid->delayBuild.HasTiles());
    EXPECT_EQ(At(3, 2)->type, TileType::DARK_BARRACKS);
    EXPECT_EQ(Built().darkBarracks, 1);
    EXPECT_EQ(Built().roots, 6 + 1);
    EXPECT_EQ(w->type, TileType::WATER_AVAILABLE);
    // Nothing of this order was built: all of it is back.
    ExpectStock(Stock(), {100, 200, 200});
}

TEST_F(TileBuildTest, NoRootGrowsOnGroundThatTurnedEnemyAfterThePayment) {
    Tile* w = At(6, 4);
    w->TransformTileTo(TileType::WATER_AVAILABLE, true);
    ASSERT_TRUE(Order(TileType::WATER_EXTRACTOR, w));
    DelayBuild& q = grid->delayBuild;
    auto element = [&q](const Tile* t) {
        return std::find_if(q.list.begin(), q.list.end(),
                            [t](const DelayBuildElement& e) { return e.tile.Get() == t; });
    };
    ASSERT_NE(element(At(3, 4)), q.list.end());
    const MapResources share = element(At(3, 4))->paid;
    ASSERT_GT(share.seeds, 0);
    // Paid; then the ground under the second root turns dark before the roots reach it.
    At(3, 4)->darkTile = true;
    ASSERT_TRUE(device.StepUntil([this] { return At(2, 4)->type == TileType::ROOTS; }, 30));
    MapResources before = Stock();
    ASSERT_TRUE(device.StepUntil([&] { return element(At(3, 4)) == q.list.end(); }, 30));
    EXPECT_EQ(At(3, 4)->type, TileType::EMPTY);
    ExpectStock(Stock(),
                {before.seeds + share.seeds, before.water + share.water, before.nutrients + share.nutrients});
    // A structure whose own tile turned enemy is not built either, and its part comes back.
    q.RemoveAll();
    Tile* n = At(3, 0);
    n->TransformTileTo(TileType::NUTRIENT_AVAILABLE, true);
    ASSERT_TRUE(Order(TileType::NUTRIENT_EXTRACTOR, n));
    ASSERT_EQ(q.list.size(), 2u); // one root at (2, 0), then the extractor
    const MapResources paid = q.list.back().paid;
    n->darkTile = true;
    ASSERT_TRUE(device.StepUntil([this] { return At(2, 0)->type == TileType::ROOTS; }, 30));
    before = Stock();
    ASSERT_TRUE(device.StepUntil([&q] { return q.list.empty(); }, 30));
    EXPECT_EQ(n->type, TileType::NUTRIENT_AVAILABLE);
    ExpectStock(Stock(),
                {before.seeds + paid.seeds, before.water + paid.water, before.nutrients + paid.nutrients});
}

TEST_F(TileBuildTest, ARootBuiltInAPassConnectsTheNextElementInTheSamePass) {
    for (bool outwards : {true, false}) {
        SCOPED_TRACE(outwards ? "outwards" : "inwards");
        Tile* near = At(2, 3);
        Tile* far = At(3, 3);
        DelayBuild& q = grid->delayBuild;
        q.Add(TileType::ROOTS, outwards ? near : far);
        q.Add(TileType::ROOTS, outwards ? far : near);
        q.list[0].time = q.list[1].time = -1; // both delays over
        device.Step();
        EXPECT_EQ(near->type, TileType::ROOTS);
        EXPECT_EQ(far->type, outwards ? TileType::ROOTS : TileType::EMPTY);
        device.Step();
        EXPECT_EQ(far->type, TileType::ROOTS);
        far->TransformTileTo(TileType::EMPTY, false);
        near->TransformTileTo(TileType::EMPTY, false);
    }
    // Nothing moves while the game stands still.
    State().gameStarted = false;
    grid->delayBuild.Add(TileType::ROOTS, At(2, 3));
    device.StepSeconds(3);
    EXPECT_EQ(grid->delayBuild.list.size(), 1u);
    EXPECT_EQ(At(2, 3)->type, TileType::EMPTY);
}

TEST_F(TileBuildTest, APressOpensTheMenuOnASelectableTileAndTheNextPressClosesIt) {
    GameObject* menu = GameObject::Create("BuildMenu");
    menu->SetActive(false);
    UILogic::CurrentCanvas()->buildMenu = Ref<BuildMenu>(menu->AddComponent<BuildMenu>());
    Tile* far = At(4, 3);
    far->Press();
    EXPECT_TRUE(menu->ActiveSelf());
    ASSERT_TRUE(grid->highlightedPath);
    EXPECT_EQ(grid->highlightedPath->size(), 2u); // the roots it needs are offered
    At(7, 3)->Press();
    EXPECT_FALSE(menu->ActiveSelf());
    EXPECT_FALSE(grid->highlightedPath);
    At(1, 3)->TransformTileTo(TileType::PROTECTOR, false);
    At(1, 3)->Press(); // a structure is not selectable
    EXPECT_FALSE(menu->ActiveSelf());
    EXPECT_EQ(Sounds("click"), 2);
    // A transformation on the offered path closes the menu.
    far->Press();
    ASSERT_TRUE(grid->highlightedPath);
    (*grid->highlightedPath)[0]->TransformTileTo(TileType::ROOTS, false);
    EXPECT_FALSE(menu->ActiveSelf());
}

TEST_F(TileBuildTest, DeveloperKeysTransformAPressedTileAtOnce) {
    hub->levelLogic->developerMode = true;
    State().arriveList = {60}; // clearing the dark barracks below must not end the level
    struct Case {
        KeyCode key;
        TileType ground;
        TileType becomes;
    };
    const Case cases[] = {
        {KeyCode::ALPHA1, TileType::EMPTY, TileType::ROOTS},
        {KeyCode::ALPHA2, TileType::WATER_AVAILABLE, TileType::WATER_EXTRACTOR},
        {KeyCode::ALPHA2, TileType::EMPTY, TileType::WATER_AVAILABLE},
        {KeyCode::ALPHA4, TileType::SEEDER_AVAILABLE, TileType::SEEDER},
        {KeyCode::ALPHA6, TileType::PURIFY_AVAILABLE, TileType::PURIFY},
        {KeyCode::ALPHA8, TileType::EMPTY, TileType::DARK_BARRACKS},
        {KeyCode::DELETE_KEY, TileType::PROTECTOR, TileType::EMPTY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(KeyName(c.key));
        Tile* t = At(6, 4);
        t->TransformTileTo(c.ground, true);
        device.PressKey(c.key);
        device.Step();
        t->Press();
        EXPECT_EQ(t->type, c.becomes);
        device.ReleaseKey(c.key);
        device.Step();
        t->TransformTileTo(TileType::EMPTY, true);
        t->TransformTileTo(TileType::EMPTY, true);
    }
}

} // namespace
} // namespace sw
