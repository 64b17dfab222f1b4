#pragma once

#include "map/DelayBuild.h"
#include "map/PathSearch.h"
#include "map/TileHighlights.h"
#include "map/TileInfo.h"
#include "map/TileType.h"
#include "persistence/LevelData.h"
#include "persistence/TileData.h"
#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sw {

class ConfigUI;
class DarkBarracks;
class MapGenerator;
class Tile;

// The level's tile map: the grid of tiles, built over several frames from a generated layout or
// from the saved tiles, their connection to the player's tree, the roads that reveal the map, the
// path queries, and the lookups every other part of the game uses to reach a tile.
class TileLogic : public Component {
public:
    using Path = std::vector<Tile*>;

    std::unique_ptr<MapGenerator> mapGenerator;
    std::string prefabTile = "Tile";
    ObjRef backPlane;
    Ref<Tile> centerTile;
    Ref<Tile> sageTile;
    Ref<Tile> tutorialRoot;
    Ref<Tile> tutorialRoot2;
    Ref<Tile> tutorialWater;
    Ref<Tile> tutorialNutrients;
    // tiles[posX][posY]; empty while the grid is being rebuilt.
    std::vector<std::vector<Tile*>> tiles;
    // Moves on whenever a tile's type or side changes, or the grid is rebuilt: the tiles keep
    // their answer about enemy ground around them until then.
    uint64_t sides = 1;
    // The roots path the build menu is offering; nothing when the selected tile needs none.
    std::optional<Path> highlightedPath;
    DelayBuild delayBuild;
    std::optional<std::vector<TileData>> tilesData;
    std::optional<LevelData> levelData;
    // Map tries of the last generation, for the runner's summary.
    int generationAttempts = 0;

    TileLogic();
    ~TileLogic() override;

    void Init(const std::vector<TileData>* savedTiles, const LevelData* savedLevel);
    // Every tile asks for its neighbours each frame: kept in line.
    Tile* GetTile(int x, int y) const {
        if (x < 0 || y < 0 || x >= static_cast<int>(tiles.size())) {
            return nullptr;
        }
        const std::vector<Tile*>& column = tiles[static_cast<size_t>(x)];
        return y < static_cast<int>(column.size()) ? column[static_cast<size_t>(y)] : nullptr;
    }
    Tile* GetTileByName(const std::string& n) const;
    bool HasGrid() const { return !tiles.empty(); }
    // Where tile (i, j) of a grid `tilesX` columns wide stands, relative to the grid's object.
    static Vec2 TileLocalPosition(const ConfigUI& ui, int tilesX, int i, int j);
    int SizeX() const;
    int SizeY() const;

    void PlaceGeneratedTiles(const std::vector<TileInfo>& generatedTiles);
    // Throws when a saved tile cannot be placed (outside the grid, a missing structure).
    void PlaceLoadedTiles(const std::vector<TileData>& loadedTiles);
    void ConnectAttackSeeders();
    DarkBarracks* GenerateDarkBarracksTile();
    void ShowDarkBarracksTiles();
    void ShowTile(Tile* tile);
    void UpdateConnection();
    void UpdateColors();
    void UpdateTerrains();
    void UpdateTerrainsOverTime();
    void InteractiveTiles(bool interactive);
    void AddTutorialMarkers(int tx, int ty);

    // --- paths and roads ---
    // A search over the grid with the walls the caller names.
    std::optional<Path> FindPath(Tile* from, Tile* to, bool allowDiagonals, const PathSearch::WallTest& wall);
    std::optional<Path> FindPathForRoad(Tile* from, Tile* to);
    void MakeRoad(Tile* from, Tile* targetTile);
    void AddToRoad(Tile* tile, bool expand);
    int GetRoadFill() const;
    void TransformAndMakeRoad(Tile* tile, TileType t, bool immediate, Tile* targetTile);
    void ShowTilesOnRoad();
    void ShowPath(Tile* tile);
    void ResetPaths();
    std::optional<Path> FindPathInRoad(Tile* from, Tile* to);
    std::optional<Path> FindPathToClosestFriendlyStructure(Tile* from);
    bool FindDirectPathInRoad(Tile* from, Tile* to) const;
    static Path CopyListAndAdd(const Path& tilesList, Tile* tile);

    bool HasPendingBuilds() const { return delayBuild.HasTiles(); }
    // Every tile that differs from plain ground, column by column, as saved.
    std::vector<TileData> CollectTileData() const;

protected:
    void Update() override;
    // The selection overlays, once everything of the frame that can move them has run.
    void LateUpdate() override;

private:
    Routine FillTileMap();
    Routine GenerateTiles();
    Routine WaitForTileGeneration();
    Routine ShowTilesOnRoadCoroutine();
    Routine UpdateTerrainsCoRoutine();
    // A walking path answered from the tiles' caches; nothing when a hop is missing or the chain
    // runs longer than the grid has tiles (a loop), so that the caller searches afresh.
    std::optional<Path> CachedPathInRoad(Tile* from, Tile* to) const;
    template <class Visit>
    void ForEachRing(int cx, int cy, int r, Visit visit) const;

    PathSearch pathSearch;
    TileHighlights highlights;
};

} // namespace sw
