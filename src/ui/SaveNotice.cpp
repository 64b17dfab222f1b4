/*
 * Follow sets the notice's height, then starts its way in or out when the autosave state and what
 * is on screen disagree.
 */
#include "ui/SaveNotice.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "foundation/BaseExtensionsUtilities.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace sw {

void SaveNotice::Follow(float above) {
    GameObject* g = gameObject();
    auto* rt = g->GetComponent<RectTransform>();
    if (rt != nullptr && !BaseExtensionsUtilities::IsOnTransitionIn(g) &&
        !BaseExtensionsUtilities::IsOnTransitionOut(g)) {
        // With a rest of 20, nothing below gives 20 and a card ending at 150 gives 170. The
        // position is not written during a transition.
        rt->anchoredPosition.y = above > 0 ? above + rest : rest;
    }
    bool failing = Hub()->State().autosaveFailing;
    bool up = g->ActiveSelf() && !BaseExtensionsUtilities::IsOnTransitionOut(g);
    if (failing && !up) {
        BaseExtensionsUtilities::TransitionIn(g);
    } else if (!failing && up) {
        BaseExtensionsUtilities::TransitionOut(g);
    }
}

bool SaveNotice::Wanted() const {
    return gameObject()->ActiveSelf() || Hub()->State().autosaveFailing;
}

} // namespace sw
