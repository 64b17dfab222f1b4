#pragma once

#include "core/view/FillBarView.h"
#include "platform/base/Color.h"
#include "platform/base/Handle.h"

namespace sw {

class SpriteRenderer;

// A bar drawn in the world over a map element: a sliced sprite of full width `width` that
// shrinks towards its left end.
class SlicedFillBar : public FillBarView {
public:
    Ref<SpriteRenderer> barSpriteRenderer;
    // World units at full fill; set on the template.
    float width = 1;

    void SetPercent(float p) override;
    float Percent() const override { return percent; }
    void SetBarColor(const Color& c) override;
    void Show(bool show) override;
    bool IsShown() const override;
    // A health bar has no pips.
    void SetSpawnedPips(size_t, const Color&) override {}

private:
    float percent = 1;
};

} // namespace sw
