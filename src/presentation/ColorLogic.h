#pragma once

#include "platform/scene/Component.h"

#include <cstdint>

namespace sw {

struct LevelData;

// The colour theme of the map, following the balance of forces.
class ColorLogic : public Component {
public:
    // Set when the map must recolour itself.
    bool changed = false;
    int32_t colorNumber = 0;

    void Init(const LevelData* levelData);
    int32_t GetColorNumber() const { return colorNumber; }
};

} // namespace sw
