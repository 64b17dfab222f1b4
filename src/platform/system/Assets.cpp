/*
 * Resolves where authored content is read from and keeps a list of files that are still on their
 * way. The root is looked up afresh on every call, so a changed environment variable or SetRoot
 * affects the next Path. A file is listed by ExpectLater and dropped by Arrived.
 */
#include "platform/system/Assets.h"

#include "platform/system/Files.h"

#include <algorithm>
#include <cstdlib>

namespace sw {

namespace {
std::string& OverrideRoot() {
    static std::string root;
    return root;
}

std::vector<std::string>& Later() {
    static std::vector<std::string> later;
    return later;
}
} // namespace

std::string Assets::Root() {
    if (const char* env = std::getenv("SAGEWOOD_ASSETS"); env != nullptr && *env != '\0') {
        return env;
    }
    if (!OverrideRoot().empty()) {
        return OverrideRoot();
    }
#ifdef SAGEWOOD_ASSETS_DIR
    return SAGEWOOD_ASSETS_DIR;
#else
    return "assets";
#endif
}

// An empty folder removes the override, and the built-in choice applies again.
void Assets::SetRoot(const std::string& folder) {
    OverrideRoot() = folder;
}

std::string Assets::Path(const std::string& relative) {
    return Files::Join(Root(), relative);
}

void Assets::ExpectLater(const std::string& path) {
    if (!Arriving(path)) {
        Later().push_back(path);
    }
}

// Paths are compared as plain text: "a/b" and "a//b" are different entries.
bool Assets::Arriving(const std::string& path) {
    const std::vector<std::string>& later = Later();
    return !later.empty() && std::find(later.begin(), later.end(), path) != later.end();
}

void Assets::Arrived(const std::string& path) {
    std::vector<std::string>& later = Later();
    later.erase(std::remove(later.begin(), later.end(), path), later.end());
}

std::vector<std::string> Assets::StillArriving() {
    return Later();
}

} // namespace sw
