#pragma once

#include "platform/base/Color.h"
#include "platform/draw/SpriteCatalog.h"
#include "platform/scene/Component.h"

#include <string>

namespace sw {

// An image in an interface rectangle: a sprite (or a plain colour when none), optionally
// nine-sliced, optionally filled part-way for bars and countdowns.
class UIImage : public Component {
public:
    enum class Type { SIMPLE, SLICED, FILLED };
    enum class FillMethod { HORIZONTAL, VERTICAL, RADIAL360 };

    std::string sprite;
    Color color = Color::White();
    Type type = Type::SIMPLE;
    FillMethod fillMethod = FillMethod::HORIZONTAL;
    float fillAmount = 1;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Whether the image catches the pointer (and so hides the map from it).
    bool raycastTarget = true;
    // The look of a button over the image's own colour (hover, press, disabled); multiplied in.
    Color stateTint = Color::White();
    // The drawer's look-up of `sprite` in the catalog.
    mutable SpriteLookup artLookup;
};

} // namespace sw
