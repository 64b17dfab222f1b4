#pragma once

#include "platform/scene/Component.h"

namespace sw {

// The screen at the end of a level, won or lost. The rules stop the level and record how it ended
// (LevelLogic::EndLevel); the panel only shows it.
class LevelEndPanel : public Component {
public:
    // Up since the level ended. Cleared when the panel is put away for a new level.
    bool shown = false;

    void Show(bool show);
};

} // namespace sw
