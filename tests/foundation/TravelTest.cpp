/*
 * Moves one object by time, by speed, toward a target and along a direction, and checks where it
 * stops and how often its end callback ran. Each test starts a move on the fixture's mover,
 * usually with Count() as the callback, and RunToEnd steps the device until the move reports that
 * it has stopped. The counter and the largest x seen are shared by all moves of a test, so later
 * checks expect running totals.
 */
#include "support/EngineFixture.h"

#include "foundation/BaseTravel.h"
#include "foundation/BaseTravel2D.h"
#include "platform/scene/GameObject.h"

#include <cmath>

namespace sw {
namespace {

class TravelTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        mover = GameObject::Create("mover");
        mover->localPosition = {1, 1, 4};
    }
    // The returned function captures the fixture and raises the shared counter, so several moves
    // in one test add up in `ended`.
    std::function<void()> Count() {
        return [this] {
            ++ended;
        };
    }
    // Steps while the mover moves (at most `frames`); whether it stopped.
    bool RunToEnd(const TravelCore* t, int frames = 600) {
        for (int i = 0; i < frames && t->onTheMove; ++i) {
            device.Step();
            Vec3 p = mover->Position();
            EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
            // Taken after every step, so an overshoot that a later frame corrects is still caught.
            maxX = std::max(maxX, p.x);
        }
        return !t->onTheMove;
    }

    GameObject* mover = nullptr;
    int ended = 0;
    // Far below any x used here, so the first step replaces it. A test that checks a second move
    // must set it back first.
    float maxX = -1e9f;
};

TEST_F(TravelTest, AMoveInTimeArrivesExactlyAtItsEndAndEnds) {
    // 1 s is not a whole number of 30 fps frames' worth of a tenth: the last step must land.
    auto* t = BaseTravel::ToPositionInTime(mover, {4, -2, 4}, 1.05f, Count());
    ASSERT_TRUE(RunToEnd(t));
    EXPECT_EQ(mover->Position(), Vec3(4, -2, 4));
    EXPECT_EQ(ended, 1);
    EXPECT_LE(maxX, 4.f);
}

TEST_F(TravelTest, MovesThatHaveNothingToDoEndAtOnceWithTheirCallback) {
    struct Case {
        const char* name;
        std::function<BaseTravel*()> start;
        Vec3 at;
    };
    const Case cases[] = {
        {"in no time",
         [&] {
             return BaseTravel::ToPositionInTime(mover, {3, 3, 3}, 0, Count());
         },
         {3, 3, 3}},
        {"in negative time",
         [&] {
             return BaseTravel::ToPositionInTime(mover, {5, 1, 4}, -1, Count());
         },
         {5, 1, 4}},
        {"to where it stands",
         [&] {
             // Relies on the case before it, which left the mover at (5, 1, 4). Reordering the
             // cases would turn this into a real move.
             return BaseTravel::ToPositionWithSpeed(mover, {5, 1, 4}, 2, Count());
         },
         {5, 1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int before = ended;
        BaseTravel* t = c.start();
        EXPECT_FALSE(t->onTheMove);
        EXPECT_EQ(ended, before + 1);
        EXPECT_EQ(mover->Position(), c.at);
        // A few more frames show that the callback does not run a second time.
        device.StepFrames(3);
        EXPECT_EQ(ended, before + 1);
    }
}

TEST_F(TravelTest, SpeedStepsNeverPassTheirTarget) {
    // 0.7 units at 10 units a second: the third frame's step of 0.33 would overshoot.
    auto* t = BaseTravel2D::ToPositionWithSpeed(mover, {1.7f, 1}, 10, Count());
    ASSERT_TRUE(RunToEnd(t));
    EXPECT_EQ(mover->Position(), Vec3(1.7f, 1, 4)); // the depth stays for a 2D move
    EXPECT_LE(maxX, 1.7f);

    GameObject* goal = GameObject::Create("goal");
    goal->localPosition = {2.2f, 1, 0};
    auto* chase = BaseTravel::ToTargetWithSpeed(mover, goal, 50, Count());
    maxX = -1e9f;
    ASSERT_TRUE(RunToEnd(chase));
    EXPECT_LE(maxX, 2.2f);
    // Unlike the 2D move above, this chase also takes the goal's depth, from 4 to 0.
    EXPECT_EQ(mover->Position(), Vec3(2.2f, 1, 0));
    EXPECT_EQ(ended, 2);
}

TEST_F(TravelTest, AChaseInTimeMeetsAMovingTargetAndEndsWhenTheTargetIsGone) {
    GameObject* goal = GameObject::Create("goal");
    goal->localPosition = {5, 1, 4};
    auto* t = BaseTravel::ToTargetInTime(mover, goal, 1, Count());
    for (int i = 0; i < 10; ++i) {
        goal->localPosition.y += 0.1f;
        device.Step();
    }
    ASSERT_TRUE(RunToEnd(t));
    EXPECT_NEAR(Vec3::Distance(mover->Position(), goal->Position()), 0.f, 1e-5f);

    auto* chase = BaseTravel::ToTargetWithSpeed(mover, goal, 0.1f, Count());
    device.StepFrames(2);
    goal->Destroy();
    EXPECT_TRUE(RunToEnd(chase, 5));
    EXPECT_EQ(ended, 2);
}

TEST_F(TravelTest, MovesAlongADirection) {
    // No end by itself; a zero direction stands still rather than going nowhere in NaN.
    auto* t = BaseTravel::WithSpeed(mover, {0, 0, 0}, 3, Count());
    device.StepSeconds(2);
    EXPECT_TRUE(t->onTheMove);
    EXPECT_EQ(mover->Position(), Vec3(1, 1, 4));
    // The direction's length must not scale the speed: 2 s at 3 units a second leads from y = 1 to
    // 7, while an unnormalised (0, 2, 0) would reach 13. The test goes on reading `t` after this
    // call, so it counts on the mover keeping the same BaseTravel.
    BaseTravel::WithSpeed(mover, {0, 2, 0}, 3, Count());
    device.StepSeconds(2);
    EXPECT_TRUE(t->onTheMove);
    EXPECT_NEAR(mover->Position().y, 7.f, 0.11f);

    // With a time it stops after exactly that far.
    mover->SetPosition({0, 0, 0});
    BaseTravel::WithSpeedInTime(mover, {3, 4, 0}, 2, 0.55f, Count());
    ASSERT_TRUE(RunToEnd(t));
    // (3, 4, 0) has length 5, so its unit direction is (0.6, 0.8, 0), and 2 units a second for
    // 0.55 s covers 1.1 units.
    EXPECT_NEAR(mover->Position().x, 0.6f * 1.1f, 1e-5f);
    EXPECT_NEAR(mover->Position().y, 0.8f * 1.1f, 1e-5f);
    // Only the timed move ended; the two endless ones were replaced without calling their
    // callbacks.
    EXPECT_EQ(ended, 1);
}

TEST_F(TravelTest, ACallbackMayStartTheNextMove) {
    BaseTravel* t = nullptr;
    // The callback reads `t` by reference, and `t` is assigned only when this call returns. The
    // time must therefore be above zero: a move that ends at once would run the callback while `t`
    // is still null.
    t = BaseTravel::ToPositionInTime(mover, {2, 1, 4}, 0.2f, [&] {
        ++ended;
        t->ToPositionInTime({2, 3, 4}, 0.2f, Count());
    });
    // The next move starts inside the callback, so onTheMove must be true again when the step
    // returns; otherwise the loop would stop after the first leg.
    ASSERT_TRUE(RunToEnd(t));
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(mover->Position(), Vec3(2, 3, 4));
}

} // namespace
} // namespace sw
