/*
 * Loads the game's texts from JSON and answers lookups in them. Load reads a folder's files into
 * memory and hands them to FromFiles, where a Collected gathers their entries under flat keys such
 * as "seederTexts.title". The static tables then drive one Take for each text needed, and
 * CheckAllUsed runs last to refuse what is left over. The same tables serve GetTileText,
 * GetModeText and All, so names, fields and enum values are paired in one place. A refused text
 * throws ContentError, so no half-filled ConfigTexts is returned. Shared and SetShared work on one
 * slot that lives for the whole run.
 */
#include "text/ConfigTexts.h"

#include "platform/system/Assets.h"
#include "platform/system/Files.h"
#include "platform/system/JsonReader.h"
#include "text/TextLanguageCodes.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

namespace sw {

using nlohmann::json;

namespace {

// Pairs a JSON key with a pointer to member, which works on any ConfigTexts through .* or ->*:
// FromFiles writes through it and All reads through it.
struct FixedField {
    const char* name;
    TextTranslation ConfigTexts::*field;
};

const FixedField kFixed[] = {
    {"ControlsDescription_Mobile", &ConfigTexts::ControlsDescription_Mobile},
    {"ControlsDescription_PC", &ConfigTexts::ControlsDescription_PC},
    {"PausePanel_GameTime", &ConfigTexts::PausePanel_GameTime},
    {"Settings_Sound_On", &ConfigTexts::Settings_Sound_On},
    {"Settings_Sound_Off", &ConfigTexts::Settings_Sound_Off},
    {"Settings_Music_On", &ConfigTexts::Settings_Music_On},
    {"Settings_Music_Off", &ConfigTexts::Settings_Music_Off},
    {"Settings_Screen_Fullscreen", &ConfigTexts::Settings_Screen_Fullscreen},
    {"Settings_Screen_Windowed", &ConfigTexts::Settings_Screen_Windowed},
    {"TutorialSeeder_Dialog_Message", &ConfigTexts::TutorialSeeder_Dialog_Message},
    {"TutorialSeeder_Message", &ConfigTexts::TutorialSeeder_Message},
    {"Score", &ConfigTexts::Score},
    {"VictoryScreen_AltarsBonus_Protected", &ConfigTexts::VictoryScreen_AltarsBonus_Protected},
    {"VictoryScreen_AltarsBonus_Destroyed", &ConfigTexts::VictoryScreen_AltarsBonus_Destroyed},
};

// The name is used by loading and by All; the type is used only by GetTileText.
struct TileField {
    const char* name;
    TileType type;
    TileTexts ConfigTexts::*field;
};

const TileField kTiles[] = {
    {"barracksTexts", TileType::BARRACKS, &ConfigTexts::barracksTexts},
    {"nutrientsExtractorTexts", TileType::NUTRIENT_EXTRACTOR, &ConfigTexts::nutrientsExtractorTexts},
    {"protectorTexts", TileType::PROTECTOR, &ConfigTexts::protectorTexts},
    {"seederTexts", TileType::SEEDER, &ConfigTexts::seederTexts},
    {"waterExtractorTexts", TileType::WATER_EXTRACTOR, &ConfigTexts::waterExtractorTexts},
    {"rootsTexts", TileType::ROOTS, &ConfigTexts::rootsTexts},
};

struct TilePart {
    const char* name;
    TextTranslation TileTexts::*field;
};

// Joined to a tile's name with a dot: "seederTexts" and "title" give the key "seederTexts.title".
const TilePart kTileParts[] = {
    {"title", &TileTexts::title},
    {"description", &TileTexts::description},
    {"requirements", &TileTexts::requirements},
};

struct ModeField {
    const char* name;
    GameMode mode;
    ModeTexts ConfigTexts::*field;
    // A mode's name is one of the scene texts, not a part of ModeTexts, so the row points to it by
    // key.
    TextKey nameKey;
};

// Lookups compare the mode, so the order of rows decides only the order of All and which missing
// text is reported first.
const ModeField kModes[] = {
    {"classicEasyTexts", GameMode::CLASSIC_EASY, &ConfigTexts::classicEasyTexts,
     TextKey::ModeName_ClassicEasy},
    {"classicNormalTexts", GameMode::CLASSIC_NORMAL, &ConfigTexts::classicNormalTexts,
     TextKey::ModeName_ClassicNormal},
    {"classicHardTexts", GameMode::CLASSIC_HARD, &ConfigTexts::classicHardTexts,
     TextKey::ModeName_ClassicHard},
    {"defendNormalTexts", GameMode::DEFEND_NORMAL, &ConfigTexts::defendNormalTexts,
     TextKey::ModeName_DefendNormal},
    {"defendHardTexts", GameMode::DEFEND_HARD, &ConfigTexts::defendHardTexts, TextKey::ModeName_DefendHard},
    {"attackNormalTexts", GameMode::ATTACK_NORMAL, &ConfigTexts::attackNormalTexts,
     TextKey::ModeName_AttackNormal},
    {"attackHardTexts", GameMode::ATTACK_HARD, &ConfigTexts::attackHardTexts, TextKey::ModeName_AttackHard},
    {"explorationNormalTexts", GameMode::EXPLORATION_NORMAL, &ConfigTexts::explorationNormalTexts,
     TextKey::ModeName_ExplorationNormal},
    {"explorationHardTexts", GameMode::EXPLORATION_HARD, &ConfigTexts::explorationHardTexts,
     TextKey::ModeName_ExplorationHard},
    {"challenge1Texts", GameMode::CHALLENGE_1, &ConfigTexts::challenge1Texts, TextKey::ModeName_Challenge1},
    {"challenge2Texts", GameMode::CHALLENGE_2, &ConfigTexts::challenge2Texts, TextKey::ModeName_Challenge2},
    {"challenge3Texts", GameMode::CHALLENGE_3, &ConfigTexts::challenge3Texts, TextKey::ModeName_Challenge3},
    {"challenge4Texts", GameMode::CHALLENGE_4, &ConfigTexts::challenge4Texts, TextKey::ModeName_Challenge4},
    {"challenge5Texts", GameMode::CHALLENGE_5, &ConfigTexts::challenge5Texts, TextKey::ModeName_Challenge5},
    {"challenge6Texts", GameMode::CHALLENGE_6, &ConfigTexts::challenge6Texts, TextKey::ModeName_Challenge6},
};

struct ModePart {
    const char* name;
    TextTranslation ModeTexts::*field;
};

const ModePart kModeParts[] = {
    {"objectiveMain", &ModeTexts::objectiveMain},     {"objectiveBonus1", &ModeTexts::objectiveBonus1},
    {"objectiveBonus2", &ModeTexts::objectiveBonus2}, {"locked", &ModeTexts::locked},
    {"tutorialIntro", &ModeTexts::tutorialIntro},     {"victory", &ModeTexts::victory},
};

// Indexed by the number of the GameType, so the order here must follow that enum, and the bound in
// GetGameTypeName must follow the length.
const TextKey kGameTypeNames[] = {TextKey::GameType_Classic, TextKey::GameType_Defend,
                                  TextKey::GameType_Exploration, TextKey::GameType_Attack,
                                  TextKey::GameType_Challenge};

// Gives every complaint about a field one form, such as "a.json: field Score.fr: missing". Being
// noreturn, it lets callers go on without a return after it.
[[noreturn]] void Fail(const std::string& file, const std::string& field, const std::string& message) {
    throw ContentError(file + ": field " + field + ": " + message);
}

// "$1" … "$9" as they appear in a text.
std::set<char> Placeholders(const std::string& text) {
    // A set, so order and repeats do not count: "$1 of $2" and "$2: $1, $2" give the same marks.
    // Only one digit is read, so "$12" counts as "$1" followed by a 2.
    std::set<char> out;
    // Written as i + 1 < size because size() - 1 would wrap around for an empty text.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '$' && text[i + 1] >= '1' && text[i + 1] <= '9') {
            out.insert(text[i + 1]);
        }
    }
    return out;
}

// Works in two passes: the first refuses members that are unknown or not strings, the second goes
// through the languages and demands each one. The get<std::string>() of the second pass therefore
// meets strings only.
TextTranslation ReadTranslation(const json& value, const std::string& file, const std::string& key) {
    TextTranslation t;
    for (const auto& [member, v] : value.items()) {
        bool language = false;
        for (int i = 0; i < kTextLanguageCount; ++i) {
            language = language || member == TextLanguageCodes::Code(static_cast<TextLanguage>(i));
        }
        // A "note" is let through for the authors and is not stored.
        if (!language && member != "note") {
            Fail(file, key + "." + member, "not a language (en, es, ch, ja, ru, ko, fr) nor \"note\"");
        }
        if (!v.is_string()) {
            Fail(file, key + "." + member, "expected a string");
        }
    }
    std::set<char> english;
    for (int i = 0; i < kTextLanguageCount; ++i) {
        auto l = static_cast<TextLanguage>(i);
        std::string code = TextLanguageCodes::Code(l);
        if (!value.contains(code)) {
            Fail(file, key + "." + code, "missing");
        }
        t.Get(l) = value[code].get<std::string>();
        std::set<char> marks = Placeholders(t.Get(l));
        // The English marks are the measure for the others, so EN must come before them in
        // TextLanguage; a language visited earlier would be compared with an empty set.
        if (l == TextLanguage::EN) {
            english = marks;
        } else if (!t.Get(l).empty() && marks != english) { // empty: not translated yet
            Fail(file, key + "." + code, "its placeholders (\"$1\" …) differ from the English text's");
        }
    }
    return t;
}

// Having "en" is what tells a text from a group. An entry that lacks only its English is therefore
// taken for a group, and Read refuses it at one of its members.
bool IsTranslation(const json& value) {
    return value.is_object() && value.contains("en");
}

// One text on its way from a file to its field. The file is kept for later complaints, and used is
// set by Take.
struct Found {
    TextTranslation text;
    std::string file;
    bool used = false;
};

// Holds the texts of all files between reading and filling. The calls go in order: Read for each
// file, Take for each text needed, then CheckAllUsed; calling that check earlier would refuse good
// texts.
class Collected {
public:
    // The folder serves only Take's message, since a text that no file gives has no file to name.
    explicit Collected(std::string folder) : folder(std::move(folder)) {}

    void Read(const std::string& file, const std::string& text) {
        json doc;
        try {
            // The parser's own exception is turned into a ContentError with the file's name, so
            // callers have one type to catch for bad content.
            doc = json::parse(text);
        } catch (const json::exception& e) {
            throw ContentError(file + ": not valid JSON: " + e.what());
        }
        if (!doc.is_object()) {
            Fail(file, "(root)", "expected an object of texts by key");
        }
        for (const auto& [key, value] : doc.items()) {
            if (IsTranslation(value)) {
                Add(file, key, value);
            } else if (value.is_object()) {
                // Groups go one level deep: {"seederTexts": {"title": {...}}} is stored as
                // "seederTexts.title", and an object nested further is refused.
                for (const auto& [part, inner] : value.items()) {
                    if (!IsTranslation(inner)) {
                        Fail(file, key + "." + part, "expected a text: an object with \"en\" … \"fr\"");
                    }
                    Add(file, key + "." + part, inner);
                }
            } else {
                Fail(file, key, "expected a text (an object with \"en\" … \"fr\") or a group of texts");
            }
        }
    }

    // Returns a copy and leaves the entry in place, marked as used, so that CheckAllUsed can tell
    // it from an unclaimed one.
    TextTranslation Take(const std::string& key) {
        auto it = texts.find(key);
        if (it == texts.end()) {
            throw ContentError(folder + ": field " + key + ": missing: no file gives this text");
        }
        it->second.used = true;
        return it->second.text;
    }

    // Every text must be one the game shows: a key nobody reads is a misspelt one.
    void CheckAllUsed() const {
        for (const auto& [key, f] : texts) {
            if (!f.used) {
                Fail(f.file, key, "not a text the game knows (see src/text/TextKey.h and ConfigTexts.h)");
            }
        }
    }

private:
    // Keys are unique across all files, since they share one map. The search comes first because
    // operator[] would silently replace the earlier text, and its entry names the file that gave
    // it.
    void Add(const std::string& file, const std::string& key, const json& value) {
        auto it = texts.find(key);
        if (it != texts.end()) {
            Fail(file, key, "already given in " + it->second.file);
        }
        texts[key] = Found{ReadTranslation(value, file, key), file, false};
    }

    std::string folder;
    std::map<std::string, Found> texts;
};

// The static is made on the first call, so it does not depend on the order in which other globals
// are set up. It stays null until Shared or SetShared fills it.
std::unique_ptr<ConfigTexts>& SharedSlot() {
    static std::unique_ptr<ConfigTexts> shared;
    return shared;
}

} // namespace

// Sized in full at once, so the index that Get computes, its fallback 0 included, has an element
// even before any text is loaded.
ConfigTexts::ConfigTexts() : sceneTexts(kTextKeyCount) {}

// The pointer leads into this object and is valid only as long as the object is.
const TileTexts* ConfigTexts::GetTileText(TileType tileType) const {
    for (const TileField& f : kTiles) {
        if (f.type == tileType) {
            return &(this->*f.field);
        }
    }
    return nullptr;
}

const ModeTexts* ConfigTexts::GetModeText(GameMode gameMode) const {
    for (const ModeField& f : kModes) {
        if (f.mode == gameMode) {
            return &(this->*f.field);
        }
    }
    return nullptr;
}

const TextTranslation& ConfigTexts::Get(TextKey key) const {
    // A number outside the list falls back to index 0, the text of Title_Name, instead of reading
    // past the vector.
    int i = static_cast<int>(key);
    return sceneTexts[static_cast<size_t>(i >= 0 && i < kTextKeyCount ? i : 0)];
}

TextTranslation& ConfigTexts::Get(TextKey key) {
    // Reuses the range check of the const version. Casting const away is legal here because this
    // overload runs only on an object that is not const.
    return const_cast<TextTranslation&>(static_cast<const ConfigTexts&>(*this).Get(key));
}

// Unlike GetModeText, which gives null, an unknown mode gets the name of classic easy, so the
// caller always has a text to show.
const TextTranslation& ConfigTexts::GetModeName(GameMode gameMode) const {
    for (const ModeField& f : kModes) {
        if (f.mode == gameMode) {
            return Get(f.nameKey);
        }
    }
    return Get(TextKey::ModeName_ClassicEasy);
}

const TextTranslation& ConfigTexts::GetGameTypeName(GameType gameType) const {
    int i = static_cast<int>(gameType);
    return Get(kGameTypeNames[i >= 0 && i < 5 ? i : 0]);
}

// The pointers lead into this object, so the list must not outlive it. Keys are built just as in
// FromFiles and match those in the JSON files.
std::vector<std::pair<std::string, const TextTranslation*>> ConfigTexts::All() const {
    std::vector<std::pair<std::string, const TextTranslation*>> out;
    for (const FixedField& f : kFixed) {
        out.emplace_back(f.name, &(this->*f.field));
    }
    for (const TileField& f : kTiles) {
        for (const TilePart& p : kTileParts) {
            out.emplace_back(std::string(f.name) + "." + p.name, &((this->*f.field).*p.field));
        }
    }
    for (const ModeField& f : kModes) {
        for (const ModePart& p : kModeParts) {
            out.emplace_back(std::string(f.name) + "." + p.name, &((this->*f.field).*p.field));
        }
    }
    for (int i = 0; i < kTextKeyCount; ++i) {
        out.emplace_back(TextKeyName(static_cast<TextKey>(i)), &sceneTexts[static_cast<size_t>(i)]);
    }
    return out;
}

ConfigTexts ConfigTexts::FromFiles(const std::vector<std::pair<std::string, std::string>>& files,
                                   const std::string& folderName) {
    // All files are read before the first Take, so a text may stand in any file, whatever its
    // name.
    Collected found(folderName);
    for (const auto& [name, text] : files) {
        found.Read(name, text);
    }
    ConfigTexts c;
    for (const FixedField& f : kFixed) {
        c.*f.field = found.Take(f.name);
    }
    for (const TileField& f : kTiles) {
        for (const TilePart& p : kTileParts) {
            (c.*f.field).*p.field = found.Take(std::string(f.name) + "." + p.name);
        }
    }
    for (const ModeField& f : kModes) {
        for (const ModePart& p : kModeParts) {
            (c.*f.field).*p.field = found.Take(std::string(f.name) + "." + p.name);
        }
    }
    for (int i = 0; i < kTextKeyCount; ++i) {
        c.sceneTexts[static_cast<size_t>(i)] = found.Take(TextKeyName(static_cast<TextKey>(i)));
    }
    // Comes after every Take. If a file gives "Scor" instead of "Score", the missing "Score" is
    // reported first by Take; this check catches the texts that are given in addition.
    found.CheckAllUsed();
    return c;
}

ConfigTexts ConfigTexts::Load(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code ec;
    // With ec passed in, a folder that cannot be opened gives an empty range instead of an
    // exception, and the check after the loop reports it.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            paths.push_back(entry.path().string());
        }
    }
    if (ec) {
        throw ContentError(folder + ": folder not found");
    }
    // The order of a directory listing is unspecified. Sorting makes the same file come first on
    // each run, so a text given twice is reported the same way every time.
    std::sort(paths.begin(), paths.end());
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& path : paths) {
        auto text = Files::ReadText(path);
        if (!text) {
            throw ContentError(path + ": cannot be read");
        }
        files.emplace_back(path, *text);
    }
    return FromFiles(files, folder);
}

// A failed load throws before the slot is assigned, so it stays empty and the next call tries
// again.
ConfigTexts& ConfigTexts::Shared() {
    auto& slot = SharedSlot();
    if (!slot) {
        slot = std::make_unique<ConfigTexts>(Load(Assets::Path("text")));
    }
    return *slot;
}

// Replaces and destroys the former copy: references and pointers taken from Shared() before this
// call must not be used after it. If called first, it spares the load from the assets.
void ConfigTexts::SetShared(ConfigTexts texts) {
    SharedSlot() = std::make_unique<ConfigTexts>(std::move(texts));
}

} // namespace sw
