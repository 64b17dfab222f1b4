/*
 * Reads and changes an object's position, rotation and scale through static calls, so no instance
 * or stored state is involved. The overloads that take a vector unpack it and forward to the
 * overload with separate floats, handing on the object pointer and the add flag untouched;
 * whatever that overload does with a null object therefore holds for both. Position and rotation
 * come in a plain and a Local family, while scale exists only in local form.
 */
#pragma once

#include "platform/base/Math.h"

namespace sw {

class GameObject;

// Shorthand for an object's placement. Every setter replaces the named components, or adds to
// them when `add` is true; components not named stay as they are.
class BaseExtensions {
public:
    static Vec3 GetPos(const GameObject* g);
    static Vec2 GetPosXY(const GameObject* g);
    static void SetPosX(GameObject* g, float x, bool add = false);
    static void SetPosY(GameObject* g, float y, bool add = false);
    static void SetPosZ(GameObject* g, float z, bool add = false);
    static void SetPosXY(GameObject* g, float x, float y, bool add = false);
    static void SetPosXY(GameObject* g, const Vec2& p, bool add = false) { SetPosXY(g, p.x, p.y, add); }
    static void SetPosXZ(GameObject* g, float x, float z, bool add = false);
    // The second component of the 2D point lands on z, not y: (3, 5) sets x to 3 and z to 5 and
    // leaves y alone.
    static void SetPosXZ(GameObject* g, const Vec2& p, bool add = false) { SetPosXZ(g, p.x, p.y, add); }
    static void SetPos(GameObject* g, float x, float y, float z, bool add = false);
    static void SetPos(GameObject* g, const Vec3& p, bool add = false) { SetPos(g, p.x, p.y, p.z, add); }

    static Vec3 GetLocalPos(const GameObject* g);
    static Vec2 GetLocalPosXY(const GameObject* g);
    static void SetLocalPosX(GameObject* g, float x, bool add = false);
    static void SetLocalPosY(GameObject* g, float y, bool add = false);
    static void SetLocalPosZ(GameObject* g, float z, bool add = false);
    static void SetLocalPosXY(GameObject* g, float x, float y, bool add = false);
    static void SetLocalPosXY(GameObject* g, const Vec2& p, bool add = false) {
        SetLocalPosXY(g, p.x, p.y, add);
    }
    static void SetLocalPosXZ(GameObject* g, float x, float z, bool add = false);
    // p.y is handed on as z here too, so with add true a point of (1, 2) shifts the object by 1 in
    // local x and 2 in local z.
    static void SetLocalPosXZ(GameObject* g, const Vec2& p, bool add = false) {
        SetLocalPosXZ(g, p.x, p.y, add);
    }
    static void SetLocalPos(GameObject* g, float x, float y, float z, bool add = false);
    static void SetLocalPos(GameObject* g, const Vec3& p, bool add = false) {
        SetLocalPos(g, p.x, p.y, p.z, add);
    }

    static Vec3 GetRotation(const GameObject* g);
    static void SetRotationX(GameObject* g, float x, bool add = false);
    static void SetRotationY(GameObject* g, float y, bool add = false);
    static void SetRotationZ(GameObject* g, float z, bool add = false);
    static void SetRotation(GameObject* g, float x, float y, float z, bool add = false);
    // The angles are handled one by one: with add true, (0, 90, 0) on top of (10, 20, 0) gives
    // (10, 110, 0).
    static void SetRotation(GameObject* g, const Vec3& r, bool add = false) {
        SetRotation(g, r.x, r.y, r.z, add);
    }

    static Vec3 GetLocalRotation(const GameObject* g);
    static void SetLocalRotationX(GameObject* g, float x, bool add = false);
    static void SetLocalRotationY(GameObject* g, float y, bool add = false);
    static void SetLocalRotationZ(GameObject* g, float z, bool add = false);
    static void SetLocalRotation(GameObject* g, float x, float y, float z, bool add = false);
    static void SetLocalRotation(GameObject* g, const Vec3& r, bool add = false) {
        SetLocalRotation(g, r.x, r.y, r.z, add);
    }

    static Vec2 GetLocalScaleXY(const GameObject* g);
    static Vec3 GetLocalScale(const GameObject* g);
    static void SetLocalScaleX(GameObject* g, float x, bool add = false);
    static void SetLocalScaleY(GameObject* g, float y, bool add = false);
    static void SetLocalScaleZ(GameObject* g, float z, bool add = false);
    static void SetLocalScaleXY(GameObject* g, float x, float y, bool add = false);
    static void SetLocalScaleXY(GameObject* g, const Vec2& s, bool add = false) {
        SetLocalScaleXY(g, s.x, s.y, add);
    }
    static void SetLocalScale(GameObject* g, float x, float y, float z, bool add = false);
    // With add true the values are summed, not multiplied: a scale of (2, 2, 2) given (0.5, 0, 0)
    // becomes (2.5, 2, 2).
    static void SetLocalScale(GameObject* g, const Vec3& s, bool add = false) {
        SetLocalScale(g, s.x, s.y, s.z, add);
    }

    // Moves at most `maxDistanceDelta` straight toward the target, arriving exactly when closer.
    static void MoveTowards(GameObject* g, const Vec3& to, float maxDistanceDelta);
    // With a limit of 3, a target 10 away is still 7 away afterwards, while a target 2 away is
    // reached exactly. The limit counts per call, so a caller that runs each frame must scale its
    // speed by the frame time.
    static void MoveTowards(GameObject* g, const Vec2& to, float maxDistanceDelta);
    // Straight-line distance; in the plane for a 2D target.
    static float DistanceTo(const GameObject* g, const Vec3& to);
    static float DistanceTo(const GameObject* g, const Vec2& to);
};

} // namespace sw
