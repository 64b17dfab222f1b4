#pragma once

#include "platform/scene/Component.h"

namespace sw {

// Enemy markers and alerts over the HUD. The markers themselves are the level's
// (LevelGameState::enemyMarkers); the arrows that point at them come with the alerts.
class NotificationPanel : public Component {
public:
    void Init() {}
    // Comes and goes with its transition.
    void Show(bool show);
};

} // namespace sw
