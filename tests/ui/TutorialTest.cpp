#include "ui/HudFixture.h"

#include "core/EnemyMarker.h"
#include "core/config/ConfigLevel.h"
#include "foundation/BaseExtensionsUtilities.h"
#include "foundation/StateManager.h"
#include "persistence/SaveData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "ui/BuildMenu.h"
#include "ui/PausePanel.h"
#include "ui/ReminderPanel.h"
#include "ui/TutorialPanel.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace sw {
namespace {

class TutorialTest : public test::HudFixture {
protected:
    TutorialPanel& Tutorial() const { return *Canvas().tutorialPanel; }
    TileLogic& Grid() const { return *Hub()->tileLogic; }

    // On screen and staying there: a panel on its way out no longer counts.
    bool Showing(const std::string& name) const {
        GameObject* g = Shown(name);
        return g != nullptr && !BaseExtensionsUtilities::IsOnTransitionOut(g);
    }
    // The screen point an arrow's tip stands on.
    Vec2 TipOf(const ObjRef& arrow) const {
        Rect r = arrow->GetComponent<RectTransform>()->ScreenRect();
        return {r.x + r.width * 0.5f, r.y};
    }
    void Wait(float seconds = 0.5f) { device.StepSeconds(seconds); }
};

// Every family opens on its introduction, with the map held; Return (desk) or a tap on the button
// (touch) closes it and brings the HUD, and each family goes on to its own lesson.
TEST_F(TutorialTest, EachFamilyLeavesItsIntroductionForItsOwnLessonByKeyOrTap) {
    const struct {
        GameMode mode;
        int32_t step;
        const char* next; // what shows once the introduction is closed
    } cases[] = {
        {GameMode::CLASSIC_EASY, 1, "Roots1Panel"},        {GameMode::CLASSIC_NORMAL, 4, "GatherPanel"},
        {GameMode::DEFEND_NORMAL, 1, "PurifyDialogPanel"}, {GameMode::ATTACK_HARD, 1, "DarkSageDialogPanel"},
        {GameMode::EXPLORATION_NORMAL, 1, "ExplorePanel"}, {GameMode::CHALLENGE_2, 1, "ChallengePanel"},
    };
    for (const auto& c : cases) {
        for (bool finger : {false, true}) {
            SCOPED_TRACE(std::string(GameModeName(c.mode)) + (finger ? " touch" : " desk"));
            StartPlay(c.mode, finger);
            ASSERT_TRUE(device.StepUntil([this] { return Showing("IntroButton"); }, 60));
            EXPECT_TRUE(Tutorial().IntroUp());
            device.StepFrames(2);
            EXPECT_FALSE(Cam()->canDragNow);
            EXPECT_FALSE(Cam()->canPressNow) << "the introduction holds the map";
            EXPECT_FALSE(Grid().sageTile->interactive);
            EXPECT_EQ(Shown("PauseButton"), nullptr) << "the HUD waits for the introduction";
            if (finger) {
                Wait();
                ASSERT_TRUE(TapUi("IntroButton"));
            } else {
                device.TapKey(KeyCode::RETURN);
                device.StepFrames(2);
            }
            Wait();
            EXPECT_EQ(State().tutorial.GetStep(c.mode), c.step);
            EXPECT_FALSE(Showing("IntroPanel"));
            EXPECT_TRUE(Showing(c.next)) << c.next;
            EXPECT_NE(Shown("PauseButton"), nullptr);
            ResetForNextLevel();
        }
    }
}

// The first lesson: only the marked tile takes presses; its menu's roots button is pointed at;
// a first tap chooses it (touch), the second grows the root, and the water lesson opens the water
// extractor and points at its deposit, wherever the view goes.
TEST_F(TutorialTest, TheRootLessonLeadsFromTheMarkedTileThroughTheMenuToTheWaterLesson) {
    StartPlay(GameMode::CLASSIC_EASY, true, 390, 844);
    ASSERT_TRUE(PassIntroduction());
    Settle();
    Tile* root = Grid().tutorialRoot.Get();
    Tile* water = Grid().tutorialWater.Get();
    ASSERT_TRUE(Showing("Roots1Panel"));
    EXPECT_LT((TipOf(Tutorial().tileArrow) - ScreenOf(root)).Length(), 2.f) << "the arrow stands on the tile";
    EXPECT_FALSE(State().unlockedStructures.waterExtractor);

    // Another tile beside the tree does nothing.
    Tile* other = Grid().GetTile(root->posX + 2, root->posY + 1);
    ASSERT_TRUE(other->CanSelect());
    TapTile(other);
    EXPECT_FALSE(Ui().IsBuildMenuOpen());

    TapTile(root);
    ASSERT_TRUE(Ui().IsBuildMenuOpen());
    Wait();
    EXPECT_TRUE(Showing("Roots2Panel"));
    EXPECT_FALSE(Showing("Roots1Panel"));
    EXPECT_FALSE(Showing("TileArrow"));
    GameObject* rootsButton = Shown("ROOTS");
    ASSERT_NE(rootsButton, nullptr);
    Rect b = rootsButton->GetComponent<RectTransform>()->ScreenRect();
    Vec2 tip = TipOf(Tutorial().rootArrow);
    float gap = (tip - CentreOf(rootsButton)).Length();
    EXPECT_LT(gap, b.height * 0.75f) << "the arrow points at the roots button";
    EXPECT_GT(gap, b.height * 0.25f);

    ASSERT_TRUE(TapUi("ROOTS"));
    Wait();
    EXPECT_TRUE(Showing("Roots3Panel")) << "one tap chooses: the lesson says to choose again";
    EXPECT_EQ(State().tutorial.stepClassic, TutorialStepClassic::ROOTS);
    ASSERT_TRUE(TapUi("ROOTS"));
    Wait(2);
    EXPECT_EQ(State().tutorial.stepClassic, TutorialStepClassic::WATER);
    EXPECT_TRUE(State().unlockedStructures.waterExtractor);
    EXPECT_FALSE(State().unlockedStructures.nutrientsExtractor);
    EXPECT_TRUE(Showing("WaterPanel"));
    EXPECT_TRUE(water->interactive);
    EXPECT_FALSE(root->interactive);
    // The arrow follows its tile every frame.
    EXPECT_LT((TipOf(Tutorial().tileArrow) - ScreenOf(water)).Length(), 2.f);
    Cam()->gameObject()->localPosition.x += 0.3f;
    device.Step();
    EXPECT_LT((TipOf(Tutorial().tileArrow) - ScreenOf(water)).Length(), 2.f);
}

// The lessons hold the closest zoom on the tree, where the marked tiles lie near the screen's sides
// (a phone held upright) or the menu's ring is taller than the room between the HUD and the
// lesson's card (a touch screen held across): the menu opened on each tile still shows its whole
// ring, clear of the card it would hide and of the HUD, and once it closes the view returns to the
// tree.
TEST_F(TutorialTest, EachLessonsMenuShowsWholeClearOfTheCardAndTheHudAndTheViewComesBack) {
    const struct {
        int width, height;
        bool finger;
    } screens[] = {{390, 844, true}, {1920, 1080, true}, {1920, 1080, false}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + (screen.finger ? " touch" : " mouse"));
        StartPlay(GameMode::CLASSIC_EASY, screen.finger, screen.width, screen.height);
        ASSERT_TRUE(PassIntroduction());
        Settle();
        const Tile* sage = Grid().sageTile.Get();
        auto ringClear = [&](const char* card) {
            std::vector<std::pair<const char*, Rect>> others;
            for (const char* name : {card, "ResourcePanel", "PauseButton", "SpeedButton"}) {
                if (GameObject* g = Shown(name)) {
                    others.push_back({name, g->GetComponent<RectTransform>()->ScreenRect()});
                } else if (name == card) {
                    return testing::AssertionFailure() << card << " is not shown";
                }
            }
            for (const char* name :
                 {"ROOTS", "WATER_EXTRACTOR", "NUTRIENT_EXTRACTOR", "SEEDER", "PROTECTOR", "BARRACKS"}) {
                GameObject* b = Shown(name);
                if (b == nullptr) {
                    return testing::AssertionFailure() << name << " is not shown";
                }
                Rect r = b->GetComponent<RectTransform>()->ScreenRect();
                if (r.x < 0 || r.y < 0 || r.x + r.width > screen.width || r.y + r.height > screen.height) {
                    return testing::AssertionFailure()
                           << name << " at " << r.x << ", " << r.y << " is off screen";
                }
                for (const auto& [other, o] : others) {
                    if (r.x < o.x + o.width && o.x < r.x + r.width && r.y < o.y + o.height &&
                        o.y < r.y + r.height) {
                        return testing::AssertionFailure()
                               << name << " at " << r.x << ", " << r.y << " covers " << other;
                    }
                }
            }
            return testing::AssertionSuccess();
        };
        const struct {
            Tile* tile;
            const char* button;
            const char* card;
            TutorialStepClassic next;
        } lessons[] = {
            {Grid().tutorialRoot.Get(), "ROOTS", "Roots2Panel", TutorialStepClassic::WATER},
            {Grid().tutorialWater.Get(), "WATER_EXTRACTOR", "WaterPanel", TutorialStepClassic::NUTRIENTS},
            {Grid().tutorialNutrients.Get(), "NUTRIENT_EXTRACTOR", "NutrientsPanel",
             TutorialStepClassic::GATHER}};
        for (const auto& l : lessons) {
            SCOPED_TRACE(l.button);
            TapTile(l.tile);
            ASSERT_TRUE(Ui().IsBuildMenuOpen());
            EXPECT_TRUE(ringClear(l.card));
            ASSERT_TRUE(TapUi(l.button));
            if (screen.finger) {
                ASSERT_TRUE(TapUi(l.button));
            }
            Wait(2);
            EXPECT_EQ(State().tutorial.stepClassic, l.next);
            if (l.next != TutorialStepClassic::GATHER) {
                Settle();
                Vec2 middle{screen.width / 2.f, screen.height / 2.f};
                EXPECT_LT((ScreenOf(sage) - middle).Length(), 1.f) << "the view is back on the tree";
            }
        }
        ResetForNextLevel();
    }
}

// The lessons' cards are sized by the screen, in points of a 96 dpi screen, whichever the input:
// across a phone held upright however dense, one size in the middle of a phone on its side, a
// tablet or a desk, never with its text under 15 points; a screen that changes (a window resized
// to a phone's shape) places them again.
TEST_F(TutorialTest, TheLessonsCardsAreSizedByTheScreenNotByTheInput) {
    const struct {
        int width, height;
        float dpi;
        bool phone;
    } screens[] = {{1920, 1080, 96, false}, {1024, 768, 96, false}, {2048, 1536, 192, false},
                   {844, 390, 96, false},   {800, 450, 96, false},  {390, 844, 96, true},
                   {1170, 2532, 288, true}};
    auto intro = [this] {
        return device.StepUntil([this] { return IntroButtonAtRest(); }, 300) && Shown("IntroPanel") != nullptr
                   ? Shown("IntroPanel")->GetComponent<RectTransform>()->ScreenRect()
                   : Rect{};
    };
    for (const auto& screen : screens) {
        std::string name = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        SCOPED_TRACE(name);
        Rect byInput[2];
        for (bool finger : {true, false}) {
            Screen::SetDpi(screen.dpi);
            StartPlay(GameMode::CLASSIC_EASY, finger, screen.width, screen.height);
            Rect r = intro();
            ASSERT_GT(r.width, 0) << (finger ? "touch" : "mouse");
            byInput[finger ? 1 : 0] = r;
            float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
            if (screen.phone) {
                EXPECT_GE(r.width, 0.9f * w) << "a phone's card runs across it";
            } else {
                EXPECT_LE(r.width, 0.75f * w) << "a tablet's or a desk's card keeps its size";
                EXPECT_LE(r.height, 0.6f * h);
                const TextLabel* text = Shown("IntroPanel")->FindChild("Text")->GetComponent<TextLabel>();
                float points = text->fontSize * Canvas().canvasRect->ScaleFactor() * 96 / screen.dpi;
                EXPECT_GE(points, 14.9f) << "the introduction's text in points";
            }
            ResetForNextLevel();
        }
        if (!screen.phone) {
            EXPECT_NEAR(byInput[0].width, byInput[1].width, 0.02f * byInput[1].width);
            EXPECT_NEAR(byInput[0].height, byInput[1].height, 0.02f * byInput[1].height);
        }
    }
    // A tablet's window made a phone's shape: across it.
    Screen::SetDpi(96);
    StartPlay(GameMode::CLASSIC_EASY, true, 1024, 768);
    ASSERT_LE(intro().width, 0.75f * 1024);
    Screen::SetSize(390, 844);
    device.StepFrames(2);
    EXPECT_GE(intro().width, 0.9f * 390);
}

// In a classic level the dialogs of the protector, the seeders and the barracks follow the
// arrivals and the builds; Return closes each; the seeder texts name the seeders needed.
TEST_F(TutorialTest, TheLaterLessonsFollowTheLevelAndTellHowManySeedersOpenTheBarracks) {
    Play(GameMode::CLASSIC_EASY, false, 1920, 1080);
    // The first lessons passed in one frame, as a player with every structure before them.
    Grid().tutorialRoot->type = TileType::ROOTS;
    Grid().tutorialWater->type = TileType::WATER_EXTRACTOR;
    Grid().tutorialNutrients->type = TileType::NUTRIENT_EXTRACTOR;
    Wait();
    EXPECT_EQ(State().tutorial.stepClassic, TutorialStepClassic::GATHER);
    EXPECT_TRUE(Showing("GatherPanel"));
    EXPECT_TRUE(State().unlockedStructures.nutrientsExtractor);
    EXPECT_FALSE(State().unlockedStructures.protector);

    Level().SpawnDarkBarracks();
    Wait();
    EXPECT_EQ(State().tutorial.stepClassic, TutorialStepClassic::PROTECTOR_DIALOG);
    EXPECT_TRUE(Showing("ProtectorDialogPanel"));
    EXPECT_TRUE(State().unlockedStructures.protector);
    device.TapKey(KeyCode::RETURN);
    Wait();
    EXPECT_EQ(State().tutorial.stepClassic, TutorialStepClassic::PROTECTOR);
    EXPECT_TRUE(Showing("ProtectorPanel"));
    EXPECT_NE(Shown("ProtectorAlert"), nullptr) << "the new goal flashes";

    State().constructed.protectors = 1;
    Wait();
    EXPECT_TRUE(State().unlockedStructures.seeders);
    std::string needed = std::to_string(Hub()->levelConfig->barracks_seedersNeededEasy);
    const TextLabel& message = *Tutorial().seederDialogMessage;
    EXPECT_NE(message.text.find(needed), std::string::npos) << message.text;
    EXPECT_EQ(message.text.find("$1"), std::string::npos) << message.text;
    device.TapKey(KeyCode::RETURN);
    Wait();
    EXPECT_EQ(State().tutorial.stepClassic, TutorialStepClassic::SEEDER);
    EXPECT_NE(Tutorial().seederMessage->text.find(needed), std::string::npos);

    State().unlockedStructures.barracks = true;
    Wait();
    EXPECT_TRUE(Showing("BarracksDialogPanel"));
    device.TapKey(KeyCode::RETURN);
    Wait();
    EXPECT_EQ(State().tutorial.stepClassic, TutorialStepClassic::BARRACKS);
    EXPECT_TRUE(Showing("BarracksPanel"));
    // A pause puts the lesson away; resuming shows it again.
    ASSERT_TRUE(TapUi("PauseButton"));
    Wait();
    EXPECT_FALSE(Showing("BarracksPanel"));
    Canvas().pausePanel->ContinueButton();
    Wait();
    EXPECT_TRUE(Showing("BarracksPanel"));
}

// The harder classic levels skip the building lessons: nothing locks, no dialog shows, and their
// first arrival is met by the protector's hint alone.
TEST_F(TutorialTest, AHarderClassicLevelShowsNoBuildingLessonAndNoDialog) {
    Play(GameMode::CLASSIC_NORMAL, false, 1920, 1080);
    EXPECT_TRUE(State().unlockedStructures.waterExtractor);
    EXPECT_TRUE(Showing("GatherPanel"));
    Level().SpawnDarkBarracks();
    Wait();
    EXPECT_EQ(State().tutorial.stepClassic, TutorialStepClassic::PROTECTOR);
    EXPECT_TRUE(Showing("ProtectorPanel"));
    EXPECT_FALSE(Showing("ProtectorDialogPanel"));
    EXPECT_EQ(Tutorial().ShownDialogButton(), nullptr);
}

// The exploration and challenge introductions come once a run: the next level of the family opens
// straight on its goal. The classic lessons start again with every level.
TEST_F(TutorialTest, ASecondExplorationLevelOpensOnItsGoalAndAClassicOneOnItsIntroduction) {
    Play(GameMode::EXPLORATION_NORMAL, false, 1920, 1080);
    ASSERT_EQ(State().tutorial.stepExploration, TutorialStepExploration::EXPLORE);
    State().tutorial.stepClassic = TutorialStepClassic::BARRACKS;
    Level().RestartGame();
    ASSERT_TRUE(device.StepUntil([this] { return State().gameStarted; }, 3000));
    Wait(1);
    EXPECT_FALSE(Tutorial().IntroUp());
    EXPECT_TRUE(Showing("ExplorePanel"));
    EXPECT_NE(Shown("PauseButton"), nullptr) << "no introduction to close: the HUD is up";
    EXPECT_EQ(State().tutorial.stepClassic, TutorialStepClassic::INTRO_DIALOG);
}

// With the interface hidden the lesson ends at once and the level resumes once: the HUD is brought
// up then, not held up every frame after.
TEST_F(TutorialTest, HidingTheInterfaceEndsTheLessonAndResumesTheLevelOnlyOnce) {
    StartPlay(GameMode::CLASSIC_EASY, false, 1920, 1080);
    ASSERT_TRUE(device.StepUntil([this] { return Tutorial().IntroUp(); }, 60));
    State().hideUI = true;
    Wait();
    EXPECT_EQ(State().tutorial.stepClassic, TutorialStepClassic::BARRACKS);
    EXPECT_FALSE(Tutorial().IntroUp());
    EXPECT_TRUE(State().unlockedStructures.seeders) << "the lesson's structures open with it";
    EXPECT_TRUE(Grid().sageTile->interactive);
    EXPECT_FALSE(Showing("BarracksPanel"));
    ASSERT_TRUE(Showing("PauseButton"));
    BaseExtensionsUtilities::TransitionOut(Canvas().pauseButton.Get());
    Wait();
    EXPECT_FALSE(Showing("PauseButton"));
}

// A level saved in the middle of the first lessons comes back with what its step had opened, also
// from a save whose flags were written before the lessons opened them.
TEST_F(TutorialTest, ARestoredFirstLevelOpensWhatItsLessonHadReached) {
    Play(GameMode::CLASSIC_EASY, false, 1920, 1080);
    State().tutorial.stepClassic = TutorialStepClassic::SEEDER;
    State().unlockedStructures.waterExtractor = State().unlockedStructures.seeders = false;
    ASSERT_TRUE(SaveData::SaveGame());
    Level().Init(true);
    EXPECT_TRUE(State().loaded);
    EXPECT_EQ(State().tutorial.stepClassic, TutorialStepClassic::SEEDER);
    EXPECT_TRUE(State().unlockedStructures.waterExtractor);
    EXPECT_TRUE(State().unlockedStructures.nutrientsExtractor);
    EXPECT_TRUE(State().unlockedStructures.protector);
    EXPECT_TRUE(State().unlockedStructures.seeders);
    EXPECT_FALSE(State().unlockedStructures.barracks);
}

} // namespace
} // namespace sw
