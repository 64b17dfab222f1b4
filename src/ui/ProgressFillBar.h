#pragma once

#include "ui/SlicedFillBar.h"

namespace sw {

class Tile;

// A barracks' progress toward its next unit, with three pips for the units it has out.
class ProgressFillBar : public SlicedFillBar {
public:
    Ref<SpriteRenderer> spawned1Renderer;
    Ref<SpriteRenderer> spawned2Renderer;
    Ref<SpriteRenderer> spawned3Renderer;
    Ref<Tile> attachedToTile;

    SpriteRenderer* Pip(int k) const;
};

} // namespace sw
