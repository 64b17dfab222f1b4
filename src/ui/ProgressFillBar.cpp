#include "ui/ProgressFillBar.h"

#include "platform/draw/SpriteRenderer.h"

namespace sw {

namespace {
// The share of the pip colour shown for a unit slot that is empty.
constexpr float kEmptyPipAlpha = 0.2f;
} // namespace

SpriteRenderer* ProgressFillBar::Pip(int k) const {
    switch (k) {
    case 1:
        return spawned1Renderer.Get();
    case 2:
        return spawned2Renderer.Get();
    case 3:
        return spawned3Renderer.Get();
    default:
        return nullptr;
    }
}

void ProgressFillBar::SetSpawnedPips(size_t out, const Color& pipColor) {
    for (int k = 1; k <= 3; ++k) {
        if (SpriteRenderer* r = Pip(k)) {
            r->color = pipColor.WithAlpha(out >= static_cast<size_t>(k) ? 1.f : kEmptyPipAlpha);
        }
    }
}

} // namespace sw
