#pragma once

#include "core/config/ConfigColors.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace sw {

struct LevelData;

// The colour theme of the map as the rules see it: which theme the level uses (saved with it),
// the news that the balance of forces changed, and the colours of the theme now on screen (shots
// and dust take theirs from it). Reached through the hub (`colorLogic`).
class ColorTheme : public Component {
public:
    // The theme of a saved level, or the first one for a new level (nullptr).
    virtual void Init(const LevelData* levelData) = 0;
    // A structure that weighs in the balance came or went: the map recolours itself.
    virtual void MapChanged() = 0;
    // 1 to 4, as saved with the level.
    virtual int32_t GetColorNumber() const = 0;
    virtual const ConfigColors& Colors() const = 0;
};

} // namespace sw
