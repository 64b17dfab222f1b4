#pragma once

#include "core/MapResources.h"
#include "platform/Component.h"

namespace sw {

struct LevelData;

// Seeds, water and nutrients: production up to the caps, prices and payments.
class ResourceLogic : public Component {
public:
    MapResources availableResources;
    MapResources resourceTime;
    MapResources maxResources;

    // A fresh level starts with the mode's stock; a restored one with the saved stock and clocks.
    void Init(const LevelData* levelData);
};

} // namespace sw
