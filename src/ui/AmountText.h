#pragma once

#include <string>

namespace sw {

// How the interface writes amounts of resources: as a plain number in its shortest form, with at
// most seven significant digits, so that the float noise of a production step (11.999999) reads
// as the 12 it stands for.
class AmountText {
public:
    // "12", "12.5", "0", "-3", "1250000".
    static std::string Format(float amount);
    // A price in the build menu's description: "99" for anything above 98, "-" before a price
    // above 0, nothing before 0 (a credit keeps its own minus sign).
    static std::string Cost(float cost);
};

} // namespace sw
