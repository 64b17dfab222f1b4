/*
 * Checks the timing and lifetime of coroutines that a component runs by name. Host's routines
 * leave their marks in ticks and log, and the order of the log entries shows which routine resumed
 * first. StartRoutine runs the body up to its first wait; after that a routine moves on as the
 * fixture's device steps frames of 1/30 s.
 */
#include "support/EngineFixture.h"

#include "platform/scene/GameObject.h"

namespace sw {
namespace {

class Host : public Component {
public:
    int ticks = 0;
    std::vector<std::string> log;

    // It has no end of its own and runs until it is stopped.
    Routine CountScaled(float every) {
        while (true) {
            co_await Wait(every);
            ++ticks;
        }
    }
    // text is taken by value because the coroutine outlives the call; a reference could dangle
    // after the first wait.
    Routine Note(std::string text, float realSeconds) {
        co_await WaitRealtime(realSeconds);
        log.push_back(text);
    }
    Routine Inner() {
        log.push_back("inner-begin");
        co_await NextFrame();
        log.push_back("inner-end");
    }
    Routine Outer() {
        log.push_back("outer-begin");
        co_await Inner();
        log.push_back("outer-end");
    }
};

class RoutineTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    Host* host = nullptr;
};

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroRealWaitsDoNot) {
    host->StartRoutine("count", host->CountScaled(0.5f));
    host->StartRoutine("note", host->Note("real", 1.0f));
    Engine::Get().GetTime().timeScale = 0;
    device.StepSeconds(2);
    EXPECT_EQ(host->ticks, 0);
    EXPECT_EQ(host->log, std::vector<std::string>{"real"});
    Engine::Get().GetTime().timeScale = 1;
    // The two frozen seconds count for nothing, so both 0.5 s waits fall in this step. The extra
    // 0.01 s is a margin over their sum.
    device.StepSeconds(1.01f);
    EXPECT_EQ(host->ticks, 2);
}

TEST_F(RoutineTest, AWaitResumesOnTheFirstFrameAtOrPastItsTime) {
    host->StartRoutine("count", host->CountScaled(0.5f));
    device.StepFrames(14); // 14 / 30 s
    EXPECT_EQ(host->ticks, 0);
    device.Step(); // 15 / 30 s = 0.5 s
    EXPECT_EQ(host->ticks, 1);
}

TEST_F(RoutineTest, StopByNameStopsOnlyThatName) {
    RoutineHandle a = host->StartRoutine("a", host->CountScaled(0.1f));
    host->StartRoutine("b", host->Note("b", 0.5f));
    EXPECT_TRUE(host->IsRoutineRunning("a"));
    host->StopRoutine("a");
    EXPECT_FALSE(host->IsRoutineRunning("a"));
    // The next routine takes the stopped one's place; the old handle still reads as ended.
    RoutineHandle c = host->StartRoutine("c", host->Note("c", 0.2f));
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(c.IsRunning());
    device.StepSeconds(1);
    EXPECT_EQ(host->ticks, 0);
    // Started after b, c still logs first, as its 0.2 s end before b's 0.5 s. The stopped counter
    // does not reach its first tick at 0.1 s.
    EXPECT_EQ(host->log, (std::vector<std::string>{"c", "b"}));
    EXPECT_FALSE(c.IsRunning());
}

TEST_F(RoutineTest, RoutinesStopWithTheirComponent) {
    host->StartRoutine("count", host->CountScaled(0.1f));
    host->SetEnabled(false);
    device.StepSeconds(1);
    EXPECT_EQ(host->ticks, 0);
    host->SetEnabled(true);
    host->StartRoutine("count", host->CountScaled(0.1f));
    device.StepSeconds(0.35f);
    int before = host->ticks;
    EXPECT_GT(before, 0);
    host->gameObject()->Destroy();
    device.StepSeconds(1);
    // The host is destroyed by now, so the check asks the engine's own count instead of reading
    // ticks.
    EXPECT_EQ(Engine::Get().Routines().Count(), 0u);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    RoutineHandle h = host->StartRoutine("outer", host->Outer());
    EXPECT_EQ(host->log, (std::vector<std::string>{"outer-begin", "inner-begin"}));
    EXPECT_TRUE(h.IsRunning());
    device.Step();
    // One frame is enough: Inner ends and Outer goes on in the same step.
    EXPECT_EQ(host->log, (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, WaitUntilAndWaitingForAnotherRoutine) {
    bool flag = false;
    // What the routine needs comes in as parameters, which are copied into the coroutine; captures
    // would stay in the lambda object.
    auto waiter = [](Host* self, bool* f, RoutineHandle other) -> Routine {
        co_await WaitUntil([f] { return *f; });
        self->log.push_back("flag");
        co_await other;
        self->log.push_back("other-done");
    };
    RoutineHandle other = host->StartRoutine("note", host->Note("note", 1.0f));
    host->StartRoutine("waiter", waiter(host, &flag, other));
    device.StepFrames(3);
    EXPECT_TRUE(host->log.empty());
    flag = true;
    device.Step();
    EXPECT_EQ(host->log, std::vector<std::string>{"flag"});
    // The note routine began four frames earlier, so its second of real time ends within this one,
    // and the waiter resumes after it.
    device.StepSeconds(1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"flag", "note", "other-done"}));
}

TEST_F(RoutineTest, ARoutineCanStopItselfAndStartingOnAnInactiveObjectFails) {
    auto selfStop = [](Host* self) -> Routine {
        self->log.push_back("before");
        // The routine stops itself while running: "before" is already logged, and it does not come
        // back from the wait that follows.
        self->StopRoutine("self");
        co_await NextFrame();
        self->log.push_back("after");
    };
    host->StartRoutine("self", selfStop(host));
    device.StepFrames(2);
    EXPECT_EQ(host->log, std::vector<std::string>{"before"});
    host->gameObject()->SetActive(false);
    // A failed start still returns a handle, one that reads as not running.
    EXPECT_FALSE(host->StartRoutine("x", host->CountScaled(1)).IsRunning());
    EXPECT_EQ(Log::CountContaining("could not start"), 1);
}

} // namespace
} // namespace sw
