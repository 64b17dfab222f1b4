/*
 * Finds the cheapest walk between two tiles of the grid with A*, in two ways that pick open tiles
 * in the same order. FindPath prepares its stamped node array, then repeatedly takes the smallest
 * packed key, closes that tile and pushes neighbours that are new or were reached more cheaply.
 * FindPathReference does the same with plain lists and the nodes stored in the tiles, and takes
 * over when the grid is too large for the keys. Both share the step costs, the estimate and the
 * neighbour order, so a change to one of these reaches both.
 */
#include "map/PathSearch.h"

#include "map/Tile.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace sw {

namespace {

// The packed heap key: the estimate total, the estimate to go, and the arrival in the open set,
// so that one integer comparison orders entries the way the plain scan picks them.
constexpr int kArrivalBits = 16;
// With 16 bits below these 24, another 24 remain on top for the total. Even a route through all
// 65536 tiles at 14 a step costs about 917,000, well below the limit of 16,777,216.
constexpr int kEstimateBits = 24;
constexpr uint64_t kArrivalMask = (uint64_t{1} << kArrivalBits) - 1;
constexpr uint64_t kEstimateMask = (uint64_t{1} << kEstimateBits) - 1;
constexpr size_t kMostTiles = size_t{1} << kArrivalBits;

// A smaller key is a better entry: the total f decides, then h, then the arrival. Both costs must
// be non-negative and fit in 24 bits, or they would spill into the neighbouring field.
uint64_t Key(int32_t f, int32_t h, uint32_t arrival) {
    return (static_cast<uint64_t>(f) << (kEstimateBits + kArrivalBits)) |
           (static_cast<uint64_t>(h) << kArrivalBits) | arrival;
}

int StepCost(int dx, int dy) {
    return (dx == 0 || dy == 0) ? 10 : 14;
}

// Never more than the real cost, so the first time the goal is closed its path is the cheapest.
// For 5 across and 2 up, diagonals give 14 * 2 + 10 * 3 = 58, straight steps 70.
int Heuristic(int x, int y, int toX, int toY, bool allowDiagonals) {
    int dx = std::abs(toX - x);
    int dy = std::abs(toY - y);
    if (allowDiagonals) {
        return 14 * std::min(dx, dy) + 10 * (std::max(dx, dy) - std::min(dx, dy));
    }
    return 10 * (dx + dy);
}

// The neighbour offsets of (x, y) in the order the search visits them.
inline int Neighbours(int x, int y, int toX, int toY, bool allowDiagonals, int (&out)[8][2]) {
    if (allowDiagonals) {
        static constexpr int d[8][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        std::copy(&d[0][0], &d[0][0] + 16, &out[0][0]);
        return 8;
    }
    // Toward the goal first, along the axis with the longer way to go; written without branches,
    // as the axis changes from one tile to the next.
    const int sx = toX - x > 0 ? 1 : -1;
    const int sy = toY - y > 0 ? 1 : -1;
    // A tie goes to y. From (2, 2) to (5, 3) the x way is longer, so the order is (1, 0), (0, 1),
    // (0, -1), (-1, 0); it matters because arrival breaks ties between equal tiles.
    const int alongX = std::abs(toX - x) > std::abs(toY - y) ? 1 : 0;
    const int alongY = 1 - alongX;
    out[0][0] = sx * alongX;
    out[0][1] = sy * alongY;
    out[1][0] = sx * alongY;
    out[1][1] = sy * alongX;
    out[2][0] = -sx * alongY;
    out[2][1] = -sy * alongX;
    out[3][0] = -sx * alongX;
    out[3][1] = -sy * alongY;
    return 4;
}

} // namespace

bool PathSearch::Prepare(const Grid& grid) {
    int w = static_cast<int>(grid.size());
    int h = w > 0 ? static_cast<int>(grid[0].size()) : 0;
    if (static_cast<size_t>(w) * static_cast<size_t>(h) > kMostTiles) {
        return false;
    }
    if (w != width || h != height) {
        width = w;
        height = h;
        nodes.assign(static_cast<size_t>(w) * static_cast<size_t>(h), Node{});
        // A node joins the open set at most once per query, so one arrival slot per tile is
        // enough.
        arrivals.assign(nodes.size(), 0);
        stamp = 0;
    }
    // Raising the stamp makes every node out of date at once. Zero stays reserved for nodes never
    // touched, so a running query does not use it.
    if (++stamp == 0) {
        // After four billion queries the stamps start over: clear the old ones once.
        for (Node& n : nodes) {
            n.stamp = 0;
        }
        stamp = 1;
    }
    // A search that reached its goal leaves entries behind.
    open.clear();
    return true;
}

std::optional<PathSearch::Path> PathSearch::FindPath(const Grid& grid, Tile* from, Tile* to,
                                                     bool allowDiagonals, const WallTest& wall) {
    if (from == nullptr || to == nullptr) {
        return std::nullopt;
    }
    if (!Prepare(grid)) {
        return FindPathReference(grid, from, to, allowDiagonals, wall);
    }
    auto inside = [this](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height;
    };
    if (!inside(from->posX, from->posY) || !inside(to->posX, to->posY)) {
        return std::nullopt;
    }
    const int toX = to->posX;
    const int toY = to->posY;
    const int32_t fromIndex = from->posX * height + from->posY;
    const int32_t toIndex = toX * height + toY;
    // The best open entry is often the one just found, a step toward the goal: it waits beside
    // the heap (never worse than the heap's top) and is taken next without touching the heap.
    const std::greater<uint64_t> worse;
    uint64_t best = 0;
    bool hasBest = false;
    // A key better than the waiting one takes its place and sends the old one to the heap; with
    // none waiting, it must beat the heap's top to wait. So pop can take the waiting key without
    // comparing.
    auto push = [&](uint64_t key) {
        if (hasBest && key < best) {
            std::swap(key, best);
        } else if (!hasBest && (open.empty() || key < open.front())) {
            best = key;
            hasBest = true;
            return;
        }
        open.push_back(key);
        std::push_heap(open.begin(), open.end(), worse);
    };
    auto pop = [&] {
        if (hasBest) {
            hasBest = false;
            return best;
        }
        std::pop_heap(open.begin(), open.end(), worse);
        uint64_t key = open.back();
        open.pop_back();
        return key;
    };
    uint32_t nextArrival = 0;

    nodes[static_cast<size_t>(fromIndex)] = Node{stamp, 0, -1, nextArrival, false, true, false};
    arrivals[nextArrival] = static_cast<uint32_t>(from->posX) << 16 | static_cast<uint32_t>(from->posY);
    // The start is alone in the open set, so its estimate can be left at 0; f minus h still gives
    // its cost of 0.
    push(Key(0, 0, nextArrival++));
    while (hasBest || !open.empty()) {
        const uint64_t key = pop();
        const uint32_t position = arrivals[key & kArrivalMask];
        const int x = static_cast<int>(position >> 16);
        const int y = static_cast<int>(position & 0xFFFF);
        const int32_t index = x * height + y;
        Node& current = nodes[static_cast<size_t>(index)];
        const auto f = static_cast<int32_t>(key >> (kEstimateBits + kArrivalBits));
        // The key carries no cost of its own, but f minus h gives it back. A cheaper way to an
        // open tile pushes a second key and leaves the old one, whose cost no longer matches the
        // node.
        const auto g = f - static_cast<int32_t>((key >> kArrivalBits) & kEstimateMask);
        if (current.closed || g != current.g) {
            continue; // already closed, or superseded by a cheaper entry
        }
        current.closed = true;
        if (index == toIndex) {
            Path path;
            for (int32_t i = toIndex; i != fromIndex && i >= 0; i = nodes[static_cast<size_t>(i)].parent) {
                path.push_back(grid[static_cast<size_t>(i / height)][static_cast<size_t>(i % height)]);
            }
            std::reverse(path.begin(), path.end());
            return path;
        }
        int n[8][2];
        int count = Neighbours(x, y, toX, toY, allowDiagonals, n);
        for (int k = 0; k < count; ++k) {
            const int nx = x + n[k][0];
            const int ny = y + n[k][1];
            if (!inside(nx, ny)) {
                continue;
            }
            const int32_t next = nx * height + ny;
            Node& nb = nodes[static_cast<size_t>(next)];
            if (nb.stamp != stamp) {
                const Tile* t = grid[static_cast<size_t>(nx)][static_cast<size_t>(ny)];
                // The wall test is skipped for both ends and for missing tiles, which always
                // block.
                bool blocked = t == nullptr || (next != fromIndex && next != toIndex && wall(*t));
                nb = Node{stamp, 0, -1, 0, blocked, false, false};
            }
            if (nb.wall || nb.closed) {
                continue;
            }
            int32_t cost = current.g + StepCost(n[k][0], n[k][1]);
            if (!nb.open || cost < nb.g) {
                nb.g = cost;
                nb.parent = index;
                if (!nb.open) {
                    nb.open = true;
                    // The arrival number is given once and kept when a cheaper way is found, as a
                    // tile in the plain list keeps its place.
                    nb.order = nextArrival++;
                    arrivals[nb.order] = static_cast<uint32_t>(nx) << 16 | static_cast<uint32_t>(ny);
                }
                int32_t h = Heuristic(nx, ny, toX, toY, allowDiagonals);
                push(Key(cost + h, h, nb.order));
            }
        }
    }
    return std::nullopt;
}

std::optional<PathSearch::Path> PathSearch::FindPathReference(const Grid& grid, Tile* from, Tile* to,
                                                              bool allowDiagonals, const WallTest& wall) {
    if (from == nullptr || to == nullptr) {
        return std::nullopt;
    }
    // Every node reset and every wall set first, as the plain search needs.
    for (const auto& column : grid) {
        for (Tile* t : column) {
            if (t != nullptr) {
                t->aSearch.Init();
                t->aSearch.wall = wall(*t);
            }
        }
    }
    const size_t h = grid.empty() ? 0 : grid[0].size();
    auto at = [&](int x, int y) -> Tile* {
        if (x < 0 || y < 0 || static_cast<size_t>(x) >= grid.size() || static_cast<size_t>(y) >= h) {
            return nullptr;
        }
        return grid[static_cast<size_t>(x)][static_cast<size_t>(y)];
    };
    auto contains = [](const std::vector<Tile*>& l, const Tile* t) {
        return std::find(l.begin(), l.end(), t) != l.end();
    };
    std::vector<Tile*> open{from};
    std::vector<Tile*> closed;
    while (!open.empty()) {
        size_t best = 0;
        for (size_t i = 1; i < open.size(); ++i) {
            const ASearch& a = open[i]->aSearch;
            const ASearch& b = open[best]->aSearch;
            // Strict comparisons keep the earliest of equal entries, and the erase below preserves
            // the list's order; together they give the tie rule that the packed key imitates.
            if (a.FCost() < b.FCost() || (a.FCost() == b.FCost() && a.hCost < b.hCost)) {
                best = i;
            }
        }
        Tile* current = open[best];
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(best));
        closed.push_back(current);
        if (current == to) {
            Path path;
            for (Tile* t = to; t != nullptr && t != from; t = t->aSearch.parent) {
                path.push_back(t);
            }
            std::reverse(path.begin(), path.end());
            return path;
        }
        int n[8][2];
        int count = Neighbours(current->posX, current->posY, to->posX, to->posY, allowDiagonals, n);
        for (int i = 0; i < count; ++i) {
            Tile* nb = at(current->posX + n[i][0], current->posY + n[i][1]);
            if (nb == nullptr || (nb->aSearch.wall && nb != from && nb != to) || contains(closed, nb)) {
                continue;
            }
            ASearch& a = nb->aSearch;
            int32_t g = current->aSearch.gCost + StepCost(nb->posX - current->posX, nb->posY - current->posY);
            bool inOpen = contains(open, nb);
            // A fresh node has cost 0, so being absent from the open list, not the cost, is what
            // admits it the first time.
            if (g < a.gCost || !inOpen) {
                a.gCost = g;
                a.hCost = Heuristic(nb->posX, nb->posY, to->posX, to->posY, allowDiagonals);
                a.parent = current;
                if (!inOpen) {
                    a.visited = true;
                    open.push_back(nb);
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace sw
