/*
 * Follows map generation from single pixels to a finished layout: colours are classified, images
 * are centred on the grid, fixed tiles are laid, and deposits are then scattered under spacing
 * rules. Most tests make a GeneratorFixture and call Begin, which lays the fixed tiles; they then
 * question the rules on a grid edited by hand, or run Step or GenerateAll. Random is shared and
 * Begin may already draw from it, so a test that depends on the draws seeds before Begin. Map text
 * has its top row first while grid row 0 is at the bottom, so a text row r of a map of height h is
 * grid row h - 1 - r.
 */
#include "map/generator/GeneratorFixture.h"

#include "map/generator/MapColor.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

namespace sw {
namespace {

using test::GeneratorFixture;

// --- image to grid ---------------------------------------------------------------------------

TEST(MapImageReading, HalfIsNeitherHighNorLowAndAlphaMustExceedHalf) {
    // An empty expectation means that the pixel matches no colour at all, which is different from
    // BLACK.
    struct Case {
        Color pixel;
        std::optional<MapColor> expected;
    };
    // A channel above one half is high and one below it is low, so (0.51, 0.49, 0.49) is already
    // plain red.
    const Case cases[] = {
        {{1, 0, 0, 1}, MapColor::RED},       {{0.51f, 0.49f, 0.49f, 1}, MapColor::RED},
        {{0.5f, 0, 0, 1}, std::nullopt}, // a channel of exactly one half matches no colour
        {{1, 0.5f, 1, 1}, std::nullopt},     {{0, 0, 0.5f, 1}, std::nullopt},
        {{1, 1, 1, 0.5f}, std::nullopt}, // alpha of exactly one half does not count
        {{1, 1, 1, 0.51f}, MapColor::WHITE}, {{0, 0, 0, 1}, MapColor::BLACK},
        {{1, 1, 0, 1}, MapColor::YELLOW},    {{1, 0, 1, 1}, MapColor::MAGENTA},
        {{0, 1, 1, 1}, MapColor::CYAN},      {{0, 1, 0, 1}, MapColor::GREEN},
        {{0, 0, 1, 1}, MapColor::BLUE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClassifyMapColor(c.pixel), c.expected)
            << c.pixel.r << " " << c.pixel.g << " " << c.pixel.b << " " << c.pixel.a;
    }
    // Pixels that match no colour read as each table's default.
    EXPECT_EQ(MapLandTypeFromColor(std::nullopt), MapLandType::EMPTY);
    EXPECT_EQ(MapSpecialTypeFromColor(std::nullopt), MapSpecialType::NONE);
    // Quadrants are numbered 0 to 3, and 4 stands for none. YELLOW is a valid colour but names no
    // quadrant, so it gives 4 too.
    EXPECT_EQ(MapGenerator::QuadrantFromColor(std::nullopt), 4);
    EXPECT_EQ(MapGenerator::QuadrantFromColor(MapColor::YELLOW), 4);
}

TEST(MapImageReading, StoredAlphaJustBelowHalfIsIgnored) {
    // Two white pixels that differ in alpha alone: 127 / 255 is about 0.498 and 128 / 255 about
    // 0.502, the two stored values on either side of one half.
    PixelImage image(2, 1, {255, 255, 255, 127, 255, 255, 255, 128});
    MapGenerator g;
    // ReadLandMap takes the grid size from here. Begin is not called in this test, so it is set by
    // hand.
    g.tileSize = {2, 1};
    auto land = g.ReadLandMap(image);
    EXPECT_EQ(land[0][0], MapLandType::EMPTY);
    EXPECT_EQ(land[1][0], MapLandType::VOID);
}

// Marks every image column white and reports, per grid column, which image column it shows.
std::vector<int> ColumnsSeen(int imageWidth, int gridWidth) {
    MapGenerator g;
    g.tileSize = {gridWidth, 1};
    // A value of -1 means that the grid column shows no part of the image.
    std::vector<int> seen(static_cast<size_t>(gridWidth), -1);
    for (int col = 0; col < imageWidth; ++col) {
        // A new, fully transparent image for each column keeps the mark of the last one out.
        // Transparent cells read as EMPTY and white ones as VOID, so a VOID cell shows exactly the
        // marked column.
        PixelImage image(imageWidth, 1, std::vector<uint8_t>(static_cast<size_t>(imageWidth) * 4, 0));
        image.SetPixel(col, 0, Color::White());
        auto land = g.ReadLandMap(image);
        for (int i = 0; i < gridWidth; ++i) {
            if (land[static_cast<size_t>(i)][0] == MapLandType::VOID) {
                seen[static_cast<size_t>(i)] = col;
            }
        }
    }
    return seen;
}

TEST(MapImageReading, ImagesAreCentredTruncatingTowardZeroAndCropped) {
    // The first column is (grid width - image width) / 2 in integer division, which in C++ drops
    // the fraction toward zero for negative values as well.
    struct Case {
        int imageWidth, gridWidth, firstGridColumn;
    };
    // The first grid column that shows image column 0 (negative: the image is cropped).
    const Case cases[] = {
        {10, 30, 10}, // 10-wide image on a 30 grid covers columns 10 to 19
        {10, 31, 10}, // 21 / 2 = 10
        {11, 30, 9},  // 19 / 2 = 9
        {9, 5, -2},   // larger image: cropped around its centre
        {10, 5, -2},  // -5 / 2 truncates to -2, not -3
        {5, 5, 0},
    };
    for (const auto& c : cases) {
        auto seen = ColumnsSeen(c.imageWidth, c.gridWidth);
        for (int i = 0; i < c.gridWidth; ++i) {
            // Going back from grid to image: for the 9-wide image on the 5-wide grid the offset is
            // -2, so grid columns 0 to 4 show image columns 2 to 6.
            int col = i - c.firstGridColumn;
            // Grid columns beside a smaller image must have stayed unmarked.
            int expected = col >= 0 && col < c.imageWidth ? col : -1;
            EXPECT_EQ(seen[static_cast<size_t>(i)], expected)
                << "image " << c.imageWidth << " on grid " << c.gridWidth << ", grid column " << i;
        }
    }
}

TEST(MapImageReading, RowZeroIsTheBottomRowOfTheImage) {
    // Top row of the text is the top of the image: the altar is on grid row 2 of 3, the dark ground on row 0.
    GeneratorFixture f(GameMode::DEFEND_NORMAL, {".....", ".....", "x...."}, {"A....", "..S..", "x...."});
    MapGenerator g;
    f.Begin(g);
    EXPECT_EQ(g.GetTile(0, 2)->type, TileType::ALTAR);
    EXPECT_TRUE(g.GetTile(0, 0)->darkTile);
    EXPECT_FALSE(g.GetTile(0, 2)->darkTile);
}

// --- fixed tiles -------------------------------------------------------------------------------

TEST(MapGeneratorFixedTiles, SpecialOnHoleOrCorridorKeepsOnlyTheNameAndSpotsNumberInScanOrder) {
    // Three specials lie on ground that cannot take them: an altar on the hole at (1, 5), a U on
    // the corridor at (2, 5) and a 1 on the hole at (0, 6).
    GeneratorFixture f(GameMode::DEFEND_NORMAL,
                       {"#......", ".#a....", ".......", ".......", ".......", ".......", "......."},
                       {"1......", ".AU....", ".......", "...S..A", ".......", "1......", "......1"});
    MapGenerator g;
    f.Begin(g);
    const TileInfo* altar = GeneratorFixture::Named(g, "Tile_ALTAR_0");
    ASSERT_NE(altar, nullptr);
    // The ground wins over the special: the cell stays a hole and just carries the altar's name.
    EXPECT_EQ(altar->type, TileType::VOID);
    EXPECT_EQ(altar->posX, 1);
    // The altar on open ground at (6, 3) is number 1, so the one that fell on the hole has still
    // used up number 0.
    EXPECT_EQ(GeneratorFixture::Named(g, "Tile_ALTAR_1")->type, TileType::ALTAR);
    EXPECT_EQ(g.GetTile(2, 5)->type, TileType::PATH_A);
    EXPECT_EQ(g.GetTile(2, 5)->name, "Tile_PURIFY");
    // By column, then by row from the bottom: (0, 1), (0, 6), (6, 0).
    EXPECT_EQ(g.GetTile(0, 1)->name, "Tile_DB_FIRST_0");
    EXPECT_EQ(g.GetTile(0, 6)->name, "Tile_DB_FIRST_1");
    // Numbering here does not skip holes either.
    EXPECT_EQ(g.GetTile(0, 6)->type, TileType::VOID);
    EXPECT_EQ(g.GetTile(6, 0)->name, "Tile_DB_FIRST_2");
}

TEST(MapGeneratorFixedTiles, AttackTreeTakesTheCandidateOfTheDrawAndTheOthersBecomeSeedDeposits) {
    const int size = 21;
    std::vector<std::string> special = GeneratorFixture::OpenSpecial(size, size);
    special[10][10] = 'K';
    const Int2 spots[4] = {{4, 4}, {4, 16}, {16, 4}, {16, 16}}; // candidate order: by column, then row
    for (const auto& s : spots) {
        // Turns a grid row into a text row: y = 4 goes to text row 20 - 4 = 16.
        special[static_cast<size_t>(size - 1 - s.y)][static_cast<size_t>(s.x)] = 'S';
    }
    GeneratorFixture f(GameMode::ATTACK_NORMAL, std::vector<std::string>(size, std::string(size, '.')),
                       special);

    std::set<size_t> seenIndices;
    // Tries seeds until each of the four candidates has been chosen at least once. The bound keeps
    // the loop finite, and the last check of the test fails if a candidate never came up.
    for (uint64_t seed = 1; seed < 200 && seenIndices.size() < 4; ++seed) {
        Random::Seed(seed);
        // Looks ahead at the draw that the generator is about to make. Seeding again below with
        // the same number gives the generator that same value.
        float v = Random::Value(); // the generator's first draw
        // The range from 0 to 1 is cut into four equal parts, one per candidate: a draw of 0.3
        // takes index 1, the spot (4, 16).
        size_t index = v < 0.25f ? 0 : (v < 0.5f ? 1 : (v < 0.75f ? 2 : 3));
        seenIndices.insert(index);

        Random::Seed(seed);
        MapGenerator g;
        f.Begin(g);
        ASSERT_NE(g.sageTile, nullptr);
        EXPECT_EQ(g.sageTile->posX, spots[index].x);
        EXPECT_EQ(g.sageTile->posY, spots[index].y);
        for (size_t k = 0; k < 4; ++k) {
            const TileInfo* spot = g.GetTile(spots[k].x, spots[k].y);
            EXPECT_EQ(spot->name, "Tile_SEEDER_AVAILABLE_" + std::to_string(k));
            // The chosen cell keeps the name of its candidate but has the type EMPTY, as the tree
            // itself is known through sageTile and not through a tile type.
            EXPECT_EQ(spot->type, k == index ? TileType::EMPTY : TileType::SEEDER_AVAILABLE) << "spot " << k;
        }
        // Two more seeds where the tree's row and column cross the centre's.
        EXPECT_EQ(g.GetTile(spots[index].x, 10)->type, TileType::SEEDER_AVAILABLE);
        EXPECT_EQ(g.GetTile(10, spots[index].y)->type, TileType::SEEDER_AVAILABLE);
        // The tree's own deposits lie two cells away from it, here the nutrient to the east and
        // the water to the south.
        EXPECT_EQ(g.GetTile(spots[index].x + 2, spots[index].y)->type, TileType::NUTRIENT_AVAILABLE);
        EXPECT_EQ(g.GetTile(spots[index].x, spots[index].y - 2)->type, TileType::WATER_AVAILABLE);
        EXPECT_EQ(g.GetTile(10, 10)->type, TileType::DARK_SAGE);
        // In an attack the pivot is the middle of the map, although the tree stands in one of the
        // outer spots.
        EXPECT_EQ(g.pivotTile, g.centerTile);
    }
    EXPECT_EQ(seenIndices.size(), 4u);
}

TEST(MapGeneratorFixedTiles, RingsCountDistanceFromTheCentreAndBeyondTheOuterRingIsTheInnerAgain) {
    GeneratorFixture f(GameMode::DEFEND_NORMAL, 21, 21);
    // The second size is a width added to the first: the inner ring reaches to distance 5 and the
    // outer one to 5 + 3 = 8.
    f.SetRings(5, {}, 3, {});
    MapGenerator g;
    f.Begin(g);
    EXPECT_EQ(g.GetTile(15, 10)->ring, 0); // exactly 5
    // The offset is (3, 4), which is 5 in a straight line but 7 in steps along the grid. Ring
    // distance is therefore the straight line.
    EXPECT_EQ(g.GetTile(13, 14)->ring, 0); // exactly 5
    EXPECT_EQ(g.GetTile(16, 10)->ring, 1);
    EXPECT_EQ(g.GetTile(18, 10)->ring, 1); // exactly 8
    // At distance 9 the cell is past both rings and falls back to ring 0.
    EXPECT_EQ(g.GetTile(19, 10)->ring, 0);
    EXPECT_EQ(g.GetTile(0, 0)->ring, 0);

    size_t listed = 0, withQuadrant = 0;
    for (int r = 0; r < 2; ++r) {
        for (int q = 0; q < 4; ++q) {
            // The lists are indexed by ring first and quadrant second, the reverse of the argument
            // order in the generator's calls.
            for (const TileInfo* t : g.ringQuadrantTiles[static_cast<size_t>(r)][static_cast<size_t>(q)]) {
                EXPECT_EQ(t->ring, r);
                EXPECT_EQ(t->quadrant, q);
                ++listed;
            }
        }
    }
    for (const auto& column : g.tiles) {
        for (const auto& t : column) {
            withQuadrant += t.quadrant < 4 ? 1 : 0;
        }
    }
    // The lists hold as many tiles as have a quadrant. Cells with quadrant 4, such as the centre,
    // are in none of them.
    EXPECT_EQ(listed, withQuadrant);
    EXPECT_EQ(g.GetTile(10, 10)->quadrant, 4);
    EXPECT_EQ(g.GetTile(10, 15)->quadrant, 0);
    EXPECT_EQ(g.GetTile(10, 5)->quadrant, 1);
    EXPECT_EQ(g.GetTile(15, 10)->quadrant, 2);
    EXPECT_EQ(g.GetTile(5, 10)->quadrant, 3);
}

// --- the deposit rules -------------------------------------------------------------------------

struct Neighbour {
    // Offset from the candidate cell, which is (8, 8) in the test below.
    int dx, dy;
    TileType type;
};

// One arrangement of neighbours, with the answers expected when water or a seed deposit is asked
// for at the candidate cell.
struct AdequacyCase {
    const char* what;
    std::vector<Neighbour> around;
    bool water;
    bool seed;
};

TEST(MapGeneratorRules, SpacingAndChainRules) {
    // Short names keep the table below readable.
    const TileType N = TileType::NUTRIENT_AVAILABLE, W = TileType::WATER_AVAILABLE,
                   S = TileType::SEEDER_AVAILABLE;
    // Distances here are counted in steps, |dx| + |dy|, unlike those of the rings: the purify
    // deposit at (-3, -3) is 6 away. A nutrient at (3, 0) is in nearly all rows, because a deposit
    // needs a partner at 3 steps; with that need met, the second neighbour alone decides. Rows
    // come in pairs around a limit, as with the altar, which blocks at 3 and no longer at 4.
    const AdequacyCase cases[] = {
        {"nutrient at 3", {{3, 0, N}}, true, true},
        {"nutrient at 4: no partner", {{4, 0, N}}, false, false},
        {"nutrient at 2: too close", {{2, 0, N}}, false, false},
        {"water at 3: water needs a nutrient", {{0, 3, W}}, false, true},
        {"altar at 3", {{3, 0, N}, {0, -3, TileType::ALTAR}}, false, false},
        {"altar at 4", {{3, 0, N}, {0, -4, TileType::ALTAR}}, true, true},
        {"hole at 2", {{3, 0, N}, {-2, 0, TileType::VOID}}, false, false},
        {"hole at 3", {{3, 0, N}, {-3, 0, TileType::VOID}}, true, true},
        {"corridor at 3", {{3, 0, N}, {0, 3, TileType::PATH_C}}, false, false},
        {"corridor at 4", {{3, 0, N}, {0, 4, TileType::PATH_D}}, true, true},
        {"purify at 3", {{3, 0, N}, {-3, 0, TileType::PURIFY_AVAILABLE}}, false, false},
        {"purify at 4", {{3, 0, N}, {-4, 0, TileType::PURIFY_AVAILABLE}}, true, false},
        {"purify at 6", {{3, 0, N}, {-3, -3, TileType::PURIFY_AVAILABLE}}, true, true},
        {"dark protector at 5", {{3, 0, N}, {-5, 0, TileType::DARK_PROTECTOR}}, false, false},
        {"dark protector at 6", {{3, 0, N}, {-3, 3, TileType::DARK_PROTECTOR}}, true, true},
        {"seed deposit at 2", {{3, 0, N}, {-1, 1, S}}, false, false},
        {"seed deposit at 3", {{3, 0, N}, {-3, 0, S}}, true, false},
        {"seed deposit at 6", {{3, 0, N}, {-3, 3, S}}, true, true},
        {"tree at 2", {{3, 0, N}, {0, 2, TileType::SAGE}}, false, false},
        {"tree at 5", {{3, 0, N}, {0, 5, TileType::SAGE}}, true, false},
        {"dark sage is no obstacle", {{3, 0, N}, {0, 1, TileType::DARK_SAGE}}, true, true},
    };
    // The tree stands far away in a corner so that its own deposits stay out of the way.
    std::vector<std::string> special(15, std::string(15, '.'));
    // Text row 12 of 15 is grid row 14 - 12 = 2, so the tree stands at (2, 2). Its nearest
    // deposits are 10 steps or more from the candidate at (8, 8).
    special[12][2] = 'S';
    GeneratorFixture f(GameMode::DEFEND_NORMAL, std::vector<std::string>(15, std::string(15, '.')), special);
    for (const auto& c : cases) {
        // A new generator for each row, so that neighbours written into the grid by one row do not
        // remain for the next.
        MapGenerator g;
        f.Begin(g);
        for (const auto& n : c.around) {
            // Writing the type is enough, since the rules look at the grid as it is when they are
            // asked.
            g.GetTile(8 + n.dx, 8 + n.dy)->type = n.type;
        }
        const TileInfo* candidate = g.GetTile(8, 8);
        // With the last argument false, the asked quadrant and ring do not bind: (8, 8) lies in
        // the east slice, number 2, and still qualifies when 0 is asked for.
        EXPECT_EQ(g.IsAdequateTile(candidate, TileType::WATER_AVAILABLE, 0, 0, false), c.water) << c.what;
        EXPECT_EQ(g.IsAdequateTile(candidate, TileType::SEEDER_AVAILABLE, 0, 0, false), c.seed) << c.what;
        if (c.water) {
            // A nutrient deposit needs water within reach: another nutrient does not serve it.
            EXPECT_FALSE(g.IsAdequateTile(candidate, TileType::NUTRIENT_AVAILABLE, 0, 0, false)) << c.what;
        }
    }
}

TEST(MapGeneratorRules, OnlyBareCleanInnerCellsOfTheAskedRingAndQuadrantQualify) {
    GeneratorFixture f(GameMode::CLASSIC_NORMAL, 21, 21);
    // The inner ring ends at distance 4, so (15, 10), at distance 5 from the middle, is in ring 1.
    f.SetRings(4, {}, 12, {});
    MapGenerator g;
    f.Begin(g);
    // The tree's nutrient east of it at (12, 10) is in the east slice (2).
    const TileInfo* east = g.GetTile(15, 10);
    // This is the accepted case; the refusals that follow change one thing each. The partner is
    // the nutrient at (12, 10), exactly 3 steps away.
    EXPECT_TRUE(g.IsAdequateTile(east, TileType::WATER_AVAILABLE, 2, 1, true));
    EXPECT_FALSE(g.IsAdequateTile(east, TileType::WATER_AVAILABLE, 0, 1, true)) << "other quadrant";
    EXPECT_FALSE(g.IsAdequateTile(east, TileType::WATER_AVAILABLE, 2, 0, true)) << "other ring";
    EXPECT_FALSE(g.IsAdequateTile(east, TileType::ALTAR, 2, 1, true)) << "only deposits are placed";
    // A partner across a quadrant border does not count: (12, 13) is north, its nutrient east.
    EXPECT_FALSE(g.IsAdequateTile(g.GetTile(12, 13), TileType::WATER_AVAILABLE, 0, 1, true));
    EXPECT_TRUE(g.IsAdequateTile(g.GetTile(12, 13), TileType::WATER_AVAILABLE, 0, 1, false));

    g.GetTile(15, 10)->darkTile = true;
    EXPECT_FALSE(g.IsAdequateTile(g.GetTile(15, 10), TileType::WATER_AVAILABLE, 2, 1, true)) << "dark ground";
    // This cell is also 3 steps from the nutrient at (12, 10), and at distance 4.1 it is in ring 1
    // and the east slice, so its type is all that rules it out.
    g.GetTile(14, 11)->type = TileType::ROOTS;
    EXPECT_FALSE(g.IsAdequateTile(g.GetTile(14, 11), TileType::WATER_AVAILABLE, 2, 1, true)) << "not bare";
    // A missing tile is a valid question, and the answer is no.
    EXPECT_FALSE(g.IsAdequateTile(nullptr, TileType::WATER_AVAILABLE, 2, 1, true));
    // The margin is two cells wide. On a grid of 21 that means rows and columns 0, 1, 19 and 20,
    // so (2, 18) is the first inner cell at its corner.
    EXPECT_TRUE(g.IsMarginTile(*g.GetTile(1, 10)));
    EXPECT_TRUE(g.IsMarginTile(*g.GetTile(10, 19)));
    EXPECT_FALSE(g.IsMarginTile(*g.GetTile(2, 18)));
}

TEST(MapGeneratorSearch, SearchesSquareRingsOutwardFromTheStartCellInOrder) {
    std::vector<std::string> special(21, std::string(21, '.'));
    // Text row 18 of 21 is grid row 2, so the tree and its deposits stay in the corner at (2, 2),
    // away from the start cell.
    special[18][2] = 'S';
    GeneratorFixture f(GameMode::DEFEND_NORMAL, std::vector<std::string>(21, std::string(21, '.')), special);
    MapGenerator g;
    f.Begin(g);
    // A list of one cell always starts there.
    g.ringQuadrantTiles[0][0] = {g.GetTile(10, 10)};
    // Two adequate cells one ring out: (9, 11) is examined before (11, 10).
    g.GetTile(6, 11)->type = TileType::NUTRIENT_AVAILABLE;
    // Each of the two nutrients has one water spot next to the start: (9, 11) is 3 steps from (6,
    // 11), and (11, 10) is 3 steps from (14, 10).
    g.GetTile(14, 10)->type = TileType::NUTRIENT_AVAILABLE;
    EXPECT_EQ(g.FindAdequateTile(TileType::WATER_AVAILABLE, 0, 0, false), g.GetTile(9, 11));
    g.GetTile(6, 11)->type = TileType::EMPTY;
    // With its partner gone, (9, 11) no longer qualifies and the search moves on to the next cell
    // in the same square ring.
    EXPECT_EQ(g.FindAdequateTile(TileType::WATER_AVAILABLE, 0, 0, false), g.GetTile(11, 10));
    // Nothing adequate anywhere: the search covers the grid and gives up.
    g.GetTile(14, 10)->type = TileType::EMPTY;
    // The tree's own deposits have to go as well, or they would still serve as partners for a
    // distant water spot.
    for (auto& column : g.tiles) {
        for (auto& t : column) {
            if (t.type == TileType::WATER_AVAILABLE || t.type == TileType::NUTRIENT_AVAILABLE) {
                t.type = TileType::EMPTY;
            }
        }
    }
    EXPECT_EQ(g.FindAdequateTile(TileType::WATER_AVAILABLE, 0, 0, false), nullptr);
    // Far from the start, an adequate cell is still found. Of the two in the square ring 7 out,
    // (17, 4) on its side is examined before (16, 3) on its bottom row.
    g.GetTile(18, 2)->type = TileType::NUTRIENT_AVAILABLE;
    // Both cells are 3 steps from the nutrient at (18, 2). From the start at (10, 10) the first is
    // 7 columns and 6 rows away and the second 6 columns and 7 rows, so the same square ring holds
    // both.
    EXPECT_EQ(g.FindAdequateTile(TileType::WATER_AVAILABLE, 0, 0, false), g.GetTile(17, 4));
}

TEST(MapGeneratorSearch, EmptyStartListAnswersNotFound) {
    GeneratorFixture f(GameMode::DEFEND_NORMAL, 21, 21);
    MapGenerator g;
    f.Begin(g);
    // Ring 1, quadrant 2: the calls below name the same list with the quadrant first.
    g.ringQuadrantTiles[1][2].clear();
    EXPECT_EQ(g.GetRandomTileInQuadrantAndRing(2, 1), nullptr);
    // The search needs a start cell from that list, so an empty list ends it at once, even if
    // other parts of the grid have room.
    EXPECT_EQ(g.FindAdequateTile(TileType::WATER_AVAILABLE, 2, 1, false), nullptr);
    // Quadrant 4 means none and has no list, so it must be answered without an index into the
    // lists.
    EXPECT_EQ(g.GetRandomTileInQuadrantAndRing(4, 0), nullptr);
}

// --- scattering -------------------------------------------------------------------------------

TEST(MapGeneratorScattering, RingCountsRoundHalvesToEven) {
    struct Case {
        // The amounts of a ring are fractional numbers, which is why rounding matters at all.
        float water;
        int placed;
    };
    // Rounding halves upward would give 3 for 2.5 and 1 for 0.5; rounding to even gives 2 and 0.
    const Case cases[] = {{2.5f, 2}, {3.5f, 4}, {0.5f, 0}, {1.5f, 2}, {3.f, 3}};
    for (const auto& c : cases) {
        GeneratorFixture f(GameMode::DEFEND_NORMAL, 25, 25);
        // The amounts are seeds, water and nutrients in that order, so this ring asks for water
        // alone.
        f.SetRings(6, {0, c.water, 0}, 6, {});
        Random::Seed(3);
        MapGenerator g;
        f.Begin(g);
        g.GenerateAll();
        // A try that failed would leave fewer deposits than asked for, and the count below would
        // say nothing about rounding.
        ASSERT_EQ(g.failedAttempts, 0);
        // Two of the water deposits are the tree's own.
        EXPECT_EQ(GeneratorFixture::Count(g, TileType::WATER_AVAILABLE) - 2, c.placed) << c.water;
    }
}

TEST(MapGeneratorScattering, FirstLessonPutsTwoSeedsNorthThenEastAndASingleSeedEast) {
    struct Case {
        float seeds;
        // The quadrants in the order in which the seeds are placed, not sorted: 0 is north and 2
        // is east.
        std::vector<int> quadrants;
    };
    const Case cases[] = {{2, {0, 2}}, {1, {2}}};
    for (const auto& c : cases) {
        GeneratorFixture f(GameMode::CLASSIC_EASY, 21, 21);
        f.SetRings(4, {}, 12, {c.seeds, 4, 4});
        // Several seeds show that the order comes from the rule and not from a lucky draw.
        for (uint64_t seed = 1; seed <= 10; ++seed) {
            Random::Seed(seed);
            MapGenerator g;
            f.Begin(g);
            std::vector<int> order;
            std::set<const TileInfo*> known;
            int attempt = g.attempts;
            bool more = true;
            // The finished grid does not tell which seed came first, so the grid is scanned after
            // each step and new seed deposits are noted as they appear.
            while (more) {
                more = g.Step();
                // A failed try starts the map again. What was noted belongs to the discarded map,
                // so the record starts again with it.
                if (g.attempts != attempt) {
                    attempt = g.attempts;
                    order.clear();
                    known.clear();
                }
                for (const auto& column : g.tiles) {
                    for (const auto& t : column) {
                        // The insert reports success just for a tile not seen before, so a deposit
                        // enters the order once although later scans meet it again.
                        if (t.type == TileType::SEEDER_AVAILABLE && known.insert(&t).second) {
                            order.push_back(t.quadrant);
                        }
                    }
                }
            }
            // At the bound the map would be an unfinished one, and its order of seeds would prove
            // nothing.
            ASSERT_LT(g.failedAttempts, MapGenerator::kMaxAttempts);
            EXPECT_EQ(order, c.quadrants) << "seed " << seed;
        }
    }
}

TEST(MapGeneratorScattering, EachStepIsOnePlacementAttempt) {
    GeneratorFixture f(GameMode::DEFEND_NORMAL, 25, 25);
    // One deposit of each kind in the inner ring and none in the outer make three placements, and
    // so three steps.
    f.SetRings(6, {1, 1, 1}, 6, {});
    Random::Seed(5);
    MapGenerator g;
    f.Begin(g);
    EXPECT_TRUE(g.generating);
    EXPECT_TRUE(g.Step());  // water
    EXPECT_TRUE(g.Step());  // nutrients
    EXPECT_FALSE(g.Step()); // the seed deposit, and done
    EXPECT_FALSE(g.generating);
    EXPECT_EQ(g.attempts, 1);
    // Calling again after the end is allowed and changes nothing in the answer.
    EXPECT_FALSE(g.Step());
}

TEST(MapGeneratorScattering, HopelessMapStopsAfterTheBoundAndKeepsTheLastTry) {
    // The captured log is shared by the whole test program, so older lines would spoil the counts
    // below.
    Log::ClearCaptured();
    GeneratorFixture f(GameMode::DEFEND_NORMAL, 11, 11);
    // Water needs a nutrient exactly 3 steps away, and this map has just the tree's two. A cell
    // has 4 x 3 = 12 cells at that distance, so at most 24 places exist for the 40 deposits asked
    // for.
    f.SetRings(3, {0, 40, 0}, 3, {});
    Random::Seed(1);
    MapGenerator g;
    f.Begin(g);
    int steps = 0;
    // Counts the steps that still had work after them; the one that gives up returns false and is
    // not counted.
    while (g.Step()) {
        ++steps;
    }
    EXPECT_EQ(g.attempts, MapGenerator::kMaxAttempts);
    EXPECT_EQ(g.failedAttempts, MapGenerator::kMaxAttempts);
    // Each failed try leaves one line in the log.
    EXPECT_EQ(Log::CountContaining("Failed Generating Resources"), MapGenerator::kMaxAttempts);
    int errors = 0;
    for (const auto& line : Log::Captured()) {
        if (line.level == Log::Level::ERROR) {
            ++errors;
            EXPECT_NE(line.text.find("DEFEND_NORMAL"), std::string::npos) << line.text;
        }
    }
    // Failed tries are not errors in themselves. Giving up is, and it is reported once, with the
    // name of the mode.
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(g.generating);
    // The last try's map is kept: the tree's four deposits and whatever water did fit.
    EXPECT_GE(GeneratorFixture::Count(g, TileType::WATER_AVAILABLE), 2);
    // The result list is filled even when generation gives up, so the caller still has a map to
    // show.
    EXPECT_FALSE(g.generatedTiles.empty());
    // More steps than tries means that tries did place water before they got stuck.
    EXPECT_GT(steps, MapGenerator::kMaxAttempts);
}

TEST(MapGeneratorScattering, ResultListsTheNotableCellsByColumnThenRow) {
    // Besides the tree at (4, 4), the map has dark ground at (2, 7), a hole at (7, 5) and a named
    // spot at (0, 6), so the list has more to report than deposits.
    GeneratorFixture f(GameMode::DEFEND_NORMAL,
                       {".........", "..x......", ".........", ".......#.", ".........", ".........",
                        ".........", ".........", "........."},
                       {".........", "..x......", "1........", ".......#.", "....S....", ".........",
                        ".........", ".........", "........."});
    f.SetRings(3, {1, 2, 2}, 3, {});
    Random::Seed(11);
    MapGenerator g;
    f.Begin(g);
    g.GenerateAll();
    std::vector<const TileInfo*> expected;
    for (const auto& column : g.tiles) {
        for (const auto& t : column) {
            // A cell is worth listing for any one of three reasons, so a dark or named cell counts
            // even when its type is EMPTY.
            if (t.type != TileType::EMPTY || t.darkTile || !t.name.empty()) {
                expected.push_back(&t);
            }
        }
    }
    // Stops the test when the sizes differ, as the loop below reads both lists with one index.
    ASSERT_EQ(g.generatedTiles.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(g.generatedTiles[i].posX, expected[i]->posX);
        EXPECT_EQ(g.generatedTiles[i].posY, expected[i]->posY);
        EXPECT_EQ(g.generatedTiles[i].type, expected[i]->type);
        EXPECT_EQ(g.generatedTiles[i].name, expected[i]->name);
    }
    // Makes sure that the grid really had a named spot for the comparison to cover.
    EXPECT_NE(GeneratorFixture::Named(g, "Tile_DB_FIRST_0"), nullptr);
}

// Pins the outcome of one seeded generation: a change in the draws or the rules shows up here.
TEST(MapGeneratorScattering, SeededGenerationIsReproducible) {
    GeneratorFixture f(GameMode::CLASSIC_NORMAL, 21, 21);
    // Asks for nothing in the inner ring and for 2 seeds, 3 water and 3 nutrients in the outer
    // one.
    f.SetRings(4, {}, 12, {2, 3, 3});
    Random::Seed(20261223);
    MapGenerator g;
    f.Begin(g);
    g.GenerateAll();
    std::string layout;
    // Writes each listed cell as the first letter of its type and its position, which is enough
    // here to tell seeds, water and nutrients apart.
    for (const auto& t : g.generatedTiles) {
        layout += std::string(TileTypeName(t.type)).substr(0, 1) + "(" + std::to_string(t.posX) + "," +
                  std::to_string(t.posY) + ") ";
    }
    // The first try with this seed fails, so the expected layout also depends on how a new try
    // goes on with the draws.
    EXPECT_EQ(g.attempts, 2);
    // The tree at (10, 10) accounts for N(8,10), N(12,10), W(10,8) and W(10,12). The rest are the
    // 2 seeds, 3 water and 3 nutrients asked for, sorted by column and then by row.
    EXPECT_EQ(layout,
              "S(2,10) W(5,10) N(5,13) N(8,10) N(9,6) W(10,8) W(10,12) W(12,6) N(12,10) W(15,10) N(16,8) "
              "S(17,6) ");
}

} // namespace
} // namespace sw
