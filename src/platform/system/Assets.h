#pragma once

#include <string>

namespace sw {

// Where the authored content lives: the SAGEWOOD_ASSETS environment variable, else a folder set
// by the app (next to the executable, or packed with the browser page), else the source tree.
class Assets {
public:
    static std::string Root();
    static void SetRoot(const std::string& folder);
    // Root() joined with a relative path such as "config/level.json".
    static std::string Path(const std::string& relative);
};

} // namespace sw
