#pragma once

#include "platform/base/Color.h"

#include <string>
#include <vector>

namespace sw {

// The look and timings of the menus and the panels around a level (main menu, end panels, pause
// and options, loading). Authored in assets/config/menus.json.
class ConfigMenus {
public:
    // The loading panel: the images shown one after the other, the seconds each waits for the
    // next, and the delay before the very first showing.
    std::vector<std::string> loadingImages;
    float loadingTimePerImage = 0;
    float loadingTimeToStart = 0;
    Color textColor = Color::White();
    // Scores, percentages, the new high score.
    Color accentColor = Color::White();
    // Secondary lines: descriptions, captions.
    Color dimColor = Color::White();
    // What cannot be chosen yet.
    Color lockedColor = Color::White();
    // The height of a menu button in canvas units, for fingers and for a mouse.
    float buttonHeightTouch = 0;
    float buttonHeightMouse = 0;

    // Throws ContentError naming the file and the field.
    static ConfigMenus Load(const std::string& path);
    // Loaded on first use from the assets.
    static const ConfigMenus& Shared();
};

} // namespace sw
