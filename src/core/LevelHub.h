#pragma once

#include "foundation/BaseSingleton.h"
#include "platform/base/Handle.h"

namespace sw {

class AudioLogic;
class CanvasLogic;
class ColorLogic;
class ConfigLevel;
class ConfigMapGenerator;
class ConfigTexts;
class ConfigUI;
class ConfigUnits;
class LevelGameState;
class LevelLogic;
class ParticleLogic;
class ResourceLogic;
class StateManager;
class TextLogic;
class TileLogic;
class UILogic;
class UnitLogic;
struct SettingsData;

// The level scene's access point: its configuration assets, its logic components, the managers,
// the state and the game clock. Every component reaches every other through it.
class LevelHub : public BaseSingleton<LevelHub> {
public:
    ConfigLevel* levelConfig = nullptr;
    ConfigMapGenerator* mapGeneratorConfig = nullptr;
    ConfigUI* uiConfig = nullptr;
    ConfigUnits* unitsConfig = nullptr;
    ConfigTexts* textConfig = nullptr;

    Ref<AudioLogic> audioLogic;
    Ref<ColorLogic> colorLogic;
    Ref<LevelLogic> levelLogic;
    Ref<ParticleLogic> particleLogic;
    Ref<ResourceLogic> resourceLogic;
    Ref<TextLogic> textLogic;
    Ref<TileLogic> tileLogic;
    Ref<UILogic> uiLogic;
    Ref<UnitLogic> unitLogic;

    StateManager* GetStateManager() const;
    CanvasLogic* GetCanvasLogic() const;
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
