#include "ui/SaveNotice.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "foundation/BaseExtensionsUtilities.h"
#include "platform/scene/GameObject.h"

namespace sw {

void SaveNotice::Follow() {
    GameObject* g = gameObject();
    bool failing = Hub()->State().autosaveFailing;
    bool up = g->ActiveSelf() && !BaseExtensionsUtilities::IsOnTransitionOut(g);
    if (failing && !up) {
        BaseExtensionsUtilities::TransitionIn(g);
    } else if (!failing && up) {
        BaseExtensionsUtilities::TransitionOut(g);
    }
}

} // namespace sw
