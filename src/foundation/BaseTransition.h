#pragma once

#include "foundation/TransitionCore.h"
#include "platform/base/Handle.h"
#include "platform/draw/MeshRenderer.h"

#include <cstdint>

namespace sw {

// Show/hide animation for objects drawn with a mesh and a material: alpha on the material colour,
// world position moved by `transitionMove`.
class BaseTransition : public TransitionCore {
public:
    enum class TransitionInType : int32_t {
        fade,
        left,
        right,
        down,
        up,
        front,
        back,
        grow,
        growX,
        growY,
        growZ,
        rotateX,
        rotateX_CC,
        rotateY,
        rotateY_CC,
        rotateZ,
        rotateZ_CC,
    };
    enum class TransitionOutType : int32_t {
        fade,
        left,
        right,
        down,
        up,
        front,
        back,
        shrink,
        shrinkX,
        shrinkY,
        shrinkZ,
        rotateX,
        rotateX_CC,
        rotateY,
        rotateY_CC,
        rotateZ,
        rotateZ_CC,
    };

    Ref<MeshRenderer> meshRenderer; // found among the children when not set
    TransitionInType transitionInType = TransitionInType::fade;
    TransitionOutType transitionOutType = TransitionOutType::fade;

protected:
    Op InOp() const override { return static_cast<Op>(transitionInType); }
    Op OutOp() const override { return static_cast<Op>(transitionOutType); }
    void InitTargets() override;
    ObjectData ReadState() override;
    void WriteAlpha(float alpha) override;
    void WritePos(const Vec3& pos) override;
};

} // namespace sw
