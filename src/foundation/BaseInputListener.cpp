/*
 * Registers a listener with the input manager while it is enabled and decides whether a press may
 * reach it.
 */
#include "foundation/BaseInputListener.h"

#include "foundation/InputManager.h"
#include "platform/scene/GameObject.h"

namespace sw {

bool BaseInputListener::CanReceiveInput() const {
    return inputEnabled && IsActiveAndEnabled();
}

bool BaseInputListener::ShouldReactToInput() const {
    if (!CanReceiveInput()) {
        return false;
    }
    // Group 0 skips the manager. For the rest, group 2 is refused while topGroup is 5, and also
    // when no manager exists.
    if (inputGroup == 0) {
        return true;
    }
    InputManager* manager = InputManager::Existing();
    return manager != nullptr && inputGroup == manager->topGroup;
}

void BaseInputListener::Press(bool) {}

void BaseInputListener::OnEnable() {
    if (InputManager* manager = InputManager::Instance()) {
        manager->AddInputListener(this);
    }
}

void BaseInputListener::OnDisable() {
    // Disabling may happen with no manager left, and then there is no list to leave.
    if (InputManager* manager = InputManager::Existing()) {
        manager->RemoveInputListener(this);
    }
}

} // namespace sw
