/*
 * Runs routines as stacks of coroutine frames, one stack per entry. Start runs a routine up to its
 * first wait, and Tick later steps those whose wait is over; both go through Step, which resumes
 * the innermost frame and falls back to its parent when that ends. An id stops resolving once its
 * entry is freed, and this is how the lists find out what has ended. Stopping a routine that is
 * executing only marks it, and Step does the cleanup once control is back.
 */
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
    std::unique_ptr<RoutineEntry> entry;
    if (spare.empty()) {
        entry = std::make_unique<RoutineEntry>();
    } else {
        // Entries become spare only after their frames are destroyed, so the stack is empty here;
        // the other fields are set again below.
        entry = std::move(spare.back());
        spare.pop_back();
    }
    RoutineEntry& e = *entry;
    e.ownerIndex = owner.SlotIndex();
    e.ownerGeneration = owner.SlotGeneration();
    e.name = name;
    e.stack.push_back(routine.Release());
    e.wait = RoutineWait{};
    e.killed = false;
    e.running = false;
    uint32_t index = table.Take(std::move(entry));
    // The generation fills the high 32 bits and the slot the low ones: generation 3 in slot 5
    // gives 12884901893. Find splits it the same way.
    e.id = static_cast<uint64_t>(table.Generation(index)) << 32 | index;
    byOwner[e.ownerIndex].push_back(e.id);
    order.push_back(e.id);
    // Taken before the step, since a routine that ends in its first step has already had its entry
    // freed when Step returns.
    RoutineHandle handle(e.id);
    Step(e);
    return handle;
}

void RoutineScheduler::Step(RoutineEntry& e) {
    // A routine can start another one, which steps inside this call; the outer entry must be
    // current again afterwards.
    RoutineEntry* previous = current;
    current = &e;
    e.running = true;
    while (!e.stack.empty() && !e.killed) {
        Routine::Handle h = e.stack.back();
        // Cleared before resuming, so that the kind read below comes from this resume; a NESTED
        // left over would make the loop resume a waiting routine at once.
        e.wait = RoutineWait{};
        h.resume();
        if (h.done()) {
            // The promise lives in the frame, so the error is copied out before the frame is
            // destroyed.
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
                // An error ends the whole stack: the parents are not resumed and cannot catch it,
                // and Kill destroys their frames.
                e.killed = true;
            }
            continue; // the parent of a finished nested routine goes on at once
        }
        if (e.wait.kind == RoutineWait::Kind::NESTED) {
            continue; // a nested routine was pushed: run it now
        }
        break;
    }
    // Must be reset before Kill, which would otherwise only mark the entry and return.
    e.running = false;
    current = previous;
    if (e.stack.empty() || e.killed) {
        Kill(e);
    }
}

void RoutineScheduler::DestroyFrames(RoutineEntry& e) {
    while (!e.stack.empty()) {
        // Innermost first, as a nested routine may hold references to locals of the one awaiting
        // it.
        Routine::Handle h = e.stack.back();
        e.stack.pop_back();
        h.destroy();
    }
}

void RoutineScheduler::Kill(RoutineEntry& e) {
    // Set even when the cleanup has to wait, so IsRunning answers false from now on.
    e.killed = true;
    if (e.running) {
        return; // it finishes its current step first; Step ends it then
    }
    DestroyFrames(e);
    Forget(e);
}

// The id stays in the start order until the sweep at the end of Tick, because removing it here
// would shift the entries Tick is walking by index.
void RoutineScheduler::Forget(RoutineEntry& e) {
    auto it = byOwner.find(e.ownerIndex);
    if (it != byOwner.end()) {
        auto& list = it->second;
        list.erase(std::remove(list.begin(), list.end(), e.id), list.end());
    }
    e.wait = RoutineWait{}; // a predicate's captures go now, not when the entry is next used
    spare.push_back(table.Free(static_cast<uint32_t>(e.id)));
}

RoutineEntry* RoutineScheduler::Find(uint64_t id) const {
    const std::unique_ptr<RoutineEntry>* e =
        table.Find(static_cast<uint32_t>(id), static_cast<uint32_t>(id >> 32));
    return e != nullptr ? e->get() : nullptr;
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
        RoutineEntry* e = Find(id);
        // The list belongs to a slot, not to one component, so the generation tells this owner's
        // routines from those of an earlier one there.
        if (e != nullptr && !e->killed && e->ownerGeneration == owner.SlotGeneration() && e->name == name) {
            Kill(*e);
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
        RoutineEntry* e = Find(id);
        if (e != nullptr && !e->killed && e->ownerGeneration == owner.SlotGeneration()) {
            Kill(*e);
        }
    }
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    RoutineEntry* e = Find(id);
    return e != nullptr && !e->killed;
}

bool RoutineScheduler::IsRunning(const Component& owner, const std::string& name) const {
    const std::vector<uint64_t>* owned = OwnedBy(owner);
    if (owned == nullptr) {
        return false;
    }
    for (uint64_t id : *owned) {
        RoutineEntry* e = Find(id);
        if (e != nullptr && !e->killed && e->ownerGeneration == owner.SlotGeneration() && e->name == name) {
            return true;
        }
    }
    return false;
}

bool RoutineScheduler::IsDue(const RoutineEntry& e, const Time& time) const {
    // Absorbs rounding in the summed clock: a wait until 10.5 is due at 10.4999995.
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
        // An empty predicate counts as met, since calling an empty std::function throws.
        return !e.wait.predicate || e.wait.predicate();
    default:
        // NEXT_FRAME needs no more than the frame check above, and neither does a suspension that
        // set no wait.
        return true;
    }
}

void RoutineScheduler::Tick(const Time& time) {
    // Routines started during this pass already ran their first step; they wait for the next frame.
    size_t count = order.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry* found = Find(order[i]);
        if (found == nullptr || found->killed) {
            continue;
        }
        RoutineEntry& e = *found;
        // The owner is gone, so its routine ends here without another step.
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
        std::remove_if(order.begin(), order.end(), [this](uint64_t id) { return Find(id) == nullptr; }),
        order.end());
}

void RoutineScheduler::Clear() {
    // A routine that is executing right now (a reset from inside one) ends when its step returns.
    std::vector<uint64_t> left;
    for (uint64_t id : order) {
        RoutineEntry* e = Find(id);
        if (e == nullptr) {
            continue;
        }
        // A frame that is still on the call stack cannot be destroyed; the mark makes Step end it.
        if (e->running) {
            e->killed = true;
            left.push_back(id);
            continue;
        }
        DestroyFrames(*e);
        e->wait = RoutineWait{};
        spare.push_back(table.Free(static_cast<uint32_t>(id)));
    }
    order = left;
    byOwner.clear();
    for (uint64_t id : order) {
        // Entries left here were not freed, so Find succeeds; the owner's list is rebuilt so that
        // these can still be found through their component.
        byOwner[Find(id)->ownerIndex].push_back(id);
    }
}

} // namespace sw
