/*
 * Drives the small display widgets frame by frame and checks what they write to the label, image,
 * sprite or transform they control. Each test builds its own objects, sets the widget's public
 * fields or calls its setters, then steps the device so that the widget can act on them. The tests
 * cover fill bars, a running counter, life icons, a clock label and a floating text that removes
 * itself.
 */
#include "support/EngineFixture.h"

#include "foundation/BaseCounterLabelUI.h"
#include "foundation/BaseFillBar.h"
#include "foundation/BaseFillBar2D.h"
#include "foundation/BaseFloatingText2D.h"
#include "foundation/BaseLivesCounterUI.h"
#include "foundation/BaseTimeLabelUI.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"

#include <set>

namespace sw {
namespace {

using WidgetsTest = test::EngineFixture;

TEST_F(WidgetsTest, FillBarsClampTheirShareAndFollowTheirObject) {
    GameObject* frame = GameObject::Create("frame");
    GameObject* barObject = GameObject::Create("bar", frame);
    GameObject* fill = GameObject::Create("fill", barObject);
    auto* sprite = fill->AddComponent<SpriteRenderer>();
    auto* bar = barObject->AddComponent<BaseFillBar2D>();
    // Gives the new component its first frame before it is used.
    device.Step();
    const std::pair<float, float> shares[] = {{1.5f, 1}, {-0.2f, 0}, {0.25f, 0.25f}};
    for (auto [set, got] : shares) {
        bar->SetPercent(set);
        EXPECT_FLOAT_EQ(bar->Percent(), got);
        EXPECT_EQ(barObject->localScale, Vec3(got, 1, 1));
    }
    GameObject* unit = GameObject::Create("unit");
    unit->localPosition = {3, 4, 2};
    bar->FollowObject(unit, {0, 0.5f, 7});
    unit->localPosition.x = 5;
    device.Step();
    // The bar moves its parent, the frame, and not itself: (5, 4) plus the offset (0, 0.5), at the
    // unit's own depth of 2.
    EXPECT_EQ(frame->Position(), Vec3(5, 4.5f, 2)); // a flat bar's offset has no depth
    bar->SetBarColor(Color(1, 0, 0, 1));
    EXPECT_EQ(sprite->color, Color(1, 0, 0, 1));
    bar->Show(false);
    EXPECT_FALSE(frame->ActiveSelf());

    GameObject* frame3 = GameObject::Create("frame3");
    GameObject* bar3Object = GameObject::Create("bar3", frame3);
    auto* bar3 = bar3Object->AddComponent<BaseFillBar>();
    device.Step();
    bar3->SetPercent(0.4f);
    EXPECT_FLOAT_EQ(bar3Object->localScale.x, 0.4f);
    bar3->FollowObject(unit, {0, 0, 1});
    // Placed by the call itself, with no step between. Here the offset's depth counts: 2 + 1 = 3.
    EXPECT_EQ(frame3->Position(), Vec3(5, 4, 3));
    // Watches the frame rather than the bar, because Delete must take the parent away too.
    ObjRef gone(frame3);
    bar3->Delete();
    device.Step();
    EXPECT_FALSE(gone);
}

TEST_F(WidgetsTest, TheCounterCountsInWholeNumbersAtItsStep) {
    GameObject* g = GameObject::Create("counter");
    auto* label = g->AddComponent<TextLabel>();
    auto* counter = g->AddComponent<BaseCounterLabelUI>();
    device.Step();
    EXPECT_EQ(label->text, "0");
    counter->count = 2500;
    float seconds = 0;
    std::set<std::string> shown;
    // The limit of 5 s ends the loop if the counter never arrives. Reaching 2500 in about 2.5 s
    // means a default step of 1000 a second.
    while (counter->showCount != 2500 && seconds < 5) {
        device.Step();
        seconds += device.FrameSeconds();
        shown.insert(label->text);
    }
    EXPECT_NEAR(seconds, 2.5f, 0.05f);
    // Every text shown on the way must be digits only, so neither a decimal point nor a minus sign
    // ever reaches the label.
    for (const std::string& s : shown) {
        EXPECT_EQ(s.find_first_not_of("0123456789"), std::string::npos) << s;
    }
    // Small steps still count: ten a second is a third of a unit a frame at 30 fps.
    counter->step = 10;
    counter->count = 2490;
    device.StepSeconds(0.5f);
    // Half a second at 10 a second takes 5 off 2500. The 1.1 s in total would allow 11, yet the
    // count must stop at 2490.
    EXPECT_NEAR(counter->showCount, 2495, 1);
    device.StepSeconds(0.6f);
    EXPECT_EQ(label->text, "2490");
}

TEST_F(WidgetsTest, LivesAndClockLabelsShowTheirValues) {
    GameObject* row = GameObject::Create("lives");
    auto* lives = row->AddComponent<BaseLivesCounterUI>();
    lives->activeLife = "ui/life";
    lives->inactiveLife = "ui/life_lost";
    std::vector<UIImage*> slots;
    for (int i = 0; i < 4; ++i) {
        slots.push_back(GameObject::Create("slot", row)->AddComponent<UIImage>());
        lives->lifeImages.push_back(Ref<UIImage>(slots.back()));
    }
    device.Step();
    // Nothing has set the number of lives yet, so this shows the default of 3: slots 0 to 2 are
    // active and slot 3 is lost.
    EXPECT_EQ(slots[2]->sprite, "ui/life");
    EXPECT_EQ(slots[3]->sprite, "ui/life_lost");
    lives->SetCurrentLives(1);
    EXPECT_EQ(slots[0]->sprite, "ui/life");
    EXPECT_EQ(slots[1]->sprite, "ui/life_lost");

    GameObject* clock = GameObject::Create("clock");
    auto* text = clock->AddComponent<TextLabel>();
    auto* time = clock->AddComponent<BaseTimeLabelUI>();
    time->text = Ref<TextLabel>(text);
    time->showZeroMinutes = true;
    time->time = 75;
    device.Step();
    EXPECT_EQ(text->text, "01:15");
}

TEST_F(WidgetsTest, FloatingTextWaitsDriftsAndGoes) {
    GameObject* g = GameObject::Create("floating");
    g->localPosition = {0, 0, 1};
    auto* label = g->AddComponent<TextLabel>();
    auto* f = g->AddComponent<BaseFloatingText2D>();
    f->text = "+5";
    f->color = Color(1, 1, 0, 1);
    // The text stands still until 0.5 s, drifts until 1.5 s and is gone after 2 s. The checks fall
    // inside these phases: at 0.4 s it has not moved, at 1.7 s it has stopped, and at 2.1 s it no
    // longer exists.
    f->waitStartTime = 0.5f;
    f->travelTime = 1;
    f->waitEndTime = 0.5f;
    ObjRef ref(g);
    device.StepSeconds(0.4f);
    EXPECT_EQ(label->text, "+5");
    EXPECT_EQ(g->Position(), Vec3(0, 0, 1));
    device.StepSeconds(1.3f);
    EXPECT_NEAR(g->Position().y, 3.f, 1e-4f); // 3 units a second for 1 s, then it stands
    EXPECT_TRUE(ref);
    device.StepSeconds(0.4f);
    EXPECT_FALSE(ref);
}

} // namespace
} // namespace sw
