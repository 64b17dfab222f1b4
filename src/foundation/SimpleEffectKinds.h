#pragma once

#include "foundation/SimpleEffectCore.h"

#include <cstdint>

namespace sw {

// The sprite and interface variants number their effects alike: fadeout 0, fadein 1, flash 2,
// pulse 3, spin 4, shake 5.
struct SimpleEffectKinds {
    static SimpleEffectCore::Kind Of(int32_t type) {
        switch (type) {
        case 1:
            return SimpleEffectCore::Kind::FADE_IN;
        case 2:
            return SimpleEffectCore::Kind::FLASH;
        case 3:
            return SimpleEffectCore::Kind::PULSE;
        case 4:
            return SimpleEffectCore::Kind::SPIN;
        case 5:
            return SimpleEffectCore::Kind::SHAKE;
        default:
            return SimpleEffectCore::Kind::FADE_OUT;
        }
    }
};

} // namespace sw
