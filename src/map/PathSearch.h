#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace sw {

class Tile;

// The grid A* behind every path of the map. Of equally good open tiles, the one with the lower
// estimate goes first, then the one that joined the open set first: a heap keyed that way gives
// the same paths as scanning the open list in order, without the scans.
//
// The search keeps its nodes in one array of its own, stamped with the query that last touched
// them: a node with an older stamp reads as untouched, so a query costs the tiles it reaches and
// never a pass over the whole grid. Walls are asked for the same way, once per query and tile.
class PathSearch {
public:
    using Grid = std::vector<std::vector<Tile*>>; // grid[x][y], every column as long
    using Path = std::vector<Tile*>;
    // True where the search may not enter. `from` and `to` are always entered.
    using WallTest = std::function<bool(const Tile&)>;

    // Tiles in walking order, without `from` and ending with `to`; empty when from is to; nothing
    // when there is no way.
    std::optional<Path> FindPath(const Grid& grid, Tile* from, Tile* to, bool allowDiagonals,
                                 const WallTest& wall);

    // The same search the plain way: every tile's own node reset and its wall set before it starts,
    // and an open list scanned for its best element. The reference the fast search is checked and
    // measured against.
    static std::optional<Path> FindPathReference(const Grid& grid, Tile* from, Tile* to, bool allowDiagonals,
                                                 const WallTest& wall);

private:
    struct Node {
        uint32_t stamp = 0; // the query that last touched this node
        int32_t g = 0;
        int32_t parent = -1;
        uint32_t order = 0; // when the node joined the open set
        bool wall = false;
        bool open = false; // joined the open set in this query (it may have left it since)
        bool closed = false;
    };

    // False when the grid has more tiles than the packed heap keys can number (no map of this
    // game comes near); the plain search answers then.
    bool Prepare(const Grid& grid);

    std::vector<Node> nodes;
    // The open set as a binary heap of packed keys (estimate, estimate to go, arrival), best first.
    std::vector<uint64_t> open;
    // By arrival: the grid position of the node, packed as x << 16 | y.
    std::vector<uint32_t> arrivals;
    int width = 0;
    int height = 0;
    uint32_t stamp = 0;
};

} // namespace sw
