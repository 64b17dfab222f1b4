/*
 * Gathers the three resource colours from the interface settings and the current theme, leaving
 * white wherever a source is absent; callers get a copy that does not follow later changes.
 */
#include "ui/ThemeColors.h"

#include "core/LevelHub.h"
#include "core/config/ConfigColors.h"
#include "core/config/ConfigUI.h"
#include "core/view/ColorTheme.h"

namespace sw {

ThemeColors ThemeColors::Current() {
    ThemeColors c;
    LevelHub* hub = Hub();
    if (hub == nullptr) {
        return c;
    }
    if (hub->uiConfig != nullptr) {
        c.seeds = hub->uiConfig->seederColor;
    }
    if (const ColorTheme* theme = hub->colorLogic.Get()) {
        c.water = theme->Colors().waterExtractorColor;
        c.nutrients = theme->Colors().nutrientsExtractorColor;
    }
    return c;
}

} // namespace sw
