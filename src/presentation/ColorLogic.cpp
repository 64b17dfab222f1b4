/*
 * Blends the working palette from a departure palette to one of four themes and spreads the result
 * over the map. Init picks the starting theme; after that, MapChanged raises a flag and the next
 * Update compares the win factor's theme with the current target. Update moves the background
 * every frame, but the tile colours only when no sweep is running or the blend has ended. Each
 * such step starts the UpdateColors routine, which rebuilds the shades and repaints the tiles
 * column by column.
 */
#include "presentation/ColorLogic.h"

#include "core/LevelGameState.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/config/ConfigUI.h"
#include "core/view/LevelView.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "persistence/LevelData.h"
#include "platform/draw/Camera.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "presentation/PresentationContent.h"
#include "presentation/color/ConfigColorThemes.h"

#include <algorithm>

namespace sw {

namespace {

// The first blend of a level eases into its theme; later ones follow the battle slowly.
constexpr int32_t kFirstChangeTime = 3;
// Measured against the summed frame times: at 45 of 90 the blend factor is 0.5.
constexpr int32_t kChangeTime = 90;
// The shades of a ground colour spread over this much of each channel, centred on the colour.
constexpr float kShadeSpread = 0.05f;
// One frame between two columns of the sweep.
constexpr float kColumnWait = 0.001f;

Color Blend(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Color Shade(const std::vector<Color>& range, int32_t index, const Color& fallback) {
    if (index < 0 || static_cast<size_t>(index) >= range.size()) {
        return fallback;
    }
    return range[static_cast<size_t>(index)];
}

} // namespace

ColorLogic* ColorLogic::OfHub() {
    LevelHub* hub = LevelHub::Instance();
    return hub != nullptr ? dynamic_cast<ColorLogic*>(hub->colorLogic.Get()) : nullptr;
}

void ColorLogic::Awake() {
    SetThemes(*PresentationContent::Shared().colors);
}

// Needs four themes in the configuration. The working copy is filled before the shades are
// generated, since they are derived from it, and Init comes last because it points the target at
// one of the copies made here.
void ColorLogic::SetThemes(const ConfigColorThemes& themes) {
    colorRange = std::max(1, themes.colorRange);
    configColor1 = themes.themes[0];
    configColor2 = themes.themes[1];
    configColor3 = themes.themes[2];
    configColor4 = themes.themes[3];
    configColor = configColor1;
    departColor = configColor1;
    destinationColor = &configColor1;
    GenerateRangeColors(true);
    Init(nullptr);
}

// Leaves the working palette alone, so the first blend starts from whatever colours are showing
// now.
void ColorLogic::Init(const LevelData* levelData) {
    StopAllRoutines();
    first = true;
    // Stopping the routines can cut a sweep off before it clears this flag. Left set, it would
    // hold the tile colours back until the blend's last frame.
    updatingColors = false;
    changed = true;
    time = 0;
    changeTime = 0;
    // Saves written before the themes existed carry 0: they get the theme of a fresh level.
    int32_t saved = levelData != nullptr ? levelData->color : 0;
    if (saved >= 1 && saved <= 4) {
        // Saved numbers count from 1, as GetColorNumber returns them: a saved 3 picks index 2, the
        // third theme.
        const ConfigColors* bySave[4] = {&configColor1, &configColor2, &configColor3, &configColor4};
        destinationColor = bySave[saved - 1];
        return;
    }
    LevelHub* hub = LevelHub::Instance();
    // The scene's own start (before the level logic exists) counts as a classic level.
    bool hasState = hub != nullptr && hub->levelLogic;
    GameType family = hasState ? GameTypeOf(hub->State().gameMode) : GameType::CLASSIC;
    // Attack and exploration levels open on theme 4, challenges on theme 3 and the rest on theme
    // 1; no family opens on theme 2.
    switch (family) {
    case GameType::ATTACK:
    case GameType::EXPLORATION:
        destinationColor = &configColor4;
        break;
    case GameType::CHALLENGE:
        destinationColor = &configColor3;
        break;
    default:
        destinationColor = &configColor1;
        break;
    }
}

int32_t ColorLogic::GetColorNumber() const {
    // Compares addresses, not colours, so the target must point at this object's own four themes.
    if (destinationColor == &configColor1) {
        return 1;
    }
    if (destinationColor == &configColor2) {
        return 2;
    }
    return destinationColor == &configColor3 ? 3 : 4;
}

void ColorLogic::GenerateRangeColors(bool withDark) {
    desertRange.clear();
    grassRange.clear();
    if (withDark) {
        darkRange.clear();
    }
    LevelHub* hub = LevelHub::Instance();
    Color dark = hub != nullptr && hub->uiConfig != nullptr ? hub->uiConfig->darkColor : Color::White();
    auto shade = [](const Color& c, float a) {
        return Color(c.r + a, c.g + a, c.b + a, 1);
    };
    for (int32_t i = 0; i < colorRange; ++i) {
        // Offsets start half the spread below the colour and rise in equal steps. With five shades
        // they are -0.025, -0.015, -0.005, 0.005 and 0.015; with one shade the only offset is
        // -0.025.
        float a = kShadeSpread / static_cast<float>(colorRange) * static_cast<float>(i) - kShadeSpread / 2;
        desertRange.push_back(shade(configColor.desertColor, a));
        grassRange.push_back(shade(configColor.grassColor, a));
        if (withDark) {
            darkRange.push_back(shade(dark, a));
        }
    }
}

Color ColorLogic::GrassShade(int32_t index) const {
    return Shade(grassRange, index, configColor.grassColor);
}

Color ColorLogic::DesertShade(int32_t index) const {
    return Shade(desertRange, index, configColor.desertColor);
}

Color ColorLogic::DarkShade(int32_t index) const {
    LevelHub* hub = LevelHub::Instance();
    Color dark = hub != nullptr && hub->uiConfig != nullptr ? hub->uiConfig->darkColor : Color::White();
    return Shade(darkRange, index, dark);
}

// The lower the win factor, the higher the theme, and each bound belongs to the milder side: 0
// gives theme 1, -1 gives theme 2, -4 gives theme 3 and -4.5 gives theme 4.
const ConfigColors& ColorLogic::ThemeFor(float w) const {
    if (w >= 0) {
        return configColor1;
    }
    if (w >= -1) {
        return configColor2;
    }
    return w >= -4 ? configColor3 : configColor4;
}

void ColorLogic::ApplyBackground() {
    if (Camera* cam = Camera::Main()) {
        cam->backgroundColor = configColor.backgroundColor;
    }
}

void ColorLogic::RestartSweep() {
    // The old sweep is stopped first so that two never paint the map at once; the new one begins
    // again at the first column.
    StopRoutine("UpdateColors");
    StartRoutine("UpdateColors", UpdateColors());
}

// The theme must be one of this object's four, because its address is kept as the target. The
// palette jumps there without a blend.
void ColorLogic::FixTheme(const ConfigColors& theme) {
    oneColor = true;
    configColor = theme;
    destinationColor = &theme;
    ApplyBackground();
    RestartSweep();
}

void ColorLogic::DeveloperKeys() {
    LevelHub* hub = LevelHub::Instance();
    LevelLogic* level = hub != nullptr ? hub->levelLogic.Get() : nullptr;
    if (level == nullptr || !level->developerMode) {
        return;
    }
    // Hands the palette back to the balance: the raised flag makes this same Update look at the
    // win factor again.
    if (Input::GetKeyDown(KeyCode::R)) {
        oneColor = false;
        changed = true;
    }
    const struct {
        KeyCode key;
        const ConfigColors* theme;
    } keys[] = {{KeyCode::T, &configColor1},
                {KeyCode::Y, &configColor2},
                {KeyCode::U, &configColor3},
                {KeyCode::I, &configColor4}};
    for (const auto& k : keys) {
        if (Input::GetKeyDown(k.key)) {
            FixTheme(*k.theme);
        }
    }
}

void ColorLogic::Update() {
    DeveloperKeys();
    if (oneColor) {
        return;
    }
    if (changed) {
        changed = false;
        // The first change after Init keeps the theme chosen there and does not ask the balance.
        // The blend runs even when both palettes are equal, which gives the new map its sweep.
        if (first) {
            changeTime = kFirstChangeTime;
            departColor = configColor;
            time = 0;
            first = false;
        } else {
            LevelHub* hub = LevelHub::Instance();
            bool hasState = hub != nullptr && hub->levelLogic;
            const ConfigColors& target = ThemeFor(hasState ? hub->State().GetWinFactor() : 0.f);
            // An unchanged target leaves a running blend's clock alone; otherwise frequent map
            // changes would keep restarting it.
            if (&target != destinationColor) {
                // Departing from the present mixture, not from the old theme, avoids a jump when
                // the target changes halfway through a blend.
                departColor = configColor;
                destinationColor = &target;
                time = 0;
                changeTime = kChangeTime;
            }
        }
    }
    auto length = static_cast<float>(changeTime);
    if (time >= length) {
        return;
    }
    // Capped at the length so that the last step lands exactly on the target; the next frame then
    // returns above.
    time = std::min(time + Engine::Get().GetTime().deltaTime, length);
    bool ended = time >= length;
    float t = length > 0 ? std::clamp(time / length, 0.f, 1.f) : 1.f;
    const ConfigColors& to = *destinationColor;
    configColor.backgroundColor = Blend(departColor.backgroundColor, to.backgroundColor, t);
    ApplyBackground();
    // While a sweep runs the tile colours hold still, so all its columns get the same step. The
    // final step goes through regardless and restarts the sweep, or the map could be left just
    // short of the theme.
    if (!updatingColors || ended) {
        configColor.desertColor = Blend(departColor.desertColor, to.desertColor, t);
        configColor.grassColor = Blend(departColor.grassColor, to.grassColor, t);
        configColor.altarColor = Blend(departColor.altarColor, to.altarColor, t);
        configColor.nutrientsExtractorColor =
            Blend(departColor.nutrientsExtractorColor, to.nutrientsExtractorColor, t);
        configColor.waterExtractorColor = Blend(departColor.waterExtractorColor, to.waterExtractorColor, t);
        configColor.protectorColor = Blend(departColor.protectorColor, to.protectorColor, t);
        configColor.barrakcsColor = Blend(departColor.barrakcsColor, to.barrakcsColor, t);
        RestartSweep();
    }
}

Routine ColorLogic::UpdateColors() {
    updatingColors = true;
    // The dark shades stay as SetThemes made them.
    GenerateRangeColors(false);
    // The resource and description panels take the new colours at once.
    LevelHub* hub = LevelHub::Instance();
    if (LevelView* view = hub != nullptr ? hub->uiLogic.Get() : nullptr) {
        view->UpdateColors();
    }
    TileLogic* grid = hub != nullptr ? hub->tileLogic.Get() : nullptr;
    // Without a grid there is nothing to sweep, but the flag must still be cleared or Update would
    // wait for a sweep that never finishes.
    if (grid == nullptr || !grid->HasGrid()) {
        updatingColors = false;
        co_return;
    }
    // The hub and its grid are looked up again after every wait: a new level may have replaced
    // them.
    for (size_t column = 0; grid != nullptr && column < grid->tiles.size(); ++column) {
        for (Tile* t : grid->tiles[column]) {
            // Inactive tiles and those still fading in are passed over.
            if (t->gameObject()->ActiveSelf() && !t->fadingIn) {
                t->UpdateColors();
            }
        }
        // The column count is read again after this wait, so a smaller or vanished grid ends the
        // loop.
        co_await Wait(kColumnWait);
        LevelHub* now = LevelHub::Instance();
        grid = now != nullptr ? now->tileLogic.Get() : nullptr;
    }
    updatingColors = false;
}

} // namespace sw
