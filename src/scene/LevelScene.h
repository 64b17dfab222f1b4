#pragma once

#include "core/GameMode.h"

#include <optional>

namespace sw {

// The level scene "Level": the hub, the logic components, the camera and both canvases. The
// scene is the whole game; it is built once and never reloaded.
class LevelScene {
public:
    static constexpr const char* kName = "Level";

    // Registers the scene's builder with the engine.
    static void Register();
    // Builds the scene's objects into the current scene.
    static void Build();
    // The object templates the level makes its tiles, units and effects from.
    static void RegisterTemplates();
};

} // namespace sw
