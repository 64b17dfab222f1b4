/*
 * Feeds simulated touches, mouse strokes and wheel turns to a BaseCamera2D and checks how the view
 * moves and which listeners are pressed. The fixture builds one camera and one listener behind the
 * whole view, and each test then changes settings on that camera. Input calls on the device are
 * followed by a step, so a test queues events, steps, and only then reads the position, zoom or
 * counters. Several tests run tables of cases on the same scene, so they compare counts with an
 * earlier value or reset them, and pause to keep taps apart.
 */
#include "support/EngineFixture.h"

#include "camera/BaseCamera2D.h"
#include "foundation/BaseInputListener.h"
#include "foundation/InputManager.h"
#include "platform/draw/Camera.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Application.h"

#include <string>

namespace sw {
namespace {

// A double press raises both counters, so two quick taps leave presses at 2 and doubles at 1.
class Recorder : public BaseInputListener {
public:
    int presses = 0;
    int doubles = 0;
    void Press(bool doublePress) override {
        ++presses;
        doubles += doublePress ? 1 : 0;
    }
};

// A 1000 x 500 screen over a camera of size 5: 50 pixels per world unit, the screen's centre at
// the world's origin, and a listener under the whole view.
class BaseCamera2DTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(1000, 500);
        Screen::SetDpi(96);
        GameObject* g = GameObject::Create("Camera");
        g->tag = "MainCamera";
        g->localPosition = {0, 0, -10};
        camera = g->AddComponent<Camera>();
        ctl = g->AddComponent<BaseCamera2D>();
        // The size is half the view's height: 500 pixels cover 10 units, which gives the 50 pixels
        // per unit that the expected values divide by.
        ctl->zoomStart = 5;
        // Both tolerances count pixels at 96 dpi and grow with the density: at 288 dpi they become
        // 24 and 30 pixels.
        ctl->pressMoveTolerance = 8;
        ctl->dragTolerance = 10;
        ctl->canDoublePress = true;
        ctl->doublePressTime = 0.3f;
        // Comes after the settings, so that every test begins with a view of size 5 at the origin.
        ctl->ResetCamera();
        target = Listener("Ground", 0, 0);
        device.Step();
    }
    // Size and density are set on Screen itself, not on an object of the scene, so they are put
    // back here for whatever test runs next.
    void TearDown() override {
        Screen::SetSize(1280, 720);
        Screen::SetDpi(96);
        EngineFixture::TearDown();
    }

    // The collider is far larger than any view used here, so a press anywhere on the screen meets
    // it. Depth and group are left to the caller, to tell listeners that overlap apart.
    Recorder* Listener(const char* name, int group, float z) {
        GameObject* g = GameObject::Create(name);
        g->localPosition = {0, 0, z};
        g->AddComponent<BoxCollider2D>()->size = {1000, 1000};
        auto* r = g->AddComponent<Recorder>();
        r->inputGroup = group;
        return r;
    }

    Vec2 CameraAt() const { return ctl->CurrentPosition(); }

    // One finger (or the left mouse button) down at `from`, moved in `steps` frames to `to`,
    // lifted there.
    void Stroke(bool touch, Vec2 from, Vec2 to, int steps = 1) {
        if (touch) {
            device.TouchBegin(0, from);
        } else {
            // The button event carries no position, so the pointer has to be at the start before
            // the button goes down.
            device.MoveMouse(from);
            device.MouseDown(0);
        }
        // The press gets a frame of its own before the first move. With zero steps the loop is
        // skipped, and down and up fall in neighbouring frames.
        device.Step();
        for (int i = 1; i <= steps; ++i) {
            // From 500 to 470 in three steps the pointer stops at 490, 480 and 470, the last being
            // exactly the end point.
            Vec2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
            touch ? device.TouchMove(0, p) : device.MoveMouse(p);
            device.Step();
        }
        touch ? device.TouchEnd(0) : device.MouseUp(0);
        device.Step();
    }

    Camera* camera = nullptr;
    BaseCamera2D* ctl = nullptr;
    Recorder* target = nullptr;
};

TEST_F(BaseCamera2DTest, ATapIsATapUpToTheToleranceScaledWithTheScreensDensityAndADragMovesTheMap) {
    struct Case {
        const char* name;
        bool touch;
        float dpi;
        float wobble; // pixels between down and up
        bool tap;
        bool drags;
    };
    // Between the two tolerances lies a stroke that is neither: 9 pixels are too many for a tap
    // (8) and too few for a drag (10).
    const Case cases[] = {
        {"still finger", true, 96, 0, true, false},
        {"finger wobbling under the tap tolerance", true, 96, 6, true, false},
        {"finger past the tap tolerance, short of a drag", true, 96, 9, false, false},
        {"finger past the drag tolerance", true, 96, 30, false, true},
        // Three pixels per 96 dpi pixel: the same finger's 20-pixel wobble is still a tap.
        {"finger wobbling on a dense phone", true, 288, 20, true, false},
        {"finger dragging on a dense phone", true, 288, 60, false, true},
        {"mouse wobbling", false, 96, 6, true, false},
        {"mouse dragging", false, 96, 30, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetDpi(c.dpi);
        // Undoes the previous case's drag at once, so the expected position can be counted from
        // zero.
        ctl->MoveCamera({0, 0}, 0, true);
        int before = target->presses;
        Stroke(c.touch, {500, 250}, {500 - c.wobble, 250}, 3);
        EXPECT_EQ(target->presses - before, c.tap ? 1 : 0);
        if (c.drags) {
            // Dragging left moves the view right by the travel beyond the drag tolerance.
            float tolerance = 10 * c.dpi / 96;
            // At 96 dpi a 30-pixel drag gives (30 - 10) / 50 = 0.4 units; at 288 dpi a 60-pixel
            // one gives (60 - 30) / 50 = 0.6.
            EXPECT_NEAR(CameraAt().x, (c.wobble - tolerance) / 50, 1e-4);
        } else {
            EXPECT_EQ(CameraAt().x, 0);
        }
        EXPECT_EQ(CameraAt().y, 0);
        device.StepSeconds(1); // no double presses between the cases
    }
}

TEST_F(BaseCamera2DTest, APinchZoomsByTheRatioOfTheFingersKeepingThePointUnderThemAndNeverPresses) {
    // Off the screen's centre on purpose, at world (4, 1): a zoom about the centre would shift
    // this point and fail the checks below.
    Vec2 middle{700, 300};
    Vec3 under = camera->ScreenToWorldPoint({middle.x, middle.y, 0});
    device.TouchBegin(0, middle - Vec2{100, 0});
    device.TouchBegin(1, middle + Vec2{100, 0});
    device.Step();
    // Apart to twice the distance in four steps: half the size.
    for (int i = 1; i <= 4; ++i) {
        // Half the distance grows from 100 through 125, 150 and 175 to 200, so the size ends at 5
        // * 100 / 200 = 2.5.
        float half = 100 + 25.f * static_cast<float>(i);
        device.TouchMove(0, middle - Vec2{half, 0});
        device.TouchMove(1, middle + Vec2{half, 0});
        device.Step();
    }
    EXPECT_NEAR(ctl->CurrentZoom(), 2.5f, 1e-4);
    Vec3 now = camera->ScreenToWorldPoint({middle.x, middle.y, 0});
    EXPECT_NEAR(now.x, under.x, 1e-4);
    EXPECT_NEAR(now.y, under.y, 1e-4);
    device.TouchEnd(0);
    device.TouchEnd(1);
    device.Step();
    EXPECT_EQ(target->presses, 0);

    // A drag under way gives way to the second finger; the first finger left alone drags no more.
    device.TouchBegin(0, {500, 250});
    device.Step();
    device.TouchMove(0, {450, 250});
    device.Step();
    // Only the direction is checked, since the pinch above has left the view at another scale.
    Vec2 dragged = CameraAt();
    EXPECT_GT(dragged.x, 0);
    device.TouchBegin(1, {300, 250});
    device.Step();
    device.TouchEnd(1);
    device.Step();
    // Another 150 pixels, well beyond the drag tolerance, so a view that stays put shows that the
    // drag really ended.
    device.TouchMove(0, {300, 250});
    device.Step();
    device.TouchEnd(0);
    device.Step();
    EXPECT_EQ(CameraAt().x, dragged.x);
    EXPECT_EQ(target->presses, 0);
}

TEST_F(BaseCamera2DTest, AFingerSwappedInTheSameFrameStartsAPinchOfItsOwn) {
    device.TouchBegin(0, {400, 250});
    device.TouchBegin(1, {600, 250});
    device.Step();
    // Finger 1 lifts as finger 2 lands far away: the pair's distance jumps from 200 to 500.
    device.TouchEnd(1);
    device.TouchBegin(2, {900, 250});
    device.Step();
    device.Step();
    device.TouchMove(2, {901, 250});
    device.Step();
    // The new pair is measured from its own 500 pixels, so one pixel more barely changes the size.
    // Measured from the old pair's 200, the swap alone would have zoomed to 5 * 200 / 500 = 2.
    EXPECT_NEAR(ctl->CurrentZoom(), 5 * 500.f / 501.f, 1e-4);
}

TEST_F(BaseCamera2DTest, ACancelledTouchAndABlockedFrameNeverPress) {
    device.TouchBegin(0, {500, 250});
    device.Step();
    device.TouchCancel(0);
    device.Step();
    EXPECT_EQ(target->presses, 0);

    // The interface took this frame's press; the next frame's press is the map's again.
    device.TouchBegin(0, {500, 250});
    device.Step();
    device.TouchEnd(0);
    // Set after the lift is queued and before the step, so it covers the very frame in which the
    // press would be reported.
    ctl->rayBlocked = true;
    device.Step();
    EXPECT_EQ(target->presses, 0);
    // The frame uses the flag up, so whoever blocks presses must set it again for each frame.
    EXPECT_FALSE(ctl->rayBlocked);
    Stroke(true, {500, 250}, {500, 250});
    EXPECT_EQ(target->presses, 1);
}

TEST_F(BaseCamera2DTest, EachGestureNeedsItsSettingAndItsSwitchForTheFrame) {
    ctl->canDragNow = false;
    Stroke(true, {500, 250}, {300, 250}, 4);
    EXPECT_EQ(CameraAt().x, 0) << "a drag needs its switch as well as its setting";
    ctl->canDragNow = true;
    ctl->canPressNow = false;
    Stroke(false, {500, 250}, {500, 250});
    EXPECT_EQ(target->presses, 0);
    ctl->canPressNow = true;
    ctl->canWheelNow = false;
    device.Scroll(1);
    // A wheel zoom is animated, so it gets several frames in which a change would show.
    device.StepFrames(5);
    EXPECT_EQ(ctl->CurrentZoom(), 5);
    ctl->canPinchNow = false;
    device.TouchBegin(0, {400, 250});
    device.TouchBegin(1, {600, 250});
    device.Step();
    // The distance doubles from 200 to 400 pixels, which would halve the size if the pinch were
    // allowed.
    device.TouchMove(1, {800, 250});
    device.Step();
    EXPECT_EQ(ctl->CurrentZoom(), 5);
}

TEST_F(BaseCamera2DTest, TwoTapsAreADoublePressOnlyWhenQuickAndClose) {
    struct Case {
        const char* name;
        float pause;
        float apart;
        int doubles;
    };
    const Case cases[] = {
        {"quick and close", 0.1f, 3, 1},
        {"quick but apart", 0.1f, 40, 0},
        {"close but slow", 0.6f, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        target->presses = target->doubles = 0;
        // No move steps, so the time between the taps is nearly all the pause of the case, on one
        // side or the other of the 0.3 seconds allowed.
        Stroke(true, {500, 250}, {500, 250}, 0);
        device.StepSeconds(c.pause);
        Stroke(true, {500 + c.apart, 250}, {500 + c.apart, 250}, 0);
        EXPECT_EQ(target->presses, 2);
        EXPECT_EQ(target->doubles, c.doubles);
        // Longer than the double press time, so the last tap of a case cannot pair with the first
        // of the next.
        device.StepSeconds(1);
    }
}

TEST_F(BaseCamera2DTest, BoundsClampTheViewAndCentreOneWiderThanThem) {
    ctl->boundX = ctl->boundY = ctl->boundZoom = true;
    ctl->leftBound = 0;
    ctl->rightBound = 20;
    ctl->bottomBound = 0;
    ctl->topBound = 10;
    ctl->zoomMin = 1;
    ctl->zoomMax = 8;
    ctl->ZoomCamera(2, 0, true); // a view of 8 x 4
    // Half the view is 4 x 2, so the centre may run from 4 to 16 across and from 2 to 8 upward;
    // (-5, -5) is held at (4, 2).
    ctl->MoveCamera({-5, -5}, 0, true);
    EXPECT_EQ(CameraAt(), (Vec2{4, 2}));
    ctl->MoveCamera({50, 50}, 0, true);
    EXPECT_EQ(CameraAt(), (Vec2{16, 8}));
    ctl->ZoomCamera(100, 0, true);
    EXPECT_EQ(ctl->CurrentZoom(), 8);
    EXPECT_EQ(CameraAt(), (Vec2{10, 5})) << "a view of 32 x 16 is centred between the bounds";
    ctl->ZoomCamera(0.1f, 0, true);
    EXPECT_EQ(ctl->CurrentZoom(), 1);

    // An unbounded move may leave the bounds while it runs; its end pulls the view back.
    ctl->MoveCamera({-5, 5}, 0.5f, false);
    device.StepSeconds(0.3f);
    EXPECT_LT(CameraAt().x, 2);
    device.StepSeconds(0.3f);
    EXPECT_FALSE(ctl->IsMoving());
    EXPECT_EQ(CameraAt(), (Vec2{2, 5}));
}

TEST_F(BaseCamera2DTest, MovesAndZoomsEaseInRealTimeAndTheWheelTakesATenthOfASecond) {
    // Each frame lasts a quarter of a second, so a one-second animation can be checked at exact
    // quarters.
    device.SetFramesPerSecond(4);
    ctl->useScaledTime = false;
    Engine::Get().GetTime().timeScale = 0; // paused: real-time animations still run
    ctl->MoveCamera({8, 0}, 1, true);
    device.Step();
    // At t = 0.25, 3t² - 2t³ = 0.1875 - 0.03125 = 0.15625, so the view has gone 1.25 of the 8
    // units; halfway through time it is halfway there.
    EXPECT_NEAR(CameraAt().x, 8 * 0.15625f, 1e-4); // smoothstep of a quarter
    device.Step();
    EXPECT_NEAR(CameraAt().x, 4, 1e-4);
    device.StepFrames(2);
    EXPECT_EQ(CameraAt().x, 8);
    EXPECT_FALSE(ctl->IsMoving());
    ctl->useScaledTime = true;
    ctl->ZoomCamera(3, 1, true);
    device.StepFrames(3);
    EXPECT_EQ(ctl->CurrentZoom(), 5) << "on game time the paused zoom stands";
    Engine::Get().GetTime().timeScale = 1;
    device.StepFrames(4);
    EXPECT_EQ(ctl->CurrentZoom(), 3);

    // At four frames a second a single frame would finish the wheel's zoom. At sixty, one frame is
    // a sixth of it, and the seven frames in all last just over the tenth of a second.
    device.SetFramesPerSecond(60);
    ctl->zoomStep = 1;
    device.Scroll(1);
    device.Step();
    EXPECT_GT(ctl->CurrentZoom(), 2);
    EXPECT_LT(ctl->CurrentZoom(), 3);
    device.StepFrames(6);
    EXPECT_EQ(ctl->CurrentZoom(), 2);
    EXPECT_FALSE(ctl->IsZooming());
}

TEST_F(BaseCamera2DTest, OnlyTheTopmostInputGroupAndGroupZeroReact) {
    // The three listeners overlap under the same point. The fixture's own, in group 0, lies behind
    // the dialog and is still pressed, while group 1 is shut out by group 2.
    Recorder* dialog = Listener("Dialog", 2, -1);
    Recorder* below = Listener("Below", 1, 1);
    EXPECT_EQ(InputManager::Instance()->topGroup, 2);
    Stroke(true, {500, 250}, {500, 250});
    EXPECT_EQ(dialog->presses, 1);
    EXPECT_EQ(target->presses, 1);
    EXPECT_EQ(below->presses, 0);
    dialog->gameObject()->SetActive(false);
    // The top group drops as soon as the dialog is hidden, without a frame in between.
    EXPECT_EQ(InputManager::Instance()->topGroup, 1);
    device.StepSeconds(1);
    Stroke(true, {500, 250}, {500, 250});
    EXPECT_EQ(below->presses, 1);
}

} // namespace
} // namespace sw
