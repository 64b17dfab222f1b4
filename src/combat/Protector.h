#pragma once

#include "combat/Tower.h"

namespace sw {

// The player's tower on a PROTECTOR or PURIFY tile.
class Protector : public Tower {
protected:
    bool FindsEnemies() const override { return true; }
    int32_t Cycle() const override;
    int32_t Range() const override;
    int32_t Damage() const override;
    BulletType BulletKind() const override;
};

} // namespace sw
