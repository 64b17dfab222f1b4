/*
 * Shows, hides and removes objects through whichever transition component they carry, and switches
 * or destroys their children. The general calls ask GetTransition for the component and fall back
 * to plain activation, deactivation or destruction when there is none. The custom calls instead
 * pick the component type from the enum they are given, add it if needed, fill in its settings and
 * start it. The returned seconds let a caller schedule what follows; nothing here waits.
 */
#include "foundation/BaseExtensionsUtilities.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace sw {

// The order decides which component answers when an object carries several: interface, then
// sprite, then mesh. The general show, hide and status calls then deal with that one alone.
TransitionCore* BaseExtensionsUtilities::GetTransition(GameObject* g) {
    if (g == nullptr) {
        return nullptr;
    }
    if (auto* ui = g->GetComponent<BaseTransitionUI>()) {
        return ui;
    }
    if (auto* t2 = g->GetComponent<BaseTransition2D>()) {
        return t2;
    }
    return g->GetComponent<BaseTransition>();
}

float BaseExtensionsUtilities::TransitionIn(GameObject* g, bool skipWait, bool forceTransition) {
    if (g == nullptr) {
        return 0;
    }
    TransitionCore* t = GetTransition(g);
    // GetTransition also gives nullptr for a null object, which is why the object was checked
    // first: this branch uses it.
    if (t == nullptr) {
        g->SetActive(true);
        return 0;
    }
    t->StartTransitionIn(skipWait, forceTransition);
    return t->transitionInWait + t->transitionInTime;
}

float BaseExtensionsUtilities::TransitionOut(GameObject* g, bool skipWait) {
    if (g == nullptr) {
        return 0;
    }
    TransitionCore* t = GetTransition(g);
    if (t == nullptr) {
        g->SetActive(false);
        return 0;
    }
    t->StartTransitionOut(skipWait);
    return t->transitionOutWait + t->transitionOutTime;
}

// A null object or one without a transition counts as not running, so callers need no check of
// their own.
bool BaseExtensionsUtilities::IsOnTransitionIn(GameObject* g) {
    TransitionCore* t = GetTransition(g);
    return t != nullptr && t->onTransitionIn;
}

bool BaseExtensionsUtilities::IsOnTransitionOut(GameObject* g) {
    TransitionCore* t = GetTransition(g);
    return t != nullptr && t->onTransitionOut;
}

// Without a transition and with destroyIfNoTransition false, the object is left exactly as it is;
// it is not even deactivated, unlike in TransitionOut.
float BaseExtensionsUtilities::RemoveWithTransition(GameObject* g, bool destroyOnEnd,
                                                    bool destroyIfNoTransition) {
    if (g == nullptr) {
        return 0;
    }
    TransitionCore* t = GetTransition(g);
    if (t == nullptr) {
        if (destroyIfNoTransition) {
            g->Destroy();
        }
        return 0;
    }
    // Set before the start, so the hide begins with the right ending. The flag stays on the
    // component afterwards and replaces any earlier choice. A wait of 0.5 and a time of 1 then
    // return 1.5.
    t->transitionOutDestroy = destroyOnEnd;
    t->StartTransitionOut(false);
    return t->transitionOutWait + t->transitionOutTime;
}

namespace {

// Settings go in before the start, because the start call itself carries only the two flags: keep
// the wait, and force the show. They overwrite what the component held, so later shows through
// TransitionIn use them too.
template <class T, class InType>
T* StartIn(GameObject* g, InType type, float wait, float time) {
    if (g == nullptr) {
        return nullptr;
    }
    T* t = g->GetOrAddComponent<T>();
    t->transitionInWait = wait;
    t->transitionInTime = time;
    t->transitionInType = type;
    t->StartTransitionIn(false, true);
    return t;
}

// With guard set, the component is returned untouched: the new type, times and destroy flag are
// dropped, not queued. A non-null result therefore doesn't prove that a hide was started.
template <class T, class OutType>
T* StartOut(GameObject* g, OutType type, float wait, float time, bool destroy, bool guard) {
    if (g == nullptr) {
        return nullptr;
    }
    T* t = g->GetOrAddComponent<T>();
    if (!guard) {
        t->transitionOutWait = wait;
        t->transitionOutTime = time;
        t->transitionOutType = type;
        t->transitionOutDestroy = destroy;
        t->StartTransitionOut(false);
    }
    return t;
}

} // namespace

BaseTransition* BaseExtensionsUtilities::StartTransitionInCustom(GameObject* g,
                                                                 BaseTransition::TransitionInType type,
                                                                 float wait, float time) {
    return StartIn<BaseTransition>(g, type, wait, time);
}

BaseTransition2D* BaseExtensionsUtilities::StartTransitionInCustom(GameObject* g,
                                                                   BaseTransition2D::Transition2DInType type,
                                                                   float wait, float time) {
    return StartIn<BaseTransition2D>(g, type, wait, time);
}

BaseTransitionUI* BaseExtensionsUtilities::StartTransitionInCustom(GameObject* g,
                                                                   BaseTransitionUI::TransitionUIInType type,
                                                                   float wait, float time) {
    return StartIn<BaseTransitionUI>(g, type, wait, time);
}

// The mesh and sprite variants leave a running show alone; the interface variant a running hide.
BaseTransition* BaseExtensionsUtilities::StartTransitionOutCustom(GameObject* g,
                                                                  BaseTransition::TransitionOutType type,
                                                                  float wait, float time, bool destroy) {
    // Looked up before StartOut can add a component, so an object that has none yet counts as not
    // guarded and its hide starts.
    auto* existing = g != nullptr ? g->GetComponent<BaseTransition>() : nullptr;
    return StartOut<BaseTransition>(g, type, wait, time, destroy,
                                    existing != nullptr && existing->onTransitionIn);
}

BaseTransition2D*
BaseExtensionsUtilities::StartTransitionOutCustom(GameObject* g, BaseTransition2D::Transition2DOutType type,
                                                  float wait, float time, bool destroy) {
    auto* existing = g != nullptr ? g->GetComponent<BaseTransition2D>() : nullptr;
    return StartOut<BaseTransition2D>(g, type, wait, time, destroy,
                                      existing != nullptr && existing->onTransitionIn);
}

BaseTransitionUI*
BaseExtensionsUtilities::StartTransitionOutCustom(GameObject* g, BaseTransitionUI::TransitionUIOutType type,
                                                  float wait, float time, bool destroy) {
    // A second call while the first hide runs changes nothing, so the first call's times and
    // destroy flag stand. A running show doesn't block the hide.
    auto* existing = g != nullptr ? g->GetComponent<BaseTransitionUI>() : nullptr;
    return StartOut<BaseTransitionUI>(g, type, wait, time, destroy,
                                      existing != nullptr && existing->onTransitionOut);
}

void BaseExtensionsUtilities::RemoveChilds(GameObject* g, bool immediate) {
    if (g == nullptr) {
        return;
    }
    // The loop walks its own copy of the list, because destroying a child at once can change the
    // parent's list during the walk.
    std::vector<GameObject*> kids = g->Children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if (immediate) {
            Engine::Get().DestroyImmediate(**it);
        } else {
            (*it)->Destroy();
        }
    }
}

// Reaches direct children only; the object's own active state isn't touched.
void BaseExtensionsUtilities::ActivateChilds(GameObject* g, bool active) {
    if (g == nullptr) {
        return;
    }
    for (GameObject* child : g->Children()) {
        child->SetActive(active);
    }
}

} // namespace sw
