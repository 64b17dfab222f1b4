#pragma once

#include "combat/Unit.h"

namespace sw {

// The player's melee unit: latches onto what it attacks and holds it until one of them falls.
class Heavy : public Unit {
public:
    void Init(bool immediate) override;
    void Shoot() override;
};

} // namespace sw
