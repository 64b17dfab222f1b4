/*
 * Boils per-frame readings of the level down to running extremes and one record per enemy marker
 * id, then writes them as JSON. Sample gathers the state and must run after every frame, since
 * what comes and goes between two calls is not seen. Add only reads that state. A negative time or
 * health means "not yet" and becomes null in the summary.
 */
#include "SimWatch.h"

#include "core/EnemyMarker.h"
#include "core/LevelGameState.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "map/Tile.h"
#include "map/TileLogic.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace sw {

void SimWatch::Sample() {
    LevelHub* hub = LevelHub::Instance();
    if (hub == nullptr || !hub->levelLogic) {
        return;
    }
    // From the start of play on, including the frame that ends the level (which stops the game).
    started = started || hub->State().gameStarted;
    if (!started) {
        return;
    }
    float now = hub->State().gameTime;
    if (const Tile* sage = hub->tileLogic ? hub->tileLogic->sageTile.Get() : nullptr) {
        // A fallen tree is an empty tile again, with the health of one.
        float health = sage->type == TileType::SAGE ? sage->health : 0.f;
        // Taken only while the tree stands, so that the empty tile a fallen tree leaves cannot
        // change the divisor of the fraction in Add.
        if (sage->type == TileType::SAGE) {
            sageMaxHealth = sage->maxHealth;
        }
        if (lowestSageHealth < 0 || health < lowestSageHealth) {
            lowestSageHealth = health;
        }
    }
    for (const Ref<EnemyMarker>& m : hub->State().enemyMarkers) {
        const EnemyMarker* marker = m.Get();
        if (marker == nullptr) {
            continue;
        }
        auto it = std::find_if(arrivals.begin(), arrivals.end(),
                               [&](const Arrival& a) { return a.id == marker->id; });
        // The first sighting of an id fixes its arrival time. The push may move the vector's
        // storage, so the iterator is taken again.
        if (it == arrivals.end()) {
            arrivals.push_back({marker->id, now, -1, 0});
            it = arrivals.end() - 1;
        }
        it->largestGroup = std::max(it->largestGroup, marker->count);
        largestGroup = std::max(largestGroup, marker->count);
        // The first frame at zero sets the time, and later ones leave it alone.
        if (marker->count <= 0 && it->destroyedAt < 0) {
            it->destroyedAt = now;
        }
    }
}

void SimWatch::Add(nlohmann::ordered_json& summary) const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    std::vector<Arrival> sorted = arrivals;
    std::sort(sorted.begin(), sorted.end(), [](const Arrival& a, const Arrival& b) { return a.id < b.id; });
    for (const Arrival& a : sorted) {
        nlohmann::ordered_json e{{"id", a.id}, {"at", a.at}, {"largestGroup", a.largestGroup}};
        if (a.destroyedAt >= 0) {
            // A group that arrived at 30 and fell at 75 lasted 45; one still standing has no
            // "lasted" at all.
            e["destroyedAt"] = a.destroyedAt;
            e["lasted"] = a.destroyedAt - a.at;
        } else {
            e["destroyedAt"] = nullptr;
        }
        list.push_back(e);
    }
    summary["arrivals"] = list;
    summary["largestDarkGroup"] = largestGroup;
    if (lowestSageHealth >= 0) {
        summary["lowestSageHealth"] = {
            {"health", lowestSageHealth},
            {"fraction", sageMaxHealth > 0 ? lowestSageHealth / sageMaxHealth : 0.f}};
    } else {
        summary["lowestSageHealth"] = nullptr;
    }
}

} // namespace sw
