#pragma once

#include "presentation/sound/BaseSoundManager.h"

namespace sw {

// The game's one sound manager, kept for the whole run.
class SoundManager : public BaseSoundManager<SoundManager> {};

} // namespace sw
