#include "presentation/ColorLogic.h"

#include "persistence/LevelData.h"

namespace sw {

void ColorLogic::Init(const LevelData* levelData) {
    colorNumber = levelData != nullptr ? levelData->color : 0;
    changed = true;
}

} // namespace sw
