#pragma once

#include "platform/scene/Component.h"

namespace sw {

// The guided introduction of each mode family. The steps are the level's (LevelGameState's
// `tutorial`). Until the lessons have their dialogs, the introduction is passed as a player who
// closed every lesson would: once the level has started, its family's last step is taken and the
// level resumes, which brings up the HUD. The dialogs, when they come, hold the map while they
// are up (`BlocksMap`, `IntroUp`).
class TutorialPanel : public Component {
public:
    bool shown = false;

    void Init();
    void Show(bool show);
    // A lesson's dialog stops the map from being dragged and zoomed.
    bool BlocksMap() const { return false; }
    // The opening dialog also stops presses on the map.
    bool IntroUp() const { return false; }

private:
    bool passed = false;
};

} // namespace sw
