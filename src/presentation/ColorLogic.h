#pragma once

#include "core/config/ConfigColors.h"
#include "core/view/ColorTheme.h"
#include "platform/base/Color.h"
#include "platform/routines/Routine.h"

#include <cstdint>
#include <vector>

namespace sw {

struct ConfigColorThemes;

// The map's palette tells the player how the battle goes: theme 1 while the player holds its own,
// 2, 3 and 4 as the dark side gains ground. One working copy of the theme, `configColor`, is what
// every coloured thing reads; it blends slowly toward the theme the balance asks for, and the map
// is recoloured one column per frame after each step.
class ColorLogic : public ColorTheme {
public:
    // A theme was fixed by hand (developer keys): automatic blending is off.
    bool oneColor = false;
    // Shades per ground colour; at least 1.
    int32_t colorRange = 1;
    ConfigColors configColor;
    std::vector<Color> grassRange;
    std::vector<Color> desertRange;
    std::vector<Color> darkRange;
    // The balance may have changed: the target theme is looked at again.
    bool changed = false;
    ConfigColors configColor1, configColor2, configColor3, configColor4;
    ConfigColors departColor;
    // One of the four themes.
    const ConfigColors* destinationColor = &configColor1;
    bool first = true;
    bool updatingColors = false;
    float time = 0;
    int32_t changeTime = 0;

    // The colour logic of the level, or nullptr.
    static ColorLogic* OfHub();

    // Takes the four themes and the number of shades, and starts from theme 1 as a new component
    // does. The scene calls it once when it builds the level.
    void SetThemes(const ConfigColorThemes& themes);

    void Init(const LevelData* levelData) override;
    void MapChanged() override { changed = true; }
    const ConfigColors& Colors() const override { return configColor; }
    // 1, 2 or 3 for the first three themes, else 4.
    int32_t GetColorNumber() const override;
    // The shades of grass and desert from the working copy; the dark ones only when `first`
    // (they never blend).
    void GenerateRangeColors(bool first);
    // The shade at a tile's index, or the plain colour when the index is out of range.
    Color GrassShade(int32_t index) const;
    Color DesertShade(int32_t index) const;
    Color DarkShade(int32_t index) const;

protected:
    void Awake() override;
    void Update() override;

private:
    void DeveloperKeys();
    void FixTheme(const ConfigColors& theme);
    const ConfigColors& ThemeFor(float winFactor) const;
    void ApplyBackground();
    void RestartSweep();
    Routine UpdateColors();
};

} // namespace sw
