/*
 * Keeps components sorted by creation number while a walk may be under way. Join and Leave do not
 * move the members: newcomers wait in a side list and leavers only have their handle emptied.
 * Settle applies both before the next walk.
 */
#include "platform/scene/ComponentRoster.h"

#include "platform/scene/Component.h"

#include <algorithm>

namespace sw {

bool ComponentRoster::Earlier(const Member& a, const Member& b) {
    return a.order < b.order;
}

void ComponentRoster::Join(uint64_t order, Ref<Component> component, bool keepTurn) {
    joining.push_back({order, component});
    // With the walk at 5, a returning 8 still gets its turn, while a returning 3 waits for the
    // next walk.
    if (keepTurn && walking && order > cursor) {
        Member m{order, component};
        ahead.insert(std::upper_bound(ahead.begin(), ahead.end(), m, Earlier), m);
    }
}

void ComponentRoster::Leave(uint64_t order) {
    auto it = std::lower_bound(members.begin(), members.end(), Member{order, {}}, Earlier);
    // A component that left and joined again has an emptied entry here and a live one in the side
    // list, so an emptied match must fall through to the search below.
    if (it != members.end() && it->order == order && it->component.generation != 0) {
        it->component.Reset();
        ++vacated;
        return;
    }
    auto same = [order](const Member& m) {
        return m.order == order;
    };
    auto j = std::find_if(joining.begin(), joining.end(), same);
    if (j != joining.end()) {
        joining.erase(j);
    }
    auto a = std::find_if(ahead.begin(), ahead.end(), same);
    if (a != ahead.end()) {
        ahead.erase(a);
    }
}

void ComponentRoster::Clear() {
    members.clear();
    joining.clear();
    ahead.clear();
    vacated = 0;
    walking = false;
}

void ComponentRoster::Settle() {
    if (vacated > 0) {
        // Done before the merge, so that an emptied entry does not remain beside the new one of
        // the same order.
        members.erase(std::remove_if(members.begin(), members.end(),
                                     [](const Member& m) { return m.component.generation == 0; }),
                      members.end());
        vacated = 0;
    }
    if (!joining.empty()) {
        // Components join in any order, but the merge needs both halves sorted: members 2, 7 and
        // joining 9, 4 become 2, 4, 7, 9.
        std::sort(joining.begin(), joining.end(), Earlier);
        size_t before = members.size();
        members.insert(members.end(), joining.begin(), joining.end());
        std::inplace_merge(members.begin(), members.begin() + static_cast<std::ptrdiff_t>(before),
                           members.end(), Earlier);
        joining.clear();
    }
}

} // namespace sw
