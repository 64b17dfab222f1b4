/*
 * Builds the whole interface of a level in code, for the desk or for touch, from one table of
 * sizes each. Build makes the canvas and its wrapper, then calls one builder per part; each hangs
 * its objects under the wrapper and leaves references to them in CanvasLogic, through which the
 * parts are reached later. The order of these calls matters twice: later parts are drawn over
 * earlier ones, and some builders use what earlier ones have made. Buttons act through references
 * to their logic that are looked up at each press. The finished canvas is returned inactive.
 */
#include "scene/CanvasBuilder.h"

#include "core/LevelContent.h"
#include "core/config/ConfigLevel.h"
#include "core/config/ConfigUI.h"
#include "foundation/BaseSimpleEffectsUI.h"
#include "foundation/BaseTransition2D.h"
#include "foundation/BaseTransitionUI.h"
#include "map/TileType.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "scene/TutorialCanvas.h"
#include "scene/UiRects.h"
#include "social/SocialScreens.h"
#include "text/ConfigTexts.h"
#include "text/TextTranslationLabel.h"
#include "ui/BuildMenu.h"
#include "ui/BuildMenuButton.h"
#include "ui/CanvasLogic.h"
#include "ui/DefeatPanel.h"
#include "ui/DescriptionPanel.h"
#include "ui/HudLayout.h"
#include "ui/LessonLayout.h"
#include "ui/LevelScreens.h"
#include "ui/LoadingPanel.h"
#include "ui/MainMenuPanel.h"
#include "ui/MainMenuScreens.h"
#include "ui/MenuKit.h"
#include "ui/NotificationPanel.h"
#include "ui/PausePanel.h"
#include "ui/ResourcePanel.h"
#include "ui/SaveNotice.h"
#include "ui/SpawnPanel.h"
#include "ui/SpeedButton.h"
#include "ui/TutorialPanel.h"
#include "ui/UILogic.h"
#include "ui/VictoryPanel.h"
#include "ui/WarningPanel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace sw {

namespace {

using InType = BaseTransitionUI::TransitionUIInType;
using OutType = BaseTransitionUI::TransitionUIOutType;

// The sizes of one canvas, in its units.
struct Layout {
    // The tables kDesk and kTouch fill these fields by position, so a field added, moved or
    // removed here needs the same change in both.
    Vec2 reference;
    // The gap to the edges of the screen, and the unit from which most inner paddings are derived.
    float margin;
    // resources: the panel, each gauge's ring and the column each resource takes
    Vec2 resources;
    float gauge;
    float column;
    float countFont;
    float multiplierFont;
    float button;
    float spawn;
    Vec2 clock;
    float clockFont;
    // build menu: the ring, its buttons and how far from the middle they sit
    float ring;
    // Half a button beyond `ringRadius` must stay inside half the ring: on the desk 152 + 58 = 210
    // of 215, on touch 212 + 85 = 297 of 300.
    float ringButton;
    float ringRadius;
    Vec2 description;
    float titleFont;
    float textFont;
    float costFont;
    Vec2 notice;
    float noticeFont;
    // Build uses the height of this size for the least height of the canvas.
    Vec2 pause;
    float pauseFont;
};

// Mouse and keyboard: a 1920 x 1080 screen seen from arm's length.
const Layout kDesk{{1920, 1080}, 24,  {690, 124}, 88,         226, 42, 26, 96,        124, {190, 72},  34,
                   430,          116, 152,        {470, 330}, 34,  24, 30, {980, 84}, 26,  {620, 420}, 56};
// Touch: a 1080 x 1920 phone held upright; targets sized for fingers.
const Layout kTouch{{1080, 1920}, 28,  {760, 156}, 110,        248, 54, 32, 132,         156, {232, 88},  42,
                    600,          170, 212,        {560, 430}, 42,  34, 38, {1000, 128}, 32,  {840, 560}, 72};

const Color kTitleColor{0.914f, 1.f, 0.878f, 1};   // #e9ffe0
const Color kSoftText{0.812f, 0.910f, 0.831f, 1};  // #cfe8d4
const Color kRequirement{1.f, 0.69f, 0.63f, 1};    // #ffb0a0
const Color kCountdown{0.706f, 0.541f, 0.847f, 1}; // #b48ad8

using ui_rects::At;
using ui_rects::Fill;
using ui_rects::UiObject;

UIImage* Image(GameObject* g, const std::string& sprite, Color c = Color::White(),
               UIImage::Type type = UIImage::Type::SIMPLE) {
    auto* img = g->AddComponent<UIImage>();
    img->sprite = sprite;
    img->color = c;
    img->type = type;
    return img;
}

// An image that takes no presses. An icon on a button must be made this way, or it would catch the
// press meant for the button beneath it.
UIImage* Decoration(GameObject* g, const std::string& sprite, Color c = Color::White()) {
    UIImage* img = Image(g, sprite, c);
    img->raycastTarget = false;
    return img;
}

TextLabel* Text(GameObject* g, float size, Color c = Color::White(),
                TextLabel::Align align = TextLabel::Align::CENTER, bool bold = false) {
    auto* t = g->AddComponent<TextLabel>();
    t->fontSize = size;
    t->color = c;
    t->align = align;
    t->bold = bold;
    return t;
}

TextLabel* Translated(GameObject* g, const TextTranslation& text, float size, Color c = Color::White(),
                      TextLabel::Align align = TextLabel::Align::CENTER, bool bold = false) {
    TextLabel* t = Text(g, size, c, align, bold);
    // The words are written at once, and the translation itself goes to a component on the same
    // object, beside the label.
    t->text = text.GetText();
    g->AddComponent<TextTranslationLabel>()->SetTranslation(text);
    return t;
}

// One duration and one fade flag serve both directions; only the kind of movement can differ
// between coming and going.
BaseTransitionUI* Transition(GameObject* g, InType in, OutType out, float seconds, bool fade = true) {
    auto* t = g->AddComponent<BaseTransitionUI>();
    t->transitionInType = in;
    t->transitionOutType = out;
    t->transitionInTime = seconds;
    t->transitionOutTime = seconds;
    t->transitionInFade = fade;
    t->transitionOutFade = fade;
    return t;
}

Button* MakeButton(GameObject* g, std::function<void()> onClick) {
    auto* b = g->AddComponent<Button>();
    b->highlightedColor = {1.15f, 1.15f, 1.1f, 1};
    b->AddListener(std::move(onClick));
    return b;
}

// A round gauge: a faint ring, the ring filling clockwise from the top, an icon inside.
UIImage* Gauge(GameObject* parent, Vec2 at, float size, const std::string& icon, UIImage** iconOut,
               Color ringColor = Color::White()) {
    // The faint ring and the filling one share place and size; the faint one is made first so that
    // it lies underneath and shows the part not yet filled.
    GameObject* back = At("RingBack", parent, {0, 0.5f}, at, {size, size});
    Decoration(back, "ui/ring", Color(1, 1, 1, 0.12f));
    GameObject* ringObject = At("Ring", parent, {0, 0.5f}, at, {size, size});
    UIImage* ring = Decoration(ringObject, "ui/ring", ringColor);
    ring->type = UIImage::Type::FILLED;
    ring->fillMethod = UIImage::FillMethod::RADIAL360;
    ring->fillOrigin = 2;
    ring->fillAmount = 0;
    // The icon is a child of the filling ring, centred in it, at 0.62 of its size: about 55 units
    // in a gauge of 88.
    GameObject* iconObject = At("Icon", ringObject, {0.5f, 0.5f}, {0, 0}, {size * 0.62f, size * 0.62f});
    UIImage* i = Decoration(iconObject, icon);
    // Callers that have no use for the icon may pass null.
    if (iconOut != nullptr) {
        *iconOut = i;
    }
    return ring;
}

void BuildResources(CanvasLogic& c, GameObject* wrapper, const Layout& l) {
    GameObject* panel = At("ResourcePanel", wrapper, {0, 1}, {l.margin, -l.margin}, l.resources);
    Image(panel, "ui/panel", Color::White(), UIImage::Type::SLICED);
    Transition(panel, InType::down, OutType::up, 0.35f);
    auto* logic = panel->AddComponent<ResourcePanel>();
    const char* icons[3] = {"ui/hud/seeds", "ui/hud/water", "ui/hud/nutrients"};
    const char* names[3] = {"Seeds", "Water", "Nutrients"};
    for (int k = 0; k < 3; ++k) {
        // On the desk the columns start at 24, 250 and 476. In the first, the text begins at 24 +
        // 88 + 9.6 = 121.6 and is 123.6 wide, so it ends 4.8 units, 0.2 of a margin, before the
        // second.
        float x = l.margin + l.column * static_cast<float>(k);
        // Each group covers the whole panel, so the positions inside it count from the panel's
        // left edge and already include the column's offset.
        GameObject* group = Fill(names[k], panel);
        UIImage* icon = nullptr;
        UIImage* ring = Gauge(group, {x, 0}, l.gauge, icons[k], &icon);
        float textX = x + l.gauge + l.margin * 0.4f;
        float textW = l.column - l.gauge - l.margin * 0.6f;
        GameObject* count =
            At("Count", group, {0, 0.5f}, {textX, l.gauge * 0.16f}, {textW, l.countFont * 1.2f});
        TextLabel* countLabel = Text(count, l.countFont, Color::White(), TextLabel::Align::LEFT, true);
        // A count stays on one line, and best fit adapts its size to the column, so large numbers
        // do not wrap into the line below.
        countLabel->wrap = false;
        countLabel->bestFit = true;
        countLabel->text = "0";
        GameObject* built =
            At("Multiplier", group, {0, 0.5f}, {textX, -l.gauge * 0.3f}, {textW, l.multiplierFont * 1.3f});
        TextLabel* builtLabel = Text(built, l.multiplierFont, kSoftText, TextLabel::Align::LEFT);
        // The starting text is x1, not x0, since the tree itself counts as one producer of each
        // resource.
        builtLabel->text = "x1";
        Ref<UIImage> ringRef(ring), iconRef(icon);
        Ref<TextLabel> countRef(countLabel), builtRef(builtLabel);
        // The branches must follow the order of `icons` and `names`: 0 seeds, 1 water, 2
        // nutrients. Reordering the arrays alone would show one resource's amounts beside
        // another's icon.
        if (k == 0) {
            logic->progressSeed = ringRef;
            logic->seedIcon = iconRef;
            logic->seedsCountLabel = countRef;
            logic->seedsConstructedLabel = builtRef;
        } else if (k == 1) {
            logic->progressWater = ringRef;
            logic->waterIcon = iconRef;
            logic->waterCountLabel = countRef;
            logic->waterConstructedLabel = builtRef;
        } else {
            logic->progressNutrients = ringRef;
            logic->nutrientsIcon = iconRef;
            logic->nutrientsCountLabel = countRef;
            logic->nutrientsConstructedLabel = builtRef;
        }
    }
    c.resourcePanel = Ref<ResourcePanel>(logic);
}

// The countdown, the buttons and the clock are placed by the HUD's layout (HudLayout): in one row
// on a wide screen, else in two.
void BuildSpawn(CanvasLogic& c, GameObject* wrapper, const Layout& l) {
    GameObject* panel = At("SpawnPanel", wrapper, {0, 1}, {0, 0}, {l.spawn, l.spawn});
    Image(panel, "ui/panel", Color::White(), UIImage::Type::SLICED);
    Transition(panel, InType::grow, OutType::shrink, 0.25f);
    auto* logic = panel->AddComponent<SpawnPanel>();
    // On the desk the gauge is 124 - 28.8 = 95.2 wide, and half of the remainder, 14.4, becomes
    // its offset from the left, which centres it in the square panel.
    float gauge = l.spawn - l.margin * 1.2f;
    UIImage* icon = nullptr;
    UIImage* ring =
        Gauge(panel, {(l.spawn - gauge) * 0.5f, 0}, gauge, "ui/hud/dark_barracks", &icon, kCountdown);
    logic->spawnTime = Ref<UIImage>(ring);
    logic->spawnDarkBarracksIcon = Ref<UIImage>(icon);
    c.spawnPanel = Ref<SpawnPanel>(logic);
}

void BuildButtons(CanvasLogic& c, UILogic& ui, GameObject* wrapper, const Layout& l) {
    Ref<UILogic> uiRef(&ui);
    GameObject* pause = At("PauseButton", wrapper, {1, 1}, {-l.margin, -l.margin}, {l.button, l.button});
    Image(pause, "ui/button", Color::White(), UIImage::Type::SLICED);
    // The listener holds a reference and resolves it at each press, so a press finds either a live
    // UILogic or null, and on null does nothing.
    MakeButton(pause, [uiRef] {
        if (UILogic* u = uiRef.Get()) {
            u->PauseButton();
        }
    });
    Transition(pause, InType::grow, OutType::shrink, 0.25f);
    Decoration(At("Icon", pause, {0.5f, 0.5f}, {0, l.button * 0.03f}, {l.button * 0.55f, l.button * 0.55f}),
               "ui/icon_pause");
    c.pauseButton = ObjRef(pause);

    GameObject* speed = At("SpeedButton", wrapper, {1, 1}, {0, 0}, {l.button, l.button});
    UIImage* speedImage = Image(speed, "ui/button", Color::White(), UIImage::Type::SLICED);
    MakeButton(speed, [uiRef] {
        if (UILogic* u = uiRef.Get()) {
            u->SpeedButtonPressed();
        }
    });
    Transition(speed, InType::grow, OutType::shrink, 0.25f);
    Decoration(At("Icon", speed, {0.5f, 0.5f}, {0, l.button * 0.03f}, {l.button * 0.55f, l.button * 0.55f}),
               "ui/icon_speed");
    // Stretched over the button and 0.22 of its size larger, so it stands out by half of that on
    // each side: about 10.6 units around the desk's button of 96.
    GameObject* mark = UiObject("SpeedActive", speed, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                                {l.button * 0.22f, l.button * 0.22f});
    // The mark lies over the button, so it must let presses through or the speed could not be
    // switched back while it shows.
    Image(mark, "ui/hud/speed_on", Color::White(), UIImage::Type::SLICED)->raycastTarget = false;
    Transition(mark, InType::fade, OutType::fade, 0.2f);
    auto* speedLogic = speed->AddComponent<SpeedButton>();
    speedLogic->image = Ref<UIImage>(speedImage);
    speedLogic->speedActiveObject = ObjRef(mark);
    c.speedButton = ObjRef(speed);

    GameObject* clock = At("GameTime", wrapper, {1, 1}, {0, 0}, l.clock);
    Image(clock, "ui/panel", Color::White(), UIImage::Type::SLICED);
    Transition(clock, InType::fade, OutType::fade, 0.25f);
    // Every distance inside the clock derives from its height, so a change of `clock` in the table
    // keeps the proportions. On the desk the icon is 36 units high and the text ends 72 * 0.25 =
    // 18 units before the right edge.
    float iconSize = l.clock.y * 0.5f;
    Decoration(At("Icon", clock, {0, 0.5f}, {l.clock.y * 0.3f, 0}, {iconSize, iconSize}), "ui/hud/clock",
               kSoftText);
    GameObject* clockText =
        UiObject("Time", clock, {0, 0}, {1, 1}, {1, 0.5f}, {-l.clock.y * 0.25f, 0}, {-l.clock.y * 0.95f, 0});
    TextLabel* time = Text(clockText, l.clockFont, Color::White(), TextLabel::Align::RIGHT, true);
    time->wrap = false;
    time->text = "00:00";
    c.gameTime = Ref<TextLabel>(time);
    c.gameTimePanel = ObjRef(clock);
}

// Runs after the resource, spawn, warning and notification panels have been built: their
// references are followed here without a null check.
HudLayout* PlaceHud(CanvasLogic& c, GameObject* wrapper, const Layout& l, bool touch) {
    auto* hud = wrapper->AddComponent<HudLayout>();
    // Filled by position: margin, resources, spawn, button, clock.
    hud->sizes = {l.margin, l.resources, l.spawn, l.button, l.clock};
    // Touch keeps the speed button under the pause button, a thumb's reach, on any screen.
    hud->oneRowWhenRoom = !touch;
    // An object that is missing gives an empty reference instead of a failure. This covers the
    // objects passed as pointers, not the panels whose gameObject() is called first.
    auto rectOf = [](GameObject* g) {
        return Ref<RectTransform>(g != nullptr ? g->GetComponent<RectTransform>() : nullptr);
    };
    hud->wrapper = c.wrapperRect;
    hud->resources = rectOf(c.resourcePanel->gameObject());
    hud->spawn = rectOf(c.spawnPanel->gameObject());
    hud->clock = rectOf(c.gameTimePanel.Get());
    hud->speed = rectOf(c.speedButton.Get());
    hud->pause = rectOf(c.pauseButton.Get());
    hud->warning = rectOf(c.warningPanel->gameObject());
    hud->signs = rectOf(c.notificationPanel->gameObject());
    // The spawn panel, the speed button and the clock were made at {0, 0}; this first call gives
    // them their real places.
    hud->Place();
    return hud;
}

BaseSimpleEffectsUI* Flashing(GameObject* g) {
    return g->AddComponent<BaseSimpleEffectsUI>();
}

DescriptionPanel* BuildDescription(GameObject* menu, const Layout& l) {
    GameObject* panel = At("DescriptionPanel", menu, {0.5f, 0.5f}, {0, 0}, l.description);
    Image(panel, "ui/panel", Color::White(), UIImage::Type::SLICED);
    Transition(panel, InType::fade, OutType::fade, 0.15f);
    auto* d = panel->AddComponent<DescriptionPanel>();
    // The whole panel is one button, so a press anywhere on it counts. It has no transition, so
    // the panel does not change its look like a button when pointed at or pressed.
    MakeButton(panel, [ref = Ref<DescriptionPanel>(d)] {
        if (DescriptionPanel* p = ref.Get()) {
            p->Click();
        }
    })->transition = Button::Transition::NONE;
    float pad = l.margin;
    float w = l.description.x - 2 * pad;
    GameObject* title =
        UiObject("Title", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -pad * 0.8f}, {-2 * pad, l.titleFont * 1.3f});
    TextLabel* titleLabel = Text(title, l.titleFont, kTitleColor, TextLabel::Align::LEFT, true);
    titleLabel->wrap = false;
    titleLabel->bestFit = true;
    float costRow = l.costFont * 1.6f;
    float top = pad * 0.8f + l.titleFont * 1.4f;
    float requirementH = l.textFont * 2.6f;
    // The description takes the height that the other rows leave. On the desk: 330 - 66.8 for the
    // title - 48 for the price - 62.4 for the requirement - 33.6 of padding = 119.2. Larger fonts
    // in the table therefore shrink this box first, and with it the room for the text.
    float textH = l.description.y - top - costRow - requirementH - pad * 1.4f;
    GameObject* text =
        UiObject("Description", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * pad, textH});
    TextLabel* textLabel = Text(text, l.textFont, Color::White(), TextLabel::Align::LEFT);
    textLabel->verticalAlign = TextLabel::VAlign::TOP;
    textLabel->bestFit = true;
    // Starts right where the description ends, at 66.8 + 119.2 = 186 units from the top on the
    // desk, and ends 14.4 units above the price row.
    GameObject* requirement = UiObject("Requirement", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -(top + textH)},
                                       {-2 * pad, requirementH});
    TextLabel* requirementLabel = Text(requirement, l.textFont * 0.92f, kRequirement, TextLabel::Align::LEFT);
    requirementLabel->verticalAlign = TextLabel::VAlign::MIDDLE;
    requirementLabel->bestFit = true;
    // The title, the description and the requirement get their translation components but no words
    // here, as these depend on the building chosen.
    requirement->AddComponent<TextTranslationLabel>();
    title->AddComponent<TextTranslationLabel>();
    text->AddComponent<TextTranslationLabel>();
    d->titleText = Ref<TextLabel>(titleLabel);
    d->descriptionText = Ref<TextLabel>(textLabel);
    d->requirementText = Ref<TextLabel>(requirementLabel);
    d->requirementEffect = Ref<BaseSimpleEffectsUI>(Flashing(requirement));

    // The price: an icon and an amount per resource, in a row along the bottom.
    const char* icons[3] = {"ui/hud/seeds", "ui/hud/water", "ui/hud/nutrients"};
    const char* names[3] = {"CostSeeds", "CostWater", "CostNutrients"};
    // The row inside the padding is split in three: on the desk 422 / 3, about 140.7 units each.
    // An icon of 48 and the amount starting at 52.8 fit into it, with 4.8 units free before the
    // next icon.
    float cell = w / 3;
    for (int k = 0; k < 3; ++k) {
        float x = pad + cell * static_cast<float>(k);
        GameObject* icon =
            At(std::string(names[k]) + "Icon", panel, {0, 0}, {x, pad * 0.8f}, {costRow, costRow});
        UIImage* iconImage = Decoration(icon, icons[k]);
        GameObject* amount =
            At(names[k], panel, {0, 0}, {x + costRow * 1.1f, pad * 0.8f}, {cell - costRow * 1.2f, costRow});
        TextLabel* amountLabel = Text(amount, l.costFont, Color::White(), TextLabel::Align::LEFT, true);
        amountLabel->wrap = false;
        BaseSimpleEffectsUI* flash = Flashing(amount);
        // The index stands for the same resources as in `icons` and `names`, so arrays and
        // branches may only change together.
        if (k == 0) {
            d->buildSeedIcon = Ref<UIImage>(iconImage);
            d->costSeedsText = Ref<TextLabel>(amountLabel);
            d->costSeedsEffect = Ref<BaseSimpleEffectsUI>(flash);
        } else if (k == 1) {
            d->buildWaterIcon = Ref<UIImage>(iconImage);
            d->costWaterText = Ref<TextLabel>(amountLabel);
            d->costWaterEffect = Ref<BaseSimpleEffectsUI>(flash);
        } else {
            d->buildNutrientsIcon = Ref<UIImage>(iconImage);
            d->costNutrientsText = Ref<TextLabel>(amountLabel);
            d->costNutrientsEffect = Ref<BaseSimpleEffectsUI>(flash);
        }
    }
    d->descRect = Ref<RectTransform>(panel->GetComponent<RectTransform>());
    d->besideSize = l.description;
    d->sideMargin = l.margin;
    return d;
}

void BuildBuildMenu(CanvasLogic& c, GameObject* wrapper, const Layout& l) {
    GameObject* menuObject = At("BuildMenu", wrapper, {0.5f, 0.5f}, {0, 0}, {l.ring, l.ring});
    Transition(menuObject, InType::grow, OutType::shrink, 0.16f);
    auto* menu = menuObject->AddComponent<BuildMenu>();
    menu->rectTransform = Ref<RectTransform>(menuObject->GetComponent<RectTransform>());
    menu->checkSprite = "ui/build/check";
    menu->disabledCheckSprite = "ui/build/check_off";
    menu->lockedSprite = "ui/build/locked";
    Ref<BuildMenu> menuRef(menu);

    GameObject* background = Fill("Background", menuObject);
    // Between the buttons the ring lets presses through to the map, which closes the menu.
    Decoration(background, "ui/build/ring");
    Transition(background, InType::fade, OutType::fade, 0.16f);
    menu->backgroundObject = ObjRef(background);

    // A slot ties a building type to its picture, its place on the ring and, through a member
    // pointer, the field of BuildMenu that receives the button. A new button therefore needs a
    // field in BuildMenu and one row below.
    struct Slot {
        TileType type;
        const char* art;
        float angle; // degrees, counter-clockwise from the right
        Ref<BuildMenuButton> BuildMenu::*field;
    };
    // The six angles lie 60 degrees apart, so neighbouring centres are exactly one `ringRadius`
    // from each other: 152 units on the desk for buttons of 116, which keeps them from touching.
    const Slot slots[] = {
        {TileType::ROOTS, "roots", 90, &BuildMenu::rootButtonObject},
        {TileType::WATER_EXTRACTOR, "water_extractor", 30, &BuildMenu::waterButtonObject},
        {TileType::NUTRIENT_EXTRACTOR, "nutrient_extractor", -30, &BuildMenu::nutrientButtonObject},
        {TileType::SEEDER, "seeder", -90, &BuildMenu::seedButtonObject},
        {TileType::PROTECTOR, "protector", -150, &BuildMenu::protectorButtonObject},
        {TileType::BARRACKS, "barracks", 150, &BuildMenu::barrackButtonObject},
    };
    for (const Slot& s : slots) {
        // On the desk ROOTS at 90 degrees lands at (0, 152), straight above the middle, and
        // WATER_EXTRACTOR at 30 degrees at about (131.6, 76).
        float a = s.angle * kDeg2Rad;
        Vec2 at{std::cos(a) * l.ringRadius, std::sin(a) * l.ringRadius};
        GameObject* b = At(TileTypeName(s.type), menuObject, {0.5f, 0.5f}, at, {l.ringButton, l.ringButton});
        std::string art = std::string("ui/build/") + s.art;
        UIImage* img = Image(b, art);
        auto* button = b->AddComponent<BuildMenuButton>();
        MakeButton(b, [ref = Ref<BuildMenuButton>(button)] {
            if (BuildMenuButton* p = ref.Get()) {
                p->Click();
            }
        });
        button->tileToBuild = s.type;
        // Each button needs three pictures whose names come from one stem, as in
        // "ui/build/seeder", "ui/build/seeder_dear" and "ui/build/seeder_off".
        button->originalSprite = art;
        button->originalUnaffordableSprite = art + "_dear";
        button->originalDisabledSprite = art + "_off";
        button->image = Ref<UIImage>(img);
        button->menu = menuRef;
        (menu->*s.field) = Ref<BuildMenuButton>(button);
    }

    // Built after the buttons, so that it is drawn over them where they meet.
    DescriptionPanel* d = BuildDescription(menuObject, l);
    d->menu = menuRef;
    d->menuRect = menu->rectTransform;
    menu->descriptionPanel = Ref<DescriptionPanel>(d);

    // A protector's reach, on the map around the tile: as far as it shoots, in either direction.
    const LevelContent& content = LevelContent::Shared();
    // Created without a parent, so it belongs to the map and not to the canvas: hiding or scaling
    // the canvas leaves it as it is, and the menu holds the reference through which it is reached.
    GameObject* range = GameObject::Create("ProtectorRange");
    auto* sprite = range->AddComponent<SpriteRenderer>();
    sprite->sprite = "ui/build/range";
    sprite->sortingOrder = 30000;
    // The configured range counts tiles and is turned into map units by the tile's width: a range
    // of 3 with tiles 1.5 wide gives a scale of 4.5. Both axes get the same scale.
    float reach = static_cast<float>(content.levelConfig->protector_range) * content.uiConfig->tileSizeX;
    range->localScale = {reach, reach, 1};
    auto* fade = range->AddComponent<BaseTransition2D>();
    fade->transitionInTime = fade->transitionOutTime = 0.2f;
    // The fade does not follow the scaled time of the game, so it takes its 0.2 seconds at any
    // game speed.
    fade->useScaledTime = false;
    range->SetActive(false);
    menu->protectorRange = ObjRef(range);
    c.buildMenu = Ref<BuildMenu>(menu);
}

void BuildNotice(CanvasLogic& c, GameObject* wrapper, const Layout& l, bool touch) {
    // Touch: across the screen between the margins, as wide as a phone is.
    GameObject* notice = touch ? UiObject("SaveNotice", wrapper, {0, 0}, {1, 0}, {0.5f, 0}, {0, l.margin},
                                          {-2 * l.margin, l.notice.y})
                               : At("SaveNotice", wrapper, {0.5f, 0}, {0, l.margin}, l.notice);
    Image(notice, "ui/hud/notice", Color::White(), UIImage::Type::SLICED);
    Transition(notice, InType::up, OutType::down, 0.3f);
    float icon = l.notice.y * 0.5f;
    Decoration(At("Icon", notice, {0, 0.5f}, {l.notice.y * 0.3f, 0}, {icon, icon}), "ui/hud/alert");
    // On the desk the text starts at 84 * 0.95 = 79.8, clear of the icon that ends at 67.2, and
    // stops 21 units before the right edge. The width is given as a difference from the notice's,
    // so it follows the wider or narrower notice on touch.
    GameObject* text = UiObject("Text", notice, {0, 0}, {1, 1}, {0, 0.5f}, {l.notice.y * 0.95f, 0},
                                {-l.notice.y * 1.2f, -l.margin});
    TextLabel* label = Translated(text, ConfigTexts::Shared().Get(TextKey::Hud_SaveFailed), l.noticeFont,
                                  Color::White(), TextLabel::Align::LEFT);
    label->bestFit = true;
    auto* follow = notice->AddComponent<SaveNotice>();
    // The same height above the lower edge as the notice is built at; the two should change
    // together.
    follow->rest = l.margin;
    c.saveNotice = Ref<SaveNotice>(follow);
    // Up only once a save has failed.
    notice->SetActive(false);
}

// A screen of another part of the interface: the place where it goes, over the whole wrapper.
template <class T>
T* PlaceOf(const char* name, GameObject* wrapper) {
    GameObject* g = Fill(name, wrapper);
    Transition(g, InType::fade, OutType::fade, 0.3f);
    return g->AddComponent<T>();
}

} // namespace

CanvasLogic* CanvasBuilder::Build(UILogic& ui, bool touch) {
    // The sizes stay fixed for the life of this canvas; the other kind of screen needs a canvas of
    // its own.
    const Layout& l = touch ? kTouch : kDesk;
    GameObject* root = GameObject::Create(touch ? "MobileCanvas" : "PcCanvas");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->referenceResolution = l.reference;
    // Halfway between following the width and following the height, so neither side alone decides
    // the scale.
    canvas->matchWidthOrHeight = 0.5f;
    auto* rootFade = root->AddComponent<BaseTransitionUI>();
    rootFade->transitionInTime = rootFade->transitionOutTime = 0.3f;
    auto* c = root->AddComponent<CanvasLogic>();
    c->canvasRect = Ref<Canvas>(canvas);
    // Pinned to the lower left corner with the reference size, not stretched over the canvas;
    // CanvasLogic receives its rectangle just below.
    GameObject* wrapper = UiObject("Wrapper", root, {0, 0}, {0, 0}, {0, 0}, {0, 0}, l.reference);
    c->wrapper = ObjRef(wrapper);
    c->wrapperRect = Ref<RectTransform>(wrapper->GetComponent<RectTransform>());

    // Drawn in this order: the HUD, the build menu over it, then the screens over both.
    BuildResources(*c, wrapper, l);
    BuildSpawn(*c, wrapper, l);
    BuildButtons(*c, ui, wrapper, l);
    c->notificationPanel = Ref<NotificationPanel>(TutorialCanvas::BuildNotifications(wrapper, touch));
    // The layout comes before the warning and the tutorial, since both builders are handed a
    // reference to it.
    LessonLayout* lessons = TutorialCanvas::BuildLayout(wrapper, touch);
    c->warningPanel = Ref<WarningPanel>(TutorialCanvas::BuildWarning(wrapper, *lessons));
    // The layer for the hints is made before the build menu and so lies under it, while the
    // tutorial that uses it is built after the menu.
    GameObject* hints = TutorialCanvas::BuildHintLayer(wrapper);
    BuildBuildMenu(*c, wrapper, l);
    BuildNotice(*c, wrapper, l, touch);
    // Over the build menu: its arrows point at the menu's buttons.
    c->tutorialPanel = Ref<TutorialPanel>(TutorialCanvas::BuildTutorial(wrapper, hints, *lessons, touch));
    // Must come before the screens below: their builders are not told about touch, so the kit has
    // to know it already.
    MenuKit::SetTouch(touch);
    c->pausePanel = Ref<PausePanel>(LevelScreens::BuildPause(wrapper));
    // The screens around play: the end of a level, the menus, the loading screen over all.
    c->victoryPanel = Ref<VictoryPanel>(LevelScreens::BuildVictory(wrapper));
    c->defeatPanel = Ref<DefeatPanel>(LevelScreens::BuildDefeat(wrapper));
    c->mainMenuPanel = Ref<MainMenuPanel>(MainMenuScreens::Build(wrapper));
    c->loadingPanel = Ref<LoadingPanel>(LevelScreens::BuildLoading(wrapper));
    SocialScreens::Build(*c, wrapper);
    // The HUD is laid out only now, when the panels it arranges exist.
    HudLayout* hud = PlaceHud(*c, wrapper, l, touch);
    // The fewest units the canvas may have: room for the HUD's two rows and the save notice
    // across, for the build menu's ring up, and for the lessons' cards as the screen has them. A
    // window narrower or flatter than that gets smaller units instead of panels over one another.
    float notice = touch ? 0.f : l.notice.x + 2 * l.margin;
    lessons->canvas = Ref<Canvas>(canvas);
    // On the desk the notice asks for 980 + 48 = 1028 units across, and the height is the larger
    // of 430 + 48 = 478 and 420 + 48 = 468. On touch the notice stretches with the screen and asks
    // for nothing, and the height is the larger of 656 and 616.
    lessons->baseMinimum = {std::max(hud->TwoRowsWidth(), notice),
                            std::max(l.ring + 2 * l.margin, l.pause.y + 2 * l.margin)};
    // Placing needs the canvas and the minimum set just above, so it comes after both.
    lessons->Place();
    c->lessonLayout = Ref<LessonLayout>(lessons);
    // The canvas is handed over hidden, so whoever called Build has to activate it. The switch
    // comes last, when every part is attached and placed.
    root->SetActive(false);
    return c;
}

} // namespace sw
