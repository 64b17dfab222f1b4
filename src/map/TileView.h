#pragma once

#include "map/TileType.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace sw {

// The look of a tile as its rules drive it: the ground, the deposit sign, the roots, the trunk and
// the building follow what stands on the tile and which side holds it. The presentation
// implements it on the tile's object; a tile without one (a headless fixture) simply has no look.
class TileView : public Component {
public:
    // The sorting order of the tile's sprites (the building one above it, the tile's effects two).
    virtual void SetOrderInLayer(int32_t order) = 0;
    // The fade-in of a tile that appears: the alpha of every layer.
    virtual void SetFadeAlpha(float alpha) = 0;
    // The layers grow into what the tile has become, or go; `immediate` skips the animations.
    virtual void StartTransformIn(bool immediate) = 0;
    virtual void StartTransformOut(bool immediate) = 0;
    // The colours of the current theme.
    virtual void UpdateColors() = 0;
    // The ground follows the tile's side, and the deposit sign with it.
    virtual void UpdateTerrain() = 0;
    virtual void UpdateResource() = 0;
    // The burst of a structure that has grown (`built`: the tile has a side now) or fallen.
    virtual void ShowTransformParticles(TileType oldType, bool built) = 0;
};

} // namespace sw
