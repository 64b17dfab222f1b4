/*
 * Checks the tables that give each achievement and leaderboard its identifier, and the functions
 * that derive those names from a game mode and a medal kind. Expected identifiers are written out
 * as literals, so a change to a sampled table entry must be made here as well. The numeric values
 * of the names are pinned too, because they follow the order of the modes.
 */
#include "social/SocialIds.h"

#include <gtest/gtest.h>

#include <set>

namespace sw {
namespace {

using Table = SocialIds::Table;

// Fifteen boards, one to a mode, and three medals to a mode give the 45 achievements.
TEST(SocialIdsTest, EachTableNamesEveryAchievementAndBoardOnce) {
    for (Table t : {Table::LOCAL, Table::PHONE_STORE, Table::DESKTOP_STORE, Table::DESKTOP_APP_STORE}) {
        auto a = SocialIds::Achievements(t);
        auto b = SocialIds::LeaderBoards(t);
        ASSERT_EQ(a.size(), 45u);
        ASSERT_EQ(b.size(), 15u);
        // A fresh set for each table: an id must be unique within its table but may occur in
        // another.
        std::set<std::string> ids;
        for (const auto& [name, id] : a) {
            EXPECT_FALSE(id.empty());
            ids.insert(id);
        }
        EXPECT_EQ(ids.size(), 45u) << "two achievements share an id";
    }
}

TEST(SocialIdsTest, TheRegisteredIdentifiersAreAsTheStoresHaveThem) {
    struct Case {
        Table table;
        AchievementsName name;
        const char* id;
    };
    // Samples from each table, since no single rule turns a name into its id: Normal_Complete is
    // "WarriorWin" in one table, while Hard_Complete is "MAS_FirstContact_SageWin" in another. The
    // LOCAL samples are the names themselves.
    const Case achievements[] = {
        {Table::LOCAL, AchievementsName::Invasion_HardTime, "Invasion_HardTime"},
        {Table::LOCAL, AchievementsName::Challenge6_Time, "Challenge6_Time"},
        {Table::PHONE_STORE, AchievementsName::Easy_Complete, "Apprentice_Complete"},
        {Table::PHONE_STORE, AchievementsName::Easy_Altars, "Apprentice_Altars"},
        {Table::PHONE_STORE, AchievementsName::Counterattack_NormalTime, "Counterattack_WarriorTime"},
        {Table::PHONE_STORE, AchievementsName::Challenge3_Complete, "Remnants3_Win"},
        {Table::DESKTOP_STORE, AchievementsName::Invasion_HardTime, "InvasionSageTime"},
        {Table::DESKTOP_STORE, AchievementsName::Normal_Complete, "WarriorWin"},
        {Table::DESKTOP_STORE, AchievementsName::Exploration_NormalAltars, "ExplorationWarriorAltars"},
        {Table::DESKTOP_APP_STORE, AchievementsName::Challenge4_Altars, "MAS_Remnants4_Altars"},
        {Table::DESKTOP_APP_STORE, AchievementsName::Hard_Complete, "MAS_FirstContact_SageWin"},
        {Table::DESKTOP_APP_STORE, AchievementsName::Counterattack_HardTime, "MAS_Counterattack_SageTime"},
    };
    for (const Case& c : achievements) {
        // `at` throws for a name the table lacks, so a missing entry fails the test instead of
        // passing as an empty id.
        EXPECT_EQ(SocialIds::Achievements(c.table).at(c.name), c.id);
    }
    struct Board {
        Table table;
        LeaderBoardsName name;
        const char* id;
    };
    const Board boards[] = {
        {Table::LOCAL, LeaderBoardsName::Counterattack_Hard, "Counterattack_Hard"},
        {Table::PHONE_STORE, LeaderBoardsName::Normal, "Warriof_LB"},
        {Table::PHONE_STORE, LeaderBoardsName::Invasion_Normal, "Invasion_Warrior"},
        {Table::DESKTOP_STORE, LeaderBoardsName::Exploration_Hard, "ExplorationSage"},
        {Table::DESKTOP_STORE, LeaderBoardsName::Challenge_6, "Remnants6"},
        {Table::DESKTOP_APP_STORE, LeaderBoardsName::Easy, "MAS_FirstContact_Apprentice"},
        {Table::DESKTOP_APP_STORE, LeaderBoardsName::Challenge_2, "MAS_Remnants2"},
    };
    for (const Board& b : boards) {
        EXPECT_EQ(SocialIds::LeaderBoards(b.table).at(b.name), b.id);
    }
}

// A name's value is three times the mode's place, counted from zero, plus the medal's:
// Invasion_HardTime is 4 * 3 + 2 = 14 and Challenge2_Complete is 10 * 3 + 0 = 30. Inserting a mode
// or medal earlier in the order shifts every later value.
TEST(SocialIdsTest, TheNamesNumberThreeMedalsPerModeInModeOrder) {
    EXPECT_EQ(AchievementOf(GameMode::DEFEND_HARD, MedalKind::TIME), AchievementsName::Invasion_HardTime);
    EXPECT_EQ(static_cast<int>(AchievementsName::Invasion_HardTime), 14);
    EXPECT_EQ(AchievementOf(GameMode::CHALLENGE_2, MedalKind::COMPLETE),
              AchievementsName::Challenge2_Complete);
    EXPECT_EQ(static_cast<int>(AchievementsName::Challenge2_Complete), 30);
    EXPECT_EQ(AchievementOf(GameMode::ATTACK_NORMAL, MedalKind::ALTARS),
              AchievementsName::Counterattack_NormalAltars);
    // A board depends on the mode alone, so no medal kind is passed.
    EXPECT_EQ(LeaderBoardOf(GameMode::EXPLORATION_NORMAL), LeaderBoardsName::Exploration_Normal);
    // The texts are compared by their characters; a plain equality check on C strings would
    // compare addresses.
    EXPECT_STREQ(AchievementsNameText(AchievementsName::Exploration_HardAltars), "Exploration_HardAltars");
    EXPECT_STREQ(LeaderBoardsNameText(LeaderBoardsName::Challenge_1), "Challenge_1");
}

} // namespace
} // namespace sw
