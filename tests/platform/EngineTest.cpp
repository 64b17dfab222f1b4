/*
 * Tests the engine's frame loop and object model, mostly by running whole frames with device.Step
 * and in places through Engine::Frame with a chosen length. Probe components write their hooks to
 * one shared journal, and tests compare that journal, or a list of turns they keep themselves,
 * with the exact order expected. What creation logged is often cleared before the step under test,
 * so the place of a clear decides which hooks are checked. Callbacks set on a probe let a test
 * destroy, spawn, disable or wake things in the middle of a pass. Handles, scene loading,
 * transforms, activity in the hierarchy and component lookup are covered too.
 */
#include "support/EngineFixture.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace sw {
namespace {

// Shared by all probes, so entries from different objects stand in the order in which their hooks
// really ran. It lives outside the fixture and would carry over from test to test without the
// clear in SetUp.
std::vector<std::string> journal;

// Update is counted rather than logged: an entry per frame would break exact comparisons such as
// c.Start, p.Start after a step. Tests that need to see the updates push their own entries from
// onUpdate.
class Probe : public Component {
public:
    explicit Probe(std::string label_) : label(std::move(label_)) {}
    std::string label;
    // Raised before onUpdate is called, so a callback already finds its own turn counted.
    int updates = 0;
    // Empty until a test sets it, like onStart. Both are checked before the call, since calling an
    // empty std::function throws.
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onStart;

protected:
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override {
        journal.push_back(label + ".Start");
        if (onStart) {
            onStart(*this);
        }
    }
    void Update() override {
        ++updates;
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

class EngineTest : public test::EngineFixture {
protected:
    // The clear comes after the base set-up, so a test begins with an empty journal whatever
    // earlier tests or the base left there.
    void SetUp() override {
        EngineFixture::SetUp();
        journal.clear();
    }
};

// Awake and OnEnable run inside AddComponent on an active object, so they follow creation order:
// p, then c. Start waits for the next frame, and there the child goes first although it was added
// last.
TEST_F(EngineTest, HooksRunInOrderAndChildrenStartBeforeParents) {
    GameObject* parent = GameObject::Create("parent");
    parent->AddComponent<Probe>("p");
    GameObject* child = GameObject::Create("child", parent);
    child->AddComponent<Probe>("c");
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    journal.clear();
    device.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Start", "p.Start"}));
}

// Under an inactive parent even Awake is held back, and frames pass the probe by. SetActive(true)
// on the parent runs Awake and OnEnable at once, before any step; the next frame then brings the
// first update.
TEST_F(EngineTest, InactiveObjectsAwakeOnFirstActivationAndDisableWithParent) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent);
    auto* probe = child->AddComponent<Probe>("c");
    EXPECT_TRUE(journal.empty());
    device.Step();
    EXPECT_EQ(probe->updates, 0);
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    device.Step();
    EXPECT_EQ(probe->updates, 1);
    parent->SetActive(false);
    EXPECT_EQ(journal.back(), "c.OnDisable");
}

TEST_F(EngineTest, DestroyTakesEffectAtTheEndOfTheFrameAndHandlesReadAsNone) {
    GameObject* g = GameObject::Create("doomed");
    auto* probe = g->AddComponent<Probe>("d");
    GameObject* kid = GameObject::Create("kid", g);
    Ref<Probe> ref(probe);
    ObjRef kidRef(kid);
    device.Step();
    // Destroy is called from the object's own update, so the probe and its object must stay usable
    // until the callback returns. The marked entry proves that they did.
    probe->onUpdate = [](Probe& self) {
        self.gameObject()->Destroy();
        // Still there until the frame ends.
        journal.push_back(self.gameObject()->IsDestroying() ? "marked" : "unmarked");
    };
    device.Step();
    // Both handles read as none after the frame. The kid was never destroyed by name; it went with
    // its parent.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(kidRef);
    EXPECT_EQ(journal.back(), "d.OnDestroy");
    // Searched for rather than compared with the last entry, because OnDestroy was logged after it
    // at the end of the frame.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "marked"), journal.end());
    // A new object reusing the slot is not reached through the old handle.
    GameObject* fresh = GameObject::Create("fresh");
    fresh->AddComponent<Probe>("f");
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(EngineTest, ObjectsCreatedDuringAFrameFirstUpdateInTheNext) {
    GameObject* spawner = GameObject::Create("spawner");
    auto* probe = spawner->AddComponent<Probe>("s");
    Probe* spawned = nullptr;
    // Captured by reference, because the callback sets the test's own pointer. The null check
    // limits it to one spawn, so the second frame measures the same object.
    probe->onUpdate = [&spawned](Probe& self) {
        if (spawned == nullptr) {
            spawned = GameObject::Create("spawned")->AddComponent<Probe>("n");
        }
        (void)self;
    };
    device.Step();
    ASSERT_NE(spawned, nullptr);
    // The new probe was created while the update pass was running, and that pass must not reach
    // it. Its count is 0 after this frame and 1 after the next.
    EXPECT_EQ(spawned->updates, 0);
    device.Step();
    EXPECT_EQ(spawned->updates, 1);
}

TEST_F(EngineTest, LongFramesAreClampedAndScaled) {
    Time& t = Engine::Get().GetTime();
    t.timeScale = 2;
    Engine::Get().Frame(0.1);
    EXPECT_FLOAT_EQ(t.deltaTime, 0.2f);
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime, 0.1f);
    Engine::Get().Frame(5.0);
    EXPECT_FLOAT_EQ(t.deltaTime, t.maximumDeltaTime * 2);
    t.timeScale = 0;
    Engine::Get().Frame(0.1);
    EXPECT_EQ(t.deltaTime, 0.f);
}

// Registering a scene stores the function that builds it, and here that function makes a single
// object whose presence shows that the scene was activated.
TEST_F(EngineTest, SceneLoadHoldsAtNinetyPercentUntilActivatedAndKeepsPersistentObjects) {
    Engine::Get().Scenes().Register("Next", [] { GameObject::Create("from-next"); });
    GameObject* keep = GameObject::Create("keep");
    keep->DontDestroyOnLoad();
    ObjRef keepRef(keep);
    ObjRef dropRef(GameObject::Create("drop"));
    auto op = Engine::Get().Scenes().LoadSceneAsync("Next");
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    // Ten frames are run to show that progress stays at 0.9 while activation is withheld, not
    // merely that it passes through that value.
    device.StepFrames(10);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    op->allowSceneActivation = true;
    // Once activation is allowed, a single frame finishes the load. That frame also removes drop,
    // while keep survives through DontDestroyOnLoad.
    device.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(dropRef);
    EXPECT_NE(Engine::Get().Find("from-next"), nullptr);
    // A name that was never registered gives a null operation, so callers have to check the result
    // before they use it.
    EXPECT_EQ(Engine::Get().Scenes().LoadSceneAsync("Missing"), nullptr);
}

TEST_F(EngineTest, TransformComposesThroughParents) {
    GameObject* parent = GameObject::Create("parent");
    parent->localPosition = {10, 0, 0};
    parent->localEulerAngles = {0, 0, 90};
    parent->localScale = {2, 2, 1};
    GameObject* child = GameObject::Create("child", parent);
    child->localPosition = {1, 0, 0};
    // Scale is applied first, then rotation, then translation: (1, 0, 0) doubled is (2, 0, 0),
    // turned by 90 degrees about z is (0, 2, 0), and moved by the parent's position is (10, 2, 0).
    Vec3 p = child->Position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    child->SetPosition({0, 0, 0});
    EXPECT_NEAR(child->Position().x, 0, 1e-4);
    EXPECT_NEAR(child->Position().y, 0, 1e-4);
    // With true as second argument the child keeps its place in the world. Without a parent its
    // local values must now carry what the parent gave: the position stays 0, and the local scale
    // becomes 1 times 2.
    child->SetParent(nullptr, true);
    EXPECT_NEAR(child->localPosition.x, 0, 1e-4);
    EXPECT_NEAR(child->localScale.x, 2, 1e-4);
}

} // namespace
} // namespace sw

namespace sw {
namespace {

// Awake has run, but Start is owed until the first frame in which the component is enabled. Start
// and the first update then share that frame, hence one of each after a single step.
TEST_F(EngineTest, AComponentEnabledLaterStartsBeforeItsFirstUpdate) {
    GameObject* g = GameObject::Create("g");
    auto* probe = g->AddComponent<Probe>("late");
    probe->SetEnabled(false);
    device.StepFrames(3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "late.Start"), 0);
    probe->SetEnabled(true);
    device.Step();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "late.Start"), 1);
    EXPECT_EQ(probe->updates, 1);
    // Hidden and shown again: it does not start twice.
    g->SetActive(false);
    g->SetActive(true);
    device.Step();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "late.Start"), 1);
}

// The per-frame passes call components in the order they were created, whatever slots they took
// after others were destroyed, and a component hidden and shown again keeps its place.
TEST_F(EngineTest, UpdateOrderIsCreationOrderAfterDestructionAndSlotReuse) {
    std::vector<std::string> order;
    auto make = [&order](const std::string& label) {
        auto* p = GameObject::Create(label)->AddComponent<Probe>(label);
        p->onUpdate = [&order](Probe& self) {
            order.push_back(self.label);
        };
        return p;
    };
    make("a");
    Probe* b = make("b");
    Probe* c = make("c");
    Probe* d = make("d");
    device.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "d"}));
    b->gameObject()->Destroy();
    c->gameObject()->Destroy();
    device.Step();
    // The newcomers take the freed slots, below d's.
    make("e");
    make("f");
    d->gameObject()->SetActive(false);
    device.Step();
    d->gameObject()->SetActive(true);
    order.clear();
    device.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "d", "e", "f"}));
    // Disabled during a pass and enabled again before its turn: it keeps its place, from the next
    // pass on.
    Probe* e = Engine::Get().Find("e")->GetComponent<Probe>();
    // Toggled during a's turn, e misses the rest of that pass though its turn had not come. The
    // two frames therefore give a d f and then a d e f, seven entries in all.
    Engine::Get().Find("a")->GetComponent<Probe>()->onUpdate = [&order, e](Probe& self) {
        order.push_back(self.label);
        e->SetEnabled(false);
        e->SetEnabled(true);
        // The toggling must happen in one frame only, so a goes back to plain recording for the
        // second one.
        self.onUpdate = [&order](Probe& me) {
            order.push_back(me.label);
        };
    };
    order.clear();
    device.Step();
    device.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "d", "f", "a", "d", "e", "f"}));
}

// A rest is never seen from outside: woken before its turn in a pass, a component takes that turn;
// woken after it, it is back in the next pass, once.
TEST_F(EngineTest, AComponentWokenDuringAPassTakesItsTurnIfItHasNotComeYet) {
    std::vector<std::string> order;
    Probe* p[4];
    const char* labels[] = {"a", "b", "c", "d"};
    for (int i = 0; i < 4; ++i) {
        p[i] = GameObject::Create(labels[i])->AddComponent<Probe>(labels[i]);
        p[i]->onUpdate = [&order](Probe& self) {
            order.push_back(self.label);
        };
    }
    device.Step();
    // Expected turns are given for two frames: the one in which byA and byD act, and the one after
    // it. The second list shows whether c came back for good, and only once.
    struct Case {
        const char* name;
        std::function<void(Probe&)> byA, byD; // run in a's and d's turns of the next frame
        std::vector<std::string> frame, next;
    };
    Probe* c = p[2];
    const Case cases[] = {
        {"woken before its turn",
         [c](Probe&) { c->Wake(); },
         nullptr,
         {"a", "b", "c", "d"},
         {"a", "b", "c", "d"}},
        {"woken after its turn", nullptr, [c](Probe&) { c->Wake(); }, {"a", "b", "d"}, {"a", "b", "c", "d"}},
        {"woken and put back to rest before its turn",
         [c](Probe&) {
             c->Wake();
             c->Sleep();
         },
         nullptr,
         {"a", "b", "d"},
         {"a", "b", "d"}},
        {"woken twice before its turn",
         [c](Probe&) {
             // Two wakes around a sleep must not enter c twice; it appears once in both frames.
             c->Wake();
             c->Sleep();
             c->Wake();
         },
         nullptr,
         {"a", "b", "c", "d"},
         {"a", "b", "c", "d"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A whole frame passes with c at rest before the case begins, so c starts from a settled
        // rest and not from one asked for in the same frame.
        c->Sleep();
        device.Step();
        // Wraps an extra action so that it runs for one turn, after the turn is recorded. From
        // then on the probe only records.
        auto once = [&order](std::function<void(Probe&)> extra) {
            return [&order, extra](Probe& self) {
                order.push_back(self.label);
                if (extra) {
                    extra(self);
                }
                // This has to stay the last statement: it replaces the closure that is running,
                // and extra goes with it.
                self.onUpdate = [&order](Probe& me) {
                    order.push_back(me.label);
                };
            };
        };
        p[0]->onUpdate = once(k.byA);
        p[3]->onUpdate = once(k.byD);
        order.clear();
        device.Step();
        EXPECT_EQ(order, k.frame);
        order.clear();
        device.Step();
        EXPECT_EQ(order, k.next);
        // The third case leaves c asleep, so it is woken here to let each case begin from the same
        // state.
        c->Wake();
    }
}

// One Start may end another component that waits for its own Start in the same pass: the engine
// notices through its handles, and the ended component never starts.
TEST_F(EngineTest, AComponentDestroyedDuringAnothersStartNeverStarts) {
    // Immediate destruction takes the whole second object, so the sibling never starts either. The
    // queued kind disables and ends only the victim, and the sibling starts once.
    for (bool immediate : {true, false}) {
        journal.clear();
        auto* first = GameObject::Create("first")->AddComponent<Probe>("first");
        GameObject* second = GameObject::Create("second");
        auto* victim = second->AddComponent<Probe>("second");
        auto* sibling = second->AddComponent<Probe>("sibling");
        first->onStart = [second, victim, immediate](Probe&) {
            if (immediate) {
                Engine::Get().DestroyImmediate(*second);
            } else {
                victim->SetEnabled(false);
                Engine::Get().QueueDestroy(*victim);
            }
        };
        (void)sibling;
        device.Step();
        // A second frame is run so that a Start merely delayed, not cancelled, would show up in
        // the count.
        device.Step();
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "second.Start"), 0) << immediate;
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "second.OnDestroy"), 1) << immediate;
        // What the first Start left alone starts as usual.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "sibling.Start"), immediate ? 0 : 1)
            << immediate;
    }
}

} // namespace
} // namespace sw

namespace sw {
namespace {

// The activity of an object in its hierarchy follows every parent, through activation and moves
// between parents, and its components hear of it.
TEST_F(EngineTest, AnObjectsActivityFollowsItsParentsThroughActivationAndMoves) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a);
    GameObject* c = GameObject::Create("c", b);
    // The chain is a, b, c, off. Only off has its own flag cleared, so it stays inactive even
    // while every parent is active.
    GameObject* off = GameObject::Create("off", c);
    off->SetActive(false);
    auto* probe = c->AddComponent<Probe>("c");
    GameObject* elsewhere = GameObject::Create("elsewhere");
    elsewhere->SetActive(false);
    auto active = [&] {
        return std::vector<bool>{a->ActiveInHierarchy(), b->ActiveInHierarchy(), c->ActiveInHierarchy(),
                                 off->ActiveInHierarchy()};
    };
    EXPECT_EQ(active(), (std::vector<bool>{true, true, true, false}));
    a->SetActive(false);
    EXPECT_EQ(active(), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(probe->IsActiveAndEnabled());
    // Moved while a is inactive, b goes from one inactive parent to another. When a comes back, b
    // and c must stay inactive because elsewhere now decides for them.
    b->SetParent(elsewhere);
    a->SetActive(true);
    EXPECT_EQ(active(), (std::vector<bool>{true, false, false, false})) << "under an inactive parent";
    elsewhere->SetActive(true);
    EXPECT_EQ(active(), (std::vector<bool>{true, true, true, false}));
    EXPECT_TRUE(probe->IsActiveAndEnabled());
    off->SetActive(true);
    EXPECT_TRUE(off->ActiveInHierarchy());
    c->SetParent(nullptr);
    elsewhere->SetActive(false);
    EXPECT_TRUE(c->ActiveInHierarchy()) << "no longer under it";
    EXPECT_FALSE(b->ActiveInHierarchy());
    device.Step();
    // Exactly one frame was run in this test, so the switching on and off before it must leave c
    // in the update pass once, neither lost nor entered twice.
    EXPECT_EQ(probe->updates, 1);
}

// A component without per-frame hooks is skipped by the per-frame pass.
class Drawn : public Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
    // Returning false keeps the component out of the pass even though it overrides Update, so the
    // counter must stay at 0.
    bool HasFrameHooks() const override { return false; }
};

TEST_F(EngineTest, AComponentWithoutFrameHooksIsNeverUpdated) {
    GameObject* g = GameObject::Create("g");
    auto* drawn = g->AddComponent<Drawn>();
    auto* probe = g->AddComponent<Probe>("p");
    device.Step();
    device.Step();
    EXPECT_EQ(drawn->updates, 0);
    EXPECT_EQ(probe->updates, 2);
}

// Components with only one of the two hooks leave the other pass after its first call: those
// with their own keep every call, in creation order, through being switched off and on.
class LateProbe : public Component {
public:
    explicit LateProbe(std::string label_) : label(std::move(label_)) {}
    std::string label;

protected:
    void LateUpdate() override { journal.push_back(label + ".Late"); }
};

TEST_F(EngineTest, EachHookRunsEveryFrameForThoseThatHaveIt) {
    auto* early = GameObject::Create("u")->AddComponent<Probe>("u");
    early->onUpdate = [](Probe& self) {
        journal.push_back(self.label + ".Update");
    };
    GameObject::Create("l1")->AddComponent<LateProbe>("l1");
    LateProbe* second = GameObject::Create("l2")->AddComponent<LateProbe>("l2");
    // The first frame lets each component be called and uses up Start; the clear then leaves only
    // the per-frame entries to compare.
    device.Step();
    journal.clear();
    device.Step();
    device.Step();
    const std::vector<std::string> frame{"u.Update", "l1.Late", "l2.Late"};
    std::vector<std::string> twice = frame;
    twice.insert(twice.end(), frame.begin(), frame.end());
    EXPECT_EQ(journal, twice);
    second->gameObject()->SetActive(false);
    early->SetEnabled(false);
    device.Step();
    second->gameObject()->SetActive(true);
    early->SetEnabled(true);
    // Cleared after the switching on, which logs u.OnEnable. A repeated u.Start would still be
    // caught by the comparison below.
    journal.clear();
    device.Step();
    EXPECT_EQ(journal, frame);
}

class Shaped : public Component {};
class Square : public Shaped {};

// Asking for a base type also finds derived ones, and of several matches the one added first wins.
// Each lookup is repeated after a change to the object, because a remembered answer, even a null
// one, must not outlive the change.
TEST_F(EngineTest, FindingAComponentFollowsWhatTheObjectHasNowAsAnswersAreRemembered) {
    GameObject* g = GameObject::Create("shapes");
    EXPECT_EQ(g->GetComponent<Square>(), nullptr);
    EXPECT_EQ(g->GetComponent<Shaped>(), nullptr);
    // Found after it is added, though "none" was the last answer.
    auto* first = g->AddComponent<Square>();
    EXPECT_EQ(g->GetComponent<Square>(), first);
    EXPECT_EQ(g->GetComponent<Shaped>(), first);
    auto* second = g->AddComponent<Shaped>();
    EXPECT_EQ(g->GetComponent<Shaped>(), first);
    // A component going away is no longer found from the moment it is asked to go...
    Engine::Get().QueueDestroy(*first);
    EXPECT_EQ(g->GetComponent<Square>(), nullptr);
    // Shaped moves on to second at once, although first is still waiting for the end of the frame.
    EXPECT_EQ(g->GetComponent<Shaped>(), second);
    // ...nor after it is gone, and one added later is found in its place.
    device.Step();
    EXPECT_EQ(g->GetComponent<Square>(), nullptr);
    auto* third = g->AddComponent<Square>();
    EXPECT_EQ(g->GetComponent<Square>(), third);
    // The later Square is a Shaped too, but second was added earlier and stays the answer until it
    // is destroyed itself.
    EXPECT_EQ(g->GetComponent<Shaped>(), second);
    Engine::Get().QueueDestroy(*second);
    device.Step();
    EXPECT_EQ(g->GetComponent<Shaped>(), third);
    EXPECT_EQ(g->GetComponent<Probe>(), nullptr);
}

} // namespace
} // namespace sw
