#include "autoplayer/AI.h"

#include "combat/DarkBarracks.h"

namespace sw {

void AI::Init() { darkBarracksTiles.clear(); }

} // namespace sw
