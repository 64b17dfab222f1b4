#pragma once

#include <optional>
#include <vector>

namespace sw {

class Tile;

// The grid A* behind every path of the map. The callers set the walls on the tiles' search nodes
// first. Of equally good open tiles, the one with the lower estimate goes first, then the one
// that joined the open set first: a heap keyed that way gives the same paths as scanning the open
// list in order, without the scans.
class PathSearch {
public:
    using Grid = std::vector<std::vector<Tile*>>; // grid[x][y]

    // Tiles in walking order, without `from` and ending with `to`; empty when from is to; nothing
    // when there is no way.
    static std::optional<std::vector<Tile*>> FindPath(const Grid& grid, Tile* from, Tile* to,
                                                      bool allowDiagonals);

    // The same search with a plain open list scanned for its best element: the reference the fast
    // search is measured and checked against.
    static std::optional<std::vector<Tile*>> FindPathReference(const Grid& grid, Tile* from, Tile* to,
                                                               bool allowDiagonals);

    static int Heuristic(const Tile* t, const Tile* to, bool allowDiagonals);
    // The neighbours of (x, y) in the order the search visits them (positions may lie outside).
    static int Neighbours(int x, int y, const Tile* to, bool allowDiagonals, int (&out)[8][2]);
};

} // namespace sw
