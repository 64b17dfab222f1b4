/*
 * Connects the shared transition core to an interface rectangle, with alpha and input flags on the
 * canvas group and movement on the anchored position. ReadState takes the snapshot, LockGroup
 * changes the input flags and RestoreGroup puts them back from a snapshot. Reads and writes skip a
 * target that is not there.
 */
#include "foundation/BaseTransitionUI.h"

#include "foundation/BaseTransition2D.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace sw {

TransitionCore::Op BaseTransitionUI::InOp() const {
    // The interface enums follow the order of the 2D ones, so they share the table; reordering
    // either would select the wrong motion.
    return BaseTransition2D::OpOf(static_cast<int32_t>(transitionInType));
}

TransitionCore::Op BaseTransitionUI::OutOp() const {
    return BaseTransition2D::OpOf(static_cast<int32_t>(transitionOutType));
}

void BaseTransitionUI::InitTargets() {
    if (!canvasGroup) {
        canvasGroup = Ref<CanvasGroup>(gameObject()->GetOrAddComponent<CanvasGroup>());
    }
    if (!rectTransform) {
        rectTransform = Ref<RectTransform>(gameObject()->GetComponent<RectTransform>());
    }
}

TransitionObjectData BaseTransitionUI::ReadState() {
    ObjectData d;
    GameObject* g = gameObject();
    d.angle = g->localEulerAngles;
    d.scale = g->localScale;
    if (rectTransform) {
        d.pos = {rectTransform->anchoredPosition.x, rectTransform->anchoredPosition.y, 0};
    }
    if (canvasGroup) {
        d.alpha = canvasGroup->alpha;
        d.canvasInteractable = canvasGroup->interactable;
        d.canvasIgnoreParentGroup = canvasGroup->ignoreParentGroups;
    }
    return d;
}

void BaseTransitionUI::WriteAlpha(float alpha) {
    if (canvasGroup) {
        canvasGroup->alpha = alpha;
    }
}

void BaseTransitionUI::WritePos(const Vec3& pos) {
    if (rectTransform) {
        rectTransform->anchoredPosition = {pos.x, pos.y};
    }
}

// In a parent of 800 by 600, LEFT and RIGHT give 800 and the other motions 600. The parent's
// rectangle comes first; its canvas is asked only when it has no rectangle.
float BaseTransitionUI::MoveDistance(Op op) const {
    // One parent width (or height) away: the panel starts or ends just outside its parent.
    Vec2 size;
    if (GameObject* parent = gameObject()->Parent()) {
        if (auto* pr = parent->GetComponent<RectTransform>()) {
            size = pr->Size();
        } else if (auto* canvas = parent->GetComponent<Canvas>()) {
            size = canvas->Size();
        }
    }
    return (op == Op::LEFT || op == Op::RIGHT) ? size.x : size.y;
}

// Overwrites both flags, so the snapshot to restore from must be taken earlier; one taken
// afterwards would leave the group not interactable.
void BaseTransitionUI::LockGroup() {
    if (canvasGroup) {
        canvasGroup->interactable = false;
        canvasGroup->ignoreParentGroups = true;
    }
}

// Restores the saved values rather than fixed ones, so a group that was not interactable before
// stays that way.
void BaseTransitionUI::RestoreGroup(const ObjectData& d) {
    if (canvasGroup) {
        canvasGroup->interactable = d.canvasInteractable;
        canvasGroup->ignoreParentGroups = d.canvasIgnoreParentGroup;
    }
}

} // namespace sw
