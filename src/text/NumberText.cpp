/*
 * Writes whole numbers and percentages by the habits of a language. The overloads without a
 * language take the scene's and pass it on, and Percent builds on Grouped, so grouping is decided
 * in one place.
 */
#include "text/NumberText.h"

#include "text/TextLogic.h"

namespace sw {

namespace {

const char* Separator(TextLanguage language) {
    switch (language) {
    case TextLanguage::ES:
        return ".";
    case TextLanguage::RU:
    case TextLanguage::FR:
        return "\u00a0"; // a no-break space: the number never breaks across lines
    default:
        return ",";
    }
}

// Without a scene's TextLogic the numbers are written as in English.
TextLanguage SceneLanguage() {
    TextLogic* logic = TextLogic::Scene();
    return logic != nullptr ? logic->currentLanguage : TextLanguage::EN;
}

} // namespace

std::string NumberText::Grouped(int64_t value, TextLanguage language) {
    bool negative = value < 0;
    // The magnitude as unsigned, so that the lowest value has one too.
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    const std::string separator = Separator(language);
    for (size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come: for "2197" three are left at i = 1, which gives
        // "2,197". The test i > 0 keeps "197" from starting with a separator.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += separator;
        }
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string NumberText::Grouped(int64_t value) {
    return Grouped(value, SceneLanguage());
}

std::string NumberText::Percent(int64_t value, TextLanguage language) {
    // Not the same split as in Separator: Spanish groups with a dot but still sets the sign apart,
    // so 1234 becomes "1.234 %".
    bool spaced =
        language == TextLanguage::ES || language == TextLanguage::RU || language == TextLanguage::FR;
    return Grouped(value, language) + (spaced ? "\u00a0%" : "%");
}

std::string NumberText::Percent(int64_t value) {
    return Percent(value, SceneLanguage());
}

} // namespace sw
