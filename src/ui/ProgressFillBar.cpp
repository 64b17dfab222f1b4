#include "ui/ProgressFillBar.h"

#include "platform/draw/SpriteRenderer.h"

namespace sw {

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

} // namespace sw
