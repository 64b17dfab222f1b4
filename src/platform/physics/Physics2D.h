#pragma once

#include "platform/base/Math.h"
#include "platform/draw/Camera.h"

#include <limits>
#include <vector>

namespace sw {

class Collider2D;
class GameObject;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
    GameObject* gameObject() const;
};

// Queries against every enabled 2D collider. A layer mask selects objects by their `layer` bit.
class Physics2D {
public:
    static constexpr int kAllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest collider crossed by the ray in the x-y plane; none when nothing is hit.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                int layerMask = kAllLayers);
    // Every collider crossed, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                                int layerMask = kAllLayers);
    static Collider2D* OverlapPoint(Vec2 point, int layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = kAllLayers);
    // A ray from the camera (along +z) meets the colliders under its point: nearest to the
    // camera first (smaller z); colliders at the same depth in the order they were enabled.
    static RaycastHit2D GetRayIntersection(const Ray2D& ray, float distance = kInfinity,
                                           int layerMask = kAllLayers);
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray2D& ray, float distance = kInfinity,
                                                           int layerMask = kAllLayers);
};

} // namespace sw
