#pragma once

#include "platform/scene/Component.h"

namespace sw {

class GameObject;

// Alpha and interactability for a rectangle and everything under it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The product of the alphas of every group from `g` up to the first that ignores its parents.
    static float EffectiveAlpha(const GameObject* g);
    static bool EffectiveInteractable(const GameObject* g);
    static bool EffectiveBlocksRaycasts(const GameObject* g);
};

} // namespace sw
