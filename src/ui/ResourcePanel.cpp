#include "ui/ResourcePanel.h"

#include "core/LevelGameState.h"
#include "core/LevelHub.h"
#include "core/config/ConfigLevel.h"
#include "core/config/ConfigUI.h"
#include "foundation/BaseExtensionsUtilities.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "resources/ResourceLogic.h"
#include "ui/AmountText.h"
#include "ui/ThemeColors.h"

#include <string>

namespace sw {

namespace {

void Fill(const Ref<UIImage>& image, float time, int32_t cycle) {
    if (UIImage* i = image.Get()) {
        i->fillAmount = cycle > 0 ? Clamp01(time / static_cast<float>(cycle)) : 0.f;
    }
}

void Write(const Ref<TextLabel>& label, const std::string& text) {
    if (TextLabel* l = label.Get()) {
        l->text = text;
    }
}

void Tint(const Ref<UIImage>& image, const Color& c) {
    if (UIImage* i = image.Get()) {
        i->color = c;
    }
}

std::string Multiplier(int32_t built) {
    return "x" + std::to_string(built + 1);
}

} // namespace

void ResourcePanel::UpdateAvailableResourceLabels(float seed, float water, float nutrients) {
    seedTime = seed;
    waterTime = water;
    nutrientsTime = nutrients;
    LevelHub* hub = Hub();
    if (hub == nullptr) {
        return;
    }
    if (const ConfigLevel* c = hub->levelConfig) {
        Fill(progressSeed, seed, c->seeder_cycle);
        Fill(progressWater, water, c->waterExtractor_cycle);
        Fill(progressNutrients, nutrients, c->nutrientsExtractor_cycle);
    }
    if (const ResourceLogic* r = hub->resourceLogic.Get()) {
        const MapResources& stock = r->availableResources;
        Write(seedsCountLabel, AmountText::Format(stock.seeds));
        Write(waterCountLabel, AmountText::Format(stock.water));
        Write(nutrientsCountLabel, AmountText::Format(stock.nutrients));
    }
    const ConstructedStructures& built = hub->State().constructed;
    Write(seedsConstructedLabel, Multiplier(built.seeders));
    Write(waterConstructedLabel, Multiplier(built.water));
    Write(nutrientsConstructedLabel, Multiplier(built.nutrients));
}

void ResourcePanel::UpdateColors() {
    ThemeColors colors = ThemeColors::Current();
    Tint(progressSeed, colors.seeds);
    Tint(seedIcon, colors.seeds);
    Tint(progressWater, colors.water);
    Tint(waterIcon, colors.water);
    Tint(progressNutrients, colors.nutrients);
    Tint(nutrientsIcon, colors.nutrients);
}

void ResourcePanel::Show(bool show) {
    if (show) {
        BaseExtensionsUtilities::TransitionIn(gameObject());
    } else {
        BaseExtensionsUtilities::TransitionOut(gameObject());
    }
}

} // namespace sw
