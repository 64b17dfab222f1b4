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
// in the next; one that leaves during a walk is not visited again in it.
class ComponentRoster {
public:
    // `order` is the component's creation number: the list is kept sorted by it.
    void Join(uint64_t order, Ref<Component> component);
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

    std::vector<Member> members;
    std::vector<Member> joining;
    size_t vacated = 0;
};

template <class Visit>
void ComponentRoster::Pass(Visit visit) {
    Settle();
    // Joining goes to the side list meanwhile, so the members stay where they are.
    for (size_t i = 0; i < members.size(); ++i) {
        if (Component* c = members[i].component.Get()) {
            visit(*c);
        }
    }
}

} // namespace sw
