#include "platform/routines/RoutineScheduler.h"

#include "platform/base/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

#include <algorithm>

namespace sw {

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineHandle RoutineScheduler::Start(Component& owner, const std::string& name, Routine routine,
                                      const Time& time) {
    if (!routine.Valid()) {
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextId++;
    entry->ownerIndex = owner.SlotIndex();
    entry->ownerGeneration = owner.SlotGeneration();
    entry->name = name;
    entry->stack.push_back(routine.Release());
    RoutineEntry& e = *entry;
    byId[e.id] = &e;
    byOwner[e.ownerIndex].push_back(&e);
    entries.push_back(std::move(entry));
    clock = &time;
    RoutineHandle handle(e.id);
    Step(e);
    return handle;
}

void RoutineScheduler::Step(RoutineEntry& e) {
    RoutineEntry* previous = current;
    current = &e;
    e.running = true;
    while (!e.stack.empty() && !e.killed) {
        Routine::Handle h = e.stack.back();
        e.wait = RoutineWait{};
        h.resume();
        if (h.done()) {
            std::exception_ptr error = h.promise().error;
            h.destroy();
            e.stack.pop_back();
            if (error) {
                try {
                    std::rethrow_exception(error);
                } catch (const std::exception& ex) {
                    Log::Error("Routine \"" + e.name + "\" failed: " + ex.what());
                } catch (...) {
                    Log::Error("Routine \"" + e.name + "\" failed");
                }
                e.killed = true;
            }
            continue; // the parent of a finished nested routine goes on at once
        }
        if (e.wait.kind == RoutineWait::Kind::NESTED) {
            continue; // a nested routine was pushed: run it now
        }
        break;
    }
    e.running = false;
    current = previous;
    if (e.stack.empty() || e.killed) {
        Kill(e);
    }
}

void RoutineScheduler::DestroyFrames(RoutineEntry& e) {
    while (!e.stack.empty()) {
        Routine::Handle h = e.stack.back();
        e.stack.pop_back();
        h.destroy();
    }
}

void RoutineScheduler::Kill(RoutineEntry& e) {
    e.killed = true;
    if (e.running) {
        return; // it finishes its current step first; Step destroys it then
    }
    DestroyFrames(e);
    Forget(e);
}

void RoutineScheduler::Forget(RoutineEntry& e) {
    byId.erase(e.id);
    auto it = byOwner.find(e.ownerIndex);
    if (it != byOwner.end()) {
        auto& list = it->second;
        list.erase(std::remove(list.begin(), list.end(), &e), list.end());
        if (list.empty()) {
            byOwner.erase(it);
        }
    }
}

void RoutineScheduler::StopByName(const Component& owner, const std::string& name) {
    auto it = byOwner.find(owner.SlotIndex());
    if (it == byOwner.end()) {
        return;
    }
    std::vector<RoutineEntry*> list = it->second; // Kill edits the owner's list
    for (RoutineEntry* e : list) {
        if (!e->killed && e->ownerGeneration == owner.SlotGeneration() && e->name == name) {
            Kill(*e);
        }
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    auto it = byOwner.find(owner.SlotIndex());
    if (it == byOwner.end()) {
        return;
    }
    std::vector<RoutineEntry*> list = it->second;
    for (RoutineEntry* e : list) {
        if (!e->killed && e->ownerGeneration == owner.SlotGeneration()) {
            Kill(*e);
        }
    }
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    auto it = byId.find(id);
    return it != byId.end() && !it->second->killed;
}

bool RoutineScheduler::IsRunning(const Component& owner, const std::string& name) const {
    auto it = byOwner.find(owner.SlotIndex());
    if (it == byOwner.end()) {
        return false;
    }
    for (const RoutineEntry* e : it->second) {
        if (!e->killed && e->ownerGeneration == owner.SlotGeneration() && e->name == name) {
            return true;
        }
    }
    return false;
}

bool RoutineScheduler::IsDue(const RoutineEntry& e, const Time& time) const {
    constexpr double kEpsilon = 1e-6;
    if (time.frameCount <= e.wait.sinceFrame) {
        return false;
    }
    switch (e.wait.kind) {
    case RoutineWait::Kind::SCALED:
        return time.time + kEpsilon >= e.wait.until;
    case RoutineWait::Kind::REALTIME:
        return time.unscaledTime + kEpsilon >= e.wait.until;
    case RoutineWait::Kind::UNTIL:
        return !e.wait.predicate || e.wait.predicate();
    default:
        return true;
    }
}

void RoutineScheduler::Tick(const Time& time) {
    clock = &time;
    ticking = true;
    // Routines started during this pass already ran their first step; they wait for the next frame.
    size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry* e = entries[i].get();
        if (e == nullptr || e->killed) {
            continue;
        }
        Component* owner = detail::ResolveComponent(e->ownerIndex, e->ownerGeneration);
        if (owner == nullptr) {
            Kill(*e);
            continue;
        }
        if (IsDue(*e, time)) {
            Step(*e);
        }
    }
    ticking = false;
    // Drop finished entries, keeping the start order of the rest.
    size_t out = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] && !entries[i]->killed) {
            entries[out++] = std::move(entries[i]);
        }
    }
    entries.resize(out);
}

void RoutineScheduler::Clear() {
    for (auto& e : entries) {
        if (e) {
            DestroyFrames(*e);
        }
    }
    entries.clear();
    byId.clear();
    byOwner.clear();
    current = nullptr;
}

} // namespace sw
