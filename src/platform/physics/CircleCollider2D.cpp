/*
 * Point and segment tests for a circle round the local origin.
 */
#include "platform/physics/CircleCollider2D.h"

#include <cmath>

namespace sw {

bool CircleCollider2D::ContainsLocal(Vec2 p) const {
    return Vec2::Dot(p, p) <= radius * radius;
}

bool CircleCollider2D::SegmentLocal(Vec2 a, Vec2 b, float& t, Vec2& normal) const {
    Vec2 d = b - a;
    float qa = Vec2::Dot(d, d);
    // A segment with no length would divide by zero below.
    if (qa < 1e-12f) {
        return false;
    }
    float qb = 2 * Vec2::Dot(a, d);
    float qc = Vec2::Dot(a, a) - radius * radius;
    float disc = qb * qb - 4 * qa * qc;
    if (disc < 0) {
        return false;
    }
    // The smaller root is the entry: radius 1 from (-3, 0) to (1, 0) gives (24 - 8) / 32 = 0.5.
    float t0 = (-qb - std::sqrt(disc)) / (2 * qa);
    if (t0 < 0 || t0 > 1) {
        return false;
    }
    t = t0;
    normal = (a + d * t0).Normalized();
    return true;
}

} // namespace sw
