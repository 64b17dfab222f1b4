#pragma once

#include "platform/base/Handle.h"
#include "platform/base/SlotTable.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/scene/ComponentRoster.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sw {

class Device;
class SceneManager;

// The engine runtime: every scene object and component, the clock, the routines, and the frame.
class Engine {
public:
    // Inline: a frame asks for it thousands of times.
    static Engine& Get() {
        static Engine engine;
        return engine;
    }

    // Throws everything away: objects, routines, scenes, clock. Tests start from here.
    void Reset();

    // One frame of `realSeconds` of wall-clock time, in this order:
    //   clock → input → scene activation → Start of new components → interface pointer events
    //   → Update → routines → LateUpdate → deferred destruction → draw.
    void Frame(double realSeconds);

    Time& GetTime() { return time; }
    const Time& GetTime() const { return time; }
    RoutineScheduler& Routines() { return routines; }
    SceneManager& Scenes();

    void SetDevice(Device* device);
    Device* GetDevice() const { return device; }

    // --- objects and components (used by GameObject) ---
    GameObject* NewObject(const std::string& name, GameObject* parent);
    void RegisterComponent(Component& c);
    // Starts the component before its next Update once it is active and enabled.
    void QueueStart(Component& c);
    // Puts the component in the per-frame passes and the drawn ones, or takes it out, after its
    // started, enabled or active state changed. `waking`: it is back from a rest, and takes its
    // turn in a pass under way that has not reached it yet.
    void Refresh(Component& c, bool waking = false);
    // Every drawable component on an active object, enabled, in creation order.
    template <class Visit>
    void ForEachDrawable(Visit visit) {
        drawables.Pass(visit);
    }
    void QueueDestroy(GameObject& g);
    void QueueDestroy(Component& c);
    void DestroyImmediate(GameObject& g);
    void FlushDestroyed();

    Component* ResolveComponent(uint32_t index, uint32_t generation) const;
    GameObject* ResolveObject(uint32_t index, uint32_t generation) const;

    // Every live object, in slot order (objects queued for destruction included).
    std::vector<GameObject*> AllObjects() const;
    std::vector<GameObject*> RootObjects() const;
    GameObject* Find(const std::string& name) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    int ActiveSceneId() const { return activeSceneId; }
    void SetActiveSceneId(int id) { activeSceneId = id; }
    // Destroys (now) every object not marked to survive scene loads.
    void DestroySceneObjects();

    size_t ObjectCount() const;
    size_t ComponentCount() const;

private:
    Engine();
    ~Engine();

    void StartPending();
    void RunUpdates(bool late);
    void DestroyNow(GameObject& g);
    // A component's end, in two steps so that the components of one object can still reach each
    // other in their OnDestroy: first its hooks run and its routines stop, then its slot is freed.
    void Retire(Component& c);
    void Release(Component& c);

    Time time;
    RoutineScheduler routines;
    std::unique_ptr<SceneManager> scenes;
    Device* device = nullptr;
    SlotTable<std::unique_ptr<GameObject>> objects;
    SlotTable<Component*> components;
    ComponentRoster updates;
    ComponentRoster lateUpdates;
    ComponentRoster drawables;
    uint64_t nextCreation = 1;
    std::vector<Ref<Component>> pendingStart;
    std::vector<ObjRef> destroyQueue;
    std::vector<Ref<Component>> componentDestroyQueue;
    int activeSceneId = 1;
};

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    for (size_t i = 1; i < objects.Span(); ++i) {
        GameObject* g = objects.At(i).get();
        if (g == nullptr || g->IsDestroying() || (!includeInactive && !g->ActiveInHierarchy())) {
            continue;
        }
        if (T* t = g->GetComponent<T>()) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (size_t i = 1; i < objects.Span(); ++i) {
        GameObject* g = objects.At(i).get();
        if (g == nullptr || g->IsDestroying() || (!includeInactive && !g->ActiveInHierarchy())) {
            continue;
        }
        for (const auto& c : g->Components()) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        }
    }
    return out;
}

} // namespace sw
