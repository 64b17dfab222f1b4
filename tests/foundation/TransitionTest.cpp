/*
 * Runs show and hide transitions on a panel and on a sprite, stepping a simulated device and
 * reading the position, scale, alpha and active state that result. SetUp builds one inactive panel
 * inside a canvas and a parent panel, and the tests start transitions on it through
 * BaseExtensionsUtilities. Most checks come in pairs, one partway through the transition and one
 * after its time has passed, when the panel must be back at its resting values.
 */
#include "support/EngineFixture.h"

#include "foundation/BaseExtensionsUtilities.h"
#include "platform/ui/Canvas.h"

namespace sw {
namespace {

class TransitionTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        canvas = GameObject::Create("canvas");
        canvas->AddComponent<Canvas>()->referenceResolution = {1280, 720};
        GameObject* parentPanel = GameObject::Create("parent", canvas);
        auto* prt = parentPanel->AddComponent<RectTransform>();
        // The parent's width sets the slide distance: the panel rests at x = 50 and starts at 50 +
        // 800 = 850. Measured by the canvas width of 1280 it would start at 1330, so the two sizes
        // must stay different.
        prt->sizeDelta = {800, 400};
        panel = GameObject::Create("panel", parentPanel);
        rect = panel->AddComponent<RectTransform>();
        rect->anchoredPosition = {50, 20};
        ui = panel->AddComponent<BaseTransitionUI>();
        ui->transitionInType = BaseTransitionUI::TransitionUIInType::left;
        ui->transitionInTime = 1;
        ui->transitionOutTime = 1;
        // Starts hidden, because an unforced TransitionIn on an active panel starts nothing. Tests
        // about hiding activate the panel first.
        panel->SetActive(false);
    }

    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
    RectTransform* rect = nullptr;
    BaseTransitionUI* ui = nullptr;
};

TEST_F(TransitionTest, APanelSlidingLeftStartsOneParentWidthToTheRightAndEndsAtRest) {
    float d = BaseExtensionsUtilities::TransitionIn(panel);
    EXPECT_FLOAT_EQ(d, 1.f);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 850.f);
    EXPECT_FLOAT_EQ(ui->canvasGroup->alpha, 0.f);
    EXPECT_FALSE(ui->canvasGroup->interactable); // no clicks while it moves
    device.StepSeconds(0.5f);
    EXPECT_GT(rect->anchoredPosition.x, 50.f);
    EXPECT_LT(rect->anchoredPosition.x, 850.f);
    // 0.5 + 0.6 = 1.1 s, just past the 1 s of the transition, so the exact resting values can be
    // expected.
    device.StepSeconds(0.6f);
    EXPECT_FALSE(ui->onTransitionIn);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 50.f);
    EXPECT_FLOAT_EQ(ui->canvasGroup->alpha, 1.f);
    EXPECT_TRUE(ui->canvasGroup->interactable);
}

TEST_F(TransitionTest, ShowingAnActiveObjectDoesNothingUnlessForced) {
    panel->SetActive(true);
    BaseExtensionsUtilities::TransitionIn(panel);
    EXPECT_FALSE(ui->onTransitionIn);
    BaseExtensionsUtilities::TransitionIn(panel, false, true);
    EXPECT_TRUE(ui->onTransitionIn);
}

TEST_F(TransitionTest, HideRunsThenDeactivatesAndRestoresTheRestingState) {
    panel->SetActive(true);
    ui->transitionOutType = BaseTransitionUI::TransitionUIOutType::shrink;
    BaseExtensionsUtilities::TransitionOut(panel);
    device.StepSeconds(0.5f);
    EXPECT_LT(panel->localScale.x, 1.f);
    device.StepSeconds(0.6f);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->localScale.x, 1.f);
    EXPECT_FLOAT_EQ(ui->canvasGroup->alpha, 1.f);
}

TEST_F(TransitionTest, ZeroTimeJumpsToTheEndAndHidingAnInactiveObjectCanDestroyIt) {
    ui->transitionInTime = 0;
    BaseExtensionsUtilities::TransitionIn(panel);
    EXPECT_FALSE(ui->onTransitionIn);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 50.f);
    panel->SetActive(false);
    ObjRef ref(panel);
    BaseExtensionsUtilities::RemoveWithTransition(panel, true, false);
    // The reference is read after one more step, which lets the destruction complete. From here
    // the fixture's panel, rect and ui pointers must not be used.
    device.Step();
    EXPECT_FALSE(ref);
}

TEST_F(TransitionTest, AShowInterruptsAHideFromTheRestingState) {
    panel->SetActive(true);
    ui->transitionOutType = BaseTransitionUI::TransitionUIOutType::down;
    BaseExtensionsUtilities::TransitionOut(panel);
    device.StepSeconds(0.5f);
    // Proves the hide had really moved the panel, so the return to y = 20 below means something.
    EXPECT_NE(rect->anchoredPosition.y, 20.f);
    BaseExtensionsUtilities::TransitionIn(panel);
    EXPECT_FALSE(ui->onTransitionOut);
    // Still active, not forced: the hide was cut short and the panel is back at rest.
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 20.f);
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(TransitionTest, ObjectsWithoutTransitionsAreSimplyShownAndHidden) {
    GameObject* plain = GameObject::Create("plain");
    EXPECT_EQ(BaseExtensionsUtilities::TransitionOut(plain), 0.f);
    EXPECT_FALSE(plain->ActiveSelf());
    EXPECT_EQ(BaseExtensionsUtilities::TransitionIn(plain), 0.f);
    EXPECT_TRUE(plain->ActiveSelf());
    EXPECT_FALSE(BaseExtensionsUtilities::IsOnTransitionIn(plain));
}

TEST_F(TransitionTest, SpriteVariantFadesTheSpriteAndMovesInWorldUnits) {
    GameObject* g = GameObject::Create("sprite");
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->sprite = "x";
    g->localPosition = {1, 2, 0};
    g->SetActive(false);
    auto* t2 = BaseExtensionsUtilities::StartTransitionInCustom(g, BaseTransition2D::Transition2DInType::up,
                                                                0.5f, 1);
    EXPECT_TRUE(t2->onTransitionIn);
    // An upward entry starts below the resting place, lower by the component's own transitionMove,
    // and ends at y = 2.
    EXPECT_FLOAT_EQ(g->Position().y, 2 - t2->transitionMove);
    EXPECT_FLOAT_EQ(sr->color.a, 0.f);
    // 1.6 s is longer than the two times passed above together, 0.5 + 1 = 1.5 s.
    device.StepSeconds(1.6f);
    EXPECT_FLOAT_EQ(g->Position().y, 2.f);
    EXPECT_FLOAT_EQ(sr->color.a, 1.f);
}

} // namespace
} // namespace sw
