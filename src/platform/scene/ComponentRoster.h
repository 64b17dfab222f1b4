#pragma once

#include "platform/base/Handle.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sw {

class Component;

// Some of the engine's components in the order they were created, whatever slots they occupy:
// those the per-frame passes call, those the draw list draws. The engine keeps only the active
// ones in, so hidden objects cost a walk nothing. One that joins during a walk is first visited
// in the next, unless it is only coming back from a rest before its turn: then it takes that turn,
// as if it had never left. One that leaves during a walk is not visited again in it.
class ComponentRoster {
public:
    // `order` is the component's creation number: the list is kept sorted by it. `keepTurn`: a
    // member back from a rest, visited in the walk under way if its turn has not come yet.
    void Join(uint64_t order, Ref<Component> component, bool keepTurn = false);
    void Leave(uint64_t order);
    void Clear();

    // Calls `visit` for every member, in creation order.
    template <class Visit>
    void Pass(Visit visit);

    size_t Size() const { return members.size() - vacated + joining.size(); }

private:
    struct Member {
        uint64_t order = 0;
        Ref<Component> component; // none once it left during a pass
    };
    static bool Earlier(const Member& a, const Member& b);
    // Takes in those that joined and drops those that left, keeping the creation order.
    void Settle();

    // Visits the first of those back from a rest whose turn in this walk has come.
    template <class Visit>
    void VisitAhead(Visit& visit);

    std::vector<Member> members;
    std::vector<Member> joining;
    // Back from a rest during the walk before their turn, in order; also in `joining`.
    std::vector<Member> ahead;
    size_t vacated = 0;
    bool walking = false;
    uint64_t cursor = 0; // the order of the member the walk is at
};

template <class Visit>
void ComponentRoster::Pass(Visit visit) {
    Settle();
    walking = true;
    // Joining goes to the side list meanwhile, so the members stay where they are.
    for (size_t i = 0; i < members.size(); ++i) {
        while (!ahead.empty() && ahead.front().order < members[i].order) {
            VisitAhead(visit);
        }
        cursor = members[i].order;
        if (Component* c = members[i].component.Get()) {
            visit(*c);
        }
    }
    while (!ahead.empty()) {
        VisitAhead(visit);
    }
    walking = false;
}

template <class Visit>
void ComponentRoster::VisitAhead(Visit& visit) {
    Member m = ahead.front();
    ahead.erase(ahead.begin());
    cursor = m.order;
    if (Component* c = m.component.Get()) {
        visit(*c);
    }
}

} // namespace sw
