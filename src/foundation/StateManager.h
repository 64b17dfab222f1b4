#pragma once

#include "foundation/BaseStateManager.h"

namespace sw {

// The game's one state manager: pause and scene changes for the whole run.
class StateManager : public BaseStateManager<StateManager> {};

} // namespace sw
