#pragma once

#include "platform/base/Math.h"

#include <string>

namespace sw {

class GameObject;

// The rectangles the canvases are built of.
namespace ui_rects {

// An interface object with its rectangle set: anchors, pivot, position and size in canvas units.
GameObject* UiObject(const std::string& name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                     Vec2 position, Vec2 size);
// A rectangle placed by one anchor point (its pivot at the same fraction of itself).
GameObject* At(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size);
// A rectangle that fills its parent.
GameObject* Fill(const std::string& name, GameObject* parent);

} // namespace ui_rects
} // namespace sw
