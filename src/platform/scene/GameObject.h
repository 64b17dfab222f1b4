#pragma once

#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace sw {

// A named object of a scene: tag, active flag, parent and children, a transform, components.
// Created through GameObject::Create or Templates::Instantiate; owned by the engine.
class GameObject {
public:
    static GameObject* Create(const std::string& name = "GameObject", GameObject* parent = nullptr);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool CompareTag(const std::string& t) const { return tag == t; }

    // --- hierarchy ---
    GameObject* Parent() const { return parent.Get(); }
    // Keeps the local transform unless worldPositionStays.
    void SetParent(GameObject* newParent, bool worldPositionStays = false);
    std::vector<GameObject*> Children() const;
    size_t ChildCount() const { return children.size(); }
    GameObject* Child(size_t i) const { return children[i].Get(); }
    GameObject* FindChild(const std::string& childName) const;
    int Depth() const;

    // --- transform (rotations are Euler angles in degrees; world values derived from parents) ---
    Vec3 localPosition;
    Vec3 localEulerAngles;
    Vec3 localScale{1, 1, 1};

    Vec3 Position() const;
    void SetPosition(const Vec3& world);
    Vec3 EulerAngles() const;
    void SetEulerAngles(const Vec3& world);
    Vec3 LossyScale() const;
    // Maps a point from this object's local space to the world, and back.
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;

    // --- components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetOrAddComponent();
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Removed at the end of the frame, with its children.
    void Destroy();
    bool IsDestroying() const { return destroying; }
    // Kept when another scene replaces the current one.
    void DontDestroyOnLoad();
    int SceneId() const { return sceneId; }

    uint32_t SlotIndex() const { return slotIndex; }
    uint32_t SlotGeneration() const { return slotGeneration; }

private:
    friend class Engine;
    GameObject() = default;

    Component* Attach(std::unique_ptr<Component> c);
    void PropagateActive(bool nowActive);
    void RefreshActiveInHierarchy();
    void CollectSubtree(std::vector<GameObject*>& out, bool includeInactive) const;
    // The object and its descendants depth first, as CollectSubtree lists them, without the list;
    // stops when `visit` answers true, and answers whether it did.
    template <class Visit>
    bool VisitSubtree(bool includeInactive, Visit& visit) const;
    // One address per component type, to remember what GetComponent found.
    template <class T>
    static const void* TypeKey() {
        static const char key = 0;
        return &key;
    }
    // The components changed (added, going, gone): what GetComponent found is out of date.
    void ForgetFound() { found.clear(); }

    bool activeSelf = true;
    // activeSelf of this object and of all its parents, kept up to date by SetActive and
    // SetParent: the per-frame pass asks it of every component.
    bool activeInHierarchy = true;
    bool destroying = false;
    bool tornDown = false; // its destruction has begun
    int sceneId = 0;
    ObjRef parent;
    std::vector<ObjRef> children;
    // The answers of GetComponent (the component, or null for none) by type, until the components
    // change: the interface asks the same objects for the same components every frame. Declared
    // before the components so that it outlives them.
    struct Found {
        const void* type;
        const void* component;
    };
    mutable std::vector<Found> found;
    std::vector<std::unique_ptr<Component>> components;
    uint32_t slotIndex = 0;
    uint32_t slotGeneration = 0;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto c = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    const void* key = TypeKey<T>();
    for (const Found& f : found) {
        if (f.type == key) {
            return static_cast<T*>(const_cast<void*>(f.component));
        }
    }
    T* answer = nullptr;
    for (const auto& c : components) {
        if (c->destroying) {
            continue;
        }
        if (auto* t = dynamic_cast<T*>(c.get())) {
            answer = t;
            break;
        }
    }
    // A few types per object; an object asked for many forgets and starts again.
    if (found.size() >= 8) {
        found.clear();
    }
    found.push_back({key, answer});
    return answer;
}

template <class T>
T* GameObject::GetOrAddComponent() {
    if (T* t = GetComponent<T>()) {
        return t;
    }
    return AddComponent<T>();
}

template <class Visit>
bool GameObject::VisitSubtree(bool includeInactive, Visit& visit) const {
    if (!includeInactive && !ActiveInHierarchy()) {
        return false;
    }
    if (visit(*this)) {
        return true;
    }
    for (const ObjRef& r : children) {
        const GameObject* g = r.Get();
        if (g != nullptr && (includeInactive || g->activeSelf) && g->VisitSubtree(includeInactive, visit)) {
            return true;
        }
    }
    return false;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    auto visit = [&found](const GameObject& g) {
        return (found = g.GetComponent<T>()) != nullptr;
    };
    VisitSubtree(includeInactive, visit);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    auto visit = [&out](const GameObject& g) {
        for (const auto& c : g.components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroying) {
                out.push_back(t);
            }
        }
        return false;
    };
    VisitSubtree(includeInactive, visit);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g != nullptr; g = g->Parent()) {
        if (T* t = g->GetComponent<T>()) {
            return t;
        }
    }
    return nullptr;
}

} // namespace sw
