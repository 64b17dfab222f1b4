#pragma once

#include "platform/base/Color.h"
#include "platform/draw/SpriteRenderer.h"

namespace sw {

// A layer's colour changes its sprite's red, green and blue; the alpha belongs to the tile's
// fade-in (and the highlight's level).
inline void SetLayerColor(SpriteRenderer* sprite, const Color& c) {
    if (sprite != nullptr) {
        sprite->color = Color(c.r, c.g, c.b, sprite->color.a);
    }
}

// Squared distance over red, green and blue: below 1e-10 two ground colours are the same.
inline float ColorDistanceSq(const Color& a, const Color& b) {
    float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

} // namespace sw
