/*
 * Checks a seeder blast on a small grid where units neither move nor fight: whom its wave kills,
 * what it heals, and what it does to saving, sound, particles and the dark side's pause. Most
 * tests create the blast directly from its prefab, place units around it and step time; the last
 * one gets its blasts from the barracks unlock instead. Results are read from unit and tile
 * health, from State().pauseTime and from the recorded effect and sound requests.
 */
#include "combat/CombatFixture.h"
#include "support/LevelParts.h"

#include "autoplayer/AI.h"
#include "combat/SeederBlast.h"
#include "persistence/SaveData.h"

#include <algorithm>

namespace sw {
namespace {

class SeederBlastTest : public test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        MakeGrid(5, 5);
        Start();
        // Only the blast does harm here.
        level.soldier_speed = level.darkSoldier_speed = level.heavy_speed = level.darkHeavy_speed = 0;
        level.soldier_damagePerCycle = level.darkSoldier_damagePerCycle = 0;
        level.heavy_damagePerCycle = level.darkHeavy_damagePerCycle = 0;
    }

    // The side is set before a frame runs, so the whole wave acts for one side.
    SeederBlast* Blast(Vec3 at, bool dark = false) {
        GameObject* g = Templates::Instantiate(ui.prefabSeederBlast, nullptr);
        g->SetPosition(at);
        auto* b = g->GetComponent<SeederBlast>();
        b->dark = dark;
        return b;
    }

    // Put needs a tile, so the unit is first stood on (0, 0) and then moved. Its standingTile
    // stays (0, 0) wherever `at` is.
    template <class T>
    T* PutAt(Vec3 at) {
        T* u = Put<T>(0, 0);
        u->gameObject()->SetPosition(at);
        return u;
    }

    // Counts every request since the test began, so a test with several rounds has to compare with
    // an earlier count.
    int Effects(const std::string& name) const {
        const auto& r = Particles().Requested();
        return static_cast<int>(std::count(r.begin(), r.end(), name));
    }
};

TEST_F(SeederBlastTest, TheWaveReachesHalfItsRadiusAtTwoAndAQuarterSeconds) {
    Vec3 origin{0, 0, 0};
    DarkSoldier* u = PutAt<DarkSoldier>({35, 0, 0});
    // The baseline: saving is allowed before, so the refusal after the next line comes from the
    // blast, and it holds before a single frame has run.
    EXPECT_TRUE(SaveData::CanSave());
    SeederBlast* b = Blast(origin);
    EXPECT_FALSE(SaveData::CanSave()); // never in the middle of a blast
    // Stops just short of 2.25 s to show that the wave has not arrived yet. The kill must then
    // come less than 0.04 s after 2.25 s, a little more than one frame of 1/30 s.
    ASSERT_TRUE(StepUntil([&] { return b->time >= 2.2f; }, 3));
    EXPECT_TRUE(u->alive);
    ASSERT_TRUE(StepUntil([&] { return !u->alive; }, 1));
    EXPECT_GT(b->time, 2.25f);
    EXPECT_LT(b->time, 2.25f + 0.04f);
    // Gone after three seconds; the dark side is paused for the configured time.
    EXPECT_FLOAT_EQ(State().pauseTime, static_cast<float>(level.darkBarracks_blastPauseTime));
    EXPECT_EQ(SeederBlast::LiveCount(), 1);
    ASSERT_TRUE(StepUntil([&] { return SeederBlast::LiveCount() == 0; }, 1));
    EXPECT_EQ(Effects("Blast"), 1);
    EXPECT_EQ(Audio().Played().back(), "blast");
}

TEST_F(SeederBlastTest, ATougherUnitIsHitAgainEveryFrameInsideTheWave) {
    DarkHeavy* tough = PutAt<DarkHeavy>({1, 0, 0});
    // At 100 a hit this takes three: 250 → 150 → 50 → dead. The wait below ends on the frame of
    // the first hit, so each Step after it is exactly one more.
    tough->health = tough->maxHealth = 250;
    Soldier* friendly = PutAt<Soldier>({1, 0, 0});
    Blast({0, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return tough->health < 250; }, 2));
    EXPECT_FLOAT_EQ(tough->health, 150);
    EXPECT_TRUE(tough->alive);
    device.Step();
    EXPECT_FLOAT_EQ(tough->health, 50);
    device.Step();
    EXPECT_FALSE(tough->alive);
    EXPECT_FLOAT_EQ(friendly->health, friendly->maxHealth); // a friendly blast spares its own side
}

TEST_F(SeederBlastTest, HealsWoundedFriendlyStructuresButNeverAltarsOrTheFullyHealthy) {
    Tile* wounded = Build(1, 1, TileType::PROTECTOR, 300);
    Tile* altar = Build(1, 2, TileType::ALTAR, 300);
    Tile* healthy = Build(2, 1, TileType::SEEDER, 300);
    Tile* dark = Build(2, 2, TileType::DARK_PROTECTOR, 300);
    // The three wounded tiles have the same health, so only their type can explain who is healed.
    wounded->health = altar->health = dark->health = 50;
    Blast(At(0, 0)->gameObject()->Position());
    // Just longer than the three seconds a blast lives, so the whole wave has passed.
    device.StepSeconds(3.2f);
    // Up to 100 a frame, never above full.
    EXPECT_FLOAT_EQ(wounded->health, 300);
    EXPECT_FLOAT_EQ(altar->health, 50);
    EXPECT_FLOAT_EQ(healthy->health, 300);
    EXPECT_FLOAT_EQ(dark->health, 50);
    EXPECT_EQ(Effects("TreeBirth"), 3); // 50 → 150 → 250 → 300
}

TEST_F(SeederBlastTest, ADarkBlastKillsThePlayersUnitsHealsNothingAndPausesNothing) {
    // Both units stand on the same spot, so the side alone decides who dies.
    Soldier* friendly = PutAt<Soldier>({2, 0, 0});
    DarkSoldier* enemy = PutAt<DarkSoldier>({2, 0, 0});
    Tile* wounded = Build(1, 1, TileType::PROTECTOR, 300);
    wounded->health = 50;
    Blast({0, 0, 0}, true);
    device.StepSeconds(3.2f);
    EXPECT_FALSE(friendly->alive);
    EXPECT_TRUE(enemy->alive);
    EXPECT_FLOAT_EQ(wounded->health, 50);
    EXPECT_EQ(State().pauseTime, 0.f);
    EXPECT_EQ(Effects("DarkBlast"), 1);
}

TEST_F(SeederBlastTest, UnderTheAutomaticPlayerTheWaveStillKillsButThereIsNoShowAndNoPause) {
    // Switched on, on an object that never runs: the blast only asks whether it is on.
    GameObject* aiObject = GameObject::Create("AI");
    aiObject->SetActive(false);
    auto* ai = aiObject->AddComponent<AI>();
    ai->SetEnabled(true);
    hub->levelLogic->ai = Ref<AI>(ai);
    DarkSoldier* enemy = PutAt<DarkSoldier>({2, 0, 0});
    Tile* wounded = Build(1, 1, TileType::PROTECTOR, 300);
    wounded->health = 50;
    Blast({0, 0, 0});
    device.StepSeconds(3.2f);
    EXPECT_FALSE(enemy->alive);
    EXPECT_FLOAT_EQ(wounded->health, 300);
    EXPECT_EQ(State().pauseTime, 0.f);
    EXPECT_EQ(Effects("Blast"), 0);
    EXPECT_TRUE(Audio().Played().empty());
}

TEST_F(SeederBlastTest, TheBlastsClockStandsStillBeforeTheGameRuns) {
    State().gameStarted = false;
    SeederBlast* b = Blast({0, 0, 0});
    // Longer than a whole blast, yet its clock must not advance and it must not disappear.
    device.StepSeconds(5);
    EXPECT_EQ(b->time, 0.f);
    EXPECT_EQ(SeederBlast::LiveCount(), 1);
}

} // namespace
} // namespace sw

namespace sw {
namespace {

// The blasts of the barracks unlock kill nothing, but heal, show their wave and hold the dark side
// back like any friendly blast (unless the automatic player plays), and no game is saved while
// one is on the map.
TEST_F(SeederBlastTest, TheUnlockBlastsHealShowAndHoldTheDarkSideButKillNothing) {
    // The two seeders built in each round are exactly enough for the unlock.
    level.barracks_seedersNeeded = 2;
    level.darkBarracks_blastPauseTime = 12;
    grid->sageTile = Ref<Tile>(Build(2, 2, TileType::SAGE, 300));
    for (bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "automatic player" : "a person plays");
        GameObject* aiObject = GameObject::Create("AI");
        aiObject->SetActive(false);
        auto* ai = aiObject->AddComponent<AI>();
        ai->SetEnabled(automatic);
        hub->levelLogic->ai = Ref<AI>(ai);
        // The state outlives a round, so the unlock and the pause left by the first one are reset
        // before the second.
        State().unlockedStructures.barracks = false;
        State().pauseTime = 0;
        Tile* wounded = Build(2, 3, TileType::PROTECTOR, 300);
        wounded->health = 50;
        DarkSoldier* enemy = PutAt<DarkSoldier>(At(2, 1)->gameObject()->Position());
        // Effects adds up over both rounds; this round's show is whatever comes on top of this
        // count.
        int blasts = Effects("Blast");
        // Two seeders rebuilt on their deposits: no first-seeder blast, but the unlock comes.
        for (Tile* t : {At(0, 0), At(4, 4)}) {
            t->firstConstructed = false;
            t->TransformTileTo(TileType::SEEDER, false);
        }
        device.StepSeconds(1.6f);
        EXPECT_FALSE(SaveData::CanSave()) << "a blast is on the map";
        ASSERT_TRUE(StepUntil([&] { return State().unlockedStructures.barracks; }, 4));
        EXPECT_FLOAT_EQ(wounded->health, 300);
        EXPECT_TRUE(enemy->alive);
        // One check for both rounds: a person's blasts must pause the dark side, the automatic
        // player's must not.
        EXPECT_EQ(State().pauseTime > 0, !automatic);
        EXPECT_EQ(Effects("Blast") > blasts, !automatic);
        // Waits until no blast is left, or the next round would start with an old one still on the
        // map.
        ASSERT_TRUE(StepUntil([] { return SaveData::CanSave(); }, 5));
        // Empties the seeders and the healed tower so that the next round builds them anew; the
        // tree at (2, 2) stays.
        for (Tile* t : {At(0, 0), At(4, 4), At(2, 3)}) {
            t->TransformTileTo(TileType::EMPTY, true);
        }
        enemy->TakeDamage(1000);
        aiObject->Destroy();
    }
}

} // namespace
} // namespace sw
