/*
 * Checks the structures that run on clocks of their own: barracks of both sides that train units,
 * towers that shoot, and dark barracks that spread over nearby tiles. Training cycles are cut to
 * one second, and tests where spawning would get in the way raise them again. Build turns a tile
 * into a structure, stepping the device runs its clock, and results are read from the tile, its
 * component and the enemy marker that counts a dark group. The search for a tile to spread to is
 * compared with a plain reference scan, and saved state is carried from one tile to another.
 */
#include "combat/CombatFixture.h"
#include "support/LevelParts.h"

#include "combat/Barracks.h"
#include "combat/DarkBarracks.h"
#include "combat/DarkProtector.h"
#include "combat/Protector.h"
#include "core/EnemyMarker.h"
#include "persistence/TileData.h"
#include "platform/base/Random.h"
#include "platform/draw/SpriteRenderer.h"
#include "ui/ProgressFillBar.h"

#include <vector>

#include <algorithm>

namespace sw {
namespace {

class StructuresTest : public test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        MakeGrid(9, 9);
        Start();
        level.barracks_cycle = level.darkBarracks_cycle = 1;
        level.darkbarracks_firstSpawnExtraTime = 0;
    }

    // The count is set by hand, so a test passes 1 for a group that is just its arrival. The
    // marker is not entered in State().enemyMarkers; a test that looks markers up by id has to do
    // that itself.
    EnemyMarker* Marker(int32_t count) {
        auto* m = GameObject::Create("EnemyMarker")->AddComponent<EnemyMarker>();
        m->count = count;
        return m;
    }

    // Kills the units of both sides and leaves the structures in the lists alone. The loop runs
    // over a copy, so it does not depend on what a death does to the list. The second at the end
    // gives the dead time to go.
    void ClearUnits() {
        for (auto* side : {&Units().activeFriendlies, &Units().activeEnemies}) {
            for (const Ref<GameElement>& e : std::vector<Ref<GameElement>>(*side)) {
                if (e && e->isUnit) {
                    e->TakeDamage(1000);
                }
            }
        }
        device.StepSeconds(1);
    }

    // An arrived dark barracks at (x, y) with its marker.
    DarkBarracks* Arrived(int x, int y, EnemyMarker* marker) {
        // Build alone gives a dark barracks that belongs to no group. Setting expands and the
        // marker makes it the one that spreads; the barracks it grows share the marker but do not
        // expand themselves.
        DarkBarracks* db = Build(x, y, TileType::DARK_BARRACKS)->darkBarracks.Get();
        db->expands = true;
        db->enemyMarker = Ref<EnemyMarker>(marker);
        return db;
    }
};

TEST_F(StructuresTest, EveryNthUnitIsAHeavyWhereTheSideAndModeTrainThem) {
    struct Case {
        TileType barracks;
        GameMode mode;
        int32_t heavyInterval;
        const char* kinds; // S soldier, H heavy, in the order they come out
    };
    // With interval 3, units 3 and 6 are heavies: SSHSSH. With interval 4 only unit 4 of the first
    // six is: SSSHSS. The player's barracks in a defend or classic mode train soldiers whatever
    // the interval.
    const Case cases[] = {
        {TileType::BARRACKS, GameMode::ATTACK_NORMAL, 3, "SSHSSH"},
        {TileType::BARRACKS, GameMode::CHALLENGE_3, 3, "SSHSSH"},
        {TileType::BARRACKS, GameMode::DEFEND_NORMAL, 3, "SSSSSS"},
        {TileType::BARRACKS, GameMode::CLASSIC_NORMAL, 1, "SSSSSS"},
        {TileType::DARK_BARRACKS, GameMode::DEFEND_NORMAL, 4, "SSSHSS"},
        {TileType::DARK_BARRACKS, GameMode::CLASSIC_EASY, 0, "SSSSSS"},
        {TileType::DARK_BARRACKS, GameMode::EXPLORATION_HARD, 1, "HHHHHH"},
        {TileType::DARK_BARRACKS, GameMode::ATTACK_HARD, -1, "HHHHHH"},
    };
    // Room for more than the six units looked at, so the limit does not stop a barracks early.
    level.darkbarracks_spawnedMaxCount = 10;
    int x = 0;
    for (const Case& c : cases) {
        State().gameMode = c.mode;
        // Both sides get the interval, so a case need not know which of the two its barracks
        // reads.
        level.barracks_heavyInterval = level.darkBarracks_heavyInterval = c.heavyInterval;
        // Each case takes the next tile of row 0; eight cases fit into its nine columns.
        Tile* t = Build(x++, 0, c.barracks);
        ASSERT_TRUE(StepUntil([&] { return t->spawned.size() >= 6; }, 10)) << GameModeName(c.mode);
        std::string kinds;
        // A seventh unit may already be out, so only the first six are compared.
        for (size_t i = 0; i < 6; ++i) {
            kinds += t->spawned[i]->isHeavy ? 'H' : 'S';
        }
        EXPECT_EQ(kinds, c.kinds) << GameModeName(c.mode) << " interval " << c.heavyInterval;
        t->TransformTileTo(TileType::EMPTY, true); // stop it
        // Taking the last dark barracks wins the level; the next case plays on.
        State().gameStarted = true;
        // After the barracks is gone, or it would train replacements for the units killed here.
        ClearUnits();
    }
}

TEST_F(StructuresTest, AFullBarracksHoldsItsBarFullAndSpawnsAsSoonAsAUnitFalls) {
    for (TileType kind : {TileType::BARRACKS, TileType::DARK_BARRACKS}) {
        Tile* t = Build(4, 4, kind);
        // Both kinds are held to this one limit, although its name speaks of the dark side.
        auto limit = static_cast<size_t>(level.darkbarracks_spawnedMaxCount);
        // Three seconds per unit at a cycle of one second leave ample time to fill up.
        device.StepSeconds(static_cast<float>(limit) * 3);
        ASSERT_EQ(t->spawned.size(), limit) << TileTypeName(kind);
        EXPECT_GE(t->progress, 1.f);
        EXPECT_FLOAT_EQ(t->progressBar->Percent(), 1.f);
        // Each new unit stepped out just below the middle of its tile, standing on it.
        Unit* u = t->spawned.front().Get();
        EXPECT_EQ(u->standingTile.Get(), t);
        // The dead unit keeps its place in spawned for a while, hence the wait. Once it leaves, a
        // single frame must refill the place, because the full clock has been waiting and no new
        // cycle is needed.
        u->TakeDamage(1000);
        ASSERT_TRUE(StepUntil([&] { return t->spawned.size() < limit; }, 2));
        device.Step();
        EXPECT_EQ(t->spawned.size(), limit) << TileTypeName(kind);
        t->TransformTileTo(TileType::EMPTY, true);
        ClearUnits();
    }
}

TEST_F(StructuresTest, TheProgressBarShowsTheUnitsOutOnItsPips) {
    // Far longer than the test, so the barracks adds no unit to the one put in by hand.
    level.barracks_cycle = 1000;
    Tile* t = Build(4, 4, TileType::BARRACKS);
    t->spawned.emplace_back(Units().GetSoldier(true));
    device.Step();
    // The tile holds its bar by a more general type; the pips belong to ProgressFillBar.
    auto* bar = dynamic_cast<ProgressFillBar*>(t->progressBar.Get());
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsShown());
    EXPECT_FLOAT_EQ(bar->Pip(1)->color.a, 1.f);
    EXPECT_FLOAT_EQ(bar->Pip(2)->color.a, 0.2f);
    EXPECT_FLOAT_EQ(bar->Pip(3)->color.a, 0.2f);
    // Alpha was checked above, so both colours are made opaque and only their tint is compared.
    EXPECT_EQ(bar->Pip(1)->color.WithAlpha(1), ui.progressBarSpawnedColorFriendly.WithAlpha(1));
}

TEST_F(StructuresTest, DarkClocksStandStillWhilePausedAndRunByTheSpawnFactor) {
    // Neither clock may wrap during the test, so the cycle is far longer than the seconds stepped
    // here.
    level.darkBarracks_cycle = 100;
    level.darkbarracks_firstSpawnExtraTime = 4;
    DarkBarracks* db = Arrived(4, 4, Marker(1));
    Tile* t = db->TileOf();
    // The arrival's first wait shows no bar and runs by the factor.
    State().dbSpawnFactor = 0.5f;
    // Two seconds at factor 0.5 take one second off the wait: 4 − 1 = 3. The level logic does not
    // run in this fixture, so the factor keeps the value the test gives it.
    device.StepSeconds(2);
    EXPECT_NEAR(db->extraTime, 3.f, 0.05f);
    EXPECT_FALSE(t->hasProgress);
    EXPECT_EQ(db->time, 0.f);
    State().dbSpawnFactor = 1;
    // At factor 1 this uses up the remaining 3 s, and what is left over starts the training clock.
    device.StepSeconds(3.1f);
    EXPECT_EQ(db->extraTime, 0.f);
    float clock = db->time;
    State().pauseTime = 100;
    device.StepSeconds(2);
    EXPECT_EQ(db->time, clock);
    State().pauseTime = 0;
    State().dbSpawnFactor = 0.5f;
    // Two seconds at factor 0.5 move the clock by 1; the tolerance covers the rounding to whole
    // frames.
    device.StepSeconds(2);
    EXPECT_NEAR(db->time - clock, 1.f, 0.05f);
    EXPECT_TRUE(t->hasProgress);
}

TEST_F(StructuresTest, ATowerShootsOnlyWithinRangeAndNotWhileHeld) {
    level.darkSoldier_speed = 0;
    level.darkSoldier_damagePerCycle = 0;
    Tile* tower = Build(4, 4, TileType::PROTECTOR);
    Protector* p = tower->protector.Get();
    // A new tower starts two seconds short of a full cycle. The first shot is therefore due after
    // about 2 s, and the wait of 3 s below leaves time for the bullet's flight.
    EXPECT_FLOAT_EQ(p->time, static_cast<float>(level.protector_cycle - 2));
    DarkSoldier* target = Put<DarkSoldier>(4, 6);
    ASSERT_TRUE(StepUntil([&] { return target->health < target->maxHealth; }, 3));
    // Walked out of range: dropped, and a new search goes out on the next frame.
    Vec3 far = At(0, 0)->gameObject()->Position();
    target->gameObject()->SetPosition({far.x - 20, far.y, 0});
    device.Step();
    EXPECT_FALSE(tower->target);
    device.Step();
    EXPECT_TRUE(tower->lookingForTarget);
    // Held by a heavy, the tower does nothing at all.
    Vec3 near = At(4, 5)->gameObject()->Position();
    target->gameObject()->SetPosition({near.x, near.y, 0});
    ASSERT_TRUE(StepUntil([&] { return tower->target == target; }, 2));
    DarkHeavy* holder = Put<DarkHeavy>(4, 4);
    // The hold is set by hand, so the test does not rely on the heavy to start it.
    tower->blockedBy = Ref<GameElement>(holder);
    float health = target->health;
    float clock = p->time;
    device.StepSeconds(3);
    EXPECT_EQ(target->health, health);
    // The clock stands still too, so the tower does not save up a shot while it is held.
    EXPECT_EQ(p->time, clock);
}

// The group grows one tile per expansion period onto road tiles nearest the barracks, facing
// the centre first, ROOTS included, up to the mode's group size counted on the marker.
TEST_F(StructuresTest, ExpansionGrowsTheGroupOnItsMarkerUpToTheModesSize) {
    State().gameMode = GameMode::DEFEND_NORMAL;
    level.defendNormalMode.expandsTime = 2;
    // The arrival counts towards the size, so 3 means two grown tiles besides it.
    level.defendNormalMode.expandsMax = 3;
    level.darkBarracks_cycle = 1000;
    EnemyMarker* marker = Marker(1);
    Tile* roots = Build(2, 2, TileType::ROOTS);
    At(2, 1)->gameObject()->name = "Tile_PURIFY"; // a reserved spot is never taken
    At(1, 2)->inRoad = false;
    // From (1, 1) the centre (4, 4) lies towards larger x and y, so the first column tried is x =
    // 2 with y = 2, 1, 0. The roots at (2, 2) come first, (2, 1) is reserved, and (2, 0) is next.
    DarkBarracks* db = Arrived(1, 1, marker);
    device.StepSeconds(2.1f);
    EXPECT_EQ(roots->type, TileType::DARK_BARRACKS);
    EXPECT_EQ(marker->count, 2);
    DarkBarracks* first = roots->darkBarracks.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->expands);
    EXPECT_EQ(first->enemyMarker.Get(), marker);
    device.StepSeconds(2);
    EXPECT_EQ(At(2, 0)->type, TileType::DARK_BARRACKS); // next in the centre-facing column
    EXPECT_EQ(At(2, 1)->type, TileType::EMPTY);
    EXPECT_EQ(marker->count, 3);
    // Three more periods pass, and the full group must not grow in any of them.
    device.StepSeconds(6);
    int grown = 0;
    for (auto& column : grid->tiles) {
        for (Tile* t : column) {
            grown += t->type == TileType::DARK_BARRACKS ? 1 : 0;
        }
    }
    EXPECT_EQ(grown, 3);
    EXPECT_NEAR(db->expandTime, 0.f, 0.1f); // the clock stopped with the group full
    // A grown barracks that falls leaves the group smaller, and the arrival grows again.
    At(2, 0)->TransformTileTo(TileType::EMPTY, true);
    // The marker is checked a frame after the tile has changed, and the group is then one short
    // again: 3 − 1 = 2.
    device.Step();
    EXPECT_EQ(marker->count, 2);
    device.StepSeconds(2.1f);
    EXPECT_EQ(marker->count, 3);
}

TEST_F(StructuresTest, AnArrivalSendsTwoTrailsToTheTreeUnlessTheInterfaceIsHidden) {
    grid->sageTile = Ref<Tile>(At(8, 8));
    DarkBarracks* db = Arrived(0, 0, Marker(1));
    // Adds up all requests so far, while `alive` below counts the trails that still exist under
    // the particle logic's object.
    auto trails = [this] {
        const auto& r = Particles().Requested();
        return std::count(r.begin(), r.end(), std::string("DarkTrail"));
    };
    db->ShowTrail();
    EXPECT_EQ(trails(), 1);
    // The second trail follows three seconds after the first: not yet at 2.9 s, but out at 3.1 s.
    device.StepSeconds(2.9f);
    EXPECT_EQ(trails(), 1);
    device.StepSeconds(0.2f);
    EXPECT_EQ(trails(), 2);
    // Each flies to the tree and is gone once its smoke has faded.
    auto alive = [this] {
        return hub->particleLogic->gameObject()->ChildCount();
    };
    EXPECT_GE(alive(), 1u);
    ASSERT_TRUE(StepUntil([&] { return alive() == 0; }, 10));
    State().hideUI = true;
    db->ShowTrail();
    // Longer than the gap between the two trails, so a late second one would be noticed as well.
    device.StepSeconds(4);
    EXPECT_EQ(trails(), 2);
}

TEST_F(StructuresTest, OnlyClassicExpansionsShowATrail) {
    grid->sageTile = Ref<Tile>(At(8, 8));
    level.darkBarracks_cycle = 1000;
    for (GameMode mode : {GameMode::DEFEND_NORMAL, GameMode::CLASSIC_NORMAL}) {
        State().gameMode = mode;
        level.GetModeData(mode)->expandsTime = 1;
        level.GetModeData(mode)->expandsMax = 2;
        size_t before = Particles().Requested().size();
        EnemyMarker* marker = Marker(1);
        // The groups start six columns apart. The first is already full at 2 of 2 when the second
        // mode is set, so the trail and the sound counted there come from the second group.
        Arrived(mode == GameMode::DEFEND_NORMAL ? 0 : 6, 0, marker);
        ASSERT_TRUE(StepUntil([&] { return marker->count == 2; }, 2)) << GameModeName(mode);
        EXPECT_EQ(Particles().Requested().size() - before, mode == GameMode::CLASSIC_NORMAL ? 1u : 0u)
            << GameModeName(mode);
        EXPECT_EQ(Audio().Played().back(), "expand");
    }
}

// A search that finds nothing is not repeated every frame: only when a tile changes type, or
// after a short wait.
TEST_F(StructuresTest, AFailedExpansionSearchIsRetriedOnAChangeOrAfterAShortWait) {
    State().gameMode = GameMode::DEFEND_NORMAL;
    level.defendNormalMode.expandsTime = 1;
    level.darkBarracks_cycle = 1000;
    for (auto& column : grid->tiles) {
        for (Tile* t : column) {
            t->inRoad = false;
        }
    }
    EnemyMarker* marker = Marker(1);
    Arrived(4, 4, marker);
    // The expansion period of 1 s ends within this time, so a search has already failed when the
    // test goes on.
    device.StepSeconds(1.5f);
    ASSERT_EQ(marker->count, 1);
    // A road tile appears without any tile changing type: seen after the wait, not before.
    At(5, 5)->inRoad = true;
    device.Step();
    EXPECT_EQ(At(5, 5)->type, TileType::EMPTY);
    // Setting inRoad is no change of type, so the tile is found when the wait of
    // unitSearchForTargetTime is over.
    ASSERT_TRUE(StepUntil([&] { return marker->count == 2; }, level.unitSearchForTargetTime + 0.1f));
    // Full again with nothing free; a tile that turns into roots is seen on the next frame.
    device.StepSeconds(1.5f);
    At(3, 3)->inRoad = true;
    // Here the type does change, which must trigger the search at once. The tile is already on the
    // road by then, so that search can succeed.
    At(3, 3)->TransformTileTo(TileType::ROOTS, true);
    device.Step();
    EXPECT_EQ(At(3, 3)->type, TileType::DARK_BARRACKS);
}

// The original search scanned whole squares of growing size; scanning only each new ring must
// give the same tile on any grid.
TEST_F(StructuresTest, TheRingScanFindsTheSameTileAsTheFullSquareScan) {
    // The reference: tries whole squares of radius 1, 2, 3 and so on around the tile, starting on
    // the side that faces the centre. Scanning the inner tiles again does no harm, since they were
    // refused in the round before.
    auto fullSquares = [this](const Tile* self) -> Tile* {
        const Tile* c = grid->centerTile.Get();
        int sx = c->posX < self->posX ? -1 : 1;
        int sy = c->posY < self->posY ? -1 : 1;
        for (int i = 1;; ++i) {
            // Runs from the edge facing the centre to the opposite one and stops one step past it:
            // for sx = 1 and i = 2 that is 2, 1, 0, −1, −2.
            for (int dx = sx * i; dx != -sx * i - sx; dx -= sx) {
                for (int dy = sy * i; dy != -sy * i - sy; dy -= sy) {
                    Tile* t = At(self->posX + dx, self->posY + dy);
                    if (t != nullptr && t->inRoad &&
                        (t->type == TileType::EMPTY || t->type == TileType::ROOTS) &&
                        t->gameObject()->name == "Tile") {
                        return t;
                    }
                }
            }
            // A radius as large as the grid covers it from any tile, so nothing free is left to
            // find.
            if (i >= State().tileSize.x && i >= State().tileSize.y) {
                return nullptr;
            }
        }
    };
    // A fixed seed gives the same 200 grids on every run, so a trial number in a failure can be
    // repeated.
    Random::Seed(7);
    for (int trial = 0; trial < 200; ++trial) {
        for (auto& column : grid->tiles) {
            for (Tile* t : column) {
                // Undoes the last trial first, including its dark barracks.
                t->TransformTileTo(TileType::EMPTY, true);
                // With few road tiles, the nearest free one is often several rings away, and
                // sometimes there is none; both searches must then give null.
                t->inRoad = Random::Value() < 0.15f;
                t->gameObject()->name = Random::Value() < 0.1f ? "Tile_X" : "Tile";
                if (Random::Value() < 0.1f) {
                    // Roots may be taken over and a protector may not, so both sides of the type
                    // check are met.
                    t->TransformTileTo(Random::Value() < 0.5f ? TileType::ROOTS : TileType::PROTECTOR, true);
                }
            }
        }
        Tile* self = At(Random::Range(0, 9), Random::Range(0, 9));
        self->TransformTileTo(TileType::DARK_BARRACKS, true);
        EXPECT_EQ(self->darkBarracks->GetTileToExpand(), fullSquares(self)) << "trial " << trial;
    }
}

TEST_F(StructuresTest, ClocksAndCountersGoIntoTheSavedTileAndComeBack) {
    EnemyMarker* marker = Marker(2);
    marker->id = 5;
    // The saved tile keeps just the marker's id, 5, so the marker has to be listed here to be
    // found again on restoring.
    hub->State().enemyMarkers.emplace_back(marker);
    struct Case {
        TileType type;
        bool expands;
    };
    for (Case c : {Case{TileType::PROTECTOR, false}, Case{TileType::PURIFY, false},
                   Case{TileType::BARRACKS, false}, Case{TileType::DARK_PROTECTOR, false},
                   Case{TileType::DARK_BARRACKS, true}, Case{TileType::DARK_BARRACKS, false}}) {
        Tile* a = Build(1, 1, c.type);
        // The second tile starts fresh, so the values checked on it can have come only through d.
        Tile* b = Build(7, 7, c.type);
        TileData d;
        // The values are written to whichever component the tile's type has given it; the others
        // are null.
        if (DarkBarracks* db = a->darkBarracks.Get()) {
            db->expands = c.expands;
            db->expandTime = 3.5f;
            db->extraTime = 1.25f;
            db->interval = 4;
            db->time = 2.5f;
            db->enemyMarker = Ref<EnemyMarker>(marker);
        } else if (Barracks* br = a->barracks.Get()) {
            br->interval = 3;
            br->time = 2.5f;
        } else if (Protector* p = a->protector.Get()) {
            p->time = 2.5f;
        } else {
            a->darkProtector->time = 2.5f;
        }
        // The clock is put into d separately, from GetTime; the remaining fields come from
        // FillStructureState.
        d.time = a->GetTime();
        EXPECT_FLOAT_EQ(d.time, 2.5f) << TileTypeName(c.type);
        a->FillStructureState(d);
        b->RestoreStructureState(d);
        EXPECT_FLOAT_EQ(b->GetTime(), 2.5f) << TileTypeName(c.type);
        if (DarkBarracks* db = b->darkBarracks.Get()) {
            EXPECT_EQ(d.expands, c.expands);
            EXPECT_EQ(d.expandTime, c.expands ? 3.5f : 0.f); // kept only for an expanding one
            EXPECT_EQ(db->expands, c.expands);
            EXPECT_EQ(db->interval, 4);
            EXPECT_FLOAT_EQ(db->extraTime, 1.25f);
            EXPECT_EQ(d.marker, 5);
            EXPECT_EQ(db->enemyMarker.Get(), marker);
        }
        if (Barracks* br = b->barracks.Get()) {
            EXPECT_EQ(br->interval, 3);
        }
        a->TransformTileTo(TileType::EMPTY, true);
        b->TransformTileTo(TileType::EMPTY, true);
        device.Step();
    }
    // Two of the cases are dark barracks, each on two tiles, and the restored one holds the same
    // marker: four removals, 2 − 4 = −2. The count may go below zero here because it was set by
    // hand.
    EXPECT_EQ(marker->count, 2 - 4); // every dark barracks that went took one off its marker
}

} // namespace
} // namespace sw
