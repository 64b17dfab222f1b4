#include "combat/CombatFixture.h"

namespace sw {
namespace {

class SpawnFactorTest : public test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        MakeGrid(3, 3);
        Start();
    }
};

// The balance counts towers and purifiers, soldiers and twice the heavies on the player's side
// against dark soldiers and twice the dark heavies; the dark barracks slow down only for a player
// clearly outnumbered, linearly down to the floor.
TEST_F(SpawnFactorTest, TheDarkSideSlowsForAPlayerOutnumberedOnTheField) {
    level.spawnFactor_deficitFrom = 4;
    level.spawnFactor_deficitTo = 14;
    level.spawnFactor_min = 0.5f;
    struct Case {
        int protectors, purifiers, soldiers, heavies, darkSoldiers, darkHeavies;
        float target;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 1.f},   {2, 1, 0, 0, 0, 0, 1.f},   {0, 0, 0, 0, 2, 1, 1.f},
        {0, 0, 0, 0, 3, 1, 0.95f}, {1, 1, 1, 1, 6, 3, 0.85f}, {0, 0, 0, 0, 5, 2, 0.75f},
        {0, 0, 0, 0, 6, 4, 0.5f},  {0, 0, 0, 0, 20, 9, 0.5f}, {3, 0, 6, 2, 2, 0, 1.f},
    };
    for (const Case& c : cases) {
        State().constructed.protectors = c.protectors;
        State().constructed.purifiers = c.purifiers;
        SpawnedUnits& n = Units().spawnedUnits;
        n.soldiers = c.soldiers;
        n.heavies = c.heavies;
        n.darkSoldiers = c.darkSoldiers;
        n.darkHeavies = c.darkHeavies;
        State().dbSpawnFactor = 1;
        // At most a tenth a second toward the target, never past it.
        float before = State().dbSpawnFactor;
        for (int f = 0; f < 30 * 8; ++f) {
            device.Step();
            State().UpdateDarkBarracksSpawnFactor();
            float now = State().dbSpawnFactor;
            ASSERT_LE(std::fabs(now - before), hub->DeltaTime() / 10 + 1e-6f);
            ASSERT_GE(now, c.target - 1e-5f);
            before = now;
        }
        EXPECT_NEAR(State().dbSpawnFactor, c.target, 1e-5f)
            << "dark " << c.darkSoldiers << "+2x" << c.darkHeavies;
    }
}

} // namespace
} // namespace sw
