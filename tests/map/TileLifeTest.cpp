#include "map/TileFixture.h"

#include "platform/draw/SpriteRenderer.h"

namespace sw {
namespace {

// Decay and regeneration (10 % a second, and 5 % a second after 2 s of peace, in the test
// tuning), damage, alerts and the highlight.
class TileLifeTest : public test::TileFixture {
protected:
    void SetUp() override {
        TileFixture::SetUp();
        MakeGrid(12, 8);
        Sage(0, 0);
        Roots(1, 6, 0);
    }
};

TEST_F(TileLifeTest, StructuresDecayOffTheNetworkOrOnEnemyGroundAndNowhereElse) {
    struct Place {
        TileType type;
        int x, y;
    };
    const Place none{TileType::EMPTY, 0, 0};
    struct Case {
        const char* name;
        TileType type;
        int y; // at (3, y): row 1 touches the roots, row 3 is cut off
        bool darkGround;
        Place neighbour; // a structure placed first
        Place purifier;
        bool decays;
    };
    const Case cases[] = {
        {"connected", TileType::PROTECTOR, 1, false, none, none, false},
        {"cut off", TileType::PROTECTOR, 3, false, none, none, true},
        {"connected next to a dark protector",
         TileType::PROTECTOR,
         1,
         false,
         {TileType::DARK_PROTECTOR, 4, 1},
         none,
         true},
        {"connected next to a dark altar only",
         TileType::PROTECTOR,
         1,
         false,
         {TileType::DARK_ALTAR, 4, 1},
         none,
         false},
        {"connected on dark ground", TileType::PROTECTOR, 1, true, none, none, true},
        {"on dark ground two tiles from a purifier",
         TileType::PROTECTOR,
         1,
         true,
         none,
         {TileType::PURIFY, 5, 3},
         false},
        {"on dark ground three tiles from a purifier",
         TileType::PROTECTOR,
         1,
         true,
         none,
         {TileType::PURIFY, 6, 4},
         true},
        {"purified but touching a dark protector",
         TileType::PROTECTOR,
         1,
         true,
         {TileType::DARK_PROTECTOR, 3, 2},
         {TileType::PURIFY, 5, 3},
         true},
        {"an altar cut off", TileType::ALTAR, 3, false, none, none, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Place& p : {c.neighbour, c.purifier}) {
            if (p.type != TileType::EMPTY) {
                At(p.x, p.y)->TransformTileTo(p.type, false);
            }
        }
        if (c.neighbour.type != TileType::EMPTY) {
            // A dark structure is enemy ground itself, a dark altar is not.
            EXPECT_EQ(At(c.neighbour.x, c.neighbour.y)->IsEnemyTile(),
                      c.neighbour.type != TileType::DARK_ALTAR);
        }
        Tile* t = At(3, c.y);
        t->darkTile = c.darkGround;
        t->TransformTileTo(c.type, false);
        device.StepSeconds(3.5f);
        float lost = t->maxHealth - t->health;
        if (c.decays) {
            EXPECT_NEAR(lost, 3 * 0.1f * t->maxHealth, 1e-3);
        } else {
            EXPECT_EQ(lost, 0.f);
        }
        for (int x = 0; x < 12; ++x) {
            for (int y = 1; y < 8; ++y) {
                At(x, y)->TransformTileTo(TileType::EMPTY, true);
                At(x, y)->TransformTileTo(TileType::EMPTY, true);
                At(x, y)->darkTile = false;
                At(x, y)->decayTime = 0; // a clock outlives the structure it ran for
            }
        }
    }
}

// The answer about enemy ground around a tile follows every change of side next to it, however
// often it was asked before.
TEST_F(TileLifeTest, EnemyGroundFollowsANeighbourChangingSide) {
    Tile* t = At(3, 1);
    t->TransformTileTo(TileType::PROTECTOR, false);
    Tile* n = At(4, 1);
    const std::pair<TileType, bool> steps[] = {{TileType::DARK_PROTECTOR, true},
                                               {TileType::EMPTY, false},
                                               {TileType::DARK_ALTAR, false},
                                               {TileType::EMPTY, false},
                                               {TileType::DARK_BARRACKS, true}};
    for (const auto& [type, enemy] : steps) {
        SCOPED_TRACE(TileTypeName(type));
        device.Step(); // the protector asks, as it does every frame
        n->TransformTileTo(type, true);
        EXPECT_EQ(t->IsEnemyTile(), enemy);
        EXPECT_EQ(t->IsConnected(false), enemy);
    }
}

TEST_F(TileLifeTest, ClocksKeepWhatTheyRanPastTheCycle) {
    // 8 frames a second against a 0.3 s cycle: a clock reduced by the cycle fires at frames 3, 5,
    // 8 and 10; a clock reset to zero only at 3, 6 and 9.
    device.SetFramesPerSecond(8);
    config.decay_cycle = 0.3f;
    Tile* cut = At(3, 3);
    cut->TransformTileTo(TileType::BARRACKS, false);
    config.regeneration_wait = 0;
    config.regeneration_cycle = 0.3f;
    Tile* healing = At(3, 1);
    healing->TransformTileTo(TileType::BARRACKS, false);
    healing->TakeDamage(100); // a heavy blow: the wait is not restarted, so healing starts at once
    device.StepFrames(10);
    EXPECT_NEAR(cut->health, 150 - 4 * 15, 1e-3);
    EXPECT_NEAR(healing->health, 50 + 4 * 7.5f, 1e-3);
}

TEST_F(TileLifeTest, HealingWaitsForPeaceAndHeavyBlowsDoNotDisturbIt) {
    Tile* t = At(3, 1);
    t->TransformTileTo(TileType::BARRACKS, false);
    t->TakeDamage(30);
    device.StepSeconds(1.9f);
    EXPECT_FLOAT_EQ(t->health, 120.f); // still waiting
    t->TakeDamage(10);                 // a light hit starts the wait over
    device.StepSeconds(3.2f);
    EXPECT_NEAR(t->health, 110.f + 7.5f, 1e-3); // 2 s of peace, then one cycle
    t->TakeDamage(60);                          // a heavy one does not
    device.StepSeconds(1.f);
    EXPECT_NEAR(t->health, 57.5f + 7.5f, 1e-3);
    device.StepSeconds(20);
    EXPECT_FLOAT_EQ(t->health, t->maxHealth); // never above full health
    EXPECT_EQ(t->decayTime, 0.f);
}

TEST_F(TileLifeTest, DarkStructuresHealUnlessTheyAreTheDarkSage) {
    Tile* barracks = At(8, 5);
    Tile* sage = At(10, 5);
    barracks->TransformTileTo(TileType::DARK_BARRACKS, false);
    sage->TransformTileTo(TileType::DARK_SAGE, false);
    barracks->TakeDamage(60);
    sage->TakeDamage(60);
    device.StepSeconds(4.5f); // heals after 3 s and 4 s
    EXPECT_NEAR(barracks->health, 140 + 2 * 10, 1e-3);
    EXPECT_FLOAT_EQ(sage->health, 740.f);
}

TEST_F(TileLifeTest, LightHitsOnFriendlyTilesAlertOnceInAWhileAndTowersOnlyWhenBadlyHurt) {
    struct Case {
        const char* name;
        TileType type;
        float heavyFirst; // a heavy blow first, which alerts nobody
        float hit;
        bool alerts;
    };
    const Case cases[] = {
        {"a seeder hit lightly", TileType::SEEDER, 0, 5, true},
        {"a seeder hit by 50", TileType::SEEDER, 0, 50, false},
        {"a protector left at 60 %", TileType::PROTECTOR, 0, 40, false},
        {"a protector left at 40 %", TileType::PROTECTOR, 50, 10, true},
        {"a dark protector", TileType::DARK_PROTECTOR, 0, 5, false},
    };
    bool quietChecked = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tile* t = At(5, 1);
        t->TransformTileTo(c.type, false);
        if (c.heavyFirst > 0) {
            t->TakeDamage(c.heavyFirst);
        }
        int before = Sounds("alert");
        t->TakeDamage(c.hit);
        EXPECT_EQ(Sounds("alert"), before + (c.alerts ? 1 : 0));
        if (c.alerts && !quietChecked) {
            quietChecked = true;
            EXPECT_FLOAT_EQ(t->damageAlerted, 10.f);
            t->TakeDamage(1);
            device.StepSeconds(9.5f);
            t->TakeDamage(1);
            EXPECT_EQ(Sounds("alert"), before + 1); // quiet for 10 s
            device.StepSeconds(0.6f);
            t->TakeDamage(1);
            EXPECT_EQ(Sounds("alert"), before + 2);
        }
        t->TransformTileTo(TileType::EMPTY, true);
        t->damageAlerted = 0;
    }
}

TEST_F(TileLifeTest, TheFallOfATileCountsThePlayersLossesAndLeavesItBare) {
    Tile* root = At(6, 0);
    root->TakeDamage(1); // roots have 1 health: any hit is their end
    EXPECT_EQ(root->type, TileType::EMPTY);
    EXPECT_FALSE(root->alive);
    EXPECT_EQ(State().endStats.structuresLosts, 1);
    EXPECT_EQ(Sounds("destroy"), 1);
    EXPECT_EQ(Built().roots, 5);
    // Dead tiles take no more damage, and the fall of a dark tile is no loss of the player's.
    root->TakeDamage(5);
    EXPECT_EQ(State().endStats.structuresLosts, 1);
    Tile* dark = At(9, 6);
    dark->TransformTileTo(TileType::DARK_PROTECTOR, false);
    dark->TakeDamage(1000);
    EXPECT_EQ(dark->type, TileType::EMPTY);
    EXPECT_EQ(State().endStats.structuresLosts, 1);
    EXPECT_EQ(Built().darkProtectors, 0);
    // Negative damage heals up to full health.
    Tile* p = At(2, 1);
    p->TransformTileTo(TileType::PROTECTOR, false);
    p->TakeDamage(30);
    p->TakeDamage(-100);
    EXPECT_FLOAT_EQ(p->health, 100.f);
}

// Bare ground rests out of the frame passes; the structure the build queue raises on it (in the
// grid's turn, before the tiles') runs its clocks from that very frame, as if it had never rested.
TEST_F(TileLifeTest, ATileRestsWhileBareAndAStructureQueuedOnItTakesItsTurnTheFrameItStands) {
    Tile* t = At(3, 1);
    EXPECT_TRUE(t->Sleeping());
    t->decayTime = 5; // a clock left over from an earlier structure: the first turn clears it
    grid->delayBuild.Add(TileType::PROTECTOR, t);
    for (int i = 0; i < 10 && t->type != TileType::PROTECTOR; ++i) {
        device.Step();
    }
    ASSERT_EQ(t->type, TileType::PROTECTOR);
    EXPECT_EQ(t->decayTime, 0.f);
    t->TakeDamage(t->maxHealth);
    device.Step();
    EXPECT_TRUE(t->Sleeping()) << "bare again";
}

TEST_F(TileLifeTest, QueuedAndOfferedTilesAreHighlightedUnlessTheInterfaceIsHidden) {
    Tile* queued = At(3, 3);
    Tile* offered = At(4, 4);
    GameObject* overlay = GameObject::Create("Highlight", queued->gameObject());
    overlay->AddComponent<SpriteRenderer>();
    overlay->SetActive(false);
    queued->highlightLayer = ObjRef(overlay);
    grid->delayBuild.Add(TileType::ROOTS, queued);
    grid->highlightedPath = Tile::Path{offered};
    device.Step();
    EXPECT_EQ(queued->highlighted, 2);
    EXPECT_EQ(offered->highlighted, 2);
    EXPECT_EQ(At(5, 5)->highlighted, 0);
    EXPECT_TRUE(overlay->ActiveSelf());
    EXPECT_FLOAT_EQ(overlay->GetComponent<SpriteRenderer>()->color.a, 2.f / 6.f);
    // A tile that leaves the offered path goes dark, one that joins it lights.
    grid->highlightedPath = Tile::Path{At(5, 5)};
    device.Step();
    EXPECT_EQ(offered->highlighted, 0);
    EXPECT_EQ(At(5, 5)->highlighted, 2);
    State().hideUI = true;
    device.Step();
    EXPECT_EQ(queued->highlighted, 0);
    EXPECT_EQ(At(5, 5)->highlighted, 0);
    EXPECT_FALSE(overlay->ActiveSelf());
    grid->delayBuild.Init();
}

} // namespace
} // namespace sw
