#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace sw {

// One pointer as the interface sees it: the mouse (id -1) or a finger (its id, 0 or more).
struct PointerEventData {
    static constexpr int kMouse = -1;
    int pointerId = kMouse;
    int button = 0; // mouse button 0 left, 1 right, 2 middle; 0 for fingers
    Vec2 position;  // screen pixels, origin bottom left
    Vec2 pressPosition;
};

// The base of interface components that react to the pointer. The EventSystem finds the topmost
// image or text under the pointer and calls these on it and on its parents: enter and exit on
// every target along that chain, press, release and click on the first that handles presses.
class PointerTarget : public Component {
public:
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    // A press and a release over the same target.
    virtual void OnPointerClick(const PointerEventData&) {}
    // Whether this target takes presses (or only hovering).
    virtual bool HandlesPress() const { return true; }
};

} // namespace sw
