/*
 * Builds the identifier maps for achievements and leaderboards, one map per call, for the table
 * asked for. The local table uses the enums' own texts; the store tables take theirs from constant
 * rows indexed by mode number. Only the achievement for winning a mode is written out, and the
 * altar and time ones are derived from it by changing its ending.
 */
#include "social/SocialIds.h"

#include <array>

namespace sw {

namespace {

// The "won" achievement of each mode; the altar and time achievements replace the last word
// ("Complete" or "Win") with "Altars" or "Time".
struct WonRow {
    // One column for each store table; Column picks between them.
    const char* phone;
    const char* desktop;
    const char* desktopApp;
};

// The row's position is the GameMode number, so rows must stay in that enum's order. Each id must
// end in "Complete" or "Win", or the derived ids get their word appended instead of replaced.
constexpr std::array<WonRow, kGameModeCount> kWon = {{
    {"Apprentice_Complete", "ApprenticeWin", "MAS_FirstContact_ApprenticeWin"},
    {"Warrior_Complete", "WarriorWin", "MAS_FirstContact_WarriorWin"},
    {"Sage_Complete", "SageWin", "MAS_FirstContact_SageWin"},
    {"Invasion_WarriorWin", "InvasionWarriorWin", "MAS_Invasion_WarriorWin"},
    {"Invasion_SageWin", "InvasionSageWin", "MAS_Invasion_SageWin"},
    {"Counterattack_WarriorWin", "CounterattackWarriorWin", "MAS_Counterattack_WarriorWin"},
    {"Counterattack_SageWin", "CounterattackSageWin", "MAS_Counterattack_SageWin"},
    {"Exploration_WarriorWin", "ExplorationWarriorWin", "MAS_Exploration_WarriorWin"},
    {"Exploration_SageWin", "ExplorationSageWin", "MAS_Exploration_SageWin"},
    {"Remnants1_Win", "Remnants1Win", "MAS_Remnants1_Win"},
    {"Remnants2_Win", "Remnants2Win", "MAS_Remnants2_Win"},
    {"Remnants3_Win", "Remnants3Win", "MAS_Remnants3_Win"},
    {"Remnants4_Win", "Remnants4Win", "MAS_Remnants4_Win"},
    {"Remnants5_Win", "Remnants5Win", "MAS_Remnants5_Win"},
    {"Remnants6_Win", "Remnants6Win", "MAS_Remnants6_Win"},
}};

// "Warriof_LB" is how that store has it registered.
constexpr std::array<WonRow, kLeaderBoardCount> kBoards = {{
    {"Apprentice_LB", "Apprentice", "MAS_FirstContact_Apprentice"},
    {"Warriof_LB", "Warrior", "MAS_FirstContact_Warrior"},
    {"Sage_LB", "Sage", "MAS_FirstContact_Sage"},
    {"Invasion_Warrior", "InvasionWarrior", "MAS_Invasion_Warrior"},
    {"Invasion_Sage", "InvasionSage", "MAS_Invasion_Sage"},
    {"Counterattack_Warrior", "CounterattackWarrior", "MAS_Counterattack_Warrior"},
    {"Counterattack_Sage", "CounterattackSage", "MAS_Counterattack_Sage"},
    {"Exploration_Warrior", "ExplorationWarrior", "MAS_Exploration_Warrior"},
    {"Exploration_Sage", "ExplorationSage", "MAS_Exploration_Sage"},
    {"Remnants1", "Remnants1", "MAS_Remnants1"},
    {"Remnants2", "Remnants2", "MAS_Remnants2"},
    {"Remnants3", "Remnants3", "MAS_Remnants3"},
    {"Remnants4", "Remnants4", "MAS_Remnants4"},
    {"Remnants5", "Remnants5", "MAS_Remnants5"},
    {"Remnants6", "Remnants6", "MAS_Remnants6"},
}};

// LOCAL has no column and would give an empty text; both callers handle it before coming here.
const char* Column(const WonRow& row, SocialIds::Table table) {
    switch (table) {
    case SocialIds::Table::PHONE_STORE:
        return row.phone;
    case SocialIds::Table::DESKTOP_STORE:
        return row.desktop;
    case SocialIds::Table::DESKTOP_APP_STORE:
        return row.desktopApp;
    case SocialIds::Table::LOCAL:
        break;
    }
    return "";
}

// The won id with its last word replaced: "ApprenticeWin" -> "ApprenticeTime".
std::string WithLastWord(const std::string& won, const char* word) {
    for (const char* last : {"Complete", "Win"}) {
        std::string l = last;
        // The length is compared first because the subtraction is unsigned and would wrap for an
        // id shorter than the ending. "Apprentice_Complete" loses its last 8 characters and
        // becomes "Apprentice_Altars"; "MAS_Remnants1_Win" loses 3 and becomes
        // "MAS_Remnants1_Time".
        if (won.size() >= l.size() && won.compare(won.size() - l.size(), l.size(), l) == 0) {
            return won.substr(0, won.size() - l.size()) + word;
        }
    }
    return won + word;
}

} // namespace

std::map<AchievementsName, std::string> SocialIds::Achievements(Table table) {
    std::map<AchievementsName, std::string> ids;
    for (int m = 0; m < kGameModeCount; ++m) {
        auto mode = static_cast<GameMode>(m);
        // Three entries per mode, keyed by what AchievementOf gives for the mode and medal.
        for (MedalKind kind : {MedalKind::COMPLETE, MedalKind::ALTARS, MedalKind::TIME}) {
            AchievementsName name = AchievementOf(mode, kind);
            if (table == Table::LOCAL) {
                ids[name] = AchievementsNameText(name);
                continue;
            }
            std::string won = Column(kWon[static_cast<size_t>(m)], table);
            // The win id is used unchanged; for mode 0 in the desktop column the three are
            // "ApprenticeWin", "ApprenticeAltars" and "ApprenticeTime".
            ids[name] = kind == MedalKind::COMPLETE ? won
                        : kind == MedalKind::ALTARS ? WithLastWord(won, "Altars")
                                                    : WithLastWord(won, "Time");
        }
    }
    return ids;
}

std::map<LeaderBoardsName, std::string> SocialIds::LeaderBoards(Table table) {
    std::map<LeaderBoardsName, std::string> ids;
    for (int m = 0; m < kLeaderBoardCount; ++m) {
        // The loop number is both the enum value and the row in kBoards, so the two must keep the
        // same order: 3 is Invasion_Normal, which the phone column calls "Invasion_Warrior".
        auto name = static_cast<LeaderBoardsName>(m);
        ids[name] = table == Table::LOCAL ? std::string(LeaderBoardsNameText(name))
                                          : std::string(Column(kBoards[static_cast<size_t>(m)], table));
    }
    return ids;
}

} // namespace sw
