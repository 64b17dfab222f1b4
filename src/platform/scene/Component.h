#pragma once

#include "platform/base/Handle.h"
#include "platform/routines/Routine.h"

#include <cstdint>
#include <string>

namespace sw {

class GameObject;

// Base of every behaviour on a scene object. The engine calls the hooks: Awake when the component
// is first active, OnEnable/OnDisable as it becomes active or inactive, Start once before its first
// Update, Update and LateUpdate once per frame, OnDestroy when it is removed.
class Component {
public:
    // What the draw list draws this as: the engine keeps the active drawables in a list of their
    // own, and the list tells their kinds apart without casts.
    enum class Drawn : uint8_t { NOTHING, SPRITE, MESH, PARTICLES };
    virtual Drawn DrawnAs() const { return Drawn::NOTHING; }

    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return owner; }
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return started; }

    // Resumable routines owned by this component. The routine runs at once until its first wait;
    // it stops when the component is disabled or destroyed.
    RoutineHandle StartRoutine(const std::string& name, Routine routine);
    RoutineHandle StartRoutine(Routine routine) { return StartRoutine("", std::move(routine)); }
    void StopRoutine(const std::string& name);
    void StopAllRoutines();
    bool IsRoutineRunning(const std::string& name) const;

    // A component with nothing to do for a while leaves the per-frame passes until it wakes
    // (a settled animation, a finished colour blend); being switched off and on keeps it asleep.
    // Woken during a pass before its turn, it takes that turn: a rest is never seen from outside.
    void Sleep();
    void Wake();
    bool Sleeping() const { return sleeping; }

    uint32_t SlotIndex() const { return slotIndex; }
    uint32_t SlotGeneration() const { return slotGeneration; }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base hooks mark the component as not having its own: after that first call the engine
    // leaves it out of that pass.
    virtual void Update() { ownUpdate = false; }
    virtual void LateUpdate() { ownLateUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // False for a component with neither Update nor LateUpdate: the per-frame pass skips it
    // without touching it (a map holds tens of thousands of sprites and layers).
    virtual bool HasFrameHooks() const { return true; }

private:
    friend class GameObject;
    friend class Engine;

    GameObject* owner = nullptr;
    uint32_t slotIndex = 0;
    uint32_t slotGeneration = 0;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false; // OnEnable ran and OnDisable has not yet
    bool destroying = false;
    bool queuedForStart = false;
    bool retired = false;    // its OnDisable and OnDestroy have run
    bool listed = false;     // in the engine's Update pass
    bool lateListed = false; // in the engine's LateUpdate pass
    bool frameHooks = true;  // it has an Update or a LateUpdate; without, it never joins the passes
    bool ownUpdate = true;   // false once the base Update ran: the class has none of its own
    bool ownLateUpdate = true;
    bool sleeping = false;
    bool drawable = false;
    bool drawn = false;    // in the engine's list of drawn components
    uint64_t creation = 0; // the order of creation, which is the order of the per-frame passes
};

template <class T>
Ref<T>::Ref(T* component) {
    if (component != nullptr) {
        index = component->SlotIndex();
        generation = component->SlotGeneration();
    }
}

} // namespace sw
