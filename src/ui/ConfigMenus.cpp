/*
 * Reads the menus' settings from JSON, checks the image list and the numbers as they are read, and
 * keeps one copy that every caller of Shared gets.
 */
#include "ui/ConfigMenus.h"

#include "platform/system/Assets.h"
#include "platform/system/JsonReader.h"

#include <cmath>
#include <memory>

namespace sw {

namespace {

float Positive(const JsonReader& j, const std::string& name, bool zeroAllowed) {
    float v = j.Float(name);
    // The isfinite test is needed for NaN, which would slip through each comparison after it. A 0
    // passes only with zeroAllowed, as for loadingTimeToStart, and 10000 itself is accepted.
    if (!std::isfinite(v) || v < 0 || (!zeroAllowed && v == 0) || v > 10000) {
        j.Fail(name,
               zeroAllowed ? "must be 0 or more (and at most 10000)" : "must be above 0 (and at most 10000)");
    }
    return v;
}

} // namespace

ConfigMenus ConfigMenus::Load(const std::string& path) {
    JsonReader j = JsonReader::FromFile(path);
    ConfigMenus c;
    c.loadingImages = j.StringArray("loadingImages");
    if (c.loadingImages.empty()) {
        j.Fail("loadingImages", "needs at least one image");
    }
    c.loadingTimePerImage = Positive(j, "loadingTimePerImage", false);
    c.loadingTimeToStart = Positive(j, "loadingTimeToStart", true);
    c.textColor = j.ColorValue("textColor");
    c.accentColor = j.ColorValue("accentColor");
    c.dimColor = j.ColorValue("dimColor");
    c.lockedColor = j.ColorValue("lockedColor");
    c.buttonHeightTouch = Positive(j, "buttonHeightTouch", false);
    c.buttonHeightMouse = Positive(j, "buttonHeightMouse", false);
    return c;
}

const ConfigMenus& ConfigMenus::Shared() {
    static std::unique_ptr<ConfigMenus> shared;
    // The file is read on the first call, so later edits to it go unnoticed while the program
    // runs.
    if (!shared) {
        shared = std::make_unique<ConfigMenus>(Load(Assets::Path("config/menus.json")));
    }
    return *shared;
}

} // namespace sw
