/*
 * Copies the fight's counts from the live level into the summary, so it must run before the engine
 * is reset.
 */
#include "SimCombatSummary.h"

#include "combat/UnitLogic.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"

#include <nlohmann/json.hpp>

namespace sw {

void SimCombatSummary::Add(nlohmann::ordered_json& summary) {
    LevelHub* hub = LevelHub::Instance();
    // Without these the summary is left untouched: the keys are missing rather than zero.
    if (hub == nullptr || !hub->levelLogic || !hub->unitLogic) {
        return;
    }
    summary["darkBarracksSpawned"] = hub->State().darkkBarracksSpawned;
    const SpawnedUnits& u = hub->unitLogic->spawnedUnits;
    summary["units"] = {{"soldiers", u.soldiers},
                        {"heavies", u.heavies},
                        {"darkSoldiers", u.darkSoldiers},
                        {"darkHeavies", u.darkHeavies}};
    summary["bullets"] = hub->unitLogic->AliveBullets();
}

} // namespace sw
