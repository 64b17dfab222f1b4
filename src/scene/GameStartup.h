#pragma once

#include <string>

namespace sw {

// The start shared by the window, the browser's page and the headless runner: the content is
// read and checked, the scenes are registered and the first one is loaded.
class GameStartup {
public:
    enum class First { SPLASH, LEVEL };

    // False with `error` naming the file and field when the content cannot be used.
    static bool Begin(First first, std::string& error);
    // Whether the main menu is up over the revealed map.
    static bool MenuUp();
    // From the main menu, plays the mode of the map on screen through the opening zoom, locks
    // aside (a direct start for developers and tests); false when the menu is not up.
    static bool PlayShownMode();
};

} // namespace sw
