/*
 * Prints an amount with as many decimals as its size leaves room for, then cuts the trailing
 * zeros.
 */
#include "ui/AmountText.h"

#include <cmath>
#include <cstdio>

namespace sw {

std::string AmountText::Format(float amount) {
    if (!std::isfinite(amount)) {
        return "0";
    }
    // Seven significant digits in fixed notation: never an exponent, for huge or tiny values.
    double value = static_cast<double>(amount);
    double magnitude = std::fabs(value);
    // Digits before the point: 12.5 has 2, which leaves 5 decimals, and "12.50000" is cut to
    // "12.5".
    int whole = magnitude >= 1 ? static_cast<int>(std::floor(std::log10(magnitude))) + 1 : 1;
    int decimals = whole >= 7 ? 0 : 7 - whole;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string s = buffer;
    // Without a point the zeros belong to the number, as in "1250000".
    if (s.find('.') != std::string::npos) {
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') {
            s.pop_back();
        }
    }
    // -0.0000001 prints as "-0.000000", which the cut leaves as "-0".
    if (s == "-0") {
        s = "0";
    }
    return s;
}

std::string AmountText::Cost(float cost) {
    if (cost > 98) {
        return "-99";
    }
    return cost > 0 ? "-" + Format(cost) : Format(cost);
}

} // namespace sw
