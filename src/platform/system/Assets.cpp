#include "platform/system/Assets.h"

#include "platform/system/Files.h"

#include <cstdlib>

namespace sw {

namespace {
std::string& OverrideRoot() {
    static std::string root;
    return root;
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

void Assets::SetRoot(const std::string& folder) {
    OverrideRoot() = folder;
}

std::string Assets::Path(const std::string& relative) {
    return Files::Join(Root(), relative);
}

} // namespace sw
