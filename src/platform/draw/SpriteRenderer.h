#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/draw/SpriteCatalog.h"
#include "platform/scene/Component.h"

#include <string>

namespace sw {

// A sprite drawn at its object's transform: the named image from assets/art, tinted, flipped,
// drawn simple or nine-sliced at `size`, sorted by layer then order.
class SpriteRenderer : public Component {
public:
    Drawn DrawnAs() const override { return Drawn::SPRITE; }
    enum class DrawMode { SIMPLE, SLICED };

    std::string sprite; // art name, e.g. "tiles/ground"; empty draws nothing
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    DrawMode drawMode = DrawMode::SIMPLE;
    Vec2 size{1, 1}; // world units; used by SLICED, and by SIMPLE when the art has no natural size
    int sortingLayer = 0;
    int sortingOrder = 0;

    // Written by an Animator: drawn on top of the object's own transform and colour, so animation
    // and game code never fight over the same field.
    struct Pose {
        Vec2 offset;
        Vec2 scale{1, 1};
        float rotation = 0; // degrees, counter-clockwise
        float alpha = 1;
    };
    Pose animationPose;
    // The drawer's look-up of `sprite` in the catalog.
    mutable SpriteLookup artLookup;

protected:
    // Drawn, never updated.
    bool HasFrameHooks() const override { return false; }
};

} // namespace sw
