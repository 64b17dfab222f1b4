#pragma once

#include "platform/scene/Component.h"

namespace sw {

// The panel over a paused level. It comes with the pause button (which saves first) and goes
// with its Continue button, the one way back that works with touch alone. The options of the
// pause screen are laid out on it by its own screen.
class PausePanel : public Component {
public:
    void Show(bool show);
    bool IsShown() const;
    // Back to the game.
    void ContinueButton();
};

} // namespace sw
