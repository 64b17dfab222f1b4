#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <vector>

namespace sw {

// The root of a tree of interface rectangles, drawn over the world. Its units are scaled from a
// reference resolution so one layout fits a portrait phone and a 4K desktop alike.
class Canvas : public Component {
public:
    Vec2 referenceResolution{1920, 1080};
    // 0 scales by width, 1 by height, in between blends them (logarithmically).
    float matchWidthOrHeight = 0.5f;
    // The fewest units the safe area may span across and up: on a screen where the blend would
    // leave less (a desktop window made narrow or flat), the units shrink until it fits. Zero: no
    // limit.
    Vec2 minimumSize{0, 0};
    int sortingOrder = 0;

    // Pixels per canvas unit for the current screen.
    float ScaleFactor() const;
    // The canvas rectangle in canvas units: origin bottom left.
    Vec2 Size() const;

    // Every enabled canvas on an active object, in the order they were enabled; drawing and
    // pointer hit tests start here instead of searching every object.
    static const std::vector<Canvas*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace sw
