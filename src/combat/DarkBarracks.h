#pragma once

#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace sw {

class EnemyMarker;
class Tile;

// The dark tree's spawner on a tile. An arrived one first waits out its extra time, then sends
// dark units like the player's barracks and grows its group onto free road tiles nearby, one
// every expansion period, until the group is as large as the mode allows. Its clocks run by the
// dark side's spawn factor and stand still while the dark side is paused.
class DarkBarracks : public Component {
public:
    // The marker of this barracks' group; its count is the group's size.
    Ref<EnemyMarker> enemyMarker;
    // Arrived by the schedule (may grow); false for the barracks it grew.
    bool expands = false;
    float expandTime = 0;
    float time = 0;
    int32_t interval = 1;
    Ref<Tile> parentTile;
    float extraTime = 0;
    float expandTotalTime = 0;

    // Called once as the barracks is put on its tile (its object may still be hidden).
    void Init();
    Tile* TileOf() const;
    // The tile the group grows onto next, or none.
    Tile* GetTileToExpand() const;
    // Two dark trails, 3 s apart, from the barracks to the player's tree.
    void ShowTrail();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Spawn(Tile& tile, float cycle);
    void Expand(float dt);
    Routine ShowTrailCoroutine(Vec3 from);
    // A search that found nothing is repeated once the grid changed, or after a short wait.
    bool searchFailed = false;
    uint64_t failedAtChange = 0;
    float retryWait = 0;
};

} // namespace sw
