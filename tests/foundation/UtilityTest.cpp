/*
 * Checks the small helpers: time strings, stepping, random divisions, ranges, shuffling, camera
 * and safe area measures, placement and lists. The pure calculations are plain tests, while those
 * that need objects or a screen use the engine fixture through HelperTest. Tests that draw random
 * numbers seed the generator first, so their counts are the same on every run.
 */
#include "support/EngineFixture.h"

#include "foundation/BaseExtensions.h"
#include "foundation/BaseExtensionsUtilities.h"
#include "foundation/BaseRandomizer.h"
#include "foundation/BaseRange.h"
#include "foundation/BaseUtility.h"
#include "platform/base/Random.h"
#include "platform/draw/Camera.h"
#include "platform/system/Application.h"
#include "platform/ui/Canvas.h"
#include "support/Bounded.h"

#include <map>

namespace sw {
namespace {

TEST(TimeStringTest, FormatsAsTheClocksShowIt) {
    struct Case {
        float t;
        bool zd, zh, zm, ms;
        const char* expected;
    };
    // Larger units appear once the time needs them, as in 90061 = 86400 + 3600 + 60 + 1, or when a
    // flag forces them, and a forced unit brings all smaller ones along. Without the milliseconds
    // flag the fraction is cut, not rounded: 75.5 shows as 01:15.
    const Case cases[] = {
        {75.5f, false, false, false, false, "01:15"},   {75.5f, false, false, false, true, "01:15.500"},
        {3725, false, false, false, false, "01:02:05"}, {5, false, false, false, false, "05"},
        {-61, false, false, false, false, "-01:01"},    {90061, false, false, false, false, "01:01:01:01"},
        {0, false, true, false, false, "00:00:00"},     {59, false, false, true, false, "00:59"},
        {0, true, false, false, false, "00:00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BaseUtility::SecondsToTimeString(c.t, c.zd, c.zh, c.zm, c.ms), c.expected) << c.t;
    }
}

TEST(StepTowardTest, StepsEitherWayAndLandsOnTheGoalInsteadOfPassingIt) {
    struct Case {
        float from, to, step, expected;
    };
    // From 9 a step of 3 would reach 12 and from 11 it would reach 8, so both stop at 10. The step
    // is given as a positive size; the direction comes from the goal.
    const Case cases[] = {
        {0, 10, 3, 3}, {10, 0, 3, 7}, {9, 10, 3, 10}, {11, 10, 3, 10}, {-2, -2, 1, -2}, {0, 10, 10, 10},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(BaseUtility::StepToward(c.from, c.to, c.step), c.expected)
            << c.from << " to " << c.to << " by " << c.step;
    }
}

TEST(RandomizerTest, OrderedDivisionsGoRoundFromTheDrawnStart) {
    Random::Seed(7);
    BaseRandomizer r(4);
    // With four divisions, the one after 3 is 0, and the fifth call comes round to 0 again.
    r.currentCount = 3;
    std::vector<int> got;
    for (int i = 0; i < 5; ++i) {
        got.push_back(r.GetOrderedDivision());
    }
    EXPECT_EQ(got, (std::vector<int>{0, 1, 2, 3, 0}));
}

TEST(RandomizerTest, RandomDivisionsGiveEachOncePerGroupAndRoundRobinNeverRepeats) {
    Random::Seed(11);
    BaseRandomizer r(4);
    for (int group = 0; group < 50; ++group) {
        std::vector<int> seen;
        for (int i = 0; i < 4; ++i) {
            seen.push_back(r.GetRandomDivision());
        }
        // The order within a group is random; only its content is fixed.
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
    }
    BaseRandomizer robin(3);
    int last = robin.GetRoundRobin();
    for (int i = 0; i < 300; ++i) { // crosses many group boundaries
        int next = robin.GetRoundRobin();
        // The risky place is a group boundary, where the last division of one group could also be
        // the first of the next.
        ASSERT_NE(next, last) << "repeat at call " << i;
        last = next;
    }
    // One division: it must still answer, although the only answer repeats the last one.
    test::ExpectReturns(
        [] {
            // Drawing again until the answer differs would never finish with one division, hence
            // the bounded run.
            BaseRandomizer single(1);
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ(single.GetRoundRobin(), 0);
            }
        },
        10, "a round robin over one division");
    // Zero divisions still give a usable answer, 0, and count as used up from the start.
    BaseRandomizer none(0);
    EXPECT_EQ(none.GetRandomDivision(), 0);
    EXPECT_TRUE(none.AllUsed());
}

TEST(RangeTest, IntRangesIncludeBothEndsAndLerpRoundsHalvesToEven) {
    Random::Seed(3);
    BaseRangeInt five{5, 5};
    BaseRangeInt small{1, 3};
    std::map<int, int> counts;
    for (int i = 0; i < 600; ++i) {
        EXPECT_EQ(five.GetRandom(), 5);
        counts[small.GetRandom()]++;
    }
    // Checked before the lookups below, because operator[] would add a missing key and hide its
    // absence.
    EXPECT_EQ(counts.size(), 3u);
    // About 200 of the 600 draws should fall on each value. Had the upper end been left out, 3
    // would never come up.
    EXPECT_GT(counts[1], 100);
    EXPECT_GT(counts[3], 100);
    EXPECT_EQ((BaseRangeInt{0, 5}).GetLerp(0.5f), 2); // 2.5 -> 2
    EXPECT_EQ((BaseRangeInt{0, 7}).GetLerp(0.5f), 4); // 3.5 -> 4
    // The share is clamped to the range 0 to 1, so 3 gives the upper end, and -1 below gives the
    // lower.
    EXPECT_EQ((BaseRangeInt{0, 10}).GetLerp(3.f), 10);
    BaseRange f{2, 4};
    EXPECT_FLOAT_EQ(f.GetLerp(-1), 2.f);
    for (int i = 0; i < 100; ++i) {
        float v = f.GetRandom();
        EXPECT_GE(v, 2.f);
        EXPECT_LE(v, 4.f);
    }
}

TEST(ShuffleTest, EveryOrderOfThreeIsEquallyLikely) {
    Random::Seed(5);
    std::map<std::vector<int>, int> counts;
    const int runs = 60000;
    for (int i = 0; i < runs; ++i) {
        std::vector<int> v{0, 1, 2};
        BaseExtensionsUtilities::Shuffle(v);
        counts[v]++;
    }
    // Three items have 3! = 6 orders. An order that never came up would be missing from the map,
    // and the loop below would not notice it.
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, n] : counts) {
        // 10000 expected each; the swap-with-any shuffle gives 8889 or 11111.
        EXPECT_NEAR(n, runs / 6, 400);
    }
}

class HelperTest : public test::EngineFixture {};

TEST_F(HelperTest, CameraExtentsAndSafeArea) {
    GameObject* g = GameObject::Create("cam");
    auto* cam = g->AddComponent<Camera>();
    cam->orthographicSize = 5;
    cam->aspectOverride = 2;
    g->localPosition = {10, 1, -10};
    // The height is twice the orthographic size, 10, and the width is that times the aspect of 2.
    // Around the camera's centre at (10, 1) this puts the left edge at 10 - 10 = 0, the top at 1 +
    // 5 = 6 and the bottom at -4.
    EXPECT_EQ(BaseUtility::GetCameraWorldSize(cam), (Vec2{20, 10}));
    EXPECT_FLOAT_EQ(BaseUtility::GetCameraWorldLeft(cam), 0.f);
    EXPECT_FLOAT_EQ(BaseUtility::GetCameraWorldTop(cam), 6.f);
    EXPECT_FLOAT_EQ(BaseUtility::GetCameralWorldBottom(cam), -4.f);
    cam->orthographic = false;
    EXPECT_EQ(BaseUtility::GetCameraWorldSize(cam), (Vec2{0, 0}));

    Screen::SetSize(1920, 1080);
    Screen::SetSafeArea({96, 0, 1728, 1080});
    GameObject* c = GameObject::Create("canvas");
    auto* canvas = c->AddComponent<Canvas>();
    canvas->referenceResolution = {960, 540}; // two pixels per unit
    auto* wrapper = GameObject::Create("wrapper", c)->AddComponent<RectTransform>();
    BaseUtility::ResizeSafeAreaWrapper(canvas, wrapper);
    // Pixels become canvas units by halving: 96 / 2 = 48 for the offset, 1728 / 2 = 864 and 1080 /
    // 2 = 540 for the size.
    EXPECT_EQ(wrapper->anchoredPosition, (Vec2{48, 0}));
    EXPECT_EQ(wrapper->sizeDelta, (Vec2{864, 540}));
    BaseUtility::ResizeSafeAreaWrapper(nullptr, wrapper); // nothing happens
    // These are static settings, not part of the test's objects, so they are put back by hand. The
    // checks above use EXPECT, which does not leave the test early, so this also runs after a
    // failed one.
    Screen::SetSize(1280, 720);
    Screen::SetSafeArea({0, 0, 1280, 720});
}

TEST_F(HelperTest, PlacementSettersReplaceOrAddAndMoveTowardsArrivesExactly) {
    GameObject* g = GameObject::Create("g");
    BaseExtensions::SetPos(g, 1, 2, 3);
    // The last argument makes the setter add instead of replace: 1 + 5 = 6.
    BaseExtensions::SetPosX(g, 5, true);
    EXPECT_EQ(g->Position(), (Vec3{6, 2, 3}));
    BaseExtensions::SetLocalScaleXY(g, 2, 3);
    EXPECT_EQ(g->localScale, (Vec3{2, 3, 1}));
    BaseExtensions::MoveTowards(g, Vec3{6, 12, 3}, 4);
    EXPECT_NEAR(g->Position().y, 6, 1e-5);
    // Only 6 units remain, so a step of 100 must land on the goal exactly.
    BaseExtensions::MoveTowards(g, Vec3{6, 12, 3}, 100);
    EXPECT_EQ(g->Position(), (Vec3{6, 12, 3}));
    // The offsets are 3 and 4, so the distance is 5; the object's depth of 3 is left out.
    EXPECT_FLOAT_EQ(BaseExtensions::DistanceTo(g, Vec2{9, 16}), 5.f);
}

TEST_F(HelperTest, ListAndChildHelpers) {
    std::vector<int> l{1, 2};
    BaseExtensionsUtilities::AddSingle(l, 2);
    BaseExtensionsUtilities::AddSingle(l, 3);
    EXPECT_EQ(l, (std::vector<int>{1, 2, 3}));
    GameObject* parent = GameObject::Create("p");
    std::vector<ObjRef> refs;
    for (int i = 0; i < 3; ++i) {
        refs.push_back(ObjRef(GameObject::Create("c", parent)));
    }
    refs[1]->Destroy();
    device.Step();
    BaseExtensionsUtilities::ClearNulls(refs);
    EXPECT_EQ(refs.size(), 2u);
    BaseExtensionsUtilities::ActivateChilds(parent, false);
    EXPECT_FALSE(refs[0]->ActiveSelf());
    BaseExtensionsUtilities::RemoveChilds(parent, true);
    // No step comes between, so with `true` the children must be gone as soon as the call returns.
    EXPECT_EQ(parent->ChildCount(), 0u);
    std::vector<int> empty;
    // The last argument is the fallback, returned for an empty list and for a null one alike.
    EXPECT_EQ(BaseExtensionsUtilities::GetRandomElement<int>(&empty, -1), -1);
    EXPECT_EQ(BaseExtensionsUtilities::GetRandomElement<int>(nullptr, -1), -1);
}

} // namespace
} // namespace sw
