#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <vector>

namespace sw {

// The base of the 2D shapes that ray casts and point queries find. Shapes are defined in their
// object's local space, so they move, turn and scale with it.
class Collider2D : public Component {
public:
    Vec2 offset;

    // Whether the world point lies inside (edges count).
    bool OverlapPoint(Vec2 world) const;
    // The first crossing of the world segment from `origin` along `direction` (normalised) up to
    // `distance`; a start inside counts as a hit at distance 0.
    bool Raycast(Vec2 origin, Vec2 direction, float distance, float& hitDistance, Vec2& normal) const;

    // Every enabled collider on an active object, in the order they were enabled.
    static const std::vector<Collider2D*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;

    // In local space, relative to `offset`.
    virtual bool ContainsLocal(Vec2 p) const = 0;
    // Entry parameter along the local segment a→b (0..1), with the local outward normal.
    virtual bool SegmentLocal(Vec2 a, Vec2 b, float& t, Vec2& normal) const = 0;
};

} // namespace sw
