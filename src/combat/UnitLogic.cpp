#include "combat/UnitLogic.h"

#include "combat/GameElement.h"
#include "persistence/UnitData.h"

#include <algorithm>

namespace sw {

void UnitLogic::Init() {
    spawnedUnits = SpawnedUnits{};
    activeFriendlies.clear();
    activeEnemies.clear();
}

void UnitLogic::RemoveTarget(const GameElement* element) {
    auto drop = [element](std::vector<Ref<GameElement>>& list) {
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [element](const Ref<GameElement>& r) { return r.Get() == element || !r; }),
                   list.end());
    };
    drop(activeFriendlies);
    drop(activeEnemies);
}

void UnitLogic::PlaceLoadedUnits(const std::vector<UnitData>& units) {
    (void)units;
}

std::vector<UnitData> UnitLogic::CollectUnitData() const {
    return {};
}

} // namespace sw
