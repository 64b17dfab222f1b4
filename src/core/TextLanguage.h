#pragma once

#include <cstdint>

namespace sw {

// The seven interface languages, stored as a number in the settings record. A plain value with
// no dependencies, so the rules may keep it.
enum class TextLanguage : int32_t {
    EN = 0,
    ES = 1,
    CH = 2, // Simplified Chinese
    JA = 3,
    RU = 4,
    KO = 5,
    FR = 6,
};

constexpr int kTextLanguageCount = 7;
constexpr bool IsValidTextLanguage(int32_t value) {
    return value >= 0 && value < kTextLanguageCount;
}

} // namespace sw
