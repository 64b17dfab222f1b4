#pragma once

#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

namespace sw {

class FirstMenuPanel;
class GameModePanel;

// The menus over the level: first menu, families, modes, settings.
class MainMenuPanel : public Component {
public:
    Ref<GameModePanel> gameModePanel;
    Ref<FirstMenuPanel> firstMenuPanel;

    void Show(bool show);
    bool IsUp() const;
};

} // namespace sw
