/*
 * Creates and deletes the temporary data folder of a run.
 */
#include "RunFolder.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace sw {

std::string RunFolder::Fresh() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/sagewood-sim-XXXXXX";
    // mkdtemp replaces the X characters in place, so it needs a writable, null-terminated copy.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    char* made = ::mkdtemp(buf.data());
    return made != nullptr ? std::string(made) : std::string("sagewood-sim-data");
}

void RunFolder::Remove(const std::string& folder) {
    // With an error code a failed removal does not throw; it goes unreported.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

} // namespace sw
