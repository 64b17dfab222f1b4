#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace sw {

// Moves the demo's camera: drag with a mouse button or one finger, zoom with the wheel or two
// fingers, about the point under the pointer. Presses that start on the interface are left to it.
class DemoCameraControl : public Component {
public:
    float minSize = 1.5f;
    float maxSize = 8;
    float wheelStep = 0.12f; // fraction of the size per wheel notch

protected:
    void Update() override;

private:
    void ZoomAbout(Vec2 screen, float newSize);

    bool dragging = false;
    int dragButton = -1;
    Vec2 last;
    float pinchDistance = 0;
};

} // namespace sw
