#pragma once

#include <cstdint>

namespace sw {

// What the menus need to know about one mode.
struct SettingsGameModeData {
    bool unlocked = false;
    bool completed = false;
    bool bonus1 = false;
    bool bonus2 = false;
    int32_t highscore = 0;

    bool operator==(const SettingsGameModeData&) const = default;
};

} // namespace sw
