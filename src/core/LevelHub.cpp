#include "core/LevelHub.h"

#include "core/LevelLogic.h"
#include "foundation/InputManager.h"
#include "foundation/StateManager.h"
#include "platform/scene/Engine.h"

#include <cstdio>
#include <cstdlib>

namespace sw {

StateManager* LevelHub::GetStateManager() const {
    return StateManager::Instance();
}

InputManager* LevelHub::GetInputManager() const {
    return InputManager::Instance();
}

namespace {
// The state lives in the level logic: without one there is no level to read, and going on would
// read through nothing.
LevelLogic& LevelOf(const Ref<LevelLogic>& levelLogic) {
    LevelLogic* level = levelLogic.Get(); // resolved once: the state is read many times a frame
    if (level == nullptr) {
        std::fprintf(stderr, "LevelHub: the level state was read without a level logic\n");
        std::abort();
    }
    return *level;
}
} // namespace

LevelGameState& LevelHub::State() const {
    return LevelOf(levelLogic).state;
}

SettingsData& LevelHub::Save() const {
    return LevelOf(levelLogic).save;
}

float LevelHub::DeltaTime() const {
    const LevelLogic* level = levelLogic.Get();
    return level != nullptr && level->state.gameStarted ? Engine::Get().GetTime().deltaTime : 0.f;
}

float LevelHub::FixedDeltaTime() const {
    const LevelLogic* level = levelLogic.Get();
    return level != nullptr && level->state.gameStarted ? Engine::Get().GetTime().fixedDeltaTime : 0.f;
}

} // namespace sw
