#pragma once

#include "ui/SlicedFillBar.h"

namespace sw {

// A barracks' progress toward its next unit, with three pips for the units it has out.
class ProgressFillBar : public SlicedFillBar {
public:
    Ref<SpriteRenderer> spawned1Renderer;
    Ref<SpriteRenderer> spawned2Renderer;
    Ref<SpriteRenderer> spawned3Renderer;

    SpriteRenderer* Pip(int k) const;
    // Pips of the units out in full colour, the others faint.
    void SetSpawnedPips(size_t out, const Color& pipColor) override;
};

} // namespace sw
