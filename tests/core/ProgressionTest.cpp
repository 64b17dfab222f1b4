/*
 * Checks which mode the campaign offers next, which structures a mode opens with and how many
 * altars its map starts with. The campaign test sets completion flags directly in the level's
 * settings record and then asks the state, which works out its answer from those flags.
 */
#include "support/LevelFixture.h"

namespace sw {
namespace {

class ProgressionTest : public test::LevelFixture {
protected:
    // The base set-up comes first, then a loaded level, since the helpers below read its state and
    // settings.
    void SetUp() override {
        LevelFixture::SetUp();
        LoadLevel();
        device.Step();
    }
    GameMode Next() {
        State().SetNextGameMode();
        return State().gameMode;
    }
    SettingsData& S() { return Level().save; }
};

TEST_F(ProgressionTest, TheCampaignIsWalkedInOrderFromTheStart) {
    EXPECT_EQ(Next(), GameMode::CLASSIC_EASY);
    // Flags stay set from one step to the next, so each expectation builds on everything completed
    // so far.
    S().easyCompleted = S().normalCompleted = true;
    EXPECT_EQ(Next(), GameMode::DEFEND_NORMAL);
    S().normalDefendCompleted = S().normalExplorationCompleted = S().normalAttackCompleted = true;
    EXPECT_EQ(Next(), GameMode::CHALLENGE_1);
    S().challenge1Completed = S().challenge3Completed = true;
    EXPECT_EQ(Next(), GameMode::CHALLENGE_2); // walked in order, not resumed after the highest
    S().challenge2Completed = S().challenge4Completed = S().challenge5Completed = S().challenge6Completed =
        true;
    EXPECT_EQ(Next(), GameMode::CLASSIC_HARD);
    S().hardCompleted = S().hardDefendCompleted = S().hardExplorationCompleted = true;
    EXPECT_EQ(Next(), GameMode::ATTACK_HARD);
    S().hardAttackCompleted = true;
    EXPECT_EQ(Next(), GameMode::CLASSIC_NORMAL); // everything done
}

TEST_F(ProgressionTest, StructuresOfferedAtTheStartOfEachFamily) {
    // The columns are roots, nutrients extractor, water extractor, barracks, seeders and
    // protector, in that order. Of the modes tested, the classic ones start without the barracks.
    auto unlocked = [this](GameMode m) {
        State().gameMode = m;
        State().SetUnlockedStructures();
        const UnlockedStructures& u = State().unlockedStructures;
        return std::vector<bool>{u.roots,   u.nutrientsExtractor, u.waterExtractor, u.barracks,
                                 u.seeders, u.protector};
    };
    using V = std::vector<bool>;
    EXPECT_EQ(unlocked(GameMode::CLASSIC_EASY), (V{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(unlocked(GameMode::CLASSIC_NORMAL), (V{1, 1, 1, 0, 1, 1}));
    EXPECT_EQ(unlocked(GameMode::CLASSIC_HARD), (V{1, 1, 1, 0, 1, 1}));
    for (GameMode m : {GameMode::DEFEND_HARD, GameMode::ATTACK_NORMAL, GameMode::EXPLORATION_HARD,
                       GameMode::CHALLENGE_4}) {
        EXPECT_EQ(unlocked(m), (V{1, 1, 1, 1, 1, 1})) << GameModeName(m);
    }
}

TEST_F(ProgressionTest, EveryModeStartsWithItsAltarsAndSize) {
    for (int m = 0; m < kGameModeCount; ++m) {
        ResetForNextLevel();
        LoadLevel(static_cast<GameMode>(m));
        device.Step();
        // Modes numbered 9 and above start with two altars, the others with four.
        EXPECT_EQ(State().constructed.altars, m >= 9 ? 2 : 4) << m;
        EXPECT_GT(State().tileSize.x, 0);
        EXPECT_GT(State().tileSize.y, 0);
    }
}

} // namespace
} // namespace sw
