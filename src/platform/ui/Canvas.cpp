/*
 * Keeps a list of the enabled canvases and works out how many screen pixels one canvas unit
 * covers. Size divides the screen by that factor, so a larger scale leaves fewer units to lay out
 * in.
 */
#include "platform/ui/Canvas.h"

#include "platform/system/Application.h"

#include <algorithm>
#include <cmath>

namespace sw {

namespace {
// The pointers are not owned; OnDisable takes a canvas out again.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> all;
    return all;
}
} // namespace

const std::vector<Canvas*>& Canvas::All() {
    return Registry();
}

void Canvas::OnEnable() {
    Registry().push_back(this);
}

void Canvas::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

float Canvas::ScaleFactor() const {
    float w = static_cast<float>(Screen::Width());
    float h = static_cast<float>(Screen::Height());
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) {
        return 1;
    }
    float logW = std::log2(w / referenceResolution.x);
    float logH = std::log2(h / referenceResolution.y);
    float m = Clamp01(matchWidthOrHeight);
    // Blending logarithms treats doubling and halving alike: ratios 2 and 0.5 at an even match
    // give 1, where a plain average gives 1.25.
    float scale = std::exp2(logW + (logH - logW) * m);
    // The interface lives in the safe area: that is what must hold the minimum.
    Screen::SafeArea safe = Screen::GetSafeArea();
    float roomW = safe.width > 0 ? safe.width : w;
    float roomH = safe.height > 0 ? safe.height : h;
    // Only ever lowers the scale: 800 pixels of room for a minimum of 1000 units caps it at 0.8.
    if (minimumSize.x > 0) {
        scale = std::min(scale, roomW / minimumSize.x);
    }
    if (minimumSize.y > 0) {
        scale = std::min(scale, roomH / minimumSize.y);
    }
    return scale;
}

Vec2 Canvas::Size() const {
    float s = ScaleFactor();
    return {static_cast<float>(Screen::Width()) / s, static_cast<float>(Screen::Height()) / s};
}

} // namespace sw
