#include "autoplayer/AIFixture.h"

#include <functional>
#include <ostream>

namespace sw {

void PrintTo(const ArrayPosition& p, std::ostream* os) {
    *os << "(" << p.i << ", " << p.j << ")";
}

namespace {

class AITest : public test::AIFixture {};

// One decision in each situation: the first action of the list that applies is the one taken.
TEST_F(AITest, EachDecisionTakesTheFirstActionThatApplies) {
    struct Case {
        const char* situation;
        std::function<void()> make;
        int x, y;
        TileType built;
    };
    const Case cases[] = {
        {"an arrival without a plan gets one, and a root toward its point", [this] { Arrive(2, 2); }, 10, 9,
         TileType::ROOTS},
        {"an unbuilt plan comes before the deposits",
         [this] {
             BuiltPlan(1).built = false;
             At(8, 8)->TransformTileTo(TileType::EMPTY, false);
         },
         8, 8, TileType::PROTECTOR},
        {"low seeds and a seed deposit come before a growing plan",
         [this] {
             BuiltPlan(3);
             resources->availableResources.seeds = 2;
         },
         10, 11, TileType::SEEDER},
        {"a group that outgrew its plan gets a protector beside the first", [this] { BuiltPlan(3); }, 7, 8,
         TileType::PROTECTOR},
        {"water while water and its extractors do not exceed nutrients and theirs", [] {}, 11, 10,
         TileType::WATER_EXTRACTOR},
        {"nutrients once water is ahead", [this] { resources->availableResources.water = 81; }, 9, 10,
         TileType::NUTRIENT_EXTRACTOR},
        {"a seeder when no other deposit is left",
         [this] {
             At(11, 10)->TransformTileTo(TileType::WATER_EXTRACTOR, false);
             At(9, 10)->TransformTileTo(TileType::NUTRIENT_EXTRACTOR, false);
         },
         10, 11, TileType::SEEDER},
        {"with nothing else to do and barracks open, barracks beside a plan",
         [this] {
             BuiltPlan(1);
             At(11, 10)->TransformTileTo(TileType::WATER_EXTRACTOR, false);
             At(9, 10)->TransformTileTo(TileType::NUTRIENT_EXTRACTOR, false);
             At(10, 11)->TransformTileTo(TileType::SEEDER, false);
             State().unlockedStructures.barracks = true;
         },
         7, 8, TileType::BARRACKS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        TearDown();
        SetUp();
        c.make();
        int builds = ai->stats.builds;
        ai->Decide();
        EXPECT_EQ(TypeAt(c.x, c.y), c.built);
        EXPECT_EQ(ai->stats.builds, builds + 1) << "one action per decision";
        EXPECT_EQ(ai->stats.refused, 0);
    }
}

// Roots grow one tile per decision toward the plan's point, then the protector goes on it.
TEST_F(AITest, RootsGrowOneADecisionTowardThePointThenTheProtectorStands) {
    Arrive(2, 2);
    ai->Decide();
    ASSERT_EQ(ai->protectorsSpawned, 1);
    EXPECT_EQ(ai->protectors[0].ActualPosition(), ArrayPosition(8, 8));
    for (auto [x, y] : {std::pair{10, 9}, {9, 9}, {8, 9}}) {
        SCOPED_TRACE(testing::Message() << "root at " << x << ", " << y);
        EXPECT_EQ(TypeAt(x, y), TileType::ROOTS);
        if (x != 8) {
            ai->Decide();
        }
    }
    EXPECT_FALSE(ai->protectors[0].built);
    ai->Decide();
    EXPECT_EQ(TypeAt(8, 8), TileType::PROTECTOR);
    EXPECT_TRUE(ai->protectors[0].built);
    // Paid the structure's own price: the roots were paid one by one before.
    EXPECT_FLOAT_EQ(resources->availableResources.seeds, 20 - 3 * 1.5f - 3);
}

// A wall between the network and the point: the roots go round it by the shortest road, the way
// the build menu's path would, not into the corner nearest the point.
TEST_F(AITest, RootsGoRoundAWallByTheRoad) {
    for (int y = 0; y < 21; ++y) {
        if (y != 1) {
            At(9, y)->inRoad = false; // a wall at x = 9 with one gap, at y = 1
        }
    }
    Arrive(2, 2);
    resources->availableResources = {40, 80, 80}; // roots cost 1.5 seeds here
    // North of the tree up to the gap (10, 9) ... (10, 1), through it (9, 1), (8, 1), and down
    // (8, 2) ... (8, 7): 17 roots, then the protector on (8, 8).
    int decisions = 0;
    while (TypeAt(8, 8) != TileType::PROTECTOR && decisions < 60) {
        ai->Decide();
        ++decisions;
    }
    EXPECT_EQ(TypeAt(8, 8), TileType::PROTECTOR);
    EXPECT_EQ(ai->stats.roots, 17);
    EXPECT_EQ(decisions, 18);
    EXPECT_EQ(TypeAt(9, 1), TileType::ROOTS);
}

TEST_F(AITest, APlansPointLiesSixTilesTowardTheCentreUnlessTheNetworkReachesNearer) {
    struct Case {
        int x, y;
        ArrayPosition point;
    };
    const Case cases[] = {
        {2, 2, {8, 8}},     // a corner: six along each axis
        {10, 2, {10, 8}},   // straight above the centre: no column offset
        {18, 10, {12, 10}}, // level with it: no row offset
        {18, 18, {12, 12}},
        // Six tiles toward the centre is the tree itself, so the first free tile up-left of it,
        // (9, 9); but the bare tile beside the tree, (10, 9), is nearer to the arrival.
        {10, 4, {10, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "arrival at " << c.x << ", " << c.y);
        TearDown();
        SetUp();
        Arrive(c.x, c.y);
        ai->StartNewProtector();
        EXPECT_EQ(ai->protectors[0].ActualPosition(), c.point);
    }
}

TEST_F(AITest, APlanGrowsWithItsGroupAndAGroupOfOneOnceItsBarracksSentTwoUnits) {
    ProtectorPlan& plan = BuiltPlan(1);
    DarkBarracks* db = At(2, 2)->darkBarracks.Get();
    EXPECT_FALSE(plan.HasLessOffspring());
    db->interval = 3;
    EXPECT_TRUE(plan.HasLessOffspring());
    db->interval = 1;
    db->enemyMarker->count = 2;
    EXPECT_TRUE(plan.HasLessOffspring());
    ASSERT_TRUE(plan.Expand(false, *grid));
    EXPECT_EQ(plan.expandedTimes, 2);
    EXPECT_FALSE(plan.HasLessOffspring());
    EXPECT_TRUE(plan.expanding);
    // The point being built stays the one until it stands.
    EXPECT_TRUE(plan.Expand(false, *grid));
    ASSERT_EQ(plan.positions.size(), 2u);
    EXPECT_EQ(plan.positions[1], ArrayPosition(7, 8));
}

// Around the first point the search looks left, down, right, up, then the corners, one tile out
// and then two.
TEST_F(AITest, AnExpansionTakesTheFirstFreeTileAroundThePointsOrChangesNothing) {
    ProtectorPlan& plan = BuiltPlan(3);
    for (auto [x, y] : {std::pair{7, 8}, {8, 7}, {9, 8}}) {
        At(x, y)->inRoad = false;
    }
    // (8, 9) holds roots; so the first corner, (7, 9).
    ASSERT_TRUE(plan.Expand(false, *grid));
    EXPECT_EQ(plan.ActualPosition(), ArrayPosition(7, 9));
    plan.DropExpansion();

    // No free tile within two of the point: nothing planned, nothing counted, and the decision
    // goes on to the water extractor.
    for (int x = 6; x <= 10; ++x) {
        for (int y = 6; y <= 10; ++y) {
            if (At(x, y)->type == TileType::EMPTY) {
                At(x, y)->inRoad = false;
            }
        }
    }
    EXPECT_FALSE(plan.Expand(false, *grid));
    EXPECT_EQ(plan.positions.size(), 1u);
    EXPECT_EQ(plan.expandedTimes, 1);
    EXPECT_FALSE(plan.expanding);
    ai->Decide();
    EXPECT_EQ(TypeAt(11, 10), TileType::WATER_EXTRACTOR);
    EXPECT_EQ(plan.expandedTimes, 1);
}

TEST_F(AITest, WithBarracksOpenAndEveryPlanAtItsAllowanceTheAllowanceGrows) {
    State().unlockedStructures.barracks = true;
    ProtectorPlan& plan = BuiltPlan(1);
    plan.expandedAttack = 3; // 2 allowed beyond its one protector point
    ai->Decide();
    EXPECT_EQ(ai->barrackLimit, 3);
    plan.expandedAttack = 4;
    ai->Decide();
    EXPECT_EQ(ai->barrackLimit, 4);
}

// The clock: a decision when it has passed the cycle, at most one a frame.
TEST_F(AITest, ItDecidesTwiceASecondAndNeverTwiceInOneFrame) {
    State().gameStarted = true;
    resources->availableResources = {0, 0, 0}; // nothing is built: the decisions only wait
    device.StepSeconds(10);
    EXPECT_GE(ai->stats.decisions, 18);
    EXPECT_LE(ai->stats.decisions, 20);
    // A clock far past the cycle, as after a long frame, catches up one decision a frame.
    ai->time = 3;
    int before = ai->stats.decisions;
    for (int frame = 1; frame <= 5; ++frame) {
        device.Step();
        EXPECT_EQ(ai->stats.decisions, before + frame);
    }
}

TEST_F(AITest, OutsideTheClassicNormalModeItSwitchesItselfOffUnlessMeasuring) {
    State().gameStarted = true;
    State().gameMode = GameMode::DEFEND_NORMAL;
    device.StepSeconds(2);
    EXPECT_FALSE(ai->IsEnabled());
    EXPECT_EQ(ai->stats.decisions, 0);
    ai->anyMode = true;
    ai->SetEnabled(true);
    device.StepSeconds(2);
    EXPECT_TRUE(ai->IsEnabled());
    EXPECT_GT(ai->stats.decisions, 0);
}

// --- the plan survives what happens on the map ---

TEST_F(AITest, APlanFollowsItsMarkerOnceTheBarracksFell) {
    ProtectorPlan& plan = BuiltPlan(1);
    EnemyMarker* marker = ai->darkBarracksTiles[0]->enemyMarker.Get();
    EXPECT_EQ(plan.enemyMarker.Get(), marker);
    At(2, 2)->TransformTileTo(TileType::EMPTY, false);
    device.Step(); // the barracks' component goes at the end of the frame
    EXPECT_EQ(ai->darkBarracksTiles[0].Get(), nullptr);
    EXPECT_EQ(plan.enemyMarker.Get(), marker);
    marker->count = 1; // a barracks of the group stands elsewhere
    EXPECT_FALSE(plan.HasLessOffspring()) << "no barracks stands on the marker's tile";
    // Another group's barracks on the tile is not this group's.
    At(2, 2)->TransformTileTo(TileType::DARK_BARRACKS, false);
    At(2, 2)->darkBarracks->interval = 5;
    EXPECT_FALSE(plan.HasLessOffspring());
    ai->Decide(); // and deciding reads nothing gone
    EXPECT_EQ(ai->stats.refused, 0);
}

TEST_F(AITest, APlanWhoseProtectorAlreadyStandsCountsAsBuilt) {
    Arrive(2, 2);
    At(8, 8)->TransformTileTo(TileType::PROTECTOR, false);
    MapResources before = resources->availableResources;
    ai->Decide();
    ASSERT_EQ(ai->protectorsSpawned, 1);
    EXPECT_EQ(ai->protectors[0].ActualPosition(), ArrayPosition(8, 8));
    EXPECT_TRUE(ai->protectors[0].built);
    EXPECT_EQ(Built().protectors, 1);
    EXPECT_FLOAT_EQ(resources->availableResources.seeds, before.seeds);
}

// --- only where the player could build ---

TEST_F(AITest, APointThatTurnedToEnemyGroundIsChosenAgain) {
    Arrive(2, 2);
    ai->Decide();
    ASSERT_EQ(ai->protectors[0].ActualPosition(), ArrayPosition(8, 8));
    At(8, 8)->darkTile = true;
    ai->Decide();
    // Its neighbour up-left, and a root toward it.
    EXPECT_EQ(ai->protectors[0].ActualPosition(), ArrayPosition(7, 7));
    EXPECT_EQ(TypeAt(9, 9), TileType::ROOTS);
    EXPECT_EQ(ai->stats.refused, 0);
}

TEST_F(AITest, APointIsNeverOnAStructureAndRootsStayOnTheRoad) {
    // The point and its three neighbours hold barracks: the plan takes the bare tile beside the
    // tree instead, and builds over nothing.
    for (auto [x, y] : {std::pair{8, 8}, {7, 7}, {7, 8}, {8, 7}}) {
        At(x, y)->TransformTileTo(TileType::BARRACKS, false);
    }
    Arrive(2, 2);
    ai->StartNewProtector();
    EXPECT_EQ(ai->protectors[0].ActualPosition(), ArrayPosition(10, 9));
    for (auto [x, y] : {std::pair{8, 8}, {7, 7}, {7, 8}, {8, 7}}) {
        EXPECT_EQ(TypeAt(x, y), TileType::BARRACKS);
    }

    TearDown();
    SetUp();
    Arrive(2, 2);
    ai->Decide(); // the root north of the tree
    At(9, 9)->inRoad = false;
    ai->Decide();
    EXPECT_EQ(TypeAt(9, 9), TileType::EMPTY);
    EXPECT_EQ(TypeAt(10, 8), TileType::ROOTS);
}

TEST_F(AITest, ADepositOnEnemyGroundIsLeftAlone) {
    At(11, 10)->darkTile = true;
    At(9, 10)->darkTile = true;
    ai->Decide();
    EXPECT_EQ(TypeAt(11, 10), TileType::WATER_AVAILABLE);
    EXPECT_EQ(TypeAt(9, 10), TileType::NUTRIENT_AVAILABLE);
    EXPECT_EQ(TypeAt(10, 11), TileType::SEEDER);
    EXPECT_TRUE(ai->waterTiles.empty());
}

TEST_F(AITest, AnUnaffordableBuildIsRetriedLaterNotRefused) {
    Arrive(2, 2);
    resources->availableResources = {0, 0, 0};
    ai->Decide();
    ai->Decide();
    EXPECT_EQ(TypeAt(10, 9), TileType::EMPTY);
    EXPECT_EQ(ai->stats.waits, 2);
    resources->availableResources = {20, 80, 80};
    ai->Decide();
    EXPECT_EQ(TypeAt(10, 9), TileType::ROOTS);
    EXPECT_EQ(ai->stats.refused, 0);
}

} // namespace
} // namespace sw
