#pragma once

#include "ui/LevelEndPanel.h"

namespace sw {

// The end of a won level; the score and the medals come with the victory screen.
class VictoryPanel : public LevelEndPanel {};

} // namespace sw
