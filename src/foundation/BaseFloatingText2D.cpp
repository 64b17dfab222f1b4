/*
 * Drifts the text in the plane, dropping the direction's z, and ends by destroying it without any
 * transition.
 */
#include "foundation/BaseFloatingText2D.h"

#include "foundation/BaseTravel2D.h"
#include "platform/scene/GameObject.h"

namespace sw {

void BaseFloatingText2D::StartTravel(Vec3 dir, float speed, float time) {
    BaseTravel2D::WithSpeedInTime(gameObject(), dir.XY(), speed, time);
}

void BaseFloatingText2D::Remove() {
    gameObject()->Destroy();
}

} // namespace sw
