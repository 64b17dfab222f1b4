/*
 * Converts between TextLanguage values and the strings that name a language, through one table
 * indexed by the value. A value outside the table falls back to its first row, and an unknown code
 * to EN. A system tag takes another path: it is cut into lowercase subtags, the first picks the
 * language, and only for Chinese do the later ones count. That path can end in no language instead
 * of a fallback.
 */
#include "text/TextLanguageCodes.h"

#include "platform/system/Application.h"

#include <cctype>
#include <vector>

namespace sw {

namespace {

struct Names {
    const char* code;
    const char* label;
};

// The rows stand in the order of the TextLanguage values, because the cast value is the index; a
// row out of place would give its code to another language.
constexpr Names kNames[kTextLanguageCount] = {
    {"en", "en"}, {"es", "es"}, {"ch", "zh"}, {"ja", "ja"}, {"ru", "ru"}, {"ko", "ko"}, {"fr", "fr"},
};

std::vector<std::string> Subtags(const std::string& tag) {
    std::vector<std::string> out;
    std::string part;
    // The added "-" flushes the last subtag, so the result has at least one element even for an
    // empty tag. "zh_CN.UTF-8" is cut at the dot and gives "zh" and "cn".
    for (char c : tag.substr(0, tag.find_first_of(".@")) + "-") {
        if (c == '-' || c == '_') {
            out.push_back(part);
            part.clear();
        } else {
            part += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return out;
}

} // namespace

const char* TextLanguageCodes::Code(TextLanguage language) {
    int i = static_cast<int>(language);
    return IsValidTextLanguage(i) ? kNames[i].code : kNames[0].code;
}

TextLanguage TextLanguageCodes::FromCode(const std::string& code) {
    for (int i = 0; i < kTextLanguageCount; ++i) {
        if (code == kNames[i].code) {
            return static_cast<TextLanguage>(i);
        }
    }
    return TextLanguage::EN;
}

const char* TextLanguageCodes::LabelLanguage(TextLanguage language) {
    int i = static_cast<int>(language);
    return IsValidTextLanguage(i) ? kNames[i].label : kNames[0].label;
}

std::optional<TextLanguage> TextLanguageCodes::FromSystemLanguage(const std::string& tag) {
    std::vector<std::string> parts = Subtags(tag);
    const std::string& primary = parts[0];
    if (primary == "en") {
        return TextLanguage::EN;
    }
    if (primary == "es") {
        return TextLanguage::ES;
    }
    if (primary == "ja") {
        return TextLanguage::JA;
    }
    if (primary == "ru") {
        return TextLanguage::RU;
    }
    if (primary == "ko") {
        return TextLanguage::KO;
    }
    if (primary == "fr") {
        return TextLanguage::FR;
    }
    if (primary != "zh") {
        return std::nullopt;
    }
    // Chinese: the script decides when it is named, else the region; plain "zh" says neither.
    for (size_t i = 1; i < parts.size(); ++i) {
        if (parts[i] == "hans") {
            return TextLanguage::CH;
        }
        if (parts[i] == "hant") {
            return std::nullopt;
        }
    }
    // Reached only when no script was named: "zh-Hans-HK" has already returned CH, while "zh-TW"
    // matches no region here and ends as none.
    for (size_t i = 1; i < parts.size(); ++i) {
        // Mainland China, Singapore and Malaysia write simplified characters.
        if (parts[i] == "cn" || parts[i] == "sg" || parts[i] == "my") {
            return TextLanguage::CH;
        }
    }
    return std::nullopt;
}

std::optional<TextLanguage> TextLanguageCodes::DetectSystemLanguage() {
    return FromSystemLanguage(Application::SystemLanguage());
}

TextLanguage TextLanguageCodes::Next(TextLanguage language) {
    int i = static_cast<int>(language);
    return static_cast<TextLanguage>(IsValidTextLanguage(i) ? (i + 1) % kTextLanguageCount : 0);
}

} // namespace sw
