/*
 * Pins down what a change of type does to a tile and to the state that follows it: structure
 * counts, side lists, tag, health, colours, the unlocking of barracks and the end of the level.
 * Tests change a tile through TransformTileTo or TakeDamage, then read the shared state back
 * through helpers such as Built, State and Colors. The second argument of TransformTileTo matters
 * throughout: true places a tile without counting it, false is a build or a loss during play.
 * Tests with a table of cases run their rows on one grid, so state left by one row has to be reset
 * or measured against a baseline.
 */
#include "map/TileFixture.h"
#include "support/LevelParts.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Templates.h"

namespace sw {
namespace {

class TileTransformTest : public test::TileFixture {
protected:
    void SetUp() override {
        TileFixture::SetUp();
        // A stand-in blast that can be counted; the real one belongs to the combat side.
        Templates::Register("SeederBlast",
                            [](GameObject* parent) { return GameObject::Create("SeederBlast", parent); });
        MakeGrid(12, 6);
        // The grid has to exist first: the sage stands on its cell (0, 0), so the tests build on
        // other cells.
        Sage(0, 0);
        // Outstanding arrivals keep a destroyed dark barracks from ending the level.
        State().arriveList = {60, 60};
    }

    // Walks the engine's whole object list and matches by name. Objects already marked for
    // destruction are left out, because they can stay in the list until the frame ends.
    static int Blasts() {
        int n = 0;
        for (GameObject* g : Engine::Get().AllObjects()) {
            n += g->name == "SeederBlast" && !g->IsDestroying();
        }
        return n;
    }
};

using Counter = int32_t ConstructedStructures::*;

TEST_F(TileTransformTest, EachStructureCountsWhileItStandsAndLeavesItsDepositWhenDestroyed) {
    // One row follows a tile through its whole life: ground, build, then destruction.
    struct Case {
        TileType ground; // what the tile is before the build
        TileType asked;
        // Differs from the asked type when the ground decides, as with a protector on a purify
        // deposit.
        TileType stands;
        TileType leaves;
        // A pointer to member lets the same loop read a different count in each row.
        Counter counter;
        float life;
        const char* tag;
        // Whether the build and the later destruction both raise the changed flag of Colors().
        bool recolours;
    };
    const Case cases[] = {
        {TileType::SEEDER_AVAILABLE, TileType::SEEDER, TileType::SEEDER, TileType::SEEDER_AVAILABLE,
         &ConstructedStructures::seeders, 60, "Friendly", false},
        {TileType::WATER_AVAILABLE, TileType::WATER_EXTRACTOR, TileType::WATER_EXTRACTOR,
         TileType::WATER_AVAILABLE, &ConstructedStructures::water, 61, "Friendly", false},
        {TileType::NUTRIENT_AVAILABLE, TileType::NUTRIENT_EXTRACTOR, TileType::NUTRIENT_EXTRACTOR,
         TileType::NUTRIENT_AVAILABLE, &ConstructedStructures::nutrients, 62, "Friendly", false},
        {TileType::EMPTY, TileType::PROTECTOR, TileType::PROTECTOR, TileType::EMPTY,
         &ConstructedStructures::protectors, 100, "Friendly", true},
        // A protector on a purify deposit is a purifier, and leaves the deposit.
        {TileType::PURIFY_AVAILABLE, TileType::PROTECTOR, TileType::PURIFY, TileType::PURIFY_AVAILABLE,
         &ConstructedStructures::purifiers, 100, "Friendly", true},
        {TileType::EMPTY, TileType::BARRACKS, TileType::BARRACKS, TileType::EMPTY,
         &ConstructedStructures::barracks, 150, "Friendly", true},
        {TileType::EMPTY, TileType::ROOTS, TileType::ROOTS, TileType::EMPTY, &ConstructedStructures::roots, 1,
         "Friendly", false},
        {TileType::EMPTY, TileType::DARK_BARRACKS, TileType::DARK_BARRACKS, TileType::EMPTY,
         &ConstructedStructures::darkBarracks, 200, "Enemy", true},
        {TileType::EMPTY, TileType::DARK_PROTECTOR, TileType::DARK_PROTECTOR, TileType::EMPTY,
         &ConstructedStructures::darkProtectors, 151, "Enemy", true},
    };
    int x = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(TileTypeName(c.asked));
        // Each row gets a fresh cell of grid row 1. The nine rows use x = 1 to 9, which fits the
        // grid's width of 12.
        Tile* t = At(x++, 1);
        t->TransformTileTo(c.ground, true);
        // Read after the ground is placed, so that the difference of one below comes from the
        // build alone.
        int32_t before = Built().*c.counter;
        // The flag stays set until someone clears it, so it is lowered before each of the two
        // steps under test.
        Colors().changed = false;
        t->TransformTileTo(c.asked, false);
        EXPECT_EQ(t->type, c.stands);
        EXPECT_EQ(Built().*c.counter, before + 1);
        EXPECT_EQ(Colors().changed, c.recolours);
        EXPECT_EQ(t->gameObject()->tag, c.tag);
        EXPECT_TRUE(t->alive);
        EXPECT_FLOAT_EQ(t->health, c.life);
        EXPECT_FLOAT_EQ(t->maxHealth, c.life);
        bool friendly = std::string(c.tag) == "Friendly";
        // A tile belongs to exactly one of the two lists while it stands, so both are checked
        // against the same flag.
        EXPECT_EQ(InList(hub->unitLogic->activeFriendlies, t), friendly);
        EXPECT_EQ(InList(hub->unitLogic->activeEnemies, t), !friendly);

        Colors().changed = false;
        // Asking for EMPTY is how a structure is destroyed. The result need not be EMPTY: a water
        // extractor turns back into WATER_AVAILABLE, while a barracks leaves bare ground.
        t->TransformTileTo(TileType::EMPTY, false);
        EXPECT_EQ(t->type, c.leaves);
        EXPECT_EQ(Built().*c.counter, before);
        EXPECT_EQ(Colors().changed, c.recolours);
        EXPECT_EQ(t->gameObject()->tag, "Untagged");
        EXPECT_FALSE(t->alive);
        EXPECT_FALSE(InList(hub->unitLogic->activeFriendlies, t));
        EXPECT_FALSE(InList(hub->unitLogic->activeEnemies, t));
    }
    EXPECT_FALSE(Won());
    EXPECT_FALSE(Lost());
}

TEST_F(TileTransformTest, SidesFollowTheTypeAndUntaggedTilesAreNeitherAliveNorTargets) {
    const TileType friendly[] = {TileType::SEEDER,    TileType::WATER_EXTRACTOR, TileType::NUTRIENT_EXTRACTOR,
                                 TileType::PROTECTOR, TileType::BARRACKS,        TileType::ROOTS,
                                 TileType::ALTAR,     TileType::PURIFY};
    const TileType enemy[] = {TileType::DARK_ALTAR, TileType::DARK_BARRACKS, TileType::DARK_PROTECTOR,
                              TileType::DARK_SAGE};
    const TileType untagged[] = {TileType::SEEDER_AVAILABLE,
                                 TileType::WATER_AVAILABLE,
                                 TileType::NUTRIENT_AVAILABLE,
                                 TileType::PURIFY_AVAILABLE,
                                 TileType::VOID,
                                 TileType::PATH_A};
    // Runs one type on the shared tile (5, 5) and derives the rest from the tag: a tile with a
    // side is alive and is in that side's list, an untagged one is neither.
    auto check = [this](TileType type, const char* tag) {
        SCOPED_TRACE(TileTypeName(type));
        Tile* t = At(5, 5);
        t->TransformTileTo(type, true);
        EXPECT_EQ(t->gameObject()->tag, tag);
        bool sided = std::string(tag) != "Untagged";
        EXPECT_EQ(t->alive, sided);
        EXPECT_EQ(InList(hub->unitLogic->activeFriendlies, t), std::string(tag) == "Friendly");
        EXPECT_EQ(InList(hub->unitLogic->activeEnemies, t), std::string(tag) == "Enemy");
        // Cleared again so that the next type starts from bare ground and not from the side of the
        // previous one.
        t->TransformTileTo(TileType::EMPTY, true);
    };
    for (TileType t : friendly) {
        check(t, "Friendly");
    }
    for (TileType t : enemy) {
        check(t, "Enemy");
    }
    for (TileType t : untagged) {
        check(t, "Untagged");
    }
}

TEST_F(TileTransformTest, TransformingToTheCurrentTypeDoesNothing) {
    Tile* t = At(1, 0);
    t->TransformTileTo(TileType::PROTECTOR, false);
    // A protector starts with 100 life, so this leaves 70, a mark that a second transformation
    // would wipe out.
    t->TakeDamage(30);
    Colors().changed = false;
    t->TransformTileTo(TileType::PROTECTOR, false);
    // The repeated request must not count the same protector twice.
    EXPECT_EQ(Built().protectors, 1);
    EXPECT_FLOAT_EQ(t->health, 70.f); // full health would mean a transformation ran
    EXPECT_FALSE(Colors().changed);
}

TEST_F(TileTransformTest, BuildingOverAStructureStopsItsCount) {
    At(1, 0)->TransformTileTo(TileType::ROOTS, false);
    At(2, 0)->TransformTileTo(TileType::ROOTS, false);
    ASSERT_EQ(Built().roots, 2);
    // The roots are replaced directly, with no EMPTY step between, so the transformation itself
    // has to take the old structure off its count before adding the new one.
    At(1, 0)->TransformTileTo(TileType::PROTECTOR, false);
    At(2, 0)->TransformTileTo(TileType::BARRACKS, false);
    EXPECT_EQ(Built().roots, 0);
    EXPECT_EQ(Built().protectors, 1);
    EXPECT_EQ(Built().barracks, 1);
    // Destroyed, they leave bare ground and nothing counted.
    At(1, 0)->TransformTileTo(TileType::EMPTY, false);
    At(2, 0)->TransformTileTo(TileType::EMPTY, false);
    // Comparing the whole struct also catches a count that moved by mistake. The one field that is
    // not zero is the altars, which start at 4 and are not touched here.
    EXPECT_EQ(Built(), (ConstructedStructures{0, 0, 0, 0, 0, 0, 0, 0, 0, 4}));
}

TEST_F(TileTransformTest, PlacementCountsNothingAndLeavesTheConnectionAlone) {
    Tile* t = At(1, 0);
    t->TransformTileTo(TileType::PROTECTOR, true);
    At(2, 0)->TransformTileTo(TileType::SEEDER, true);
    EXPECT_EQ(Built().protectors, 0);
    EXPECT_EQ(Built().seeders, 0);
    EXPECT_EQ(State().maxSeeders, 0);
    EXPECT_EQ(Blasts(), 0);
    // The protector stands right beside a seeder, yet placement does not work out connections;
    // that waits for the UpdateConnection call below.
    EXPECT_FALSE(t->connectedToSeeder);
    grid->UpdateConnection();
    EXPECT_TRUE(t->connectedToSeeder);
    // A placed altar was counted by the level's start; losing it counts down.
    At(4, 4)->TransformTileTo(TileType::ALTAR, true);
    At(4, 4)->TransformTileTo(TileType::EMPTY, false);
    // The altars start at 4. Placing this one added nothing, but losing it in play still takes one
    // off, which gives 3.
    EXPECT_EQ(Built().altars, 3);
}

TEST_F(TileTransformTest, AFirstSeederBlastsOnceAndTheMostSeedersAreKept) {
    Roots(1, 3, 0);
    Tile* s = At(4, 0);
    // The deposit is laid first, so that the destroyed seeder leaves a place to build on again.
    s->TransformTileTo(TileType::SEEDER_AVAILABLE, true);
    s->TransformTileTo(TileType::SEEDER, false);
    EXPECT_EQ(Blasts(), 1);
    EXPECT_EQ(State().maxSeeders, 1);
    // The first build clears this mark. It has to stay cleared through the destruction, or the
    // rebuilt seeder would send a second blast.
    EXPECT_FALSE(s->firstConstructed);
    s->TransformTileTo(TileType::EMPTY, false);
    EXPECT_EQ(s->type, TileType::SEEDER_AVAILABLE);
    s->TransformTileTo(TileType::SEEDER, false);
    EXPECT_EQ(Blasts(), 1); // rebuilt, it sends none
    EXPECT_EQ(Built().seeders, 1);
    // This is the highest number standing at once, not the number of builds: the count went 1, 0,
    // 1, so the maximum stays 1.
    EXPECT_EQ(State().maxSeeders, 1);
}

TEST_F(TileTransformTest, EnoughSeedersUnlockBarracksAfterTheEffect) {
    struct Case {
        GameMode mode;
        int seeders; // 2 are needed in the normal modes, 1 in the first level
        bool unlocks;
    };
    const Case cases[] = {{GameMode::CLASSIC_NORMAL, 1, false},
                          {GameMode::CLASSIC_NORMAL, 2, true},
                          {GameMode::CLASSIC_EASY, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(GameModeName(c.mode)) + " with " + std::to_string(c.seeders));
        State().gameMode = c.mode;
        // An earlier row may have unlocked the barracks already, so the lock is put back before
        // each row.
        State().unlockedStructures.barracks = false;
        // Sounds add up over the rows, so a row is judged by the difference from this number.
        int unlockSounds = Sounds("unlock");
        for (int i = 0; i < c.seeders; ++i) {
            At(1 + i, 2)->TransformTileTo(TileType::SEEDER, false);
        }
        // 1.5 s, then 1 s per other seeder and 1 s at the tree.
        device.StepSeconds(1.4f + static_cast<float>(c.seeders));
        // With 2 seeders the effect is due after 1.5 + 1 + 1 = 3.5 s. This check is made at 3.4 s
        // and the next one at 3.7 s, so the unlock has to fall between them.
        EXPECT_FALSE(State().unlockedStructures.barracks);
        device.StepSeconds(0.3f);
        EXPECT_EQ(State().unlockedStructures.barracks, c.unlocks);
        device.StepSeconds(1.1f);
        EXPECT_EQ(Sounds("unlock"), unlockSounds + (c.unlocks ? 1 : 0));
        for (int i = 0; i < c.seeders; ++i) {
            At(1 + i, 2)->TransformTileTo(TileType::EMPTY, true);
        }
    }
}

TEST_F(TileTransformTest, TheLevelEndsWhenATreeFallsOrTheLastDarkBarracksAfterAllArrivals) {
    // One row is one fall, together with the conditions that decide whether it ends the level.
    struct Case {
        const char* name;
        GameMode mode;
        int arrived;        // of the two scheduled
        TileType destroyed; // the tile that falls; a second dark barracks stands when `others`
        bool others;
        bool won;
        bool lost;
    };
    // The last three rows each take away one condition of the victory by barracks: one arrival of
    // two is outstanding, another barracks stands, or the mode is an attack.
    const Case cases[] = {
        {"the sage", GameMode::CLASSIC_NORMAL, 0, TileType::SAGE, false, false, true},
        {"the dark sage", GameMode::ATTACK_NORMAL, 0, TileType::DARK_SAGE, false, true, false},
        {"the last dark barracks", GameMode::CLASSIC_NORMAL, 2, TileType::DARK_BARRACKS, false, true, false},
        {"a dark barracks before all arrived", GameMode::CLASSIC_NORMAL, 1, TileType::DARK_BARRACKS, false,
         false, false},
        {"a dark barracks while another stands", GameMode::CLASSIC_NORMAL, 2, TileType::DARK_BARRACKS, true,
         false, false},
        {"the last dark barracks of an attack", GameMode::ATTACK_NORMAL, 2, TileType::DARK_BARRACKS, false,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        State().gameMode = c.mode;
        // The end of a level clears this, so it is raised again for each row.
        State().gameStarted = true;
        State().darkkBarracksSpawned = c.arrived;
        // The sage already stands at (0, 0); any other tile that is to fall is built at (8, 4).
        Tile* t = c.destroyed == TileType::SAGE ? At(0, 0) : At(8, 4);
        if (c.destroyed != TileType::SAGE) {
            // Built as in play, because a barracks that was merely placed would not be counted.
            t->TransformTileTo(c.destroyed, false);
        }
        if (c.others) {
            At(10, 4)->TransformTileTo(TileType::DARK_BARRACKS, false);
        }
        // Damage equal to the remaining health is enough to bring the tile down.
        t->TakeDamage(t->health);
        EXPECT_EQ(t->type, TileType::EMPTY);
        EXPECT_EQ(Won(), c.won);
        EXPECT_EQ(Lost(), c.lost);
        EXPECT_EQ(State().gameStarted, !(c.won || c.lost));
        EXPECT_EQ(State().levelEnd, c.won ? LevelEnd::VICTORY : (c.lost ? LevelEnd::DEFEAT : LevelEnd::NONE));
        // Only one end per level: a fall after the end changes nothing.
        if (c.won) {
            // The sage falls after the victory. A defeat recorded now would replace the result the
            // player already has.
            At(0, 0)->TakeDamage(1000);
            EXPECT_FALSE(Lost());
            EXPECT_TRUE(Won());
            EXPECT_EQ(State().levelEnd, LevelEnd::VICTORY);
        }
        At(10, 4)->TransformTileTo(TileType::EMPTY, true);
        UILogic::CurrentCanvas()->victoryPanel->Show(false);
        UILogic::CurrentCanvas()->defeatPanel->Show(false);
        // The first end recorded blocks later ones, so without this reset the next row could not
        // end the level.
        State().levelEnd = LevelEnd::NONE;
        // The sage fell in the first row and again after each victory, and the next row needs it
        // standing.
        Sage(0, 0);
        // Zeroed by hand so that a barracks counted in this row does not still count as standing
        // in the next.
        Built().darkBarracks = 0;
    }
    // The rules end the level by themselves: without any screen interface the fall of the sage
    // still stops it as lost.
    hub->uiLogic.Reset();
    State().gameStarted = true;
    At(0, 0)->TakeDamage(1000);
    // With no panels left to look at, the outcome is read from the game state alone.
    EXPECT_FALSE(State().gameStarted);
    EXPECT_EQ(State().levelEnd, LevelEnd::DEFEAT);
}

} // namespace
} // namespace sw
