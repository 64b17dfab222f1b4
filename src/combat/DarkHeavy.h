#pragma once

#include "combat/Unit.h"

namespace sw {

// The dark tree's melee unit.
class DarkHeavy : public Unit {
public:
    void Init(bool immediate) override;
    void Shoot() override;
};

} // namespace sw
