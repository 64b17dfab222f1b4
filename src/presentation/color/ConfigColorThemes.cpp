/*
 * Turns the colour theme JSON into a ConfigColorThemes, checking the shade count and the number of
 * themes on the way. Load and FromText differ only in where the text comes from; both go through
 * Read, so the same checks hold for a file and for a string.
 */
#include "presentation/color/ConfigColorThemes.h"

#include "platform/system/JsonReader.h"

namespace sw {

namespace {

ConfigColorThemes Read(const JsonReader& j) {
    ConfigColorThemes c;
    c.colorRange = j.Int("colorRange");
    // Each tile picks one of the shades: without one there is nothing to pick.
    if (c.colorRange < 1) {
        j.Fail("colorRange", "must be at least 1");
    }
    std::vector<JsonReader> themes = j.Array("themes");
    // Checked before the loop because c.themes is a fixed array of kThemes entries: a fifth theme
    // in the file would be written past its end, and a missing one would leave default colours.
    if (themes.size() != ConfigColorThemes::kThemes) {
        j.Fail("themes", "needs exactly " + std::to_string(ConfigColorThemes::kThemes) + " themes");
    }
    for (size_t i = 0; i < themes.size(); ++i) {
        const JsonReader& t = themes[i];
        // File order is the theme order: the first entry lands at index 0.
        ConfigColors& k = c.themes[i];
        k.grassColor = t.ColorValue("grassColor");
        k.desertColor = t.ColorValue("desertColor");
        k.backgroundColor = t.ColorValue("backgroundColor");
        k.rootColor = t.ColorValue("rootColor");
        k.trunkColor = t.ColorValue("trunkColor");
        k.altarColor = t.ColorValue("altarColor");
        k.waterExtractorColor = t.ColorValue("waterExtractorColor");
        k.nutrientsExtractorColor = t.ColorValue("nutrientsExtractorColor");
        k.protectorColor = t.ColorValue("protectorColor");
        k.barrakcsColor = t.ColorValue("barrakcsColor");
    }
    return c;
}

} // namespace

ConfigColorThemes ConfigColorThemes::Load(const std::string& path) {
    return Read(JsonReader::FromFile(path));
}

ConfigColorThemes ConfigColorThemes::FromText(const std::string& text, const std::string& source) {
    return Read(JsonReader::FromText(text, source));
}

} // namespace sw
