/*
 * Resolves the group settings that apply to an object by walking from it up to the root. Alphas
 * multiply, while the two flags act as a logical and, so the first enabled group that says no
 * settles the answer.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/GameObject.h"

namespace sw {

float CanvasGroup::EffectiveAlpha(const GameObject* g) {
    float a = 1;
    for (; g != nullptr; g = g->Parent()) {
        if (auto* cg = g->GetComponent<CanvasGroup>(); cg != nullptr && cg->IsEnabled()) {
            a *= cg->alpha;
            // This group's alpha is already counted; only those above are cut off: 0.5 here under
            // 0.4 gives 0.5, not 0.2.
            if (cg->ignoreParentGroups) {
                break;
            }
        }
    }
    return a;
}

bool CanvasGroup::EffectiveInteractable(const GameObject* g) {
    for (; g != nullptr; g = g->Parent()) {
        if (auto* cg = g->GetComponent<CanvasGroup>(); cg != nullptr && cg->IsEnabled()) {
            if (!cg->interactable) {
                return false;
            }
            if (cg->ignoreParentGroups) {
                break;
            }
        }
    }
    return true;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject* g) {
    for (; g != nullptr; g = g->Parent()) {
        if (auto* cg = g->GetComponent<CanvasGroup>(); cg != nullptr && cg->IsEnabled()) {
            if (!cg->blocksRaycasts) {
                return false;
            }
            if (cg->ignoreParentGroups) {
                break;
            }
        }
    }
    return true;
}

} // namespace sw
