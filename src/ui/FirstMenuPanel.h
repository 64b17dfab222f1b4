#pragma once

#include "platform/scene/Component.h"

namespace sw {

// The first screen of the main menu: continue, new game, achievements, leaderboards, exit.
class FirstMenuPanel : public Component {
public:
    // Resumes the level behind the menu: a restored one, or the one that was paused.
    void ContinueButton();
};

} // namespace sw
