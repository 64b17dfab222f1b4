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

RoutineHandle RoutineScheduler::Start(Component& owner, const std::string& name, Routine routine) {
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
    byOwner[e.ownerIndex].push_back(e.id);
    order.push_back(e.id);
    byId.emplace(e.id, std::move(entry));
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
        return; // it finishes its current step first; Step ends it then
    }
    DestroyFrames(e);
    Forget(e);
}

void RoutineScheduler::Forget(RoutineEntry& e) {
    auto it = byOwner.find(e.ownerIndex);
    if (it != byOwner.end()) {
        auto& list = it->second;
        list.erase(std::remove(list.begin(), list.end(), e.id), list.end());
        if (list.empty()) {
            byOwner.erase(it);
        }
    }
    byId.erase(e.id); // the entry itself goes here: nothing may touch `e` after this
}

const std::vector<uint64_t>* RoutineScheduler::OwnedBy(const Component& owner) const {
    auto it = byOwner.find(owner.SlotIndex());
    return it != byOwner.end() ? &it->second : nullptr;
}

void RoutineScheduler::StopByName(const Component& owner, const std::string& name) {
    const std::vector<uint64_t>* owned = OwnedBy(owner);
    if (owned == nullptr) {
        return;
    }
    std::vector<uint64_t> ids = *owned; // Kill edits the owner's list
    for (uint64_t id : ids) {
        auto it = byId.find(id);
        if (it == byId.end()) {
            continue;
        }
        RoutineEntry& e = *it->second;
        if (!e.killed && e.ownerGeneration == owner.SlotGeneration() && e.name == name) {
            Kill(e);
        }
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    const std::vector<uint64_t>* owned = OwnedBy(owner);
    if (owned == nullptr) {
        return;
    }
    std::vector<uint64_t> ids = *owned;
    for (uint64_t id : ids) {
        auto it = byId.find(id);
        if (it != byId.end() && !it->second->killed &&
            it->second->ownerGeneration == owner.SlotGeneration()) {
            Kill(*it->second);
        }
    }
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    auto it = byId.find(id);
    return it != byId.end() && !it->second->killed;
}

bool RoutineScheduler::IsRunning(const Component& owner, const std::string& name) const {
    const std::vector<uint64_t>* owned = OwnedBy(owner);
    if (owned == nullptr) {
        return false;
    }
    for (uint64_t id : *owned) {
        auto it = byId.find(id);
        if (it != byId.end() && !it->second->killed &&
            it->second->ownerGeneration == owner.SlotGeneration() && it->second->name == name) {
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
    // Routines started during this pass already ran their first step; they wait for the next frame.
    size_t count = order.size();
    for (size_t i = 0; i < count; ++i) {
        auto it = byId.find(order[i]);
        if (it == byId.end() || it->second->killed) {
            continue;
        }
        RoutineEntry& e = *it->second;
        if (detail::ResolveComponent(e.ownerIndex, e.ownerGeneration) == nullptr) {
            Kill(e);
            continue;
        }
        if (IsDue(e, time)) {
            Step(e);
        }
    }
    // Drop the ended ones, keeping the start order of the rest.
    order.erase(
        std::remove_if(order.begin(), order.end(), [this](uint64_t id) { return byId.count(id) == 0; }),
        order.end());
}

void RoutineScheduler::Clear() {
    // A routine that is executing right now (a reset from inside one) ends when its step returns.
    for (auto it = byId.begin(); it != byId.end();) {
        RoutineEntry& e = *it->second;
        if (e.running) {
            e.killed = true;
            ++it;
            continue;
        }
        DestroyFrames(e);
        it = byId.erase(it);
    }
    order.clear();
    byOwner.clear();
    for (const auto& [id, e] : byId) {
        order.push_back(id);
        byOwner[e->ownerIndex].push_back(id);
    }
}

} // namespace sw
