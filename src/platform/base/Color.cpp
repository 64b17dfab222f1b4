/*
 * Parses hex colour text into float channels and blends two colours.
 */
#include "platform/base/Color.h"

#include <algorithm>
#include <cstring>

namespace sw {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}
} // namespace

bool Color::FromHex(const char* text, Color& out) {
    if (text == nullptr || text[0] != '#') {
        return false;
    }
    size_t len = std::strlen(text + 1);
    if (len != 6 && len != 8) {
        return false;
    }
    // Alpha starts at 255, so the six-digit form comes out opaque.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < len / 2; ++i) {
        int hi = HexDigit(text[1 + 2 * i]);
        int lo = HexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) {
            return false;
        }
        // Two digits make one byte: "ff" gives 15 * 16 + 15 = 255.
        bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    // Written only once every digit has parsed: on failure the caller's colour stays as it was.
    out = FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
    // A t outside 0..1 yields an end colour, never one beyond it.
    t = std::clamp(t, 0.f, 1.f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

} // namespace sw
