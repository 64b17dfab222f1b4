#include "platform/scene/Engine.h"

#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/system/Device.h"
#include "platform/ui/EventSystem.h"

#include <algorithm>

namespace sw {

namespace detail {
const SlotTable<Component*>* componentSlots = nullptr;
const SlotTable<std::unique_ptr<GameObject>>* objectSlots = nullptr;
} // namespace detail

ObjRef::ObjRef(GameObject* object) {
    if (object != nullptr) {
        index = object->SlotIndex();
        generation = object->SlotGeneration();
    }
}

Engine::Engine() : scenes(std::make_unique<SceneManager>()) {
    detail::componentSlots = &components;
    detail::objectSlots = &objects;
}

Engine::~Engine() {
    // Handles resolved while the rest of the program shuts down read as none.
    detail::componentSlots = nullptr;
    detail::objectSlots = nullptr;
}

SceneManager& Engine::Scenes() {
    return *scenes;
}

void Engine::SetDevice(Device* d) {
    device = d;
}

void Engine::Reset() {
    routines.Clear();
    for (GameObject* g : RootObjects()) {
        DestroyNow(*g);
    }
    // Slots keep their generations, so that no handle from before the reset ever resolves again.
    objects.Clear();
    components.Clear();
    updates.Clear();
    lateUpdates.Clear();
    drawables.Clear();
    pendingStart.clear();
    destroyQueue.clear();
    componentDestroyQueue.clear();
    time = Time{};
    activeSceneId = 1;
    scenes->Reset();
    EventSystem::Reset();
    Input::State() = InputState{};
}

GameObject* Engine::NewObject(const std::string& name, GameObject* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject* g = owned.get();
    g->slotIndex = objects.Take(std::move(owned));
    g->slotGeneration = objects.Generation(g->slotIndex);
    g->name = name;
    g->sceneId = activeSceneId;
    if (parent != nullptr) {
        g->SetParent(parent);
    }
    return g;
}

void Engine::RegisterComponent(Component& c) {
    c.slotIndex = components.Take(&c);
    c.slotGeneration = components.Generation(c.slotIndex);
    c.creation = nextCreation++;
    c.frameHooks = c.HasFrameHooks();
    c.drawable = c.DrawnAs() != Component::Drawn::NOTHING;
    QueueStart(c);
}

Component* Engine::ResolveComponent(uint32_t index, uint32_t generation) const {
    return detail::ResolveComponent(index, generation);
}

GameObject* Engine::ResolveObject(uint32_t index, uint32_t generation) const {
    return detail::ResolveObject(index, generation);
}

void Engine::Refresh(Component& c, bool waking) {
    bool member = c.frameHooks && c.started && c.enabledCalled && !c.destroying && !c.retired && !c.sleeping;
    auto enlist = [&c, waking](ComponentRoster& roster, bool& listed, bool in) {
        if (in != listed) {
            listed = in;
            if (in) {
                roster.Join(c.creation, Ref<Component>(&c), waking);
            } else {
                roster.Leave(c.creation);
            }
        }
    };
    enlist(updates, c.listed, member && c.ownUpdate);
    enlist(lateUpdates, c.lateListed, member && c.ownLateUpdate);
    bool drawn = c.drawable && c.enabledCalled && !c.retired;
    if (drawn != c.drawn) {
        c.drawn = drawn;
        if (drawn) {
            drawables.Join(c.creation, Ref<Component>(&c));
        } else {
            drawables.Leave(c.creation);
        }
    }
}

void Engine::QueueDestroy(GameObject& g) {
    if (g.destroying) {
        return;
    }
    std::vector<GameObject*> all;
    g.CollectSubtree(all, true);
    for (GameObject* o : all) {
        o->destroying = true;
    }
    destroyQueue.push_back(ObjRef(&g));
}

void Engine::QueueDestroy(Component& c) {
    if (c.destroying) {
        return;
    }
    c.destroying = true;
    if (c.owner != nullptr) {
        c.owner->ForgetFound();
    }
    Refresh(c);
    componentDestroyQueue.push_back(Ref<Component>(&c));
}

void Engine::DestroyImmediate(GameObject& g) {
    DestroyNow(g);
}

void Engine::Retire(Component& c) {
    if (c.retired) {
        return;
    }
    c.retired = true;
    if (c.enabledCalled) {
        c.enabledCalled = false;
        c.OnDisable();
    }
    Refresh(c);
    routines.StopAll(c);
    if (c.awoken) {
        c.OnDestroy();
    }
}

void Engine::Release(Component& c) {
    components.Free(c.slotIndex);
}

void Engine::DestroyNow(GameObject& g) {
    if (g.tornDown) {
        return; // a hook of its own ending asked again
    }
    g.tornDown = true;
    ObjRef self(&g);
    // Children first, last child first, so that parents still exist while children shut down.
    std::vector<ObjRef> kids = g.children;
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if (GameObject* child = it->Get()) {
            DestroyNow(*child);
        }
    }
    g.destroying = true;
    // By index: a hook may add a component to the dying object.
    for (size_t i = 0; i < g.components.size(); ++i) {
        Retire(*g.components[i]);
    }
    for (const auto& c : g.components) {
        Release(*c);
    }
    if (GameObject* p = g.Parent()) {
        p->children.erase(std::remove(p->children.begin(), p->children.end(), self), p->children.end());
    }
    std::unique_ptr<GameObject> dying = objects.Free(g.slotIndex);
    dying.reset();
}

void Engine::FlushDestroyed() {
    // Destroying may queue more (OnDestroy hooks): loop until the queues are empty.
    while (!componentDestroyQueue.empty() || !destroyQueue.empty()) {
        std::vector<Ref<Component>> comps;
        comps.swap(componentDestroyQueue);
        for (const auto& r : comps) {
            Component* c = r.Get();
            if (c == nullptr) {
                continue;
            }
            ObjRef owner(c->gameObject());
            Retire(*c);
            // Its hooks may have ended the whole object, and the component with it.
            GameObject* g = owner.Get();
            if (g == nullptr || r.Get() != c) {
                continue;
            }
            Release(*c);
            auto& list = g->components;
            list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
                       list.end());
            g->ForgetFound();
        }
        std::vector<ObjRef> objs;
        objs.swap(destroyQueue);
        for (const auto& r : objs) {
            if (GameObject* g = r.Get()) {
                DestroyNow(*g);
            }
        }
    }
}

std::vector<GameObject*> Engine::AllObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects.Count());
    for (size_t i = 1; i < objects.Span(); ++i) {
        if (GameObject* g = objects.At(i).get()) {
            out.push_back(g);
        }
    }
    return out;
}

std::vector<GameObject*> Engine::RootObjects() const {
    std::vector<GameObject*> out;
    for (size_t i = 1; i < objects.Span(); ++i) {
        GameObject* g = objects.At(i).get();
        if (g != nullptr && g->Parent() == nullptr) {
            out.push_back(g);
        }
    }
    return out;
}

GameObject* Engine::Find(const std::string& name) const {
    for (size_t i = 1; i < objects.Span(); ++i) {
        GameObject* g = objects.At(i).get();
        if (g != nullptr && !g->destroying && g->ActiveInHierarchy() && g->name == name) {
            return g;
        }
    }
    return nullptr;
}

void Engine::DestroySceneObjects() {
    for (GameObject* g : RootObjects()) {
        if (g->sceneId != 0) {
            DestroyNow(*g);
        }
    }
}

size_t Engine::ObjectCount() const {
    return objects.Count();
}
size_t Engine::ComponentCount() const {
    return components.Count();
}

void Engine::QueueStart(Component& c) {
    if (!c.started && !c.queuedForStart) {
        c.queuedForStart = true;
        pendingStart.push_back(Ref<Component>(&c));
    }
}

void Engine::StartPending() {
    // New components start before their first Update; children before their parents. Starting
    // can create more components, which start in the same pass. A component on an inactive object
    // leaves the queue and comes back when it is first active, so hidden objects cost nothing here.
    for (int round = 0; round < 16 && !pendingStart.empty(); ++round) {
        std::vector<Ref<Component>> batch;
        batch.swap(pendingStart);
        std::vector<std::pair<int, Ref<Component>>> ordered;
        for (const auto& r : batch) {
            if (Component* c = r.Get()) {
                c->queuedForStart = false;
                if (!c->started) {
                    ordered.emplace_back(c->gameObject()->Depth(), r);
                }
            }
        }
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        // Through handles: one Start may destroy a component that is still waiting for its own.
        for (const auto& [depth, ref] : ordered) {
            Component* c = ref.Get();
            if (c == nullptr || c->started || c->destroying || !c->IsActiveAndEnabled()) {
                continue;
            }
            c->started = true;
            Refresh(*c);
            c->Start();
        }
    }
}

void Engine::RunUpdates(bool late) {
    // Most components have only one of the two hooks: the first call of the base's takes them
    // out of that pass.
    if (late) {
        lateUpdates.Pass([this](Component& c) {
            c.LateUpdate();
            if (!c.ownLateUpdate) {
                Refresh(c);
            }
        });
    } else {
        updates.Pass([this](Component& c) {
            c.Update();
            if (!c.ownUpdate) {
                Refresh(c);
            }
        });
    }
}

void Engine::Frame(double realSeconds) {
    // Clock: one long frame never moves the game by more than maximumDeltaTime.
    auto real = static_cast<float>(realSeconds < 0 ? 0 : realSeconds);
    ++time.frameCount;
    time.unscaledDeltaTime = real;
    time.unscaledTime += real;
    float clamped = real > time.maximumDeltaTime ? time.maximumDeltaTime : real;
    time.deltaTime = clamped * time.timeScale;
    time.time += time.deltaTime;

    Input::State().BeginFrame();
    if (device != nullptr) {
        device->PollInput(Input::State());
    }
    scenes->Tick();
    StartPending();
    EventSystem::Process(); // interface clicks before the per-frame hooks see the same press
    RunUpdates(false);
    routines.Tick(time);
    RunUpdates(true);
    FlushDestroyed();
    if (device != nullptr) {
        device->Present();
    }
}

} // namespace sw
