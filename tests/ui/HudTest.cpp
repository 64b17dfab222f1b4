/*
 * Plays levels on a simulated device and checks the HUD against the game's state: amounts,
 * colours, countdown, clock, save notice and which presses reach the map. A test starts a level
 * with Play, writes to the shared state or taps a control, steps the device so that the panels
 * catch up, and then reads labels, fills and colours. Where a test plays one level per case, it
 * ends the case with ResetForNextLevel before the next Play. The last test needs no level: it puts
 * a bar together by hand and checks its geometry.
 */
#include "ui/HudFixture.h"

#include "support/LevelParts.h"

#include "core/config/ConfigLevel.h"
#include "core/config/ConfigUI.h"
#include "foundation/StateManager.h"
#include "persistence/SaveData.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/input/Input.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "resources/ResourceLogic.h"
#include "ui/AmountText.h"
#include "ui/BuildMenu.h"
#include "ui/MainMenuPanel.h"
#include "ui/PausePanel.h"
#include "ui/ResourcePanel.h"
#include "ui/SlicedFillBar.h"
#include "ui/SpawnPanel.h"
#include "ui/VictoryPanel.h"

#include <filesystem>
#include <tuple>

namespace sw {
namespace {

using HudTest = test::HudFixture;

// The expected texts fix the rounding rules: 1234567.8f has no reliable digit left for its
// fraction and reads 1234568, 1e8f is written out without an exponent, a value as small as 1e-8f
// reads as 0, and minus zero loses its sign.
TEST_F(HudTest, AmountsReadInTheirShortestFormAndNeverShowFloatNoise) {
    const std::pair<float, const char*> cases[] = {
        {11.999999f, "12"}, {12.5f, "12.5"},         {0.1f + 0.2f, "0.3"}, {0, "0"},     {-0.f, "0"},
        {-3.25f, "-3.25"},  {1234567.8f, "1234568"}, {1e8f, "100000000"},  {1e-8f, "0"},
    };
    for (auto [amount, shown] : cases) {
        EXPECT_EQ(AmountText::Format(amount), shown) << amount;
    }
}

TEST_F(HudTest, TheResourcePanelShowsTheStockTheMultipliersAndTheCycles) {
    Play(GameMode::CLASSIC_NORMAL, false);
    ResourcePanel& panel = *Canvas().resourcePanel;
    // The counters follow every change, back to an earlier number too, and a text written over
    // is put right.
    struct Frame {
        MapResources stock;
        int32_t waterBuilt;
        bool overwrite;
        std::vector<std::string> shown; // the three stocks, then the three multipliers
    };
    // A multiplier is the number built plus one, so two water extractors read x3 and none reads
    // x1. The third row repeats the first, which catches a label that follows its number in one
    // direction but not back.
    const Frame frames[] = {{{11.999999f, 12.5f, 3}, 2, false, {"12", "12.5", "3", "x1", "x3", "x1"}},
                            {{7.25f, 12.5f, 4}, 0, true, {"7.25", "12.5", "4", "x1", "x1", "x1"}},
                            {{11.999999f, 12.5f, 3}, 2, false, {"12", "12.5", "3", "x1", "x3", "x1"}}};
    for (const Frame& f : frames) {
        Hub()->resourceLogic->availableResources = f.stock;
        State().constructed.water = f.waterBuilt;
        // The water stock is 12.5 in the frame before as well. A panel that rewrote its label only
        // when the amount changed would leave this text standing.
        if (f.overwrite) {
            panel.waterCountLabel->text = "overwritten";
        }
        device.Step();
        // The order has to match Frame::shown, because one index walks both lists.
        const Ref<TextLabel>* labels[] = {&panel.seedsCountLabel,       &panel.waterCountLabel,
                                          &panel.nutrientsCountLabel,   &panel.seedsConstructedLabel,
                                          &panel.waterConstructedLabel, &panel.nutrientsConstructedLabel};
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ((*labels[i])->text, f.shown[i]) << "label " << i;
        }
    }
    const ConfigLevel& c = *Hub()->levelConfig;
    EXPECT_FLOAT_EQ(panel.progressWater->fillAmount,
                    Hub()->resourceLogic->resourceTime.water / static_cast<float>(c.waterExtractor_cycle));
    // Without this check a bar at zero and a cycle clock at zero would agree above and prove
    // nothing.
    EXPECT_GT(panel.progressWater->fillAmount, 0.f);
    // The seed icon takes its colour from the UI config, the water icon from the current theme, so
    // the two are compared with different sources.
    EXPECT_EQ(panel.seedIcon->color, Hub()->uiConfig->seederColor);
    EXPECT_EQ(panel.waterIcon->color, Colors().Colors().waterExtractorColor);
}

TEST_F(HudTest, TheResourceColoursFollowTheThemeAsTheBattleTurns) {
    Play(GameMode::CLASSIC_NORMAL, false);
    ResourcePanel& panel = *Canvas().resourcePanel;
    Color before = panel.nutrientsIcon->color;
    ASSERT_EQ(before, Colors().Colors().nutrientsExtractorColor);
    // The dark side gains ground: the theme moves toward a darker one, and the HUD with it.
    State().constructed.darkBarracks = 6;
    // The count was written straight into the state, so the test itself has to tell the colour
    // logic that the map is different.
    Hub()->colorLogic->MapChanged();
    device.StepSeconds(8);
    // Shows that the theme really moved. Otherwise the icon could match a colour that had stayed
    // the same all along.
    EXPECT_NE(Colors().Colors().nutrientsExtractorColor, before);
    EXPECT_EQ(panel.nutrientsIcon->color, Colors().Colors().nutrientsExtractorColor);
    EXPECT_EQ(panel.progressWater->color, Colors().Colors().waterExtractorColor);
}

// The same single arrival hides the countdown in DEFEND_NORMAL and leaves it up in
// EXPLORATION_NORMAL, so the mode decides and not the count alone.
TEST_F(HudTest, TheCountdownGoesForGoodAfterTheFirstArrivalOnlyInDefendAndAttack) {
    struct Case {
        GameMode mode;
        int arrived;
        bool shown;
    };
    const Case cases[] = {{GameMode::CLASSIC_NORMAL, 0, true},     {GameMode::CLASSIC_NORMAL, 2, true},
                          {GameMode::EXPLORATION_NORMAL, 1, true}, {GameMode::DEFEND_NORMAL, 0, true},
                          {GameMode::DEFEND_NORMAL, 1, false},     {GameMode::ATTACK_NORMAL, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(GameModeName(c.mode)) + " after " + std::to_string(c.arrived));
        Play(c.mode, false);
        EXPECT_EQ(Shown("SpawnPanel"), nullptr); // nothing built, nothing comes
        // The arrivals and the extra roots are both set before the next frame, so the panel meets
        // them together: the roots give it a reason to appear, the arrivals a reason to stay away.
        State().darkkBarracksSpawned = c.arrived;
        State().constructed.roots += 1;
        device.StepSeconds(0.5f);
        EXPECT_EQ(Shown("SpawnPanel") != nullptr, c.shown);
        const SpawnPanel& panel = *Canvas().spawnPanel;
        // Read through the canvas and not through Shown, so the bar is checked in the cases where
        // the panel is hidden too.
        EXPECT_FLOAT_EQ(panel.spawnTime->fillAmount, Clamp01(panel.fill));
        ResetForNextLevel();
    }
}

TEST_F(HudTest, ThePauseButtonSavesAndPausesAndContinueWorksWithTouchAlone) {
    Play(GameMode::CLASSIC_NORMAL, true);
    // Starts from no saved level, so that the save found after the tap is the button's work.
    SaveData::ClearSavedGame();
    ASSERT_TRUE(TapUi("PauseButton"));
    EXPECT_TRUE(SaveData::IsLevelSaved());
    device.StepSeconds(0.5f);
    EXPECT_TRUE(Hub()->GetStateManager()->IsPaused());
    EXPECT_EQ(Shown("PauseButton"), nullptr);
    EXPECT_EQ(Shown("ResourcePanel"), nullptr);
    float clock = State().gameTime;
    device.StepSeconds(1);
    // An exact comparison: a paused clock may not gain even one frame in a whole second.
    EXPECT_EQ(State().gameTime, clock);
    ASSERT_TRUE(TapUi("ContinueButton"));
    device.StepSeconds(0.5f);
    EXPECT_FALSE(Hub()->GetStateManager()->IsPaused());
    EXPECT_NE(Shown("PauseButton"), nullptr);
    EXPECT_NE(Shown("ResourcePanel"), nullptr);
    EXPECT_GT(State().gameTime, clock);
}

TEST_F(HudTest, TheSpeedButtonDoublesTheSpeedAndShowsIt) {
    Play(GameMode::CLASSIC_NORMAL, false);
    UIImage* image = Shown("SpeedButton")->GetComponent<UIImage>();
    ASSERT_TRUE(TapUi("SpeedButton"));
    device.StepSeconds(0.3f);
    EXPECT_TRUE(State().speedUp);
    // The level's own timeScale is left as it is. The doubling is applied on the way to the
    // engine, so turning speedUp off needs no old value restored.
    EXPECT_FLOAT_EQ(Engine::Get().GetTime().timeScale, 2 * State().timeScale);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    EXPECT_NE(Shown("SpeedActive"), nullptr);
    ASSERT_TRUE(TapUi("SpeedButton"));
    device.StepSeconds(0.3f);
    EXPECT_FALSE(State().speedUp);
    EXPECT_FLOAT_EQ(image->color.a, 1.f);
    EXPECT_EQ(Shown("SpeedActive"), nullptr);
}

TEST_F(HudTest, TheGameTimeAndTheSaveNoticeFollowTheLevel) {
    Play(GameMode::CLASSIC_NORMAL, false);
    // The level's first save is written off the frame; its outcome, arriving late on a busy
    // machine, would clear the failure this test sets.
    SaveData::FinishSaving();
    // 75.7 seconds are one minute and 15.7 seconds, and the fraction is cut off, not rounded up to
    // 16. The 0.3 seconds to spare keep the frame that follows from reaching 01:16.
    State().gameTime = 75.7f;
    device.Step();
    EXPECT_EQ(Canvas().gameTime->text, "01:15");
    EXPECT_EQ(Shown("SaveNotice"), nullptr);
    State().autosaveFailing = true;
    device.StepSeconds(0.5f);
    EXPECT_NE(Shown("SaveNotice"), nullptr);
    State().autosaveFailing = false;
    device.StepSeconds(0.5f);
    EXPECT_EQ(Shown("SaveNotice"), nullptr);
}

// A save that fails while the lesson's card is up: the notice stands over the card, whose words
// it would otherwise hide, and inside the screen.
TEST_F(HudTest, TheSaveNoticeStandsClearOfTheLessonsCard) {
    const struct {
        int width, height;
        bool finger;
    } screens[] = {{1920, 1080, false}, {390, 844, true}, {1920, 1080, true}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + (screen.finger ? " touch" : " mouse"));
        Play(GameMode::CLASSIC_NORMAL, screen.finger, screen.width, screen.height);
        // A folder where the new level file must go: every save fails, as on a full disk (once the
        // save of the level's start is written).
        SaveData::FinishSaving();
        // The inner folder keeps the outer one from being empty, so a plain file removal cannot
        // clear it out of the way.
        std::filesystem::create_directories(dataFolder / "Level.dat.new" / "in-the-way");
        // The flag is set by hand so that the notice need not wait for a save to fail. The blocked
        // path keeps a later save from succeeding and clearing it.
        State().autosaveFailing = true;
        device.StepSeconds(1);
        GameObject* notice = Shown("SaveNotice");
        GameObject* card = Shown("GatherPanel");
        ASSERT_NE(notice, nullptr);
        ASSERT_NE(card, nullptr);
        Rect n = notice->GetComponent<RectTransform>()->ScreenRect();
        Rect c = card->GetComponent<RectTransform>()->ScreenRect();
        // Screen heights grow upward here: y is the lower edge and y plus height the upper one, so
        // the notice's lower edge must not lie below the card's top.
        EXPECT_GE(n.y, c.y + c.height) << "the notice at " << n.y << ", the card's top at " << c.y + c.height;
        EXPECT_LE(n.y + n.height, static_cast<float>(screen.height));
        // The way is cleared before the next screen's level starts, since that level writes a save
        // of its own.
        std::filesystem::remove_all(dataFolder / "Level.dat.new");
        ResetForNextLevel();
    }
}

TEST_F(HudTest, APressOnAPanelNeverReachesTheMapUnderIt) {
    for (bool scheme : {false, true}) {
        SCOPED_TRACE(scheme ? "touch" : "mouse");
        Play(GameMode::CLASSIC_NORMAL, scheme);
        int presses = Cam()->tilePresses;
        TapAt(CentreOf(Shown("ResourcePanel")));
        TapAt(CentreOf(Shown("GameTime")));
        EXPECT_EQ(Cam()->tilePresses, presses);
        EXPECT_FALSE(Ui().IsBuildMenuOpen());
        // A tap that moved a little is still a tap.
        Tile* tile = Nearest(TileType::EMPTY, true);
        TapAt(ScreenOf(tile), {3, -2});
        // The menu opened for this very tile, which shows that taps do reach the map. The
        // unchanged count above is therefore the panels' doing.
        EXPECT_EQ(Ui().BuildMenuTile(), tile);
        ResetForNextLevel();
    }
}

TEST_F(HudTest, WhatTheMapAcceptsFollowsWhatLiesOverIt) {
    struct Case {
        const char* situation;
        std::function<void(CanvasLogic&)> set;
        bool move, press, paused;
    };
    // The three flags vary separately: under the pause panel the view still moves but takes no
    // press, and at victory the map takes nothing although the game is not paused.
    const Case cases[] = {
        {"playing", [](CanvasLogic&) {}, true, true, false},
        {"main menu", [](CanvasLogic& c) { c.mainMenuPanel->Show(true); }, false, false, true},
        {"pause panel", [](CanvasLogic& c) { c.pausePanel->Show(true); }, true, false, true},
        {"victory", [](CanvasLogic& c) { c.victoryPanel->gameObject()->SetActive(true); }, false, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        Play(GameMode::CLASSIC_NORMAL, false);
        State().pc = true;
        c.set(Canvas());
        device.StepFrames(2);
        EXPECT_EQ(Cam()->canDragNow, c.move);
        EXPECT_EQ(Cam()->canPinchNow, c.move);
        EXPECT_EQ(Cam()->canWheelNow, c.move);
        EXPECT_EQ(Cam()->canPressNow, c.press);
        EXPECT_EQ(Hub()->GetStateManager()->IsPaused(), c.paused);
        // The cursor is free while the game stands still, kept in the window while it runs.
        EXPECT_EQ(Input::GetCursorLock(), c.paused ? CursorLockMode::NONE : CursorLockMode::CONFINED);
        ResetForNextLevel();
    }
    // Before the game has started nothing is allowed and nothing is paused, menu or not.
    LoadLevel(GameMode::CLASSIC_NORMAL);
    ASSERT_TRUE(StepUntilMenuUp());
    device.Step();
    EXPECT_FALSE(Cam()->canDragNow);
    EXPECT_FALSE(Cam()->canPressNow);
    // The menu is up here just as in the "main menu" case, yet nothing is paused: that state needs
    // a game that has started.
    EXPECT_FALSE(Hub()->GetStateManager()->IsPaused());
}

} // namespace
} // namespace sw

namespace sw {
namespace {

using WorldBarTest = test::EngineFixture;

// A centred sprite that merely got narrower would draw in from both ends. The fill therefore has
// to move left by half of the width it loses.
TEST_F(WorldBarTest, ABarShrinksTowardItsLeftEnd) {
    GameObject* bar = GameObject::Create("HealthBar");
    GameObject* fill = GameObject::Create("Fill", bar);
    auto* sprite = fill->AddComponent<SpriteRenderer>();
    sprite->size = {1, 0.1f};
    auto* b = bar->AddComponent<SlicedFillBar>();
    b->barSpriteRenderer = Ref<SpriteRenderer>(sprite);
    // Each row holds the share, the fill's centre and its width. At 0.25 the centre is -0.375 and
    // half the width 0.125, so the left end stays at -0.5. The row for 1 follows the one for 0, so
    // the full width must survive an empty bar, and 2 is held at 1.
    const std::tuple<float, float, float> cases[] = {
        {0, -0.5f, 0}, {1, 0, 1}, {0.25f, -0.375f, 0.25f}, {2, 0, 1}};
    for (auto [p, x, width] : cases) {
        b->SetPercent(p);
        EXPECT_FLOAT_EQ(fill->localPosition.x, x) << p;
        EXPECT_FLOAT_EQ(sprite->size.x, width) << p;
        EXPECT_FLOAT_EQ(sprite->size.y, 0.1f); // the height stays
    }
}

} // namespace
} // namespace sw
