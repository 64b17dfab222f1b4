#pragma once

#include "platform/scene/Component.h"

namespace sw {

// An interface arrow that bobs toward what it points at and back, so the eye finds it. The art
// points down; the arrow's turn (its parent's or its own) sets where "toward" is.
class BobbingArrow : public Component {
public:
    // Canvas units of the swing, and seconds of one swing.
    float amplitude = 14;
    float period = 0.9f;

    // Starts the swing again from rest (an arrow just brought in).
    void Reset();

protected:
    void Update() override;

private:
    float phase = 0;
};

} // namespace sw
