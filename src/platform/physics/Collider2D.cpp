/*
 * Keeps the list of enabled colliders and turns world queries into local ones. The enable and
 * disable hooks maintain the list; the queries convert points through the object's transform, take
 * off the offset and leave the shape test to the subclass.
 */
#include "platform/physics/Collider2D.h"

#include "platform/scene/GameObject.h"

#include <algorithm>

namespace sw {

namespace {
std::vector<Collider2D*>& Registry() {
    static std::vector<Collider2D*> all;
    return all;
}
} // namespace

const std::vector<Collider2D*>& Collider2D::All() {
    return Registry();
}

void Collider2D::OnEnable() {
    Registry().push_back(this);
}

void Collider2D::OnDisable() {
    auto& r = Registry();
    // Keeps the order of the rest, which decides between equal hits in the physics queries.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

bool Collider2D::OverlapPoint(Vec2 world) const {
    Vec3 local = gameObject()->InverseTransformPoint({world.x, world.y, 0});
    return ContainsLocal(Vec2{local.x, local.y} - offset);
}

bool Collider2D::Raycast(Vec2 origin, Vec2 direction, float distance, float& hitDistance,
                         Vec2& normal) const {
    const GameObject* g = gameObject();
    // Both ends are converted, not the direction, so t is the same fraction of the local and the
    // world segment, whatever the scale.
    Vec2 end = origin + direction * distance;
    Vec3 a = g->InverseTransformPoint({origin.x, origin.y, 0});
    Vec3 b = g->InverseTransformPoint({end.x, end.y, 0});
    Vec2 la = Vec2{a.x, a.y} - offset;
    Vec2 lb = Vec2{b.x, b.y} - offset;
    if (ContainsLocal(la)) {
        hitDistance = 0;
        normal = {-direction.x, -direction.y};
        return true;
    }
    float t = 0;
    Vec2 ln;
    if (!SegmentLocal(la, lb, t, ln)) {
        return false;
    }
    hitDistance = t * distance;
    // Normals turn with the object (a non-uniform scale only bends them slightly).
    Vec3 o = g->TransformPoint({0, 0, 0});
    Vec3 n = g->TransformPoint({ln.x, ln.y, 0});
    normal = Vec2{n.x - o.x, n.y - o.y}.Normalized();
    return true;
}

} // namespace sw
