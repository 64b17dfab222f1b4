#include "core/config/ConfigLevelReader.h"
#include "map/generator/ConfigMapGeneratorReader.h"
#include "map/generator/MapGenerator.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/base/Random.h"
#include "platform/system/Assets.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace sw {
namespace {

struct Content {
    ConfigLevel level;
    ConfigMapGenerator maps;
};

const Content& Shipped() {
    static const Content content{ConfigLevelReader::Load(Assets::Path("config")),
                                 ConfigMapGeneratorReader::Load(Assets::Path("maps"))};
    return content;
}

bool IsAttack(GameMode m) {
    return GameTypeOf(m) == GameType::ATTACK;
}

// For each arrival, the spot indices that the mode's arrival order may give it.
std::vector<std::set<int>> PossibleSpots(GameMode mode) {
    const std::set<int> any = {0, 1, 2, 3};
    switch (GameTypeOf(mode)) {
    case GameType::CLASSIC:
        if (mode == GameMode::CLASSIC_EASY) {
            return {{0, 1}, {0, 1}};
        }
        return {any, any, any, any, any, any, any, any};
    case GameType::DEFEND:
        return {{1, 2}, {1, 2}, {0, 3}, {0, 3}};
    case GameType::ATTACK:
        return {any, any, any, any}; // depends on the start spot drawn
    case GameType::EXPLORATION:
        return {{0, 2}, {0, 2}, {1, 3}, {1, 3}, {0, 3}, {0, 3}, {1, 2}, {1, 2}};
    case GameType::CHALLENGE:
        return {{0}, {1}};
    }
    return {};
}

const TileInfo* Named(const MapGenerator& g, const std::string& name) {
    for (const auto& column : g.tiles) {
        for (const auto& t : column) {
            if (t.name == name) {
                return &t;
            }
        }
    }
    return nullptr;
}

// Steps of the shortest four-way path over cells that pass `open` (the end cell always does); -1
// when there is none. A road can be carved wherever there is such a path over non-hidden cells.
int PathLength(const MapGenerator& g, const TileInfo& from, const TileInfo& to,
               const std::function<bool(const TileInfo&)>& open) {
    std::vector<std::vector<int>> dist(g.tiles.size(), std::vector<int>(g.tiles[0].size(), -1));
    std::deque<const TileInfo*> queue{&from};
    dist[static_cast<size_t>(from.posX)][static_cast<size_t>(from.posY)] = 0;
    const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    while (!queue.empty()) {
        const TileInfo* t = queue.front();
        queue.pop_front();
        int d = dist[static_cast<size_t>(t->posX)][static_cast<size_t>(t->posY)];
        if (t == &to) {
            return d;
        }
        for (const auto& s : steps) {
            const TileInfo* n = g.GetTile(t->posX + s[0], t->posY + s[1]);
            if (n != nullptr && dist[static_cast<size_t>(n->posX)][static_cast<size_t>(n->posY)] < 0 &&
                (n == &to || open(*n))) {
                dist[static_cast<size_t>(n->posX)][static_cast<size_t>(n->posY)] = d + 1;
                queue.push_back(n);
            }
        }
    }
    return -1;
}

bool Reachable(const MapGenerator& g, const TileInfo& from, const TileInfo& to,
               const std::function<bool(const TileInfo&)>& open) {
    return PathLength(g, from, to, open) >= 0;
}

bool NotHidden(const TileInfo& t) {
    return !IsHiddenType(t.type);
}

// A deposit never lands on a margin cell, on dark ground, or this close to a fixed feature of the
// map; a dark barracks spot must be such a cell, or its deposit would vanish when the spot turns
// into a hole at the start of play.
bool NoDepositCanLand(const MapGenerator& g, const TileInfo& spot) {
    if (g.IsMarginTile(spot) || spot.darkTile) {
        return true;
    }
    struct Keep {
        TileType type;
        int distance;
    };
    const Keep keep[] = {{TileType::VOID, 2},
                         {TileType::PATH_A, 3},
                         {TileType::PATH_B, 3},
                         {TileType::PATH_C, 3},
                         {TileType::PATH_D, 3},
                         {TileType::ALTAR, 3},
                         {TileType::PURIFY_AVAILABLE, 3},
                         {TileType::DARK_PROTECTOR, 5}};
    for (int i = -5; i <= 5; ++i) {
        for (int j = -5; j <= 5; ++j) {
            const TileInfo* t = g.GetTile(spot.posX + i, spot.posY + j);
            for (const auto& k : keep) {
                if (t != nullptr && t->type == k.type && std::abs(i) + std::abs(j) <= k.distance) {
                    return true;
                }
            }
        }
    }
    return false;
}

std::string At(const TileInfo& t) {
    return "(" + std::to_string(t.posX) + ", " + std::to_string(t.posY) + ")";
}

// Everything a generated map of a mode must offer; each problem found is one line.
std::vector<std::string> Problems(GameMode mode, const MapGenerator& g, const Content& c) {
    std::vector<std::string> out;
    auto problem = [&](const std::string& p) {
        out.push_back(p);
    };
    const ModeData& data = *c.level.GetModeData(mode);
    const Int2 size = data.tileMapSize;
    if (g.sageTile == nullptr || g.centerTile == nullptr) {
        problem("no tree or no centre");
        return out;
    }
    const TileInfo& sage = *g.sageTile;
    const int margin = MapGenerator::kSurroundDistance;
    if (sage.posX < margin || sage.posY < margin || sage.posX >= size.x - margin ||
        sage.posY >= size.y - margin) {
        problem("the tree at " + At(sage) + " is closer than two cells to an edge");
    }

    // Every ring that gets deposits has cells in every quadrant to start from.
    for (size_t r = 0; r < 2; ++r) {
        const MapResources& res = data.tiles_ringsResources[r].resources;
        if (RoundHalfToEven(res.seeds) + RoundHalfToEven(res.water) + RoundHalfToEven(res.nutrients) == 0) {
            continue;
        }
        for (size_t q = 0; q < 4; ++q) {
            if (g.ringQuadrantTiles[r][q].empty()) {
                problem("ring " + std::to_string(r) + " has no cell in quadrant " + std::to_string(q));
            }
        }
    }

    const bool attack = IsAttack(mode);
    // Arriving dark barracks are joined to the tree, in the attack modes to the centre.
    const TileInfo& roadTarget = attack ? *g.centerTile : sage;
    auto spots = PossibleSpots(mode);
    std::set<std::string> needed;
    for (size_t i = 0; i < data.arrives.size(); ++i) {
        for (int index : spots[i]) {
            needed.insert(std::string(i <= 3 ? "Tile_DB_FIRST_" : "Tile_DB_SECOND_") + std::to_string(index));
        }
    }
    for (const auto& name : needed) {
        const TileInfo* spot = Named(g, name);
        if (spot == nullptr) {
            problem("no " + name);
            continue;
        }
        if (spot->type != TileType::EMPTY) {
            problem(name + " at " + At(*spot) + " is " + TileTypeName(spot->type) + ", not bare ground");
        } else if (!NoDepositCanLand(g, *spot)) {
            problem(name + " at " + At(*spot) + " could receive a deposit, which would be lost");
        } else if (!Reachable(g, *spot, roadTarget, NotHidden)) {
            problem("no road can reach " + name + " at " + At(*spot));
        }
    }

    // Altars: the altar counter starts at two in the challenges and four elsewhere.
    const int altars = GameTypeOf(mode) == GameType::CHALLENGE ? 2 : 4;
    const std::string altarName = attack ? "Tile_DARK_ALTAR_" : "Tile_ALTAR_";
    for (int k = 0; k < altars + 1; ++k) {
        const TileInfo* altar = Named(g, altarName + std::to_string(k));
        if (k == altars) {
            if (altar != nullptr) {
                problem("more than " + std::to_string(altars) + " altars");
            }
        } else if (altar == nullptr) {
            problem("no " + altarName + std::to_string(k));
        } else if (altar->type != (attack ? TileType::DARK_ALTAR : TileType::ALTAR) ||
                   !Reachable(g, *altar, roadTarget, NotHidden)) {
            problem(altarName + std::to_string(k) + " at " + At(*altar) + " is hidden or cut off");
        }
    }

    if (attack) {
        const TileInfo* start[4];
        for (int k = 0; k < 4; ++k) {
            start[k] = Named(g, "Tile_SEEDER_AVAILABLE_" + std::to_string(k));
            if (start[k] == nullptr) {
                problem("no start spot " + std::to_string(k));
                return out;
            }
        }
        bool sageIsStart = false;
        for (int k = 0; k < 4; ++k) {
            sageIsStart = sageIsStart || start[k] == &sage;
            if (start[k] != &sage && start[k]->type != TileType::SEEDER_AVAILABLE) {
                problem("start spot " + std::to_string(k) + " is no seed deposit");
            }
            // The spot's corridor holds the fortress shut until it opens, then leads to the centre.
            const TileType corridor = static_cast<TileType>(static_cast<int>(TileType::PATH_A) + k);
            if (Reachable(g, *start[k], *g.centerTile, NotHidden)) {
                problem("start spot " + std::to_string(k) + " reaches the centre with every corridor shut");
            }
            if (!Reachable(g, *start[k], *g.centerTile,
                           [&](const TileInfo& t) { return NotHidden(t) || t.type == corridor; })) {
                problem("opening corridor " + std::to_string(k) +
                        " does not lead from its start spot to the centre");
            }
        }
        if (!sageIsStart) {
            problem("the tree is on no start spot");
        }
        const int ring[4][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}};
        for (const auto& r : ring) {
            if (!Reachable(g, *start[r[0]], *start[r[1]], NotHidden)) {
                problem("no road between start spots " + std::to_string(r[0]) + " and " +
                        std::to_string(r[1]));
            }
        }
    }

    // In the exploration modes each first-wave spot has a hidden corridor through the ridge: were it
    // opened, it would give that dark barracks a shorter road to the tree.
    if (GameTypeOf(mode) == GameType::EXPLORATION) {
        for (int k = 0; k < 4; ++k) {
            const TileInfo* spot = Named(g, "Tile_DB_FIRST_" + std::to_string(k));
            const TileType corridor = static_cast<TileType>(static_cast<int>(TileType::PATH_A) + k);
            if (spot == nullptr) {
                continue;
            }
            int shut = PathLength(g, *spot, sage, NotHidden);
            int open = PathLength(g, *spot, sage,
                                  [&](const TileInfo& t) { return NotHidden(t) || t.type == corridor; });
            if (open < 0 || open >= shut) {
                problem("corridor " + std::to_string(k) + " is no shortcut for Tile_DB_FIRST_" +
                        std::to_string(k));
            }
        }
    }

    // Purify deposits on dark ground (or in a corridor) can only be built once a purifier stands
    // within reach: each must chain back to one on clean ground.
    std::vector<const TileInfo*> purify;
    for (const auto& column : g.tiles) {
        for (const auto& t : column) {
            if (t.name == "Tile_PURIFY") {
                purify.push_back(&t);
            }
        }
    }
    std::vector<bool> buildable(purify.size(), false);
    for (size_t i = 0; i < purify.size(); ++i) {
        buildable[i] = !purify[i]->darkTile && purify[i]->type == TileType::PURIFY_AVAILABLE;
    }
    for (bool grew = true; grew;) {
        grew = false;
        for (size_t i = 0; i < purify.size(); ++i) {
            for (size_t j = 0; j < purify.size() && !buildable[i]; ++j) {
                if (buildable[j] &&
                    std::max(std::abs(purify[i]->posX - purify[j]->posX),
                             std::abs(purify[i]->posY - purify[j]->posY)) <= c.level.purify_distance) {
                    buildable[i] = grew = true;
                }
            }
        }
    }
    for (size_t i = 0; i < purify.size(); ++i) {
        if (!buildable[i]) {
            problem("the purify deposit at " + At(*purify[i]) + " is out of reach of every other");
        }
    }

    // Every deposit can be joined to the tree, and the counts are what the tuning asks for.
    int water = 0, nutrients = 0, seeds = 0;
    for (const auto& column : g.tiles) {
        for (const auto& t : column) {
            bool deposit = t.type == TileType::WATER_AVAILABLE || t.type == TileType::NUTRIENT_AVAILABLE ||
                           t.type == TileType::SEEDER_AVAILABLE;
            water += t.type == TileType::WATER_AVAILABLE;
            nutrients += t.type == TileType::NUTRIENT_AVAILABLE;
            seeds += t.type == TileType::SEEDER_AVAILABLE;
            if (deposit && !Reachable(g, t, sage, NotHidden)) {
                problem(std::string(TileTypeName(t.type)) + " at " + At(t) + " is cut off from the tree");
            }
        }
    }
    int wantWater = 2, wantNutrients = 2, wantSeeds = attack ? 5 : 0;
    for (const auto& r : data.tiles_ringsResources) {
        wantWater += RoundHalfToEven(r.resources.water);
        wantNutrients += RoundHalfToEven(r.resources.nutrients);
        wantSeeds += RoundHalfToEven(r.resources.seeds);
    }
    if (water != wantWater || nutrients != wantNutrients || seeds != wantSeeds) {
        char buf[160];
        std::snprintf(buf, sizeof buf, "deposits water %d/%d, nutrients %d/%d, seeds %d/%d", water, wantWater,
                      nutrients, wantNutrients, seeds, wantSeeds);
        problem(buf);
    }

    // The first lesson points at the tree's own deposits and at the tiles beside altars 1 and 3.
    if (mode == GameMode::CLASSIC_EASY) {
        const int cx = size.x / 2, cy = size.y / 2;
        if (&sage != g.centerTile || g.GetTile(cx, cy - 2)->type != TileType::WATER_AVAILABLE ||
            g.GetTile(cx + 2, cy)->type != TileType::NUTRIENT_AVAILABLE ||
            g.GetTile(cx, cy - 1)->type != TileType::EMPTY ||
            g.GetTile(cx + 1, cy)->type != TileType::EMPTY) {
            problem("the lesson's marked tiles around the centre are not the tree's root and deposits");
        }
        for (int k : {1, 3}) {
            const TileInfo* altar = Named(g, "Tile_ALTAR_" + std::to_string(k));
            if (altar == nullptr) {
                continue;
            }
            const TileInfo* arrow = altar->posX < size.x / 2 ? g.GetTile(altar->posX - 1, altar->posY)
                                                             : g.GetTile(altar->posX, altar->posY + 1);
            if (arrow == nullptr || arrow->type != TileType::EMPTY) {
                problem("the protector arrow beside altar " + std::to_string(k) + " points at no bare tile");
            }
        }
    }
    return out;
}

TEST(ShippedMaps, ImagesFitTheirMapSizes) {
    EXPECT_NO_THROW(ConfigMapGeneratorReader::CheckAgainst(Shipped().maps, Shipped().level,
                                                           Assets::Path("maps"), Assets::Path("config")));
}

// Generates every mode for many seeds, checks what each map must offer and reports how often a
// try fails to place its deposits and starts over.
TEST(ShippedMaps, EveryModeGeneratesPlayableMapsAndRarelyStartsOver) {
    const Content& c = Shipped();
    const int seeds = 30;
    std::printf("%-20s %9s %8s %6s\n", "mode", "tries/map", "failed", "most");
    for (int m = 0; m < kGameModeCount; ++m) {
        auto mode = static_cast<GameMode>(m);
        int tries = 0, failed = 0, most = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            Log::ClearCaptured();
            Random::Seed(static_cast<uint64_t>(seed));
            MapGenerator g;
            g.Begin(c.level, c.maps, mode, c.level.GetModeData(mode)->tileMapSize);
            g.GenerateAll();
            tries += g.attempts;
            failed += g.failedAttempts;
            most = std::max(most, g.attempts);
            EXPECT_EQ(Log::CountContaining("Failed Generating Resources"), g.failedAttempts);
            ASSERT_LT(g.failedAttempts, MapGenerator::kMaxAttempts) << GameModeName(mode) << " seed " << seed;
            for (const auto& p : Problems(mode, g, c)) {
                ADD_FAILURE() << GameModeName(mode) << " seed " << seed << ": " << p;
            }
        }
        double rate = static_cast<double>(failed) / tries;
        std::printf("%-20s %9.2f %7.1f%% %6d\n", GameModeName(mode), static_cast<double>(tries) / seeds,
                    100 * rate, most);
        // In the classic modes the first water and the first nutrient deposit must be drawn into
        // quadrants that hold a partner for them, which about every other try misses; everywhere
        // else a failed try is a sign of a crowded map.
        const double allowed = GameTypeOf(mode) == GameType::CLASSIC ? 0.6 : 0.1;
        EXPECT_LE(rate, allowed) << GameModeName(mode);
        EXPECT_LT(most, MapGenerator::kMaxAttempts / 4) << GameModeName(mode) << ": too close to the bound";
    }
}

} // namespace
} // namespace sw
