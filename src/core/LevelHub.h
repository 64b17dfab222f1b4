#pragma once

#include "foundation/BaseSingleton.h"
#include "platform/base/Handle.h"

namespace sw {

class ColorTheme;
class ConfigLevel;
class ConfigMapGenerator;
class ConfigUI;
class ConfigUnits;
class EffectCues;
class InputManager;
class KeyboardCommands;
class LevelGameState;
class LevelLogic;
class LevelView;
class ResourceLogic;
class SocialCues;
class SoundCues;
class StateManager;
class TileLogic;
class UnitLogic;
struct SettingsData;

// The level scene's access point: its configuration assets, its logic components, the managers,
// the state and the game clock. Every component reaches every other through it.
//
// The rules reach what they show only through the interfaces of core/view/ (the screen, sounds,
// effects, the colour theme); the scene assembly (scene/LevelScene) puts the interface's
// implementations here. A test fixture may leave some out: calls that can run without them check.
class LevelHub : public BaseSingleton<LevelHub> {
public:
    ConfigLevel* levelConfig = nullptr;
    ConfigMapGenerator* mapGeneratorConfig = nullptr;
    ConfigUI* uiConfig = nullptr;
    ConfigUnits* unitsConfig = nullptr;

    Ref<SoundCues> audioLogic;
    Ref<ColorTheme> colorLogic;
    Ref<KeyboardCommands> keyboardLogic;
    Ref<LevelLogic> levelLogic;
    Ref<EffectCues> particleLogic;
    Ref<ResourceLogic> resourceLogic;
    Ref<SocialCues> socialManager;
    Ref<TileLogic> tileLogic;
    Ref<LevelView> uiLogic;
    Ref<UnitLogic> unitLogic;

    StateManager* GetStateManager() const;
    InputManager* GetInputManager() const;
    LevelGameState& State() const;
    SettingsData& Save() const;
    // The engine's scaled frame time once the game has started, exactly 0 before.
    float DeltaTime() const;
    float FixedDeltaTime() const;
};

// The level hub of the scene, or nullptr (with a log line) when there is none.
inline LevelHub* Hub() {
    return LevelHub::Instance();
}

} // namespace sw
