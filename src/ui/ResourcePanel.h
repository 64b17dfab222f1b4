#pragma once

#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

namespace sw {

class TextLabel;
class UIImage;

// The HUD's resource counters: for seeds, water and nutrients the stock, the production
// multiplier ("x" and the producers: the tree and each seeder or extractor of the kind), and a
// round gauge that fills as the next production cycle comes.
class ResourcePanel : public Component {
public:
    Ref<UIImage> progressSeed;
    Ref<UIImage> progressWater;
    Ref<UIImage> progressNutrients;
    Ref<UIImage> seedIcon;
    Ref<UIImage> waterIcon;
    Ref<UIImage> nutrientsIcon;
    Ref<TextLabel> seedsCountLabel;
    Ref<TextLabel> waterCountLabel;
    Ref<TextLabel> nutrientsCountLabel;
    Ref<TextLabel> seedsConstructedLabel;
    Ref<TextLabel> waterConstructedLabel;
    Ref<TextLabel> nutrientsConstructedLabel;

    // The production progress of each resource, in weighted seconds toward its cycle, as the
    // economy handed it last.
    float seedTime = 0;
    float waterTime = 0;
    float nutrientsTime = 0;

    // Called by the economy after every production step.
    void UpdateAvailableResourceLabels(float seedTime, float waterTime, float nutrientsTime);
    // Seeds in the seeders' colour, water and nutrients in the colour theme's.
    void UpdateColors();
    // Comes and goes with its transition.
    void Show(bool show);
};

} // namespace sw
