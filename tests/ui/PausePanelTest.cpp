/*
 * Plays a level for a little over a minute, opens the pause panel and follows its ways out:
 * continuing, restarting, and saving to the menu. Each test starts from PlayAndPause and later
 * reads the game clock, which tells a level that was held from one that ran on or began anew.
 */
#include "ui/MenuFixture.h"

#include "core/config/ConfigLevel.h"
#include "foundation/StateManager.h"
#include "persistence/SaveData.h"
#include "text/ConfigTexts.h"

namespace sw {
namespace {

class PausePanelTest : public test::MenuFixture {
protected:
    // Returns false as soon as a step fails. The 65 seconds of play fill both fields of the clock,
    // 60 + 5 reading 01:05, and put it well past the first second of a restarted level.
    bool PlayAndPause(GameMode mode) {
        LoadLevel(mode);
        if (!PlayShownMode() || !TapUi("IntroButton", 300)) { // the tutorial's opening first
            return false;
        }
        device.StepSeconds(65);
        return TapUi("PauseButton", 600) && device.StepUntil([] { return Tappable("ContinueButton"); }, 120);
    }
    bool Paused() { return Hub()->GetStateManager()->IsPaused(); }
    static const ConfigTexts& T() { return ConfigTexts::Shared(); }
};

TEST_F(PausePanelTest, ThePanelShowsTheModesObjectivesAndTheTimePlayed) {
    ASSERT_TRUE(PlayAndPause(GameMode::DEFEND_HARD));
    EXPECT_TRUE(Paused());
    // Read from the level's configuration, so a changed bonus time changes the expected text too.
    std::string minutes = std::to_string(Hub()->levelConfig->GetModeData(GameMode::DEFEND_HARD)->bonusTime);
    EXPECT_EQ(Child("Objective1", "Text")->GetComponent<TextLabel>()->text,
              T().defendHardTexts.objectiveMain.en);
    EXPECT_EQ(Child("Objective3", "Text")->GetComponent<TextLabel>()->text,
              TextTranslation::Fill(T().defendHardTexts.objectiveBonus2.en, {minutes}));
    // The equality above uses the same Fill on its expected side and would hold even if the number
    // were dropped; this check would not.
    EXPECT_NE(Child("Objective3", "Text")->GetComponent<TextLabel>()->text.find(minutes), std::string::npos);
    EXPECT_EQ(TextOf("PauseGameTime"), "Game time: 01:05");
    // Sound and music as the texts write them, not in capitals.
    EXPECT_EQ(TextOf("PauseSound"), T().Settings_Sound_On.en);
    int clicks = Count(Sounds(), "click");
    ASSERT_TRUE(TapUi("PauseSound"));
    EXPECT_EQ(TextOf("PauseSound"), T().Settings_Sound_Off.en);
    EXPECT_EQ(Count(Sounds(), "click"), clicks);
    ASSERT_TRUE(TapUi("PauseMusic"));
    EXPECT_EQ(TextOf("PauseMusic"), T().Settings_Music_Off.en);
    EXPECT_TRUE(Level().save.muteSounds);
    EXPECT_TRUE(Level().save.muteMusic);
    // Continue: the game runs on from where it stood.
    float t = State().gameTime;
    ASSERT_TRUE(TapUi("ContinueButton"));
    device.StepSeconds(1);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(Shown("PausePanel"));
    EXPECT_GT(State().gameTime, t);
}

TEST_F(PausePanelTest, RestartAsksAndThenPlaysTheModeAgainAsALoss) {
    ASSERT_TRUE(PlayAndPause(GameMode::CLASSIC_EASY));
    ASSERT_TRUE(TapUi("PauseRestart"));
    ASSERT_TRUE(TapUi("RestartNo"));
    device.StepSeconds(1);
    EXPECT_FALSE(Shown("RestartConfirm"));
    EXPECT_TRUE(Paused());
    // More than 60 seconds on the clock shows that answering no left the running level alone.
    EXPECT_GT(State().gameTime, 60.f);
    ASSERT_TRUE(TapUi("PauseRestart"));
    ASSERT_TRUE(TapUi("RestartYes"));
    // The abandoned run counts as a loss, and the two starts are the one from PlayAndPause and
    // this restart.
    EXPECT_EQ(Level().save.gamesLost, 1);
    EXPECT_EQ(Level().save.gamesStarted, 2);
    ASSERT_TRUE(device.StepUntil([this] { return State().gameStarted; }, 3000));
    EXPECT_EQ(State().gameMode, GameMode::CLASSIC_EASY);
    EXPECT_LT(State().gameTime, 1.f);
    EXPECT_FALSE(Shown("PausePanel"));
}

TEST_F(PausePanelTest, SaveAndQuitLeavesTheLevelPausedUnderTheMenuToContinue) {
    ASSERT_TRUE(PlayAndPause(GameMode::DEFEND_NORMAL));
    // Read while paused, so the saved clock and the clock under the menu must both equal it, with
    // no allowance for frames stepped in between.
    float t = State().gameTime;
    ASSERT_TRUE(TapUi("PauseSaveQuit"));
    ASSERT_TRUE(device.StepUntil([] { return Tappable("FirstMenuContinue"); }, 300));
    device.StepSeconds(0.5f);
    EXPECT_FALSE(Shown("PausePanel"));
    EXPECT_TRUE(SaveData::IsLevelSaved());
    EXPECT_FLOAT_EQ(SaveData::GetLevelData()->gameTime, t);
    device.StepSeconds(2);
    EXPECT_FLOAT_EQ(State().gameTime, t);
    ASSERT_TRUE(TapUi("FirstMenuContinue"));
    device.StepSeconds(1);
    EXPECT_GT(State().gameTime, t);
    EXPECT_FALSE(UILogic::CurrentCanvas()->mainMenuPanel->IsUp());
}

} // namespace
} // namespace sw
