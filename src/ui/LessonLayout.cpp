#include "ui/LessonLayout.h"

#include "foundation/BaseExtensionsUtilities.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "ui/BobbingArrow.h"

#include <algorithm>
#include <cmath>

namespace sw {

namespace {

// The density that screen points are counted in.
constexpr float kPointsDpi = 96;

// Points of a 96 dpi screen in a pixel of this one.
float PointsPerPixel() {
    float dpi = Screen::Dpi();
    return kPointsDpi / (dpi > 0 ? dpi : kPointsDpi);
}

void Set(GameObject* g, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
    auto* rt = g != nullptr ? g->GetComponent<RectTransform>() : nullptr;
    if (rt == nullptr) {
        return;
    }
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    // A card on its way in or out keeps the place its transition gives it.
    if (!BaseExtensionsUtilities::IsOnTransitionIn(g) && !BaseExtensionsUtilities::IsOnTransitionOut(g)) {
        rt->anchoredPosition = position;
    }
    rt->sizeDelta = size;
}

void At(GameObject* g, Vec2 anchor, Vec2 position, Vec2 size) {
    Set(g, anchor, anchor, anchor, position, size);
}

void Font(GameObject* g, float size) {
    if (auto* t = g != nullptr ? g->GetComponent<TextLabel>() : nullptr) {
        t->fontSize = size;
    }
}

// A card's rectangle: as wide as given, or across the screen between the margins (phones differ
// in width more than in anything else).
void CardRect(GameObject* g, const LessonLayout::Sizes& l, Vec2 anchor, Vec2 at, Vec2 size) {
    if (!l.stretch) {
        At(g, anchor, at, size);
        return;
    }
    float inset = size.x >= l.hint.x ? l.margin : (l.hint.x - size.x) / 2 + l.margin;
    Set(g, {0, anchor.y}, {1, anchor.y}, {0.5f, anchor.y}, at, {-2 * inset, size.y});
}

// A picture on the left and a text beside it, sharing a band `textHeight` high from `top` below
// the card's top edge.
void Card(GameObject* card, const LessonLayout::Sizes& l, Vec2 anchor, Vec2 at, Vec2 size, float iconSize,
          float font, float top, float textHeight) {
    CardRect(card, l, anchor, at, size);
    float pad = iconSize * 0.22f;
    Set(card->FindChild("Icon"), {0, 1}, {0, 1}, {0, 0.5f}, {pad, -(top + textHeight / 2)},
        {iconSize, iconSize});
    float left = pad * 2 + iconSize;
    GameObject* words = card->FindChild("Text");
    Set(words, {0, 1}, {1, 1}, {0, 1}, {left, -top}, {-(left + pad * 1.4f), textHeight});
    Font(words, font);
}

void Dialog(GameObject* card, const LessonLayout::Sizes& l, Vec2 anchor, Vec2 at, Vec2 size) {
    float textHeight = size.y - l.button.y - l.margin * 3.4f;
    Card(card, l, anchor, at, size, l.dialogIcon, l.dialogFont, l.margin, textHeight);
    // The button is the card's one child with a caption.
    for (GameObject* b : card->Children()) {
        GameObject* caption = b->FindChild("Label");
        if (caption == nullptr) {
            continue;
        }
        At(b, {0.5f, 0}, {0, l.margin * 1.2f}, l.button);
        Set(caption, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, l.button.y * 0.04f},
            {-l.button.y * 0.5f, -l.button.y * 0.2f});
        Font(caption, l.buttonFont);
        float key = l.button.y * 0.5f;
        At(b->FindChild("ReturnKey"), {1, 0.5f}, {key * 1.6f, 0}, {key * 4.f / 3.f, key});
    }
}

} // namespace

void LessonLayout::Add(GameObject* element, Kind kind) {
    elements.push_back({ObjRef(element), kind});
}

bool LessonLayout::HandSized() const {
    float width = static_cast<float>(Screen::Width());
    return width > 0 && width * PointsPerPixel() < handPoints;
}

float LessonLayout::DeskScale() const {
    Canvas* c = canvas.Get();
    if (c == nullptr || minTextPoints <= 0 || desk.dialogFont <= 0) {
        return 1;
    }
    // The canvas's units as they are without the cards' room.
    Vec2 kept = c->minimumSize;
    c->minimumSize = baseMinimum;
    float pixelsPerUnit = c->ScaleFactor();
    c->minimumSize = kept;
    float text = desk.dialogFont * pixelsPerUnit * PointsPerPixel();
    return text > 0 && text < minTextPoints ? minTextPoints / text : 1;
}

LessonLayout::Sizes LessonLayout::Current() const {
    if (HandSized()) {
        return hand;
    }
    // The desk's sizes, grown where they would draw the text smaller than a hand reads.
    float k = DeskScale();
    Sizes s = desk;
    for (float* v : {&s.margin, &s.hint.x, &s.hint.y, &s.hintIcon, &s.hintFont, &s.dialog.x, &s.dialog.y,
                     &s.dialogIcon, &s.dialogFont, &s.button.x, &s.button.y, &s.buttonFont, &s.intro.x,
                     &s.intro.y, &s.arrow, &s.warning.x, &s.warning.y, &s.warningFont}) {
        *v *= k;
    }
    return s;
}

Vec2 LessonLayout::Room(const Sizes& l) {
    float wide = std::max({l.hint.x, l.dialog.x, l.intro.x, l.warning.x});
    float tall = std::max({l.hint.y, l.dialog.y, l.intro.y});
    return {l.stretch ? 0.f : wide + 2 * l.margin, tall + 2 * l.margin};
}

void LessonLayout::Place() {
    Sizes s = Current();
    placed = true;
    placedHand = HandSized();
    placedScale = placedHand ? 1 : DeskScale();
    if (Canvas* c = canvas.Get()) {
        Vec2 room = Room(s);
        c->minimumSize = {std::max(baseMinimum.x, room.x), std::max(baseMinimum.y, room.y)};
    }
    for (const Entry& e : elements) {
        if (GameObject* g = e.element.Get()) {
            PlaceOne(g, e.kind, s);
        }
    }
}

void LessonLayout::Follow() {
    bool hand = HandSized();
    if (!placed || hand != placedHand || (!hand && std::abs(DeskScale() - placedScale) > 0.01f)) {
        Place();
    }
}

void LessonLayout::SetHintsAtTop(bool top) {
    if (top != hintsAtTop) {
        hintsAtTop = top;
        Place();
    }
}

void LessonLayout::PlaceOne(GameObject* g, Kind kind, const Sizes& l) const {
    // The hints' place: at the foot, or right under the HUD (as high as they can keep clear of a
    // ring low on the screen).
    Vec2 hintAnchor{0.5f, hintsAtTop ? 1.f : 0.f};
    float hintAt = hintsAtTop ? -(hudTop + l.margin) : l.margin * 1.5f;
    switch (kind) {
    case Kind::HINT:
        Card(g, l, hintAnchor, {0, hintAt}, l.hint, l.hintIcon, l.hintFont, l.margin / 2,
             l.hint.y - l.margin);
        break;
    case Kind::DIALOG:
        // Low, above where the hints come: the map's middle stays in view.
        Dialog(g, l, {0.5f, 0}, {0, l.margin * 1.5f}, l.dialog);
        break;
    case Kind::INTRO:
        // In the middle, over a map that waits for it.
        Dialog(g, l, {0.5f, 0.5f}, {0, 0}, l.intro);
        break;
    case Kind::ALERT: {
        // A glow around the hint, and a badge on its corner inside the screen.
        float grow = l.margin * 0.9f;
        Sizes wider = l;
        wider.margin = l.margin - grow;
        CardRect(g, wider, hintAnchor, {0, hintAt + (hintsAtTop ? grow : -grow)},
                 l.hint + Vec2{2 * grow, 2 * grow});
        float badge = l.hintIcon * 0.62f;
        At(g->FindChild("Badge"), {0, 1}, {badge * 0.1f, -badge * 0.1f}, {badge, badge});
        break;
    }
    case Kind::WARNING: {
        // Under the HUD's top row, in the middle.
        CardRect(g, l, {0.5f, 1}, {0, -(hudTop + l.margin)}, l.warning);
        float icon = l.warning.y * 0.78f;
        At(g->FindChild("Icon"), {0, 0.5f}, {l.warning.y * 0.14f, 0}, {icon, icon});
        GameObject* text = g->FindChild("Text");
        Set(text, {0, 0}, {1, 1}, {0, 0.5f}, {icon + l.warning.y * 0.3f, 0},
            {-(icon + l.warning.y * 0.5f), -l.warning.y * 0.2f});
        Font(text, l.warningFont);
        break;
    }
    case Kind::ARROW:
    case Kind::SMALL_ARROW: {
        // Its pivot is its tip, which the panel places.
        float size = kind == Kind::ARROW ? l.arrow : l.arrow * 0.8f;
        if (auto* rt = g->GetComponent<RectTransform>()) {
            rt->sizeDelta = {size, size * 1.25f};
        }
        if (GameObject* swing = g->FindChild("Swing")) {
            if (auto* bob = swing->GetComponent<BobbingArrow>()) {
                bob->amplitude = size * 0.18f;
            }
        }
        break;
    }
    }
}

} // namespace sw
