/*
 * Supplies the world version of the floating text's steps: drifting, facing the camera and
 * leaving.
 */
#include "foundation/BaseFloatingText.h"

#include "foundation/BaseExtensionsUtilities.h"
#include "foundation/BaseTravel.h"
#include "platform/draw/Camera.h"
#include "platform/scene/GameObject.h"

namespace sw {

void BaseFloatingText::StartTravel(Vec3 dir, float speed, float time) {
    BaseTravel::WithSpeedInTime(gameObject(), dir, speed, time);
}

void BaseFloatingText::Remove() {
    // Both flags are true, so the text is destroyed with or without a transition.
    BaseExtensionsUtilities::RemoveWithTransition(gameObject(), true, true);
}

void BaseFloatingText::Face() {
    Camera* c = cam.Get();
    if (c == nullptr) {
        c = Camera::Main();
    }
    if (c != nullptr) {
        // Copies local angles to local angles, so the two match in the world only if their parents
        // are turned alike.
        gameObject()->localEulerAngles = c->gameObject()->localEulerAngles;
    }
}

} // namespace sw
