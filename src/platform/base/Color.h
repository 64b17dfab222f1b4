/*
 * A small value type for colours, built from constants, bytes or hex text and then tinted, faded
 * or blended; each operation answers a new colour and leaves its operands alone.
 */
#pragma once

#include <cstdint>

namespace sw {

// Linear RGBA, each channel 0..1.
struct Color {
    // The default is opaque white, which changes nothing when multiplied into another colour.
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    // "#rrggbb" or "#rrggbbaa"; false when the text is not such a colour.
    static bool FromHex(const char* text, Color& out);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha is multiplied too, so two half-transparent colours give a quarter.
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;

    static Color Lerp(const Color& from, const Color& to, float t);
};

} // namespace sw
