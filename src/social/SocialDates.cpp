/*
 * Formats stored seconds in the device's local time zone, through one shared helper.
 */
#include "social/SocialDates.h"

#include <ctime>

namespace sw {

namespace {

std::string Format(int64_t at, const char* pattern) {
    auto t = static_cast<std::time_t>(at);
    std::tm local{};
    // A moment that can't be converted to a calendar date gives an empty text.
    if (localtime_r(&t, &local) == nullptr) {
        return "";
    }
    char buf[32];
    size_t n = std::strftime(buf, sizeof buf, pattern, &local);
    return std::string(buf, n);
}

} // namespace

std::string SocialDates::Day(int64_t at) {
    return Format(at, "%Y-%m-%d");
}

std::string SocialDates::DayAndTime(int64_t at) {
    return Format(at, "%Y-%m-%d %H:%M");
}

} // namespace sw
