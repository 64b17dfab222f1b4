#pragma once

#include "foundation/BaseInputManager.h"

namespace sw {

// The game's one registry of press receivers, kept for the whole run.
class InputManager : public BaseInputManager<InputManager> {};

} // namespace sw
