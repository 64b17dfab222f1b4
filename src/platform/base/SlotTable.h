#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace sw {

// A table of live things addressed by handles (scene objects, components, routines): an index plus
// the generation of its slot. A freed slot's generation moves on, so that no handle to what it
// held resolves again, and the slot is taken by the next newcomer. Slot 0 stays empty: a zero
// handle is none. `P` is what a slot holds: an owning pointer, or a plain one.
template <class P>
class SlotTable {
public:
    SlotTable() { slots.emplace_back(); }

    // Puts `item` in a free slot (the last one freed first) and answers its index.
    uint32_t Take(P item) {
        uint32_t index;
        if (!unused.empty()) {
            index = unused.back();
            unused.pop_back();
        } else {
            index = static_cast<uint32_t>(slots.size());
            slots.emplace_back();
        }
        slots[index].item = std::move(item);
        return index;
    }

    // Empties the slot and answers what it held.
    P Free(uint32_t index) {
        Slot& s = slots[index];
        ++s.generation;
        unused.push_back(index);
        return std::exchange(s.item, P{});
    }

    // Every slot emptied and moved to a new generation; the lowest index is taken first again.
    void Clear() {
        unused.clear();
        for (uint32_t i = static_cast<uint32_t>(slots.size()); i-- > 1;) {
            slots[i].item = P{};
            ++slots[i].generation;
            unused.push_back(i);
        }
    }

    // What the handle names, or none once its slot has moved on.
    const P* Find(uint32_t index, uint32_t generation) const {
        if (index == 0 || index >= slots.size() || slots[index].generation != generation) {
            return nullptr;
        }
        return &slots[index].item;
    }
    uint32_t Generation(uint32_t index) const { return slots[index].generation; }

    // Every slot in index order, with what it holds (empty ones too, as P{}).
    size_t Span() const { return slots.size(); }
    const P& At(size_t index) const { return slots[index].item; }
    size_t Count() const { return slots.size() - 1 - unused.size(); }

private:
    struct Slot {
        P item{};
        uint32_t generation = 1;
    };
    std::vector<Slot> slots;
    std::vector<uint32_t> unused;
};

} // namespace sw
