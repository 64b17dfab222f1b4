#pragma once

#include "platform/scene/Component.h"

namespace sw {

// The end of a lost level. For now it stops the level and records the defeat; the retry and
// continue buttons come with the defeat screen.
class DefeatPanel : public Component {
public:
    // The current level was lost. Cleared when the panel is reset for a new level.
    bool shown = false;

    // True ends a running level at most once; any other call only puts the panel away.
    void Show(bool show);
};

} // namespace sw
