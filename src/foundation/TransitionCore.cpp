/*
 * Shows and hides an object by blending between two states: its rest state, read when the
 * transition starts, and a displaced copy of it. Entry runs from the copy to rest; exit runs from
 * rest to the copy, after which the object is deactivated and put back at rest, ready for the next
 * entry. Update moves the clock of whichever direction is running. Starting the opposite
 * direction, or being disabled midway, restores the rest state first.
 */
#include "foundation/TransitionCore.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace sw {

namespace {
// Alpha always follows the in-out cubic, whatever the movement's easing.
float AlphaCurve(float t) {
    // Two cubic pieces that meet at 0.5: t = 0.25 gives 0.0625 and t = 0.75 gives 0.9375.
    if (t < 0.5f) {
        return 4 * t * t * t;
    }
    float u = 2 * t - 2;
    return (u * u * u + 2) / 2;
}
} // namespace

void TransitionCore::WriteAngle(const Vec3& angle) {
    gameObject()->localEulerAngles = angle;
}
void TransitionCore::WriteScale(const Vec3& scale) {
    gameObject()->localScale = scale;
}
float TransitionCore::MoveDistance(Op) const {
    return transitionMove;
}

// Displaces `otherData` and flags what the transition will change. The sign flips between entry
// and exit so that both travel the same way: LEFT with a distance of 5 enters from x + 5 and
// leaves toward x - 5. The grow cases need no sign, since zero scale is the far end both ways.
void TransitionCore::Offset(Op op, bool in) {
    float sign = in ? 1.f : -1.f;
    float d = MoveDistance(op);
    ObjectData& o = otherData;
    switch (op) {
    case Op::FADE:
        // Alpha is prepared by the callers, because a fade can be combined with any other
        // operation.
        return;
    case Op::LEFT:
        o.pos.x += sign * d;
        posChange = true;
        return;
    case Op::RIGHT:
        o.pos.x -= sign * d;
        posChange = true;
        return;
    case Op::DOWN:
        o.pos.y += sign * d;
        posChange = true;
        return;
    case Op::UP:
        o.pos.y -= sign * d;
        posChange = true;
        return;
    case Op::FRONT:
        o.pos.z += sign * d;
        posChange = true;
        return;
    case Op::BACK:
        o.pos.z -= sign * d;
        posChange = true;
        return;
    case Op::GROW:
        o.scale = {0, 0, 0};
        scaleChange = true;
        return;
    case Op::GROW_X:
        o.scale.x = 0;
        scaleChange = true;
        return;
    case Op::GROW_Y:
        o.scale.y = 0;
        scaleChange = true;
        return;
    case Op::GROW_Z:
        o.scale.z = 0;
        scaleChange = true;
        return;
    case Op::ROTATE_X:
        o.angle.x += sign * 180;
        break;
    case Op::ROTATE_X_CC:
        o.angle.x -= sign * 180;
        break;
    case Op::ROTATE_Y:
        o.angle.y += sign * 180;
        break;
    case Op::ROTATE_Y_CC:
        o.angle.y -= sign * 180;
        break;
    case Op::ROTATE_Z:
        o.angle.z += sign * 180;
        break;
    case Op::ROTATE_Z_CC:
        o.angle.z -= sign * 180;
        break;
    }
    // Only the rotations break out of the switch; the other cases have returned by now.
    angleChange = true;
}

void TransitionCore::StartTransitionIn(bool skipWait, bool forceTransition) {
    InitTargets();
    // An interrupted exit is put back first, otherwise its half-way values would be read below as
    // the rest state.
    if (onTransitionOut) {
        RestoreOriginalData();
        onTransitionOut = false;
    }
    GameObject* g = gameObject();
    // Read before SetActive, which would hide the difference: an object already visible does not
    // enter again unless forced.
    bool wasActive = g->ActiveInHierarchy();
    g->SetActive(true);
    if (onTransitionIn || (wasActive && !forceTransition)) {
        return;
    }
    onTransitionIn = true;
    // Skipping the wait means starting the clock at its end, so Advance needs no special case.
    time = skipWait ? transitionInWait : 0;
    // Read before LockGroup, since RestoreGroup is later given this data to undo the lock.
    originalData = ReadState();
    otherData = originalData;
    LockGroup();
    posChange = alphaChange = angleChange = scaleChange = false;
    Op op = InOp();
    if (transitionInFade || op == Op::FADE) {
        otherData.alpha = 0;
        WriteAlpha(0);
        alphaChange = true;
    }
    Offset(op, true);
    if (transitionInTime != 0 || (transitionInWait != 0 && !skipWait)) {
        // Applies the starting pose at once, so the object does not show at rest during the wait.
        UpdateValues(transitionInEasingType, otherData, originalData, 0);
    } else {
        EndTransitionIn();
    }
}

void TransitionCore::StartTransitionOut(bool skipWait) {
    InitTargets();
    if (onTransitionIn) {
        RestoreOriginalData();
        onTransitionIn = false;
    }
    GameObject* g = gameObject();
    // An object that is not visible has nothing to animate, so the exit is completed on the spot,
    // including the destroy. Inactive in the hierarchy may be due to a parent alone, so the
    // object's own flag is cleared too.
    if (!g->ActiveInHierarchy()) {
        g->SetActive(false);
        if (onTransitionOut) {
            RestoreOriginalData();
        }
        onTransitionOut = false;
        if (transitionOutDestroy) {
            g->Destroy();
        }
        return;
    }
    // A repeated call lets the running exit go on instead of restarting it.
    if (onTransitionOut) {
        return;
    }
    onTransitionOut = true;
    originalData = ReadState();
    otherData = originalData;
    LockGroup();
    time = skipWait ? transitionOutWait : 0;
    posChange = alphaChange = angleChange = scaleChange = false;
    Op op = OutOp();
    if (transitionOutFade || op == Op::FADE) {
        otherData.alpha = 0;
        alphaChange = true;
    }
    Offset(op, false);
    if (transitionOutTime != 0 || (transitionOutWait != 0 && !skipWait)) {
        UpdateValues(transitionOutEasingType, originalData, otherData, 0);
    } else {
        EndTransitionOut();
    }
}

void TransitionCore::UpdateValues(BaseEasing::EasingType ease, const ObjectData& from, const ObjectData& to,
                                  float t) {
    // Only flagged values are written, so other code may move or scale the object while it merely
    // fades.
    if (alphaChange) {
        WriteAlpha(from.alpha + (to.alpha - from.alpha) * AlphaCurve(t));
    }
    if (scaleChange) {
        WriteScale(BaseEasing::Ease(ease, from.scale, to.scale, t));
    }
    if (angleChange) {
        WriteAngle(BaseEasing::Ease(ease, from.angle, to.angle, t));
    }
    if (posChange) {
        WritePos(BaseEasing::Ease(ease, from.pos, to.pos, t));
    }
}

// Puts back exactly what the transition changed, and the interface group's flags.
void TransitionCore::RestoreOriginalData() {
    if (alphaChange) {
        WriteAlpha(originalData.alpha);
    }
    if (scaleChange) {
        WriteScale(originalData.scale);
    }
    if (angleChange) {
        WriteAngle(originalData.angle);
    }
    if (posChange) {
        WritePos(originalData.pos);
    }
    RestoreGroup(originalData);
}

void TransitionCore::EndTransitionIn() {
    // Writes the exact rest values, as the last eased frame usually falls short of them. This and
    // clearing the flag come before the automatic exit, which would otherwise treat the entry as
    // still running.
    RestoreOriginalData();
    onTransitionIn = false;
    if (transitionOutAutoStart) {
        StartTransitionOut();
    }
}

void TransitionCore::EndTransitionOut() {
    // While this is set, OnDisable returns early, so deactivating here does not restore and
    // destroy a second time.
    ending = true;
    gameObject()->SetActive(false);
    ending = false;
    // Restored only after deactivation, so the object does not flash up at rest.
    RestoreOriginalData();
    onTransitionOut = false;
    if (transitionOutDestroy) {
        gameObject()->Destroy();
    }
}

void TransitionCore::Advance(bool in) {
    float dt = useScaledTime ? Engine::Get().GetTime().deltaTime : Engine::Get().GetTime().unscaledDeltaTime;
    time += dt;
    float wait = in ? transitionInWait : transitionOutWait;
    float length = in ? transitionInTime : transitionOutTime;
    // With a wait of 1 and a length of 2, a clock at 2 gives t = 0.5 and the end comes at 3.
    // Nothing is written during the wait.
    if (time >= wait + length) {
        if (in) {
            EndTransitionIn();
        } else {
            EndTransitionOut();
        }
    } else if (time >= wait) {
        float t = length > 0 ? (time - wait) / length : 1.f;
        if (in) {
            UpdateValues(transitionInEasingType, otherData, originalData, t);
        } else {
            UpdateValues(transitionOutEasingType, originalData, otherData, t);
        }
    }
}

void TransitionCore::Start() {
    // A transition requested before Start ran takes precedence over the automatic ones.
    if (onTransitionIn || onTransitionOut) {
        return;
    }
    if (transitionInAutoStart) {
        // Forced, because an object that is already active would otherwise be turned away.
        StartTransitionIn(false, true);
    } else if (transitionOutAutoStart) {
        StartTransitionOut();
    }
}

void TransitionCore::Update() {
    if (onTransitionOut) {
        Advance(false);
    } else if (onTransitionIn) {
        Advance(true);
    }
}

void TransitionCore::OnDisable() {
    if (ending) {
        return;
    }
    // Deactivated mid-way: back to rest; a hide finishes as it would have.
    if (onTransitionIn) {
        RestoreOriginalData();
        onTransitionIn = false;
    } else if (onTransitionOut) {
        RestoreOriginalData();
        onTransitionOut = false;
        if (transitionOutDestroy) {
            gameObject()->Destroy();
        }
    }
}

} // namespace sw
