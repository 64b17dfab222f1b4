/*
 * Checks TutorialSteps, which keeps a separate step counter for each family of modes and moves the
 * one belonging to the mode it is given. Classic lessons advance by looking at the marked tiles
 * and the level state, dialogs by Continue, and the introduction by LeaveIntro. Other calls read
 * the counters to decide which structures open, whether arrivals are announced and whether
 * descriptions are hidden. Several tests use plain step numbers, so the order of the enum values
 * matters here.
 */
#include "map/GridFixture.h"

#include "core/LevelGameState.h"
#include "core/TutorialSteps.h"
#include "core/UnlockedStructures.h"

namespace sw::test {
namespace {

using S = TutorialStepClassic;

// The four lesson tiles around the middle of a small grid, as the map marks them.
class TutorialStepsTest : public GridFixture {
protected:
    // The grid has to exist before its markers can be placed; (3, 3) is the middle of the 7 by 7
    // tiles.
    void SetUp() override {
        GridFixture::SetUp();
        MakeGrid(7, 7);
        grid->AddTutorialMarkers(3, 3);
    }
    // Changes the type alone and builds nothing, which is enough for a lesson to see its tile as
    // built on.
    void Set(const Ref<Tile>& t, TileType type) { t.Get()->type = type; }

    // Shared by all rows of a table, so each row has to set every field that its lessons read.
    LevelGameState state;
};

// What has happened on the map and in the level by the frame the lesson looks.
struct World {
    // A field left out of a row means that this has not happened yet.
    bool root = false, water = false, nutrients = false;
    int32_t arrived = 0, protectors = 0;
    bool barracksOpen = false;
};

// One call walks on as long as the next lesson is already met, and returns the number of lessons
// passed, not of steps moved. From GATHER with one arrival and one protector it passes the gather
// and protector lessons and stops at SEEDER_DIALOG: two passed, though the protector dialog was
// stepped over as well. From GATHER on CLASSIC_HARD, with the barracks open too, three lessons
// pass and the walk ends at BARRACKS without a dialog.
TEST_F(TutorialStepsTest, ClassicLessonsAdvanceInOrderSeveralInOneFrame) {
    const struct {
        GameMode mode;
        S from;
        World world;
        S to;
        int passed;
    } cases[] = {
        {GameMode::CLASSIC_EASY, S::ROOTS, {}, S::ROOTS, 0},
        {GameMode::CLASSIC_EASY, S::ROOTS, {.root = true}, S::WATER, 1},
        // The extractor alone does not pass the root lesson: the order holds.
        {GameMode::CLASSIC_EASY, S::ROOTS, {.water = true}, S::ROOTS, 0},
        {GameMode::CLASSIC_EASY, S::ROOTS, {.root = true, .water = true}, S::NUTRIENTS, 2},
        {GameMode::CLASSIC_EASY, S::ROOTS, {.root = true, .water = true, .nutrients = true}, S::GATHER, 3},
        {GameMode::CLASSIC_EASY, S::WATER, {.nutrients = true}, S::WATER, 0},
        {GameMode::CLASSIC_EASY, S::NUTRIENTS, {.nutrients = true, .arrived = 1}, S::PROTECTOR_DIALOG, 2},
        {GameMode::CLASSIC_EASY, S::GATHER, {.protectors = 1}, S::GATHER, 0},
        {GameMode::CLASSIC_EASY, S::GATHER, {.arrived = 1, .protectors = 1}, S::SEEDER_DIALOG, 2},
        {GameMode::CLASSIC_EASY,
         S::PROTECTOR,
         {.arrived = 1, .protectors = 1, .barracksOpen = true},
         S::BARRACKS_DIALOG,
         2},
        {GameMode::CLASSIC_EASY, S::SEEDER, {.barracksOpen = true}, S::BARRACKS_DIALOG, 1},
        // The dialogs wait for their Continue; the last step stays.
        {GameMode::CLASSIC_EASY, S::BARRACKS_DIALOG, {.barracksOpen = true}, S::BARRACKS_DIALOG, 0},
        {GameMode::CLASSIC_EASY,
         S::BARRACKS,
         {.arrived = 3, .protectors = 2, .barracksOpen = true},
         S::BARRACKS,
         0},
        // The harder levels skip the dialogs.
        {GameMode::CLASSIC_NORMAL, S::GATHER, {.arrived = 1}, S::PROTECTOR, 1},
        {GameMode::CLASSIC_HARD,
         S::GATHER,
         {.arrived = 1, .protectors = 1, .barracksOpen = true},
         S::BARRACKS,
         3},
        {GameMode::CLASSIC_NORMAL, S::INTRO_DIALOG, {.root = true, .arrived = 1}, S::INTRO_DIALOG, 0},
        // Other families have no classic lesson.
        {GameMode::DEFEND_NORMAL, S::GATHER, {.arrived = 1}, S::GATHER, 0},
    };
    for (const auto& c : cases) {
        // Grid and state are shared by the rows, so the unbuilt case is written out as well;
        // otherwise a root or an extractor from an earlier row would pass a lesson in this one.
        Set(grid->tutorialRoot, c.world.root ? TileType::ROOTS : TileType::EMPTY);
        Set(grid->tutorialWater, c.world.water ? TileType::WATER_EXTRACTOR : TileType::WATER_AVAILABLE);
        Set(grid->tutorialNutrients,
            c.world.nutrients ? TileType::NUTRIENT_EXTRACTOR : TileType::NUTRIENT_AVAILABLE);
        // The gather lesson waits for this count to leave 0, the protector lesson for a protector,
        // and the seeder lesson for the barracks to open.
        state.darkkBarracksSpawned = c.world.arrived;
        state.constructed.protectors = c.world.protectors;
        state.unlockedStructures.barracks = c.world.barracksOpen;
        // A new object for each row, so that no counter carries over and only the starting step
        // matters.
        TutorialSteps steps;
        steps.stepClassic = c.from;
        int passed = steps.AdvanceClassic(c.mode, *grid, state);
        EXPECT_EQ(steps.stepClassic, c.to) << GameModeName(c.mode) << " from " << static_cast<int>(c.from);
        EXPECT_EQ(passed, c.passed) << GameModeName(c.mode) << " from " << static_cast<int>(c.from);
    }
}

TEST_F(TutorialStepsTest, TheRootLessonPassesWithAnyStructureOnItsTile) {
    // A player may build an extractor's path through it, or anything the menu offers there.
    for (TileType t : {TileType::ROOTS, TileType::PROTECTOR, TileType::BARRACKS}) {
        // The water tile has no extractor on it, so the walk goes one lesson further and stops at
        // WATER.
        Set(grid->tutorialRoot, t);
        TutorialSteps steps;
        steps.stepClassic = S::ROOTS;
        steps.AdvanceClassic(GameMode::CLASSIC_EASY, *grid, state);
        EXPECT_EQ(steps.stepClassic, S::WATER) << TileTypeName(t);
    }
}

// The first classic level goes on to the root lesson, while the harder two start at GATHER. Defend
// and attack go on to a dialog of their own; exploration and challenge go straight to their last
// step.
TEST(TutorialSteps, EachFamilyLeavesItsIntroductionForItsOwnLesson) {
    const struct {
        GameMode mode;
        int32_t step;
    } cases[] = {
        {GameMode::CLASSIC_EASY, static_cast<int32_t>(S::ROOTS)},
        {GameMode::CLASSIC_NORMAL, static_cast<int32_t>(S::GATHER)},
        {GameMode::CLASSIC_HARD, static_cast<int32_t>(S::GATHER)},
        {GameMode::DEFEND_NORMAL, static_cast<int32_t>(TutorialStepDefend::PURIFY_DIALOG)},
        {GameMode::DEFEND_HARD, static_cast<int32_t>(TutorialStepDefend::PURIFY_DIALOG)},
        {GameMode::ATTACK_NORMAL, static_cast<int32_t>(TutorialStepAttack::DARK_SAGE_DIALOG)},
        {GameMode::ATTACK_HARD, static_cast<int32_t>(TutorialStepAttack::DARK_SAGE_DIALOG)},
        {GameMode::EXPLORATION_NORMAL, static_cast<int32_t>(TutorialStepExploration::EXPLORE)},
        {GameMode::EXPLORATION_HARD, static_cast<int32_t>(TutorialStepExploration::EXPLORE)},
        {GameMode::CHALLENGE_1, static_cast<int32_t>(TutorialStepChallenge::CHALLENGE)},
        {GameMode::CHALLENGE_6, static_cast<int32_t>(TutorialStepChallenge::CHALLENGE)},
    };
    for (const auto& c : cases) {
        TutorialSteps steps;
        // LeaveIntro acts only on a counter that is still at its introduction, so this has to hold
        // before the call for the row to show anything.
        ASSERT_TRUE(steps.AtIntro(c.mode));
        steps.LeaveIntro(c.mode);
        EXPECT_EQ(steps.GetStep(c.mode), c.step) << GameModeName(c.mode);
        // Only the family's own counter moves.
        TutorialSteps untouched;
        for (GameMode other : {GameMode::CLASSIC_EASY, GameMode::DEFEND_NORMAL, GameMode::ATTACK_NORMAL,
                               GameMode::EXPLORATION_NORMAL, GameMode::CHALLENGE_1}) {
            // Modes of one family share a counter. CLASSIC_HARD, for example, must not be compared
            // with CLASSIC_EASY, whose step has rightly moved with it.
            if (GameTypeOf(other) != GameTypeOf(c.mode)) {
                EXPECT_EQ(steps.GetStep(other), untouched.GetStep(other)) << GameModeName(c.mode);
            }
        }
        // A second call (the key and the button in one frame) moves nothing further.
        steps.LeaveIntro(c.mode);
        EXPECT_EQ(steps.GetStep(c.mode), c.step) << GameModeName(c.mode);
    }
}

// In the classic family steps 5, 7 and 9 are dialogs, and each moves on by one. Steps 1, 4 and 6
// are lessons, which only the map or the level can pass, so Continue leaves them alone. Step 1 is
// a dialog in defend and attack, but the last step in exploration and challenge.
TEST(TutorialSteps, ContinueClosesOnlyADialog) {
    const struct {
        GameMode mode;
        int32_t from, to;
    } cases[] = {
        {GameMode::CLASSIC_EASY, 5, 6},       {GameMode::CLASSIC_EASY, 7, 8}, {GameMode::CLASSIC_EASY, 9, 10},
        {GameMode::CLASSIC_EASY, 1, 1},       {GameMode::CLASSIC_EASY, 4, 4}, {GameMode::CLASSIC_EASY, 6, 6},
        {GameMode::DEFEND_NORMAL, 1, 2},      {GameMode::ATTACK_HARD, 1, 2},  {GameMode::CHALLENGE_3, 1, 1},
        {GameMode::EXPLORATION_NORMAL, 1, 1},
    };
    for (const auto& c : cases) {
        TutorialSteps steps;
        steps.SetStep(c.mode, c.from);
        steps.Continue(c.mode);
        EXPECT_EQ(steps.GetStep(c.mode), c.to) << GameModeName(c.mode) << " from " << c.from;
    }
}

// Each structure opens at the step that first needs it and stays open from there on: water at
// WATER, nutrients at NUTRIENTS, the protector at its dialog and the seeders at theirs. By
// BARRACKS all four are open.
TEST(TutorialSteps, TheFirstLevelOpensItsStructuresAsTheLessonsReachThem) {
    const struct {
        S step;
        bool water, nutrients, protector, seeders;
    } cases[] = {
        {S::INTRO_DIALOG, false, false, false, false}, {S::ROOTS, false, false, false, false},
        {S::WATER, true, false, false, false},         {S::NUTRIENTS, true, true, false, false},
        {S::GATHER, true, true, false, false},         {S::PROTECTOR_DIALOG, true, true, true, false},
        {S::PROTECTOR, true, true, true, false},       {S::SEEDER_DIALOG, true, true, true, true},
        {S::BARRACKS, true, true, true, true},
    };
    for (const auto& c : cases) {
        TutorialSteps steps;
        steps.stepClassic = c.step;
        UnlockedStructures u;
        u.roots = true;
        // Everything but the roots starts closed, so a flag found true afterwards was set by the
        // call.
        u.waterExtractor = u.nutrientsExtractor = u.protector = u.seeders = u.barracks = false;
        steps.UnlockStructures(GameMode::CLASSIC_EASY, u);
        EXPECT_EQ(u.waterExtractor, c.water) << static_cast<int>(c.step);
        EXPECT_EQ(u.nutrientsExtractor, c.nutrients) << static_cast<int>(c.step);
        EXPECT_EQ(u.protector, c.protector) << static_cast<int>(c.step);
        EXPECT_EQ(u.seeders, c.seeders) << static_cast<int>(c.step);
        EXPECT_FALSE(u.barracks) << "the seeders open the barracks, not the lesson";
        EXPECT_TRUE(u.roots);
    }
    // Flags are only ever set: an early step closes nothing that is open.
    TutorialSteps early;
    early.stepClassic = S::ROOTS;
    UnlockedStructures open;
    // Both structures belong to lessons later than ROOTS, so a call that assigned the flags
    // instead of only setting them would close them here.
    open.waterExtractor = open.protector = true;
    early.UnlockStructures(GameMode::CLASSIC_EASY, open);
    EXPECT_TRUE(open.waterExtractor);
    EXPECT_TRUE(open.protector);
    // Outside classic the lesson opens nothing.
    TutorialSteps defend;
    // At this step the classic family would open all four structures, so only the mode passed in
    // can keep them closed.
    defend.stepClassic = S::BARRACKS;
    UnlockedStructures closed;
    closed.waterExtractor = closed.seeders = false;
    defend.UnlockStructures(GameMode::DEFEND_NORMAL, closed);
    EXPECT_FALSE(closed.waterExtractor);
    EXPECT_FALSE(closed.seeders);
}

// Classic, defend and attack go back to their introductions. Exploration and challenge keep their
// step, so their introduction is not shown again in the next level.
TEST(TutorialSteps, ANewLevelRestartsTheLessonsButNotTheOnceARunIntroductions) {
    TutorialSteps steps;
    steps.stepClassic = S::BARRACKS;
    steps.stepDefend = TutorialStepDefend::PURIFY;
    steps.stepAttack = TutorialStepAttack::DARK_SAGE;
    steps.stepExploration = TutorialStepExploration::EXPLORE;
    steps.stepChallenge = TutorialStepChallenge::CHALLENGE;
    steps.ResetForLevel();
    EXPECT_EQ(steps.stepClassic, S::INTRO_DIALOG);
    EXPECT_EQ(steps.stepDefend, TutorialStepDefend::INTRO_DIALOG);
    EXPECT_EQ(steps.stepAttack, TutorialStepAttack::INTRO_DIALOG);
    EXPECT_EQ(steps.stepExploration, TutorialStepExploration::EXPLORE);
    EXPECT_EQ(steps.stepChallenge, TutorialStepChallenge::CHALLENGE);
}

// A number outside the family's range becomes its last step: 10 for classic, 2 for defend and
// attack, 1 for exploration and challenge. This is not a clamp to the nearest end, since -1 gives
// 10 in classic and INT32_MIN gives 1 in a challenge. 0 is within the range and restores the
// introduction.
TEST(TutorialSteps, ASavedStepOutsideItsFamilyCountsAsTheLessonPassed) {
    const struct {
        GameMode mode;
        int32_t saved, restored;
    } cases[] = {
        {GameMode::CLASSIC_EASY, 3, 3},        {GameMode::CLASSIC_EASY, 11, 10},
        {GameMode::CLASSIC_EASY, -1, 10},      {GameMode::DEFEND_NORMAL, 3, 2},
        {GameMode::ATTACK_NORMAL, 2, 2},       {GameMode::EXPLORATION_HARD, 7, 1},
        {GameMode::CHALLENGE_2, INT32_MIN, 1}, {GameMode::CLASSIC_HARD, 0, 0},
    };
    for (const auto& c : cases) {
        TutorialSteps steps;
        steps.RestoreStep(c.mode, c.saved);
        EXPECT_EQ(steps.GetStep(c.mode), c.restored) << GameModeName(c.mode) << " saved " << c.saved;
    }
}

TEST(TutorialSteps, ArrivalsAreAnnouncedOnceTheProtectorIsTaught) {
    // All eleven classic steps are tried, so both limits are met from either side: warnings are
    // off at 6 and on from 7, and descriptions are hidden up to 3 and shown from 4.
    for (int step = 0; step <= 10; ++step) {
        TutorialSteps steps;
        steps.stepClassic = static_cast<S>(step);
        for (GameMode m : {GameMode::CLASSIC_EASY, GameMode::CLASSIC_NORMAL, GameMode::CLASSIC_HARD}) {
            EXPECT_EQ(steps.WarnsOfArrivals(m), step > 6) << GameModeName(m) << " step " << step;
        }
        EXPECT_EQ(steps.HidesDescriptions(GameMode::CLASSIC_NORMAL), step <= 3) << step;
        // The classic counter says nothing about the other families.
        EXPECT_TRUE(steps.WarnsOfArrivals(GameMode::DEFEND_NORMAL));
        EXPECT_FALSE(steps.HidesDescriptions(GameMode::ATTACK_NORMAL));
    }
}

} // namespace
} // namespace sw::test
