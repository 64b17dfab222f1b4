#pragma once

#include "platform/physics/Collider2D.h"

namespace sw {

// A circle of `radius` in local space, centred on the offset.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    bool ContainsLocal(Vec2 p) const override;
    bool SegmentLocal(Vec2 a, Vec2 b, float& t, Vec2& normal) const override;
};

} // namespace sw
