/*
 * Checks the scoring rules as plain functions, without loading a level. LevelScore::Score turns
 * mode, time, altars and losses into a LevelResult; RecordVictory then compares that result with
 * the stored settings, fills in its medals and high score, and stores what is new. Apart from one
 * check against the shipped configuration, the totals come from a small configuration that can be
 * worked out by hand.
 */
#include "core/LevelScore.h"
#include "core/LevelContent.h"
#include "core/LevelGameState.h"
#include "core/config/ConfigLevel.h"
#include "persistence/SettingsData.h"

#include <gtest/gtest.h>

namespace sw {
namespace {

// Round scoring numbers of our own, so that the table reads without the shipped tuning.
ConfigLevel ScoringConfig() {
    ConfigLevel c;
    c.baseScore = 1000;
    c.bonusPerSecond = 2;
    c.bonusPerAltar = 300;
    c.penaltyPerStructureLost = 10;
    // Every mode gets the same ten minutes, so the mode of a table row changes only how its altars
    // count.
    for (int m = 0; m < kGameModeCount; ++m) {
        c.GetModeData(static_cast<GameMode>(m))->bonusTime = 10; // 600 s
    }
    return c;
}

TEST(LevelScore, TheShippedClassicNormalWinScores2197) {
    // 803 s, all four altars standing, nothing lost.
    LevelResult r =
        LevelScore::Score(*LevelContent::Shared().levelConfig, GameMode::CLASSIC_NORMAL, 803.6f, 4, 0);
    // Time is cut to whole seconds, not rounded: 803.6 counts as 803.
    EXPECT_EQ(r.gameSeconds, 803);
    EXPECT_EQ(r.totalScore, 2197);
}

TEST(LevelScore, FormulaAcrossTheFamilies) {
    struct Case {
        const char* name;
        GameMode mode;
        float gameTime;
        int32_t altarsStanding;
        int32_t lost;
        int32_t bonusTime, altars, total;
    };
    // The total is 1000, plus 2 for each second left of 600, plus 300 per altar, minus 10 per
    // structure lost, and never below 0. In the first row 100.9 s counts as 100 and leaves 500, so
    // 1000 + 1000 + 1200 - 30 = 3170. Attack modes count the altars brought down out of four, so
    // none standing gives 4. In the last row 1000 losses cost 10000 and the score stops at 0.
    const Case cases[] = {
        {"classic inside the bonus time", GameMode::CLASSIC_HARD, 100.9f, 4, 3, 500, 4,
         1000 + 1000 + 1200 - 30},
        {"bonus time just used up", GameMode::CLASSIC_EASY, 600.f, 4, 0, 0, 4, 2200},
        {"bonus time long past", GameMode::DEFEND_NORMAL, 5000.f, 3, 0, 0, 3, 1900},
        {"attack: the altars destroyed score", GameMode::ATTACK_NORMAL, 590.f, 0, 0, 10, 4, 1000 + 20 + 1200},
        {"attack with one dark altar left", GameMode::ATTACK_HARD, 700.f, 1, 0, 0, 3, 1900},
        {"exploration with altars lost", GameMode::EXPLORATION_NORMAL, 0.f, 1, 2, 600, 1,
         1000 + 1200 + 300 - 20},
        {"challenge keeps two", GameMode::CHALLENGE_4, 599.f, 2, 0, 1, 2, 1000 + 2 + 600},
        {"losses floor the score at 0", GameMode::CHALLENGE_6, 900.f, 0, 1000, 0, 0, 0},
    };
    ConfigLevel config = ScoringConfig();
    for (const Case& c : cases) {
        LevelResult r = LevelScore::Score(config, c.mode, c.gameTime, c.altarsStanding, c.lost);
        EXPECT_EQ(r.bonusTime, c.bonusTime) << c.name;
        EXPECT_EQ(r.altars, c.altars) << c.name;
        EXPECT_EQ(r.totalScore, c.total) << c.name;
        EXPECT_EQ(r.structuresLost, c.lost) << c.name;
    }
    // A clock far beyond anything playable neither overflows nor goes negative.
    EXPECT_EQ(LevelScore::Score(config, GameMode::CLASSIC_NORMAL, 3e38f, 4, 0).bonusTime, 0);
    // A billion minutes are 60 billion seconds, more than an int32_t can hold, so the result stops
    // at the largest value instead of wrapping.
    EXPECT_EQ(LevelScore::CalculateBonusTime(1'000'000'000, 0), 2'147'483'647);
}

// The number wanted is exact, not a minimum: a challenge is met by 2 altars and missed by 4.
// Attack modes want none standing.
TEST(LevelScore, AltarObjectiveByFamily) {
    struct Case {
        GameMode mode;
        int32_t standing;
        bool met;
    };
    const Case cases[] = {
        {GameMode::CLASSIC_NORMAL, 4, true}, {GameMode::CLASSIC_NORMAL, 3, false},
        {GameMode::DEFEND_HARD, 4, true},    {GameMode::EXPLORATION_HARD, 2, false},
        {GameMode::ATTACK_NORMAL, 0, true},  {GameMode::ATTACK_HARD, 1, false},
        {GameMode::ATTACK_HARD, 4, false},   {GameMode::CHALLENGE_1, 2, true},
        {GameMode::CHALLENGE_3, 1, false},   {GameMode::CHALLENGE_6, 4, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LevelScore::AltarObjectiveMet(c.mode, c.standing), c.met)
            << GameModeName(c.mode) << " with " << c.standing;
    }
}

// Settings and state are new for each test but shared by the wins within it, so a second Win sees
// what the first one stored.
class RecordVictoryTest : public ::testing::Test {
protected:
    LevelResult Win(GameMode mode, float gameTime, int32_t altars, int32_t lost = 0) {
        LevelResult r = LevelScore::Score(config, mode, gameTime, altars, lost);
        // The altars standing are passed separately because r.altars counts the destroyed ones in
        // attack modes. The call completes r, so it has to come before r is returned.
        LevelScore::RecordVictory(r, altars, settings, state);
        return r;
    }
    ConfigLevel config = ScoringConfig();
    SettingsData settings;
    LevelGameState state;
};

TEST_F(RecordVictoryTest, AFirstVictoryEarnsItsMedalsAndTheBestScore) {
    // With 500 s left and all four altars standing both objectives are met, and the score is 1000
    // + 1000 + 1200 = 3200.
    LevelResult r = Win(GameMode::CLASSIC_NORMAL, 100, 4);
    EXPECT_FALSE(r.hadCompleted || r.hadBonus1 || r.hadBonus2);
    EXPECT_TRUE(r.justGotCompleted && r.justGotBonus1 && r.justGotBonus2);
    EXPECT_EQ(r.highScore, r.totalScore);
    SettingsGameModeData d = settings.GetGameModeData(GameMode::CLASSIC_NORMAL);
    EXPECT_TRUE(d.completed && d.bonus1 && d.bonus2);
    EXPECT_EQ(d.highscore, r.totalScore);
    EXPECT_EQ(settings.gamesWon, 1);
    EXPECT_TRUE(state.unlockDefenseMode);
    EXPECT_TRUE(settings.GetGameModeData(GameMode::DEFEND_NORMAL).unlocked);
}

TEST_F(RecordVictoryTest, ObjectivesMissedEarnOnlyTheCompletion) {
    // 700 s is past the 600 allowed, and two altars stand where attack wants none, so both bonuses
    // are missed.
    LevelResult r = Win(GameMode::ATTACK_NORMAL, 700, 2);
    EXPECT_TRUE(r.justGotCompleted);
    EXPECT_FALSE(r.justGotBonus1);
    EXPECT_FALSE(r.justGotBonus2);
    SettingsGameModeData d = settings.GetGameModeData(GameMode::ATTACK_NORMAL);
    EXPECT_TRUE(d.completed);
    EXPECT_FALSE(d.bonus1 || d.bonus2);
}

TEST_F(RecordVictoryTest, LaterVictoriesKeepTheBestScoreAndEarnNothingTwice) {
    LevelResult first = Win(GameMode::DEFEND_NORMAL, 100, 4);
    state.unlockExplorationMode = false; // the menu took it
    // Out of time and one altar short, this win scores 1000 + 900 = 1900 against the 3200 before.
    LevelResult worse = Win(GameMode::DEFEND_NORMAL, 900, 3);
    EXPECT_TRUE(worse.hadCompleted && worse.hadBonus1 && worse.hadBonus2);
    EXPECT_FALSE(worse.justGotCompleted || worse.justGotBonus1 || worse.justGotBonus2);
    EXPECT_LT(worse.totalScore, first.totalScore);
    EXPECT_EQ(worse.highScore, first.totalScore);
    EXPECT_EQ(settings.GetGameModeData(GameMode::DEFEND_NORMAL).highscore, first.totalScore);
    EXPECT_TRUE(settings.GetGameModeData(GameMode::DEFEND_NORMAL).bonus2); // kept though missed
    // The flag is not raised again, since this victory completed nothing new.
    EXPECT_FALSE(state.unlockExplorationMode);
    // A tie is the high score (the panel shows it as such) and changes nothing stored.
    LevelResult tie = Win(GameMode::DEFEND_NORMAL, 100, 4);
    EXPECT_EQ(tie.totalScore, tie.highScore);
    EXPECT_EQ(settings.gamesWon, 3);
}

} // namespace
} // namespace sw
