#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace sw {

// Walks its object back and forth between two points, facing the way it goes.
class DemoWalker : public Component {
public:
    Vec2 from;
    Vec2 to;
    float speed = 0.4f; // world units per second
    float rest = 1.2f;  // seconds at each end

protected:
    void Start() override;
    void Update() override;

private:
    float t = 0;
    float waiting = 0;
    bool forward = true;
};

} // namespace sw
