/*
 * Exercises ray and point queries against box, circle and polygon colliders, and the camera that
 * turns screen pixels into world points and rays. Fixture helpers put one component on a new
 * object and return it for the test to shape. The queries are static and search the scene, so
 * results are told apart by object name or collider pointer. Changes to layer, transform or
 * enabled state are queried again without stepping a frame, so they must take effect at once.
 */
#include "support/EngineFixture.h"

#include "platform/draw/Camera.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Application.h"

#include <cmath>

namespace sw {
namespace {

class Physics2DTest : public test::EngineFixture {
protected:
    // The screen size is static and outlives a test, so it goes back to 1280x720 for whichever
    // test runs next.
    void TearDown() override {
        Screen::SetSize(1280, 720);
        EngineFixture::TearDown();
    }

    // orthographicSize is half the height of the view: with size 4 the top edge lies 4 units above
    // the camera.
    Camera* MakeCamera(Vec3 at, float size) {
        GameObject* g = GameObject::Create("cam");
        g->tag = "MainCamera";
        g->localPosition = at;
        auto* c = g->AddComponent<Camera>();
        c->orthographicSize = size;
        return c;
    }

    template <class T>
    T* Shape(const char* name, Vec3 at) {
        GameObject* g = GameObject::Create(name);
        g->localPosition = at;
        return g->AddComponent<T>();
    }
};

TEST_F(Physics2DTest, CameraMapsScreenAndWorldBothWaysAtEverySize) {
    struct Case {
        int w, h;
    };
    for (Case sc : {Case{1280, 720}, Case{1080, 1920}, Case{3840, 2160}}) {
        SCOPED_TRACE(std::to_string(sc.w) + "x" + std::to_string(sc.h));
        Screen::SetSize(sc.w, sc.h);
        Camera* cam = MakeCamera({3, -2, -10}, 4);
        float aspect = static_cast<float>(sc.w) / static_cast<float>(sc.h);
        EXPECT_FLOAT_EQ(cam->Aspect(), aspect);
        // The screen centre is the camera; the top right corner is size·aspect and size away.
        Vec3 mid = cam->ScreenToWorldPoint({sc.w / 2.f, sc.h / 2.f, 0});
        EXPECT_NEAR(mid.x, 3, 1e-4);
        EXPECT_NEAR(mid.y, -2, 1e-4);
        Vec3 corner = cam->ScreenToWorldPoint({static_cast<float>(sc.w), static_cast<float>(sc.h), 0});
        // At 1280x720 the aspect is 1.778, which puts the corner at x = 3 + 7.11 = 10.11. Its y is
        // -2 + 4 = 2 at all three sizes, because only the width follows the aspect.
        EXPECT_NEAR(corner.x, 3 + 4 * aspect, 1e-3);
        EXPECT_NEAR(corner.y, 2, 1e-3);
        Vec3 back = cam->WorldToScreenPoint({5.5f, 1.25f, 0});
        Vec3 again = cam->ScreenToWorldPoint(back);
        EXPECT_NEAR(again.x, 5.5f, 1e-3);
        EXPECT_NEAR(again.y, 1.25f, 1e-3);
        cam->gameObject()->Destroy();
        device.Step();
    }
}

TEST_F(Physics2DTest, TapOnIsometricTilesFindsTheTileUnderThePointerNearestTheCameraFirst) {
    Screen::SetSize(1080, 1920); // portrait phone
    Camera* cam = MakeCamera({0, 0, -10}, 3);
    // Two diamond tiles side by side and a backdrop behind everything.
    auto* left = Shape<PolygonCollider2D>("left", {-0.5f, 0, 0});
    // Width and height are full extents, so this tile has half-extents 0.5 and 0.25. A tap 0.1
    // above its centre gives 0/0.5 + 0.1/0.25 = 0.4, inside the limit of 1; the tap at (0, 0.2)
    // gives 1 + 0.8 = 1.8, outside both tiles.
    left->SetDiamond(1, 0.5f);
    auto* right = Shape<PolygonCollider2D>("right", {0.5f, 0, 0});
    right->SetDiamond(1, 0.5f);
    auto* back = Shape<BoxCollider2D>("back", {0, 0, 5});
    back->size = {100, 100};
    auto tap = [&](Vec2 world) {
        Vec3 s = cam->WorldToScreenPoint({world.x, world.y, 0});
        return Physics2D::GetRayIntersectionAll(cam->ScreenPointToRay({s.x, s.y}));
    };
    auto hits = tap({-0.5f, 0.1f});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject()->name, "left");
    EXPECT_EQ(hits[1].gameObject()->name, "back");
    EXPECT_LT(hits[0].distance, hits[1].distance);
    // Just outside the diamond's slanted edge, between the tiles' corners: only the backdrop.
    hits = tap({0, 0.2f});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject()->name, "back");
    EXPECT_EQ(Physics2D::GetRayIntersection(cam->ScreenPointToRay({0, 0})).gameObject()->name, "back");
    // Behind the camera counts for nothing.
    back->gameObject()->localPosition.z = -20;
    // World (3, 3) has no tile under it, and the backdrop at z -20 is now behind the camera at z
    // -10, so the result converts to false.
    EXPECT_FALSE(Physics2D::GetRayIntersection(
        cam->ScreenPointToRay({cam->WorldToScreenPoint({3, 3, 0}).x, cam->WorldToScreenPoint({3, 3, 0}).y})));
}

TEST_F(Physics2DTest, RaycastsFindNearestAndAllHitsOnEveryShape) {
    auto* box = Shape<BoxCollider2D>("box", {2, 0, 0});
    box->size = {1, 2};
    auto* circle = Shape<CircleCollider2D>("circle", {5, 0.2f, 0});
    circle->radius = 0.5f;
    auto* poly = Shape<PolygonCollider2D>("poly", {8, 0, 0});
    poly->points = {{-0.5f, -1}, {0.5f, -1}, {0.5f, 1}, {-0.5f, 1}};
    auto* off = Shape<BoxCollider2D>("off-axis", {5, 5, 0});

    auto all = Physics2D::RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].gameObject()->name, "box");
    EXPECT_NEAR(all[0].distance, 1.5f, 1e-4);
    EXPECT_NEAR(all[0].normal.x, -1, 1e-4);
    EXPECT_EQ(all[1].gameObject()->name, "circle");
    // The centre lies 0.2 above the ray, so the ray enters half a chord before x = 5: sqrt(0.25 -
    // 0.04) = 0.458, a distance of about 4.542.
    EXPECT_NEAR(all[1].distance, 5 - std::sqrt(0.25f - 0.04f), 1e-3);
    EXPECT_EQ(all[2].gameObject()->name, "poly");
    EXPECT_NEAR(all[2].point.x, 7.5f, 1e-4);

    RaycastHit2D nearest = Physics2D::Raycast({0, 0}, {1, 0});
    EXPECT_EQ(nearest.collider, box);
    // The box's near face is at 2 - 0.5 = 1.5, just past this limit.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.4f)) << "the distance limits the ray";
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {-1, 0}).collider, nullptr);
    EXPECT_EQ(Physics2D::Raycast({5, 0}, {0, 1}).collider, circle) << "a start inside hits at once";
    EXPECT_EQ(Physics2D::Raycast({5, 0}, {0, 1}).distance, 0.f);
    EXPECT_EQ(Physics2D::Raycast({5, 3}, {0, 1}).collider, off);

    // Layers filter, and a disabled collider is gone.
    box->gameObject()->layer = 3;
    // The mask has every bit but bit 3, so the box on layer 3 is passed over and the circle behind
    // it is nearest.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::kInfinity, ~(1 << 3)).collider, circle);
    box->SetEnabled(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider, circle);
    circle->gameObject()->SetActive(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider, poly);
}

TEST_F(Physics2DTest, ShapesFollowTheirObjectsTransform) {
    GameObject* parent = GameObject::Create("parent");
    parent->localPosition = {10, 0, 0};
    parent->localEulerAngles = {0, 0, 90};
    GameObject* child = GameObject::Create("child", parent);
    child->localScale = {2, 1, 1};
    auto* box = child->AddComponent<BoxCollider2D>();
    box->size = {1, 0.2f}; // 2 wide after the scale, then turned upright
    // The box now covers x 9.9 to 10.1 and y -1 to 1. The second point would be inside if the turn
    // were left out.
    EXPECT_TRUE(Physics2D::OverlapPoint({10, 0.9f}));
    EXPECT_FALSE(Physics2D::OverlapPoint({10.9f, 0}));
    box->offset = {0.5f, 0}; // local x points up in the world
    // The offset is scaled as well: 0.5 x 2 = 1 unit up, so the box covers y 0 to 2, and the ray
    // from above meets it at 2.
    EXPECT_TRUE(Physics2D::OverlapPoint({10, 1.9f}));
    auto hit = Physics2D::Raycast({10, 10}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.y, 2, 1e-3);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3);
    EXPECT_EQ(Physics2D::OverlapPointAll({10, 1}).size(), 1u);
}

} // namespace
} // namespace sw
