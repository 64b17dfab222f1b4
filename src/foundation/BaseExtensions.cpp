/*
 * Reads and changes a GameObject's position, rotation and scale one axis or several at a time. The
 * setters share one convention: with add the argument is an offset to the current value, without
 * it a replacement. World values go through the object's accessors as a whole vector, while local
 * ones are written straight into its fields. The object is dereferenced without a check, so
 * callers must pass a valid pointer.
 */
#include "foundation/BaseExtensions.h"

#include "platform/scene/GameObject.h"

namespace sw {

namespace {
// Holds the add convention in one place: with current 5 and value 2 it gives 7 when adding and 2
// when not.
float Set(float current, float value, bool add) {
    return add ? current + value : value;
}
} // namespace

Vec3 BaseExtensions::GetPos(const GameObject* g) {
    return g->Position();
}
Vec2 BaseExtensions::GetPosXY(const GameObject* g) {
    return g->Position().XY();
}

// World setters read the whole position, change a copy and write it back, so the axes not named
// keep their world values.
void BaseExtensions::SetPosX(GameObject* g, float x, bool add) {
    Vec3 p = g->Position();
    p.x = Set(p.x, x, add);
    g->SetPosition(p);
}
void BaseExtensions::SetPosY(GameObject* g, float y, bool add) {
    Vec3 p = g->Position();
    p.y = Set(p.y, y, add);
    g->SetPosition(p);
}
void BaseExtensions::SetPosZ(GameObject* g, float z, bool add) {
    Vec3 p = g->Position();
    p.z = Set(p.z, z, add);
    g->SetPosition(p);
}
void BaseExtensions::SetPosXY(GameObject* g, float x, float y, bool add) {
    Vec3 p = g->Position();
    p.x = Set(p.x, x, add);
    p.y = Set(p.y, y, add);
    g->SetPosition(p);
}
void BaseExtensions::SetPosXZ(GameObject* g, float x, float z, bool add) {
    Vec3 p = g->Position();
    p.x = Set(p.x, x, add);
    p.z = Set(p.z, z, add);
    g->SetPosition(p);
}
// The current position is needed only when adding; otherwise the three arguments replace it
// entirely.
void BaseExtensions::SetPos(GameObject* g, float x, float y, float z, bool add) {
    Vec3 p = g->Position();
    g->SetPosition({Set(p.x, x, add), Set(p.y, y, add), Set(p.z, z, add)});
}

Vec3 BaseExtensions::GetLocalPos(const GameObject* g) {
    return g->localPosition;
}
Vec2 BaseExtensions::GetLocalPosXY(const GameObject* g) {
    return g->localPosition.XY();
}
// Works in the parent's space and touches only this one component, so no read and write-back of
// the whole vector is needed.
void BaseExtensions::SetLocalPosX(GameObject* g, float x, bool add) {
    g->localPosition.x = Set(g->localPosition.x, x, add);
}
void BaseExtensions::SetLocalPosY(GameObject* g, float y, bool add) {
    g->localPosition.y = Set(g->localPosition.y, y, add);
}
void BaseExtensions::SetLocalPosZ(GameObject* g, float z, bool add) {
    g->localPosition.z = Set(g->localPosition.z, z, add);
}
void BaseExtensions::SetLocalPosXY(GameObject* g, float x, float y, bool add) {
    SetLocalPosX(g, x, add);
    SetLocalPosY(g, y, add);
}
void BaseExtensions::SetLocalPosXZ(GameObject* g, float x, float z, bool add) {
    SetLocalPosX(g, x, add);
    SetLocalPosZ(g, z, add);
}
void BaseExtensions::SetLocalPos(GameObject* g, float x, float y, float z, bool add) {
    SetLocalPosXY(g, x, y, add);
    SetLocalPosZ(g, z, add);
}

Vec3 BaseExtensions::GetRotation(const GameObject* g) {
    return g->EulerAngles();
}
// Angles follow the same pattern as world positions: all three are read, one is changed and the
// triple is set together.
void BaseExtensions::SetRotationX(GameObject* g, float x, bool add) {
    Vec3 r = g->EulerAngles();
    r.x = Set(r.x, x, add);
    g->SetEulerAngles(r);
}
void BaseExtensions::SetRotationY(GameObject* g, float y, bool add) {
    Vec3 r = g->EulerAngles();
    r.y = Set(r.y, y, add);
    g->SetEulerAngles(r);
}
void BaseExtensions::SetRotationZ(GameObject* g, float z, bool add) {
    Vec3 r = g->EulerAngles();
    r.z = Set(r.z, z, add);
    g->SetEulerAngles(r);
}
void BaseExtensions::SetRotation(GameObject* g, float x, float y, float z, bool add) {
    Vec3 r = g->EulerAngles();
    g->SetEulerAngles({Set(r.x, x, add), Set(r.y, y, add), Set(r.z, z, add)});
}

Vec3 BaseExtensions::GetLocalRotation(const GameObject* g) {
    return g->localEulerAngles;
}
// The sum is stored as it is, without wrapping: 350 plus 20 leaves 370 in the field.
void BaseExtensions::SetLocalRotationX(GameObject* g, float x, bool add) {
    g->localEulerAngles.x = Set(g->localEulerAngles.x, x, add);
}
void BaseExtensions::SetLocalRotationY(GameObject* g, float y, bool add) {
    g->localEulerAngles.y = Set(g->localEulerAngles.y, y, add);
}
void BaseExtensions::SetLocalRotationZ(GameObject* g, float z, bool add) {
    g->localEulerAngles.z = Set(g->localEulerAngles.z, z, add);
}
void BaseExtensions::SetLocalRotation(GameObject* g, float x, float y, float z, bool add) {
    SetLocalRotationX(g, x, add);
    SetLocalRotationY(g, y, add);
    SetLocalRotationZ(g, z, add);
}

Vec2 BaseExtensions::GetLocalScaleXY(const GameObject* g) {
    return g->localScale.XY();
}
Vec3 BaseExtensions::GetLocalScale(const GameObject* g) {
    return g->localScale;
}
// Adding is a sum here too, not a factor: a scale of 2 with x = 0.5 becomes 2.5, not 1.
void BaseExtensions::SetLocalScaleX(GameObject* g, float x, bool add) {
    g->localScale.x = Set(g->localScale.x, x, add);
}
void BaseExtensions::SetLocalScaleY(GameObject* g, float y, bool add) {
    g->localScale.y = Set(g->localScale.y, y, add);
}
void BaseExtensions::SetLocalScaleZ(GameObject* g, float z, bool add) {
    g->localScale.z = Set(g->localScale.z, z, add);
}
void BaseExtensions::SetLocalScaleXY(GameObject* g, float x, float y, bool add) {
    SetLocalScaleX(g, x, add);
    SetLocalScaleY(g, y, add);
}
void BaseExtensions::SetLocalScale(GameObject* g, float x, float y, float z, bool add) {
    SetLocalScaleXY(g, x, y, add);
    SetLocalScaleZ(g, z, add);
}

// Takes one step of at most maxDistanceDelta world units along the straight line to the target.
// Going from (0, 0, 0) toward (3, 4, 0) with a step of 2, the distance is 5 and the object lands
// on (1.2, 1.6, 0).
void BaseExtensions::MoveTowards(GameObject* g, const Vec3& to, float maxDistanceDelta) {
    Vec3 p = g->Position();
    Vec3 d = to - p;
    float dist = d.Length();
    // A target within reach is taken exactly, which prevents overshooting and trembling around it.
    // The zero test keeps the division below from dividing by 0 even when the step is negative.
    if (dist <= maxDistanceDelta || dist == 0.f) {
        g->SetPosition(to);
        return;
    }
    g->SetPosition(p + d / dist * maxDistanceDelta);
}

// Fills in the object's own z as the target's, so the depth stays put and the whole step is spent
// in the XY plane.
void BaseExtensions::MoveTowards(GameObject* g, const Vec2& to, float maxDistanceDelta) {
    MoveTowards(g, Vec3{to.x, to.y, g->Position().z}, maxDistanceDelta);
}

float BaseExtensions::DistanceTo(const GameObject* g, const Vec3& to) {
    return Vec3::Distance(g->Position(), to);
}
// Ignores depth: from (0, 0, 10) to (3, 4) it gives 5, whereas the Vec3 overload with (3, 4, 0)
// gives about 11.2.
float BaseExtensions::DistanceTo(const GameObject* g, const Vec2& to) {
    return Vec2::Distance(g->Position().XY(), to);
}

} // namespace sw
