#pragma once

#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace sw {

class Tile;
class Unit;

// The player's barracks: fills its progress bar and sends a unit each cycle while it has fewer
// than its limit of units alive; full, it holds the bar full until one of them falls.
class Barracks : public Component {
public:
    float time = 0;
    Ref<Tile> parentTile;
    // The number of the next unit, counting from 1.
    int32_t interval = 1;

    // Every heavyInterval-th unit is a heavy: 0 never, 1 or -1 always.
    static bool IsHeavyTurn(int32_t interval, int32_t heavyInterval);
    // Below the limit of living units per barracks.
    static bool HasRoom(const Tile& tile);
    // Puts a new unit on its barracks tile and counts it there.
    static void PlaceSpawned(Unit* u, Tile* tile);

protected:
    void Update() override;
};

} // namespace sw
