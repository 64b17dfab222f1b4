/*
 * Builds the demo scene in code: the camera, an isometric map with its structures and units, and
 * the interface over it. Registering stores the click log's path and hands the engine a builder,
 * which runs when the scene is loaded. One DemoPanel is made early and collects references to
 * tiles, gauges, labels and effects as they are created, and it runs them afterwards. The reports
 * print the button's place, the camera and the clicks as lines of text for whoever watches the
 * output.
 */
#include "platform/sdl/demo/DemoScene.h"

#include "platform/base/Random.h"
#include "platform/draw/Animator.h"
#include "platform/draw/Camera.h"
#include "platform/draw/ParticleSystem.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/demo/DemoCameraControl.h"
#include "platform/sdl/demo/DemoPanel.h"
#include "platform/sdl/demo/DemoWalker.h"
#include "platform/system/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sw {

namespace {

// Odd, so there is a middle tile: 11 / 2 = 5 puts the sage at (5, 5).
constexpr int kGrid = 11;
constexpr int kLayerGround = 0;
constexpr int kLayerDecals = 1;
constexpr int kLayerObjects = 2;

// Steps in i go right and up, steps in j left and up, each by half a tile. Tile (5, 5) lies at (0,
// 2.5) and (6, 5) at (0.5, 2.75).
Vec2 TileCentre(int i, int j) {
    return {(static_cast<float>(i) - static_cast<float>(j)) * 0.5f,
            (static_cast<float>(i) + static_cast<float>(j)) * 0.25f};
}

// Things lower on the screen get a higher order and so cover those behind them: y = 2.5 gives 9975
// and y = 2.75 gives 9973. Rows of tiles lie 2 or 3 apart, which leaves room for a structure at +
// 1 over its stem.
int OrderOf(float y) {
    return 10000 - static_cast<int>(std::floor(10 * y));
}

Color Hex(const char* hex) {
    Color c;
    Color::FromHex(hex, c);
    return c;
}

// Returns the renderer, so callers can reach the new object through it and add more components.
SpriteRenderer* AddSprite(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 at,
                          int layer, int order, Color tint = Color::White()) {
    GameObject* g = GameObject::Create(name, parent);
    g->localPosition = {at.x, at.y, 0};
    auto* s = g->AddComponent<SpriteRenderer>();
    s->sprite = sprite;
    s->color = tint;
    s->sortingLayer = layer;
    s->sortingOrder = order;
    return s;
}

// A building: its stem, then the structure itself, animated.
void AddStructure(GameObject* map, int i, int j, const std::string& sprite, Color tint, Color trunk,
                  const std::string& controller = "structure", bool withTrunk = true) {
    Vec2 p = TileCentre(i, j);
    // Stem and structure stand at the same point, so the order alone puts the structure in front.
    int order = OrderOf(p.y);
    if (withTrunk) {
        AddSprite(map, sprite + "-trunk", "structures/trunk", p, kLayerObjects, order, trunk);
    }
    SpriteRenderer* s = AddSprite(map, sprite, "structures/" + sprite, p, kLayerObjects, order + 1, tint);
    auto* anim = s->gameObject()->AddComponent<Animator>();
    // The controller comes first because the next call plays its current state. The offset there
    // runs from 0 to -0.75 by tile: (5, 5) has 50 % 6 = 2 and gets -0.3, (7, 5) has 64 % 6 = 4 and
    // gets -0.6.
    anim->SetController(controller);
    // Not all at once: each building settles at its own moment.
    anim->Play(anim->CurrentState(), -0.15f * static_cast<float>((i * 7 + j * 3) % 6));
}

// Anchors are fractions of the parent. Where they coincide `size` is the size itself; where they
// are apart it is added to the span between them, so -64 across a parent 640 wide makes 576.
GameObject* UiObject(const std::string& name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                     Vec2 position, Vec2 size) {
    GameObject* g = GameObject::Create(name, parent);
    auto* rt = g->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return g;
}

UIImage* AddImage(GameObject* g, const std::string& sprite, Color c = Color::White(),
                  UIImage::Type type = UIImage::Type::SIMPLE) {
    auto* img = g->AddComponent<UIImage>();
    img->sprite = sprite;
    img->color = c;
    img->type = type;
    return img;
}

TextLabel* AddText(GameObject* g, const std::string& text, float size, Color c, TextLabel::Align align,
                   const std::string& language = "en") {
    auto* t = g->AddComponent<TextLabel>();
    t->text = text;
    t->fontSize = size;
    t->color = c;
    t->align = align;
    t->language = language;
    return t;
}

struct LanguageLine {
    const char* code;
    const char* name;
    const char* text;
};

// The position here is the index that LanguageCode and LanguageObjectName take, and also the row
// in the panel.
const LanguageLine kLines[DemoScene::kLanguageCount] = {
    {"en", "English", "The sage spreads its roots"},
    {"es", "Español", "El sabio extiende sus raíces"},
    {"zh", "中文", "智者伸展它的根须"},
    {"ja", "日本語", "賢者は根を広げる"},
    {"ru", "Русский", "Мудрец пускает корни"},
    {"ko", "한국어", "현자가 뿌리를 뻗는다"},
    {"fr", "Français", "Le sage étend ses racines"},
};

// Keeps the path for the scene builder, which captures nothing and reads it each time the scene is
// built. Being local to the function, it is created on first use.
std::string& ClickLog() {
    static std::string path;
    return path;
}

} // namespace

// `i` must be from 0 to kLanguageCount - 1; it isn't checked.
const char* DemoScene::LanguageCode(int i) {
    return kLines[i].code;
}

// Build gives the sentence labels these names, so a label can be found by language: index 3 is
// "Line-ja".
std::string DemoScene::LanguageObjectName(int i) {
    return std::string("Line-") + kLines[i].code;
}

void DemoScene::Register(const std::string& clickLog) {
    // Stored before the scene is registered, so the path is there however soon the builder runs. A
    // later call replaces it for later builds.
    ClickLog() = clickLog;
    Engine::Get().Scenes().Register(kName, [] { Build(ClickLog()); });
}

// Order matters in places: the panel logic exists before the tiles and widgets that are added to
// it, and parents exist before their children. The screen's shape is read once, here, and decides
// both the camera's framing and the panel's place.
void DemoScene::Build(const std::string& clickLog) {
    Engine::Get().GetTime().targetFrameRate = 60;

    // --- camera ---
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    // Wide screens show the heart of the map right of the panel; tall ones the whole width of
    // the map above the panel.
    bool portrait = Screen::Height() > Screen::Width();
    Vec2 centre = TileCentre(kGrid / 2, kGrid / 2);
    auto* cam = camObj->AddComponent<Camera>();
    // Dividing by the aspect keeps the visible width the same on every tall screen: an aspect of
    // 0.5 gives size 6, one of 0.6 gives 5.
    cam->orthographicSize = portrait ? 3.f / cam->Aspect() : 2.9f;
    // On tall screens the camera sits below the map's middle, which lifts the map on the screen;
    // on wide ones it sits to the left, which moves the map right.
    camObj->localPosition = {portrait ? centre.x : centre.x - 0.9f,
                             portrait ? centre.y - 0.3f * cam->orthographicSize : centre.y + 0.1f, -10};
    cam->backgroundColor = Hex("#1b2a33");
    camObj->AddComponent<DemoCameraControl>();

    // --- the map ---
    GameObject* map = GameObject::Create("Map");
    // On an object of its own, outside the map and the canvas, and made before the tile loop that
    // fills its ground list.
    auto* panelLogic = GameObject::Create("DemoLogic")->AddComponent<DemoPanel>();
    panelLogic->clickLog = clickLog;
    // The first entry is the one shown at the start, so it matches the season label's first text
    // below.
    panelLogic->palettes = {
        {"Spring", Hex("#8fd46a"), Hex("#ecd79c"), Hex("#5d4c80")},
        {"Summer", Hex("#b9d957"), Hex("#f0c97a"), Hex("#6a4a78")},
        {"Autumn", Hex("#e0a245"), Hex("#d9b48a"), Hex("#56406e")},
        {"Winter", Hex("#d8ecf2"), Hex("#c9d3dc"), Hex("#4a4a70")},
    };
    for (int i = 0; i < kGrid; ++i) {
        for (int j = 0; j < kGrid; ++j) {
            Vec2 p = TileCentre(i, j);
            SpriteRenderer* s = AddSprite(map, "Tile", "tiles/ground", p, kLayerGround, OrderOf(p.y));
            auto* col = s->gameObject()->AddComponent<PolygonCollider2D>();
            // The same 1 by 0.5 diamond that TileCentre steps by, so neighbouring colliders meet
            // at their edges without overlapping.
            col->SetDiamond(1, 0.5f);
            // Distances are counted in steps along i and j. (7, 6) is 3 from the sage and becomes
            // grass, (8, 9) is 3 from the far corner and becomes dark, and (7, 7) is 4 and 6 away
            // and stays desert. The two centres are 10 steps apart, so the areas can't overlap.
            int dSage = std::abs(i - kGrid / 2) + std::abs(j - kGrid / 2);
            int dDark = std::abs(i - (kGrid - 1)) + std::abs(j - (kGrid - 1));
            int kind = dDark <= 3 ? 2 : (dSage <= 3 ? 0 : 1);
            // The tile is still white here; it gets its colour when the panel's Start applies the
            // palette.
            panelLogic->ground.push_back({Ref<SpriteRenderer>(s), kind, Random::Range(0.93f, 1.03f)});
        }
    }

    // roots from the sage to its buildings (pieces toward each neighbour)
    auto rootsAt = [&](int i, int j, std::initializer_list<const char*> pieces) {
        Vec2 p = TileCentre(i, j);
        for (const char* piece : pieces) {
            // All pieces of a tile share one place and order, and the decal layer keeps them over
            // the ground and under the structures.
            AddSprite(map, "Root", std::string("roots/") + piece, p, kLayerDecals, OrderOf(p.y),
                      Hex("#f3e7d3"));
        }
    };
    int c = kGrid / 2;
    // Going up in i is "ne" and up in j is "nw", so a link needs a piece from both its tiles: "ne"
    // here meets "sw" on (c + 1, c). Moving a building means changing the pieces on both sides.
    rootsAt(c, c, {"center", "ne", "sw", "nw", "se"});
    rootsAt(c + 1, c, {"sw", "ne"});
    rootsAt(c + 2, c, {"sw", "center"});
    rootsAt(c - 1, c, {"ne", "sw"});
    rootsAt(c - 2, c, {"ne", "center"});
    rootsAt(c, c + 1, {"se", "nw"});
    rootsAt(c, c + 2, {"se", "center"});
    rootsAt(c, c - 1, {"nw", "se"});
    // The extra "ne" leads on to the barracks, which hang off this tile and not off the sage.
    rootsAt(c, c - 2, {"nw", "center", "ne"});
    rootsAt(c + 1, c - 2, {"sw", "center"});

    // deposits
    auto deposit = [&](int i, int j, const char* kind, const char* tint) {
        Vec2 p = TileCentre(i, j);
        // On the same layer as the roots; the order from y sorts the two among themselves.
        AddSprite(map, "Deposit", std::string("deposits/") + kind, p, kLayerDecals, OrderOf(p.y), Hex(tint));
    };
    deposit(2, 3, "water", "#8fd3ff");
    deposit(8, 2, "seeds", "#ffe07a");
    deposit(1, 7, "nutrients", "#ff9f7a");
    deposit(7, 7, "purify", "#c9f7ff");
    deposit(3, 1, "seeds", "#ffe07a");

    Color trunk = Hex("#b08a64");
    // The positions repeat those of the root pieces above, so the two lists must change together.
    AddStructure(map, c, c, "sage", Hex("#7fd06a"), trunk, "tree");
    AddStructure(map, c + 2, c, "water_extractor", Hex("#7cc7f2"), trunk);
    AddStructure(map, c - 2, c, "nutrient_extractor", Hex("#f08f6b"), trunk);
    AddStructure(map, c, c + 2, "seeder", Hex("#ffd869"), trunk);
    AddStructure(map, c, c - 2, "protector", Hex("#9be3d0"), trunk);
    AddStructure(map, c + 1, c - 2, "barracks", Hex("#d6f0a0"), trunk);
    // The purifier and the altar stand on tiles without roots, so they get no stem.
    AddStructure(map, c - 2, c - 3, "purifier", Hex("#c9f7ff"), trunk, "structure", false);
    AddStructure(map, 1, 9, "altar", Hex("#ffe9a8"), trunk, "structure", false);
    Color dark = Hex("#a58ad6");
    // The far corner is the centre of the dark ground, and the next two structures are two steps
    // from it, still on dark tiles.
    AddStructure(map, kGrid - 1, kGrid - 1, "dark_sage", Hex("#8f6fc9"), Hex("#5b4670"), "tree");
    AddStructure(map, kGrid - 3, kGrid - 1, "dark_barracks", dark, Hex("#5b4670"));
    AddStructure(map, kGrid - 1, kGrid - 3, "dark_protector", dark, Hex("#5b4670"));
    AddStructure(map, kGrid - 2, 6, "dark_altar", dark, Hex("#5b4670"), "structure", false);

    // the sage's sparkle and the burst the button sets off
    Vec2 sageAt = TileCentre(c, c);
    GameObject* sparkle = GameObject::Create("Sparkle", map);
    sparkle->localPosition = {sageAt.x, sageAt.y + 0.7f, 0};
    auto* sp = sparkle->AddComponent<ParticleSystem>();
    sp->SetEmitter("sparkle");
    sp->sortingLayer = kLayerObjects;
    // The sage itself is at + 1, so the sparkle at + 2 and the burst at + 3 both show in front of
    // it.
    sp->sortingOrder = OrderOf(sageAt.y) + 2;
    GameObject* burstObj = GameObject::Create("Burst", map);
    burstObj->localPosition = {sageAt.x, sageAt.y + 0.9f, 0};
    auto* burst = burstObj->AddComponent<ParticleSystem>();
    // The burst waits for DemoPanel::Click to play it.
    burst->playOnAwake = false;
    burst->SetEmitter("burst");
    burst->sortingLayer = kLayerObjects;
    burst->sortingOrder = OrderOf(sageAt.y) + 3;
    panelLogic->burst = Ref<ParticleSystem>(burst);

    // units
    auto unit = [&](const char* sprite, Vec2 from, Vec2 to, const std::string& controller) -> Animator* {
        GameObject* g = GameObject::Create(sprite, map);
        auto* s = g->AddComponent<SpriteRenderer>();
        s->sprite = std::string("units/") + sprite;
        s->sortingLayer = kLayerObjects;
        // Taken from the starting tile, one above what a stem on that tile would have.
        s->sortingOrder = OrderOf(from.y) + 1;
        g->localPosition = {from.x, from.y, 0};
        Animator* a = nullptr;
        // An empty controller name leaves the unit without an Animator, and the result is then
        // nullptr.
        if (!controller.empty()) {
            a = g->AddComponent<Animator>();
            a->SetController(controller);
        }
        // Equal ends mean a unit that stands still, so it gets no walker.
        if (!(from == to)) {
            auto* w = g->AddComponent<DemoWalker>();
            w->from = from;
            w->to = to;
        }
        return a;
    };
    // Only this soldier is kept: it is the one that cheers at a click.
    Animator* soldier = unit("soldier", TileCentre(c + 1, c - 1), TileCentre(c + 3, c - 1), "soldier");
    unit("soldier", TileCentre(c - 1, c + 1), TileCentre(c - 1, c + 3), "soldier");
    unit("heavy", TileCentre(c + 3, c - 3), TileCentre(c + 3, c - 3), "");
    unit("dark_soldier", TileCentre(kGrid - 3, kGrid - 2), TileCentre(kGrid - 5, kGrid - 2), "");
    unit("dark_heavy", TileCentre(kGrid - 2, kGrid - 4), TileCentre(kGrid - 2, kGrid - 4), "");
    panelLogic->cheering = Ref<Animator>(soldier);

    // --- the interface ---
    GameObject* canvasObj = GameObject::Create("Canvas");
    auto* canvas = canvasObj->AddComponent<Canvas>();
    canvas->referenceResolution = {1920, 1080};
    canvas->matchWidthOrHeight = 0.5f;
    // The size is only a start; DemoPanel::Update refits the wrapper to the safe area on each
    // update. What hangs under it is thereby kept clear of notches and bars.
    GameObject* wrapper = UiObject("SafeArea", canvasObj, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1920, 1080});
    panelLogic->wrapper = Ref<RectTransform>(wrapper->GetComponent<RectTransform>());

    // resources, top left
    GameObject* res = UiObject("Resources", wrapper, {0, 1}, {0, 1}, {0, 1}, {28, -28}, {660, 116});
    AddImage(res, "ui/panel", Color::White(), UIImage::Type::SLICED);
    const char* icons[3] = {"ui/icon_seeds", "ui/icon_water", "ui/icon_nutrients"};
    const char* ringColors[3] = {"#ffd869", "#6fc3f5", "#f08f6b"};
    for (int k = 0; k < 3; ++k) {
        // Columns start at 24, 236 and 448; the last amount ends at 448 + 94 + 110 = 652, inside
        // the panel's 660.
        float x = 24 + 212.f * static_cast<float>(k);
        GameObject* ringBack = UiObject("RingBack", res, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {x, 0}, {84, 84});
        // A faint full ring as the track; the coloured one comes after it with the same rect and
        // fills over it.
        AddImage(ringBack, "ui/ring", Color(1, 1, 1, 0.12f));
        GameObject* ring = UiObject("Ring", res, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {x, 0}, {84, 84});
        UIImage* r = AddImage(ring, "ui/ring", Hex(ringColors[k]), UIImage::Type::FILLED);
        r->fillMethod = UIImage::FillMethod::RADIAL360;
        r->fillOrigin = 2;
        // Rings, amounts and bars are each added once per round, so index k means the same
        // resource in all three lists, as DemoPanel::Update expects.
        panelLogic->rings.push_back(Ref<UIImage>(r));
        GameObject* icon = UiObject("Icon", ring, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {54, 54});
        AddImage(icon, icons[k]);
        GameObject* amount =
            UiObject("Amount", res, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {x + 94, 14}, {110, 50});
        // The same 12 that DemoPanel::Update counts up from, so the first update doesn't change
        // the number.
        TextLabel* t = AddText(amount, "12", 38, Color::White(), TextLabel::Align::LEFT);
        t->bold = true;
        panelLogic->amounts.push_back(Ref<TextLabel>(t));
        GameObject* barBack =
            UiObject("BarBack", res, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {x + 94, -22}, {100, 18});
        AddImage(barBack, "ui/bar_back", Color::White(), UIImage::Type::SLICED);
        // Anchored to all sides with no size of its own, so it covers the back exactly; the fill
        // amount alone sets the visible length.
        GameObject* bar = UiObject("Bar", barBack, {0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0});
        UIImage* b = AddImage(bar, "ui/bar_fill", Hex(ringColors[k]), UIImage::Type::FILLED);
        b->fillMethod = UIImage::FillMethod::HORIZONTAL;
        panelLogic->bars.push_back(Ref<UIImage>(b));
    }

    // the panel with the languages and the button, left
    GameObject* panel =
        portrait ? UiObject("Panel", wrapper, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 28}, {640, 720})
                 : UiObject("Panel", wrapper, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {28, -40}, {640, 720});
    AddImage(panel, "ui/panel", Color::White(), UIImage::Type::SLICED);
    GameObject* title = UiObject("Title", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -26}, {-64, 70});
    TextLabel* tl = AddText(title, "Sagewood", 54, Hex("#e9ffe0"), TextLabel::Align::LEFT);
    tl->bold = true;
    // Shares the top strip with the title, which is aligned left while this is aligned right.
    GameObject* seasonObj = UiObject("Season", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-64, 44});
    TextLabel* seasonLabel = AddText(seasonObj, "Spring", 30, Hex("#a8d8b0"), TextLabel::Align::RIGHT);
    panelLogic->season = Ref<TextLabel>(seasonLabel);
    for (int k = 0; k < kLanguageCount; ++k) {
        // Rows go down by 58: the first starts at -112, the seventh at -460 and ends at -510. The
        // button's top is at -720 + 136 = -584, so one more row would still fit above it.
        float y = -112 - 58.f * static_cast<float>(k);
        GameObject* code = UiObject("Code", panel, {0, 1}, {0, 1}, {0, 1}, {32, y}, {150, 50});
        // The language goes with the text because the characters alone don't settle it: Chinese
        // and Japanese share many of them.
        AddText(code, kLines[k].name, 24, Hex("#8fb89a"), TextLabel::Align::LEFT, kLines[k].code);
        // From x = 186 the width is 640 - 218 = 422, which ends at 608 and leaves the same margin
        // of 32 as on the left.
        GameObject* line =
            UiObject(LanguageObjectName(k), panel, {0, 1}, {1, 1}, {0, 1}, {186, y}, {-218, 50});
        TextLabel* t =
            AddText(line, kLines[k].text, 30, Color::White(), TextLabel::Align::LEFT, kLines[k].code);
        // Without wrapping each sentence stays on one line, and best fit shrinks a long one to the
        // box.
        t->wrap = false;
        t->bestFit = true;
    }
    // Centred 120 left of the middle, the button spans 50 to 350 of the panel's 640; the counter
    // spans 360 to 600 beside it.
    GameObject* buttonObj =
        UiObject("GrowButton", panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-120, 40}, {300, 96});
    AddImage(buttonObj, "ui/button", Color::White(), UIImage::Type::SLICED);
    auto* button = buttonObj->AddComponent<Button>();
    button->highlightedColor = {1.18f, 1.18f, 1.12f, 1};
    panelLogic->button = Ref<Button>(button);
    // Stretched over the button and raised by 4 units, so it follows the button's size.
    GameObject* label = UiObject("Label", buttonObj, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 4}, {0, 0});
    TextLabel* bl = AddText(label, "Grow", 40, Color::White(), TextLabel::Align::CENTER);
    bl->bold = true;
    GameObject* counterObj =
        UiObject("Counter", panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {160, 64}, {240, 48});
    // Worded as DemoPanel::Click words it, so the first click changes only the number and the
    // plural.
    panelLogic->counter =
        Ref<TextLabel>(AddText(counterObj, "Grown 0 times", 28, Hex("#cfe8d4"), TextLabel::Align::LEFT));
}

// Gives the centre in pixels counted from the top left, as window events are. False, with `x` and
// `y` left as they were, when there is no such object or it has no rect.
bool DemoScene::ButtonCentre(float& x, float& y) {
    GameObject* g = Engine::Get().Find("GrowButton");
    auto* rt = g != nullptr ? g->GetComponent<RectTransform>() : nullptr;
    if (rt == nullptr) {
        return false;
    }
    Rect r = rt->ScreenRect();
    x = r.x + r.width * 0.5f;
    // The rect counts y from the bottom: with a screen 1080 high, a button at 300 and 96 high has
    // its centre at 1080 - 348 = 732.
    y = static_cast<float>(Screen::Height()) - (r.y + r.height * 0.5f);
    return true;
}

// Needs the scene built, as it looks up the button and the main camera; the line of whichever
// isn't found is left out.
void DemoScene::ReportStart() {
    float x = 0, y = 0;
    if (ButtonCentre(x, y)) {
        std::printf("demo: button at %d %d\n", static_cast<int>(x), static_cast<int>(y));
    }
    if (Camera* cam = Camera::Main()) {
        Vec3 p = cam->gameObject()->Position();
        std::printf("demo: camera start %.3f %.3f size %.3f\n", p.x, p.y, cam->orthographicSize);
    }
    // Output to a pipe is buffered, so without this a reader could wait for the lines until the
    // program ends.
    std::fflush(stdout);
}

// Prints the camera in the same form as the start line but without the word "start", so the two
// can be told apart and compared to see how far it moved or zoomed.
void DemoScene::Report() {
    if (Camera* cam = Camera::Main()) {
        Vec3 p = cam->gameObject()->Position();
        std::printf("demo: camera %.3f %.3f size %.3f\n", p.x, p.y, cam->orthographicSize);
    }
    if (auto* panel = Engine::Get().FindObjectOfType<DemoPanel>()) {
        std::printf("demo: clicks %d\n", panel->Clicks());
    }
    std::fflush(stdout);
}

} // namespace sw
