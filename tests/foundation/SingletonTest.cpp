/*
 * Checks both kinds of singleton: the scene kind, which lives and dies with its object, and the
 * persistent kind, which is created on first access and outlives scene loads. The cases count log
 * messages as well as comparing pointers, since duplicates and misses are reported there. Removals
 * are checked after a device step.
 */
#include "support/EngineFixture.h"

#include "foundation/BaseSingleton.h"
#include "foundation/StateManager.h"

#include <functional>
#include <utility>

namespace sw {
namespace {

// An empty type of its own, so that the scene cases don't touch the instance of a real class.
class SceneThing : public BaseSingleton<SceneThing> {};

class SingletonTest : public test::EngineFixture {};

TEST_F(SingletonTest, ASecondSceneSingletonRemovesItsObjectAndTheFirstStays) {
    auto* first = GameObject::Create("a")->AddComponent<SceneThing>();
    GameObject* second = GameObject::Create("b");
    second->AddComponent<SceneThing>();
    EXPECT_EQ(Log::CountContaining("Two Singletons Present : SceneThing"), 1);
    // The duplicate is reported as soon as it is added, but its object is looked for only after a
    // step.
    device.Step();
    EXPECT_EQ(Engine::Get().Find("b"), nullptr);
    EXPECT_EQ(SceneThing::Instance(), first);
}

TEST_F(SingletonTest, AMissingSceneSingletonIsReportedOnEveryAccessAndFoundAfresh) {
    EXPECT_EQ(SceneThing::Instance(), nullptr);
    EXPECT_EQ(SceneThing::Instance(), nullptr);
    // Two accesses give two reports, so a miss is not remembered and a component added later is
    // still found.
    EXPECT_EQ(Log::CountContaining("Singleton Not Available: SceneThing"), 2);
    GameObject* g = GameObject::Create("a");
    auto* t = g->AddComponent<SceneThing>();
    EXPECT_EQ(SceneThing::Instance(), t);
    g->Destroy();
    device.Step();
    auto* fresh = GameObject::Create("c")->AddComponent<SceneThing>();
    EXPECT_EQ(SceneThing::Instance(), fresh);
}

TEST_F(SingletonTest, TheInstanceIsNeverHandedOutAfterItsComponentIsGone) {
    // The instance is kept at hand between its Awake and its end, however that end comes.
    const std::pair<const char*, std::function<void(GameObject&)>> ends[] = {
        {"object destroyed",
         [this](GameObject& g) {
             g.Destroy();
             device.Step();
         }},
        {"component destroyed",
         [this](GameObject& g) {
             // Destroys the component alone; its object is not destroyed, so the instance can't
             // depend on the object's end.
             Engine::Get().QueueDestroy(*g.GetComponent<SceneThing>());
             device.Step();
         }},
        {"engine reset",
         [](GameObject&) {
             // No step follows, so the reset itself has to drop the instance.
             Engine::Get().Reset();
         }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        GameObject* g = GameObject::Create("a");
        auto* t = g->AddComponent<SceneThing>();
        // Shows that each pass starts with its own new instance, which the null check after the
        // end would otherwise not prove.
        ASSERT_EQ(SceneThing::Instance(), t);
        end(*g);
        EXPECT_EQ(SceneThing::Instance(), nullptr);
    }
}

TEST_F(SingletonTest, APersistentSingletonIsCreatedOnceAndSurvivesSceneLoads) {
    StateManager* sm = StateManager::Instance();
    ASSERT_NE(sm, nullptr);
    EXPECT_EQ(sm->gameObject()->name, "StateManager");
    EXPECT_EQ(StateManager::Instance(), sm);
    EXPECT_EQ(Log::CountContaining("Creating Persistent Singleton: StateManager"), 1);
    // The new scene brings a StateManager of its own, which makes it the duplicate: its object x
    // has to go and the first instance stays.
    Engine::Get().Scenes().Register("Other", [] { GameObject::Create("x")->AddComponent<StateManager>(); });
    Engine::Get().Scenes().LoadScene("Other");
    device.Step();
    EXPECT_EQ(StateManager::Instance(), sm);
    EXPECT_EQ(Log::CountContaining("Two Persistent Singletons Present : StateManager"), 1);
    EXPECT_EQ(Engine::Get().Find("x"), nullptr);
}

} // namespace
} // namespace sw
