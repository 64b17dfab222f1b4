#pragma once

#include "foundation/FloatingTextCore.h"

namespace sw {

// A floating text that drifts in x and y and is destroyed at its end.
class BaseFloatingText2D : public FloatingTextCore {
protected:
    void StartTravel(Vec3 dir, float speed, float time) override;
    void Remove() override;
};

} // namespace sw
