#pragma once

#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

#include <vector>

namespace sw {

class EnemyMarker;

// Enemy markers and alerts over the HUD.
class NotificationPanel : public Component {
public:
    std::vector<Ref<EnemyMarker>> enemyMarkers;

    void Init();
    // A new enemy marker under this panel.
    EnemyMarker* AddEnemyMarker();
};

} // namespace sw
