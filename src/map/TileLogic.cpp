/*
 * Builds the level's grid of tiles over several frames, then places structures on it, cuts the
 * roads that decide which ground is seen, and answers path queries over it. Init starts the
 * building routine, which fills the grid either from saved tiles or from the generator's layout,
 * and both ways end in the routine that waits for the loading screen and reveals the road. The
 * per-tile flag inRoad ties the parts together: road making sets it, the reveal follows it, and
 * walking paths treat ground without it as wall. Walking paths are also cached in the tiles as
 * next hops, so a later query can be answered without a search. The grid stays empty until a build
 * completes, and lookups then answer null.
 */
#include "map/TileLogic.h"

#include "combat/DarkBarracks.h"
#include "core/EnemyMarker.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/Utility.h"
#include "core/config/ConfigLevel.h"
#include "core/config/ConfigUI.h"
#include "core/view/ColorTheme.h"
#include "core/view/EffectCues.h"
#include "core/view/LevelView.h"
#include "core/view/SocialCues.h"
#include "foundation/BaseExtensionsUtilities.h"
#include "map/PathSearch.h"
#include "map/Tile.h"
#include "map/generator/MapGenerator.h"
#include "persistence/SaveData.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"

#include <cmath>
#include <stdexcept>

namespace sw {

namespace {

// The glitter over a deposit (or the structure that works it), in the colour of its resource.
void ShowDust(const Tile& t, TileType type) {
    LevelHub* hub = Hub();
    EffectCues* particles = hub->particleLogic.Get();
    if (particles == nullptr) {
        return;
    }
    const ColorTheme* theme = hub->colorLogic.Get();
    // Types without a case below, such as SEEDER, SEEDER_AVAILABLE and SAGE, keep this colour.
    // White stands in for the water and nutrient colours when there is no theme.
    Color color = hub->uiConfig->seederColor;
    switch (type) {
    case TileType::WATER_EXTRACTOR:
    case TileType::WATER_AVAILABLE:
        color = theme != nullptr ? theme->Colors().waterExtractorColor : Color::White();
        break;
    case TileType::NUTRIENT_EXTRACTOR:
    case TileType::NUTRIENT_AVAILABLE:
        color = theme != nullptr ? theme->Colors().nutrientsExtractorColor : Color::White();
        break;
    default:
        break;
    }
    particles->GetDust(t.gameObject()->Position(), color, t.order + 2);
}

} // namespace

TileLogic::TileLogic() : mapGenerator(std::make_unique<MapGenerator>()) {}
// Defined here, where MapGenerator is a complete type, because the header only declares it and
// unique_ptr needs the full type to delete it.
TileLogic::~TileLogic() = default;

int TileLogic::SizeX() const {
    return static_cast<int>(tiles.size());
}
int TileLogic::SizeY() const {
    // The height is taken from the first column, which must not be touched while the grid is
    // empty.
    return tiles.empty() ? 0 : static_cast<int>(tiles[0].size());
}

// Starts the map afresh. Null savedTiles means that a new layout is generated.
void TileLogic::Init(const std::vector<TileData>* savedTiles, const LevelData* savedLevel) {
    delayBuild.Init();
    // Copied, because the routine reads the data frames later, when the caller's objects may be
    // gone.
    tilesData = savedTiles != nullptr ? std::optional<std::vector<TileData>>(*savedTiles) : std::nullopt;
    levelData = savedLevel != nullptr ? std::optional<LevelData>(*savedLevel) : std::nullopt;
    // A build still under way from an earlier Init must stop before the grid is cleared, or it
    // could publish its tiles over the new ones.
    StopAllRoutines();
    tiles.clear();
    // Moving the counter on makes answers the tiles worked out under the old value count as
    // outdated.
    ++sides;
    // Nothing of the previous level is read again.
    centerTile.Reset();
    sageTile.Reset();
    tutorialRoot.Reset();
    tutorialRoot2.Reset();
    tutorialWater.Reset();
    tutorialNutrients.Reset();
    highlightedPath.reset();
    BaseExtensionsUtilities::RemoveChilds(gameObject(), false);
    StartRoutine("FillTileMap", FillTileMap());
}

// Scans column by column and returns the first match, or null. Plain tiles share the name "Tile",
// so only the special names given during placement identify one spot.
Tile* TileLogic::GetTileByName(const std::string& n) const {
    for (const auto& column : tiles) {
        for (Tile* t : column) {
            if (t != nullptr && t->gameObject()->name == n) {
                return t;
            }
        }
    }
    return nullptr;
}

void TileLogic::Update() {
    delayBuild.Step();
}

void TileLogic::LateUpdate() {
    LevelHub* hub = Hub();
    Tile* menuTile = nullptr;
    if (LevelView* view = hub->uiLogic.Get()) {
        if (const Tile* shown = view->BuildMenuTile()) {
            // The view hands out a const tile; looking its position up in the grid gives the
            // mutable one, or null while the grid is empty.
            menuTile = GetTile(shown->posX, shown->posY);
        }
    }
    highlights.Refresh(menuTile, highlightedPath, delayBuild, hub->State().hideUI);
}

Routine TileLogic::FillTileMap() {
    if (tilesData) {
        co_await GenerateTiles();
        // Only the placement is guarded, since that is the step that throws on a saved position
        // outside the grid.
        try {
            PlaceLoadedTiles(*tilesData);
        } catch (const std::exception& e) {
            // A save that does not fit the map is kept aside for the player; a fresh level starts.
            Log::Failure("Error loading TilesData", e.what(), "  at TileLogic.PlaceLoadedTiles");
            SaveData::KeepDamagedSaveAside();
            Hub()->levelLogic->Init(false);
        }
    } else {
        co_await WaitForTileGeneration();
    }
}

Routine TileLogic::WaitForTileGeneration() {
    LevelHub* hub = Hub();
    const LevelGameState& s = hub->State();
    // The layout is computed completely before the first tile object is made; Step returns false
    // when nothing is left to do.
    mapGenerator->Begin(*hub->levelConfig, *hub->mapGeneratorConfig, s.gameMode, s.tileSize);
    // One deposit placement attempt per frame keeps the loading screen alive.
    while (mapGenerator->Step()) {
        co_await NextFrame();
    }
    generationAttempts = mapGenerator->attempts;
    co_await GenerateTiles();
    // The generator's entry is only a position, so it can be turned into a tile only now that the
    // grid exists. Without an entry sageTile stays empty, and AddToRoad ignores the null.
    if (mapGenerator->sageTile != nullptr) {
        sageTile = Ref<Tile>(GetTile(mapGenerator->sageTile->posX, mapGenerator->sageTile->posY));
    }
    // GenerateTiles has already put the centre on the road and widened it, so a sage standing
    // there needs nothing more.
    if (sageTile.Get() != centerTile.Get()) {
        AddToRoad(sageTile.Get(), true);
    }
    std::vector<TileInfo> generated = mapGenerator->generatedTiles;
    PlaceGeneratedTiles(generated);
    mapGenerator->Clear();
}

// Creates one column of tiles per frame in a local grid and publishes it in a single step at the
// end, so that no other code sees a half-built map.
Routine TileLogic::GenerateTiles() {
    int tilesX = Hub()->State().tileSize.x;
    int tilesY = Hub()->State().tileSize.y;
    // Held by handle across the frames the grid takes to build, as nothing else outlasts a wait.
    std::vector<std::vector<Ref<Tile>>> grid;
    grid.reserve(static_cast<size_t>(tilesX));
    for (int i = 0; i < tilesX; ++i) {
        // Looked up again after every wait, as nothing but handles is kept across one.
        const ConfigUI& ui = *Hub()->uiConfig;
        std::vector<Ref<Tile>> column;
        column.reserve(static_cast<size_t>(tilesY));
        for (int j = 0; j < tilesY; ++j) {
            GameObject* g = Templates::Instantiate(prefabTile, gameObject());
            Tile* t = g != nullptr ? g->GetComponent<Tile>() : nullptr;
            if (t == nullptr) {
                // Without its template the map cannot exist; make a bare tile rather than stop.
                g = GameObject::Create("Tile", gameObject());
                t = g->AddComponent<Tile>();
            }
            t->type = TileType::EMPTY;
            ++sides;
            // A new tile stands for itself.
            t->standingTile = Ref<Tile>(t);
            t->posX = i;
            t->posY = j;
            g->name = "Tile";
            Vec2 p = TileLocalPosition(ui, tilesX, i, j);
            // Depth follows height on the screen in tenths of a unit: a y of 1.27 gives a z of 12.
            // The sorting order is derived from the same y.
            g->localPosition = {p.x, p.y, std::floor(10 * p.y)};
            t->SetOrderInLayer(Utility::GetSortingOrder(p.y));
            // Tiles start out hidden; ShowTile reveals those on the road later.
            t->Show(false);
            column.emplace_back(t);
        }
        grid.push_back(std::move(column));
        co_await NextFrame();
    }
    std::vector<std::vector<Tile*>> built(grid.size());
    for (size_t i = 0; i < grid.size(); ++i) {
        for (const Ref<Tile>& ref : grid[i]) {
            Tile* t = ref.Get();
            if (t == nullptr) {
                // Returning before the assignment leaves the member grid empty instead of holding
                // a dangling pointer.
                co_return; // the map went away while it was being built
            }
            built[i].push_back(t);
        }
    }
    // From here on GetTile finds tiles, which the calls below depend on.
    tiles = std::move(built);
    ++sides;
    ResetPaths();
    // Integer division: a width of 20 or 21 both give column 10.
    centerTile = Ref<Tile>(GetTile(tilesX / 2, tilesY / 2));
    AddToRoad(centerTile.Get(), true);
    AddTutorialMarkers(tilesX / 2, tilesY / 2);
}

// Both indices shift both coordinates, so columns and rows run slantwise. The y origin is half the
// stacked height of the columns: 10 columns with a tileSizeY of 1 start at 5.
Vec2 TileLogic::TileLocalPosition(const ConfigUI& ui, int tilesX, int i, int j) {
    float x = ui.tileSizeX * 0.5f + ui.tileXStartOffset * static_cast<float>(j) +
              ui.tileXStepOffset * static_cast<float>(i);
    float y = ui.tileSizeY * static_cast<float>(tilesX) * 0.5f + ui.tileYStartOffset * static_cast<float>(i) +
              ui.tileYStepOffset * static_cast<float>(j);
    return {x, y};
}

// Works in two passes. The first sets names, dark ground and hidden types over the whole map; the
// second places structures and cuts their roads. Hidden types are walls to FindPathForRoad, so a
// road cut before they were all set could run straight through one.
void TileLogic::PlaceGeneratedTiles(const std::vector<TileInfo>& generatedTiles) {
    LevelHub* hub = Hub();
    LevelGameState& s = hub->State();
    for (const TileInfo& info : generatedTiles) {
        Tile* t = GetTile(info.posX, info.posY);
        if (t == nullptr) {
            continue;
        }
        if (!info.name.empty()) {
            t->gameObject()->name = info.name;
        }
        if (info.darkTile) {
            // Dark ground belongs to the road from the start.
            t->darkTile = true;
            t->inRoad = true;
        }
        if (IsHiddenType(info.type)) {
            // Assigned directly, as a hidden type needs no structure and gets no road of its own.
            t->type = info.type;
        }
    }
    for (const TileInfo& info : generatedTiles) {
        Tile* t = GetTile(info.posX, info.posY);
        // Hidden tiles were finished in the first pass. Empty ones have nothing to place, except
        // "Land" entries, which still need a road.
        if (t == nullptr || IsHiddenType(info.type) ||
            (info.type == TileType::EMPTY && info.name != "Land")) {
            continue;
        }
        // "Land" only marks the entry for this pass. The tile goes back to "Tile", the name
        // CollectTileData compares with to recognise plain ground.
        if (info.name == "Land") {
            t->gameObject()->name = "Tile";
        }
        // In an attack game these dark structures are joined to the middle of the map; everything
        // else is joined to the sage's tile.
        bool toCentre =
            s.IsAttackGame() && (info.type == TileType::DARK_ALTAR || info.type == TileType::DARK_PROTECTOR ||
                                 info.type == TileType::DARK_SAGE);
        TransformAndMakeRoad(t, info.type, true, toCentre ? centerTile.Get() : sageTile.Get());
        switch (info.type) {
        case TileType::SEEDER_AVAILABLE:
        case TileType::WATER_AVAILABLE:
        case TileType::NUTRIENT_AVAILABLE:
            ShowDust(*t, info.type);
            break;
        case TileType::DARK_PROTECTOR:
            // Placement is immediate, so the transformation itself counts nothing.
            s.constructed.darkProtectors += 1;
            break;
        default:
            break;
        }
    }
    // Finds its spots by name, so it has to follow the naming and placing above.
    ConnectAttackSeeders();
    StartRoutine("ShowTilesOnRoad", ShowTilesOnRoadCoroutine());
}

// Expects a finished grid. A throw part way leaves the earlier tiles changed and tilesData still
// set; FillTileMap answers it by starting a fresh level.
void TileLogic::PlaceLoadedTiles(const std::vector<TileData>& loadedTiles) {
    LevelHub* hub = Hub();
    if (levelData) {
        for (const EnemyMarkerData& m : levelData->enemyMarkerData) {
            hub->levelLogic->AddEnemyMarker(m.id, GetTile(m.tilePosX, m.tilePosY), m.count);
        }
    }
    // The save lists every tile of the road. The fresh grid's centre was widened by a new draw of
    // the road's width, which may reach ground the saved level never had in its road: the ground
    // the save leaves out is plain, off the road.
    for (auto& column : tiles) {
        for (Tile* t : column) {
            t->inRoad = false;
        }
    }
    for (const TileData& d : loadedTiles) {
        Tile* t = GetTile(d.posX, d.posY);
        if (t == nullptr) {
            throw std::runtime_error("saved tile (" + std::to_string(d.posX) + ", " + std::to_string(d.posY) +
                                     ") lies outside the map");
        }
        t->gameObject()->name = d.name;
        t->inRoad = d.inRoad;
        t->TransformTileTo(d.type, true);
        // Comes after the transformation so that it scales the maxHealth which that call leaves
        // behind. A tile saved with 30 of 120 health carries 0.25 and gets 30 back.
        t->health = t->maxHealth * d.healthPercent;
        t->firstConstructed = d.firstConstructed;
        t->darkTile = d.darkTile;
        switch (d.type) {
        case TileType::SEEDER:
        case TileType::SEEDER_AVAILABLE:
        case TileType::WATER_EXTRACTOR:
        case TileType::WATER_AVAILABLE:
        case TileType::NUTRIENT_EXTRACTOR:
        case TileType::NUTRIENT_AVAILABLE:
            ShowDust(*t, d.type);
            break;
        case TileType::SAGE:
            sageTile = Ref<Tile>(t);
            ShowDust(*t, d.type);
            break;
        default:
            break;
        }
        // Last, so that the structure exists and the tile's own fields are already restored.
        t->RestoreStructureState(d);
    }
    // FillTileMap passes this very member as loadedTiles, so it may be released only after the
    // loop has finished with it.
    tilesData.reset();
    levelData.reset();
    StartRoutine("ShowTilesOnRoad", ShowTilesOnRoadCoroutine());
}

void TileLogic::ConnectAttackSeeders() {
    if (!Hub()->State().IsAttackGame()) {
        return;
    }
    Tile* s[4];
    for (int k = 0; k < 4; ++k) {
        // Yields names ending in _0 to _3. A spot that is not found is null, and MakeRoad then
        // leaves out the two sides of the ring that touch it.
        s[k] = GetTileByName(std::string("Tile_") + TileTypeName(TileType::SEEDER_AVAILABLE) + "_" +
                             std::to_string(k));
    }
    // The four start spots are joined in a ring.
    MakeRoad(s[0], s[1]);
    MakeRoad(s[1], s[3]);
    MakeRoad(s[3], s[2]);
    MakeRoad(s[2], s[0]);
}

// Turns the next waiting spot into a barracks and joins it to the map. Returns null when the
// arrival order is used up or the spot is not on the map.
DarkBarracks* TileLogic::GenerateDarkBarracksTile() {
    LevelHub* hub = Hub();
    const LevelGameState& s = hub->State();
    auto index = static_cast<size_t>(s.darkkBarracksSpawned);
    if (index >= s.arriveOrder.size()) {
        return nullptr;
    }
    int32_t k = s.arriveOrder[index];
    // Counts 0 to 3 use the first-wave spots, later ones the second. With 5 spawned and
    // arriveOrder[5] equal to 2, the spot is Tile_DB_SECOND_2.
    std::string wave = s.darkkBarracksSpawned <= 3 ? "DB_FIRST" : "DB_SECOND";
    Tile* spot = GetTileByName("Tile_" + wave + "_" + std::to_string(k));
    if (spot == nullptr) {
        Log::Error("The map has no dark barracks spot Tile_" + wave + "_" + std::to_string(k));
        return nullptr;
    }
    // Emptied first, since a hidden type would be a wall to the road search and would not change
    // through TransformTileTo.
    spot->type = TileType::EMPTY;
    ++sides;
    // In the exploration modes a first-wave arrival breaks open the hidden corridor that belongs to
    // its spot: the map opens up as the dark side arrives.
    if (s.IsExplorationGame() && wave == "DB_FIRST") {
        // Must come before MakeRoad: until ShowPath empties the corridor's tiles, the road search
        // cannot pass through them.
        ShowPath(spot);
    }
    MakeRoad(spot, s.IsAttackGame() ? centerTile.Get() : sageTile.Get());
    spot->Show(true);
    spot->TransformTileTo(TileType::DARK_BARRACKS, false);
    DarkBarracks* barracks = spot->darkBarracks.Get();
    if (barracks != nullptr) {
        barracks->expands = true;
    }
    ShowTilesOnRoad();
    return barracks;
}

void TileLogic::ShowDarkBarracksTiles() {
    for (int k = 0; k < 4; ++k) {
        for (const char* wave : {"DB_SECOND", "DB_FIRST"}) {
            Tile* t = GetTileByName(std::string("Tile_") + wave + "_" + std::to_string(k));
            // Spots on dark ground stay visible; the others wait as holes.
            if (t != nullptr && t->inRoad && !t->darkTile) {
                t->TransformTileTo(TileType::VOID, true);
                // Taken off the road as well, or the next ShowTile pass could bring the spot back
                // into view.
                t->inRoad = false;
                t->Show(false);
            }
        }
    }
}

// Brings visibility and inRoad into agreement: a tile ends up shown and on the road, or hidden and
// off it. Hidden types lose their place on the road here, even if a road search or saved data put
// them there.
void TileLogic::ShowTile(Tile* tile) {
    if (tile == nullptr) {
        return;
    }
    bool hidden = IsHiddenType(tile->type);
    if (!hidden && tile->inRoad) {
        if (!tile->gameObject()->ActiveSelf()) {
            tile->Show(true);
        }
    } else if (hidden && tile->inRoad) {
        tile->Show(false);
        tile->inRoad = false;
    } else if (tile->gameObject()->ActiveSelf()) {
        tile->Show(false);
        tile->inRoad = false;
    }
}

// Flood fill from the sage's tile over the four direct neighbours that are tagged Friendly, with
// altars left out. Without a sage tile nothing counts as connected.
void TileLogic::UpdateConnection() {
    for (auto& column : tiles) {
        for (Tile* t : column) {
            // The flag also serves as the visited mark of the fill below, so it has to be cleared
            // on the whole grid first.
            t->connectedToSeeder = false;
        }
    }
    Tile* sage = sageTile.Get();
    if (sage == nullptr) {
        return;
    }
    // An explicit stack: the longest chain of roots can be thousands of tiles.
    std::vector<Tile*> stack{sage};
    while (!stack.empty()) {
        Tile* t = stack.back();
        stack.pop_back();
        // Neighbours are pushed unchecked, so positions beyond the edge arrive here as null.
        if (t == nullptr || t->connectedToSeeder || !t->gameObject()->CompareTag("Friendly") ||
            t->type == TileType::ALTAR) {
            continue;
        }
        t->connectedToSeeder = true;
        stack.push_back(GetTile(t->posX - 1, t->posY));
        stack.push_back(GetTile(t->posX + 1, t->posY));
        stack.push_back(GetTile(t->posX, t->posY - 1));
        stack.push_back(GetTile(t->posX, t->posY + 1));
    }
}

void TileLogic::UpdateColors() {
    for (auto& column : tiles) {
        for (Tile* t : column) {
            t->UpdateColors();
        }
    }
}

void TileLogic::UpdateTerrains() {
    for (auto& column : tiles) {
        for (Tile* t : column) {
            t->UpdateTerrain();
        }
    }
}

void TileLogic::UpdateTerrainsOverTime() {
    // Restarts a sweep already under way, so that columns it has passed are looked at again and
    // two sweeps never run side by side.
    StopRoutine("UpdateTerrains");
    StartRoutine("UpdateTerrains", UpdateTerrainsCoRoutine());
}

Routine TileLogic::UpdateTerrainsCoRoutine() {
    // One column per frame: a change can darken or green ground far from where it happened (a
    // purifier, a cut in the network).
    for (size_t i = 0; i < tiles.size(); ++i) {
        for (Tile* t : tiles[i]) {
            // Hidden tiles are skipped here, unlike in UpdateTerrains; ShowTilesOnRoad refreshes
            // the whole grid.
            if (t->gameObject()->ActiveSelf()) {
                t->UpdateTerrain();
            }
        }
        co_await Wait(0.001f);
    }
}

void TileLogic::InteractiveTiles(bool interactive) {
    for (auto& column : tiles) {
        for (Tile* t : column) {
            t->interactive = interactive;
        }
    }
}

// Marks two tiles in each of two directions from the given position. From (10, 10) the roots are
// (10, 9) and (11, 10), the water (10, 8) and the nutrients (12, 10).
void TileLogic::AddTutorialMarkers(int tx, int ty) {
    tutorialRoot = Ref<Tile>(GetTile(tx, ty - 1));
    tutorialWater = Ref<Tile>(GetTile(tx, ty - 2));
    tutorialRoot2 = Ref<Tile>(GetTile(tx + 1, ty));
    tutorialNutrients = Ref<Tile>(GetTile(tx + 2, ty));
}

// --- paths and roads --------------------------------------------------------------------------

std::optional<TileLogic::Path> TileLogic::FindPath(Tile* from, Tile* to, bool allowDiagonals,
                                                   const PathSearch::WallTest& wall) {
    return pathSearch.FindPath(tiles, from, to, allowDiagonals, wall);
}

// Only hidden types block a new road. Ground that is off the road does not, since the road is
// there to open it up.
std::optional<TileLogic::Path> TileLogic::FindPathForRoad(Tile* from, Tile* to) {
    return FindPath(from, to, false, [](const Tile& t) { return IsHiddenType(t.type); });
}

// Puts the tiles of the found path on the road and widens each. With a null end or no way through,
// the map is left as it is.
void TileLogic::MakeRoad(Tile* from, Tile* targetTile) {
    if (from == nullptr || targetTile == nullptr) {
        return;
    }
    std::optional<Path> path = FindPathForRoad(from, targetTile);
    if (!path) {
        return;
    }
    // Appended so that the starting tile is widened together with the rest; the order does not
    // matter here.
    path->push_back(from);
    for (Tile* t : *path) {
        AddToRoad(t, true);
    }
}

// Puts a tile on the road and, if asked, the square of ground around it.
void TileLogic::AddToRoad(Tile* tile, bool expand) {
    if (tile == nullptr) {
        return;
    }
    tile->inRoad = true;
    // Each tile widens at most once, so roads that cross or are cut again do not draw a new width
    // for it.
    if (!expand || tile->expanded) {
        return;
    }
    tile->expanded = true;
    // One draw per tile makes the road's edge uneven: 1 gives a square of 3 by 3 tiles, 2 gives 5
    // by 5.
    int f = GetRoadFill();
    for (int dx = -f; dx <= f; ++dx) {
        for (int dy = -f; dy <= f; ++dy) {
            Tile* t = GetTile(tile->posX + dx, tile->posY + dy);
            if (t != nullptr && t != tile && !IsHiddenType(t->type)) {
                // Neighbours are only flagged, not widened in turn, or the road would spread over
                // the whole map.
                t->inRoad = true;
            }
        }
    }
}

int TileLogic::GetRoadFill() const {
    return Random::Value() < 0.7f ? 1 : 2;
}

void TileLogic::TransformAndMakeRoad(Tile* tile, TileType t, bool immediate, Tile* targetTile) {
    if (tile == nullptr) {
        return;
    }
    tile->TransformTileTo(t, immediate);
    MakeRoad(tile, targetTile);
}

// Every position of the square ring at distance r once, column by column from the left: the top and
// bottom of a column, then the right and left sides of the row it shares with it. Searches that keep
// the first of equal answers rely on this order.
template <class Visit>
void TileLogic::ForEachRing(int cx, int cy, int r, Visit visit) const {
    // Around (0, 0) with r = 1 the order is (-1, 1), (-1, -1), (1, -1), then (0, 1), (0, -1), (1,
    // 0), (-1, 0), and last (1, 1): eight positions, none twice.
    for (int k = 0; k <= 2 * r; ++k) {
        int b = -r + k;
        visit(cx + b, cy + r);
        // In the last column only the top is new; its bottom corner was visited as the right side
        // when k was 0.
        if (k < 2 * r) {
            visit(cx + b, cy - r);
            visit(cx + r, cy + b);
        }
        // At both ends of the loop the left side is a corner that the first column has already
        // visited.
        if (k > 0 && k < 2 * r) {
            visit(cx - r, cy + b);
        }
    }
}

void TileLogic::ShowTilesOnRoad() {
    // Runs first so that the passes after it can find connectedToSeeder up to date.
    UpdateConnection();
    UpdateColors();
    UpdateTerrains();
    Tile* c = centerTile.Get();
    if (c == nullptr) {
        return;
    }
    ShowTile(c);
    const LevelGameState& s = Hub()->State();
    for (int r = 1;; ++r) {
        ForEachRing(c->posX, c->posY, r, [this](int x, int y) { ShowTile(GetTile(x, y)); });
        // Goes on until the rings reach half of the longer side. A map of 20 by 30 needs rings 1
        // to 15; positions beyond the shorter side give null, which ShowTile ignores.
        if (!(static_cast<float>(r + 1) <= static_cast<float>(s.tileSize.x) * 0.5f ||
              static_cast<float>(r + 1) <= static_cast<float>(s.tileSize.y) * 0.5f)) {
            break;
        }
    }
}

// Reveals the map, at once in a running game. Before the start it waits for sign-in and for the
// loading screen, and looks the hub up again after each wait because the level may have gone
// meanwhile.
Routine TileLogic::ShowTilesOnRoadCoroutine() {
    LevelHub* hub = Hub();
    if (hub->State().gameStarted) {
        ShowTilesOnRoad();
        co_return;
    }
    // The first sign-in of the run: the loading screen stays until it has finished. The social
    // manager stops waiting for a service that does not answer.
    if (SocialCues* social = hub->socialManager.Get()) {
        social->StartSocials();
        while (true) {
            LevelHub* now = Hub();
            SocialCues* s = now != nullptr ? now->socialManager.Get() : nullptr;
            if (s == nullptr || s->SocialsStarted()) {
                break;
            }
            co_await WaitRealtime(0.1f);
        }
        hub = Hub();
        if (hub == nullptr) {
            co_return;
        }
    }
    if (LevelView* view = hub->uiLogic.Get()) {
        view->HideLoading();
    }
    // The map appears once the loading screen has gone.
    for (;;) {
        LevelHub* now = Hub();
        LevelView* view = now != nullptr ? now->uiLogic.Get() : nullptr;
        if (view == nullptr || !view->IsLoadingShown()) {
            break;
        }
        co_await Wait(0.1f);
    }
    hub = Hub();
    if (hub == nullptr) {
        co_return;
    }
    if (LevelView* view = hub->uiLogic.Get()) {
        // The camera is set before the tiles appear, so the first view of the map is already
        // framed.
        view->InitCamera();
        view->ZoomFarAndCenter(0);
    }
    ShowTilesOnRoad();
    if (!hub->State().gameStarted) {
        co_await Wait(0.5f);
        // Reports the map ready only if the level outlived the half second of waiting.
        if (LevelHub* after = Hub(); after != nullptr && after->levelLogic) {
            after->levelLogic->TileReady();
        }
    }
}

// Opens the hidden corridor whose number matches the number in the tile's name: Tile_DB_FIRST_2
// opens PATH_C. Tiles with other names open nothing.
void TileLogic::ShowPath(Tile* tile) {
    if (tile == nullptr) {
        return;
    }
    const std::string& name = tile->gameObject()->name;
    static const TileType kCorridors[4] = {TileType::PATH_A, TileType::PATH_B, TileType::PATH_C,
                                           TileType::PATH_D};
    std::optional<TileType> corridor;
    for (int k = 0; k < 4; ++k) {
        std::string n = std::to_string(k);
        if (name == std::string("Tile_") + TileTypeName(TileType::SEEDER_AVAILABLE) + "_" + n ||
            name == "Tile_DB_FIRST_" + n) {
            corridor = kCorridors[k];
        }
    }
    if (!corridor) {
        return;
    }
    for (auto& column : tiles) {
        for (Tile* t : column) {
            if (t->type != *corridor) {
                continue;
            }
            t->darkTile = true;
            // The corridor's type hides what lies in it, so a purifier spot can be told only by
            // its name.
            bool purify = t->gameObject()->name.find(TileTypeName(TileType::PURIFY)) != std::string::npos;
            // Hidden types never change through a transformation: clear the type first.
            t->type = TileType::EMPTY;
            ++sides;
            if (purify) {
                t->TransformTileTo(TileType::PURIFY_AVAILABLE, true);
            }
        }
    }
    // Hops cached before the corridor opened would keep walkers on the old ways, so they are
    // dropped.
    ResetPaths();
}

void TileLogic::ResetPaths() {
    for (auto& column : tiles) {
        for (Tile* t : column) {
            t->pathTo.clear();
        }
    }
}

// Expects a tile for from and a grid that is not empty, both of which FindPathInRoad has checked.
std::optional<TileLogic::Path> TileLogic::CachedPathInRoad(Tile* from, Tile* to) const {
    auto it = from->pathTo.find(to);
    if (it == from->pathTo.end()) {
        return std::nullopt;
    }
    // Follow the cached hops to the goal; the answer ends with the goal, as a fresh one does.
    const size_t longest = tiles.size() * tiles[0].size();
    Path chain;
    Tile* h = it->second;
    chain.push_back(h);
    while (h != to) {
        auto next = h->pathTo.find(to);
        // A path without repeats cannot hold more tiles than the grid. On a 3 by 3 map the walk
        // gives up once 10 are gathered.
        if (next == h->pathTo.end() || chain.size() > longest) {
            return std::nullopt;
        }
        h = next->second;
        chain.push_back(h);
    }
    return chain;
}

// Answers from the cached hops where it can and otherwise searches and fills them. A cached answer
// is not tested against inRoad again; hops stay until ResetPaths clears them.
std::optional<TileLogic::Path> TileLogic::FindPathInRoad(Tile* from, Tile* to) {
    if (from == nullptr || to == nullptr || tiles.empty()) {
        return std::nullopt;
    }
    // A tile is its own goal: the self-entry makes the cache answer with a path of that one tile,
    // and no search is run.
    if (from == to && from->pathTo.count(to) == 0) {
        from->pathTo[to] = to;
    }
    bool broken = false;
    if (from->pathTo.count(to) != 0) {
        if (std::optional<Path> cached = CachedPathInRoad(from, to)) {
            return cached;
        }
        broken = true; // a chain cut short or going round: never answer a part of it
    }
    std::optional<Path> path = FindPath(from, to, false, [](const Tile& t) { return !t.inRoad; });
    if (!path) {
        return std::nullopt;
    }
    const Path& p = *path;
    if (broken) {
        // The fresh hops toward the goal replace the ones that led nowhere.
        from->pathTo[to] = p[0];
        for (size_t a = 0; a + 1 < p.size(); ++a) {
            p[a]->pathTo[to] = p[a + 1];
        }
    }
    if (p.size() == 1) {
        return path;
    }
    // Stores the next hop between each pair on the path, in both directions. For A, B, C, D, A
    // learns to go by B to reach the other three, and D learns to go by C. emplace keeps older
    // hops, so a chain can mix several searches; that is why CachedPathInRoad guards against
    // loops.
    for (size_t a = 0; a < p.size(); ++a) {
        for (size_t b = a + 1; b < p.size(); ++b) {
            p[a]->pathTo.emplace(p[b], p[a + 1]);
            p[b]->pathTo.emplace(p[a], p[b - 1]);
        }
    }
    return path;
}

// Finds the free tiles between from and the nearest friendly structure or pending build, looking
// ring by ring outward. The result holds neither end, so it is empty, though present, when the two
// are neighbours.
std::optional<TileLogic::Path> TileLogic::FindPathToClosestFriendlyStructure(Tile* from) {
    if (tiles.empty() || from == nullptr) {
        return std::nullopt;
    }
    // Only free road ground that is neither the enemy's nor already waiting for a build can carry
    // the connection.
    const PathSearch::WallTest wall = [this](const Tile& t) {
        return !t.inRoad || t.type != TileType::EMPTY || t.IsEnemyTile() || delayBuild.ContainsTile(&t);
    };
    std::optional<Path> best;
    int x = from->posX;
    int y = from->posY;
    for (int r = 1;; ++r) {
        ForEachRing(x, y, r, [&](int cx, int cy) {
            Tile* c = GetTile(cx, cy);
            if (c == nullptr || c->type == TileType::ALTAR) {
                return;
            }
            bool qualifies = (c->gameObject()->CompareTag("Friendly") && c->IsConnected(true)) ||
                             delayBuild.ContainsTile(c);
            if (!qualifies) {
                return;
            }
            // Without diagonals, a target m steps away has at least m - 1 tiles in between. With a
            // best path of 3 tiles, a target 2 across and 2 down cannot be shorter and is not
            // searched.
            int m = std::abs(c->posX - x) + std::abs(c->posY - y);
            if (best && m - 1 >= static_cast<int>(best->size())) {
                return;
            }
            std::optional<Path> path = FindPath(from, c, false, wall);
            if (!path) {
                return;
            }
            path->erase(std::remove_if(path->begin(), path->end(),
                                       [from, c](const Tile* t) { return t == from || t == c; }),
                        path->end());
            // Strictly shorter, so among equal paths the first in ring order stays.
            if (!best || path->size() < best->size()) {
                best = std::move(path);
            }
        });
        // Targets in ring r + 1 need at least r tiles in between, so once the best has r or fewer,
        // no later ring can beat it.
        if (best && static_cast<int>(best->size()) <= r) {
            return best;
        }
        // By now the rings have covered the whole grid from wherever from stands. The answer may
        // still be nothing.
        if (r >= SizeX() && r >= SizeY()) {
            return best;
        }
    }
}

// Tests whether the straight line between two tiles stays on the road. It steps along the longer
// axis and checks the tiles on both sides of the exact crossing point; positions outside the grid
// do not block.
bool TileLogic::FindDirectPathInRoad(Tile* from, Tile* to) const {
    if (from == nullptr || to == nullptr || !from->inRoad || !to->inRoad) {
        return false;
    }
    if (from == to) {
        return true;
    }
    int dx = std::abs(to->posX - from->posX);
    int dy = std::abs(to->posY - from->posY);
    int sx = from->posX < to->posX ? 1 : -1;
    int sy = from->posY < to->posY ? 1 : -1;
    auto blocks = [this](int cx, int cy) {
        Tile* t = GetTile(cx, cy);
        return t != nullptr && !t->inRoad;
    };
    if (dx < dy) {
        // dy is larger than dx here, so the division is sound. From (0, 0) to (1, 2), step 1
        // crosses at column 0.5 and needs both (0, 1) and (1, 1) on the road. The goal's own row
        // is left out, as the goal was checked above.
        for (int k = 0; k < dy; ++k) {
            float c = static_cast<float>(from->posX) +
                      static_cast<float>(dx) / static_cast<float>(dy) * static_cast<float>(k * sx);
            int row = from->posY + k * sy;
            if (blocks(static_cast<int>(std::floor(c)), row) || blocks(RoundHalfToEven(c), row) ||
                blocks(static_cast<int>(std::ceil(c)), row)) {
                return false;
            }
        }
    } else {
        // Equal tiles have returned already, so dx is at least 1. On an exact diagonal the
        // crossing points are whole numbers, and only the diagonal's own tiles are tested, not the
        // corners beside it.
        for (int k = 0; k <= dx; ++k) {
            float r = static_cast<float>(from->posY) +
                      static_cast<float>(dy) / static_cast<float>(dx) * static_cast<float>(k * sy);
            int column = from->posX + k * sx;
            if (blocks(column, static_cast<int>(std::floor(r))) || blocks(column, RoundHalfToEven(r)) ||
                blocks(column, static_cast<int>(std::ceil(r)))) {
                return false;
            }
        }
    }
    return true;
}

TileLogic::Path TileLogic::CopyListAndAdd(const Path& tilesList, Tile* tile) {
    Path copy = tilesList;
    copy.push_back(tile);
    return copy;
}

// The counterpart of PlaceLoadedTiles, which takes ground missing from the list as plain and off
// the road. A tile may therefore be skipped only if its type, dark flag, road flag and name are
// all the default ones.
std::vector<TileData> TileLogic::CollectTileData() const {
    std::vector<TileData> out;
    for (const auto& column : tiles) {
        for (const Tile* t : column) {
            const std::string& name = t->gameObject()->name;
            if (t->type == TileType::EMPTY && !t->darkTile && !t->inRoad && name == "Tile") {
                continue;
            }
            TileData d;
            d.type = t->type;
            d.posX = t->posX;
            d.posY = t->posY;
            d.inRoad = t->inRoad;
            d.firstConstructed = t->firstConstructed;
            d.time = t->GetTime();
            // Stored as a fraction of the maximum. A tile without a maximum counts as whole, which
            // also avoids dividing by zero.
            d.healthPercent = t->maxHealth > 0 ? t->health / t->maxHealth : 1.f;
            d.darkTile = t->darkTile;
            d.name = name;
            t->FillStructureState(d);
            out.push_back(std::move(d));
        }
    }
    return out;
}

} // namespace sw
