/*
 * Runs the interface, sprite and mesh effects on a stepped device and checks what they do to
 * alpha, scale, rotation and position. Each case starts an effect, steps the device to a chosen
 * moment, compares the value there, then steps until the effect clears its onEffect flag. Much of
 * the checking concerns rest values: an effect that ends, is stopped or is interrupted puts back
 * what it found, except that fades keep their final alpha.
 */
#include "support/EngineFixture.h"

#include "foundation/BaseSimpleEffects.h"
#include "foundation/BaseSimpleEffects2D.h"
#include "foundation/BaseSimpleEffectsUI.h"
#include "platform/draw/MeshRenderer.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace sw {
namespace {

using UIType = BaseSimpleEffectsUI::EffectUIType;
using SpriteType = BaseSimpleEffects2D::EffectType;

// Supplies one interface panel under a canvas and one sprite.
class SimpleEffectsTest : public test::EngineFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, before the objects below are created in the engine.
        EngineFixture::SetUp();
        GameObject* canvas = GameObject::Create("canvas");
        canvas->AddComponent<Canvas>();
        panel = GameObject::Create("panel", canvas);
        rect = panel->AddComponent<RectTransform>();
        // The rest values here and below (position, alpha 0.8, sprite position) differ from plain
        // zeros and ones, so putting back the saved value can be told from resetting to a default.
        rect->anchoredPosition = {40, 30};
        group = panel->AddComponent<CanvasGroup>();
        group->alpha = 0.8f;
        sprite = GameObject::Create("sprite");
        sprite->localPosition = {2, 3, 5};
        spriteRenderer = sprite->AddComponent<SpriteRenderer>();
    }

    // Steps until the effect ends by itself; the seconds that took, or -1 past `limit`.
    float SecondsUntilEnd(const SimpleEffectCore* e, float limit = 20) {
        // Counts only the time from this call on, so callers add what they stepped before. An
        // effect that has already ended gives 0.
        float t = 0;
        while (e->onEffect && t < limit) {
            device.Step();
            t += device.FrameSeconds();
        }
        return e->onEffect ? -1.f : t;
    }

    GameObject* panel = nullptr;
    RectTransform* rect = nullptr;
    CanvasGroup* group = nullptr;
    GameObject* sprite = nullptr;
    SpriteRenderer* spriteRenderer = nullptr;
    // Raised by the end callbacks. Each test gets its own fixture object, so it starts at 0.
    int ended = 0;
};

TEST_F(SimpleEffectsTest, FlashesDipToHalfAndBackForEachCountThenCallBackOnce) {
    auto* e = BaseSimpleEffectsUI::StartEffect(panel, UIType::flash, 3, 1.5f, [this] { ++ended; });
    // One cycle lasts 1.5 s: alpha falls from 0.8 to half, 0.4, at 0.75 s and is back at 1.5 s.
    // Three cycles make 4.5 s.
    device.StepSeconds(0.75f);
    EXPECT_NEAR(group->alpha, 0.4f, 0.03f); // half way down at the end of the first half
    device.StepSeconds(0.75f);
    EXPECT_NEAR(group->alpha, 0.8f, 0.03f);
    // A whole cycle is over, but the callback waits for the last of the three.
    EXPECT_EQ(ended, 0);
    float rest = SecondsUntilEnd(e);
    EXPECT_NEAR(1.5f + rest, 4.5f, 0.05f); // three cycles keep their time frame after frame
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(group->alpha, 0.8f);
}

TEST_F(SimpleEffectsTest, FadesEndTransparentOrOpaque) {
    // A fade in rises at its own pace also from nothing, and never jumps at its end.
    group->alpha = 0;
    auto* in = BaseSimpleEffectsUI::StartEffect(panel, UIType::fadein, 1, 1, [this] { ++ended; });
    device.StepSeconds(0.5f);
    EXPECT_NEAR(group->alpha, 0.5f, 0.04f);
    device.StepSeconds(0.45f);
    EXPECT_GT(group->alpha, 0.9f);
    SecondsUntilEnd(in);
    // The fade in ends at full alpha, not at the 0.8 that SetUp gave the panel.
    EXPECT_FLOAT_EQ(group->alpha, 1.f);

    group->alpha = 0.8f;
    auto* out = BaseSimpleEffectsUI::StartEffect(panel, UIType::fadeout, 1, 1, [this] { ++ended; });
    device.StepSeconds(0.5f);
    // The fade out starts from the current alpha, so half way it is at 0.8 / 2 = 0.4.
    EXPECT_NEAR(group->alpha, 0.4f, 0.04f);
    SecondsUntilEnd(out);
    EXPECT_FLOAT_EQ(group->alpha, 0.f); // stays transparent once done
    EXPECT_EQ(ended, 2);
}

TEST_F(SimpleEffectsTest, PulsesGrowByAnEighthAndSpinsTurnBackToRest) {
    sprite->localScale = {2, 2, 1};
    auto* pulse = BaseSimpleEffects2D::StartEffect(sprite, SpriteType::pulse, 1, 1);
    device.StepSeconds(0.5f);
    // The peak comes half way and scales with the size at rest: 2 * 1.125 = 2.25.
    EXPECT_NEAR(sprite->localScale.x, 2.25f, 0.02f);
    SecondsUntilEnd(pulse);
    EXPECT_FLOAT_EQ(sprite->localScale.x, 2.f);

    auto* spin = BaseSimpleEffects2D::StartEffect(sprite, SpriteType::spin, 2, 1, [this] { ++ended; });
    device.StepSeconds(0.5f);
    // Half of a one-second turn is 180 degrees. The tolerance of 13 degrees is worth about 0.036 s
    // of turning, which leaves room for the frame grid.
    EXPECT_NEAR(sprite->localEulerAngles.z, 180.f, 13.f);
    EXPECT_NEAR(SecondsUntilEnd(spin), 1.5f, 0.05f); // two turns
    // The angle ends at its rest value, not at 360 or 720.
    EXPECT_FLOAT_EQ(sprite->localEulerAngles.z, 0.f);
    EXPECT_EQ(ended, 1);

    // The mesh variant turns about the axis asked for, set from the share of the turn done.
    GameObject* mesh = GameObject::Create("mesh");
    mesh->AddComponent<MeshRenderer>();
    auto* spinY = BaseSimpleEffects::StartEffect(mesh, BaseSimpleEffects::EffectType::spinY, 1, 1);
    device.StepSeconds(0.25f);
    EXPECT_NEAR(mesh->localEulerAngles.y, 90.f, 13.f);
    EXPECT_FLOAT_EQ(mesh->localEulerAngles.z, 0.f);
    SecondsUntilEnd(spinY);
    EXPECT_FLOAT_EQ(mesh->localEulerAngles.y, 0.f);
}

TEST_F(SimpleEffectsTest, AShakeWithoutCountNeverEndsAndStopPutsItBack) {
    // A count of 0 means no end, so the callback must stay silent however long the shake runs.
    auto* shake = BaseSimpleEffects2D::StartEffect(sprite, SpriteType::shake, 0, 0.2f, [this] { ++ended; });
    bool moved = false;
    for (int i = 0; i < 300; ++i) {
        device.Step();
        Vec3 p = sprite->localPosition;
        EXPECT_LE(std::abs(p.x - 2), 0.01f);
        EXPECT_FLOAT_EQ(p.z, 5.f);
        // Collected over all frames, because a single frame could happen to have no offset in x.
        moved = moved || p.x != 2;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(shake->onEffect);
    shake->Stop();
    EXPECT_EQ(sprite->localPosition, Vec3(2, 3, 5));
    EXPECT_EQ(ended, 0); // a stop is not an end

    // The interface shake moves the anchored position by up to a unit, and ends after count × time.
    auto* ui = BaseSimpleEffectsUI::StartEffect(panel, UIType::shake, 2, 0.25f);
    device.Step();
    EXPECT_LE(std::abs(rect->anchoredPosition.x - 40), 1.f);
    // Two shakes of 0.25 s make 0.5 s. The frame already stepped falls within the tolerance.
    EXPECT_NEAR(SecondsUntilEnd(ui), 0.5f, 0.05f);
    EXPECT_EQ(rect->anchoredPosition, Vec2(40, 30));
}

TEST_F(SimpleEffectsTest, ANewEffectStartsFromTheRestOfTheOneItInterrupts) {
    auto* e = BaseSimpleEffectsUI::StartEffect(panel, UIType::flash, 1, 1);
    device.StepSeconds(0.3f);
    // Proves that the flash is well under way; a straight dip would stand at 0.8 - 0.4 * 0.6 =
    // 0.56. Otherwise the checks below could pass without anything having been put back.
    ASSERT_LT(group->alpha, 0.7f);
    BaseSimpleEffectsUI::StartEffect(panel, UIType::pulse, 1, 1);
    // Checked before any further step: starting the pulse must itself restore the alpha. If it
    // saved the dimmed value instead, the panel would stay dim for good.
    EXPECT_FLOAT_EQ(group->alpha, 0.8f);
    EXPECT_FLOAT_EQ(e->originalAlpha, 0.8f); // saved after the flash was put back
    // The first pointer is used to follow the pulse, so both effects must run on the same
    // component of the panel.
    SecondsUntilEnd(e);
    EXPECT_FLOAT_EQ(group->alpha, 0.8f);
    EXPECT_FLOAT_EQ(panel->localScale.x, 1.f);
}

TEST_F(SimpleEffectsTest, InterfaceEffectsRunWhilePausedAndSpriteEffectsWait) {
    Engine::Get().GetTime().timeScale = 0;
    auto* ui = BaseSimpleEffectsUI::StartEffect(panel, UIType::flash, 1, 0.4f);
    auto* sp = BaseSimpleEffects2D::StartEffect(sprite, SpriteType::flash, 1, 0.4f);
    // One second is more than twice the 0.4 s of either effect, so only the stopped time scale can
    // keep the sprite's flash from ending.
    device.StepSeconds(1);
    EXPECT_FALSE(ui->onEffect);
    EXPECT_TRUE(sp->onEffect);
    EXPECT_FLOAT_EQ(spriteRenderer->color.a, 1.f);
}

TEST_F(SimpleEffectsTest, AutoStartPlaysTheConfiguredEffectOnStart) {
    GameObject* g = GameObject::Create("auto");
    auto* sr = g->AddComponent<SpriteRenderer>();
    auto* e = g->AddComponent<BaseSimpleEffects2D>();
    // The settings must be in place before the first step, which is when the effect starts by
    // itself.
    e->autoStart = true;
    e->autoStartEffect = SpriteType::fadeout;
    e->autoStartTime = 0.5f;
    device.Step();
    EXPECT_TRUE(e->onEffect);
    SecondsUntilEnd(e);
    EXPECT_FLOAT_EQ(sr->color.a, 0.f);
}

} // namespace
} // namespace sw
