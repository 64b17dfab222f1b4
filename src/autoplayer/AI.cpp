#include "autoplayer/AI.h"

#include "combat/DarkBarracks.h"

namespace sw {

void AI::Init() {
    darkBarracksTiles.clear();
}

void AI::DarkBarracksArrived(DarkBarracks* barracks) {
    darkBarracksTiles.push_back(Ref<DarkBarracks>(barracks));
}

} // namespace sw
