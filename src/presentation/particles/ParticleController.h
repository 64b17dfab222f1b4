#pragma once

#include "platform/base/Color.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace sw {

class ParticleLogic;

// On the root of a particle effect: restarts its systems, colours them, sets their drawing order,
// and once every particle has died hands the effect back to its pool or destroys it.
class ParticleController : public Component {
public:
    // Back to the pool when finished (true), or destroyed.
    bool pool = false;
    // Where a finished effect goes back to; without it a finished effect is destroyed.
    Ref<ParticleLogic> logic;

    // The start colour of every system of the effect takes color's red, green and blue; each keeps
    // its own alpha.
    void SetColor(const Color& color);
    void SetOrderInLayer(int32_t order);
    // Clears and plays every system, activates the effect and starts watching it.
    void Init();

private:
    Routine CheckIfAlive();
};

} // namespace sw
