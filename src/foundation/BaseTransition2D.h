/*
 * Adapts the shared show/hide core to sprites. Both type enums become core motions by their
 * number, through a static function that the interface transitions use too, and the remaining
 * overrides let the core read and write the sprite's state.
 */
#pragma once

#include "foundation/TransitionCore.h"
#include "platform/base/Handle.h"
#include "platform/draw/SpriteRenderer.h"

#include <cstdint>

namespace sw {

// Show/hide animation for sprites: alpha on the sprite colour, world position moved by
// `transitionMove`.
class BaseTransition2D : public TransitionCore {
public:
    // The values index the table in OpOf, so a new one needs an entry at the same place there and
    // a larger bound.
    enum class Transition2DInType : int32_t {
        fade,
        left,
        right,
        down,
        up,
        grow,
        growX,
        growY,
        rotateX,
        rotateX_CC,
        rotateY,
        rotateY_CC,
        rotateZ,
        rotateZ_CC,
    };
    // Keeps the order of the in types: shrink is 5, as grow is, and both give Op::GROW.
    enum class Transition2DOutType : int32_t {
        fade,
        left,
        right,
        down,
        up,
        shrink,
        shrinkX,
        shrinkY,
        rotateX,
        rotateX_CC,
        rotateY,
        rotateY_CC,
        rotateZ,
        rotateZ_CC,
    };

    // Taken from the same object by InitTargets when not set.
    Ref<SpriteRenderer> spriteRenderer;
    Transition2DInType transitionInType = Transition2DInType::fade;
    Transition2DOutType transitionOutType = Transition2DOutType::fade;

    // The shared motion for a 2D or interface type number.
    static Op OpOf(int32_t type);

protected:
    Op InOp() const override { return OpOf(static_cast<int32_t>(transitionInType)); }
    Op OutOp() const override { return OpOf(static_cast<int32_t>(transitionOutType)); }
    void InitTargets() override;
    ObjectData ReadState() override;
    void WriteAlpha(float alpha) override;
    void WritePos(const Vec3& pos) override;
};

} // namespace sw
