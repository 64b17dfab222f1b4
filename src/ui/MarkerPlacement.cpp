#include "ui/MarkerPlacement.h"

#include "platform/draw/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace sw {

MarkerPlacement MarkerPlacement::Place(Vec2 target, Vec2 panelSize, Vec2 markerSize) {
    float halfX = std::max(0.f, (panelSize.x - markerSize.x) / 2);
    float halfY = std::max(0.f, (panelSize.y - markerSize.y) / 2);
    MarkerPlacement p;
    p.target = target;
    p.position = {std::clamp(target.x, -halfX, halfX), std::clamp(target.y, -halfY, halfY)};
    // Inside only when neither coordinate had to be pulled in. The point is compared where it
    // truly lies: turning the offset by the direction's cosine and sine first would pull a point
    // beyond a corner back inside and hide its marker.
    p.inside = p.position.x == target.x && p.position.y == target.y;
    return p;
}

MarkerPlacement MarkerPlacement::Place(const Vec3& world, const Camera& camera, const RectTransform& panel,
                                       Vec2 markerSize) {
    Canvas* canvas = panel.GetCanvas();
    float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.f;
    if (!(scale > 0)) {
        scale = 1;
    }
    Vec3 screen = camera.WorldToScreenPoint(world);
    Rect r = panel.CanvasRect();
    Vec2 target{screen.x / scale - (r.x + r.width / 2), screen.y / scale - (r.y + r.height / 2)};
    return Place(target, {r.width, r.height}, markerSize);
}

} // namespace sw
