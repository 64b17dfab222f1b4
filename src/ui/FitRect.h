#pragma once

#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace sw {

class MenuGrid;

// Keeps an interface rectangle at its preferred size where the screen allows it and shrinks it
// to the parent, less a margin, where it does not: one layout for a wide desktop and a narrow
// phone. The rectangle stays centred on its anchor.
class FitRect : public Component {
public:
    Vec2 maxSize{800, 800};
    // On a screen taller than wide, when set: phones have height to spare and little width.
    Vec2 maxSizeTall{0, 0};
    // Canvas units kept free on each side of the parent.
    Vec2 margin{24, 24};
    // A card around a list: as tall as the list's shown cells need, plus `listPadding` for what
    // lies above and below it, and never taller than `maxSize`.
    Ref<MenuGrid> list;
    float listPadding = 0;

    void Fit();

protected:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }
};

} // namespace sw
