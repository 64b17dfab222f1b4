#include "ui/HudFixture.h"

#include "core/EnemyMarker.h"
#include "core/config/ConfigUI.h"
#include "foundation/BaseExtensionsUtilities.h"
#include "foundation/BaseSimpleEffectsUI.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/ui/TextLabel.h"
#include "ui/AlertMarker.h"
#include "ui/EnemyMarkerView.h"
#include "ui/MarkerPlacement.h"
#include "ui/NotificationPanel.h"
#include "ui/PausePanel.h"
#include "ui/ReminderPanel.h"
#include "ui/WarningPanel.h"

#include <string>

namespace sw {
namespace {

// Where a sign stands for a point that projects at `target` (canvas units from the panel's middle)
// on a 1920 x 1080 panel, for a sign 100 x 100: inside, the point needs no sign; outside, the sign
// keeps to the panel's edge. A point 650 right and 650 up lies above the screen: turning the offset
// by its direction first (650 cos 45° = 460, inside) would hide the sign of something off screen.
TEST(MarkerPlacement, ASignStandsOnTheEdgeTowardWhatLiesOutOfView) {
    const struct {
        Vec2 target;
        Vec2 position;
        bool inside;
    } cases[] = {
        {{650, 650}, {650, 490}, false},    {{0, 0}, {0, 0}, true},
        {{909, -489}, {909, -489}, true},   {{911, 0}, {910, 0}, false},
        {{-3000, 100}, {-910, 100}, false}, {{-3000, -3000}, {-910, -490}, false},
        {{200, -491}, {200, -490}, false},
    };
    for (const auto& c : cases) {
        MarkerPlacement p = MarkerPlacement::Place(c.target, {1920, 1080}, {100, 100});
        EXPECT_EQ(p.inside, c.inside) << c.target.x << ", " << c.target.y;
        EXPECT_FLOAT_EQ(p.position.x, c.position.x) << c.target.x << ", " << c.target.y;
        EXPECT_FLOAT_EQ(p.position.y, c.position.y) << c.target.x << ", " << c.target.y;
    }
}

TEST(EnemyMarkerView, TheCountShowsOneDigitNineForMoreThanEight) {
    const std::pair<int32_t, int32_t> cases[] = {{1, 1}, {8, 8}, {9, 9}, {12, 9}, {40, 9}};
    for (auto [count, shown] : cases) {
        EXPECT_EQ(EnemyMarkerView::ShownCount(count), shown) << count;
    }
}

class AlertsTest : public test::HudFixture {
protected:
    NotificationPanel& Notifications() const { return *Canvas().notificationPanel; }
    EnemyMarkerView* MarkerView() const {
        auto& list = Notifications().enemyMarkers;
        return list.empty() ? nullptr : list.front().Get();
    }
    Tile* Arrival() const { return Hub()->State().enemyMarkers.front()->tile.Get(); }
    // A classic level on this screen whose first dark barracks has come: the sign toward it.
    EnemyMarkerView* PlayToAnArrival(bool finger, int width, int height) {
        Play(GameMode::CLASSIC_NORMAL, finger, width, height);
        Level().SpawnDarkBarracks();
        device.StepFrames(2);
        return MarkerView();
    }
    // Looks at a point of the map (the view's middle there).
    void LookAt(const Tile* t) {
        Vec3 at = t->gameObject()->Position();
        Cam()->MoveCamera(at.XY(), 0, false);
        device.StepFrames(2);
    }
    int DamageArrows() const {
        int n = 0;
        for (GameObject* g : Hub()->tileLogic->gameObject()->Children()) {
            n += g->name == "DamageArrow" && !g->IsDestroying() ? 1 : 0;
        }
        return n;
    }
    // A protector far from the tree, out of the close view, badly hurt by a light hit.
    Tile* HurtTower(bool inView) {
        Tile* sage = Hub()->tileLogic->sageTile.Get();
        Tile* t = Hub()->tileLogic->GetTile(sage->posX + (inView ? 1 : 8), sage->posY + (inView ? 1 : 8));
        t->TransformTileTo(TileType::PROTECTOR, true);
        t->health = t->maxHealth * Hub()->uiConfig->percentDamageNotification;
        t->damageAlerted = 0;
        t->TakeDamage(1);
        return t;
    }
};

// The sign toward an arrival hides while the barracks is in view, stands on the screen's edge
// toward it otherwise, counts the group's barracks with one digit and flashes as it grows.
TEST_F(AlertsTest, TheEnemyMarkerPointsToTheArrivalOnlyWhileItIsOutOfView) {
    EnemyMarkerView* view = PlayToAnArrival(false, 1920, 1080);
    ASSERT_NE(view, nullptr);
    LookAt(Arrival());
    EXPECT_FALSE(view->Visible());
    Tile* sage = Hub()->tileLogic->sageTile.Get();
    LookAt(sage);
    ASSERT_TRUE(view->Visible()) << "the close view over the tree leaves the arrival out";
    // On the edge, on the side of the arrival.
    Vec2 away = Arrival()->gameObject()->Position().XY() - sage->gameObject()->Position().XY();
    Vec2 at = view->rtrans->anchoredPosition;
    Rect panel = Notifications().rectTransform->CanvasRect();
    float half = view->rtrans->sizeDelta.x / 2;
    EXPECT_TRUE(std::abs(std::abs(at.x) - (panel.width / 2 - half)) < 0.5f ||
                std::abs(std::abs(at.y) - (panel.height / 2 - half)) < 0.5f)
        << at.x << ", " << at.y;
    EXPECT_GE(at.x * away.x, 0);
    EXPECT_GE(at.y * away.y, 0);
    EXPECT_GT(std::abs(at.x * away.x) + std::abs(at.y * away.y), 0) << "toward the arrival";
    EXPECT_EQ(view->countText->text, "1");
    State().enemyMarkers.front()->count = 12;
    device.Step();
    EXPECT_EQ(view->countText->text, "9");
    EXPECT_TRUE(view->effect->onEffect) << "a grown group flashes its sign";
}

// On a phone the HUD stands in two rows; a sign at the top edge comes under both, never over the
// clock or the countdown, wherever the view looks from.
TEST_F(AlertsTest, ASignAtTheEdgeNeverCoversTheHud) {
    EnemyMarkerView* view = PlayToAnArrival(true, 390, 844);
    ASSERT_NE(view, nullptr);
    Ui().ZoomMinOnSage(0);
    TileLogic& grid = *Hub()->tileLogic;
    int seen = 0;
    for (int x = 0; x < grid.SizeX(); x += 3) {
        for (int y = 0; y < grid.SizeY(); y += 3) {
            LookAt(grid.GetTile(x, y));
            if (!view->Visible()) {
                continue;
            }
            ++seen;
            Rect sign = view->rtrans->ScreenRect();
            for (const char* name :
                 {"ResourcePanel", "SpawnPanel", "PauseButton", "SpeedButton", "GameTime"}) {
                GameObject* g = Shown(name);
                if (g == nullptr) {
                    continue;
                }
                Rect r = g->GetComponent<RectTransform>()->ScreenRect();
                bool over = sign.x < r.x + r.width && r.x < sign.x + sign.width && sign.y < r.y + r.height &&
                            r.y < sign.y + sign.height;
                EXPECT_FALSE(over) << "looking at (" << x << ", " << y << "): the sign covers " << name;
            }
        }
    }
    EXPECT_GT(seen, 10);
}

// Only the classic levels show where the dark barracks stand; elsewhere their map tells.
TEST_F(AlertsTest, NoEnemyMarkerShowsOutsideTheClassicLevels) {
    for (GameMode mode : {GameMode::DEFEND_NORMAL, GameMode::ATTACK_NORMAL, GameMode::EXPLORATION_NORMAL,
                          GameMode::CHALLENGE_1}) {
        SCOPED_TRACE(GameModeName(mode));
        Play(mode, false, 1920, 1080);
        Level().SpawnDarkBarracks();
        device.StepFrames(2);
        ASSERT_NE(MarkerView(), nullptr);
        for (int side = 0; side < 2; ++side) {
            LookAt(side == 0 ? Hub()->tileLogic->sageTile.Get() : Hub()->tileLogic->GetTile(0, 0));
            EXPECT_FALSE(MarkerView()->Visible());
        }
        ResetForNextLevel();
    }
}

// After a switch of controls the signs stand on the new canvas, in its own rectangle.
TEST_F(AlertsTest, MarkersMovedToTheOtherCanvasTakeItsRectangle) {
    Play(GameMode::CLASSIC_NORMAL, false, 1280, 720);
    Level().SpawnDarkBarracks();
    device.StepFrames(2);
    LookAt(Hub()->tileLogic->sageTile.Get());
    ASSERT_TRUE(MarkerView()->Visible());
    CanvasLogic* pc = &Canvas();
    Hub()->Save().mobileInterface = true;
    Ui().SetCanvas(true);
    // Back from the settings to the level.
    Canvas().mainMenuPanel->Show(false);
    Level().Pause(false, false);
    device.StepSeconds(1);
    ASSERT_NE(&Canvas(), pc);
    EnemyMarkerView* moved = MarkerView();
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->marker.Get(), State().enemyMarkers.front().Get());
    EXPECT_EQ(moved->notificationPanelRect.Get(), Notifications().rectTransform.Get());
    Rect panel = Notifications().rectTransform->CanvasRect();
    Vec2 at = moved->rtrans->anchoredPosition;
    EXPECT_LE(std::abs(at.x), panel.width / 2);
    EXPECT_LE(std::abs(at.y), panel.height / 2);
}

// A structure hit out of view raises a sign toward it for a few seconds of game time, and an arrow
// on the map that goes with its blink; in view, only the arrow; with the interface hidden, only
// the sign.
TEST_F(AlertsTest, ATowerUnderAttackOffScreenRaisesAnAlertMarkerForAFewSecondsOfGameTime) {
    Play(GameMode::CLASSIC_NORMAL, false, 1920, 1080);
    float stay = Hub()->uiConfig->stayDamageNotification;
    HurtTower(false);
    device.Step();
    ASSERT_EQ(Notifications().alertMarkers.size(), 1u);
    AlertMarker* alert = Notifications().alertMarkers.front().Get();
    EXPECT_TRUE(alert->Visible());
    EXPECT_EQ(Ui().alertsShown, 1);
    EXPECT_EQ(DamageArrows(), 1);
    // A pause holds its clock.
    Level().Pause(true, true);
    device.StepSeconds(stay + 1);
    EXPECT_EQ(Notifications().alertMarkers.size(), 1u);
    Canvas().pausePanel->ContinueButton();
    device.StepSeconds(stay + 0.5f);
    EXPECT_TRUE(Notifications().alertMarkers.empty());
    EXPECT_EQ(DamageArrows(), 0) << "the arrow is destroyed once its blink ends";

    HurtTower(true);
    device.Step();
    EXPECT_TRUE(Notifications().alertMarkers.empty()) << "in view, the tower needs no sign";
    EXPECT_EQ(DamageArrows(), 1);
    device.StepSeconds(3);

    State().hideUI = true;
    HurtTower(false);
    device.Step();
    EXPECT_EQ(Notifications().alertMarkers.size(), 1u);
    EXPECT_EQ(DamageArrows(), 0);
}

// The warning stays its seconds of game time; hidden by a pause, it comes back on resume only
// while some of them are left.
TEST_F(AlertsTest, TheWarningComesBackOnResumeOnlyWhileItsTimeRemains) {
    Play(GameMode::DEFEND_NORMAL, false, 1920, 1080);
    WarningPanel& warning = *Canvas().warningPanel;
    float stay = Hub()->uiConfig->stayWarning;
    Level().SpawnDarkBarracks();
    device.StepSeconds(stay / 3);
    EXPECT_TRUE(Shown("WarningPanel"));
    Level().Pause(true, true);
    device.StepSeconds(stay * 2);
    EXPECT_FALSE(Shown("WarningPanel"));
    EXPECT_NEAR(warning.time, stay * 2 / 3, 0.1f) << "a pause keeps what is left";
    Canvas().pausePanel->ContinueButton();
    device.StepSeconds(0.5f);
    EXPECT_TRUE(Shown("WarningPanel"));
    device.StepSeconds(stay);
    EXPECT_FALSE(Shown("WarningPanel"));
    Level().Pause(true, true);
    device.StepSeconds(1);
    Canvas().pausePanel->ContinueButton();
    device.StepSeconds(0.5f);
    EXPECT_FALSE(Shown("WarningPanel")) << "its time ran out";
    EXPECT_EQ(warning.warningsShown, 1);
}

// The protector lesson blinks an arrow beside the altar that guards the arrival's road two seconds
// after it begins and every eight seconds after; the seeder lesson one per seed deposit, as long
// as the pool of arrows lasts, two seconds in and then every thirty.
TEST_F(AlertsTest, TheLessonsRemindersBlinkOnTheirTilesAtTheirIntervals) {
    Play(GameMode::CLASSIC_EASY, false, 1920, 1080);
    ReminderPanel& reminders = *Ui().reminderPanel;
    State().tutorial.stepClassic = TutorialStepClassic::GATHER;
    Level().SpawnDarkBarracks();
    device.StepFrames(2);
    ASSERT_EQ(State().tutorial.stepClassic, TutorialStepClassic::PROTECTOR_DIALOG);
    GameObject* arrow = reminders.protectorArrow.Get();
    Tile* spot = ReminderPanel::ProtectorTile();
    ASSERT_NE(spot, nullptr);
    device.StepSeconds(1.8f);
    EXPECT_FALSE(arrow->ActiveSelf());
    device.StepSeconds(0.4f);
    ASSERT_TRUE(arrow->ActiveSelf()) << "two seconds into the lesson";
    device.StepSeconds(0.4f); // it drops in, then rests on the tile
    EXPECT_EQ(arrow->Position().XY(), spot->gameObject()->Position().XY());
    EXPECT_EQ(arrow->GetComponentInChildren<SpriteRenderer>()->sortingOrder, spot->order + 3);
    device.StepSeconds(3.6f);
    EXPECT_FALSE(arrow->ActiveSelf()) << "a placement is one blink";
    device.StepSeconds(4);
    EXPECT_TRUE(arrow->ActiveSelf()) << "eight seconds after the first";

    State().constructed.protectors = 1;
    device.StepFrames(2);
    ASSERT_EQ(State().tutorial.stepClassic, TutorialStepClassic::SEEDER_DIALOG);
    EXPECT_FALSE(arrow->ActiveSelf()) << "the protector's reminder ends with its lesson";
    int deposits = 0;
    for (const auto& column : Hub()->tileLogic->tiles) {
        for (const Tile* t : column) {
            deposits += t->type == TileType::SEEDER_AVAILABLE ? 1 : 0;
        }
    }
    ASSERT_GT(deposits, 0);
    auto blinking = [&reminders] {
        int n = 0;
        for (const ObjRef& a : reminders.seederArrows) {
            n += a->ActiveSelf() ? 1 : 0;
        }
        return n;
    };
    device.StepSeconds(1.5f);
    EXPECT_EQ(blinking(), 0);
    device.StepSeconds(1);
    EXPECT_EQ(blinking(), std::min<int>(deposits, static_cast<int>(reminders.seederArrows.size())));
    device.StepSeconds(20);
    EXPECT_EQ(blinking(), 0);
    device.StepSeconds(10);
    EXPECT_GT(blinking(), 0) << "thirty seconds after the first";
}

} // namespace
} // namespace sw
