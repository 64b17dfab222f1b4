#pragma once

#include "foundation/BaseTransition.h"
#include "foundation/BaseTransition2D.h"
#include "foundation/BaseTransitionUI.h"
#include "platform/base/Random.h"

#include <algorithm>
#include <vector>

namespace sw {

class GameObject;

// The entry points other code uses to show and hide objects, and a few list and child helpers.
class BaseExtensionsUtilities {
public:
    // Shows `g` through its transition (interface first, then sprite, then mesh) and answers how
    // long that takes; without a transition it is just activated (0 s).
    static float TransitionIn(GameObject* g, bool skipWait = false, bool forceTransition = false);
    static float TransitionOut(GameObject* g, bool skipWait = false);
    static bool IsOnTransitionIn(GameObject* g);
    static bool IsOnTransitionOut(GameObject* g);
    static float RemoveWithTransition(GameObject* g, bool destroyOnEnd, bool destroyIfNoTransition);
    // The transition an object uses, or nullptr.
    static TransitionCore* GetTransition(GameObject* g);

    static BaseTransition* StartTransitionInCustom(GameObject* g, BaseTransition::TransitionInType type,
                                                   float wait, float time);
    static BaseTransition2D* StartTransitionInCustom(GameObject* g, BaseTransition2D::Transition2DInType type,
                                                     float wait, float time);
    static BaseTransitionUI* StartTransitionInCustom(GameObject* g, BaseTransitionUI::TransitionUIInType type,
                                                     float wait, float time);
    static BaseTransition* StartTransitionOutCustom(GameObject* g, BaseTransition::TransitionOutType type,
                                                    float wait, float time, bool destroy);
    static BaseTransition2D* StartTransitionOutCustom(GameObject* g,
                                                      BaseTransition2D::Transition2DOutType type, float wait,
                                                      float time, bool destroy);
    static BaseTransitionUI* StartTransitionOutCustom(GameObject* g,
                                                      BaseTransitionUI::TransitionUIOutType type, float wait,
                                                      float time, bool destroy);

    // Destroys every child, last first, now or at the end of the frame.
    static void RemoveChilds(GameObject* g, bool immediate);
    static void ActivateChilds(GameObject* g, bool active);

    template <class T>
    static void AddSingle(std::vector<T>& list, const T& element) {
        if (std::find(list.begin(), list.end(), element) == list.end()) {
            list.push_back(element);
        }
    }

    // Removes empty entries (handles that read as none, null pointers), from the end.
    template <class T>
    static void ClearNulls(std::vector<T>& list) {
        for (size_t i = list.size(); i-- > 0;) {
            if (!list[i]) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }

    // A uniformly chosen entry; `fallback` for a missing or empty list.
    template <class T>
    static T GetRandomElement(const std::vector<T>* list, T fallback = T{}) {
        if (list == nullptr || list->empty()) {
            return fallback;
        }
        return (*list)[static_cast<size_t>(Random::Range(0, static_cast<int>(list->size())))];
    }

    // Every order equally likely: each entry is swapped with one drawn from those not yet placed.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        for (int i = 0; i < n - 1; ++i) {
            int j = Random::Range(i, n);
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
        }
    }
};

} // namespace sw
