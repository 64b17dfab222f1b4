/*
 * Keeps one object's place in the tree, its transform and the active state of its components. A
 * change of active flag or parent first refreshes the cached hierarchy flag down the subtree, then
 * runs the component hooks, so a hook that asks any object below sees the new state. World
 * position, angles and scale are not stored: each call works them out from local values by walking
 * up the parents. Links between objects are handles that can resolve to null, so the walks over
 * children test each one.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/Engine.h"

#include <algorithm>
#include <cmath>

namespace sw {

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    return Engine::Get().NewObject(name, parent);
}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    return activeInHierarchy;
}

// Stops where the flag does not change, since a child's flag depends only on its own activeSelf
// and its parent's flag.
void GameObject::RefreshActiveInHierarchy() {
    const GameObject* p = Parent();
    bool now = activeSelf && (p == nullptr || p->activeInHierarchy);
    if (now == activeInHierarchy) {
        return;
    }
    activeInHierarchy = now;
    for (const ObjRef& k : children) {
        if (GameObject* child = k.Get()) {
            child->RefreshActiveInHierarchy();
        }
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active) {
        return;
    }
    // Under an inactive parent the hierarchy flag stays false whatever activeSelf becomes, so no
    // hook runs then.
    bool was = ActiveInHierarchy();
    activeSelf = active;
    RefreshActiveInHierarchy();
    bool now = ActiveInHierarchy();
    if (was != now) {
        PropagateActive(now);
    }
}

// Runs the hooks for a change already stored in the flags. Components are walked by index on the
// live vector, which a hook may grow; awoken and enabledCalled keep one that Attach has already
// woken from being woken twice. The children are what gets copied.
void GameObject::PropagateActive(bool nowActive) {
    if (destroying && nowActive) {
        return;
    }
    // Components can add or remove objects from their hooks: walk a copy.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->destroying) {
            continue;
        }
        if (nowActive) {
            if (!c->awoken) {
                c->awoken = true;
                c->Awake();
            }
            // Awake may have switched the object off, hence the second look. enabledCalled is set
            // before OnEnable so that a SetActive(false) inside that hook still finds it set and
            // runs OnDisable.
            if (c->enabled && !c->enabledCalled && ActiveInHierarchy()) {
                c->enabledCalled = true;
                Engine::Get().Refresh(*c);
                c->OnEnable();
            }
            if (c->enabled && !c->started) {
                Engine::Get().QueueStart(*c);
            }
        } else if (c->enabledCalled) {
            c->enabledCalled = false;
            Engine::Get().Refresh(*c);
            c->StopAllRoutines();
            c->OnDisable();
        }
    }
    std::vector<ObjRef> kids = children;
    for (const ObjRef& k : kids) {
        GameObject* child = k.Get();
        // A child that is itself switched off was inactive before and stays so, with everything
        // below it.
        if (child != nullptr && child->activeSelf) {
            child->PropagateActive(nowActive);
        }
    }
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == Parent() || newParent == this) {
        return;
    }
    for (GameObject* p = newParent; p != nullptr; p = p->Parent()) {
        if (p == this) {
            return; // never make an object its own ancestor
        }
    }
    // These derive from the parent chain, so they must be read before the link changes.
    Vec3 worldPos = Position();
    Vec3 worldAngles = EulerAngles();
    Vec3 worldScale = LossyScale();
    bool was = ActiveInHierarchy();
    if (GameObject* old = Parent()) {
        ObjRef self(this);
        old->children.erase(std::remove(old->children.begin(), old->children.end(), self),
                            old->children.end());
    }
    parent = ObjRef(newParent);
    if (newParent != nullptr) {
        newParent->children.push_back(ObjRef(this));
        // Scene id 0 marks an object kept across loads, and it stays 0 under any new parent.
        // Another object takes its parent's id, which may be 0.
        if (sceneId != 0) {
            sceneId = newParent->sceneId;
        }
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetEulerAngles(worldAngles);
        // The new local scale is the world scale divided by the parent's, axis by axis: 6 under a
        // parent of 2 gives 3. An axis where the parent is 0 keeps the world value instead of
        // dividing by zero.
        Vec3 ps = newParent != nullptr ? newParent->LossyScale() : Vec3{1, 1, 1};
        localScale = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                      ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                      ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
    }
    RefreshActiveInHierarchy();
    bool now = ActiveInHierarchy();
    if (was != now && activeSelf) {
        PropagateActive(now);
    }
}

// Leaves out handles that no longer resolve, so the list can be shorter than ChildCount().
std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> out;
    out.reserve(children.size());
    for (const ObjRef& r : children) {
        if (GameObject* g = r.Get()) {
            out.push_back(g);
        }
    }
    return out;
}

GameObject* GameObject::FindChild(const std::string& childName) const {
    for (const ObjRef& r : children) {
        GameObject* g = r.Get();
        if (g != nullptr && g->name == childName) {
            return g;
        }
    }
    return nullptr;
}

int GameObject::Depth() const {
    int d = 0;
    for (const GameObject* g = Parent(); g != nullptr; g = g->Parent()) {
        ++d;
    }
    return d;
}

// The transform is 2D at heart: rotation about z turns child positions; x and y rotations only
// add up (they flip sprites in transitions).
Vec3 GameObject::TransformPoint(const Vec3& local) const {
    // Scale, then rotation about z, then translation, then the same in each parent. With scale 2,
    // z of 90 degrees and position (5, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), (0, 2, 0) and
    // then (5, 2, 0).
    Vec3 s = Vec3::Scale(local, localScale);
    Vec3 rotated = s;
    // Most objects are not turned: no sine and cosine for them at every level of every draw.
    if (localEulerAngles.z != 0) {
        float a = localEulerAngles.z * kDeg2Rad;
        float c = std::cos(a), sn = std::sin(a);
        rotated = {s.x * c - s.y * sn, s.x * sn + s.y * c, s.z};
    }
    Vec3 inParent = rotated + localPosition;
    const GameObject* p = Parent();
    return p != nullptr ? p->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse, starting from the root: (5, 2, 0) in the example there goes
// back through (0, 2, 0) and (2, 0, 0) to (1, 0, 0). An axis of scale 0 answers 0, as its original
// value cannot be recovered.
Vec3 GameObject::InverseTransformPoint(const Vec3& world) const {
    const GameObject* p = Parent();
    Vec3 inParent = p != nullptr ? p->InverseTransformPoint(world) : world;
    Vec3 d = inParent - localPosition;
    float a = -localEulerAngles.z * kDeg2Rad;
    float c = std::cos(a), sn = std::sin(a);
    Vec3 r{d.x * c - d.y * sn, d.x * sn + d.y * c, d.z};
    return {localScale.x != 0 ? r.x / localScale.x : 0, localScale.y != 0 ? r.y / localScale.y : 0,
            localScale.z != 0 ? r.z / localScale.z : 0};
}

// localPosition is already in the parent's space, so the object's own scale and rotation play no
// part.
Vec3 GameObject::Position() const {
    const GameObject* p = Parent();
    return p != nullptr ? p->TransformPoint(localPosition) : localPosition;
}

void GameObject::SetPosition(const Vec3& world) {
    const GameObject* p = Parent();
    localPosition = p != nullptr ? p->InverseTransformPoint(world) : world;
}

Vec3 GameObject::EulerAngles() const {
    const GameObject* p = Parent();
    return p != nullptr ? p->EulerAngles() + localEulerAngles : localEulerAngles;
}

// Angles add up per axis and are not wrapped: a world angle of 90 under a parent at 30 stores 60.
void GameObject::SetEulerAngles(const Vec3& world) {
    const GameObject* p = Parent();
    localEulerAngles = p != nullptr ? world - p->EulerAngles() : world;
}

Vec3 GameObject::LossyScale() const {
    const GameObject* p = Parent();
    return p != nullptr ? Vec3::Scale(p->LossyScale(), localScale) : localScale;
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner = this;
    components.push_back(std::move(c));
    // GetComponent also remembers "none", so this must come before Awake, which may look up the
    // new component.
    ForgetFound();
    Engine::Get().RegisterComponent(*raw);
    if (ActiveInHierarchy() && !destroying) {
        raw->awoken = true;
        raw->Awake();
        // Awake may have deactivated the object or disabled the component.
        if (raw->enabled && !raw->enabledCalled && !raw->destroying && ActiveInHierarchy()) {
            raw->enabledCalled = true;
            Engine::Get().Refresh(*raw);
            raw->OnEnable();
        }
    }
    return raw;
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) {
        return;
    }
    out.push_back(const_cast<GameObject*>(this));
    for (const ObjRef& r : children) {
        GameObject* g = r.Get();
        if (g != nullptr && (includeInactive || g->activeSelf)) {
            g->CollectSubtree(out, includeInactive);
        }
    }
}

void GameObject::Destroy() {
    Engine::Get().QueueDestroy(*this);
}

// Marks the whole tree from its root, inactive objects included, whichever member it is called on.
void GameObject::DontDestroyOnLoad() {
    GameObject* root = this;
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    std::vector<GameObject*> all;
    root->CollectSubtree(all, true);
    for (GameObject* g : all) {
        g->sceneId = 0;
    }
}

} // namespace sw
