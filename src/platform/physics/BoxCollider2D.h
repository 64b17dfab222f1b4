#pragma once

#include "platform/physics/Collider2D.h"

namespace sw {

// An axis-aligned rectangle of `size` in local space, centred on the offset.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

protected:
    bool ContainsLocal(Vec2 p) const override;
    bool SegmentLocal(Vec2 a, Vec2 b, float& t, Vec2& normal) const override;
};

} // namespace sw
