/*
 * Places interface rectangles by recursion: CanvasRect asks the parent for its rectangle, up to a
 * canvas, and RectIn sets each one inside the last. Nothing is cached, so every call walks the
 * parents again and sees changed fields at once.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/GameObject.h"
#include "platform/system/Application.h"
#include "platform/ui/Canvas.h"

namespace sw {

Rect RectTransform::RectIn(const Rect& p) const {
    float ax0 = p.x + p.width * anchorMin.x;
    float ax1 = p.x + p.width * anchorMax.x;
    float ay0 = p.y + p.height * anchorMin.y;
    float ay1 = p.y + p.height * anchorMax.y;
    // With anchors 0 and 1 in a parent 1920 wide, a sizeDelta of -20 gives a width of 1900 and,
    // with a centred pivot, a left edge of 10.
    float w = (ax1 - ax0) + sizeDelta.x;
    float h = (ay1 - ay0) + sizeDelta.y;
    float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x;
    float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

Canvas* RectTransform::GetCanvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}

Rect RectTransform::CanvasRect() const {
    GameObject* g = gameObject();
    // An object with its own canvas fills it, which ends the recursion; its anchors are not used.
    if (const Canvas* own = g->GetComponent<Canvas>()) {
        Vec2 s = own->Size();
        return {0, 0, s.x, s.y};
    }
    GameObject* parent = g->Parent();
    Rect parentRect{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (parent != nullptr) {
        if (auto* pr = parent->GetComponent<RectTransform>()) {
            parentRect = pr->CanvasRect();
        } else if (auto* canvas = parent->GetComponent<Canvas>()) {
            Vec2 s = canvas->Size();
            parentRect = {0, 0, s.x, s.y};
        }
    }
    return RectIn(parentRect);
}

Rect RectTransform::ScreenRect() const {
    Rect r = CanvasRect();
    Canvas* c = GetCanvas();
    float s = c != nullptr ? c->ScaleFactor() : 1.f;
    Vec3 scale = gameObject()->LossyScale();
    // Scale about the pivot, as a scaled rectangle is drawn.
    float cx = r.x + r.width * pivot.x;
    // Doubling a width of 100 at x 910 with pivot 0.5 keeps the centre at 960 and moves the left
    // edge to 860.
    float cy = r.y + r.height * pivot.y;
    float w = r.width * scale.x;
    float h = r.height * scale.y;
    return {(cx - w * pivot.x) * s, (cy - h * pivot.y) * s, w * s, h * s};
}

Vec2 RectTransform::Size() const {
    Rect r = CanvasRect();
    return {r.width, r.height};
}

} // namespace sw
