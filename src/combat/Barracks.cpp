/*
 * Adds frame time to a clock for each barracks and, once a full cycle has passed, puts one unit on
 * the tile if there is room. The heavy rule, the room test and the placing are static because the
 * dark barracks use them too, so a change to them alters both sides.
 */
#include "combat/Barracks.h"

#include "combat/Heavy.h"
#include "combat/Soldier.h"
#include "combat/UnitLogic.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/config/ConfigLevel.h"
#include "map/Tile.h"
#include "platform/scene/GameObject.h"

namespace sw {

namespace {
// New units step out just below the middle of their tile.
constexpr float kSpawnDrop = 0.2f;
} // namespace

// With heavyInterval 3, units 3, 6 and 9 are heavy. 0 would divide by zero, so interval itself is
// tested instead, and counting from 1 it is not 0.
bool Barracks::IsHeavyTurn(int32_t interval, int32_t heavyInterval) {
    int32_t r = heavyInterval == 0 ? interval : interval % heavyInterval;
    return r == 0;
}

bool Barracks::HasRoom(const Tile& tile) {
    return tile.spawned.size() < static_cast<size_t>(Hub()->levelConfig->darkbarracks_spawnedMaxCount);
}

void Barracks::PlaceSpawned(Unit* u, Tile* tile) {
    u->spawnerTile = Ref<Tile>(tile);
    tile->spawned.emplace_back(u);
    GameObject* g = u->gameObject();
    Vec3 p = tile->gameObject()->Position();
    g->SetPosition({p.x, p.y - kSpawnDrop, g->Position().z});
    u->standingTile = Ref<Tile>(tile);
}

void Barracks::Update() {
    LevelHub* hub = Hub();
    LevelGameState& s = hub->State();
    Tile* tile = parentTile.Get();
    if (tile == nullptr || tile->blockedBy || !tile->alive || !s.gameStarted) {
        return;
    }
    const ConfigLevel& config = *hub->levelConfig;
    auto cycle = static_cast<float>(config.barracks_cycle);
    time += hub->DeltaTime();
    tile->progress = time / cycle;
    tile->UpdateProgressBar();
    if (time < cycle) {
        return;
    }
    if (!HasRoom(*tile)) {
        // Holding the clock at one cycle lets a single unit out as soon as there is room, instead
        // of a burst of saved-up ones.
        time = cycle;
        return;
    }
    // Heavies are the attacker's weapon: only the attack and challenge levels train them.
    bool heavy =
        (s.IsAttackGame() || s.IsChallengeGame()) && IsHeavyTurn(interval, config.barracks_heavyInterval);
    UnitLogic* units = hub->unitLogic.Get();
    Unit* u =
        heavy ? static_cast<Unit*>(units->GetHeavy(false)) : static_cast<Unit*>(units->GetSoldier(false));
    PlaceSpawned(u, tile);
    // Subtracting keeps the overshoot: 10.02 s into a 10 s cycle, the next unit starts at 0.02 s.
    time -= cycle;
    interval += 1;
}

} // namespace sw
