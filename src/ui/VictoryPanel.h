#pragma once

#include "platform/scene/Component.h"

namespace sw {

// The end of a won level. For now it stops the level and records the victory; the score and the
// medals come with the victory screen.
class VictoryPanel : public Component {
public:
    // The current level was won. Cleared when the panel is reset for a new level.
    bool shown = false;

    // True ends a running level at most once; any other call only puts the panel away.
    void Show(bool show);
};

} // namespace sw
