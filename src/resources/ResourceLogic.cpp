#include "resources/ResourceLogic.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/config/ConfigLevel.h"
#include "persistence/LevelData.h"

namespace sw {

void ResourceLogic::Init(const LevelData* levelData) {
    const ModeData* mode = Hub()->levelConfig->GetModeData(Hub()->State().gameMode);
    maxResources = mode != nullptr ? mode->resources_start : MapResources{};
    if (levelData != nullptr) {
        availableResources = levelData->availableResources;
        resourceTime = levelData->resourceTime;
    } else {
        availableResources = maxResources;
        resourceTime = MapResources{};
    }
}

} // namespace sw
