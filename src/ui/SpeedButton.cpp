/*
 * Follows the speed state every frame: the button's alpha is written directly, while the mark gets
 * a transition only when its visibility and the state disagree.
 */
#include "ui/SpeedButton.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "foundation/BaseExtensionsUtilities.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIImage.h"

namespace sw {

void SpeedButton::Update() {
    bool fast = Hub()->State().speedUp;
    if (UIImage* i = image.Get()) {
        i->color = Color(1, 1, 1, fast ? 0.5f : 1.f);
    }
    GameObject* mark = speedActiveObject.Get();
    if (mark == nullptr) {
        return;
    }
    if (fast) {
        // A mark still leaving is called back in; one already up is left alone, so its transition
        // is not restarted each frame.
        if (!mark->ActiveSelf() || BaseExtensionsUtilities::IsOnTransitionOut(mark)) {
            BaseExtensionsUtilities::TransitionIn(mark);
        }
    } else if (mark->ActiveSelf() && !BaseExtensionsUtilities::IsOnTransitionOut(mark)) {
        BaseExtensionsUtilities::TransitionOut(mark);
    }
}

void SpeedButton::OnEnable() {
    HideMarkAtOnce();
}

void SpeedButton::OnDisable() {
    HideMarkAtOnce();
}

void SpeedButton::HideMarkAtOnce() {
    if (GameObject* mark = speedActiveObject.Get()) {
        // No transition here; Update brings the mark in again if the game is still fast.
        mark->SetActive(false);
    }
}

} // namespace sw
