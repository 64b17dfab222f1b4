/*
 * Resizes and shifts a sprite so that it fills from a fixed left end.
 */
#include "ui/SlicedFillBar.h"

#include "platform/base/Math.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace sw {

void SlicedFillBar::SetPercent(float p) {
    percent = Clamp01(p);
    if (SpriteRenderer* bar = barSpriteRenderer.Get()) {
        GameObject* g = bar->gameObject();
        // At width 2 and 0.25, the centre goes to -0.75 and the size to 0.5: the bar spans -1 to
        // -0.5, its left end unmoved.
        g->localPosition.x = (percent - 1) * width * 0.5f;
        bar->size.x = percent * width;
    }
}

void SlicedFillBar::SetBarColor(const Color& c) {
    if (SpriteRenderer* bar = barSpriteRenderer.Get()) {
        bar->color = c;
    }
}

void SlicedFillBar::Show(bool show) {
    gameObject()->SetActive(show);
}

bool SlicedFillBar::IsShown() const {
    return gameObject()->ActiveSelf();
}

} // namespace sw
