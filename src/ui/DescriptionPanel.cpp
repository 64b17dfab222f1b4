/*
 * Fills, prices and places the card that describes a structure of the build menu, and builds that
 * structure on a tap. Show sets the texts once for a type, then turns on inScreen, which lets
 * Update renew the costs and the position each frame until Hide. The tile and the path come from
 * the build menu, so without a menu or a current tile the costs stay as they were and a tap builds
 * nothing.
 */
#include "ui/DescriptionPanel.h"

#include "core/LevelHub.h"
#include "core/view/SoundCues.h"
#include "foundation/BaseExtensionsUtilities.h"
#include "map/Tile.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "resources/ResourceLogic.h"
#include "text/ConfigTexts.h"
#include "text/TextTranslationLabel.h"
#include "ui/AmountText.h"
#include "ui/BuildMenu.h"
#include "ui/BuildMenuButton.h"
#include "ui/CanvasLogic.h"
#include "ui/ThemeColors.h"
#include "ui/UILogic.h"

namespace sw {

namespace {

// A label without a translation component gets the text as a plain string, fixed at the moment of
// the call.
void Translate(const Ref<TextLabel>& label, const TextTranslation& text) {
    TextLabel* l = label.Get();
    if (l == nullptr) {
        return;
    }
    if (auto* t = l->gameObject()->GetComponent<TextTranslationLabel>()) {
        t->SetTranslation(text);
    } else {
        l->text = text.GetText();
    }
}

void ShowCost(const Ref<TextLabel>& label, float cost, float stock) {
    if (TextLabel* l = label.Get()) {
        l->text = AmountText::Cost(cost);
        // A cost equal to the stock is still affordable and stays white.
        l->color = cost <= stock ? Color(1, 1, 1, 1) : Color(1, 0, 0, 1);
    }
}

void Tint(const Ref<UIImage>& image, const Color& c) {
    if (UIImage* i = image.Get()) {
        i->color = c;
    }
}

} // namespace

void DescriptionPanel::Show(TileType showType) {
    type = showType;
    BuildMenu* m = menu.Get();
    Tile* tile = m != nullptr ? m->currentTile.Get() : nullptr;
    const UILogic* ui = UILogic::Current();
    const ConfigTexts* texts = ui != nullptr ? ui->textConfig : nullptr;
    if (const TileTexts* t = texts != nullptr ? texts->GetTileText(type) : nullptr) {
        Translate(titleText, t->title);
        Translate(descriptionText, t->description);
        Translate(requirementText, t->requirements);
    }
    if (TextLabel* r = requirementText.Get()) {
        // Any nonzero answer hides the requirement line, while Click builds only on 2. Without a
        // tile the structure counts as not allowed and the line stays.
        bool allowed = tile != nullptr && tile->CanBuild(type, m->Path(), tile) != 0;
        r->gameObject()->SetActive(!allowed);
        // Without the requirement line, the description reaches down into its place: long words
        // keep their size.
        auto* text = descriptionText ? descriptionText->gameObject()->GetComponent<RectTransform>() : nullptr;
        auto* line = r->gameObject()->GetComponent<RectTransform>();
        if (text != nullptr && line != nullptr) {
            // The built height is measured once, before the first change; measuring again later
            // would add the line to an already stretched text. With 100 built and a line of 30,
            // the text is 130 high when allowed and 100 when not.
            if (textHeight <= 0) {
                textHeight = text->sizeDelta.y;
            }
            text->sizeDelta.y = textHeight + (allowed ? line->sizeDelta.y : 0);
        }
    }
    ShowCosts();
    inScreen = true;
    SetPosition();
    BaseExtensionsUtilities::TransitionIn(gameObject());
}

void DescriptionPanel::ShowCosts() {
    BuildMenu* m = menu.Get();
    Tile* tile = m != nullptr ? m->currentTile.Get() : nullptr;
    const ResourceLogic* resources = Hub()->resourceLogic.Get();
    if (tile == nullptr || resources == nullptr) {
        return;
    }
    // A type without a cost is shown as costing zero of everything.
    MapResources cost = resources->GetCost(type, m->Path(), tile).value_or(MapResources{});
    const MapResources& stock = resources->availableResources;
    ShowCost(costSeedsText, cost.seeds, stock.seeds);
    ShowCost(costWaterText, cost.water, stock.water);
    ShowCost(costNutrientsText, cost.nutrients, stock.nutrients);
}

void DescriptionPanel::Hide() {
    BaseExtensionsUtilities::TransitionOut(gameObject());
    gameObject()->SetActive(false);
    inScreen = false;
}

void DescriptionPanel::Update() {
    if (!inScreen) {
        return;
    }
    // The stock and the ring can change while the panel is open, so both are followed. The
    // requirement line is decided only in Show.
    ShowCosts();
    SetPosition();
}

void DescriptionPanel::SetPosition() {
    RectTransform* ring = menuRect.Get();
    RectTransform* desc = descRect.Get();
    if (ring == nullptr || desc == nullptr) {
        return;
    }
    Vec2 ringSize = ring->Size();
    // The narrow layout below may have widened the panel on an earlier frame. The built size has
    // to come back first, or the widened one would be tested against the sides.
    if (besideSize.x > 0) {
        desc->sizeDelta = besideSize;
    }
    Vec2 descSize = desc->Size();
    // Toward the middle of the screen: right of a ring on the left half, left of one on the right.
    float a = ring->anchoredPosition.x < 0 ? 0.5f : -0.5f;
    // Half of each width makes the edges touch: a ring 200 wide and a panel 300 wide give an
    // offset of 250 to the right, or -250 to the left. A ring at exactly zero sends the panel
    // left.
    Vec2 beside{a * ringSize.x + a * descSize.x, 0};
    // Where the ring's parent leaves room, in the ring's own units.
    Rect area{};
    // The lowest it may reach: the top of the lesson's card, whose words it would hide.
    float floor = 0;
    if (GameObject* p = ring->gameObject()->Parent()) {
        if (auto* pr = p->GetComponent<RectTransform>()) {
            Rect r = pr->CanvasRect();
            // The origin moves to the parent's own corner, so the ring's centre and the floor are
            // both measured from there.
            area = {0, 0, r.width, r.height};
            const CanvasLogic* canvas = UILogic::CurrentCanvas();
            const Canvas* c = ring->GetCanvas();
            if (canvas != nullptr && c != nullptr && c->ScaleFactor() > 0) {
                float s = c->ScaleFactor();
                // The span is multiplied by the canvas scale for the question and the answer
                // divided by it again. With a scale of 2, a top of 300 and a parent starting at
                // 10, the floor is 300 / 2 - 10 = 140.
                float top = canvas->CardsTop(r.x * s, (r.x + r.width) * s);
                floor = top > 0 ? top / s - r.y : 0;
            }
        }
    }
    // Without a parent rectangle there are no bounds to test, so the preferred side is taken as it
    // is.
    if (area.width <= 0) {
        desc->anchoredPosition = beside;
        return;
    }
    Rect ringRect = ring->RectIn(area);
    Vec2 centre{ringRect.x + ringRect.width * 0.5f, ringRect.y + ringRect.height * 0.5f};
    auto fitsAcross = [&](float offsetX) {
        float x = centre.x + offsetX;
        return x - descSize.x * 0.5f >= 0 && x + descSize.x * 0.5f <= area.width;
    };
    if (fitsAcross(beside.x)) {
        desc->anchoredPosition = beside;
    } else if (fitsAcross(-beside.x)) {
        desc->anchoredPosition = {-beside.x, 0};
    } else {
        // No room on either side (a narrow screen): under the ring, or over it near the bottom,
        // kept inside the screen across and as wide as it lets (long words would shrink).
        if (besideSize.x > 0 && area.width - 2 * sideMargin > besideSize.x) {
            desc->sizeDelta.x = area.width - 2 * sideMargin;
            descSize = desc->Size();
        }
        // Centre to centre, with the edges touching: heights of 200 and 100 give -150. For a ring
        // centred at 180 the panel's bottom would be 180 - 150 - 50 = -20, under a floor of 0, so
        // the sign flips and it goes above.
        float below = -(ringSize.y + descSize.y) * 0.5f;
        float y = centre.y + below - descSize.y * 0.5f >= floor ? below : -below;
        float half = descSize.x * 0.5f + sideMargin;
        // The position is relative to the ring's centre, so that is subtracted at the end. In an
        // area of 400 with a margin of 20, a panel widened to 360 has a half of 200 and can only
        // sit at 200; for a ring at 100 the offset is 100.
        float x = std::min(std::max(centre.x, half), area.width - half);
        desc->anchoredPosition = {x - centre.x, y};
    }
}

void DescriptionPanel::UpdateColors() {
    ThemeColors colors = ThemeColors::Current();
    Tint(buildSeedIcon, colors.seeds);
    Tint(buildWaterIcon, colors.water);
    Tint(buildNutrientsIcon, colors.nutrients);
}

void DescriptionPanel::Click() {
    LevelHub* hub = Hub();
    if (UILogic* ui = UILogic::Current()) {
        ui->BlockRaycast();
    }
    if (SoundCues* audio = hub->audioLogic.Get()) {
        audio->PlaySound("click");
    }
    BuildMenu* m = menu.Get();
    BuildMenuButton* selected = m != nullptr ? m->selectedButton.Get() : nullptr;
    Tile* tile = m != nullptr ? m->currentTile.Get() : nullptr;
    if (selected == nullptr || tile == nullptr) {
        return;
    }
    // Asked again at the tap, because the answer may have changed since Show. What is built is the
    // menu's selected button, not this panel's type, and the menu closes only when something was
    // built.
    if (tile->CanBuild(selected->tileToBuild, m->Path(), tile) == 2) {
        tile->Build(selected->tileToBuild, m->Path(), tile);
        m->Hide();
    }
}

} // namespace sw
