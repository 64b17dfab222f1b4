/*
 * Checks that the remembered main camera gives way as soon as its tag, enabled state, active state
 * or existence changes, with no frame stepped between a change and the next call.
 */
#include "support/EngineFixture.h"

#include "platform/draw/Camera.h"
#include "platform/scene/GameObject.h"

namespace sw {
namespace {

class CameraMainTest : public test::EngineFixture {
protected:
    static Camera* Make(const char* tag) {
        GameObject* g = GameObject::Create("Camera");
        g->tag = tag;
        return g->AddComponent<Camera>();
    }
};

// The main camera is remembered between calls; it must never outlive what made it the main one.
TEST_F(CameraMainTest, TheMainCameraIsTheTaggedEnabledActiveOneAndNoneOnceItIsGone) {
    Make("Untagged");
    Camera* a = Make("MainCamera");
    Camera* b = Make("MainCamera");
    // Two cameras qualify here; the one made first is expected.
    EXPECT_EQ(Camera::Main(), a);
    a->gameObject()->tag = "Untagged";
    EXPECT_EQ(Camera::Main(), b);
    b->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    b->SetEnabled(true);
    b->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    b->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::Main(), b);
    b->gameObject()->Destroy();
    EXPECT_EQ(Camera::Main(), nullptr);
    // Still enabled and active, this camera qualifies again through its tag alone.
    a->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::Main(), a);
    Engine::Get().Reset();
    EXPECT_EQ(Camera::Main(), nullptr);
}

} // namespace
} // namespace sw
