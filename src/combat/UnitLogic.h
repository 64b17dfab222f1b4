#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

#include <cstdint>
#include <vector>

namespace sw {

class GameElement;
struct UnitData;

// Live counts of the units on the map, kept by the unit logic.
struct SpawnedUnits {
    int32_t soldiers = 0;
    int32_t heavies = 0;
    int32_t darkSoldiers = 0;
    int32_t darkHeavies = 0;
};

// The units and bullets of the level: pools, target lists, the target-search queue.
class UnitLogic : public Component {
public:
    SpawnedUnits spawnedUnits;
    // What the dark side can target (the player's structures and units), and the other way round.
    std::vector<Ref<GameElement>> activeFriendlies;
    std::vector<Ref<GameElement>> activeEnemies;

    // Clears every unit and bullet for a new level.
    void Init();
    // Rebuilds the units of a restored level.
    void PlaceLoadedUnits(const std::vector<UnitData>& units);
    // Takes an element off both target lists.
    void RemoveTarget(const GameElement* element);
    // The living units, as saved.
    std::vector<UnitData> CollectUnitData() const;
};

} // namespace sw
