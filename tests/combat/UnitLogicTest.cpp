#include "combat/CombatFixture.h"

#include "combat/SeederBlast.h"
#include "persistence/UnitData.h"

namespace sw {
namespace {

class UnitLogicTest : public test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        MakeGrid(9, 9);
        Start();
    }
};

// Requests are answered one per frame, in order, each against the list it names.
TEST_F(UnitLogicTest, SearchesPickTheNearestQualifyingCandidateOfTheRightList) {
    level.soldier_speed = level.darkSoldier_speed = level.heavy_speed = level.darkHeavy_speed = 0;
    Tile* tower = Build(4, 4, TileType::PROTECTOR);
    Tile* darkStructure = Build(4, 5, TileType::DARK_PROTECTOR); // nearest of all, not a unit
    DarkSoldier* held = Put<DarkSoldier>(4, 6);
    DarkHeavy* heavy = Put<DarkHeavy>(6, 4);
    DarkSoldier* free = Put<DarkSoldier>(7, 4);
    DarkSoldier* far = Put<DarkSoldier>(0, 0); // beyond every range below
    Heavy* holder = Put<Heavy>(8, 8);
    held->blockedBy = Ref<GameElement>(holder);
    struct Case {
        const char* what;
        bool canBeBlocked, onlyUnits;
        int range;
        GameElement* expected;
    };
    const Case cases[] = {
        {"any element", true, false, 0, darkStructure}, {"units only", true, true, 0, held},
        {"not held, not heavy", false, true, 0, free},  {"within range 1", true, true, 1, nullptr},
        {"within range 2", true, true, 2, held},
    };
    (void)far;
    (void)heavy;
    for (const Case& c : cases) {
        Units().findTargetQueue.clear();
        tower->target.Reset();
        tower->lookingForTarget = true;
        Units().findTargetQueue.emplace_back(tower, true, c.canBeBlocked, c.onlyUnits, c.range);
        // No element of the grid is searching on its own: their clocks are pushed back.
        for (auto* side : {&Units().activeFriendlies, &Units().activeEnemies}) {
            for (auto& e : *side) {
                if (e->isUnit) {
                    static_cast<Unit*>(e.Get())->searchTime = -1000;
                }
            }
        }
        device.Step();
        EXPECT_EQ(tower->target.Get(), c.expected) << c.what;
        EXPECT_FALSE(tower->lookingForTarget) << c.what;
    }
}

TEST_F(UnitLogicTest, EqualDistancesGoToTheEarlierInTheList) {
    level.soldier_speed = level.darkSoldier_speed = 0;
    Soldier* asker = Put<Soldier>(4, 4);
    DarkSoldier* first = Put<DarkSoldier>(5, 5);
    DarkSoldier* second = Put<DarkSoldier>(3, 3); // mirrored on the same row: the same distance
    ASSERT_FLOAT_EQ(Utility::GameElementDistance(asker, first), Utility::GameElementDistance(asker, second));
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(asker->target); }, 1));
    EXPECT_EQ(asker->target.Get(), first);
}

TEST_F(UnitLogicTest, OneRequestIsAnsweredPerFrame) {
    level.darkSoldier_speed = 0;
    Build(8, 8, TileType::ROOTS); // something to find, so that the answered stop asking
    for (int i = 0; i < 6; ++i) {
        Put<DarkSoldier>(i, 0);
    }
    // Each unit asks on its first frame; the queue then drains by one a frame.
    device.Step();
    size_t queued = Units().findTargetQueue.size();
    ASSERT_GE(queued, 5u);
    device.Step();
    EXPECT_EQ(Units().findTargetQueue.size(), queued - 1);
    device.Step();
    EXPECT_EQ(Units().findTargetQueue.size(), queued - 2);
}

// A crowd without targets must not flood the queue: an element never asks while a request of
// its own is pending.
TEST_F(UnitLogicTest, AnElementNeverHasTwoRequestsPending) {
    std::vector<Unit*> crowd;
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 3; ++j) {
            crowd.push_back(Put<DarkSoldier>(i, j)); // nothing to fight: no friendly element
        }
    }
    Tile* tower = Build(8, 8, TileType::PROTECTOR);
    for (int f = 0; f < 90; ++f) {
        device.Step();
        ASSERT_LE(Units().findTargetQueue.size(), crowd.size() + 1) << "frame " << f;
        for (Unit* u : crowd) {
            ASSERT_LE(CountRequests(u), 1) << "frame " << f;
        }
        ASSERT_LE(CountRequests(tower), 1) << "frame " << f;
    }
}

// A request dropped unanswered (its element died, or stopped waiting) and a tile that changed type
// both leave the element free to ask again.
TEST_F(UnitLogicTest, ADroppedRequestOrATypeChangeLeavesTheElementAbleToAskAgain) {
    Tile* tile = Build(4, 4, TileType::PROTECTOR);
    Put<DarkSoldier>(4, 6);
    ASSERT_TRUE(StepUntil([&] { return CountRequests(tile) == 1; }, 1));
    // Destroyed while its request waits.
    tile->alive = false;
    ASSERT_TRUE(StepUntil([&] { return CountRequests(tile) == 0; }, 1));
    EXPECT_FALSE(tile->lookingForTarget);
    // Rebuilt: the new tower searches and finds.
    Build(4, 4, TileType::EMPTY);
    Build(4, 4, TileType::PROTECTOR);
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(tile->target); }, 2));

    // A request pending when the tile changes type is forgotten with the old structure.
    tile->target.Reset();
    tile->lookingForTarget = true;
    Units().findTargetQueue.emplace_back(tile, false, true, true, 0);
    tile->TransformTileTo(TileType::DARK_PROTECTOR, true);
    EXPECT_FALSE(tile->lookingForTarget);
    EXPECT_EQ(CountRequests(tile), 0);
}

// When an element dies, whoever attacked it is handed the nearest element of the dead one's side
// that suits it: any element for a unit, a free non-heavy for a heavy, a unit for a tower.
TEST_F(UnitLogicTest, TargetsAreHandedOverWhenAnElementDies) {
    level.soldier_speed = level.darkSoldier_speed = level.heavy_speed = level.darkHeavy_speed = 0;
    level.soldier_damagePerCycle = level.heavy_damagePerCycle = level.protector_damagePerCycle = 0;
    DarkSoldier* dying = Put<DarkSoldier>(4, 4);
    Tile* nearestOfAll = Build(4, 5, TileType::DARK_PROTECTOR);
    DarkHeavy* nearestUnit = Put<DarkHeavy>(5, 5);
    DarkSoldier* nearestFree = Put<DarkSoldier>(6, 6);
    DarkSoldier* held = Put<DarkSoldier>(4, 2); // nearer than nearestFree, but held
    Heavy* holder = Put<Heavy>(8, 8);
    held->blockedBy = Ref<GameElement>(holder);
    holder->target = Ref<GameElement>(held);
    Heavy* structureHolder = Put<Heavy>(4, 5);
    nearestOfAll->blockedBy = Ref<GameElement>(structureHolder);
    structureHolder->target = Ref<GameElement>(nearestOfAll);

    Soldier* soldier = Put<Soldier>(2, 2);
    Heavy* heavy = Put<Heavy>(2, 3);
    Tile* tower = Build(1, 1, TileType::PROTECTOR);
    soldier->target = heavy->target = tower->target = Ref<GameElement>(dying);
    dying->TakeDamage(1000);
    EXPECT_EQ(soldier->target.Get(), nearestOfAll);
    EXPECT_EQ(heavy->target.Get(), nearestFree);
    EXPECT_EQ(tower->target.Get(), nearestUnit);
    EXPECT_TRUE(holder->target == held); // it was not attacking the dead one
}

TEST_F(UnitLogicTest, SavedUnitsComeBackAliveWhereTheyWereUnderTheLeastBusyBarracks) {
    level.darkbarracks_spawnedMaxCount = 2;
    Tile* b1 = Build(1, 1, TileType::BARRACKS);
    Tile* b2 = Build(7, 7, TileType::BARRACKS);
    Tile* dark = Build(4, 8, TileType::DARK_BARRACKS);
    std::vector<UnitData> saved;
    for (int i = 0; i < 5; ++i) {
        saved.push_back({UnitType::SOLDIER, 0.25f, 0.5f, 1.f + static_cast<float>(i), 3.f, 2, 3});
    }
    saved.push_back({UnitType::DARK_HEAVY, 0.5f, 1.f, 6.f, 4.f, 4, 7});
    saved.push_back({static_cast<UnitType>(9), 0, 1, 0, 0, 0, 0}); // an unknown kind is skipped
    Units().PlaceLoadedUnits(saved);
    EXPECT_EQ(Units().spawnedUnits.soldiers, 5);
    EXPECT_EQ(Units().spawnedUnits.darkHeavies, 1);
    // Filled alternately up to the limit; the fifth soldier has no barracks.
    EXPECT_EQ(b1->spawned.size(), 2u);
    EXPECT_EQ(b2->spawned.size(), 2u);
    EXPECT_EQ(dark->spawned.size(), 1u);
    std::vector<UnitData> again = Units().CollectUnitData();
    ASSERT_EQ(again.size(), 6u);
    EXPECT_EQ(again[0], saved[0]);
    EXPECT_EQ(again[5], saved[5]);
    Unit* fifth = static_cast<Unit*>(Units().activeFriendlies.back().Get());
    EXPECT_FALSE(fifth->spawnerTile);
    EXPECT_TRUE(fifth->alive);
    EXPECT_TRUE(fifth->healthBar); // at half health its bar shows at once
}

} // namespace
} // namespace sw

namespace sw {
namespace {

class FallenTileTest : public test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        MakeGrid(9, 9);
        Start();
    }
};

TEST_F(FallenTileTest, TheAttackersOfAFallenStructureTurnToTheNextAtOnce) {
    level.darkSoldier_speed = 0;
    level.darkSoldier_damagePerCycle = 0;
    Tile* doomed = Build(4, 4, TileType::ROOTS, 5);
    Tile* next = Build(4, 6, TileType::PROTECTOR);
    DarkSoldier* attacker = Put<DarkSoldier>(4, 2);
    attacker->target = Ref<GameElement>(doomed);
    doomed->TakeDamage(10);
    EXPECT_EQ(doomed->type, TileType::EMPTY);
    EXPECT_EQ(attacker->target.Get(), next);
}

} // namespace
} // namespace sw

namespace sw {
namespace {

TEST_F(FallenTileTest, TheDarkSagesFirstWoundSendsADarkBlast) {
    Tile* darkSage = Build(4, 4, TileType::DARK_SAGE, 300);
    darkSage->TakeDamage(5);
    std::vector<SeederBlast*> blasts = Engine::Get().FindObjectsOfType<SeederBlast>();
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_TRUE(blasts[0]->dark);
    darkSage->TakeDamage(5); // only the first wound
    EXPECT_EQ(Engine::Get().FindObjectsOfType<SeederBlast>().size(), 1u);
}

} // namespace
} // namespace sw
