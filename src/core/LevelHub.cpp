#include "core/LevelHub.h"

#include "core/LevelLogic.h"
#include "foundation/InputManager.h"
#include "foundation/StateManager.h"
#include "platform/scene/Engine.h"

namespace sw {

StateManager* LevelHub::GetStateManager() const {
    return StateManager::Instance();
}

InputManager* LevelHub::GetInputManager() const {
    return InputManager::Instance();
}

LevelGameState& LevelHub::State() const {
    return levelLogic->state;
}

SettingsData& LevelHub::Save() const {
    return levelLogic->save;
}

float LevelHub::DeltaTime() const {
    return levelLogic && levelLogic->state.gameStarted ? Engine::Get().GetTime().deltaTime : 0.f;
}

float LevelHub::FixedDeltaTime() const {
    return levelLogic && levelLogic->state.gameStarted ? Engine::Get().GetTime().fixedDeltaTime : 0.f;
}

} // namespace sw
