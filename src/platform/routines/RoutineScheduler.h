#pragma once

#include "platform/base/Handle.h"
#include "platform/base/SlotTable.h"
#include "platform/routines/Routine.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace sw {

class Component;
struct Time;

struct RoutineEntry {
    uint64_t id = 0;
    uint32_t ownerIndex = 0;
    uint32_t ownerGeneration = 0;
    std::string name;
    std::vector<Routine::Handle> stack; // innermost last
    RoutineWait wait;
    bool killed = false;
    bool running = false;
};

// Resumes every routine once per frame, in the order they were started, after the per-frame hooks.
// Routines are known by their ids only (a slot and its generation, as handles are), and their
// owners by handles, so that nothing kept from one frame to the next can point at what has gone
// meanwhile. Ended entries are kept for the next routines, which then start without allocating.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, const std::string& name, Routine routine);
    void StopByName(const Component& owner, const std::string& name);
    void StopAll(const Component& owner);
    bool IsRunning(uint64_t id) const;
    bool IsRunning(const Component& owner, const std::string& name) const;
    void Tick(const Time& time);
    void Clear();

    // The entry whose routine is executing right now (for the awaiters); none between steps.
    RoutineEntry* Current() const { return current; }
    size_t Count() const { return table.Count(); }

private:
    void Step(RoutineEntry& e);
    void Kill(RoutineEntry& e);
    void DestroyFrames(RoutineEntry& e);
    bool IsDue(const RoutineEntry& e, const Time& time) const;
    void Forget(RoutineEntry& e);
    // The live routine ids of a component, oldest first.
    const std::vector<uint64_t>* OwnedBy(const Component& owner) const;
    RoutineEntry* Find(uint64_t id) const;

    SlotTable<std::unique_ptr<RoutineEntry>> table;
    std::vector<std::unique_ptr<RoutineEntry>> spare;
    std::vector<uint64_t> order; // ids in start order; ended ones leave at the end of a tick
    // The routines of each component (by its slot), so that stopping them does not walk every
    // routine of the game. A slot's list stays when it empties, for the next owner there.
    std::unordered_map<uint32_t, std::vector<uint64_t>> byOwner;
    RoutineEntry* current = nullptr;
};

} // namespace sw
