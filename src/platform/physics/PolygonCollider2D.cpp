/*
 * Tests points and segments against a polygon in local space. ContainsLocal counts the edges
 * crossed by a ray going right from the point, with the border itself inside, while SegmentLocal
 * keeps the nearest edge hit. Both pair each point with the one before it, starting from the last,
 * which closes the outline.
 */
#include "platform/physics/PolygonCollider2D.h"

#include <cmath>

namespace sw {

void PolygonCollider2D::SetDiamond(float width, float height) {
    points = {{-width * 0.5f, 0}, {0, -height * 0.5f}, {width * 0.5f, 0}, {0, height * 0.5f}};
}

namespace {
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool OnSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    Vec2 ap = p - a;
    float len2 = Vec2::Dot(ab, ab);
    // The cross product is the edge's length times the distance of p from its line, so scaling by
    // the length keeps the tolerance a distance.
    if (std::abs(Cross(ab, ap)) > 1e-5f * std::sqrt(len2 > 0 ? len2 : 1)) {
        return false;
    }
    float d = Vec2::Dot(ap, ab);
    return d >= -1e-6f && d <= len2 + 1e-6f;
}
} // namespace

bool PolygonCollider2D::ContainsLocal(Vec2 p) const {
    size_t n = points.size();
    if (n < 3) {
        return false;
    }
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vec2 a = points[i], b = points[j];
        if (OnSegment(p, a, b)) {
            return true;
        }
        // One end counts as above only when strictly so: a corner level with p is not counted
        // twice, and level edges never reach the division.
        if ((a.y > p.y) != (b.y > p.y)) {
            float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) {
                inside = !inside;
            }
        }
    }
    return inside;
}

bool PolygonCollider2D::SegmentLocal(Vec2 a, Vec2 b, float& t, Vec2& normal) const {
    size_t n = points.size();
    if (n < 3) {
        return false;
    }
    Vec2 d = b - a;
    bool found = false;
    float best = 2;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vec2 p = points[j], q = points[i];
        Vec2 e = q - p;
        float denom = Cross(d, e);
        if (std::abs(denom) < 1e-12f) {
            continue;
        }
        // From (-2, 0.5) to (2, 0.5), the edge (0, 1) to (-1, 0) gives denom -4, s = -1.5 / -4 =
        // 0.375 and u = 0.5: a hit at x = -0.5.
        float s = Cross(p - a, e) / denom; // along the ray
        float u = Cross(p - a, d) / denom; // along the edge
        if (s >= 0 && s <= 1 && u >= 0 && u <= 1 && s < best) {
            best = s;
            // The edge normal that faces the ray's start.
            Vec2 nrm = Vec2{e.y, -e.x}.Normalized();
            if (Vec2::Dot(nrm, d) > 0) {
                nrm = {-nrm.x, -nrm.y};
            }
            normal = nrm;
            found = true;
        }
    }
    if (found) {
        t = best;
    }
    return found;
}

} // namespace sw
