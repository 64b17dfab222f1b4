/*
 * Plays levels through simulated fingers and mouse and checks the ring of build buttons that opens
 * on a tapped tile. Apart from the price text, which is tested alone, a test calls Play, opens the
 * menu with a tile tap, acts on buttons found by name, then reads back sprites, texts, effects,
 * stock, the build queue or the camera. With the mouse, hovering describes and one click builds;
 * with touch, the first tap describes and the second builds. A test that plays more than one level
 * calls ResetForNextLevel before the next Play.
 */
#include "ui/HudFixture.h"

#include "foundation/BaseSimpleEffectsUI.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "resources/ResourceLogic.h"
#include "ui/AmountText.h"
#include "ui/BuildMenu.h"
#include "ui/BuildMenuButton.h"
#include "ui/DescriptionPanel.h"

namespace sw {
namespace {

class BuildMenuTest : public test::HudFixture {
protected:
    // Looked up through the canvas in use on each call, so it follows the scheme that Play chose.
    BuildMenu& Menu() const { return *Canvas().buildMenu; }
    DescriptionPanel& Description() const { return *Menu().descriptionPanel; }
    // A reference to the live stock: tests assign through it to make a price affordable or not.
    MapResources& Stock() const { return Hub()->resourceLogic->availableResources; }
    // The price depends on the path the menu holds as well as on the tile, so open the menu on
    // that tile first. The result is a copy and stays put when the level changes afterwards.
    MapResources CostOf(TileType type, Tile* tile) const {
        return *Hub()->resourceLogic->GetCost(type, Menu().Path(), tile);
    }
    // The button must be on screen, because Shown returns null otherwise.
    std::string PictureOf(const char* button) const { return Shown(button)->GetComponent<UIImage>()->sprite; }
    // Opens the menu on the water deposit nearest the tree (the roots to it offered).
    Tile* OpenOnWater() {
        // A deposit not yet connected is preferred; a connected one serves only when the map has
        // none.
        Tile* water = Nearest(TileType::WATER_AVAILABLE, false);
        if (water == nullptr) {
            water = Nearest(TileType::WATER_AVAILABLE, true);
        }
        // An EXPECT, since googletest's ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_NE(water, nullptr);
        TapTile(water);
        EXPECT_EQ(Ui().BuildMenuTile(), water);
        return water;
    }
};

TEST_F(BuildMenuTest, OneClickBuildsWithTheMouseAndTwoTapsWithTouchPayingThePriceAtOnce) {
    for (bool scheme : {false, true}) {
        SCOPED_TRACE(scheme ? "touch" : "mouse");
        Play(GameMode::CLASSIC_NORMAL, scheme);
        Tile* water = OpenOnWater();
        // Price and stock are both read before the tap, while the menu still holds its path.
        MapResources cost = CostOf(TileType::WATER_EXTRACTOR, water);
        MapResources before = Stock();
        ASSERT_TRUE(TapUi("WATER_EXTRACTOR"));
        if (scheme) {
            // The first tap only chooses: it says what it is and what it costs.
            EXPECT_TRUE(Ui().IsBuildMenuOpen());
            EXPECT_NE(Shown("DescriptionPanel"), nullptr);
            EXPECT_EQ(PictureOf("WATER_EXTRACTOR"), "ui/build/check");
            EXPECT_EQ(Stock().water, before.water);
            ASSERT_TRUE(TapUi("WATER_EXTRACTOR"));
        }
        EXPECT_FALSE(Ui().IsBuildMenuOpen());
        // The extractor is only queued at this point, yet the stock has already dropped: comparing
        // before the ten-second step shows that queueing takes the price, not the finished
        // building.
        EXPECT_TRUE(Hub()->tileLogic->delayBuild.ContainsTile(water));
        EXPECT_FLOAT_EQ(Stock().water, before.water - cost.water);
        EXPECT_FLOAT_EQ(Stock().nutrients, before.nutrients - cost.nutrients);
        // Time for the queued build to finish and change the tile's type.
        device.StepSeconds(10);
        EXPECT_EQ(water->type, TileType::WATER_EXTRACTOR);
        ResetForNextLevel();
    }
}

TEST_F(BuildMenuTest, OnTouchATapOnAnotherButtonMovesTheChoiceAndATapOnTheDescriptionBuilds) {
    Play(GameMode::CLASSIC_NORMAL, true);
    Tile* water = OpenOnWater();
    // Roots cannot cover a deposit: chosen, it says why, and its check is the dull one.
    ASSERT_TRUE(TapUi("ROOTS"));
    EXPECT_EQ(PictureOf("ROOTS"), "ui/build/check_off");
    EXPECT_NE(Shown("Requirement"), nullptr);
    // A second tap on the chosen button would normally build; here it must only point at the
    // reason and leave the menu open.
    ASSERT_TRUE(TapUi("ROOTS"));
    EXPECT_TRUE(Description().requirementEffect->onEffect); // refused: the reason flashes
    EXPECT_TRUE(Ui().IsBuildMenuOpen());
    // A choice already stands on another button, so this tap moves it and builds nothing. The
    // roots lose their check and get their own dull picture back.
    ASSERT_TRUE(TapUi("WATER_EXTRACTOR"));
    EXPECT_EQ(PictureOf("WATER_EXTRACTOR"), "ui/build/check");
    EXPECT_EQ(PictureOf("ROOTS"), "ui/build/roots_off");
    EXPECT_EQ(Shown("Requirement"), nullptr);
    // Tapping the description counts as the second tap on the chosen button.
    ASSERT_TRUE(TapUi("DescriptionPanel"));
    EXPECT_FALSE(Ui().IsBuildMenuOpen());
    EXPECT_TRUE(Hub()->tileLogic->delayBuild.ContainsTile(water));
}

TEST_F(BuildMenuTest, EachButtonShowsWhetherItsStructureCanBeHadHere) {
    Play(GameMode::CLASSIC_NORMAL, false);
    // Locked before the menu opens, so that the last case has a structure that full stock cannot
    // buy.
    State().unlockedStructures.barracks = false;
    OpenOnWater();
    struct Case {
        const char* button;
        MapResources stock;
        const char* picture;
    };
    // The first two rows differ only in the second number, the water, which turns the picture into
    // the dear one. The last two have the full stock again, so their pictures come from the place
    // and the lock, not from the price.
    const Case cases[] = {
        {"WATER_EXTRACTOR", {50, 80, 80}, "ui/build/water_extractor"},
        {"WATER_EXTRACTOR", {50, 0, 80}, "ui/build/water_extractor_dear"},
        {"ROOTS", {50, 80, 80}, "ui/build/roots_off"},
        {"BARRACKS", {50, 80, 80}, "ui/build/locked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        // The stock changes under an open menu, and a single step must be enough for the button to
        // change its picture.
        Stock() = c.stock;
        device.Step();
        EXPECT_EQ(PictureOf(c.button), c.picture);
    }
}

TEST_F(BuildMenuTest, HoveringDescribesAndAClickTooDearFlashesOnlyTheMissingCosts) {
    Play(GameMode::CLASSIC_NORMAL, false);
    Tile* water = OpenOnWater();
    MapResources cost = CostOf(TileType::WATER_EXTRACTOR, water);
    // The later checks rest on these two: water must cost something to fall short, and seeds must
    // be free to read "0" and never be missing.
    ASSERT_GT(cost.water, 0.f);
    ASSERT_EQ(cost.seeds, 0.f);
    GameObject* button = Shown("WATER_EXTRACTOR");
    device.MoveMouse(CentreOf(button));
    device.StepFrames(2);
    ASSERT_NE(Shown("DescriptionPanel"), nullptr);
    EXPECT_EQ(Description().titleText->text, "Water extractor");
    EXPECT_EQ(Description().costWaterText->text, AmountText::Cost(cost.water));
    EXPECT_EQ(Description().costSeedsText->text, "0");
    // Far enough above the button to leave it, which must take the description away.
    device.MoveMouse(CentreOf(button) + Vec2{0, 400});
    device.StepFrames(2);
    EXPECT_EQ(Shown("DescriptionPanel"), nullptr);

    // Water is one short of its price, so it alone should flash and turn red.
    Stock() = {0, cost.water - 1, 80};
    // The mouse moves onto the button before clicking, so the hover brings the description back
    // for the checks below.
    TapUi("WATER_EXTRACTOR");
    EXPECT_TRUE(Ui().IsBuildMenuOpen());
    EXPECT_FALSE(Hub()->tileLogic->delayBuild.ContainsTile(water));
    EXPECT_TRUE(Description().costWaterEffect->onEffect);
    EXPECT_FALSE(Description().costNutrientsEffect->onEffect);
    EXPECT_FALSE(Description().costSeedsEffect->onEffect);
    EXPECT_EQ(Description().costWaterText->color, Color(1, 0, 0, 1));
    EXPECT_EQ(Description().costNutrientsText->color, Color(1, 1, 1, 1));
    // Enough again: the price turns white while the description is up.
    Stock().water = 80;
    device.Step();
    EXPECT_EQ(Description().costWaterText->color, Color(1, 1, 1, 1));
}

TEST_F(BuildMenuTest, PricesReadAsAPlayerExpects) {
    // A cost is shown as a loss, with a minus sign. 150 stops at -99 and 98.5 already reads -99,
    // while 12.5 keeps its half. Zero has no sign, -3 does not get a second one, and 0.1f + 0.2f
    // shows no floating-point tail.
    const std::pair<float, const char*> cases[] = {{150, "-99"},         {98.5f, "-99"}, {98, "-98"},
                                                   {12.5f, "-12.5"},     {0, "0"},       {-3, "-3"},
                                                   {0.1f + 0.2f, "-0.3"}};
    for (auto [cost, shown] : cases) {
        EXPECT_EQ(AmountText::Cost(cost), shown) << cost;
    }
}

// In the far view the bounds hold the view still: a ring opened on the map's lowest tile cannot be
// lifted clear of the lesson's card at the foot, so the card goes to the top for as long as the
// ring is open, and neither hides the other or the tile.
TEST_F(BuildMenuTest, ARingTheViewCannotLiftClearOfTheCardSendsTheCardToTheTop) {
    const struct {
        int width, height;
        bool finger;
    } screens[] = {{1920, 1080, false}, {1920, 1080, true}, {1280, 720, true}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + (screen.finger ? " touch" : " mouse"));
        Play(GameMode::CLASSIC_NORMAL, screen.finger, screen.width, screen.height);
        device.MoveMouse({screen.width / 2.f, screen.height / 2.f});
        for (int notch = 0; notch < 60; ++notch) { // the wheel out as far as it goes
            device.Scroll(-1);
            device.StepFrames(3);
        }
        Settle();
        // Confirms that the sixty notches reached the far limit; the rest of the test depends on
        // the bounds holding the view there.
        ASSERT_NEAR(Cam()->gameObject()->GetComponent<Camera>()->orthographicSize, Cam()->zoomFar, 0.01f);
        // The lowest tile on screen that opens the menu.
        Tile* lowest = nullptr;
        TileLogic& grid = *Hub()->tileLogic;
        for (int x = 0; x < grid.SizeX(); ++x) {
            for (int y = 0; y < grid.SizeY(); ++y) {
                Tile* t = grid.GetTile(x, y);
                // Screen y grows upwards, so the smallest y is the lowest tile. The path search
                // stands last in the condition and runs only for unconnected tiles that are lower
                // than the best so far.
                if (t->type == TileType::EMPTY && t->inRoad && t->CanSelect() &&
                    (lowest == nullptr || ScreenOf(t).y < ScreenOf(lowest).y) &&
                    (t->IsConnected(true) || grid.FindPathToClosestFriendlyStructure(t))) {
                    lowest = t;
                }
            }
        }
        ASSERT_NE(lowest, nullptr);
        // Kept from before the ring opens, to compare with where the card returns at the end.
        Rect atFoot = Shown("GatherPanel")->GetComponent<RectTransform>()->ScreenRect();
        Vec2 before = Cam()->CurrentPosition();
        TapTile(lowest);
        ASSERT_EQ(Ui().BuildMenuTile(), lowest);
        EXPECT_EQ(Cam()->CurrentPosition().y, before.y) << "the bounds hold the view";
        Rect card = Shown("GatherPanel")->GetComponent<RectTransform>()->ScreenRect();
        // The rectangle's y is its bottom edge, so the whole card lies in the upper half: above
        // 540 on a screen 1080 high.
        EXPECT_GT(card.y, screen.height / 2.f) << "the card went up";
        // Rectangles that only touch count as apart: one spanning 0 to 100 and one starting at 100
        // do not overlap.
        auto apart = [](const Rect& a, const Rect& b) {
            return a.x >= b.x + b.width || b.x >= a.x + a.width || a.y >= b.y + b.height ||
                   b.y >= a.y + a.height;
        };
        for (const char* name :
             {"ROOTS", "WATER_EXTRACTOR", "NUTRIENT_EXTRACTOR", "SEEDER", "PROTECTOR", "BARRACKS"}) {
            Rect r = Shown(name)->GetComponent<RectTransform>()->ScreenRect();
            EXPECT_TRUE(apart(r, card)) << name << " under the card";
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= screen.width &&
                        r.y + r.height <= screen.height)
                << name << " off the screen at " << r.x << ", " << r.y;
            EXPECT_TRUE(apart(r, Shown("ResourcePanel")->GetComponent<RectTransform>()->ScreenRect()))
                << name;
        }
        Vec2 tile = ScreenOf(lowest);
        // A two-pixel square stands for the tile, so only its centre has to be clear of the card.
        EXPECT_TRUE(apart({tile.x - 1, tile.y - 1, 2, 2}, card));
        // The ring's button takes the pointer: a finger's tap or the mouse over it describes what it
        // builds.
        if (screen.finger) {
            ASSERT_TRUE(TapUi("ROOTS"));
        } else {
            device.MoveMouse(CentreOf(Shown("ROOTS")));
        }
        Settle();
        EXPECT_TRUE(Description().gameObject()->ActiveInHierarchy());
        // Closed, the card is back at the foot.
        if (Ui().IsBuildMenuOpen()) {
            // A second tap on the tile that holds the menu closes it.
            TapTile(lowest);
        }
        ASSERT_FALSE(Ui().IsBuildMenuOpen());
        device.StepSeconds(0.5f);
        Rect back = Shown("GatherPanel")->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_NEAR(back.y, atFoot.y, 1.f);
        ResetForNextLevel();
    }
}

// The ring keeps to the screen and clear of the lesson's card below it (the goal of a classic
// level stays at the bottom all along), moving the view no further than that takes.
TEST_F(BuildMenuTest, ARingOpenedByTheEdgeOrOverTheCardMovesTheViewJustFarEnough) {
    Play(GameMode::CLASSIC_NORMAL, true, 844, 390); // a phone on its side: a tall card under a short screen
    Camera* camera = Cam()->gameObject()->GetComponent<Camera>();
    Tile* tile = Nearest(TileType::EMPTY, true);
    ASSERT_NE(tile, nullptr);
    GameObject* card = Shown("GatherPanel");
    ASSERT_NE(card, nullptr);
    Rect c = card->GetComponent<RectTransform>()->ScreenRect();
    float cardTop = c.y + c.height;
    float h = static_cast<float>(Screen::Height());
    // Put the tile 30 pixels from the left edge, then open the menu on it.
    Vec3 middle = camera->ScreenToWorldPoint({static_cast<float>(Screen::Width()) / 2, h / 2, 0});
    Vec3 edge = camera->ScreenToWorldPoint({30, h / 2, 0});
    Vec3 t = tile->gameObject()->Position();
    // Aiming the camera right of the tile by the world distance between the two points puts the
    // tile at pixel 30. If the middle is at world x 0 and the edge point at -4, a tile at 10 needs
    // the camera at 14.
    Cam()->MoveCamera({t.x + middle.x - edge.x, t.y + middle.y - edge.y}, 0, false);
    device.Step();
    TapTile(tile);
    ASSERT_EQ(Ui().BuildMenuTile(), tile);
    Rect ring = Shown("BuildMenu")->GetComponent<RectTransform>()->ScreenRect();
    // The ring reaches past the left edge when its tile is 30 pixels in, so the view shifts until
    // the ring's side meets the screen's, and no further.
    EXPECT_NEAR(ring.x, 0.f, 1.f);
    ASSERT_LT(h / 2 - ring.height / 2, cardTop) << "the ring in the middle would cover the card";
    EXPECT_NEAR(ring.y, cardTop, 1.f) << "just clear of the card";

    TapTile(tile); // closed
    // With the tile in the middle of the screen, only the card below can force a move, so x must
    // stay exactly the same.
    Cam()->MoveCamera(t.XY(), 0, false);
    device.Step();
    Vec2 before = Cam()->CurrentPosition();
    TapTile(tile);
    ASSERT_EQ(Ui().BuildMenuTile(), tile);
    EXPECT_EQ(Cam()->CurrentPosition().x, before.x) << "nothing to correct across";
    ring = Shown("BuildMenu")->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(ring.y, cardTop, 1.f);

    // A desk's ring in the middle clears the card: it moves nothing.
    ResetForNextLevel();
    Play(GameMode::CLASSIC_NORMAL, false, 1920, 1080);
    // The tile of the previous level is gone after the reset, so it is looked up again.
    tile = Nearest(TileType::EMPTY, true);
    Cam()->MoveCamera(tile->gameObject()->Position().XY(), 0, false);
    device.Step();
    before = Cam()->CurrentPosition();
    TapTile(tile);
    ASSERT_EQ(Ui().BuildMenuTile(), tile);
    EXPECT_EQ(Cam()->CurrentPosition(), before);
}

TEST_F(BuildMenuTest, TheMenuClosesWhenItsTileCanNoLongerBeChosen) {
    Play(GameMode::CLASSIC_NORMAL, true);
    Tile* tile = Nearest(TileType::EMPTY, true);
    TapTile(tile);
    ASSERT_TRUE(Ui().IsBuildMenuOpen());
    EXPECT_EQ(tile->highlighted, 3) << "the chosen tile is lit";
    // Queued directly rather than through a button, so the menu has to notice by itself on the
    // next step.
    Hub()->tileLogic->delayBuild.Add(TileType::ROOTS, tile);
    device.Step();
    EXPECT_FALSE(Ui().IsBuildMenuOpen());
    EXPECT_FALSE(Hub()->tileLogic->highlightedPath);
    EXPECT_EQ(tile->highlighted, 2) << "no longer chosen, but queued";
}

TEST_F(BuildMenuTest, AProtectorShowsItsReachAroundTheTileAndTheFirstLessonsShowNothing) {
    Play(GameMode::CLASSIC_NORMAL, false);
    Tile* tile = Nearest(TileType::EMPTY, true);
    TapTile(tile);
    GameObject* range = Menu().protectorRange.Get();
    device.MoveMouse(CentreOf(Shown("PROTECTOR")));
    device.StepFrames(2);
    ASSERT_TRUE(range->ActiveSelf());
    // The reach is centred on the tile the menu is open on, not on the button under the mouse.
    EXPECT_EQ(range->Position().XY(), tile->gameObject()->Position().XY());
    device.MoveMouse(CentreOf(Shown("ROOTS")));
    device.StepSeconds(0.5f);
    EXPECT_FALSE(range->ActiveSelf());
    EXPECT_NE(Shown("DescriptionPanel"), nullptr);

    // From this lesson step, hovering the same button must bring up neither the reach nor the
    // description. The mouse comes from the roots button, so it is a fresh hover.
    State().tutorial.stepClassic = TutorialStepClassic::NUTRIENTS;
    device.MoveMouse(CentreOf(Shown("PROTECTOR")));
    device.StepSeconds(0.5f);
    EXPECT_FALSE(range->ActiveSelf());
    EXPECT_EQ(Shown("DescriptionPanel"), nullptr);
}

} // namespace
} // namespace sw
