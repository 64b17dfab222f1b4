#include "platform/scene/Engine.h"

#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/system/Device.h"
#include "platform/ui/EventSystem.h"

#include <algorithm>

namespace sw {

namespace detail {
Component* ResolveComponent(uint32_t index, uint32_t generation) {
    return Engine::Get().ResolveComponent(index, generation);
}
GameObject* ResolveObject(uint32_t index, uint32_t generation) {
    return Engine::Get().ResolveObject(index, generation);
}
} // namespace detail

ObjRef::ObjRef(GameObject* object) {
    if (object != nullptr) {
        index = object->SlotIndex();
        generation = object->SlotGeneration();
    }
}

Engine& Engine::Get() {
    static Engine engine;
    return engine;
}

Engine::Engine() : scenes(std::make_unique<SceneManager>()) {
    // Slot 0 stays empty so that a zero handle is none.
    objects.emplace_back();
    components.emplace_back();
}

Engine::~Engine() = default;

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
    freeObjects.clear();
    for (uint32_t i = static_cast<uint32_t>(objects.size()); i-- > 1;) {
        objects[i].object.reset();
        ++objects[i].generation;
        freeObjects.push_back(i);
    }
    freeComponents.clear();
    for (uint32_t i = static_cast<uint32_t>(components.size()); i-- > 1;) {
        components[i].component = nullptr;
        ++components[i].generation;
        freeComponents.push_back(i);
    }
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
    uint32_t index;
    if (!freeObjects.empty()) {
        index = freeObjects.back();
        freeObjects.pop_back();
    } else {
        index = static_cast<uint32_t>(objects.size());
        objects.emplace_back();
    }
    ObjectSlot& slot = objects[index];
    slot.object.reset(new GameObject());
    GameObject* g = slot.object.get();
    g->name = name;
    g->slotIndex = index;
    g->slotGeneration = slot.generation;
    g->sceneId = activeSceneId;
    if (parent != nullptr) {
        g->SetParent(parent);
    }
    return g;
}

void Engine::RegisterComponent(Component& c) {
    uint32_t index;
    if (!freeComponents.empty()) {
        index = freeComponents.back();
        freeComponents.pop_back();
    } else {
        index = static_cast<uint32_t>(components.size());
        components.emplace_back();
    }
    ComponentSlot& slot = components[index];
    slot.component = &c;
    slot.frameHooks = c.HasFrameHooks();
    c.slotIndex = index;
    c.slotGeneration = slot.generation;
    QueueStart(c);
}

Component* Engine::ResolveComponent(uint32_t index, uint32_t generation) const {
    if (index == 0 || index >= components.size()) {
        return nullptr;
    }
    const ComponentSlot& s = components[index];
    return s.generation == generation ? s.component : nullptr;
}

GameObject* Engine::ResolveObject(uint32_t index, uint32_t generation) const {
    if (index == 0 || index >= objects.size()) {
        return nullptr;
    }
    const ObjectSlot& s = objects[index];
    return s.generation == generation ? s.object.get() : nullptr;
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
    componentDestroyQueue.push_back(Ref<Component>(&c));
}

void Engine::DestroyImmediate(GameObject& g) {
    DestroyNow(g);
}

void Engine::DestroyNow(GameObject& g) {
    // Children first, last child first, so that parents still exist while children shut down.
    std::vector<ObjRef> kids = g.children;
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if (GameObject* child = it->Get()) {
            DestroyNow(*child);
        }
    }
    g.destroying = true;
    for (auto& c : g.components) {
        if (c->enabledCalled) {
            c->enabledCalled = false;
            c->OnDisable();
        }
        routines.StopAll(*c);
        if (c->awoken) {
            c->OnDestroy();
        }
    }
    for (auto& c : g.components) {
        ComponentSlot& slot = components[c->slotIndex];
        slot.component = nullptr;
        ++slot.generation;
        freeComponents.push_back(c->slotIndex);
    }
    if (GameObject* p = g.Parent()) {
        ObjRef self(&g);
        p->children.erase(std::remove(p->children.begin(), p->children.end(), self), p->children.end());
    }
    uint32_t index = g.slotIndex;
    ObjectSlot& slot = objects[index];
    ++slot.generation;
    std::unique_ptr<GameObject> dying = std::move(slot.object);
    freeObjects.push_back(index);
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
            GameObject* g = c->gameObject();
            if (c->enabledCalled) {
                c->enabledCalled = false;
                c->OnDisable();
            }
            routines.StopAll(*c);
            if (c->awoken) {
                c->OnDestroy();
            }
            ComponentSlot& slot = components[c->slotIndex];
            slot.component = nullptr;
            ++slot.generation;
            freeComponents.push_back(c->slotIndex);
            auto& list = g->components;
            list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
                       list.end());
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
    for (const auto& s : objects) {
        if (s.object) {
            out.push_back(s.object.get());
        }
    }
    return out;
}

std::vector<GameObject*> Engine::RootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& s : objects) {
        if (s.object && s.object->Parent() == nullptr) {
            out.push_back(s.object.get());
        }
    }
    return out;
}

GameObject* Engine::Find(const std::string& name) const {
    for (const auto& s : objects) {
        GameObject* g = s.object.get();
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
    return objects.size() - 1 - freeObjects.size();
}
size_t Engine::ComponentCount() const {
    return components.size() - 1 - freeComponents.size();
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
        std::vector<std::pair<int, Component*>> ordered;
        for (const auto& r : batch) {
            if (Component* c = r.Get()) {
                c->queuedForStart = false;
                if (!c->started) {
                    ordered.emplace_back(c->gameObject()->Depth(), c);
                }
            }
        }
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (auto& [depth, raw] : ordered) {
            Ref<Component> ref(raw);
            Component* c = ref.Get();
            if (c == nullptr || c->started || c->destroying || !c->IsActiveAndEnabled()) {
                continue;
            }
            c->started = true;
            c->Start();
        }
    }
}

void Engine::RunUpdates(bool late) {
    size_t count = components.size();
    for (size_t i = 1; i < count && i < components.size(); ++i) {
        if (!components[i].frameHooks) {
            continue;
        }
        Component* c = components[i].component;
        if (c == nullptr || !c->started || c->destroying || !c->IsActiveAndEnabled()) {
            continue;
        }
        if (late) {
            c->LateUpdate();
        } else {
            c->Update();
        }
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
