#pragma once

#include "core/GameMode.h"
#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

namespace sw {

class GameTypeButton;
class MainMenuPanel;

// The choice of a mode family: classic, defend, exploration, attack, challenge.
class GameTypePanel : public Component {
public:
    Ref<MainMenuPanel> mainMenuPanel;
    Ref<GameTypeButton> classicButton;
    Ref<GameTypeButton> defendButton;
    Ref<GameTypeButton> explorationButton;
    Ref<GameTypeButton> attackButton;
    Ref<GameTypeButton> challengeButton;
    // The family last pressed: the mode screen shows its modes.
    GameType selectedGameType = GameType::CLASSIC;

    void Show(bool show);
};

} // namespace sw
