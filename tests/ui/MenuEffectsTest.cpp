#include "support/EngineFixture.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "ui/LoadingPanel.h"
#include "ui/UnlockEffect.h"

namespace sw {
namespace {

class MenuEffectsTest : public test::EngineFixture {
protected:
    GameObject* Root() {
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<Canvas>();
        return root;
    }
    static UIImage* Image(const char* name, GameObject* parent) {
        GameObject* g = GameObject::Create(name, parent);
        g->AddComponent<RectTransform>();
        return g->AddComponent<UIImage>();
    }
};

// A hide request must always end the panel, whatever the frame rate: a hurried step that would
// leap over the window in which the whole row stands completes the cycle there.
TEST_F(MenuEffectsTest, TheLoadingPanelHidesAtEveryFrameRate) {
    for (float fps : {60.f, 30.f, 22.f, 12.f, 5.f}) {
        SCOPED_TRACE(fps);
        Engine::Get().Reset();
        Engine::Get().SetDevice(&device);
        device.SetFramesPerSecond(fps);
        GameObject* g = GameObject::Create("LoadingPanel", Root());
        g->AddComponent<RectTransform>();
        auto* panel = g->AddComponent<LoadingPanel>();
        panel->timePerImage = 0.1f;
        for (const char* name : {"A", "B", "C"}) {
            panel->images.push_back(ObjRef(Image(name, g)->gameObject()));
        }
        panel->Show(true);
        ASSERT_TRUE(device.StepUntil([panel] { return panel->completedOnce; }, 200));
        // Asked to go as a new cycle begins: the hurried steps start from its beginning.
        ASSERT_TRUE(device.StepUntil([panel] { return !panel->completed; }, 200));
        panel->Show(false);
        EXPECT_TRUE(device.StepUntil([panel] { return !panel->IsShown(); }, 200));
        EXPECT_TRUE(panel->done);
    }
    device.SetFramesPerSecond(30);
}

TEST_F(MenuEffectsTest, TheLoadingPanelShowsItsImagesOneByOne) {
    GameObject* g = GameObject::Create("LoadingPanel", Root());
    g->AddComponent<RectTransform>();
    auto* panel = g->AddComponent<LoadingPanel>();
    panel->timePerImage = 0.5f;
    panel->timeToStart = 1;
    std::vector<GameObject*> images;
    for (const char* name : {"A", "B", "C"}) {
        images.push_back(Image(name, g)->gameObject());
        panel->images.push_back(ObjRef(images.back()));
    }
    panel->Show(true);
    auto shown = [&images] {
        int n = 0;
        for (GameObject* i : images) {
            n += i->ActiveSelf() ? 1 : 0;
        }
        return n;
    };
    device.StepSeconds(1.2f); // the first showing waits
    EXPECT_EQ(shown(), 0);
    device.StepSeconds(0.6f);
    EXPECT_EQ(shown(), 1);
    device.StepSeconds(1.0f);
    EXPECT_EQ(shown(), 3);
    EXPECT_TRUE(panel->completed);
    // The cycle starts again: the images go and come once more.
    device.StepSeconds(0.7f);
    EXPECT_LT(shown(), 3);
    EXPECT_FALSE(panel->completed);
}

// However large the frames, every phase of the reveal ends on its own end pose: the picture at
// its alpha, the glow at its full size and then faded out.
TEST_F(MenuEffectsTest, AnUnlockEffectEndsEachPhaseOnItsPose) {
    for (float fps : {60.f, 1.4f, 0.6f}) {
        SCOPED_TRACE(fps);
        Engine::Get().Reset();
        Engine::Get().SetDevice(&device);
        device.SetFramesPerSecond(fps);
        GameObject* root = Root();
        UIImage* picture = Image("Picture", root);
        picture->color.a = 0.8f;
        UIImage* glow = Image("Glow", root);
        glow->gameObject()->localScale = {2, 2, 1};
        auto* fx = root->AddComponent<UnlockEffect>();
        fx->image = Ref<UIImage>(picture);
        fx->effect = Ref<UIImage>(glow);
        fx->effectAlpha = 0.5f;
        device.Step();
        fx->Prepare();
        EXPECT_FALSE(picture->gameObject()->ActiveSelf());
        fx->StartTransition();
        EXPECT_FLOAT_EQ(picture->color.a, 0.f);
        EXPECT_FLOAT_EQ(glow->gameObject()->localScale.x, 0.f);
        // Halfway through the growth at 60 frames a second.
        if (fps == 60.f) {
            device.StepSeconds(0.25f);
            EXPECT_GT(glow->gameObject()->localScale.x, 0.2f);
            EXPECT_LT(glow->gameObject()->localScale.x, 1.8f);
        }
        ASSERT_TRUE(device.StepUntil([fx] { return !fx->IsRunning(); }, 200));
        EXPECT_FLOAT_EQ(picture->color.a, 0.8f);
        EXPECT_FLOAT_EQ(glow->gameObject()->localScale.x, 2.f);
        EXPECT_FLOAT_EQ(glow->gameObject()->localScale.y, 2.f);
        EXPECT_FLOAT_EQ(glow->color.a, 0.f);
    }
    device.SetFramesPerSecond(30);
}

} // namespace
} // namespace sw
