/*
 * Point and segment tests for a box centred on the local origin, as the collider base has already
 * taken off the offset.
 */
#include "platform/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

namespace sw {

bool BoxCollider2D::ContainsLocal(Vec2 p) const {
    return std::abs(p.x) <= size.x * 0.5f && std::abs(p.y) <= size.y * 0.5f;
}

bool BoxCollider2D::SegmentLocal(Vec2 a, Vec2 b, float& t, Vec2& normal) const {
    // Slab test: the latest entry over both axes, if it comes before the earliest exit.
    Vec2 half = size * 0.5f;
    Vec2 d = b - a;
    float enter = 0, leave = 1;
    Vec2 n;
    for (int axis = 0; axis < 2; ++axis) {
        float o = axis == 0 ? a.x : a.y;
        float dd = axis == 0 ? d.x : d.y;
        float h = axis == 0 ? half.x : half.y;
        // Parallel to this pair of edges, where dividing would blow up: the segment must already
        // lie between them.
        if (std::abs(dd) < 1e-12f) {
            if (o < -h || o > h) {
                return false;
            }
            continue;
        }
        float t0 = (-h - o) / dd;
        float t1 = (h - o) / dd;
        float sign = -1;
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1;
        }
        // With half width 1, a.x -3 and d.x 4, t0 is 0.5 and t1 is 1: entry through the left edge,
        // normal (-1, 0).
        if (t0 > enter) {
            enter = t0;
            n = axis == 0 ? Vec2{sign, 0} : Vec2{0, sign};
        }
        leave = std::min(leave, t1);
        if (enter > leave) {
            return false;
        }
    }
    t = enter;
    normal = n;
    return true;
}

} // namespace sw
