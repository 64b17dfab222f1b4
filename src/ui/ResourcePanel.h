#pragma once

#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <limits>
#include <string>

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

private:
    // The text of a counter, made again only when its number changes (the economy hands the
    // numbers every frame).
    struct Shown {
        double number = std::numeric_limits<double>::quiet_NaN(); // equal to nothing: made at first
        std::string text;
    };
    Shown seedsText, waterText, nutrientsText, seedersText, waterBuiltText, nutrientsBuiltText;
};

} // namespace sw
