#include "map/PathSearch.h"

#include "map/Tile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <queue>

namespace sw {

namespace {

Tile* At(const PathSearch::Grid& grid, int x, int y) {
    if (x < 0 || y < 0 || static_cast<size_t>(x) >= grid.size() || static_cast<size_t>(y) >= grid[x].size()) {
        return nullptr;
    }
    return grid[static_cast<size_t>(x)][static_cast<size_t>(y)];
}

int StepCost(const Tile* a, const Tile* b) {
    return (a->posX == b->posX || a->posY == b->posY) ? 10 : 14;
}

std::vector<Tile*> Trace(Tile* from, Tile* to) {
    std::vector<Tile*> path;
    for (Tile* t = to; t != nullptr && t != from; t = t->aSearch.parent) {
        path.push_back(t);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace

int PathSearch::Heuristic(const Tile* t, const Tile* to, bool allowDiagonals) {
    int dx = std::abs(to->posX - t->posX);
    int dy = std::abs(to->posY - t->posY);
    if (allowDiagonals) {
        return 14 * std::min(dx, dy) + 10 * (std::max(dx, dy) - std::min(dx, dy));
    }
    return 10 * (dx + dy);
}

int PathSearch::Neighbours(int x, int y, const Tile* to, bool allowDiagonals, int (&out)[8][2]) {
    if (allowDiagonals) {
        const int d[8][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (int i = 0; i < 8; ++i) {
            out[i][0] = x + d[i][0];
            out[i][1] = y + d[i][1];
        }
        return 8;
    }
    // Toward the goal first, along the axis with the longer way to go.
    int sx = to->posX - x > 0 ? 1 : -1;
    int sy = to->posY - y > 0 ? 1 : -1;
    if (std::abs(to->posX - x) > std::abs(to->posY - y)) {
        const int d[4][2] = {{sx, 0}, {0, sy}, {0, -sy}, {-sx, 0}};
        for (int i = 0; i < 4; ++i) {
            out[i][0] = x + d[i][0];
            out[i][1] = y + d[i][1];
        }
    } else {
        const int d[4][2] = {{0, sy}, {sx, 0}, {-sx, 0}, {0, -sy}};
        for (int i = 0; i < 4; ++i) {
            out[i][0] = x + d[i][0];
            out[i][1] = y + d[i][1];
        }
    }
    return 4;
}

std::optional<std::vector<Tile*>> PathSearch::FindPath(const Grid& grid, Tile* from, Tile* to,
                                                       bool allowDiagonals) {
    if (from == nullptr || to == nullptr) {
        return std::nullopt;
    }
    // `visited` marks a tile that has joined the open set; it leaves it for the closed set once.
    struct Entry {
        int32_t f, h;
        uint32_t order; // when the tile first joined the open set
        Tile* tile;
        int32_t g; // the cost this entry was pushed with; stale once the tile's cost drops
        bool operator>(const Entry& o) const {
            if (f != o.f) {
                return f > o.f;
            }
            if (h != o.h) {
                return h > o.h;
            }
            return order > o.order;
        }
    };
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    uint32_t nextOrder = 0;
    from->aSearch.openOrder = nextOrder++;
    from->aSearch.visited = true;
    open.push({from->aSearch.FCost(), from->aSearch.hCost, 0, from, from->aSearch.gCost});
    while (!open.empty()) {
        Entry e = open.top();
        open.pop();
        Tile* current = e.tile;
        if (current->aSearch.closed || e.g != current->aSearch.gCost) {
            continue; // already closed, or superseded by a cheaper entry
        }
        current->aSearch.closed = true;
        if (current == to) {
            return Trace(from, to);
        }
        int n[8][2];
        int count = Neighbours(current->posX, current->posY, to, allowDiagonals, n);
        for (int i = 0; i < count; ++i) {
            Tile* nb = At(grid, n[i][0], n[i][1]);
            if (nb == nullptr || (nb->aSearch.wall && nb != from && nb != to) || nb->aSearch.closed) {
                continue;
            }
            int32_t g = current->aSearch.gCost + StepCost(current, nb);
            bool inOpen = nb->aSearch.visited;
            if (g < nb->aSearch.gCost || !inOpen) {
                nb->aSearch.gCost = g;
                nb->aSearch.hCost = Heuristic(nb, to, allowDiagonals);
                nb->aSearch.parent = current;
                if (!inOpen) {
                    nb->aSearch.visited = true;
                    nb->aSearch.openOrder = nextOrder++;
                }
                open.push({nb->aSearch.FCost(), nb->aSearch.hCost, nb->aSearch.openOrder, nb, g});
            }
        }
    }
    return std::nullopt;
}

std::optional<std::vector<Tile*>> PathSearch::FindPathReference(const Grid& grid, Tile* from, Tile* to,
                                                                bool allowDiagonals) {
    if (from == nullptr || to == nullptr) {
        return std::nullopt;
    }
    std::vector<Tile*> open{from};
    std::vector<Tile*> closed;
    auto contains = [](const std::vector<Tile*>& l, const Tile* t) {
        return std::find(l.begin(), l.end(), t) != l.end();
    };
    while (!open.empty()) {
        size_t best = 0;
        for (size_t i = 1; i < open.size(); ++i) {
            const ASearch& a = open[i]->aSearch;
            const ASearch& b = open[best]->aSearch;
            if (a.FCost() < b.FCost() || (a.FCost() == b.FCost() && a.hCost < b.hCost)) {
                best = i;
            }
        }
        Tile* current = open[best];
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(best));
        closed.push_back(current);
        if (current == to) {
            return Trace(from, to);
        }
        int n[8][2];
        int count = Neighbours(current->posX, current->posY, to, allowDiagonals, n);
        for (int i = 0; i < count; ++i) {
            Tile* nb = At(grid, n[i][0], n[i][1]);
            if (nb == nullptr || (nb->aSearch.wall && nb != from && nb != to) || contains(closed, nb)) {
                continue;
            }
            int32_t g = current->aSearch.gCost + StepCost(current, nb);
            bool inOpen = contains(open, nb);
            if (g < nb->aSearch.gCost || !inOpen) {
                nb->aSearch.gCost = g;
                nb->aSearch.hCost = Heuristic(nb, to, allowDiagonals);
                nb->aSearch.parent = current;
                if (!inOpen) {
                    open.push_back(nb);
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace sw
