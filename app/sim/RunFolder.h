#pragma once

#include <string>

namespace sw {

// A run that the command line drives (a test, a benchmark, a screenshot) never touches a player's
// saves: it gets a fresh folder of its own, removed when it ends.
class RunFolder {
public:
    // Makes the folder under $TMPDIR (or /tmp); empty when none could be made.
    static std::string Fresh();
    static void Remove(const std::string& folder);
};

} // namespace sw
