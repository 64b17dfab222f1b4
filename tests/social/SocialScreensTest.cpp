#include "ui/MenuFixture.h"

#include "persistence/SaveData.h"
#include "platform/system/Prefs.h"
#include "platform/ui/UIImage.h"
#include "social/AchievementsPanel.h"
#include "social/LeaderboardsPanel.h"
#include "social/PlayerSocialService.h"
#include "social/SocialDates.h"
#include "social/SocialManager.h"
#include "social/SocialQuestionPanel.h"
#include "text/ConfigTexts.h"
#include "ui/CanvasLogic.h"
#include "ui/UILogic.h"

#include <ctime>
#include <filesystem>

namespace sw {
namespace {

// The local service of a player's game, its question and its two screens, driven by taps on the
// interface.
class SocialScreensTest : public test::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        SocialManager::UseService(PlayerSocialService::Factory());
    }
    void TearDown() override {
        SocialManager::UseService(nullptr);
        MenuFixture::TearDown();
    }
    SocialManager& Social() { return *SocialManager::Instance(); }
    CanvasLogic& Canvas() { return *UILogic::CurrentCanvas(); }
    // Up to the question over the loading screen of a first start.
    bool ToQuestion() {
        LoadLevel();
        return device.StepUntil([] { return Tappable("SocialKeep"); }, 600);
    }
    bool MenuReady() {
        return StepUntilMenuUp() && device.StepUntil([] { return Tappable("FirstMenuNewGame"); }, 300);
    }
    // A new start of the game on the same data folder; true when the question never showed.
    bool RestartToMenu() {
        ResetForNextLevel();
        Prefs::Reload();
        LoadLevel();
        bool asked = false;
        bool up = device.StepUntil(
            [&asked] {
                asked = asked || Shown("SocialQuestionPanel");
                return Tappable("FirstMenuNewGame");
            },
            1200);
        return up && !asked;
    }
    SettingsData Stored() {
        Prefs::Reload();
        return SaveData::GetSettingsData();
    }
    static std::string Today() { return SocialDates::Day(static_cast<int64_t>(std::time(nullptr))); }
};

TEST_F(SocialScreensTest, TheQuestionComesOnceAndAYesHoldsForLaterStarts) {
    ASSERT_TRUE(ToQuestion());
    // The first map waits under the question (within the loading wait's few seconds).
    EXPECT_FALSE(Canvas().mainMenuPanel->IsUp());
    ASSERT_TRUE(TapUi("SocialKeep"));
    ASSERT_TRUE(MenuReady());
    EXPECT_TRUE(Social().SignedIn());
    EXPECT_TRUE(Shown("FirstMenuAchievements"));
    EXPECT_TRUE(Shown("FirstMenuLeaderboards"));
    EXPECT_TRUE(std::filesystem::exists(dataFolder / "social.json"));
    ASSERT_TRUE(RestartToMenu());
    EXPECT_TRUE(Social().SignedIn());
}

TEST_F(SocialScreensTest, NotNowIsRememberedUntilThePlayerOpensTheAchievements) {
    ASSERT_TRUE(ToQuestion());
    ASSERT_TRUE(TapUi("SocialNotNow"));
    ASSERT_TRUE(MenuReady());
    EXPECT_TRUE(Stored().avoidSocials);
    EXPECT_FALSE(Social().SignedIn());
    ASSERT_TRUE(RestartToMenu());
    // The screens are still offered: asking for one asks the question again.
    ASSERT_TRUE(TapUi("FirstMenuAchievements"));
    ASSERT_TRUE(TapUi("SocialKeep"));
    ASSERT_TRUE(device.StepUntil([this] { return Canvas().achievementsPanel->IsUp(); }, 300));
    EXPECT_FALSE(Stored().avoidSocials);
}

TEST_F(SocialScreensTest, WithoutAServiceTheFirstMenuOffersNoScreens) {
    SocialManager::UseService(nullptr);
    ASSERT_TRUE(OpenMenu());
    EXPECT_FALSE(Shown("FirstMenuAchievements"));
    EXPECT_FALSE(Shown("FirstMenuLeaderboards"));
    EXPECT_FALSE(Shown("SocialQuestionPanel"));
}

// Medals won while nothing was kept are reported at the yes; the screen shows each family's modes
// with their three medals and the day each was earned.
TEST_F(SocialScreensTest, TheAchievementsScreenShowsEachModesMedalsAndTheirDays) {
    SettingsData s;
    s.firstPlay = false;
    s.normalCompleted = true;
    s.normalBonus2 = true;
    s.hardDefendCompleted = true;
    SaveData::SaveSettingsData(s);
    Prefs::Reload();
    ASSERT_TRUE(ToQuestion());
    ASSERT_TRUE(TapUi("SocialKeep"));
    ASSERT_TRUE(MenuReady());
    ASSERT_TRUE(TapUi("FirstMenuAchievements"));
    AchievementsPanel& panel = *Canvas().achievementsPanel;
    ASSERT_TRUE(device.StepUntil([&panel] { return panel.IsUp(); }, 300));
    EXPECT_EQ(panel.progressText->text, "3 of 45 medals");
    ASSERT_TRUE(TapUi("AchievementsFamily_CLASSIC"));
    auto active = [&panel] {
        int n = 0;
        for (const auto& cell : panel.modes) {
            n += cell.cell->ActiveSelf() ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(active(), 3);
    // From the first cell's top to the last one's foot: one family's row spreads over the same
    // band as the challenges' two rows, with no empty space above or under it.
    auto band = [&panel](size_t last) {
        Rect first = panel.modes[0].cell->GetComponent<RectTransform>()->ScreenRect();
        Rect end = panel.modes[last].cell->GetComponent<RectTransform>()->ScreenRect();
        return std::pair{first.y + first.height, end.y};
    };
    auto classicBand = band(2);
    const AchievementsPanel::ModeCell& normal = panel.modes[1];
    EXPECT_EQ(normal.name->text, ConfigTexts::Shared().GetModeName(GameMode::CLASSIC_NORMAL).en);
    EXPECT_FLOAT_EQ(normal.medals[0]->color.a, 1);
    EXPECT_FLOAT_EQ(normal.medals[1]->color.a, AchievementsPanel::kUnearnedAlpha);
    EXPECT_FLOAT_EQ(normal.medals[2]->color.a, 1);
    EXPECT_EQ(normal.dates[0]->text, "Earned on " + Today());
    EXPECT_EQ(normal.dates[1]->text, "Not earned yet");
    ASSERT_TRUE(TapUi("AchievementsFamily_DEFEND"));
    EXPECT_EQ(active(), 2);
    EXPECT_FLOAT_EQ(panel.modes[1].medals[0]->color.a, 1);
    EXPECT_FLOAT_EQ(panel.modes[0].medals[0]->color.a, AchievementsPanel::kUnearnedAlpha);
    ASSERT_TRUE(TapUi("AchievementsFamily_CHALLENGE"));
    EXPECT_EQ(active(), 6);
    device.StepFrames(2);
    EXPECT_NEAR(band(5).first, classicBand.first, 1.f);
    EXPECT_NEAR(band(5).second, classicBand.second, 1.f);
    ASSERT_TRUE(TapUi("AchievementsBack"));
    EXPECT_TRUE(device.StepUntil([] { return Tappable("FirstMenuNewGame"); }, 300));
    EXPECT_FALSE(panel.IsUp());
}

TEST_F(SocialScreensTest, TheLeaderboardsScreenListsAModesTenBestWithTheirMoments) {
    ASSERT_TRUE(ToQuestion());
    ASSERT_TRUE(TapUi("SocialKeep"));
    ASSERT_TRUE(MenuReady());
    for (int64_t score : {1200, 900, 3100, 400, 2500, 800, 1700, 600, 2000, 1500, 300, 2800}) {
        Social().AddToLeaderBoard(LeaderBoardsName::Normal, score);
    }
    ASSERT_TRUE(TapUi("FirstMenuLeaderboards"));
    LeaderboardsPanel& panel = *Canvas().leaderboardsPanel;
    ASSERT_TRUE(device.StepUntil([&panel] { return panel.IsUp(); }, 300));
    ASSERT_TRUE(TapUi("LeaderboardsFamily_CLASSIC"));
    ASSERT_TRUE(TapUi("LeaderboardsMode2"));
    EXPECT_EQ(panel.boardTitle->text, ConfigTexts::Shared().GetModeName(GameMode::CLASSIC_NORMAL).en);
    EXPECT_TRUE(panel.table->ActiveSelf());
    EXPECT_FALSE(panel.emptyText->gameObject()->ActiveSelf());
    EXPECT_EQ(panel.rows[0].rank->text, "1");
    EXPECT_EQ(panel.rows[0].score->text, "3,100");
    EXPECT_EQ(panel.rows[9].score->text, "600");
    EXPECT_EQ(panel.rows[0].date->text.substr(0, 10), Today());
    ASSERT_TRUE(TapUi("LeaderboardsMode3"));
    EXPECT_FALSE(panel.table->ActiveSelf());
    EXPECT_TRUE(panel.emptyText->gameObject()->ActiveSelf());
    ASSERT_TRUE(TapUi("LeaderboardsFamily_CHALLENGE"));
    EXPECT_TRUE(Shown("LeaderboardsMode6"));
    ASSERT_TRUE(TapUi("LeaderboardsBack"));
    EXPECT_TRUE(device.StepUntil([] { return Tappable("FirstMenuNewGame"); }, 300));
}

} // namespace
} // namespace sw
