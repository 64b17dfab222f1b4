#include "support/FakeSocialService.h"
#include "support/LevelFixture.h"

#include "core/config/ConfigUI.h"
#include "persistence/SaveData.h"
#include "platform/system/Prefs.h"
#include "social/SocialManager.h"

#include <memory>

namespace sw {
namespace {

using test::FakeSocialService;

// The level scene with a platform service the test controls.
class SocialManagerTest : public test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        NewService();
    }
    void TearDown() override {
        SocialManager::UseService(nullptr);
        LevelFixture::TearDown();
    }
    // The service the next activation takes; `fake` reads it afterwards.
    void NewService() {
        auto made =
            std::make_shared<std::unique_ptr<FakeSocialService>>(std::make_unique<FakeSocialService>());
        fake = made->get();
        SocialManager::UseService([made]() -> std::unique_ptr<SocialService> { return std::move(*made); });
    }
    SocialManager& Social() { return *SocialManager::Instance(); }
    // Frames until the first menu opens; false when it never does.
    bool LoadToMenu(int maxFrames = 3000) {
        LoadLevel(GameMode::CLASSIC_NORMAL);
        return StepUntilMenuUp(maxFrames);
    }
    // Real seconds from the first sign-in asked (or the level's start) to the menu.
    double Now() const { return Engine::Get().GetTime().unscaledTime; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            device.Step();
        }
    }
    SettingsData Stored() {
        Prefs::Reload();
        return SaveData::GetSettingsData();
    }
    void StoreSettings(const SettingsData& s) { SaveData::SaveSettingsData(s); }
    // A new run of the game on the same data folder, with a new service.
    void Restart() {
        SocialManager::UseService(nullptr);
        ResetForNextLevel();
        Prefs::Reload();
        NewService();
    }

    FakeSocialService* fake = nullptr;
};

// Every way the first sign-in can go: the loading screen never waits more than the limit, and
// what the player chose is remembered.
TEST_F(SocialManagerTest, TheLoadingWaitEndsWhateverTheServiceDoes) {
    struct Case {
        const char* name;
        bool signedIn;
        std::optional<SignInAnswer> answer;
        bool listNeverArrives;
        bool noClient;
        bool waitsForTheLimit;
        bool avoidSocialsAfter;
        int signIns;
    };
    const Case cases[] = {
        {"already signed in", true, SignInAnswer::SIGNED_IN, false, false, false, false, 0},
        {"accepted", false, SignInAnswer::SIGNED_IN, false, false, false, false, 1},
        {"refused", false, SignInAnswer::REFUSED, false, false, false, true, 1},
        {"failed", false, SignInAnswer::FAILED, false, false, false, true, 1},
        {"never answers", false, std::nullopt, false, false, true, false, 1},
        {"list never arrives", false, SignInAnswer::SIGNED_IN, true, false, true, false, 1},
        {"already signed in, list never arrives", true, SignInAnswer::SIGNED_IN, true, false, true, false, 0},
        {"no client", false, SignInAnswer::SIGNED_IN, false, true, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Prefs::DeleteAll();
        Prefs::Save();
        fake->signedIn = c.signedIn;
        fake->signInAnswer = c.answer;
        fake->listNeverArrives = c.listNeverArrives;
        if (c.noClient) {
            SocialManager::UseService(nullptr);
        }
        LoadLevel(GameMode::CLASSIC_NORMAL);
        double begun = -1;
        ASSERT_TRUE(device.StepUntil(
            [&] {
                if (begun < 0 && SocialManager::Instance() != nullptr && Social().WaitingSince() >= 0) {
                    begun = Social().WaitingSince();
                }
                CanvasLogic* canvas = UILogic::CurrentCanvas();
                return canvas != nullptr && canvas->mainMenuPanel && canvas->mainMenuPanel->IsUp();
            },
            3000));
        ASSERT_GE(begun, 0);
        double waited = Now() - begun;
        if (c.waitsForTheLimit) {
            EXPECT_GE(waited, Hub()->uiConfig->socialsWaitLimit);
            EXPECT_LT(waited, Hub()->uiConfig->socialsWaitLimit + 2);
        } else {
            EXPECT_LT(waited, 1.5);
        }
        EXPECT_TRUE(Social().socialsStarted);
        EXPECT_EQ(Stored().avoidSocials, c.avoidSocialsAfter);
        if (!c.noClient) {
            EXPECT_EQ(fake->signIns, c.signIns);
        }
    }
}

TEST_F(SocialManagerTest, ALateSignInIsStillTakenAndNoSecondOneIsAsked) {
    fake->signInAnswer = std::nullopt;
    ASSERT_TRUE(LoadToMenu());
    EXPECT_EQ(fake->signIns, 1);
    // While the first is asked, more attempts and follow-ups join it.
    int followUps = 0;
    Social().StartSocials();
    Social().Authenticate([&followUps] { ++followUps; });
    Social().Authenticate([&followUps] { ++followUps; });
    Frames(3);
    EXPECT_EQ(fake->signIns, 1);
    EXPECT_EQ(followUps, 0);
    fake->AnswerLate(SignInAnswer::SIGNED_IN);
    Frames(3);
    EXPECT_EQ(followUps, 2);
    EXPECT_EQ(fake->loads, 1);
    EXPECT_FALSE(Stored().avoidSocials);
    EXPECT_EQ(fake->signIns, 1);
}

// The list that comes after the loading wait gave up on it is still taken: the medal earned
// elsewhere reaches the record, and the one only here goes out.
TEST_F(SocialManagerTest, ALateAchievementListIsStillSynchronised) {
    SettingsData s;
    s.firstPlay = false;
    s.easyCompleted = true;
    StoreSettings(s);
    fake->signedIn = true;
    fake->listNeverArrives = true;
    fake->platformAchievements = {{"Hard_Complete", true}};
    ASSERT_TRUE(LoadToMenu());
    ASSERT_TRUE(Social().socialsStarted);
    EXPECT_FALSE(Stored().hardCompleted);
    EXPECT_TRUE(fake->calls.empty());
    fake->DeliverListsLate();
    Frames(3);
    EXPECT_TRUE(Stored().hardCompleted);
    EXPECT_EQ(fake->calls, std::vector<std::string>{"progress Easy_Complete"});
    EXPECT_EQ(fake->loads, 1);
}

TEST_F(SocialManagerTest, ARefusalIsRememberedAndSilencesTheReports) {
    fake->signInAnswer = SignInAnswer::REFUSED;
    ASSERT_TRUE(LoadToMenu());
    ASSERT_TRUE(Stored().avoidSocials);
    Restart();
    ASSERT_TRUE(LoadToMenu());
    ASSERT_TRUE(PlayShownMode());
    Level().EndLevel(true);
    Frames(10);
    EXPECT_EQ(fake->signIns, 0);
    EXPECT_TRUE(fake->calls.empty());
    EXPECT_TRUE(Stored().normalCompleted); // the record has the victory for a later synchronisation
}

TEST_F(SocialManagerTest, TheAchievementsButtonAfterARefusalSignsInSynchronisesAndShows) {
    SettingsData s;
    s.firstPlay = false;
    s.avoidSocials = true;
    s.easyCompleted = true;
    StoreSettings(s);
    ASSERT_TRUE(LoadToMenu());
    EXPECT_EQ(fake->signIns, 0);
    Social().ShowAchivements();
    EXPECT_FALSE(Stored().avoidSocials);
    Frames(4);
    EXPECT_EQ(fake->signIns, 1);
    EXPECT_EQ(fake->loads, 1);
    ASSERT_FALSE(fake->calls.empty());
    EXPECT_EQ(fake->calls.back(), "show achievements");
    // The screen opens on the synchronised list: the offline medal went out with the sync.
    fake->calls.pop_back();
    EXPECT_EQ(fake->calls, std::vector<std::string>{"progress Easy_Complete"});
}

TEST_F(SocialManagerTest, TheSynchronisationGoesBothWays) {
    SettingsData s;
    s.firstPlay = false;
    // Won while signed out: the medal and the best score are only here.
    s.easyCompleted = true;
    s.easyBestScore = 900;
    // Earned here and known there: nothing to do.
    s.hardCompleted = true;
    s.normalCompleted = true;
    StoreSettings(s);
    // Earned on another install: Normal_Altars; known there but not completed: Hard_Complete.
    fake->platformAchievements = {
        {"Normal_Altars", true}, {"Normal_Complete", true}, {"Hard_Complete", false}};
    ASSERT_TRUE(LoadToMenu());
    SettingsData after = Stored();
    EXPECT_TRUE(after.normalBonus1);
    EXPECT_FALSE(after.normalBonus2);
    std::vector<std::string> expected = {"progress Easy_Complete", "progress Hard_Complete",
                                         "score Easy 900"};
    EXPECT_EQ(fake->calls, expected);
}

TEST_F(SocialManagerTest, AMedalFromThePlatformUnlocksTheModesItOpens) {
    fake->platformAchievements = {{"Normal_Complete", true}};
    ASSERT_TRUE(LoadToMenu());
    SettingsData after = Stored();
    EXPECT_TRUE(after.normalCompleted);
    EXPECT_TRUE(after.GetGameModeData(GameMode::DEFEND_NORMAL).unlocked);
    EXPECT_TRUE(after.GetGameModeData(GameMode::CLASSIC_HARD).unlocked);
    EXPECT_FALSE(after.GetGameModeData(GameMode::DEFEND_HARD).unlocked);
    EXPECT_TRUE(fake->calls.empty());
}

// The victory's report: completion, the altar and time medals when held (before or now), then
// the score; a medal held from before is reported again.
TEST_F(SocialManagerTest, AVictoryReportsItsMedalsThenItsScore) {
    struct Case {
        const char* name;
        bool hadAltars;
        int32_t altarsStanding;
        float gameTime;
        std::vector<std::string> reported;
    };
    const Case cases[] = {
        {"every medal now",
         false,
         4,
         803.2f,
         {"progress Normal_Complete", "progress Normal_Altars", "progress Normal_Time"}},
        {"the altars from before, late",
         true,
         3,
         5000.f,
         {"progress Normal_Complete", "progress Normal_Altars"}},
        {"nothing but the win", false, 3, 5000.f, {"progress Normal_Complete"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        SettingsData s;
        s.firstPlay = false;
        s.easyCompleted = true;
        s.normalBonus1 = c.hadAltars;
        StoreSettings(s);
        fake->signedIn = true;
        ASSERT_TRUE(LoadToMenu());
        ASSERT_TRUE(PlayShownMode());
        fake->calls.clear();
        State().gameTime = c.gameTime;
        State().constructed.altars = c.altarsStanding;
        State().endStats.structuresLosts = 0;
        Level().EndLevel(true);
        // The report comes as the victory panel's reveal of the medals ends.
        device.StepSeconds(12);
        std::vector<std::string> expected = c.reported;
        expected.push_back("score Normal " + std::to_string(State().result.totalScore));
        EXPECT_EQ(fake->calls, expected);
    }
}

TEST_F(SocialManagerTest, AVictoryWhileSignedOutAsksToSignInFirst) {
    fake->signInAnswer = std::nullopt;
    ASSERT_TRUE(LoadToMenu());
    ASSERT_TRUE(PlayShownMode());
    Level().EndLevel(true);
    device.StepSeconds(12); // to the end of the medals' reveal, which reports
    EXPECT_TRUE(fake->calls.empty());
    fake->AnswerLate(SignInAnswer::SIGNED_IN);
    Frames(3);
    // The sync's reports (the new medal and best score) come first, then the victory's own.
    ASSERT_FALSE(fake->calls.empty());
    EXPECT_EQ(fake->calls.back(), "score Normal " + std::to_string(State().result.totalScore));
    EXPECT_EQ(fake->CountStarting("progress Normal_Complete"), 2u);
}

TEST_F(SocialManagerTest, AServiceThatThrowsIsLoggedAndNotWaitedFor) {
    fake->throwOnSignIn = true;
    ASSERT_TRUE(LoadToMenu());
    EXPECT_TRUE(Social().socialsStarted);
    EXPECT_GE(Log::CountContaining("Error on socials"), 1);
    EXPECT_GE(Log::CountContaining("the service is gone"), 1);
}

} // namespace
} // namespace sw
