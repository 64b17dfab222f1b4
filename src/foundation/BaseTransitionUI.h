#pragma once

#include "foundation/TransitionCore.h"
#include "platform/base/Handle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

#include <cstdint>

namespace sw {

// Show/hide animation for interface rectangles: alpha on the canvas group, the anchored position
// moved by the parent's width or height. The group ignores input while it moves.
class BaseTransitionUI : public TransitionCore {
public:
    enum class TransitionUIInType : int32_t {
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
    enum class TransitionUIOutType : int32_t {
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

    BaseTransitionUI() { useScaledTime = false; }

    TransitionUIInType transitionInType = TransitionUIInType::fade;
    TransitionUIOutType transitionOutType = TransitionUIOutType::fade;
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> rectTransform;

protected:
    Op InOp() const override;
    Op OutOp() const override;
    void InitTargets() override;
    ObjectData ReadState() override;
    void WriteAlpha(float alpha) override;
    void WritePos(const Vec3& pos) override;
    float MoveDistance(Op op) const override;
    void LockGroup() override;
    void RestoreGroup(const ObjectData& d) override;
};

} // namespace sw
