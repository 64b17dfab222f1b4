/*
 * Drives one button of the build menu: its picture is refreshed from what the menu's open tile
 * answers, and a click selects the structure, builds it or points at what stops it. Picture and
 * Click both put the question to Tile::CanBuild with the menu's roots path, so what is shown and
 * what a click does rest on the same rule. The open tile and the selected button are held by the
 * BuildMenu, so selecting one button ends the selection of another.
 */
#include "ui/BuildMenuButton.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/config/ConfigUI.h"
#include "core/view/SoundCues.h"
#include "foundation/BaseSimpleEffectsUI.h"
#include "map/Tile.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIImage.h"
#include "resources/ResourceLogic.h"
#include "ui/BuildMenu.h"
#include "ui/DescriptionPanel.h"
#include "ui/UILogic.h"

namespace sw {

namespace {

// The attention a missing cost or the requirement gets when a build is refused.
void Flash(const Ref<BaseSimpleEffectsUI>& effect) {
    const ConfigUI& c = *Hub()->uiConfig;
    if (BaseSimpleEffectsUI* e = effect.Get()) {
        e->StartEffect(BaseSimpleEffectsUI::EffectUIType::flash, c.refusedFlashCount, c.refusedFlashTime);
    }
}

} // namespace

bool BuildMenuButton::IsLocked() const {
    const UnlockedStructures& u = Hub()->State().unlockedStructures;
    switch (tileToBuild) {
    case TileType::WATER_EXTRACTOR:
        return !u.waterExtractor;
    case TileType::NUTRIENT_EXTRACTOR:
        return !u.nutrientsExtractor;
    case TileType::ROOTS:
        return !u.roots;
    case TileType::BARRACKS:
        return !u.barracks;
    case TileType::PROTECTOR:
        return !u.protector;
    case TileType::SEEDER:
        return !u.seeders;
    // A tile type without a flag of its own counts as unlocked.
    default:
        return false;
    }
}

int32_t BuildMenuButton::CanBuild() const {
    const BuildMenu* m = menu.Get();
    Tile* tile = m != nullptr ? m->currentTile.Get() : nullptr;
    // Without a menu or an open tile the answer is 0, the same as for a tile that refuses the
    // structure. A non-null tile also proves that m is non-null.
    return tile != nullptr ? tile->CanBuild(tileToBuild, m->Path(), tile) : 0;
}

std::string BuildMenuButton::Picture() const {
    const BuildMenu* m = menu.Get();
    if (m == nullptr) {
        return originalSprite;
    }
    // The lock is tested first and wins over the touch check mark, which in turn wins over the
    // price: a selected button with answer 1 shows disabledCheckSprite, not the unaffordable
    // picture.
    if (IsLocked()) {
        return m->lockedSprite;
    }
    int32_t r = CanBuild();
    if (BuildMenu::TouchScheme() && m->selectedButton.Get() == this) {
        return r == 2 ? m->checkSprite : m->disabledCheckSprite;
    }
    if (r == 2) {
        return originalSprite;
    }
    return r == 1 ? originalUnaffordableSprite : originalDisabledSprite;
}

void BuildMenuButton::Update() {
    const BuildMenu* m = menu.Get();
    UIImage* img = image.Get();
    if (m != nullptr && img != nullptr && m->currentTile) {
        img->sprite = Picture();
    }
}

void BuildMenuButton::Click() {
    LevelHub* hub = Hub();
    if (UILogic* ui = UILogic::Current()) {
        ui->BlockRaycast();
    }
    BuildMenu* m = menu.Get();
    bool touch = BuildMenu::TouchScheme();
    // A mouse click selects at once, so the selection test below passes and one click is enough.
    // On touch the first tap fails that test and only selects.
    if (m != nullptr && !touch) {
        m->selectedButton = Ref<BuildMenuButton>(this);
    }
    Tile* tile = m != nullptr ? m->currentTile.Get() : nullptr;
    if (!IsLocked() && tile != nullptr) {
        if (m->selectedButton.Get() == this) {
            int32_t r = tile->CanBuild(tileToBuild, m->Path(), tile);
            DescriptionPanel* d = m->descriptionPanel.Get();
            if (r == 2) {
                // Building plays its own sound.
                tile->Build(tileToBuild, m->Path(), tile);
                // Hidden only after Build, which takes its path from this menu; returning here
                // also skips the click sound below.
                m->Hide();
                return;
            }
            if (r == 1) {
                if (!touch && (d == nullptr || !d->gameObject()->ActiveSelf())) {
                    m->ShowDescription(tileToBuild);
                }
                const ResourceLogic& resources = *hub->resourceLogic;
                MapResources cost = resources.GetCost(tileToBuild, m->Path(), tile).value_or(MapResources{});
                const MapResources& stock = resources.availableResources;
                if (d != nullptr) {
                    // Only what falls short flashes: with a cost of 5 seeds and 2 water against a
                    // stock of 3 and 2, seeds flash and water, being equal, does not.
                    if (cost.seeds > stock.seeds) {
                        Flash(d->costSeedsEffect);
                    }
                    if (cost.water > stock.water) {
                        Flash(d->costWaterEffect);
                    }
                    if (cost.nutrients > stock.nutrients) {
                        Flash(d->costNutrientsEffect);
                    }
                }
            } else if (d != nullptr) {
                Flash(d->requirementEffect);
            }
        } else {
            m->selectedButton = Ref<BuildMenuButton>(this);
            m->ShowDescription(tileToBuild);
        }
    }
    if (SoundCues* audio = hub->audioLogic.Get()) {
        audio->PlaySound("click");
    }
}

void BuildMenuButton::OnPointerEnter(const PointerEventData&) {
    BuildMenu* m = menu.Get();
    if (m != nullptr && !IsLocked() && !BuildMenu::TouchScheme()) {
        m->ShowDescription(tileToBuild);
    }
}

void BuildMenuButton::OnPointerExit(const PointerEventData&) {
    BuildMenu* m = menu.Get();
    if (m != nullptr && !BuildMenu::TouchScheme()) {
        m->HideDescription();
    }
}

} // namespace sw
