/*
 * Turns keys into names and back through one table of strings, indexed by the key's number.
 */
#include "text/TextKey.h"

namespace sw {

namespace {
// The # operator quotes each entry of the list, so names stand in enum order.
constexpr const char* kNames[kTextKeyCount] = {
#define SW_TEXT_KEY_NAME(name) #name,
    SW_TEXT_KEYS(SW_TEXT_KEY_NAME)
#undef SW_TEXT_KEY_NAME
};
} // namespace

const char* TextKeyName(TextKey key) {
    int i = static_cast<int>(key);
    return i >= 0 && i < kTextKeyCount ? kNames[i] : "";
}

std::optional<TextKey> TextKeyFromName(const std::string& name) {
    for (int i = 0; i < kTextKeyCount; ++i) {
        if (name == kNames[i]) {
            return static_cast<TextKey>(i);
        }
    }
    return std::nullopt;
}

} // namespace sw
