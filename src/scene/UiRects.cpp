/*
 * Makes interface objects with their rectangles set: At and Fill only choose anchors and pivot,
 * and UiObject does the work for both.
 */
#include "scene/UiRects.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace sw::ui_rects {

GameObject* UiObject(const std::string& name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                     Vec2 position, Vec2 size) {
    GameObject* g = GameObject::Create(name, parent);
    auto* rt = g->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return g;
}

GameObject* At(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size) {
    return UiObject(name, parent, anchor, anchor, anchor, position, size);
}

// Anchors from 0 to 1 with a zero size delta tie the size to the parent's, so the object follows
// when the parent is resized.
GameObject* Fill(const std::string& name, GameObject* parent) {
    return UiObject(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

} // namespace sw::ui_rects
