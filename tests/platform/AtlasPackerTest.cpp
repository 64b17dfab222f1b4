#include "platform/draw/AtlasPacker.h"

#include <gtest/gtest.h>

#include <vector>

namespace sw {
namespace {

struct Cell {
    int page, x0, y0, x1, y1; // with its border
};

// Art of the sizes the game has, in the order a level asks for it: every picture lands inside a
// page with its border, no two borders overlap, and pages fill before new ones open.
TEST(AtlasPackerTest, PicturesShareFewPagesWithoutTouching) {
    constexpr int kPage = 1024, kBorder = 2;
    AtlasPacker packer(kPage, kBorder);
    const int sizes[][2] = {{128, 192}, {128, 64}, {16, 16},   {256, 384}, {128, 96}, {64, 24},
                            {4, 4},     {64, 64},  {320, 320}, {48, 64},   {128, 80}, {256, 128}};
    std::vector<Cell> cells;
    long area = 0;
    for (int round = 0; round < 6; ++round) {
        for (const auto& s : sizes) {
            AtlasPacker::Place at = packer.Add(s[0], s[1]);
            ASSERT_GE(at.page, 0) << s[0] << "x" << s[1];
            Cell c{at.page, at.x - kBorder, at.y - kBorder, at.x + s[0] + kBorder, at.y + s[1] + kBorder};
            EXPECT_GE(c.x0, 0);
            EXPECT_GE(c.y0, 0);
            EXPECT_LE(c.x1, kPage);
            EXPECT_LE(c.y1, kPage);
            for (const Cell& o : cells) {
                bool apart = o.page != c.page || c.x1 <= o.x0 || o.x1 <= c.x0 || c.y1 <= o.y0 || o.y1 <= c.y0;
                ASSERT_TRUE(apart) << s[0] << "x" << s[1] << " on a neighbour in page " << c.page;
            }
            cells.push_back(c);
            area += static_cast<long>(c.x1 - c.x0) * (c.y1 - c.y0);
        }
    }
    long pageArea = static_cast<long>(kPage) * kPage;
    EXPECT_LE(packer.Pages(), area / pageArea + 2) << "shelves waste little of a page";
}

TEST(AtlasPackerTest, PicturesLargerThanHalfAPageKeepTheirOwn) {
    AtlasPacker packer(1024, 2);
    EXPECT_EQ(packer.Add(640, 640).page, -1);
    EXPECT_EQ(packer.Add(512, 16).page, -1) << "with its border it is over half";
    EXPECT_EQ(packer.Add(0, 16).page, -1);
    EXPECT_EQ(packer.Add(508, 508).page, 0);
    EXPECT_EQ(packer.Pages(), 1);
}

} // namespace
} // namespace sw
