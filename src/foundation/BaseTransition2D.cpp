/*
 * Connects the shared transition core to a sprite, and translates the type numbers of sprite and
 * interface transitions into the core's motions.
 */
#include "foundation/BaseTransition2D.h"

#include "platform/scene/GameObject.h"

namespace sw {

// A table is needed because these types have no front, back or growZ: 5 means grow here but front
// among the mesh types.
TransitionCore::Op BaseTransition2D::OpOf(int32_t type) {
    static constexpr Op kOps[] = {
        Op::FADE,     Op::LEFT,        Op::RIGHT,    Op::DOWN,        Op::UP,
        Op::GROW,     Op::GROW_X,      Op::GROW_Y,   Op::ROTATE_X,    Op::ROTATE_X_CC,
        Op::ROTATE_Y, Op::ROTATE_Y_CC, Op::ROTATE_Z, Op::ROTATE_Z_CC,
    };
    // The bound must match the table's length; numbers outside it play a fade.
    return type >= 0 && type < 14 ? kOps[type] : Op::FADE;
}

void BaseTransition2D::InitTargets() {
    if (!spriteRenderer) {
        spriteRenderer = Ref<SpriteRenderer>(gameObject()->GetComponent<SpriteRenderer>());
    }
}

TransitionObjectData BaseTransition2D::ReadState() {
    ObjectData d;
    GameObject* g = gameObject();
    d.angle = g->localEulerAngles;
    d.pos = g->Position();
    d.scale = g->localScale;
    d.alpha = spriteRenderer ? spriteRenderer->color.a : 1.f;
    return d;
}

void BaseTransition2D::WriteAlpha(float alpha) {
    if (spriteRenderer) {
        spriteRenderer->color.a = alpha;
    }
}

void BaseTransition2D::WritePos(const Vec3& pos) {
    gameObject()->SetPosition(pos);
}

} // namespace sw
