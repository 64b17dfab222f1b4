#pragma once

#include "autoplayer/AI.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "presentation/AudioLogic.h"
#include "presentation/ColorLogic.h"
#include "presentation/ParticleLogic.h"
#include "ui/UILogic.h"

namespace sw {

// The hub's parts as the classes that implement them, for the checks that read what they recorded.
// The rules know them only by their interfaces.
inline AudioLogic& Audio() {
    return dynamic_cast<AudioLogic&>(*Hub()->audioLogic);
}
inline ParticleLogic& Particles() {
    return dynamic_cast<ParticleLogic&>(*Hub()->particleLogic);
}
inline ColorLogic& Colors() {
    return dynamic_cast<ColorLogic&>(*Hub()->colorLogic);
}
inline UILogic& Ui() {
    return dynamic_cast<UILogic&>(*Hub()->uiLogic);
}
inline AI& AutoPlayer() {
    return dynamic_cast<AI&>(*Hub()->levelLogic->ai);
}

} // namespace sw
