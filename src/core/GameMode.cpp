/*
 * Translates game modes to and from their names and groups them into families. The name table and
 * the family ranges both depend on the numeric order of GameMode, so a change to that enum has to
 * be carried through here.
 */
#include "core/GameMode.h"

namespace sw {

namespace {
// Indexed by the numeric mode, so the entries must stay in enum order.
constexpr const char* kModeNames[kGameModeCount] = {
    "CLASSIC_EASY",  "CLASSIC_NORMAL", "CLASSIC_HARD",       "DEFEND_NORMAL",    "DEFEND_HARD",
    "ATTACK_NORMAL", "ATTACK_HARD",    "EXPLORATION_NORMAL", "EXPLORATION_HARD", "CHALLENGE_1",
    "CHALLENGE_2",   "CHALLENGE_3",    "CHALLENGE_4",        "CHALLENGE_5",      "CHALLENGE_6",
};
} // namespace

const char* GameModeName(GameMode mode) {
    auto v = static_cast<int32_t>(mode);
    // The range check keeps an invalid number from reading past the table.
    return IsValidGameMode(v) ? kModeNames[v] : "UNKNOWN";
}

std::optional<GameMode> GameModeFromName(const std::string& name) {
    for (int i = 0; i < kGameModeCount; ++i) {
        if (name == kModeNames[i]) {
            return static_cast<GameMode>(i);
        }
    }
    return std::nullopt;
}

// Each test takes the upper end of a range: 6 fails the first two and gives ATTACK. Any value
// above 8 counts as CHALLENGE.
GameType GameTypeOf(GameMode mode) {
    auto v = static_cast<int32_t>(mode);
    if (v <= 2) {
        return GameType::CLASSIC;
    }
    if (v <= 4) {
        return GameType::DEFEND;
    }
    if (v <= 6) {
        return GameType::ATTACK;
    }
    if (v <= 8) {
        return GameType::EXPLORATION;
    }
    return GameType::CHALLENGE;
}

std::vector<GameMode> GameModesOf(GameType type) {
    std::vector<GameMode> modes;
    for (int m = 0; m < kGameModeCount; ++m) {
        if (GameTypeOf(static_cast<GameMode>(m)) == type) {
            modes.push_back(static_cast<GameMode>(m));
        }
    }
    return modes;
}

const char* GameTypeName(GameType type) {
    switch (type) {
    case GameType::CLASSIC:
        return "CLASSIC";
    case GameType::DEFEND:
        return "DEFEND";
    case GameType::EXPLORATION:
        return "EXPLORATION";
    case GameType::ATTACK:
        return "ATTACK";
    case GameType::CHALLENGE:
        return "CHALLENGE";
    }
    return "UNKNOWN";
}

} // namespace sw
