#pragma once

#include "platform/scene/Component.h"

namespace sw {

// The screen at the end of a level, won or lost. The rules stop the level, score it and record it
// in the settings (LevelLogic::EndLevel); the panel shows what they recorded.
class LevelEndPanel : public Component {
public:
    // Up since the level ended. Cleared when the panel is put away for a new level.
    bool shown = false;

    virtual void Show(bool show);

protected:
    // Blocks the map's press and clicks, as every button of the panels does.
    void Clicked() const;
    // Leaves the panel for the next mode, on a new map under the menu's family screen.
    void ContinueToNextMode();
};

} // namespace sw
