#pragma once

#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace sw {

class AlertMarker;
class EnemyMarkerView;
class RectTransform;
class Tile;

// The screen-wide layer of the HUD that holds the signs at the screen's edge: one per arrived
// group of dark barracks, and one for a few seconds per structure attacked out of view.
//
// The groups are the level's (LevelGameState::enemyMarkers): the panel shows a sign for each, so
// a restored level and the other canvas after a switch of controls show them all, each on its own
// canvas's rectangle.
class NotificationPanel : public Component {
public:
    std::string enemyMarkerPrefab;
    std::string alertMarkerPrefab;
    Ref<RectTransform> rectTransform;
    std::vector<Ref<EnemyMarkerView>> enemyMarkers;
    std::vector<Ref<AlertMarker>> alertMarkers;

    // A new level: every sign goes.
    void Init();
    // Comes and goes with its transition.
    void Show(bool show);
    void AddEnemyMarker(EnemyMarkerView* em);
    void AddAlertMarker(AlertMarker* am);
    // Signs for every group of the level that has none yet, in arrival order.
    void SetMarkers();
    // A sign toward a structure under attack.
    AlertMarker* RaiseAlert(Tile& tile);

protected:
    void Update() override;

private:
    void Adopt(GameObject* sign);
};

} // namespace sw
