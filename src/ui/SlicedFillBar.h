#pragma once

#include "platform/base/Color.h"
#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

namespace sw {

class SpriteRenderer;

// A bar drawn in the world over a map element: a sliced sprite of full width 1 that shrinks
// towards its left end.
class SlicedFillBar : public Component {
public:
    Ref<SpriteRenderer> barSpriteRenderer;

    // p in 0..1.
    void SetPercent(float p);
    float Percent() const { return percent; }
    void SetBarColor(const Color& c);
    void Show(bool show);
    bool IsShown() const;

private:
    float percent = 1;
};

} // namespace sw
