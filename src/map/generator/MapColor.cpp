/*
 * Sorts pixels into eight pure colours by cutting each channel at one half, and gives the pure
 * colour back for a name. Classifying a colour from MapColorValue returns the same name.
 */
#include "map/generator/MapColor.h"

namespace sw {

namespace {
enum class Level { LOW, HIGH, NEITHER };

Level LevelOf(float channel) {
    if (channel > 0.5f) {
        return Level::HIGH;
    }
    // NaN fails both comparisons and so counts as NEITHER.
    return channel < 0.5f ? Level::LOW : Level::NEITHER;
}
} // namespace

std::optional<MapColor> ClassifyMapColor(const Color& pixel) {
    // The negated test also turns away a NaN alpha, which a plain <= would let through.
    if (!(pixel.a > 0.5f)) {
        return std::nullopt;
    }
    Level r = LevelOf(pixel.r), g = LevelOf(pixel.g), b = LevelOf(pixel.b);
    if (r == Level::NEITHER || g == Level::NEITHER || b == Level::NEITHER) {
        return std::nullopt;
    }
    // For example (0.8, 0.3, 0.6) is high, low, high and becomes MAGENTA.
    bool R = r == Level::HIGH, G = g == Level::HIGH, B = b == Level::HIGH;
    if (R) {
        if (G) {
            return B ? MapColor::WHITE : MapColor::YELLOW;
        }
        return B ? MapColor::MAGENTA : MapColor::RED;
    }
    if (G) {
        return B ? MapColor::CYAN : MapColor::GREEN;
    }
    return B ? MapColor::BLUE : MapColor::BLACK;
}

Color MapColorValue(MapColor color) {
    switch (color) {
    case MapColor::BLACK:
        return {0, 0, 0, 1};
    case MapColor::WHITE:
        return {1, 1, 1, 1};
    case MapColor::RED:
        return {1, 0, 0, 1};
    case MapColor::GREEN:
        return {0, 1, 0, 1};
    case MapColor::BLUE:
        return {0, 0, 1, 1};
    case MapColor::YELLOW:
        return {1, 1, 0, 1};
    case MapColor::MAGENTA:
        return {1, 0, 1, 1};
    case MapColor::CYAN:
        return {0, 1, 1, 1};
    }
    // Reached only by a value outside the enum.
    return Color::Clear();
}

} // namespace sw
