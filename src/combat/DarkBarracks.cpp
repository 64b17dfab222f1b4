#include "combat/DarkBarracks.h"

#include "map/Tile.h"
#include "platform/GameObject.h"

namespace sw {

Tile* DarkBarracks::TileOf() const {
    return gameObject()->GetComponent<Tile>();
}

void DarkBarracks::ShowTrail() {}

} // namespace sw
