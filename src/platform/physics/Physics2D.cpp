/*
 * Answers ray and point queries by walking the list of enabled colliders, filtering by layer and
 * asking each collider for its own test. Rays in the plane go through Cast, which sorts the hits
 * by distance; camera rays test the point under the ray and sort by depth. Nothing is kept between
 * calls.
 */
#include "platform/physics/Physics2D.h"

#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace sw {

GameObject* RaycastHit2D::gameObject() const {
    return collider != nullptr ? collider->gameObject() : nullptr;
}

namespace {

// Far enough for any map, near enough to keep float precision in the segment tests.
constexpr float kLongest = 1e5f;

// Mask 4 selects layer 2. A layer outside 0 to 31 has no bit to shift to and passes every mask.
bool InMask(const Collider2D* c, int mask) {
    int layer = c->gameObject()->layer;
    return layer < 0 || layer > 31 || (mask & (1 << layer)) != 0;
}

std::vector<RaycastHit2D> Cast(Vec2 origin, Vec2 direction, float distance, int mask, bool all) {
    std::vector<RaycastHit2D> hits;
    Vec2 dir = direction.Normalized();
    if (dir.x == 0 && dir.y == 0) {
        return hits;
    }
    // The default distance is infinite; multiplied by a direction part of 0 it would give NaN for
    // the segment's end.
    float len = std::min(distance, kLongest);
    for (Collider2D* c : Collider2D::All()) {
        if (!InMask(c, mask)) {
            continue;
        }
        float d = 0;
        Vec2 n;
        if (c->Raycast(origin, dir, len, d, n)) {
            hits.push_back({c, origin + dir * d, n, d});
        }
    }
    // Stable, so hits at equal distance stay in the order their colliders were enabled.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    // The list is not ordered by distance, so even a single hit needs every collider tested first.
    if (!all && hits.size() > 1) {
        hits.resize(1);
    }
    return hits;
}

} // namespace

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    auto hits = Cast(origin, direction, distance, layerMask, false);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    return Cast(origin, direction, distance, layerMask, true);
}

// The collider enabled first wins; depth plays no part here, unlike in GetRayIntersection.
Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    for (Collider2D* c : Collider2D::All()) {
        if (InMask(c, layerMask) && c->OverlapPoint(point)) {
            return c;
        }
    }
    return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Collider2D::All()) {
        if (InMask(c, layerMask) && c->OverlapPoint(point)) {
            out.push_back(c);
        }
    }
    return out;
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray2D& ray, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    for (Collider2D* c : Collider2D::All()) {
        if (!InMask(c, layerMask) || !c->OverlapPoint(ray.origin)) {
            continue;
        }
        // Measured along +z to the object's own position: a ray from z -10 meets an object at z 2
        // at depth 12.
        float depth = c->gameObject()->Position().z - ray.origin3.z;
        if (depth < 0 || depth > distance) {
            continue; // behind the camera or too far
        }
        // The ray runs across the plane, so the hit has no normal, and `distance` holds the depth.
        hits.push_back({c, ray.origin, {0, 0}, depth});
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray2D& ray, float distance, int layerMask) {
    auto hits = GetRayIntersectionAll(ray, distance, layerMask);
    // Without a hit the result has a null collider and tests false.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

} // namespace sw
