#pragma once

#include "map/TileFixture.h"

#include "autoplayer/AI.h"
#include "combat/DarkBarracks.h"
#include "core/EnemyMarker.h"

namespace sw::test {

// The automatic player on a small classic level: a 21 x 21 road grid with the tree in the middle
// at (10, 10), its water deposit east at (11, 10), its nutrient deposit west at (9, 10) and a seed
// deposit south at (10, 11); the only bare tile beside the tree is north, (10, 9). The game clock
// stands still (nothing fights, nothing produces), so each Decide() is one decision on exactly
// the situation the test made.
class AIFixture : public TileFixture {
protected:
    void SetUp() override {
        TileFixture::SetUp();
        config.barracks_seedersNeeded = 9; // nothing the tests build opens the barracks
        ai = GameObject::Create("AI")->AddComponent<AI>();
        hub->levelLogic->ai = Ref<AI>(ai);
        MakeGrid(21, 21);
        Sage(10, 10);
        At(11, 10)->TransformTileTo(TileType::WATER_AVAILABLE, true);
        At(9, 10)->TransformTileTo(TileType::NUTRIENT_AVAILABLE, true);
        At(10, 11)->TransformTileTo(TileType::SEEDER_AVAILABLE, true);
        resources->SetEnabled(false);
        resources->availableResources = {20, 80, 80};
        State().arriveList = {60, 60, 60, 60, 60, 60, 60, 60};
        State().gameStarted = false;
        ai->Init();
    }

    // A dark barracks arrives on (x, y) as the schedule brings it: marked with a group of
    // `count`, and handed to the automatic player.
    DarkBarracks* Arrive(int x, int y, int count = 1) {
        At(x, y)->TransformTileTo(TileType::DARK_BARRACKS, false);
        DarkBarracks* db = At(x, y)->darkBarracks.Get();
        EnemyMarker* m = hub->levelLogic->AddEnemyMarker(State().darkkBarracksSpawned, At(x, y), count);
        db->enemyMarker = Ref<EnemyMarker>(m);
        ai->darkBarracksTiles.push_back(Ref<DarkBarracks>(db));
        State().darkkBarracksSpawned += 1;
        return db;
    }

    // The plan for the arrival on (2, 2), its protector standing on (8, 8) at the end of roots
    // from the tree: (10, 9), (9, 9), (8, 9).
    ProtectorPlan& BuiltPlan(int groupCount) {
        Arrive(2, 2, groupCount);
        for (auto [x, y] : {std::pair{10, 9}, {9, 9}, {8, 9}}) {
            At(x, y)->TransformTileTo(TileType::ROOTS, false);
        }
        ai->StartNewProtector();
        At(8, 8)->TransformTileTo(TileType::PROTECTOR, false);
        ProtectorPlan& plan = ai->protectors[0];
        plan.built = true;
        return plan;
    }

    TileType TypeAt(int x, int y) const { return At(x, y)->type; }

    AI* ai = nullptr;
};

} // namespace sw::test
