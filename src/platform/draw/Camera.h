#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace sw {

struct Ray2D {
    Vec2 origin;
    Vec3 origin3;
    Vec3 direction{0, 0, 1};
};

// The camera looks down -z at the x-y plane. Orthographic: `orthographicSize` is half the visible
// height in world units; the width follows the screen's aspect.
class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5;
    float fieldOfView = 60;
    Color backgroundColor{0.1f, 0.12f, 0.16f, 1};
    // Overrides the screen's aspect when above 0 (tests, off-screen cameras).
    float aspectOverride = 0;
    // Sorting layers under everything else whose look seldom changes (the map's ground): a
    // renderer may keep their picture from frame to frame. None while last < first.
    int stillLayerFirst = 0;
    int stillLayerLast = -1;

    float Aspect() const;
    float PixelWidth() const;
    float PixelHeight() const;
    // Screen pixels (origin bottom left) to world and back; z is kept / dropped.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Ray2D ScreenPointToRay(const Vec2& screen) const;

    // The camera tagged "MainCamera" (the first found), or nullptr.
    static Camera* Main();
};

} // namespace sw
