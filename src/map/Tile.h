#pragma once

#include "combat/GameElement.h"
#include "map/ASearch.h"
#include "map/TileType.h"
#include "platform/base/Handle.h"
#include "platform/routines/Routine.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace sw {

class Barracks;
struct TileData;
class DarkBarracks;
class DarkProtector;
class Protector;
class TileLogic;
class SpriteRenderer;
class TileView;
class Unit;

// One cell of the map and the rules that live on it: what stands there, its side, health, decay
// and regeneration, what may be built on it, and TransformTileTo, through which every change of
// its contents happens.
class Tile : public GameElement {
public:
    using Path = std::vector<Tile*>;

    TileType type = TileType::EMPTY;
    int32_t posX = 0;
    int32_t posY = 0;
    // True until a friendly structure has first stood here (a first seeder sends a blast).
    bool firstConstructed = true;
    bool inRoad = false;
    // Path cache: for a destination, the next tile to step on toward it.
    std::unordered_map<const Tile*, Tile*> pathTo;
    bool expanded = false;
    bool connectedToSeeder = false;
    bool interactive = true;
    int32_t order = 0;
    // 0 none, 2 on the offered path or queued, 3 selected (the grid's TileHighlights sets it).
    int32_t highlighted = 0;
    ASearch aSearch;
    std::vector<Ref<Unit>> spawned;
    bool fadingIn = false;
    bool darkTile = false;
    Ref<DarkBarracks> darkBarracks;
    Ref<Protector> protector;
    Ref<DarkProtector> darkProtector;
    Ref<Barracks> barracks;
    float regenerationTime = 0;
    float regenerationWait = 0;
    float decayTime = 0;
    // Remaining quiet time of damage alerts.
    float damageAlerted = 0;
    // The selection overlay: its sprite's alpha follows the highlight level.
    ObjRef highlightLayer;
    // The look of the tile, which follows its rules (none without a presentation).
    Ref<TileView> view;
    // IsConnected(false) as of the grid's `sides` count `enemyNearAt`: asked each frame by every
    // structure and every unit on it, it changes only when a tile changes side.
    mutable uint64_t enemyNearAt = 0;
    mutable bool enemyNear = false;

    // True: fade the tile in; false: stop its routines and hide it.
    void Show(bool show);
    // `immediate` for placement and loading: no counters raised, no effects, no connection update.
    void TransformTileTo(TileType newType, bool immediate);
    void StartTransform(bool build, bool immediate);
    void Press();
    bool CanSelect() const;
    // 0 not allowed, 1 allowed but not affordable, 2 allowed and affordable.
    int32_t CanBuild(TileType newType, const Path* path, Tile* tileToBuild) const;
    // What CanBuild asks of the tile itself, price aside: no enemy ground, and a change its type
    // allows. The build queue asks it again before each transformation.
    bool TakesBuild(TileType newType) const;
    // Pays and builds at once (no path) or queues the roots along the path and then the structure.
    bool Build(TileType newType, const Path* path, Tile* tileToBuild);
    // true: the tile or a neighbour is connected to the tree; false: the tile or a neighbour is an
    // enemy structure other than a dark altar.
    bool IsConnected(bool friendly) const;
    bool IsEnemyTile() const;
    bool IsPurified() const;
    // Negative damage heals.
    void TakeDamage(float damage) override;
    void CreateAlertNotification();
    void SetTarget(GameElement* t, bool replace) override;
    float GetTime() const;
    // The sorting order of the tile's sprites.
    void SetOrderInLayer(int32_t newOrder);
    void UpdateColors();
    // The ground colour (and the deposit sign) after a change of side nearby.
    void UpdateTerrain();
    // The clocks and counters of the structure on the tile, from and into its saved record.
    void RestoreStructureState(const TileData& d);
    void FillStructureState(TileData& d) const;
    // Shows the selection overlay at `level` (see `highlighted`), or hides it at 0.
    void SetHighlight(int32_t level);

    static bool IsFriendlyType(TileType t);
    static bool IsEnemyType(TileType t);
    static const char* SideOf(TileType t);
    // What the player may build on a tile of type `from`.
    static bool MayBecome(TileType from, TileType to);

protected:
    // Decay or regeneration of a living tile. A tile with nothing standing on it rests until a
    // structure does (SetSideAndStructure wakes it).
    void Update() override;

private:
    // An unlock blast kills nothing and keeps the camera where it is; like any friendly blast it heals
    // the structures it reaches, shows its wave and holds the dark side back.
    enum class BlastKind { FRIENDLY, DARK, UNLOCK };

    // Counters, colours, the end of the level and a new seeder's effects, before the type changes.
    void AdjustByNewType(TileType oldType, TileType newType, bool destroyed, bool immediate);
    void SetSideAndStructure(TileType oldType, bool immediate);
    bool OnOfferedPath() const;
    void CreateSeederBlast(const Tile& at, BlastKind kind) const;
    void StartUnlockEffect();
    Routine UnlockEffect();
    Routine FadeIn();
    // Calls into the tile's look, which follows its rules.
    void UpdateNearTerrains();
    void StartTransformIn(bool immediate);
    void StartTransformOut(bool immediate);
    void ShowBirthOrDeath(TileType oldType, bool built);
    void RefreshBars();
};

} // namespace sw
