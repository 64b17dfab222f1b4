#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace sw {

class Canvas;

// An interface rectangle placed in its parent's rectangle by anchors (fractions of the parent),
// a pivot (fraction of itself), an anchored position and a size delta, in canvas units.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // This rectangle inside a parent rectangle (both in canvas units, origin bottom left).
    Rect RectIn(const Rect& parentRect) const;
    // This rectangle in its canvas' units, placed through every parent rectangle.
    Rect CanvasRect() const;
    // The same in screen pixels.
    Rect ScreenRect() const;
    // Width and height of the rectangle.
    Vec2 Size() const;
    Canvas* GetCanvas() const;

    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Fills the parent.
    void Stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {0, 0};
        anchoredPosition = {0, 0};
    }
};

} // namespace sw
