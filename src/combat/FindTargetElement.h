#pragma once

#include "combat/GameElement.h"
#include "platform/base/Handle.h"

#include <cstdint>

namespace sw {

// One target-search request in the unit logic's queue.
struct FindTargetElement {
    Ref<GameElement> element;
    // Search the dark side's elements (true) or the player's (false).
    bool findEnemy = true;
    // False: heavies and elements already held by a heavy are no candidates.
    bool canBeBlocked = true;
    bool onlyUnits = false;
    // Tile widths; 0 is unlimited.
    int32_t range = 0;

    FindTargetElement(GameElement* element_, bool findEnemy_, bool canBeBlocked_, bool onlyUnits_,
                      int32_t range_)
        : element(element_), findEnemy(findEnemy_), canBeBlocked(canBeBlocked_), onlyUnits(onlyUnits_),
          range(range_) {}
};

} // namespace sw
