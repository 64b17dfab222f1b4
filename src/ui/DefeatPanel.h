#pragma once

#include "ui/LevelEndPanel.h"

namespace sw {

// The end of a lost level; the retry and continue buttons come with the defeat screen.
class DefeatPanel : public LevelEndPanel {};

} // namespace sw
