/*
 * Points a marker at its group's id, tile and count.
 */
#include "core/EnemyMarker.h"

#include "map/Tile.h"

namespace sw {

void EnemyMarker::SetTarget(int32_t newId, Tile* t, int32_t newCount) {
    id = newId;
    tile = Ref<Tile>(t);
    count = newCount;
}

} // namespace sw
