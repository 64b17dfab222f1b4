#include "map/GridFixture.h"

#include "map/PathSearch.h"
#include "platform/base/Random.h"
#include "support/Bounded.h"

namespace sw {
namespace {

class PathTest : public test::GridFixture {};

TEST_F(PathTest, FourWayPathsOnOpenGround) {
    MakeGrid(6, 6);
    auto open = [](const Tile&) {
        return false;
    };
    struct Case {
        int tx, ty;
        const char* expected;
    };
    const Case cases[] = {
        {3, 0, "(1,0)(2,0)(3,0)"},
        {0, 3, "(0,1)(0,2)(0,3)"},
        {2, 2, "(0,1)(1,1)(1,2)(2,2)"}, // the first step goes along y
        {0, 0, ""},                     // from itself: an empty path
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Str(grid->FindPath(At(0, 0), At(c.tx, c.ty), false, open)), c.expected)
            << c.tx << "," << c.ty;
    }
    // Walls on the start and the goal do not keep the search out; walls elsewhere do.
    auto ends = [this](const Tile& t) {
        return &t == At(0, 0) || &t == At(3, 0);
    };
    EXPECT_EQ(Str(grid->FindPath(At(0, 0), At(3, 0), false, ends)), "(1,0)(2,0)(3,0)");
    auto column = [](const Tile& t) {
        return t.posX == 2;
    };
    EXPECT_EQ(Str(grid->FindPath(At(0, 0), At(4, 0), false, column)), "none");
    EXPECT_EQ(Str(grid->FindPath(nullptr, At(4, 0), false, open)), "none");
    // The walls of one query never leak into the next.
    EXPECT_EQ(Str(grid->FindPath(At(0, 0), At(3, 0), false, open)), "(1,0)(2,0)(3,0)");
}

TEST_F(PathTest, TheHeapSearchFindsTheSamePathsAsTheOpenListScan) {
    const int w = 24, h = 20;
    MakeGrid(w, h);
    // A smaller grid over the same tiles, so that one search also meets a change of grid shape.
    PathSearch::Grid small(11);
    for (int x = 0; x < 11; ++x) {
        small[static_cast<size_t>(x)].assign(grid->tiles[static_cast<size_t>(x)].begin(),
                                             grid->tiles[static_cast<size_t>(x)].begin() + 17);
    }
    Random::Seed(1234);
    PathSearch search; // one search for every query: its stamps must keep them apart
    int found = 0;
    for (int trial = 0; trial < 300; ++trial) {
        bool diagonals = trial % 5 == 0;
        const PathSearch::Grid& g = trial % 7 == 3 ? small : grid->tiles;
        int gw = static_cast<int>(g.size());
        int gh = static_cast<int>(g[0].size());
        std::vector<std::vector<bool>> walls(w, std::vector<bool>(h));
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y) {
                walls[x][y] = Random::Value() < 0.3f;
            }
        }
        auto wall = [&walls](const Tile& t) {
            return walls[t.posX][t.posY];
        };
        Tile* from = At(Random::Range(0, gw), Random::Range(0, gh));
        Tile* to = At(Random::Range(0, gw), Random::Range(0, gh));
        auto fast = search.FindPath(g, from, to, diagonals, wall);
        auto reference = PathSearch::FindPathReference(g, from, to, diagonals, wall);
        ASSERT_EQ(Str(fast), Str(reference)) << "trial " << trial;
        found += fast.has_value();
    }
    EXPECT_GT(found, 100); // the comparison covered real paths, not only failures
}

TEST_F(PathTest, WalkingPathsFromTheCacheEqualFreshOnesAndEndAtTheGoal) {
    MakeGrid(8, 8);
    for (int y = 0; y < 7; ++y) {
        At(3, y)->inRoad = false; // a wall with a gap at the top
    }
    EXPECT_EQ(Str(grid->FindPathInRoad(At(2, 2), At(2, 2))), "(2,2)");
    auto fresh = grid->FindPathInRoad(At(0, 0), At(6, 0));
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->back(), At(6, 0));
    // Every later question along the found path is answered from the cache, the same way a fresh
    // search would answer it.
    for (size_t i = 0; i + 1 < fresh->size(); ++i) {
        Tile* start = (*fresh)[i];
        auto cached = grid->FindPathInRoad(start, At(6, 0));
        TileLogic::Path expected(fresh->begin() + static_cast<std::ptrdiff_t>(i) + 1, fresh->end());
        EXPECT_EQ(Str(cached), Str(expected)) << "from step " << i;
    }
    grid->ResetPaths();
    auto again = grid->FindPathInRoad((*fresh)[2], At(6, 0));
    TileLogic::Path tail(fresh->begin() + 3, fresh->end());
    EXPECT_EQ(Str(again), Str(tail));
}

TEST_F(PathTest, ABrokenCacheChainIsSearchedAfreshNotAnsweredInPart) {
    // A road one tile wide, up, across and down: one way only, so every fresh answer is known.
    MakeGrid(8, 8, false);
    for (int k = 0; k < 8; ++k) {
        At(0, k)->inRoad = At(k, 7)->inRoad = At(6, k)->inRoad = true;
    }
    Tile* goal = At(6, 0);
    const auto fresh = grid->FindPathInRoad(At(0, 0), goal);
    ASSERT_TRUE(fresh);
    ASSERT_GT(fresh->size(), 8u);
    const TileLogic::Path& p = *fresh;
    struct Case {
        const char* name;
        void (*breakIt)(const TileLogic::Path& p, Tile* goal);
    };
    const Case cases[] = {
        {"a missing hop",
         [](const TileLogic::Path& p, Tile* goal) {
             p[4]->pathTo.erase(goal);
         }},
        {"a loop",
         [](const TileLogic::Path& p, Tile* goal) {
             p[5]->pathTo[goal] = p[2];
         }},
    };
    TileLogic::Path expected(p.begin() + 2, p.end());
    for (const auto& c : cases) {
        grid->ResetPaths();
        ASSERT_EQ(Str(grid->FindPathInRoad(At(0, 0), goal)), Str(fresh));
        ASSERT_EQ(Str(grid->FindPathInRoad(p[1], goal)), Str(expected)) << c.name; // from the cache
        c.breakIt(p, goal);
        EXPECT_EQ(Str(grid->FindPathInRoad(p[1], goal)), Str(expected)) << c.name;
        // The fresh hops replaced the broken ones: the chain holds from every tile on the way.
        for (size_t i = 1; i + 1 < p.size(); ++i) {
            TileLogic::Path tail(p.begin() + static_cast<std::ptrdiff_t>(i) + 1, p.end());
            EXPECT_EQ(Str(grid->FindPathInRoad(p[i], goal)), Str(tail)) << c.name << ", step " << i;
        }
    }
}

TEST_F(PathTest, LinesOfFireTestTheTilesAroundTheLine) {
    MakeGrid(5, 5);
    EXPECT_TRUE(grid->FindDirectPathInRoad(At(0, 0), At(3, 1)));
    At(2, 1)->inRoad = false;
    EXPECT_FALSE(grid->FindDirectPathInRoad(At(0, 0), At(3, 1)));
    At(2, 1)->inRoad = true;
    // Steep line: rows 0, 1 and 2 only; the target row is not tested.
    At(1, 3)->inRoad = true;
    At(0, 3)->inRoad = false;
    EXPECT_TRUE(grid->FindDirectPathInRoad(At(0, 0), At(1, 3)));
    At(1, 2)->inRoad = false;
    EXPECT_FALSE(grid->FindDirectPathInRoad(At(0, 0), At(1, 3)));
    EXPECT_TRUE(grid->FindDirectPathInRoad(At(4, 4), At(4, 4)));
    At(4, 4)->inRoad = false;
    EXPECT_FALSE(grid->FindDirectPathInRoad(At(4, 4), At(4, 4)));
    // A line along the edge is tested like any other.
    for (auto& column : grid->tiles) {
        for (Tile* t : column) {
            t->inRoad = true;
        }
    }
    EXPECT_TRUE(grid->FindDirectPathInRoad(At(0, 4), At(3, 4)));
    At(2, 4)->inRoad = false;
    EXPECT_FALSE(grid->FindDirectPathInRoad(At(0, 4), At(3, 4)));
    At(2, 4)->inRoad = true;
    // Positions outside the grid do not block: from a tile two columns beyond the edge, the line
    // crosses (-2, 4) and (-1, 4), where there is no tile, before the grid's own (0, 3) to (2, 3).
    Tile* beyond = GameObject::Create("Beyond")->AddComponent<Tile>();
    beyond->posX = -2;
    beyond->posY = 4;
    beyond->inRoad = true;
    EXPECT_TRUE(grid->FindDirectPathInRoad(beyond, At(2, 3)));
    At(1, 3)->inRoad = false; // and the grid's tiles on that line still count
    EXPECT_FALSE(grid->FindDirectPathInRoad(beyond, At(2, 3)));
}

TEST_F(PathTest, RoadsWidenOnceAndNeverCoverHoles) {
    MakeGrid(9, 9, false);
    At(5, 4)->type = TileType::VOID;
    Random::Seed(8);
    grid->AddToRoad(At(4, 4), true);
    EXPECT_TRUE(At(4, 4)->inRoad);
    EXPECT_TRUE(At(3, 3)->inRoad);
    EXPECT_FALSE(At(5, 4)->inRoad);
    int before = 0;
    for (auto& c : grid->tiles) {
        for (Tile* t : c) {
            before += t->inRoad;
        }
    }
    EXPECT_TRUE(before == 8 || before == 24); // a 3 or 5 wide square, less the hole
    grid->AddToRoad(At(4, 4), true);
    int after = 0;
    for (auto& c : grid->tiles) {
        for (Tile* t : c) {
            after += t->inRoad;
        }
    }
    EXPECT_EQ(after, before);
}

TEST_F(PathTest, OpeningACorridorByTheSpotsName) {
    MakeGrid(6, 6, false);
    At(1, 1)->type = TileType::PATH_C;
    At(1, 2)->type = TileType::PATH_C;
    At(1, 2)->gameObject()->name = "Tile_PURIFY";
    At(4, 4)->type = TileType::PATH_A;
    At(0, 0)->gameObject()->name = "Tile";
    grid->ShowPath(At(0, 0));
    EXPECT_EQ(At(1, 1)->type, TileType::PATH_C);
    At(0, 0)->gameObject()->name = "Tile_DB_FIRST_2";
    grid->ShowPath(At(0, 0));
    EXPECT_EQ(At(1, 1)->type, TileType::EMPTY);
    EXPECT_TRUE(At(1, 1)->darkTile);
    EXPECT_EQ(At(1, 2)->type, TileType::PURIFY_AVAILABLE);
    EXPECT_EQ(At(4, 4)->type, TileType::PATH_A);
    EXPECT_FALSE(At(1, 1)->inRoad); // the caller carves the road
}

TEST_F(PathTest, ConnectionStopsAtAltarsAndSurvivesLongChains) {
    // A serpentine of roots through every even row, joined at alternate ends: one chain of 3,240
    // tiles, far deeper than a recursive fill could follow on a small stack.
    const int w = 80, h = 80;
    MakeGrid(w, h, false);
    auto friendly = [](Tile* t, TileType type) {
        t->type = type;
        t->gameObject()->tag = "Friendly";
    };
    std::vector<Tile*> chain;
    for (int y = 0; y < h; y += 2) {
        bool right = (y / 2) % 2 == 0;
        for (int k = 0; k < w; ++k) {
            chain.push_back(At(right ? k : w - 1 - k, y));
        }
        if (y + 1 < h) {
            chain.push_back(At(right ? w - 1 : 0, y + 1));
        }
    }
    for (Tile* t : chain) {
        friendly(t, TileType::ROOTS);
    }
    friendly(chain.front(), TileType::SAGE);
    grid->sageTile = Ref<Tile>(chain.front());
    friendly(At(10, 1), TileType::ALTAR);
    test::OnSmallStack([this] { grid->UpdateConnection(); });
    EXPECT_TRUE(chain.back()->connectedToSeeder);
    EXPECT_FALSE(At(10, 1)->connectedToSeeder); // next to the network, never part of it
    // Cut the chain in row 2: past the cut nothing is connected, also not through the altars that
    // join both sides of the cut to row 0.
    At(40, 2)->type = TileType::EMPTY;
    At(40, 2)->gameObject()->tag = "Untagged";
    for (int x : {39, 40, 41}) {
        friendly(At(x, 1), TileType::ALTAR);
    }
    test::OnSmallStack([this] { grid->UpdateConnection(); });
    EXPECT_TRUE(At(41, 2)->connectedToSeeder);
    EXPECT_FALSE(At(39, 2)->connectedToSeeder);
    EXPECT_FALSE(chain.back()->connectedToSeeder);
}

} // namespace
} // namespace sw

namespace sw {
namespace {

class RootsPathTest : public test::GridFixture {};

TEST_F(RootsPathTest, TheRootsPathRunsOverBareRoadToTheNearestConnectedStructure) {
    MakeGrid(9, 9);
    auto root = [](Tile* t) {
        t->type = TileType::ROOTS;
        t->gameObject()->tag = "Friendly";
        t->connectedToSeeder = true;
    };
    root(At(4, 4));
    EXPECT_EQ(Str(grid->FindPathToClosestFriendlyStructure(At(4, 6))), "(4,5)");
    EXPECT_EQ(Str(grid->FindPathToClosestFriendlyStructure(At(4, 5))), "");
    EXPECT_EQ(Str(grid->FindPathToClosestFriendlyStructure(At(1, 4))), "(2,4)(3,4)");
    // Roots are never planned over anything but bare road ground.
    At(3, 4)->type = TileType::WATER_AVAILABLE;
    At(3, 4)->gameObject()->tag = "Untagged";
    auto around = grid->FindPathToClosestFriendlyStructure(At(1, 4));
    ASSERT_TRUE(around);
    EXPECT_EQ(around->size(), 4u);
    for (int y = 0; y < 9; ++y) {
        At(2, y)->inRoad = false;
    }
    EXPECT_EQ(Str(grid->FindPathToClosestFriendlyStructure(At(1, 4))), "none");
}

} // namespace
} // namespace sw
