#pragma once

#include "platform/base/Handle.h"
#include "platform/routines/RoutineScheduler.h"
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
    static Engine& Get();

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
    void QueueDestroy(GameObject& g);
    void QueueDestroy(Component& c);
    void DestroyImmediate(GameObject& g);
    void FlushDestroyed();

    Component* ResolveComponent(uint32_t index, uint32_t generation) const;
    GameObject* ResolveObject(uint32_t index, uint32_t generation) const;

    // Every live object, in creation-slot order (objects queued for destruction included).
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

    struct ObjectSlot {
        std::unique_ptr<GameObject> object;
        uint32_t generation = 1;
    };
    struct ComponentSlot {
        Component* component = nullptr;
        uint32_t generation = 1;
        // The component has per-frame hooks; read without following the pointer.
        bool frameHooks = true;
    };

    Time time;
    RoutineScheduler routines;
    std::unique_ptr<SceneManager> scenes;
    Device* device = nullptr;
    std::vector<ObjectSlot> objects;
    std::vector<uint32_t> freeObjects;
    std::vector<ComponentSlot> components;
    std::vector<uint32_t> freeComponents;
    std::vector<Ref<Component>> pendingStart;
    std::vector<ObjRef> destroyQueue;
    std::vector<Ref<Component>> componentDestroyQueue;
    int activeSceneId = 1;
};

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    for (const auto& slot : objects) {
        GameObject* g = slot.object.get();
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
    for (const auto& slot : objects) {
        GameObject* g = slot.object.get();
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
