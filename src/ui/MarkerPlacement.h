#pragma once

#include "platform/base/Math.h"

namespace sw {

class Camera;
class RectTransform;

// Where a marker at the edge of the screen stands for a point of the map: the point's place on
// the screen, pulled in to the edge of the marker's panel when it lies outside it.
struct MarkerPlacement {
    // The marker's anchored position from the middle of its panel, in canvas units.
    Vec2 position;
    // Where the point truly projects, from the middle of the panel.
    Vec2 target;
    // The point itself lies in the panel: no marker is needed.
    bool inside = false;

    // `target` is the point in canvas units from the middle of the panel, where it truly
    // projects; the marker keeps half its size inside the panel on every side.
    static MarkerPlacement Place(Vec2 target, Vec2 panelSize, Vec2 markerSize);
    // The same for a world point seen through the camera, on a panel of the canvas.
    static MarkerPlacement Place(const Vec3& world, const Camera& camera, const RectTransform& panel,
                                 Vec2 markerSize);
};

} // namespace sw
