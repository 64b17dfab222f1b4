#pragma once

#include "core/TextLanguage.h"

#include <cstdint>
#include <string>

namespace sw {

// Numbers as each language writes them for the player: thousands grouped ("2,197", "2.197",
// "2 197" with a no-break space).
class NumberText {
public:
    static std::string Grouped(int64_t value, TextLanguage language);
    // In the scene's language.
    static std::string Grouped(int64_t value);
    // A percentage: "42%", or "42 %" with a no-break space where the language sets the sign apart.
    static std::string Percent(int64_t value, TextLanguage language);
    static std::string Percent(int64_t value);
};

} // namespace sw
