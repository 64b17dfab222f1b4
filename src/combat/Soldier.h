#pragma once

#include "combat/Unit.h"

namespace sw {

// The player's rifle unit: shoots bullets from a distance.
class Soldier : public Unit {
public:
    void Init(bool immediate) override;
    void Shoot() override;
};

} // namespace sw
