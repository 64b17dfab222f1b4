/*
 * Reads the level tuning from JSON files into a ConfigLevel and checks each value on the way. Load
 * first reads the shared values of level.json, driven by three tables that tie a key to a member,
 * then one file for each mode through ReadMode. Both paths refuse unknown keys before they read
 * values, and both pass their numbers through CheckBound. Rules that join several values, or that
 * depend on the mode, are checked where those values are read.
 */
#include "core/config/ConfigLevelReader.h"

#include "core/LevelGameState.h"
#include "platform/system/Files.h"
#include "platform/system/JsonReader.h"

#include <algorithm>
#include <string>
#include <vector>

namespace sw {

namespace {

// What a value must satisfy besides being present and of the right type.
enum class Bound { POSITIVE, NON_NEGATIVE, INTERVAL };

// One whole-number key of level.json, the member it fills and the rule it must meet. The member
// pointer fixes the type, so a float field cannot be listed here by mistake.
struct IntField {
    const char* name;
    int32_t ConfigLevel::*member;
    Bound bound;
};

struct FloatField {
    const char* name;
    float ConfigLevel::*member;
    Bound bound;
};

// A cost carries no bound of its own because ReadResources holds each of its three amounts to zero
// or more.
struct CostField {
    const char* name;
    MapResources ConfigLevel::*member;
};

// P refuses zero and N accepts it, which is the choice to make for each new table row.
constexpr Bound P = Bound::POSITIVE;
constexpr Bound N = Bound::NON_NEGATIVE;
// Every n-th unit is a heavy: 0 never, -1 or 1 always.
constexpr Bound I = Bound::INTERVAL;

// Keys are spelled exactly like their members. Lives, cycles and ranges must be above zero, while
// damage and yields may be zero. A row is all a new whole-number field needs, since ReadGlobals
// takes both the known keys and the reads from these tables.
const IntField kIntFields[] = {
    {"baseScore", &ConfigLevel::baseScore, N},
    {"bonusPerSecond", &ConfigLevel::bonusPerSecond, N},
    {"bonusPerAltar", &ConfigLevel::bonusPerAltar, N},
    {"penaltyPerStructureLost", &ConfigLevel::penaltyPerStructureLost, N},
    {"barracks_seedersNeededEasy", &ConfigLevel::barracks_seedersNeededEasy, N},
    {"barracks_seedersNeeded", &ConfigLevel::barracks_seedersNeeded, N},
    {"darkbarracks_firstSpawnExtraTime", &ConfigLevel::darkbarracks_firstSpawnExtraTime, N},
    {"darkbarracks_spawnedMaxCount", &ConfigLevel::darkbarracks_spawnedMaxCount, P},
    {"sage_life", &ConfigLevel::sage_life, P},
    {"altar_life", &ConfigLevel::altar_life, P},
    {"seeder_life", &ConfigLevel::seeder_life, P},
    {"seeder_perCycle", &ConfigLevel::seeder_perCycle, N},
    {"seeder_cycle", &ConfigLevel::seeder_cycle, P},
    {"waterExtractor_life", &ConfigLevel::waterExtractor_life, P},
    {"waterExtractor_perCycle", &ConfigLevel::waterExtractor_perCycle, N},
    {"waterExtractor_cycle", &ConfigLevel::waterExtractor_cycle, P},
    {"nutrientsExtractor_life", &ConfigLevel::nutrientsExtractor_life, P},
    {"nutrientsExtractor_perCycle", &ConfigLevel::nutrientsExtractor_perCycle, N},
    {"nutrientsExtractor_cycle", &ConfigLevel::nutrientsExtractor_cycle, P},
    {"protector_life", &ConfigLevel::protector_life, P},
    {"protector_cycle", &ConfigLevel::protector_cycle, P},
    {"protector_damagePerCycle", &ConfigLevel::protector_damagePerCycle, N},
    {"protector_range", &ConfigLevel::protector_range, P},
    {"purify_distance", &ConfigLevel::purify_distance, N},
    {"barracks_life", &ConfigLevel::barracks_life, P},
    {"barracks_cycle", &ConfigLevel::barracks_cycle, P},
    {"barracks_heavyInterval", &ConfigLevel::barracks_heavyInterval, I},
    {"darkBarracks_life", &ConfigLevel::darkBarracks_life, P},
    {"darkBarracks_cycle", &ConfigLevel::darkBarracks_cycle, P},
    {"darkBarracks_heavyInterval", &ConfigLevel::darkBarracks_heavyInterval, I},
    {"darkBarracks_blastPauseTime", &ConfigLevel::darkBarracks_blastPauseTime, N},
    {"darkProtector_life", &ConfigLevel::darkProtector_life, P},
    {"darkProtector_cycle", &ConfigLevel::darkProtector_cycle, P},
    {"darkProtector_damagePerCycle", &ConfigLevel::darkProtector_damagePerCycle, N},
    {"darkProtector_range", &ConfigLevel::darkProtector_range, P},
    {"darkSage_life", &ConfigLevel::darkSage_life, P},
    {"bullet_speed", &ConfigLevel::bullet_speed, P},
    {"soldier_life", &ConfigLevel::soldier_life, P},
    {"soldier_range", &ConfigLevel::soldier_range, P},
    {"soldier_damagePerCycle", &ConfigLevel::soldier_damagePerCycle, N},
    {"soldier_cycle", &ConfigLevel::soldier_cycle, P},
    {"darkSoldier_life", &ConfigLevel::darkSoldier_life, P},
    {"darkSoldier_range", &ConfigLevel::darkSoldier_range, P},
    {"darkSoldier_damagePerCycle", &ConfigLevel::darkSoldier_damagePerCycle, N},
    {"darkSoldier_cycle", &ConfigLevel::darkSoldier_cycle, P},
    {"heavy_life", &ConfigLevel::heavy_life, P},
    {"heavy_damagePerCycle", &ConfigLevel::heavy_damagePerCycle, N},
    {"heavy_cycle", &ConfigLevel::heavy_cycle, P},
    {"darkHeavy_life", &ConfigLevel::darkHeavy_life, P},
    {"darkHeavy_damagePerCycle", &ConfigLevel::darkHeavy_damagePerCycle, N},
    {"darkHeavy_cycle", &ConfigLevel::darkHeavy_cycle, P},
};

// The heavy ranges stand here, apart from the other ranges, because their members are floats. The
// bounds of the spawnFactor rows are only the first test: ReadGlobals narrows them further once
// all rows are read.
const FloatField kFloatFields[] = {
    {"regeneration_wait", &ConfigLevel::regeneration_wait, N},
    {"regeneration_cycle", &ConfigLevel::regeneration_cycle, P},
    {"regeneration_amount", &ConfigLevel::regeneration_amount, N},
    {"decay_cycle", &ConfigLevel::decay_cycle, P},
    {"decay_amount", &ConfigLevel::decay_amount, N},
    {"darkTile_damage", &ConfigLevel::darkTile_damage, N},
    {"unitSearchForTargetTime", &ConfigLevel::unitSearchForTargetTime, P},
    {"soldier_speed", &ConfigLevel::soldier_speed, P},
    {"darkSoldier_speed", &ConfigLevel::darkSoldier_speed, P},
    {"heavy_speed", &ConfigLevel::heavy_speed, P},
    {"heavy_range", &ConfigLevel::heavy_range, P},
    {"darkHeavy_speed", &ConfigLevel::darkHeavy_speed, P},
    {"darkHeavy_range", &ConfigLevel::darkHeavy_range, P},
    {"spawnFactor_deficitFrom", &ConfigLevel::spawnFactor_deficitFrom, N},
    {"spawnFactor_deficitTo", &ConfigLevel::spawnFactor_deficitTo, P},
    {"spawnFactor_min", &ConfigLevel::spawnFactor_min, P},
};

const CostField kCostFields[] = {
    {"seeder_cost", &ConfigLevel::seeder_cost},
    {"waterExtractor_cost", &ConfigLevel::waterExtractor_cost},
    {"nutrientsExtractor_cost", &ConfigLevel::nutrientsExtractor_cost},
    {"roots_cost", &ConfigLevel::roots_cost},
    {"protector_cost", &ConfigLevel::protector_cost},
    {"purify_cost", &ConfigLevel::purify_cost},
    {"barracks_cost", &ConfigLevel::barracks_cost},
};

// Serves only to word the error in CheckBound. The underscore and the case count, so seeder_cycle
// matches and seeder_perCycle does not. The size test comes first because the subtraction would
// wrap around for a name shorter than the suffix.
bool IsCycleName(const std::string& name) {
    const std::string suffix = "_cycle";
    return name.size() >= suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// No tuning value comes near this: a larger one is a slip (a stray exponent, say), and the sums and
// products of the rules stay far from overflow below it.
constexpr double kMaxTuningValue = 1e6;
// The save files are sized for maps up to this many cells a side.
constexpr int kMaxMapSide = 100;

// Checks the size of a value first and then its own rule, and reports a breach through the reader
// so that the message can name the field. Whole numbers and floats share it: a double holds either
// exactly, so the comparison with the limit loses nothing.
template <typename T>
void CheckBound(const JsonReader& r, const std::string& name, T value, Bound bound) {
    // The limit itself passes: 1000000 is accepted and 1000001 is not.
    if (static_cast<double>(value) > kMaxTuningValue || static_cast<double>(value) < -kMaxTuningValue) {
        r.Fail(name, "must lie within -1000000 and 1000000");
    }
    switch (bound) {
    case Bound::POSITIVE:
        if (!(value > 0)) {
            r.Fail(name, IsCycleName(name) ? "a cycle must be above zero" : "must be above zero");
        }
        break;
    case Bound::NON_NEGATIVE:
        if (value < 0) {
            r.Fail(name, "must not be negative");
        }
        break;
    case Bound::INTERVAL:
        // Leaves -1 and 0 valid, both of which have a meaning for the heavy interval; -2 is
        // refused.
        if (value < -1) {
            r.Fail(name, "must be -1 or more");
        }
        break;
    }
}

// Misspelled or stale keys would otherwise be ignored while the real field reads as missing or,
// worse, a copy-pasted old value stays in the file unnoticed.
void CheckKnownKeys(const JsonReader& r, const std::vector<std::string>& known) {
    for (const auto& key : r.Keys()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            r.Fail(key, "unknown field");
        }
    }
}

// Reads a nested object of three amounts, used for costs, for the starting stock and for the
// deposits of a ring. Zero is allowed for each amount. The checks go through the child reader,
// since the keys belong to the nested object and not to its parent.
MapResources ReadResources(const JsonReader& parent, const std::string& name) {
    JsonReader r = parent.Child(name);
    CheckKnownKeys(r, {"seeds", "water", "nutrients"});
    MapResources m;
    m.seeds = r.Float("seeds");
    m.water = r.Float("water");
    m.nutrients = r.Float("nutrients");
    CheckBound(r, "seeds", m.seeds, Bound::NON_NEGATIVE);
    CheckBound(r, "water", m.water, Bound::NON_NEGATIVE);
    CheckBound(r, "nutrients", m.nutrients, Bound::NON_NEGATIVE);
    return m;
}

// Fills the shared fields only; the mode records are left untouched for Load.
void ReadGlobals(const JsonReader& r, ConfigLevel& config) {
    std::vector<std::string> known;
    for (const auto& f : kIntFields) {
        known.push_back(f.name);
    }
    for (const auto& f : kFloatFields) {
        known.push_back(f.name);
    }
    for (const auto& f : kCostFields) {
        known.push_back(f.name);
    }
    // Runs before any value is read, so a misspelled soldier_speed is reported under the spelling
    // found in the file and not first as a missing field.
    CheckKnownKeys(r, known);

    for (const auto& f : kIntFields) {
        int32_t v = r.Int(f.name);
        CheckBound(r, f.name, v, f.bound);
        // The dot binds tighter than the member-pointer operator, so this takes f.member first and
        // then applies it to config.
        config.*f.member = v;
    }
    for (const auto& f : kFloatFields) {
        float v = r.Float(f.name);
        CheckBound(r, f.name, v, f.bound);
        config.*f.member = v;
    }
    for (const auto& f : kCostFields) {
        config.*f.member = ReadResources(r, f.name);
    }
    // The dark side is slowed at most to half speed, and never sped up.
    if (config.spawnFactor_min < 0.5f || config.spawnFactor_min > 1) {
        r.Fail("spawnFactor_min", "must lie between 0.5 and 1");
    }
    // Equal ends are refused as well, which keeps the span between the two above zero. This test
    // and the one before it read the config, so they must stay after the loop that fills the float
    // fields.
    if (config.spawnFactor_deficitTo <= config.spawnFactor_deficitFrom) {
        r.Fail("spawnFactor_deficitTo", "must be above spawnFactor_deficitFrom");
    }
}

// Builds the record of one mode from its file. The mode itself only decides how many arrivals are
// allowed and how the error names it; everything else comes from the reader.
ModeData ReadMode(const JsonReader& r, GameMode mode) {
    CheckKnownKeys(r, {"tiles_ringsResources", "arrives", "resources_start", "tileMapSize", "expandsTime",
                       "expandsMax", "bonusTime"});
    ModeData m;

    auto rings = r.Array("tiles_ringsResources");
    // The generator lays its deposits in exactly two bands: an inner one and an outer one.
    if (rings.size() != 2) {
        r.Fail("tiles_ringsResources", "expected exactly two rings, found " + std::to_string(rings.size()));
    }
    // Rings are stored in file order, so the first entry of the file stays the first ring of the
    // record.
    for (const auto& ringReader : rings) {
        CheckKnownKeys(ringReader, {"size", "resources"});
        ResourceRing ring;
        ring.size = ringReader.Int("size");
        CheckBound(ringReader, "size", ring.size, Bound::POSITIVE);
        ring.resources = ReadResources(ringReader, "resources");
        m.tiles_ringsResources.push_back(ring);
    }

    auto arrives = r.Array("arrives");
    // Each arrival needs a place in the arrival order, whose length depends on the mode. A list as
    // long as the order still passes; one more entry is refused.
    int maxArrivals = LevelGameState::ArrivalOrderLength(mode);
    if (arrives.empty()) {
        r.Fail("arrives", "at least one dark barracks must arrive");
    }
    if (static_cast<int>(arrives.size()) > maxArrivals) {
        r.Fail("arrives", "holds " + std::to_string(arrives.size()) + " arrivals but the arrival order of " +
                              GameModeName(mode) + " has only " + std::to_string(maxArrivals));
    }
    for (const auto& a : arrives) {
        int v = a.AsInt();
        // An entry of a list has no key of its own, so the check goes through the reader of that
        // entry. Zero is a valid arrival.
        CheckBound(a, "", v, Bound::NON_NEGATIVE);
        m.arrives.push_back(v);
    }

    m.resources_start = ReadResources(r, "resources_start");

    JsonReader size = r.Child("tileMapSize");
    CheckKnownKeys(size, {"x", "y"});
    m.tileMapSize.x = size.Int("x");
    m.tileMapSize.y = size.Int("y");
    CheckBound(size, "x", m.tileMapSize.x, Bound::POSITIVE);
    CheckBound(size, "y", m.tileMapSize.y, Bound::POSITIVE);
    // CheckBound has already refused sides of zero or less but would let through up to a million,
    // so the upper limit needs its own test: 100 passes and 101 does not. The first letter of the
    // axis name picks the side to compare.
    for (const char* axis : {"x", "y"}) {
        if ((*axis == 'x' ? m.tileMapSize.x : m.tileMapSize.y) > kMaxMapSide) {
            size.Fail(axis, "a map is at most " + std::to_string(kMaxMapSide) + " cells a side");
        }
    }

    m.expandsTime = r.Int("expandsTime");
    // The expansion clock runs in cycles of expandsTime seconds.
    CheckBound(r, "expandsTime", m.expandsTime, Bound::POSITIVE);
    // Unlike expandsTime, both this and bonusTime may be zero.
    m.expandsMax = r.Int("expandsMax");
    CheckBound(r, "expandsMax", m.expandsMax, Bound::NON_NEGATIVE);
    m.bonusTime = r.Int("bonusTime");
    CheckBound(r, "bonusTime", m.bonusTime, Bound::NON_NEGATIVE);
    return m;
}

} // namespace

std::string ConfigLevelReader::LevelFile(const std::string& configFolder) {
    return Files::Join(configFolder, "level.json");
}

// The file name comes straight from GameModeName, so renaming a mode there means renaming its file
// in the modes folder too.
std::string ConfigLevelReader::ModeFile(const std::string& configFolder, GameMode mode) {
    return Files::Join(Files::Join(configFolder, "modes"), std::string(GameModeName(mode)) + ".json");
}

// Returns the config by value once every file has been read. A missing mode file throws a
// ContentError, so the caller never receives a config with that mode left at its defaults.
ConfigLevel ConfigLevelReader::Load(const std::string& configFolder) {
    ConfigLevel config;
    ReadGlobals(JsonReader::FromFile(LevelFile(configFolder)), config);
    // Counts through the modes by number, which relies on the GameMode values running from 0
    // without gaps. Each of them must also have a case in GetModeData, because the pointer it
    // returns is written through below.
    for (int i = 0; i < kGameModeCount; ++i) {
        auto mode = static_cast<GameMode>(i);
        std::string path = ModeFile(configFolder, mode);
        // Tested ahead of the read so that the error can say which mode lacks its tuning as well
        // as the path.
        if (!Files::Exists(path)) {
            throw ContentError(path + ": file not found: every mode needs its tuning (mode " +
                               GameModeName(mode) + ")");
        }
        *config.GetModeData(mode) = ReadMode(JsonReader::FromFile(path), mode);
    }
    return config;
}

} // namespace sw
