#pragma once

#include "platform/physics/Collider2D.h"

#include <vector>

namespace sw {

// A simple polygon (points in order, either winding) in local space, moved by the offset.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;

    // The isometric diamond of a tile: corners at (±w/2, 0) and (0, ±h/2).
    void SetDiamond(float width, float height);

protected:
    bool ContainsLocal(Vec2 p) const override;
    bool SegmentLocal(Vec2 a, Vec2 b, float& t, Vec2& normal) const override;
};

} // namespace sw
