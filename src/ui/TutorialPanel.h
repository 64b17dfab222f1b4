#pragma once

#include "platform/scene/Component.h"

namespace sw {

// The guided introduction of each mode family. The steps are the level's (LevelGameState's
// `tutorial`); for now the panel only knows whether it is up, the lessons themselves come with the
// tutorial.
class TutorialPanel : public Component {
public:
    bool shown = false;

    void Init();
    void Show(bool show);
};

} // namespace sw
