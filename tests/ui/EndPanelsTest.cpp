#include "ui/MenuFixture.h"

#include "map/Tile.h"
#include "map/TileLogic.h"
#include "persistence/SaveData.h"
#include "platform/system/Prefs.h"
#include "platform/ui/UIImage.h"
#include "presentation/ParticleLogic.h"
#include "text/ConfigTexts.h"
#include "text/NumberText.h"

namespace sw {
namespace {

// The victory and defeat panels as a player meets them: the level ends by the rules, the rest is
// taps.
class EndPanelsTest : public test::MenuFixture {
protected:
    // CLASSIC_NORMAL in play, opened as the campaign leaves it after the first level.
    bool PlayClassicNormal(int32_t bestScore = 0, bool medals = false) {
        LoadLevel(GameMode::CLASSIC_NORMAL);
        device.Step();
        SettingsData& s = Level().save;
        s.easyCompleted = true;
        s.normalBestScore = bestScore;
        s.normalCompleted = s.normalBonus1 = s.normalBonus2 = medals;
        return PlayShownMode();
    }
    static float AlphaOf(const std::string& parent) {
        GameObject* medal = Child(parent, "Medal");
        return medal != nullptr ? medal->GetComponent<UIImage>()->color.a : -1;
    }
    // The index of the first sound of that name played after `from`, or -1.
    int SoundAt(const std::string& name, size_t from) {
        std::vector<std::string> s = Sounds();
        for (size_t i = from; i < s.size(); ++i) {
            if (s[i] == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

TEST_F(EndPanelsTest, AFirstVictoryRevealsItsMedalsScoreAndTheWayOn) {
    ASSERT_TRUE(PlayClassicNormal());
    State().gameTime = 803.4f;
    size_t before = Sounds().size();
    // The win lights: one over the tree and over every seeder and seeder deposit.
    int lit = 0;
    for (const std::vector<Tile*>& column : Hub()->tileLogic->tiles) {
        for (const Tile* t : column) {
            lit += t != nullptr && (t->type == TileType::SAGE || t->type == TileType::SEEDER ||
                                    t->type == TileType::SEEDER_AVAILABLE);
        }
    }
    const std::vector<std::string>& effects = Particles().Requested();
    auto lights = [&effects] {
        return Count(effects, "WinLight");
    };
    int litBefore = lights();
    Level().EndLevel(true);
    ASSERT_GT(lit, 1);
    EXPECT_EQ(lights() - litBefore, lit);
    device.StepSeconds(1);
    EXPECT_TRUE(Shown("VictoryMain"));
    EXPECT_EQ(TextOf("Score"), "Score: 2,197");
    EXPECT_FALSE(Shown("ScoreButton"));
    EXPECT_FALSE(Shown("VictoryContinue"));
    EXPECT_EQ(AlphaOf("Medal0"), -1) << "the medals wait for the music";
    EXPECT_FALSE(Shown("Caption0")) << "and their names with them";
    // The medals come dim (none was held), then each earned one in its glow, in order.
    device.StepSeconds(6);
    EXPECT_FLOAT_EQ(AlphaOf("Medal0"), 0.3f);
    EXPECT_EQ(TextOf("Caption0"), ConfigTexts::Shared().Get(TextKey::Medal_Completed).en);
    device.StepSeconds(5);
    int win = SoundAt("win", before);
    int a1 = SoundAt("achievement1", before), a2 = SoundAt("achievement2", before),
        a3 = SoundAt("achievement3", before);
    ASSERT_GE(win, 0);
    EXPECT_TRUE(win < a1 && a1 < a2 && a2 < a3) << win << " " << a1 << " " << a2 << " " << a3;
    for (const char* slot : {"Medal0", "Medal1", "Medal2"}) {
        EXPECT_NE(Child(slot, "Earned"), nullptr) << slot;
    }
    // The game stands still behind the panel.
    float t = State().gameTime;
    device.StepSeconds(1);
    EXPECT_FLOAT_EQ(State().gameTime, t);

    ASSERT_TRUE(TapUi("ScoreButton"));
    ASSERT_TRUE(device.StepUntil([] { return Tappable("ScoreBack"); }, 120));
    EXPECT_FALSE(Shown("VictoryMain"));
    EXPECT_TRUE(Shown("NewHighScore"));
    EXPECT_EQ(Child("Line0", "Value")->GetComponent<TextLabel>()->text, "13:23");
    EXPECT_EQ(Child("Line2", "Value")->GetComponent<TextLabel>()->text, "397 X 1");
    EXPECT_EQ(Child("Line3", "Value")->GetComponent<TextLabel>()->text, "4 X 200");
    EXPECT_EQ(Child("Line3", "Label")->GetComponent<TextLabel>()->text,
              ConfigTexts::Shared().VictoryScreen_AltarsBonus_Protected.en);
    EXPECT_EQ(Child("Line6", "Value")->GetComponent<TextLabel>()->text, "2,197");
    ASSERT_TRUE(TapUi("ScoreBack"));
    ASSERT_TRUE(TapUi("VictoryContinue"));
    // The next map is made for the next mode of the campaign, and the menu opens on the families,
    // where the newly opened one unlocks.
    ASSERT_TRUE(StepUntilMenuUp());
    EXPECT_EQ(State().gameMode, GameMode::DEFEND_NORMAL);
    ASSERT_TRUE(device.StepUntil([] { return Shown("GameTypeDefend"); }, 300));
    EXPECT_FALSE(Shown("FirstMenuNewGame"));
    EXPECT_NE(Child("GameTypeDefend", "Lock"), nullptr);
    device.StepSeconds(2.5f);
    EXPECT_EQ(Child("GameTypeDefend", "Lock"), nullptr);
}

// The score line is one text per language, with the number inside it: each language sets its own
// separator (a no-break space before the French colon, a full-width colon in Chinese and Japanese).
TEST_F(EndPanelsTest, TheScoreLineIsWrittenAsEachLanguageWritesIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"fr-FR", "Score\u00a0: 2\u00a0197"},
        {"ja-JP", "スコア：2,197"},
        {"ru-RU", "Очки: 2\u00a0197"},
        {"ko-KR", "점수: 2,197"},
    };
    for (const auto& [system, line] : cases) {
        SCOPED_TRACE(system);
        ResetForNextLevel();
        Prefs::DeleteAll();
        Application::SetSystemLanguage(system); // a first start speaks the device's language
        ASSERT_TRUE(PlayClassicNormal());
        State().gameTime = 803.4f;
        Level().EndLevel(true);
        ASSERT_TRUE(device.StepUntil([] { return Shown("VictoryMain"); }, 120));
        EXPECT_EQ(TextOf("Score"), line);
    }
}

TEST_F(EndPanelsTest, ALesserVictoryKeepsTheBestScoreAndAnimatesNothing) {
    ASSERT_TRUE(PlayClassicNormal(5000, true));
    State().gameTime = 1500;
    size_t before = Sounds().size();
    Level().EndLevel(true);
    ASSERT_TRUE(TapUi("ScoreButton", 600));
    EXPECT_EQ(SoundAt("achievement1", before), -1);
    ASSERT_TRUE(device.StepUntil([] { return Tappable("ScoreBack"); }, 120));
    EXPECT_FALSE(Shown("NewHighScore"));
    EXPECT_EQ(Child("Line2", "Value")->GetComponent<TextLabel>()->text, "0 X 1");
    EXPECT_EQ(Child("Line6", "Value")->GetComponent<TextLabel>()->text, "5,000");
    ASSERT_TRUE(TapUi("ScoreBack"));
    ASSERT_TRUE(device.StepUntil([] { return Shown("Medal0"); }, 60));
    EXPECT_FLOAT_EQ(AlphaOf("Medal0"), 1.f);
    EXPECT_EQ(Child("Medal0", "Earned"), nullptr);
}

// The first level won: the classic family opens on the mode it unlocked, which shows its unlock once.
TEST_F(EndPanelsTest, TheFirstVictoryUnlocksTheNextModeWithItsAnimation) {
    LoadLevel(GameMode::CLASSIC_EASY);
    ASSERT_TRUE(PlayShownMode());
    Level().EndLevel(true);
    ASSERT_TRUE(TapUi("VictoryContinue", 900));
    ASSERT_TRUE(StepUntilMenuUp());
    EXPECT_EQ(State().gameMode, GameMode::CLASSIC_NORMAL);
    ASSERT_TRUE(TapUi("GameTypeClassic"));
    ASSERT_TRUE(device.StepUntil([] { return Shown("CLASSIC_NORMAL"); }, 300));
    auto icon = [] {
        GameObject* g = Child("CLASSIC_NORMAL", "Icon");
        return g != nullptr ? g->GetComponent<UIImage>()->sprite : std::string();
    };
    EXPECT_EQ(icon(), "menu/lock");
    int unlocks = Count(Sounds(), "unlockLevel");
    device.StepSeconds(3);
    EXPECT_EQ(Count(Sounds(), "unlockLevel"), unlocks + 1);
    EXPECT_EQ(icon(), "menu/logo_classic");
    EXPECT_NE(Child("CLASSIC_NORMAL", "New"), nullptr);
    // Playable now: its objectives, not why it is locked.
    ASSERT_TRUE(TapUi("CLASSIC_NORMAL"));
    EXPECT_TRUE(device.StepUntil([] { return Tappable("Objective1"); }, 60));
    EXPECT_FALSE(Shown("Locked"));
}

TEST_F(EndPanelsTest, RetryPlaysTheModeAgainAndContinueGoesOn) {
    ASSERT_TRUE(PlayClassicNormal());
    size_t before = Sounds().size();
    Level().EndLevel(false);
    ASSERT_TRUE(device.StepUntil([] { return Tappable("DefeatRetry"); }, 120));
    EXPECT_GE(SoundAt("lose", before), 0);
    ASSERT_TRUE(TapUi("DefeatRetry"));
    ASSERT_TRUE(device.StepUntil([this] { return State().gameStarted; }, 3000));
    EXPECT_FALSE(Shown("DefeatPanel"));
    EXPECT_EQ(State().gameMode, GameMode::CLASSIC_NORMAL);
    EXPECT_EQ(Level().save.gamesLost, 1);
    EXPECT_EQ(Level().save.gamesStarted, 2);

    Level().EndLevel(false);
    ASSERT_TRUE(TapUi("DefeatContinue", 120));
    ASSERT_TRUE(StepUntilMenuUp());
    ASSERT_TRUE(device.StepUntil([] { return Tappable("GameTypeClassic"); }, 300));
    EXPECT_EQ(State().gameMode, GameMode::CLASSIC_NORMAL); // still the next one to win
    EXPECT_FALSE(State().gameStarted);
    EXPECT_EQ(Level().save.gamesLost, 2);
}

TEST(NumberText, GroupsThousandsAsEachLanguageWrites) {
    EXPECT_EQ(NumberText::Grouped(2197, TextLanguage::EN), "2,197");
    EXPECT_EQ(NumberText::Grouped(1234567, TextLanguage::JA), "1,234,567");
    EXPECT_EQ(NumberText::Grouped(2197, TextLanguage::ES), "2.197");
    EXPECT_EQ(NumberText::Grouped(2197, TextLanguage::FR), "2\u00a0197");
    EXPECT_EQ(NumberText::Grouped(999, TextLanguage::RU), "999");
    EXPECT_EQ(NumberText::Grouped(0, TextLanguage::EN), "0");
    EXPECT_EQ(NumberText::Grouped(-1000, TextLanguage::EN), "-1,000");
    EXPECT_EQ(NumberText::Percent(42, TextLanguage::EN), "42%");
    EXPECT_EQ(NumberText::Percent(42, TextLanguage::CH), "42%");
    EXPECT_EQ(NumberText::Percent(42, TextLanguage::FR), "42\u00a0%");
    EXPECT_EQ(NumberText::Percent(7, TextLanguage::ES), "7\u00a0%");
}

} // namespace
} // namespace sw
