#pragma once

#include "platform/base/Handle.h"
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
class RoutineScheduler {
public:
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, const std::string& name, Routine routine, const Time& time);
    void StopByName(const Component& owner, const std::string& name);
    void StopAll(const Component& owner);
    bool IsRunning(uint64_t id) const;
    bool IsRunning(const Component& owner, const std::string& name) const;
    void Tick(const Time& time);
    void Clear();

    // The entry whose routine is executing right now (for the awaiters).
    RoutineEntry* Current() const { return current; }
    const Time* Clock() const { return clock; }
    size_t Count() const { return byId.size(); }

private:
    void Step(RoutineEntry& e);
    void Kill(RoutineEntry& e);
    void DestroyFrames(RoutineEntry& e);
    bool IsDue(const RoutineEntry& e, const Time& time) const;

    std::vector<std::unique_ptr<RoutineEntry>> entries;
    std::unordered_map<uint64_t, RoutineEntry*> byId;
    // The live routines of each component (by its slot), so that stopping them does not walk
    // every routine of the game.
    std::unordered_map<uint32_t, std::vector<RoutineEntry*>> byOwner;
    void Forget(RoutineEntry& e);
    RoutineEntry* current = nullptr;
    const Time* clock = nullptr;
    uint64_t nextId = 1;
    bool ticking = false;
};

} // namespace sw
