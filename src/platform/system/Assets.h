#pragma once

#include <string>
#include <vector>

namespace sw {

// Where the authored content lives: the SAGEWOOD_ASSETS environment variable, else a folder set
// by the app (next to the executable, or packed with the browser page), else the source tree.
class Assets {
public:
    static std::string Root();
    static void SetRoot(const std::string& folder);
    // Root() joined with a relative path such as "config/level.json".
    static std::string Path(const std::string& relative);

    // Files that arrive after the game has started (the browser page fetches its music after the
    // first frame), by their full path: named before they are there, so that a reader that finds
    // one missing waits for it instead of failing.
    static void ExpectLater(const std::string& path);
    // Expected and not there yet.
    static bool Arriving(const std::string& path);
    static void Arrived(const std::string& path);
    // The files still arriving, in the order they were named.
    static std::vector<std::string> StillArriving();
};

} // namespace sw
