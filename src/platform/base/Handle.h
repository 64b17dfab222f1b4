#pragma once

#include "platform/base/SlotTable.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace sw {

class Component;
class GameObject;

namespace detail {
// The engine's tables, read by every handle without a call (none before the engine exists).
extern const SlotTable<Component*>* componentSlots;
extern const SlotTable<std::unique_ptr<GameObject>>* objectSlots;

// Resolve a slot of the engine's tables; nullptr when the generation no longer matches.
inline Component* ResolveComponent(uint32_t index, uint32_t generation) {
    Component* const* c = componentSlots != nullptr ? componentSlots->Find(index, generation) : nullptr;
    return c != nullptr ? *c : nullptr;
}
inline GameObject* ResolveObject(uint32_t index, uint32_t generation) {
    const std::unique_ptr<GameObject>* g =
        objectSlots != nullptr ? objectSlots->Find(index, generation) : nullptr;
    return g != nullptr ? g->get() : nullptr;
}
} // namespace detail

// A reference to a component that survives its target: once the component (or its object) is
// destroyed, it reads as none. Index plus generation; zero is none.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* component);
    // A reference to a derived component reads as one to its base (a logic as the interface the
    // rules know it by).
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : index(other.index), generation(other.generation) {}

    T* Get() const {
        return generation == 0 ? nullptr : static_cast<T*>(detail::ResolveComponent(index, generation));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return index == o.index && generation == o.generation; }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { index = generation = 0; }

    template <class U>
    Ref<U> As() const {
        Ref<U> r;
        r.index = index;
        r.generation = generation;
        return r;
    }

    uint32_t index = 0;
    uint32_t generation = 0;
};

// The same for scene objects.
class ObjRef {
public:
    ObjRef() = default;
    ObjRef(std::nullptr_t) {}
    ObjRef(GameObject* object);

    GameObject* Get() const { return generation == 0 ? nullptr : detail::ResolveObject(index, generation); }
    GameObject* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ObjRef& o) const { return index == o.index && generation == o.generation; }
    void Reset() { index = generation = 0; }

    uint32_t index = 0;
    uint32_t generation = 0;
};

} // namespace sw
