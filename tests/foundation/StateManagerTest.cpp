/*
 * Checks pausing and scene changes of the state manager. Pausing works through the engine's time
 * scale, and loading is a timed sequence with a callback and exit transitions in between. The
 * cases step the device to moments just before and after each expected change.
 */
#include "support/EngineFixture.h"

#include "foundation/BaseTransitionUI.h"
#include "foundation/StateManager.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"

namespace sw {
namespace {

class StateManagerTest : public test::EngineFixture {
protected:
    // Returns a reference, so assigning timeScale changes the engine's own clock.
    Time& T() { return Engine::Get().GetTime(); }
};

TEST_F(StateManagerTest, PauseRemembersTheSpeedUpAndNeverNests) {
    StateManager* sm = StateManager::Instance();
    T().timeScale = 2;
    sm->Pause(true);
    EXPECT_EQ(T().timeScale, 0.f);
    sm->Pause(true); // must not remember the 0
    EXPECT_EQ(sm->unpausedTimeScale, 2.f);
    sm->TogglePause();
    EXPECT_EQ(T().timeScale, 2.f);
    EXPECT_FALSE(sm->IsPaused());
}

TEST_F(StateManagerTest, SceneChangeWaitsItsTimesAndPlaysTheExitTransitions) {
    Engine::Get().Scenes().Register("Level", [] { GameObject::Create("level-root"); });
    // A splash panel that leaves with a 3 s transition.
    GameObject* canvas = GameObject::Create("canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create("panel", canvas);
    panel->AddComponent<RectTransform>();
    auto* tr = panel->AddComponent<BaseTransitionUI>();
    tr->transitionOutTime = 3;
    bool loaded = false;
    // The callback comes after 2 s and starts the panel's 3 s exit, so the scene can appear at 5 s
    // at the earliest, although 2 + 2.5 = 4.5 s would satisfy the waits. The steps below look at
    // 1.9, 2.2, 4.8 and 5.4 s.
    StateManager::Instance()->LoadScene("Level", true, 0, 2, 2.5f, true, true, [&loaded] { loaded = true; });
    device.StepSeconds(1.9f);
    EXPECT_FALSE(loaded);
    device.StepSeconds(0.3f);
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(tr->onTransitionOut);
    device.StepSeconds(2.6f); // past waitAfterLoaded, but the exit takes 3 s
    EXPECT_EQ(Engine::Get().Find("level-root"), nullptr);
    device.StepSeconds(0.6f);
    EXPECT_NE(Engine::Get().Find("level-root"), nullptr);
    EXPECT_NE(StateManager::Instance(), nullptr);
}

TEST_F(StateManagerTest, ASecondLoadStartsOverWithTheNewArguments) {
    Engine::Get().Scenes().Register("A", [] { GameObject::Create("a-root"); });
    Engine::Get().Scenes().Register("B", [] { GameObject::Create("b-root"); });
    StateManager* sm = StateManager::Instance();
    sm->LoadScene("A", true, 1, 0, 0, false, false, nullptr);
    device.StepSeconds(0.5f);
    // Comes half way through the first load's wait of 1 s. The 2 s stepped next would be long
    // enough for A to appear if its load were still pending.
    sm->LoadScene("B", true, 0, 0, 0, false, false, nullptr);
    device.StepSeconds(2);
    EXPECT_EQ(Engine::Get().Find("a-root"), nullptr);
    EXPECT_NE(Engine::Get().Find("b-root"), nullptr);
}

} // namespace
} // namespace sw
