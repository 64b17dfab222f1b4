/*
 * Checks the level geometry helpers, the shuffled four-element arrays and the predicates and win
 * factor of the level state. The cases share no fixture. The array case seeds the global random
 * generator first, so its draws repeat from run to run.
 */
#include "core/Utility.h"
#include "core/LevelGameState.h"
#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace sw {
namespace {

// Vertical distance weighs twice: from (0,0) to (3,2) the sides are 3 and 2 * 2 = 4, so the length
// is 5 and the direction (3/5, 4/5). Equal points give a zero vector instead of a division by
// zero. The sorting orders fit 10000 - 10 * y with halves rounded up: 9987.5 gives 9988.
TEST(LevelUtilityTest, GeometryCountsTheVerticalDouble) {
    EXPECT_FLOAT_EQ(Utility::Distance({0, 0}, {3, 2}), 5.f);
    Vec2 d = Utility::GetDirection({0, 0}, {3, 2});
    EXPECT_NEAR(d.x, 0.6f, 1e-6);
    EXPECT_NEAR(d.y, 0.8f, 1e-6);
    EXPECT_EQ(Utility::GetDirection({1, 1}, {1, 1}), (Vec2{0, 0}));
    EXPECT_EQ(Utility::GetSortingOrder(1.25f), 9988);
    EXPECT_EQ(Utility::GetSortingOrder(-0.05f), 10001);
    EXPECT_EQ(Utility::TileDistance(nullptr, nullptr), 1000);
    EXPECT_FLOAT_EQ(Utility::GameElementDistance(nullptr, nullptr), 1000.f);
}

TEST(LevelUtilityTest, PairedArraysKeepTheirPairsTogether) {
    Random::Seed(99);
    std::set<std::vector<int32_t>> seen;
    for (int i = 0; i < 400; ++i) {
        auto a = Utility::GetPairedArray();
        ASSERT_EQ(a.size(), 4u);
        auto pos = [&a](int v) {
            return std::find(a.begin(), a.end(), v) - a.begin();
        };
        EXPECT_EQ(std::abs(pos(0) - pos(3)), 1);
        EXPECT_EQ(std::abs(pos(1) - pos(2)), 1);
        seen.insert(a);
    }
    // Two orders of the pairs times two orders inside each pair give 2 * 2 * 2 = 8 arrays, and 400
    // draws must meet them all.
    EXPECT_EQ(seen.size(), 8u);
}

TEST(LevelStateTest, FamilyAndDifficultyPredicates) {
    LevelGameState s;
    auto is = [&s](GameMode m) {
        s.gameMode = m;
        return std::vector<bool>{s.IsClassicGame(),      s.IsDefendGame(),    s.IsAttackGame(),
                                 s.IsExplorationGame(),  s.IsChallengeGame(), s.IsEasyDifficulty(),
                                 s.IsNormalDifficulty(), s.IsHardDifficulty()};
    };
    using V = std::vector<bool>;
    EXPECT_EQ(is(GameMode::CLASSIC_EASY), (V{1, 0, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(is(GameMode::CLASSIC_HARD), (V{1, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(is(GameMode::DEFEND_NORMAL), (V{0, 1, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(is(GameMode::ATTACK_HARD), (V{0, 0, 1, 0, 0, 0, 0, 1}));
    // Exploration is neither normal nor hard here.
    EXPECT_EQ(is(GameMode::EXPLORATION_NORMAL), (V{0, 0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(is(GameMode::EXPLORATION_HARD), (V{0, 0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(is(GameMode::CHALLENGE_6), (V{0, 0, 0, 0, 1, 0, 0, 0}));

    // Own buildings count for the player and dark ones against: (2 + 1) - (1 + 4) = -2.
    s.constructed.barracks = 2;
    s.constructed.protectors = 1;
    s.constructed.darkBarracks = 1;
    s.constructed.darkProtectors = 4;
    EXPECT_FLOAT_EQ(s.GetWinFactor(), -2.f);
}

} // namespace
} // namespace sw
