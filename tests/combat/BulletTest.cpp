/*
 * Checks the flight of single bullets on a 9 × 9 grid of units that stand still: a moving target
 * is hit once, a death in flight ends the shot, the hit distance is exact and the colour follows
 * the bullet type. Fire wires a pooled bullet up by hand, so no unit has to attack. The tests then
 * step the device and watch the bullet's alive flag, its object's active state and the target's
 * health.
 */
#include "combat/CombatFixture.h"

#include "combat/Bullet.h"
#include "platform/draw/SpriteRenderer.h"
#include "presentation/ColorLogic.h"

namespace sw {
namespace {

class BulletTest : public test::CombatFixture {
protected:
    void SetUp() override {
        // The fixture copies the shipped tuning into level here, so the zeros below have to come
        // after it.
        CombatFixture::SetUp();
        MakeGrid(9, 9);
        Start();
        // Hold every unit still: only the bullet moves (and the target, as the test moves it).
        level.soldier_speed = level.darkSoldier_speed = 0;
        level.soldier_damagePerCycle = level.darkSoldier_damagePerCycle = 0;
    }

    // The shot starts at the shooter's own aim point, flattened to z = 0. Target, parent and
    // damage are set before the next frame runs, because GetBullet is told nothing but the type.
    Bullet* Fire(GameElement* from, GameElement* at, int damage) {
        Bullet* b = Units().GetBullet(BulletType::SOLDIER);
        Vec3 p = from->BulletTargetPosition();
        b->gameObject()->SetPosition({p.x, p.y, 0});
        b->target = Ref<GameElement>(at);
        b->parent = Ref<GameElement>(from);
        b->damage = damage;
        return b;
    }
};

TEST_F(BulletTest, ReachesATargetThatKeepsMovingAndHitsItOnce) {
    Soldier* shooter = Put<Soldier>(0, 0);
    DarkSoldier* runner = Put<DarkSoldier>(4, 4);
    Bullet* b = Fire(shooter, runner, 7);
    // The target circles (a quarter of the bullet's speed) around its start.
    Vec3 centre = runner->gameObject()->Position();
    float angle = 0;
    // The predicate also drives the runner: each check turns it by another 0.05 rad. The limit of
    // 5 s is 151 frames.
    bool hit = StepUntil(
        [&] {
            angle += 0.05f;
            runner->gameObject()->SetPosition(
                {centre.x + std::cos(angle), centre.y + 0.5f * std::sin(angle), 0});
            return !b->alive;
        },
        5);
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(runner->health, runner->maxHealth - 7);
    EXPECT_FALSE(b->gameObject()->ActiveSelf()); // back in the pool
    device.StepFrames(5);
    EXPECT_FLOAT_EQ(runner->health, runner->maxHealth - 7);
}

TEST_F(BulletTest, VanishesWithoutEffectWhenItsShooterOrTargetDiesInFlight) {
    for (bool shooterDies : {true, false}) {
        Soldier* shooter = Put<Soldier>(0, 0);
        DarkSoldier* target = Put<DarkSoldier>(8, 8);
        Bullet* b = Fire(shooter, target, 7);
        device.StepFrames(3);
        ASSERT_TRUE(b->alive);
        (shooterDies ? static_cast<Unit*>(shooter) : static_cast<Unit*>(target))->TakeDamage(1000);
        // Read after the kill: if the target is the one that died, its health has already dropped,
        // and the bullet must not change it further.
        float health = target->health;
        device.Step();
        EXPECT_FALSE(b->alive) << shooterDies;
        EXPECT_FALSE(b->gameObject()->ActiveSelf());
        EXPECT_EQ(target->health, health);
        device.StepSeconds(1); // let the dead be pooled
    }
}

TEST_F(BulletTest, HitsWithinATenthOfATileHeightOfTheAimPoint) {
    Soldier* shooter = Put<Soldier>(0, 0);
    DarkSoldier* target = Put<DarkSoldier>(2, 2);
    Bullet* b = Fire(shooter, target, 3);
    // Parked just outside the hit distance (vertical difference counts double), it must not hit
    // until it moves in.
    Vec3 aim = target->BulletTargetPosition();
    // At speed 0 the bullet stays where the test puts it. An offset of 0.051 counts double as
    // 0.102 of a tile height, just over the limit of 0.1; 0.049 counts as 0.098, just under.
    level.bullet_speed = 0;
    b->gameObject()->SetPosition({aim.x, aim.y + 0.051f * ui.tileSizeY, 0});
    device.Step();
    EXPECT_TRUE(b->alive);
    b->gameObject()->SetPosition({aim.x, aim.y + 0.049f * ui.tileSizeY, 0});
    device.Step();
    EXPECT_FALSE(b->alive);
    EXPECT_FLOAT_EQ(target->health, target->maxHealth - 3);
}

// Each side's shots in its colours; the player's follow the theme on screen.
TEST_F(BulletTest, ShotsTakeTheColoursOfTheirSide) {
    auto* colors = GameObject::Create("ColorLogic")->AddComponent<ColorLogic>();
    hub->colorLogic = Ref<ColorLogic>(colors);
    colors->configColor.barrakcsColor = {0.1f, 0.2f, 0.3f, 1};
    colors->configColor.protectorColor = {0.4f, 0.5f, 0.6f, 1};
    ui.darkProtectorColor = {0.7f, 0.1f, 0.9f, 1};
    ui.purifyColor = {0.2f, 0.9f, 0.9f, 1};
    struct Case {
        BulletType type;
        Color color;
    };
    // The two dark types share one colour and the others all differ, so a bullet in another side's
    // colour fails.
    const Case cases[] = {{BulletType::SOLDIER, colors->configColor.barrakcsColor},
                          {BulletType::PROTECTOR, colors->configColor.protectorColor},
                          {BulletType::DARK_SOLDIER, ui.darkProtectorColor},
                          {BulletType::DARK_PROTECTOR, ui.darkProtectorColor},
                          {BulletType::PURIFY, ui.purifyColor}};
    for (const Case& c : cases) {
        Bullet* b = Units().GetBullet(c.type);
        EXPECT_EQ(b->spriteRenderer->color, c.color) << static_cast<int>(c.type);
        EXPECT_EQ(b->spriteRenderer->sprite, "units/bullet");
    }
}

} // namespace
} // namespace sw
