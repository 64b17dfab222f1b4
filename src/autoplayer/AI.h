#pragma once

#include "autoplayer/AIStats.h"
#include "autoplayer/ArrayPosition.h"
#include "autoplayer/ProtectorPlan.h"
#include "core/view/AutoPlayerCues.h"
#include "map/TileType.h"
#include "platform/base/Handle.h"

#include <array>
#include <cstdint>
#include <vector>

namespace sw {

class DarkBarracks;
class Tile;
class TileLogic;

// The automatic player of the classic normal mode. Twice a second, while enabled, it takes one
// building action, paid from the player's stock and only where the player could build: it
// answers each arrived dark barracks with a plan of protectors (and barracks once they are
// open), and between those grows roots to deposits and builds seeders and extractors on them.
class AI : public AutoPlayerCues {
public:
    // At most this many plans; later arrivals get none.
    static constexpr int kMaxPlans = 8;

    // Every arrived dark barracks in arrival order (an entry is empty once it fell, or when a
    // restored level's arrival no longer stands).
    std::vector<Ref<DarkBarracks>> darkBarracksTiles;
    // Decision clock and the seconds between decisions.
    float time = 0;
    float cycle = 0.5f;
    // Plans started so far.
    int32_t protectorsSpawned = 0;
    // Barracks points allowed per plan beyond its protector points; grows while every plan has
    // used its allowance.
    int32_t barrackLimit = 2;
    std::array<ProtectorPlan, kMaxPlans> protectors;
    // The deposits the player could build on now, rebuilt at every decision in scan order.
    std::vector<ArrayPosition> waterTiles;
    std::vector<ArrayPosition> nutrientTiles;
    std::vector<ArrayPosition> seedTiles;
    // A developer switch for measuring: play any mode, not only the classic normal one.
    bool anyMode = false;
    AIStats stats;

    // A new or restored level: clocks, plans and lists start empty; a restored level's arrivals
    // are read back from its enemy markers at the first decision.
    void Init() override;
    // Playing while switched on; the rules then skip the show meant for a person.
    bool IsPlaying() const override { return IsEnabled(); }
    void DarkBarracksArrived(DarkBarracks* barracks) override;
    // One decision: the first of these that finds something to do.
    void Decide();
    void StartNewProtector();
    // The plan's next step: roots one tile toward its point, or the structure on it.
    bool BuildProtector(ProtectorPlan& target);
    // Each builds its structure on a connected deposit or grows roots toward the deposits; true
    // when the structure was built.
    bool LookForSeeds();
    bool LookForWater();
    bool LookForNutrients();

protected:
    void Update() override;

private:
    // How an action went: a build paid, one chosen but not yet affordable, or nothing it could do
    // (the decision then goes on to the next action).
    enum class Outcome { BUILT, WAITING, NOTHING };

    Outcome Plan(ProtectorPlan& target);
    Outcome LookFor(const std::vector<ArrayPosition>& deposits, TileType deposit, TileType structure);
    Outcome TryBuild(Tile& tile, TileType type);
    Outcome GrowToward(Tile& tile);
    bool Unlocked(TileType type) const;
    void RebuildDeposits();
    void RestoreArrivals();
    bool restoreArrivals = false;
};

} // namespace sw
