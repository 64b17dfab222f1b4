#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace sw {

class Component;
class GameObject;

namespace detail {
// Resolve a slot of the engine's tables; nullptr when the generation no longer matches.
Component* ResolveComponent(uint32_t index, uint32_t generation);
GameObject* ResolveObject(uint32_t index, uint32_t generation);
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
