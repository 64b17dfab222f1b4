/*
 * Runs the timed half of a layer's change. A derived class sets its animator state and calls
 * FinishTransform, which calls back its EndTransformIn or EndTransformOut.
 */
#include "presentation/tile/AnimatedLayer.h"

#include "platform/draw/Animator.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace sw {

void AnimatedLayer::Awake() {
    if (!sprite) {
        sprite = Ref<SpriteRenderer>(gameObject()->GetComponent<SpriteRenderer>());
    }
    if (!animator) {
        animator = Ref<Animator>(gameObject()->GetComponent<Animator>());
    }
}

void AnimatedLayer::SetAnimState(int value) {
    // Without an initialized animator the value is dropped, not kept for later.
    if (Animator* a = animator.Get(); a != nullptr && a->IsInitialized()) {
        a->SetInteger("AnimState", value);
    }
}

void AnimatedLayer::FinishTransform(bool in) {
    if (!gameObject()->ActiveSelf()) {
        return;
    }
    // The object is on but not running, so the end comes in this same call, before FinishTransform
    // returns.
    if (!IsActiveAndEnabled()) {
        if (in) {
            EndTransformIn();
        } else {
            EndTransformOut();
        }
    } else if (in) {
        // Nothing here cancels an earlier wait; the derived classes call StopAllRoutines before
        // they start a change.
        StartRoutine("WaitIn", WaitIn());
    } else {
        StartRoutine("WaitOut", WaitOut());
    }
}

Routine AnimatedLayer::WaitIn() {
    co_await Wait(transitionTime);
    EndTransformIn();
}

Routine AnimatedLayer::WaitOut() {
    co_await Wait(transitionTime);
    EndTransformOut();
}

} // namespace sw
