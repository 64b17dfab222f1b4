#include "combat/CombatFixture.h"

#include "combat/Bullet.h"
#include "platform/draw/Animator.h"

namespace sw {
namespace {

class UnitTest : public test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        MakeGrid(5, 5);
        Start();
    }

    int BulletsFrom(const GameElement* shooter) {
        int n = 0;
        for (Bullet* b : Units().gameObject()->GetComponentsInChildren<Bullet>()) {
            n += b->alive && b->parent == shooter ? 1 : 0;
        }
        return n;
    }
};

TEST_F(UnitTest, AHeavyLatchesOntoItsTargetAndFreezesItUntilTheTargetDies) {
    Soldier* soldier = Put<Soldier>(2, 2);
    DarkHeavy* heavy = Put<DarkHeavy>(2, 3);
    ASSERT_TRUE(StepUntil([&] { return soldier->blockedBy == heavy; }, 2));
    // The heavy sits on its prey, drawn over its tile.
    Vec3 a = heavy->BulletTargetPosition();
    Vec3 b = soldier->BulletTargetPosition();
    EXPECT_FLOAT_EQ(a.x, b.x);
    EXPECT_FLOAT_EQ(a.y, b.y);
    EXPECT_TRUE(heavy->HoldsTarget());
    device.StepSeconds(0.5f); // shots fired before the latch land
    Vec3 frozenAt = soldier->gameObject()->Position();
    float frozenClock = soldier->time;
    float heavyHealth = heavy->health;
    float healthBefore = soldier->health;
    device.StepSeconds(1.5f);
    EXPECT_EQ(soldier->gameObject()->Position(), frozenAt);
    EXPECT_EQ(soldier->time, frozenClock);
    EXPECT_EQ(heavy->health, heavyHealth); // the held soldier does not fire back
    EXPECT_EQ(CountRequests(heavy), 0);    // a holding heavy looks for nothing else
    EXPECT_FALSE(heavy->lookingForTarget);
    EXPECT_LT(soldier->health, healthBefore);
    // Bite after bite until the soldier falls; then the heavy is free and searching again.
    ASSERT_TRUE(StepUntil([&] { return !soldier->alive; }, 10));
    EXPECT_FALSE(soldier->blockedBy);
    EXPECT_EQ(soldier->animState, 4);
    EXPECT_FALSE(heavy->HoldsTarget());
    ASSERT_TRUE(StepUntil([&] { return heavy->lookingForTarget; }, 1));
    EXPECT_FALSE(heavy->target);
}

TEST_F(UnitTest, WhenTheHeavyDiesItsPreyIsReleasedAtOnceAndResumes) {
    Soldier* soldier = Put<Soldier>(2, 2);
    DarkHeavy* heavy = Put<DarkHeavy>(2, 3);
    ASSERT_TRUE(StepUntil([&] { return soldier->blockedBy == heavy; }, 2));
    device.StepSeconds(1);
    float clock = soldier->time;
    heavy->TakeDamage(1000);
    EXPECT_FALSE(soldier->blockedBy);
    device.Step();
    EXPECT_GT(soldier->time, clock);
}

TEST_F(UnitTest, HeaviesNeverTakeAHeavyAndDropATargetAnotherHeavyHolds) {
    Heavy* heavy = Put<Heavy>(1, 1);
    DarkHeavy* darkHeavy = Put<DarkHeavy>(1, 2);
    DarkSoldier* held = Put<DarkSoldier>(3, 3);
    Heavy* holder = Put<Heavy>(3, 3);
    heavy->SetTarget(darkHeavy, false);
    EXPECT_FALSE(heavy->target);
    EXPECT_FALSE(heavy->lookingForTarget);
    held->blockedBy = Ref<GameElement>(holder);
    holder->target = Ref<GameElement>(held);
    heavy->SetTarget(held, false);
    ASSERT_TRUE(heavy->target == held);
    device.Step();
    EXPECT_FALSE(heavy->target);
    // A heavy holding its prey keeps it, whatever else is offered.
    Soldier* other = Put<Soldier>(0, 0);
    (void)other;
    DarkSoldier* bait = Put<DarkSoldier>(0, 1);
    holder->SetTarget(bait, true);
    EXPECT_TRUE(holder->target == held);
}

TEST_F(UnitTest, ASoldierFiresOnTheFirstFrameInRangeAndWaitsAFullCycleBetweenShots) {
    // Range 2 tile widths: four grid steps along a row is 2.83, three is 2.12, two is 1.41.
    level.soldier_range = 2;
    Soldier* soldier = Put<Soldier>(0, 0);
    DarkSoldier* enemy = Put<DarkSoldier>(0, 3);
    enemy->gameObject()->SetActive(true);
    // Out of range the soldier walks in and its clock never exceeds the cycle.
    ASSERT_TRUE(StepUntil([&] { return soldier->target == enemy; }, 1));
    EXPECT_LE(soldier->time, static_cast<float>(soldier->cycle));
    ASSERT_TRUE(StepUntil([&] { return soldier->animState == 3; }, 5));
    EXPECT_LE(Utility::GameElementDistance(soldier, enemy), soldier->range);
    ASSERT_TRUE(StepUntil([&] { return BulletsFrom(soldier) > 0; }, 1));
    float hpAfterFirst = enemy->health;
    // One shot per cycle: after the first hit, exactly one more within the next cycle.
    device.StepSeconds(static_cast<float>(level.soldier_cycle) + 0.6f);
    EXPECT_LE(enemy->health, hpAfterFirst - static_cast<float>(level.soldier_damagePerCycle));
    EXPECT_GE(enemy->health, hpAfterFirst - 2 * static_cast<float>(level.soldier_damagePerCycle));
}

TEST_F(UnitTest, FriendlyUnitsBleedOnDarkGroundUnlessHeld) {
    At(1, 1)->darkTile = true;
    Soldier* soldier = Put<Soldier>(1, 1);
    Soldier* held = Put<Soldier>(1, 1);
    DarkSoldier* enemyOnDark = Put<DarkSoldier>(1, 1);
    DarkHeavy* holder = Put<DarkHeavy>(4, 4);
    held->blockedBy = Ref<GameElement>(holder);
    // Nobody may shoot: only the ground does harm here.
    level.soldier_damagePerCycle = level.darkSoldier_damagePerCycle = level.darkHeavy_damagePerCycle = 0;
    device.StepSeconds(2);
    float expected = static_cast<float>(level.soldier_life) - 2 * level.darkTile_damage;
    EXPECT_NEAR(soldier->health, expected, 0.2f);
    EXPECT_EQ(held->health, held->maxHealth);
    EXPECT_EQ(enemyOnDark->health, enemyOnDark->maxHealth);
}

TEST_F(UnitTest, HealthBarFromTheFirstWoundHiddenAtDeath) {
    DarkSoldier* u = Put<DarkSoldier>(2, 2);
    EXPECT_FALSE(u->healthBar);
    u->TakeDamage(5);
    ASSERT_TRUE(u->healthBar);
    EXPECT_TRUE(u->healthBar->IsShown());
    EXPECT_FLOAT_EQ(u->healthBar->Percent(), u->health / u->maxHealth);
    EXPECT_EQ(u->healthBarObject->localScale, Vec3(1.5f, 1.5f, 1.5f));
    EXPECT_FLOAT_EQ(u->healthBarObject->localPosition.y, ui.unitsHealthBarOffset);
    u->TakeDamage(1000);
    EXPECT_FALSE(u->healthBar->IsShown());
    // Pooled after the dying animation, off the dark side's list.
    ASSERT_TRUE(StepUntil([&] { return !u->gameObject()->ActiveSelf(); }, 1));
    EXPECT_EQ(Units().spawnedUnits.darkSoldiers, 0);
    for (const auto& e : Units().activeEnemies) {
        EXPECT_FALSE(e == u);
    }
    EXPECT_EQ(Units().GetDarkSoldier(false), u); // taken again from the pool
}

// A unit's animator plays its life: it springs up, walks to the fight, swings at every blow and
// falls.
TEST_F(UnitTest, AUnitPlaysItsClipsThroughItsLife) {
    level.soldier_range = 2;
    Soldier* soldier = Units().GetSoldier(false);
    Tile* home = At(0, 0);
    soldier->gameObject()->SetPosition(home->gameObject()->Position());
    soldier->standingTile = Ref<Tile>(home);
    Animator* anim = soldier->animator.Get();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->ControllerName(), "unit_soldier");
    device.Step();
    EXPECT_EQ(anim->CurrentState(), "spawn");
    ASSERT_TRUE(StepUntil([&] { return soldier->alive; }, 1));
    Put<DarkSoldier>(0, 4);
    ASSERT_TRUE(StepUntil([&] { return anim->CurrentState() == "walk"; }, 2));
    ASSERT_TRUE(StepUntil([&] { return anim->CurrentState() == "attack"; }, 6));
    // The next blow starts the swing again.
    ASSERT_TRUE(StepUntil([&] { return anim->StateTime() > 0.5f; }, 1));
    ASSERT_TRUE(StepUntil([&] { return anim->StateTime() < 0.2f; }, 1.5f));
    EXPECT_EQ(anim->CurrentState(), "attack");
    soldier->TakeDamage(1000);
    device.Step();
    EXPECT_EQ(anim->CurrentState(), "die");
}

} // namespace
} // namespace sw
