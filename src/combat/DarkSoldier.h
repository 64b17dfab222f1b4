#pragma once

#include "combat/Unit.h"

namespace sw {

// The dark tree's rifle unit.
class DarkSoldier : public Unit {
public:
    void Init(bool immediate) override;
    void Shoot() override;
};

} // namespace sw
