/*
 * Gives the flat settings record two further views: by mode, and by JSON member. Two tables of
 * member pointers carry them. kModeFields serves the mode lookups, the percentage and the
 * achievements, so an achievement has no storage of its own and is one of the mode's flags.
 * kJsonFields drives both ToJson and FromJson, so names and order are kept in one place. A mode or
 * achievement number outside the tables is ignored or gives a default result, while FromJson
 * throws for text that is not a JSON object.
 */
#include "persistence/SettingsData.h"

#include "core/LevelGameState.h"
#include "persistence/PersistenceError.h"
#include "persistence/SaveLimits.h"

#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace sw {

namespace {

// Holds pointers to members, not to values, so one constant table works for any SettingsData
// object: s.*f.completed picks the object at the time of use.
struct ModeFields {
    bool SettingsData::*completed;
    int32_t SettingsData::*bestScore;
    bool SettingsData::*bonus1;
    bool SettingsData::*bonus2;
};

// The prefix is pasted onto four fixed endings: easy yields easyCompleted, easyBestScore,
// easyBonus1 and easyBonus2. A new mode needs members with exactly these endings, or the table
// does not compile.
#define SW_MODE_FIELDS(prefix)                                                                               \
    ModeFields {                                                                                             \
        &SettingsData::prefix##Completed, &SettingsData::prefix##BestScore, &SettingsData::prefix##Bonus1,   \
            &SettingsData::prefix##Bonus2                                                                    \
    }

// In GameMode order.
const std::array<ModeFields, kGameModeCount> kModeFields = {
    SW_MODE_FIELDS(easy),
    SW_MODE_FIELDS(normal),
    SW_MODE_FIELDS(hard),
    SW_MODE_FIELDS(normalDefend),
    SW_MODE_FIELDS(hardDefend),
    SW_MODE_FIELDS(normalAttack),
    SW_MODE_FIELDS(hardAttack),
    SW_MODE_FIELDS(normalExploration),
    SW_MODE_FIELDS(hardExploration),
    SW_MODE_FIELDS(challenge1),
    SW_MODE_FIELDS(challenge2),
    SW_MODE_FIELDS(challenge3),
    SW_MODE_FIELDS(challenge4),
    SW_MODE_FIELDS(challenge5),
    SW_MODE_FIELDS(challenge6),
};

// The mode whose completion unlocks each mode; -1 for the first mode, always open.
constexpr std::array<int32_t, kGameModeCount> kPrerequisite = {
    -1,                // CLASSIC_EASY
    0,                 // CLASSIC_NORMAL     <- CLASSIC_EASY
    1,                 // CLASSIC_HARD       <- CLASSIC_NORMAL
    1,                 // DEFEND_NORMAL      <- CLASSIC_NORMAL
    3,                 // DEFEND_HARD        <- DEFEND_NORMAL
    7,                 // ATTACK_NORMAL      <- EXPLORATION_NORMAL
    5,                 // ATTACK_HARD        <- ATTACK_NORMAL
    3,                 // EXPLORATION_NORMAL <- DEFEND_NORMAL
    7,                 // EXPLORATION_HARD   <- EXPLORATION_NORMAL
    5,  5, 5, 5, 5, 5, // the challenges <- ATTACK_NORMAL
};

// Null for a number outside the enum, so callers must test the result. The check comes before the
// indexing because a GameMode can be cast from any integer.
const ModeFields* FieldsOf(GameMode mode) {
    auto m = static_cast<int32_t>(mode);
    return IsValidGameMode(m) ? &kModeFields[static_cast<size_t>(m)] : nullptr;
}

// One member of the stored JSON, in declaration order.
struct JsonField {
    const char* name;
    // Each entry is exactly one of flag, number or language. ToJson and FromJson test language
    // first, then flag, and take what is left as a number, so an entry with none of them set would
    // go through a null member pointer.
    bool SettingsData::*flag = nullptr;
    int32_t SettingsData::*number = nullptr;
    bool language = false;
    bool counter = false; // counted up by one at a time: bounded so that no increment overflows
};

// The member's own name becomes the JSON key. Renaming a member therefore changes the stored
// format: a value saved under the old name is skipped as unknown and the member starts from its
// default.
#define SW_FLAG(field)                                                                                       \
    JsonField {                                                                                              \
#field, &SettingsData::field, nullptr, false                                                         \
    }
#define SW_NUMBER(field)                                                                                     \
    JsonField {                                                                                              \
#field, nullptr, &SettingsData::field, false, false                                                  \
    }
// The last true makes FromJson hold the value to 0 through kMaxSavedCounter, the same ceiling at
// which CountOne stops.
#define SW_COUNTER(field)                                                                                    \
    JsonField {                                                                                              \
#field, nullptr, &SettingsData::field, false, true                                                   \
    }
#define SW_MODE_JSON(prefix)                                                                                 \
    SW_FLAG(prefix##Completed), SW_NUMBER(prefix##BestScore), SW_FLAG(prefix##Bonus1), SW_FLAG(prefix##Bonus2)

// Fifteen modes of four members make 60, and the nine other members bring it to 69. The size must
// change with the list: too small does not compile, too large leaves entries with a null name at
// the end.
const std::array<JsonField, 69> kJsonFields = {
    SW_FLAG(firstPlay),
    JsonField{"language", nullptr, nullptr, true},
    SW_FLAG(muteSounds),
    SW_FLAG(muteMusic),
    SW_FLAG(avoidSocials),
    SW_MODE_JSON(easy),
    SW_MODE_JSON(normal),
    SW_MODE_JSON(hard),
    SW_COUNTER(gamesStarted),
    SW_COUNTER(gamesWon),
    SW_COUNTER(gamesLost),
    SW_FLAG(mobileInterface),
    SW_MODE_JSON(normalDefend),
    SW_MODE_JSON(hardDefend),
    SW_MODE_JSON(normalAttack),
    SW_MODE_JSON(hardAttack),
    SW_MODE_JSON(normalExploration),
    SW_MODE_JSON(hardExploration),
    SW_MODE_JSON(challenge1),
    SW_MODE_JSON(challenge2),
    SW_MODE_JSON(challenge3),
    SW_MODE_JSON(challenge4),
    SW_MODE_JSON(challenge5),
    SW_MODE_JSON(challenge6),
};

#undef SW_MODE_FIELDS
#undef SW_FLAG
#undef SW_NUMBER
#undef SW_COUNTER
#undef SW_MODE_JSON

constexpr int32_t kAchievementCount = 3 * kGameModeCount;

// Points into the given record, so the getter and the setter below share one mapping. The range
// check is needed for negative numbers too: -1 / 3 is 0 in C++, which would pick the first mode.
bool* AchievementFlag(SettingsData& s, int32_t n) {
    if (n < 0 || n >= kAchievementCount) {
        return nullptr;
    }
    // For n = 7 the mode is 7 / 3 = 2 and the remainder is 1, which is hardBonus1.
    const ModeFields& f = kModeFields[static_cast<size_t>(n / 3)];
    switch (n % 3) {
    case 0:
        return &(s.*f.completed);
    case 1:
        return &(s.*f.bonus1);
    default:
        return &(s.*f.bonus2);
    }
}

// 12.5 stays 12 because 12 is even, and 37.5 becomes 38 because 37 is odd. The parity test is != 0
// and not == 1, since a negative odd number leaves -1.
int32_t RoundHalfToEven(float v) {
    float whole = std::floor(v);
    float rest = v - whole;
    auto r = static_cast<int32_t>(whole);
    if (rest > 0.5f || (rest == 0.5f && r % 2 != 0)) {
        ++r;
    }
    return r;
}

// One member's value, or why it cannot be used.
std::optional<int32_t> ReadInt32(const nlohmann::ordered_json& v, const char* name, std::string& problem) {
    // A value written with a fraction, even 3.0, is held as a floating-point number and refused
    // here.
    if (!v.is_number_integer()) {
        problem = std::string("SettingsData.") + name + " is not a whole number";
        return std::nullopt;
    }
    int64_t i = 0;
    // The JSON library keeps non-negative numbers from parsed text as unsigned. Casting the
    // largest of them straight to int64_t would give -1 and pass the range check, so whatever
    // exceeds the int32_t maximum, such as 3000000000, becomes INT64_MAX and is refused below.
    if (v.is_number_unsigned()) {
        auto u = v.get<uint64_t>();
        i = u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()) ? INT64_MAX
                                                                           : static_cast<int64_t>(u);
    } else {
        i = v.get<int64_t>();
    }
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) {
        problem = std::string("SettingsData.") + name + " is out of range";
        return std::nullopt;
    }
    return static_cast<int32_t>(i);
}

} // namespace

SettingsGameModeData SettingsData::GetGameModeData(GameMode gameMode) const {
    SettingsGameModeData d;
    const ModeFields* f = FieldsOf(gameMode);
    if (f == nullptr) {
        return d;
    }
    d.completed = this->*f->completed;
    d.bonus1 = this->*f->bonus1;
    d.bonus2 = this->*f->bonus2;
    d.highscore = this->*f->bestScore;
    int32_t prerequisite = kPrerequisite[static_cast<size_t>(gameMode)];
    // The test for -1 must come first, as it would otherwise be used as an index. For DEFEND_HARD
    // the entry is 3, so normalDefendCompleted opens it. A completed mode stays open even when its
    // prerequisite is not completed.
    d.unlocked =
        prerequisite < 0 || d.completed || this->*kModeFields[static_cast<size_t>(prerequisite)].completed;
    return d;
}

int32_t SettingsData::GetPercent(GameType gameType) const {
    int set = 0;
    int total = 0;
    for (int32_t m = 0; m < kGameModeCount; ++m) {
        if (GameTypeOf(static_cast<GameMode>(m)) != gameType) {
            continue;
        }
        const ModeFields& f = kModeFields[static_cast<size_t>(m)];
        // Three flags count for each mode of the family; the best score does not.
        for (bool flag : {this->*f.completed, this->*f.bonus1, this->*f.bonus2}) {
            set += flag ? 1 : 0;
            ++total;
        }
    }
    // Without this, a family with no modes would divide 0 by 0 and convert the NaN to an integer.
    if (total == 0) {
        return 0;
    }
    // One flag of six gives 16.67 and so 17.
    return RoundHalfToEven(static_cast<float>(set) / static_cast<float>(total) * 100.f);
}

void SettingsData::ChangeCompleted(GameMode gameMode, LevelGameState& state) {
    const ModeFields* f = FieldsOf(gameMode);
    if (f == nullptr) {
        return;
    }
    // This has to be tested before the flag is set below, or no unlock would ever be raised.
    // Completing the mode again raises nothing.
    if (!(this->*f->completed)) {
        // The cases are the modes that appear as a prerequisite in kPrerequisite. That table
        // decides what is open and this switch only announces it, so a change to one needs the
        // other.
        switch (gameMode) {
        case GameMode::CLASSIC_EASY:
            state.unlockWarriorMode = true;
            break;
        case GameMode::CLASSIC_NORMAL:
            state.unlockDefenseMode = true;
            break;
        case GameMode::DEFEND_NORMAL:
            state.unlockExplorationMode = true;
            break;
        case GameMode::EXPLORATION_NORMAL:
            state.unlockAttackMode = true;
            break;
        case GameMode::ATTACK_NORMAL:
            state.unlockChallengeMode = true;
            break;
        default:
            break;
        }
    }
    this->*f->completed = true;
}

void SettingsData::ChangeBonus1(GameMode gameMode) {
    if (const ModeFields* f = FieldsOf(gameMode)) {
        this->*f->bonus1 = true;
    }
}

void SettingsData::ChangeBonus2(GameMode gameMode) {
    if (const ModeFields* f = FieldsOf(gameMode)) {
        this->*f->bonus2 = true;
    }
}

void SettingsData::ChangeHighscore(GameMode gameMode, int32_t score) {
    if (const ModeFields* f = FieldsOf(gameMode)) {
        this->*f->bestScore = score;
    }
}

// At the ceiling the counter stays put, and FromJson still accepts that value.
void SettingsData::CountOne(int32_t& counter) {
    if (counter < kMaxSavedCounter) {
        counter += 1;
    }
}

bool SettingsData::IsAchievementCompleted(int32_t n) const {
    // The cast lets a const method use the shared lookup. The flag is only read through the
    // pointer, so the record stays unchanged.
    bool* flag = AchievementFlag(const_cast<SettingsData&>(*this), n);
    return flag != nullptr && *flag;
}

void SettingsData::SetAchievementCompleted(int32_t n) {
    if (bool* flag = AchievementFlag(*this, n)) {
        *flag = true;
    }
}

std::string SettingsData::ToJson() const {
    // The ordered variant keeps insertion order, so the text follows kJsonFields; the plain json
    // type would sort the names.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const JsonField& f : kJsonFields) {
        if (f.language) {
            j[f.name] = static_cast<int32_t>(language);
        } else if (f.flag != nullptr) {
            j[f.name] = this->*f.flag;
        } else {
            j[f.name] = this->*f.number;
        }
    }
    return j.dump();
}

SettingsData SettingsData::FromJson(const std::string& text, std::vector<std::string>* problems) {
    nlohmann::ordered_json j;
    // Parser errors are turned into PersistenceError, so bad syntax and a non-object reach the
    // caller as the same type.
    try {
        j = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw PersistenceError(std::string("SettingsData is not JSON: ") + e.what());
    }
    if (!j.is_object()) {
        throw PersistenceError("SettingsData is not a JSON object");
    }
    SettingsData s;
    auto report = [problems](std::string problem) {
        if (problems != nullptr) {
            problems->push_back(std::move(problem) + "; it takes its default");
        }
    };
    // Going through the table and not the text means that unknown members are never looked at and
    // missing ones keep their default without a report.
    for (const JsonField& f : kJsonFields) {
        auto it = j.find(f.name);
        if (it == j.end()) {
            continue;
        }
        std::string problem;
        if (f.language) {
            if (auto v = ReadInt32(*it, f.name, problem)) {
                // A whole number that is no known language becomes EN silently; only a value that
                // ReadInt32 refuses is reported.
                s.language = IsValidTextLanguage(*v) ? static_cast<TextLanguage>(*v) : TextLanguage::EN;
            } else {
                report(problem);
            }
        } else if (f.flag != nullptr) {
            // The numbers 0 and 1 are not taken as flags.
            if (it->is_boolean()) {
                s.*f.flag = it->get<bool>();
            } else {
                report(std::string("SettingsData.") + f.name + " is not true or false");
            }
        } else if (auto v = ReadInt32(*it, f.name, problem)) {
            // Only counters have this narrower range. A best score may be any int32_t, negative
            // ones included.
            if (f.counter && (*v < 0 || *v > kMaxSavedCounter)) {
                report(std::string("SettingsData.") + f.name + " is " + std::to_string(*v) +
                       ", outside [0, " + std::to_string(kMaxSavedCounter) + "]");
            } else {
                s.*f.number = *v;
            }
        } else {
            report(problem);
        }
    }
    return s;
}

} // namespace sw
