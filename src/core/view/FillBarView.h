#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Component.h"

#include <cstddef>

namespace sw {

// A bar drawn in the world over a map element: its health, or a barracks' progress toward its next
// unit with a pip for each of the units it has out. The rules find it on the object the bar's
// template made; the presentation implements it.
class FillBarView : public Component {
public:
    // p in 0..1.
    virtual void SetPercent(float p) = 0;
    virtual float Percent() const = 0;
    virtual void SetBarColor(const Color& c) = 0;
    virtual void Show(bool show) = 0;
    virtual bool IsShown() const = 0;
    // The units out of this barracks, shown in the pip colour; a bar without pips ignores it.
    virtual void SetSpawnedPips(size_t out, const Color& pipColor) = 0;
};

} // namespace sw
