#pragma once

#include <cstdint>
#include <string>

namespace sw {

// Moments the local social service keeps (seconds since 1970, UTC) as the player's clock shows
// them: digits only, year first, readable in every language.
class SocialDates {
public:
    // "2025-03-14".
    static std::string Day(int64_t at);
    // "2025-03-14 18:42".
    static std::string DayAndTime(int64_t at);
};

} // namespace sw
