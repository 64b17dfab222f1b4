/*
 * Adapts the shared tower through overrides alone, with no state of its own.
 */
#pragma once

#include "combat/Tower.h"

namespace sw {

// The dark tree's tower.
class DarkProtector : public Tower {
protected:
    // False means the player's elements, as in FindTargetElement::findEnemy.
    bool FindsEnemies() const override { return false; }
    int32_t Cycle() const override;
    int32_t Range() const override;
    int32_t Damage() const override;
    BulletType BulletKind() const override;
};

} // namespace sw
