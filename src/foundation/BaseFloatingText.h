#pragma once

#include "foundation/FloatingTextCore.h"
#include "platform/base/Handle.h"

namespace sw {

class Camera;

// A floating text in the world: it turns with the camera, drifts in x, y and z, and leaves through
// its transition.
class BaseFloatingText : public FloatingTextCore {
public:
    Ref<Camera> cam;
    float speedZ = 0;

protected:
    Vec3 SpeedVector() const override { return {speedX, speedY, speedZ}; }
    void StartTravel(Vec3 dir, float speed, float time) override;
    void Remove() override;
    void Face() override;
};

} // namespace sw
