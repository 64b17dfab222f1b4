#pragma once

#include "foundation/BaseEasing.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace sw {

// What a transition records of its object: the resting state and the offset state.
struct TransitionObjectData {
    Vec3 angle;
    Vec3 pos;
    Vec3 scale{1, 1, 1};
    float alpha = 1;
    bool canvasInteractable = true;
    bool canvasIgnoreParentGroup = false;
};

// The show/hide animation shared by the mesh, sprite and interface variants: shown objects are
// activated and animated from an offset state (transparent, moved aside, shrunk, half turned) to
// rest; hidden ones from rest to such a state, then deactivated or destroyed.
class TransitionCore : public Component {
public:
    // Every kind of motion a variant offers; the variants' own enums map onto these.
    enum class Op {
        FADE,
        LEFT,
        RIGHT,
        DOWN,
        UP,
        FRONT,
        BACK,
        GROW,
        GROW_X,
        GROW_Y,
        GROW_Z,
        ROTATE_X,
        ROTATE_X_CC,
        ROTATE_Y,
        ROTATE_Y_CC,
        ROTATE_Z,
        ROTATE_Z_CC,
    };
    using ObjectData = TransitionObjectData;

    bool useScaledTime = true;
    bool transitionInAutoStart = false;
    float transitionInWait = 0;
    float transitionInTime = 0.5f;
    bool transitionInFade = true;
    BaseEasing::EasingType transitionInEasingType = BaseEasing::EasingType::Smooth;
    bool onTransitionIn = false;
    bool transitionOutAutoStart = false;
    float transitionOutWait = 0;
    float transitionOutTime = 0.5f;
    bool transitionOutDestroy = false;
    bool transitionOutFade = true;
    BaseEasing::EasingType transitionOutEasingType = BaseEasing::EasingType::Smooth;
    bool onTransitionOut = false;
    ObjectData originalData;
    ObjectData otherData;
    bool posChange = false;
    bool alphaChange = false;
    bool angleChange = false;
    bool scaleChange = false;
    float transitionMove = 10;
    float time = 0;

    void StartTransitionIn(bool skipWait = false, bool forceTransition = false);
    void StartTransitionOut(bool skipWait = false);
    void UpdateValues(BaseEasing::EasingType ease, const ObjectData& from, const ObjectData& to, float t);
    void RestoreOriginalData();

protected:
    virtual Op InOp() const = 0;
    virtual Op OutOp() const = 0;
    // Finds the components the variant animates.
    virtual void InitTargets() = 0;
    virtual ObjectData ReadState() = 0;
    virtual void WriteAlpha(float alpha) = 0;
    virtual void WritePos(const Vec3& pos) = 0;
    virtual void WriteAngle(const Vec3& angle);
    virtual void WriteScale(const Vec3& scale);
    virtual float MoveDistance(Op op) const;
    // The interface variant locks its canvas group while it moves.
    virtual void LockGroup() {}
    virtual void RestoreGroup(const ObjectData&) {}

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void EndTransitionIn();
    void EndTransitionOut();
    void Offset(Op op, bool in);
    void Advance(bool in);

    bool ending = false;
};

} // namespace sw
