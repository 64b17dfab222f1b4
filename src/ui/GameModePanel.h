#pragma once

#include "core/GameMode.h"
#include "platform/scene/Component.h"

namespace sw {

// The choice of a mode within a family, and the play button.
class GameModePanel : public Component {
public:
    GameMode selectedGameMode = GameMode::CLASSIC_EASY;
    bool gameModeSelectButtonEnabled = false;

    void SelectGameMode(GameMode gameMode, bool unlocked);
    void SetGameModeSelectButtonEnabled(bool enable) { gameModeSelectButtonEnabled = enable; }
    // Plays the selected mode: zooms into the map behind the menu when it was made for that mode,
    // otherwise rebuilds the level for it.
    void SelectGameModeAndPlay();
};

} // namespace sw
