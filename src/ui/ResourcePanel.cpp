/*
 * Shows the stock, multipliers and cycle gauges the economy reports. Each update stores the three
 * times, fills the gauges from the level's cycle lengths, then writes stock and building counts
 * through small text caches, so that a number that has not changed costs no formatting and no
 * label write. UpdateColors is separate and must be called again when the theme changes, since
 * nothing here watches for it.
 */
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
        // A cycle of zero or less leaves the gauge empty instead of dividing by it. A time of 3 in
        // a cycle of 12 gives 0.25, and overshoot is held at 1.
        i->fillAmount = cycle > 0 ? Clamp01(time / static_cast<float>(cycle)) : 0.f;
    }
}

void Write(const Ref<TextLabel>& label, const std::string& text) {
    // The label is left untouched when its text is already right.
    if (TextLabel* l = label.Get(); l != nullptr && l->text != text) {
        l->text = text;
    }
}

void Tint(const Ref<UIImage>& image, const Color& c) {
    if (UIImage* i = image.Get()) {
        i->color = c;
    }
}

std::string Multiplier(int32_t built) {
    // The tree counts as one producer: no buildings give "x1", two give "x3".
    return "x" + std::to_string(built + 1);
}

} // namespace

void ResourcePanel::UpdateAvailableResourceLabels(float seed, float water, float nutrients) {
    // Stored before the hub is looked up, so the times are kept even when there is no hub to draw
    // from.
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
    auto amount = [](Shown& shown, float number) -> const std::string& {
        // Compared as a double: a NaN never matches and is formatted every time, as before.
        if (!(shown.number == static_cast<double>(number))) {
            shown.number = number;
            shown.text = AmountText::Format(number);
        }
        return shown.text;
    };
    auto multiplier = [](Shown& shown, int32_t count) -> const std::string& {
        // A double holds every 32-bit integer exactly, so two different counts never compare
        // equal.
        if (!(shown.number == static_cast<double>(count))) {
            shown.number = count;
            shown.text = Multiplier(count);
        }
        return shown.text;
    };
    if (const ResourceLogic* r = hub->resourceLogic.Get()) {
        const MapResources& stock = r->availableResources;
        Write(seedsCountLabel, amount(seedsText, stock.seeds));
        Write(waterCountLabel, amount(waterText, stock.water));
        Write(nutrientsCountLabel, amount(nutrientsText, stock.nutrients));
    }
    const ConstructedStructures& built = hub->State().constructed;
    Write(seedsConstructedLabel, multiplier(seedersText, built.seeders));
    Write(waterConstructedLabel, multiplier(waterBuiltText, built.water));
    Write(nutrientsConstructedLabel, multiplier(nutrientsBuiltText, built.nutrients));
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
