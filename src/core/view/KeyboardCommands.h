#pragma once

#include "platform/scene/Component.h"

namespace sw {

// The keyboard and mouse shortcuts of the desktop, and the developer's keys. The level logic calls
// it once per frame, at the end of its own step, paused or not; the interface implements it.
class KeyboardCommands : public Component {
public:
    virtual void ManageKeyboardInput() = 0;
};

} // namespace sw
