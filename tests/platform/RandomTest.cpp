#include "platform/base/Random.h"

#include <gtest/gtest.h>

namespace sw {
namespace {

// A seed must give the same numbers on every machine and standard library: the map generator and
// the headless runs depend on it.
TEST(RandomTest, ASeedPinsTheSequence) {
    Random::Seed(2024);
    uint32_t a = Random::NextUInt();
    uint32_t b = Random::NextUInt();
    Random::Seed(2024);
    EXPECT_EQ(Random::NextUInt(), a);
    EXPECT_EQ(Random::NextUInt(), b);
    EXPECT_EQ(a, 1746935899u);
    EXPECT_EQ(b, 1288695123u);
}

TEST(RandomTest, RangesKeepTheirBounds) {
    Random::Seed(1);
    bool sawMin = false, sawMaxMinusOne = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        sawMin |= v == 3;
        sawMaxMinusOne |= v == 6;
        float f = Random::Range(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LE(f, 1.f);
        float u = Random::Value();
        ASSERT_GE(u, 0.f);
        ASSERT_LE(u, 1.f);
    }
    EXPECT_TRUE(sawMin && sawMaxMinusOne);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
}

} // namespace
} // namespace sw
