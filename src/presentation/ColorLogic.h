#pragma once

#include "core/view/ColorTheme.h"

#include <cstdint>

namespace sw {

// The colour theme of the map, following the balance of forces.
class ColorLogic : public ColorTheme {
public:
    // Set when the map must recolour itself.
    bool changed = false;
    int32_t colorNumber = 0;

    void Init(const LevelData* levelData) override;
    void MapChanged() override { changed = true; }
    int32_t GetColorNumber() const override { return colorNumber; }
};

} // namespace sw
