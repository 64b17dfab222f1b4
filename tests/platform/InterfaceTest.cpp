/*
 * Tests layout, hit testing and buttons on one small canvas that Build creates anew for each test
 * or case. Positions are taken from the laid-out rectangles with CentreOf, then used for raycasts
 * or fed to the device as mouse and touch input. Stepping frames lets the event system pass that
 * input to the button, whose clicks and looks are checked. The screen size is shared state outside
 * the fixture, so it has to be put back after use.
 */
#include "support/EngineFixture.h"

#include "platform/scene/GameObject.h"
#include "platform/system/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"

#include <string>
#include <vector>

namespace sw {
namespace {

// A canvas laid out for 1920 x 1080 with a panel in each corner and a centred dialog over a
// full-screen blocker.
class InterfaceTest : public test::EngineFixture {
protected:
    // Some tests resize the screen, and the size would otherwise reach whichever test runs next.
    void TearDown() override {
        Screen::SetSize(1280, 720);
        EngineFixture::TearDown();
    }

    // Both anchors are set to the same point, so the box does not stretch with its parent and
    // sizeDelta is its plain size in canvas units. The image is what lets a raycast hit it.
    GameObject* Box(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pivot, Vec2 pos,
                    Vec2 size) {
        GameObject* g = GameObject::Create(name, parent);
        auto* rt = g->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = anchor;
        rt->pivot = pivot;
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        g->AddComponent<UIImage>();
        return g;
    }

    void Build() {
        canvasObj = GameObject::Create("canvas");
        auto* canvas = canvasObj->AddComponent<Canvas>();
        canvas->referenceResolution = {1920, 1080};
        canvas->matchWidthOrHeight = 0.5f;
        topLeft = Box("topLeft", canvasObj, {0, 1}, {0, 1}, {20, -20}, {300, 100});
        // Anchor and pivot share the same corner, so the offset is the gap between the two
        // corners: 20 units in from the right and 20 up from the bottom.
        bottomRight = Box("bottomRight", canvasObj, {1, 0}, {1, 0}, {-20, 20}, {200, 200});
        dialog = Box("dialog", canvasObj, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 400});
        ok = Box("ok", dialog, {0.5f, 0}, {0.5f, 0}, {0, 40}, {240, 80});
        button = ok->AddComponent<Button>();
        button->AddListener([this] { ++clicks; });
    }

    // In screen pixels, the same space as the mouse and touch positions, so the result can be used
    // directly as a pointer position.
    Vec2 CentreOf(GameObject* g) {
        Rect r = g->GetComponent<RectTransform>()->ScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    GameObject* canvasObj = nullptr;
    GameObject* topLeft = nullptr;
    GameObject* bottomRight = nullptr;
    GameObject* dialog = nullptr;
    GameObject* ok = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(InterfaceTest, AnchorsHoldTheirCornersAndHitTestingFindsTheTopmostAtEveryScreenSize) {
    struct Case {
        int w, h;
        float scale;
    };
    // Scale = sqrt(w/1920 · h/1080) with width and height matched half and half.
    for (Case sc : {Case{1280, 720, 2.f / 3}, Case{1080, 1920, 1.f}, Case{3840, 2160, 2.f}}) {
        SCOPED_TRACE(std::to_string(sc.w) + "x" + std::to_string(sc.h));
        Screen::SetSize(sc.w, sc.h);
        Build();
        float W = static_cast<float>(sc.w), H = static_cast<float>(sc.h), s = sc.scale;
        EXPECT_NEAR(canvasObj->GetComponent<Canvas>()->ScaleFactor(), s, 1e-4);
        sw::Rect tl = topLeft->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_NEAR(tl.x, 20 * s, 1e-2);
        // Screen y grows upwards, so the top edge is y plus height, and it lies 20 scaled units
        // below H.
        EXPECT_NEAR(tl.y + tl.height, H - 20 * s, 1e-2);
        EXPECT_NEAR(tl.width, 300 * s, 1e-2);
        sw::Rect br = bottomRight->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_NEAR(br.x + br.width, W - 20 * s, 1e-2);
        EXPECT_NEAR(br.y, 20 * s, 1e-2);
        sw::Rect okr = ok->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_NEAR(okr.x + okr.width / 2, W / 2, 1e-2);
        // The dialog's bottom edge is 200 units below the middle and the button 40 above that
        // edge. At 1280 x 720 this is 360 - 133.3 + 26.7, about 253.3.
        EXPECT_NEAR(okr.y, H / 2 - 200 * s + 40 * s, 1e-2);

        EXPECT_EQ(EventSystem::Raycast(CentreOf(ok)), ok) << "the child is drawn over its parent";
        auto all = EventSystem::RaycastAll(CentreOf(ok));
        // Front to back, the button and then the dialog. The canvas object has no image and so is
        // not in the list.
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all[1], dialog);
        EXPECT_EQ(EventSystem::Raycast(CentreOf(topLeft)), topLeft);
        EXPECT_EQ(EventSystem::Raycast({W / 2, 5}), nullptr);
        canvasObj->Destroy();
        // Destruction waits for the end of the frame; without this step the old canvas would still
        // be there for the next case's raycasts.
        device.Step();
    }
}

// A canvas that needs so many units keeps them on a screen, or in a safe area, too narrow or too
// flat for the blend: its units shrink until they fit, and no further.
TEST_F(InterfaceTest, ACanvasWithAMinimumShrinksItsUnitsWhereTheBlendLeavesTooFew) {
    struct Case {
        int w, h;
        Screen::SafeArea safe;
        float scale;
    };
    const Vec2 minimum{1200, 500};
    // At 390 x 844 the blend gives about 0.398, which leaves only some 979 units of width, so the
    // scale drops to 390 / 1200 = 0.325. At 2560 x 300 it gives about 0.609 and 493 units of
    // height, so height decides: 300 / 500 = 0.6. At 1920 x 1080 the minimum already fits and the
    // scale stays 1.
    for (Case c : {Case{1920, 1080, {}, 1.f}, Case{390, 844, {}, 390.f / 1200},
                   Case{390, 844, {40, 0, 350, 844}, 350.f / 1200}, Case{2560, 300, {}, 300.f / 500}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " safe width " +
                     std::to_string(c.safe.width));
        Screen::SetSize(c.w, c.h);
        if (c.safe.width > 0) {
            Screen::SetSafeArea(c.safe);
        } else {
            // Clears the safe area of an earlier case, which would otherwise narrow this one.
            Screen::ResetSafeArea();
        }
        Build();
        auto* canvas = canvasObj->GetComponent<Canvas>();
        canvas->minimumSize = minimum;
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4);
        Vec2 size = canvas->Size();
        float roomW = c.safe.width > 0 ? c.safe.width : static_cast<float>(c.w);
        EXPECT_GE(roomW / canvas->ScaleFactor(), minimum.x - 0.01f);
        EXPECT_GE(size.y, minimum.y - 0.01f);
        canvasObj->Destroy();
        device.Step();
    }
    // TearDown above restores only the size, so the safe area is put back here.
    Screen::ResetSafeArea();
}

TEST_F(InterfaceTest, GroupsAndTargetsDecideWhatCatchesThePointer) {
    Build();
    Vec2 p = CentreOf(ok);
    ok->GetComponent<UIImage>()->raycastTarget = false;
    // With its image no longer a target the button lets the ray through to the dialog behind it. A
    // group that does not block takes the dialog out as well, with everything inside it.
    EXPECT_EQ(EventSystem::Raycast(p), dialog);
    auto* group = dialog->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(EventSystem::Raycast(p), nullptr) << "a group that does not block lets the pointer through";
    group->blocksRaycasts = true;
    dialog->SetActive(false);
    EXPECT_EQ(EventSystem::Raycast(p), nullptr);
    dialog->SetActive(true);
    device.MoveMouse(p);
    device.Step();
    EXPECT_TRUE(EventSystem::IsPointerOverInterface());
    device.MoveMouse({1, 1});
    device.Step();
    EXPECT_FALSE(EventSystem::IsPointerOverInterface());
    device.TouchBegin(0, CentreOf(topLeft));
    device.Step();
    // Fingers are asked about by their id and the mouse without one. The mouse was moved to an
    // empty corner, so only finger 0 can make the last check true.
    EXPECT_TRUE(EventSystem::IsPointerOverInterface(0));
    EXPECT_FALSE(EventSystem::IsPointerOverInterface(1));
    EXPECT_TRUE(EventSystem::IsAnyPointerOverInterface());
}

TEST_F(InterfaceTest, ButtonClicksOnlyWhenPressedAndReleasedOverItWhileInteractable) {
    Build();
    device.Step();
    Vec2 p = CentreOf(ok);
    device.Click(p);
    device.StepFrames(2);
    EXPECT_EQ(clicks, 1);

    // Pressed on the button, released elsewhere: no click.
    device.MoveMouse(p);
    device.MouseDown(0);
    device.Step();
    // The state is read between press and release, which shows that the press did reach the button
    // and that only the release elsewhere prevented the click.
    EXPECT_EQ(button->CurrentState(), Button::State::PRESSED);
    device.MoveMouse({5, 5});
    device.MouseUp(0);
    device.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->CurrentState(), Button::State::NORMAL);

    // Right button and disabled buttons do nothing; a group can disable every button in it.
    device.Click(p, 1);
    device.StepFrames(2);
    button->interactable = false;
    device.Click(p);
    device.StepFrames(2);
    EXPECT_EQ(button->CurrentState(), Button::State::DISABLED);
    button->interactable = true;
    dialog->AddComponent<CanvasGroup>()->interactable = false;
    device.Click(p);
    device.StepFrames(2);
    EXPECT_EQ(clicks, 1);
    // Switched back on, because the taps below have to click again.
    dialog->GetComponent<CanvasGroup>()->interactable = true;

    // A tap of a finger clicks too, as does a press and release inside one frame.
    device.TouchBegin(3, p);
    device.Step();
    device.TouchEnd(3);
    device.Step();
    EXPECT_EQ(clicks, 2);
    device.MoveMouse(p);
    device.Step();
    device.MouseDown(0);
    device.MouseUp(0);
    device.Step();
    EXPECT_EQ(clicks, 3);

    // A pinch that began on the button never clicks it, whichever finger lifts first; the next
    // lone tap does.
    for (int firstUp : {0, 1}) {
        device.TouchBegin(0, p);
        device.Step();
        device.TouchBegin(1, {5, 5});
        device.StepFrames(3);
        // The finger on the button lifts first in one round and last in the other; the second
        // finger never touches the button at all.
        device.TouchEnd(firstUp);
        device.Step();
        device.TouchEnd(1 - firstUp);
        device.Step();
        EXPECT_EQ(clicks, 3) << firstUp;
    }
    device.TouchBegin(2, p);
    device.Step();
    device.TouchEnd(2);
    device.Step();
    EXPECT_EQ(clicks, 4);
}

TEST_F(InterfaceTest, ButtonLooksFollowItsStateAndEnterExitReachEveryTargetOnTheChain) {
    Build();
    std::vector<std::string> events;
    auto* listen = dialog->AddComponent<PointerEvents>();
    listen->onEnter = [&](const PointerEventData&) {
        events.push_back("dialog enter");
    };
    listen->onExit = [&](const PointerEventData&) {
        events.push_back("dialog exit");
    };
    auto* img = ok->GetComponent<UIImage>();
    // Without a fade the tint jumps to its target, so it can be compared exactly after a frame or
    // two.
    button->fadeDuration = 0;
    device.Step();
    EXPECT_EQ(img->stateTint, button->normalColor);

    // Above the centre and clear of the button, which sits low in the dialog. On a 1280 x 720
    // screen 100 pixels are 150 units, still inside the dialog's half height of 200.
    device.MoveMouse(CentreOf(dialog) + Vec2{0, 100});
    device.Step();
    EXPECT_EQ(events, std::vector<std::string>{"dialog enter"});
    device.MoveMouse(CentreOf(ok));
    device.Step();
    device.Step(); // the look is applied by the button's own frame
    EXPECT_TRUE(button->IsHovered());
    EXPECT_EQ(img->stateTint, button->highlightedColor);
    EXPECT_EQ(events.size(), 1u) << "moving onto a child does not leave the parent";
    device.MouseDown(0);
    device.StepFrames(2);
    EXPECT_EQ(img->stateTint, button->pressedColor);
    device.MouseUp(0);
    // The release happens off the dialog, so its exit is the latest event and the button is no
    // longer hovered.
    device.MoveMouse({2, 2});
    device.StepFrames(2);
    EXPECT_EQ(events.back(), "dialog exit");
    EXPECT_FALSE(button->IsHovered());
    button->interactable = false;
    device.StepFrames(1);
    EXPECT_EQ(img->stateTint, button->disabledColor);

    // Sprite swap shows the pressed sprite while pressed.
    button->interactable = true;
    // The sprite now carries the state in place of the tint; the button must be interactable again
    // first, or the press would not show.
    button->transition = Button::Transition::SPRITE_SWAP;
    button->normalSprite = "ui/button";
    button->pressedSprite = "ui/button_down";
    device.MoveMouse(CentreOf(ok));
    device.MouseDown(0);
    device.StepFrames(2);
    EXPECT_EQ(img->sprite, "ui/button_down");
    device.MouseUp(0);
    device.StepFrames(2);
    EXPECT_EQ(img->sprite, "ui/button");
}

} // namespace
} // namespace sw
