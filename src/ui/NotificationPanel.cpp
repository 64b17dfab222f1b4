#include "ui/NotificationPanel.h"

#include "platform/scene/GameObject.h"
#include "ui/EnemyMarker.h"

namespace sw {

void NotificationPanel::Init() {
    for (auto& m : enemyMarkers) {
        if (EnemyMarker* marker = m.Get()) {
            marker->gameObject()->Destroy();
        }
    }
    enemyMarkers.clear();
}

EnemyMarker* NotificationPanel::AddEnemyMarker() {
    GameObject* g = GameObject::Create("EnemyMarker", gameObject());
    auto* marker = g->AddComponent<EnemyMarker>();
    enemyMarkers.push_back(Ref<EnemyMarker>(marker));
    return marker;
}

} // namespace sw
