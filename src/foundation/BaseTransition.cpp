/*
 * Gives the shared transition core its access to a mesh object: finding the renderer, taking a
 * snapshot of angle, position, scale and alpha, and writing alpha and world position back.
 */
#include "foundation/BaseTransition.h"

#include "platform/scene/GameObject.h"

namespace sw {

void BaseTransition::InitTargets() {
    if (!meshRenderer) {
        meshRenderer = Ref<MeshRenderer>(gameObject()->GetComponentInChildren<MeshRenderer>(true));
    }
}

TransitionObjectData BaseTransition::ReadState() {
    ObjectData d;
    GameObject* g = gameObject();
    d.angle = g->localEulerAngles;
    d.pos = g->Position();
    d.scale = g->localScale;
    // Without a renderer the object counts as opaque.
    d.alpha = meshRenderer ? meshRenderer->material.color.a : 1.f;
    return d;
}

void BaseTransition::WriteAlpha(float alpha) {
    if (meshRenderer) {
        meshRenderer->material.color.a = alpha;
    }
}

void BaseTransition::WritePos(const Vec3& pos) {
    gameObject()->SetPosition(pos);
}

} // namespace sw
