/*
 * Turns changes of a component's state into hook calls and membership of the engine's per-frame
 * passes. The flags are changed first and Refresh then derives the membership from them, so the
 * order matters. Routine calls go on to the engine's scheduler with this component as owner.
 */
#include "platform/scene/Component.h"

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace sw {

Component::~Component() = default;

void Component::Sleep() {
    if (!sleeping) {
        sleeping = true;
        Engine::Get().Refresh(*this);
    }
}

void Component::Wake() {
    if (sleeping) {
        sleeping = false;
        // The true marks a return from rest, which lets the component still take its turn in a
        // pass under way.
        Engine::Get().Refresh(*this, true);
    }
}

void Component::SetEnabled(bool value) {
    if (enabled == value) {
        return;
    }
    enabled = value;
    // The new value is kept, but no hook runs in these states.
    if (owner == nullptr || !owner->ActiveInHierarchy() || destroying) {
        return;
    }
    if (value) {
        if (!awoken) {
            awoken = true;
            Awake();
        }
        if (!enabledCalled) {
            // Set before the hook, so that an OnEnable which disables the component again gets its
            // matching OnDisable.
            enabledCalled = true;
            Engine::Get().Refresh(*this);
            OnEnable();
        }
        Engine::Get().QueueStart(*this);
    } else if (enabledCalled) {
        enabledCalled = false;
        Engine::Get().Refresh(*this);
        // A routine that disables its own component still runs on to its next suspension, as the
        // scheduler only marks it.
        StopAllRoutines();
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled && owner != nullptr && owner->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(const std::string& name, Routine routine) {
    if (!IsActiveAndEnabled() || destroying) {
        // The routine's body never ran; its frame goes with the parameter, and the caller gets a
        // handle that reads as not running.
        Log::Error("Routine \"" + name + "\" could not start: its object is inactive");
        return {};
    }
    Engine& e = Engine::Get();
    return e.Routines().Start(*this, name, std::move(routine));
}

void Component::StopRoutine(const std::string& name) {
    Engine::Get().Routines().StopByName(*this, name);
}

void Component::StopAllRoutines() {
    Engine::Get().Routines().StopAll(*this);
}

bool Component::IsRoutineRunning(const std::string& name) const {
    return Engine::Get().Routines().IsRunning(*this, name);
}

} // namespace sw
