/*
 * Builds the tutorial's cards and arrows, the edge signs, the arrival warning and the map's
 * reminder arrows, and hands references to them to the panels that run them. The helpers in the
 * unnamed namespace each make one kind of object; cards, flashes and arrows end hidden and added
 * to the LessonLayout, which sizes them, so their rectangles and text sizes are only placeholders
 * here. BuildLayout and BuildHintLayer therefore come before BuildTutorial, which takes both
 * results. Among siblings the order of creation is the order of drawing. RegisterTemplates only
 * hands over builders, which make a sign or a damage arrow when one is asked for.
 */
#include "scene/TutorialCanvas.h"

#include "core/LevelContent.h"
#include "core/SortingLayer.h"
#include "core/config/ConfigUI.h"
#include "foundation/BaseSimpleEffectsUI.h"
#include "foundation/BaseTransition2D.h"
#include "foundation/BaseTransitionUI.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "scene/UiRects.h"
#include "text/ConfigTexts.h"
#include "text/TextKey.h"
#include "text/TextTranslationLabel.h"
#include "ui/AlertMarker.h"
#include "ui/BobbingArrow.h"
#include "ui/EnemyMarkerView.h"
#include "ui/LessonLayout.h"
#include "ui/NotificationPanel.h"
#include "ui/ReminderPanel.h"
#include "ui/TutorialPanel.h"
#include "ui/WarningPanel.h"

#include <algorithm>
#include <functional>
#include <string>

namespace sw {

namespace {

using InType = BaseTransitionUI::TransitionUIInType;
using OutType = BaseTransitionUI::TransitionUIOutType;

using Sizes = LessonLayout::Sizes;
using Kind = LessonLayout::Kind;

// A desk's sizes: a 1920 x 1080 screen seen from arm's length; a tablet's too.
const Sizes kDesk{24,        {1080, 150}, 108,         30,  {1080, 300}, 140, 31,
                  {380, 92}, 34,          {1040, 420}, 128, {820, 112},  36,  false};
// A phone's: a 1080 x 1920 phone held upright; text and targets sized for a hand.
const Sizes kHand{28,         {1020, 250}, 150,         40,  {1020, 520}, 170, 40,
                  {560, 140}, 48,          {1020, 760}, 160, {1020, 150}, 42,  true};
// How far down the HUD's top rows reach on each canvas.
constexpr float kDeskHudTop = 170;
// In canvas units from the top edge. BuildLayout gives it to the cards' layout and
// BuildNotifications cuts the same strip off the signs' area, so a change here moves both.
constexpr float kTouchHudTop = 300;

// Each channel is the hex byte divided by 255: e9 is 233, and 233 / 255 = 0.914.
const Color kText{0.914f, 1.f, 0.878f, 1};     // #e9ffe0
const Color kSage{1.f, 0.827f, 0.361f, 1};     // #ffd35c, the tree's gold
// Shared by the dark sage's hint and its dialog, so that both show the same picture; kPurifier
// does the same for the purifier's two cards.
const Color kDark{0.647f, 0.541f, 0.839f, 1};  // #a58ad6, the dark side's violet
const Color kPurifier{0.788f, 0.969f, 1.f, 1}; // #c9f7ff

// A card's picture: the build menu's own button for a structure the lesson asks for, so that the
// player finds it again in the menu.
struct Icon {
    // Kept as a bare pointer and turned into a string when the card is built: it must not be null
    // and must live until then. The callers here pass literals.
    const char* sprite;
    // Card copies it into the image's colour. Pictures from the "ui/" folders keep the white
    // default here, while those from "structures/" are given a colour.
    Color tint = Color::White();
};
const Color kWarningText{0.902f, 0.839f, 1.f, 1}; // #e6d6ff

using ui_rects::At;
using ui_rects::Fill;
using ui_rects::UiObject;

// Adds a picture to an object that already has its rectangle. The type also settles the
// proportions: a SIMPLE image keeps the sprite's own, while a SLICED one (card backs, buttons,
// glows) stretches with its rectangle. Icons, badges and glows pass false for `catchesPointer`, so
// that they do not take a press meant for what lies under them.
UIImage* Image(GameObject* g, const std::string& sprite, bool catchesPointer,
               UIImage::Type type = UIImage::Type::SIMPLE) {
    auto* img = g->AddComponent<UIImage>();
    img->sprite = sprite;
    img->type = type;
    img->preserveAspect = type == UIImage::Type::SIMPLE;
    img->raycastTarget = catchesPointer;
    return img;
}

// Makes a label that fits its text to its rectangle, since the length of a translation is not
// known here. The callers in this file pass 0 as the size, because the LessonLayout that places
// their card also sets the text's size.
TextLabel* Translated(GameObject* g, const TextTranslation& text, float size, Color c,
                      TextLabel::Align align = TextLabel::Align::LEFT) {
    auto* t = g->AddComponent<TextLabel>();
    t->fontSize = size;
    t->color = c;
    t->align = align;
    t->bestFit = true;
    t->text = text.GetText();
    // The label holds only the present string; this component holds the translation itself. Dialog
    // fetches it again to change how its caption is written.
    g->AddComponent<TextTranslationLabel>()->SetTranslation(text);
    return t;
}

// One time serves both directions. Only the kinds and the times are set; the rest keeps the
// component's defaults.
BaseTransitionUI* Transition(GameObject* g, InType in, OutType out, float seconds) {
    auto* t = g->AddComponent<BaseTransitionUI>();
    t->transitionInType = in;
    t->transitionOutType = out;
    t->transitionInTime = seconds;
    t->transitionOutTime = seconds;
    return t;
}

// Passes on a reference, not a copy. BuildTutorial keeps one for the Continue caption while it
// builds all its dialogs.
const TextTranslation& Text(TextKey key) {
    return ConfigTexts::Shared().Get(key);
}

// A card with a picture on the left and a text beside it; `label` receives the text label. The
// layout sizes and places it.
GameObject* Card(const std::string& name, GameObject* parent, const Icon& icon, const TextTranslation& text,
                 TextLabel** label, const char* back = "ui/panel") {
    // The card, its picture and its text all start as plain fills of their parents, so until the
    // layout has run they lie on top of one another.
    GameObject* card = Fill(name, parent);
    Image(card, back, true, UIImage::Type::SLICED);
    // The picture leaves the pointer alone, so a press on it falls to the card's back, which takes
    // it unless the caller turns that off as Hint does.
    Image(Fill("Icon", card), icon.sprite, false)->color = icon.tint;
    TextLabel* t = Translated(Fill("Text", card), text, 0, kText);
    t->verticalAlign = TextLabel::VAlign::MIDDLE;
    // Optional: asked for only by the cards whose label the panel keeps, which are the seeder's
    // two and the introduction.
    if (label != nullptr) {
        *label = t;
    }
    return card;
}

// A hint of a lesson at the foot of the screen.
GameObject* Hint(const std::string& name, GameObject* tutorial, LessonLayout& layout, const Icon& icon,
                 const TextTranslation& text, TextLabel** label = nullptr) {
    GameObject* card = Card(name, tutorial, icon, text, label);
    // A hint only tells: presses go through it to the map and the build menu, drawn over it.
    card->GetComponent<UIImage>()->raycastTarget = false;
    Transition(card, InType::grow, OutType::shrink, 0.3f);
    // All hints are built at once and wait hidden; the TutorialPanel's reference is the way to the
    // one a lesson needs.
    card->SetActive(false);
    layout.Add(card, Kind::HINT);
    return card;
}

// A dialog with its button; the button's name is what the test scripts tap.
GameObject* Dialog(const std::string& name, GameObject* tutorial, LessonLayout& layout, Kind kind,
                   bool returnKey, const Icon& icon, const TextTranslation& text,
                   const TextTranslation& button, const std::string& buttonName,
                   std::function<void()> onClick, TextLabel** label = nullptr,
                   GameObject** buttonOut = nullptr) {
    // Unlike a hint, a dialog keeps the press-catching back that Card gives it, so a tap beside
    // the button stops at the card and does not reach the map.
    GameObject* card = Card(name, tutorial, icon, text, label, "ui/tutorial/dialog");
    GameObject* b = Fill(buttonName, card);
    Image(b, "ui/button", true, UIImage::Type::SLICED);
    // The function is moved into the button, so `onClick` must not be used below this line.
    // BuildTutorial passes its callback by value, so each dialog has a copy of its own.
    b->AddComponent<Button>()->AddListener(std::move(onClick));
    GameObject* caption = Fill("Label", b);
    TextLabel* c = Translated(caption, button, 0, Color::White(), TextLabel::Align::CENTER);
    c->bold = true;
    // Upper case is asked of the component that holds the translation; the configured text stays
    // as it is written.
    caption->GetComponent<TextTranslationLabel>()->upperCase = true;
    if (returnKey) {
        // With a keyboard, Return does what the button does.
        Image(Fill("ReturnKey", b), "ui/tutorial/return_key", false);
    }
    Transition(card, InType::grow, OutType::shrink, 0.3f);
    card->SetActive(false);
    // Only the introduction asks for its button; the other dialogs leave the pointer null.
    if (buttonOut != nullptr) {
        *buttonOut = b;
    }
    // Comes after the button, its caption and the key's picture exist, so that the layout is
    // handed the whole card.
    layout.Add(card, kind);
    return card;
}

// A goal's flash: a glow around the hint and a badge on its corner, shown only while it flashes.
GameObject* Alert(const std::string& name, GameObject* tutorial, LessonLayout& layout) {
    // The glow is drawn by the alert object itself and the badge by its child. Neither takes the
    // pointer, so a flash over a hint lets presses through just as the hint does.
    GameObject* alert = Fill(name, tutorial);
    Image(alert, "ui/tutorial/glow", false, UIImage::Type::SLICED);
    Image(Fill("Badge", alert), "ui/tutorial/goal", false);
    // Sits on the parent so that one alpha covers both the glow and the badge while the alert
    // fades.
    alert->AddComponent<CanvasGroup>();
    Transition(alert, InType::fade, OutType::fade, 0.4f);
    alert->AddComponent<BaseSimpleEffectsUI>();
    alert->SetActive(false);
    layout.Add(alert, Kind::ALERT);
    return alert;
}

// An arrow with a swinging part; the rectangle's pivot is the arrow's tip.
GameObject* Arrow(const std::string& name, GameObject* tutorial, LessonLayout& layout, Kind kind) {
    // A pivot of {0.5, 0} is the middle of the lower edge, so setting the arrow's position sets
    // where its tip points. The size stays zero until the layout gives one.
    GameObject* arrow = UiObject(name, tutorial, {0, 0}, {0, 0}, {0.5f, 0}, {0, 0}, {0, 0});
    // Each rectangle turns about its own pivot: the art's as well is its tip.
    GameObject* swing = UiObject("Swing", arrow, {0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {0, 0});
    Image(swing, "ui/tutorial/arrow", false);
    // The swing works on the child alone. The parent's rectangle is left to the layout and its
    // fade to the transition, so the three do not overwrite each other's values.
    swing->AddComponent<BobbingArrow>();
    Transition(arrow, InType::fade, OutType::fade, 0.25f);
    arrow->SetActive(false);
    layout.Add(arrow, kind);
    return arrow;
}

// The sign shared by both marker kinds: a round badge, its picture, a pointer around it.
GameObject* MarkerSign(const std::string& name, GameObject* parent, const std::string& picture,
                       Ref<RectTransform>& rt, ObjRef& body, Ref<RectTransform>& pointer,
                       Ref<BaseSimpleEffectsUI>& effect) {
    // Both kinds of marker are squares of this many canvas units. The four reference parameters
    // are filled here, and each template then copies them into its own component.
    constexpr float kSize = 112;
    // Anchored in the parent's middle, so positions set through `rt` count from the centre of the
    // area the signs live in.
    GameObject* sign = At(name, parent, {0.5f, 0.5f}, {0, 0}, {kSize, kSize});
    rt = Ref<RectTransform>(sign->GetComponent<RectTransform>());
    sign->AddComponent<CanvasGroup>();
    effect = Ref<BaseSimpleEffectsUI>(sign->AddComponent<BaseSimpleEffectsUI>());
    // A layer between the sign's rectangle and its pictures: through `body` the pictures can be
    // handled together without touching the rectangle that places the sign.
    GameObject* b = Fill("Body", sign);
    body = ObjRef(b);
    // Fills the body and so shares its centre as pivot: turning this rectangle carries the pointer
    // around the badge without shifting it.
    GameObject* turn = Fill("Pointer", b);
    Image(turn, "ui/alerts/pointer", false);
    pointer = Ref<RectTransform>(turn->GetComponent<RectTransform>());
    // Made after the pointer, so the badge is drawn over it.
    Image(Fill("Badge", b), picture, false);
    return sign;
}

// An arrow standing on the map. The picture is a child raised by `lift`, so the arrow object can
// be put exactly on a tile while the picture hangs above it. The transition sits on the parent but
// works on the child's renderer, which is why the renderer is made first.
SpriteRenderer* WorldArrow(GameObject* arrow, Color tint, float lift) {
    GameObject* art = GameObject::Create("Art", arrow);
    art->localPosition = {0, lift, 0};
    auto* sr = art->AddComponent<SpriteRenderer>();
    sr->sprite = "fx/reminder_arrow";
    sr->color = tint;
    sr->sortingLayer = LayerIndex(SortingLayer::OBJECTS);
    auto* t = arrow->AddComponent<BaseTransition2D>();
    t->spriteRenderer = Ref<SpriteRenderer>(sr);
    t->transitionInType = BaseTransition2D::Transition2DInType::down;
    t->transitionOutType = BaseTransition2D::Transition2DOutType::up;
    t->transitionMove = 0.2f;
    t->transitionInTime = 0.3f;
    // A blink: in, held a moment, out.
    t->transitionOutWait = 1.2f;
    // A whole blink takes 0.3 + 1.2 + 0.5 = 2 seconds.
    t->transitionOutTime = 0.5f;
    // The way out follows by itself, so nobody has to end a blink. The damage arrow depends on
    // this: it is destroyed by the end of its way out.
    t->transitionOutAutoStart = true;
    return sr;
}

} // namespace

// The layout receives both tables of sizes and chooses between them itself. `touch` settles only
// the height of the HUD's rows, so a touch canvas on a large tablet can still use the desk's
// sizes.
LessonLayout* TutorialCanvas::BuildLayout(GameObject* wrapper, bool touch) {
    auto* layout = wrapper->AddComponent<LessonLayout>();
    layout->hand = kHand;
    layout->desk = kDesk;
    layout->handPoints = LevelContent::Shared().uiConfig->lessonHandScreenPoints;
    layout->minTextPoints = LevelContent::Shared().uiConfig->lessonMinTextPoints;
    layout->hudTop = touch ? kTouchHudTop : kDeskHudTop;
    return layout;
}

// Starts empty and switched off. BuildTutorial fills it with the hints and their flashes and gives
// it to the panel as `hintLayer`. As their parent it hides them all at once: a hint is seen only
// while both it and this layer are on.
GameObject* TutorialCanvas::BuildHintLayer(GameObject* wrapper) {
    GameObject* layer = Fill("TutorialHints", wrapper);
    layer->SetActive(false);
    return layer;
}

// Hangs arrows and dialogs under the panel's own root, and hints and flashes under `hints`, so the
// two groups can lie at different depths of the canvas. The panel gets a reference to each; a card
// built here but not stored in a field would stay hidden, out of the panel's reach.
TutorialPanel* TutorialCanvas::BuildTutorial(GameObject* wrapper, GameObject* hints, LessonLayout& l,
                                             bool touch) {
    GameObject* root = Fill("TutorialPanel", wrapper);
    auto* p = root->AddComponent<TutorialPanel>();
    p->hintLayer = ObjRef(hints);
    // The buttons keep this reference instead of the bare pointer and ask it at each press, so a
    // press after the panel is gone does nothing.
    Ref<TutorialPanel> self(p);
    auto begin = [self] {
        if (TutorialPanel* t = self.Get()) {
            t->IntroContinueButton();
        }
    };
    // Shared by all the dialogs except the introduction, whose button calls IntroContinueButton
    // through `begin`. The panel itself has to know which dialog is open.
    auto next = [self] {
        if (TutorialPanel* t = self.Get()) {
            t->ContinueButton();
        }
    };
    const TextTranslation& cont = Text(TextKey::Common_Continue);

    // The arrows first: drawn under the cards.
    p->tileArrow = ObjRef(Arrow("TileArrow", root, l, Kind::ARROW));
    // Built just like the tile's arrow; only the kind given to the layout differs.
    p->rootArrow = ObjRef(Arrow("RootArrow", root, l, Kind::SMALL_ARROW));
    p->waterArrow = ObjRef(Arrow("WaterArrow", root, l, Kind::SMALL_ARROW));
    p->nutrientsArrow = ObjRef(Arrow("NutrientsArrow", root, l, Kind::SMALL_ARROW));

    // The hints and, further down, their flashes go under `hints`; passing `root` instead would
    // draw them over the build menu.
    p->roots1Panel =
        ObjRef(Hint("Roots1Panel", hints, l, Icon{"ui/build/roots"}, Text(TextKey::Tutorial_Roots1)));
    p->roots2Panel =
        ObjRef(Hint("Roots2Panel", hints, l, Icon{"ui/build/roots"}, Text(TextKey::Tutorial_Roots2)));
    p->roots3Panel =
        ObjRef(Hint("Roots3Panel", hints, l, Icon{"ui/build/roots"}, Text(TextKey::Tutorial_Roots3)));
    p->waterPanel =
        ObjRef(Hint("WaterPanel", hints, l, Icon{"ui/build/water_extractor"}, Text(TextKey::Tutorial_Water)));
    p->nutrientsPanel = ObjRef(Hint("NutrientsPanel", hints, l, Icon{"ui/build/nutrient_extractor"},
                                    Text(TextKey::Tutorial_Nutrients)));
    p->gatherPanel =
        ObjRef(Hint("GatherPanel", hints, l, Icon{"ui/hud/seeds"}, Text(TextKey::Tutorial_Gather)));
    p->protectorPanel = ObjRef(
        Hint("ProtectorPanel", hints, l, Icon{"ui/build/protector"}, Text(TextKey::Tutorial_Protector)));
    // The only hint whose label is kept, so that the panel can rewrite the message. Its dialog
    // further down is treated the same way.
    TextLabel* seederText = nullptr;
    const ConfigTexts& texts = ConfigTexts::Shared();
    p->seederPanel = ObjRef(
        Hint("SeederPanel", hints, l, Icon{"ui/build/seeder"}, texts.TutorialSeeder_Message, &seederText));
    p->seederMessage = Ref<TextLabel>(seederText);
    p->barracksPanel =
        ObjRef(Hint("BarracksPanel", hints, l, Icon{"ui/build/barracks"}, Text(TextKey::Tutorial_Barracks)));
    p->purifyPanel = ObjRef(Hint("PurifyPanel", hints, l, Icon{"structures/purifier", kPurifier},
                                 Text(TextKey::Tutorial_Purify)));
    p->darkSagePanel = ObjRef(Hint("DarkSagePanel", hints, l, Icon{"structures/dark_sage", kDark},
                                   Text(TextKey::Tutorial_DarkSage)));
    p->explorePanel =
        ObjRef(Hint("ExplorePanel", hints, l, Icon{"ui/tutorial/explore"}, Text(TextKey::Tutorial_Explore)));
    p->challengePanel =
        ObjRef(Hint("ChallengePanel", hints, l, Icon{"ui/tutorial/goal"}, Text(TextKey::Tutorial_Challenge)));

    // Each row pairs the address of a panel field with the object's name, so writing through
    // `field` fills the panel. The first row spells out std::pair and the others take its type.
    // The flashes are made after all the hints of the same layer and so are drawn over them.
    for (auto [field, name] : {std::pair{&p->protectorAlert, "ProtectorAlert"},
                               {&p->seederAlert, "SeederAlert"},
                               {&p->barracksAlert, "BarracksAlert"},
                               {&p->purifyAlert, "PurifyAlert"},
                               {&p->darkSageAlert, "DarkSageAlert"},
                               {&p->explorationAlert, "ExplorationAlert"},
                               {&p->challengeAlert, "ChallengeAlert"}}) {
        *field = ObjRef(Alert(name, hints, l));
    }

    // The dialogs stand low, above where the hints come: the map's middle stays in view; the
    // introduction in the middle, over a map that waits for it.
    const Kind low = Kind::DIALOG;
    const bool key = !touch;
    p->protectorDialogPanel =
        ObjRef(Dialog("ProtectorDialogPanel", root, l, low, key, Icon{"ui/alerts/dark_barracks"},
                      Text(TextKey::Tutorial_ProtectorDialog), cont, "DialogButton", next));
    TextLabel* seederDialogText = nullptr;
    p->seederDialogPanel =
        ObjRef(Dialog("SeederDialogPanel", root, l, low, key, Icon{"ui/build/seeder"},
                      texts.TutorialSeeder_Dialog_Message, cont, "DialogButton", next, &seederDialogText));
    p->seederDialogMessage = Ref<TextLabel>(seederDialogText);
    p->barracksDialogPanel =
        ObjRef(Dialog("BarracksDialogPanel", root, l, low, key, Icon{"ui/build/barracks"},
                      Text(TextKey::Tutorial_BarracksDialog), cont, "DialogButton", next));
    p->purifyDialogPanel =
        ObjRef(Dialog("PurifyDialogPanel", root, l, low, key, Icon{"structures/purifier", kPurifier},
                      Text(TextKey::Tutorial_PurifyDialog), cont, "DialogButton", next));
    p->darkSageDialogPanel =
        ObjRef(Dialog("DarkSageDialogPanel", root, l, low, key, Icon{"structures/dark_sage", kDark},
                      Text(TextKey::Tutorial_DarkSageDialog), cont, "DialogButton", next));

    TextLabel* introText = nullptr;
    GameObject* introButton = nullptr;
    // The introduction opens with the text of the easy classic mode, and its label is kept below
    // so that the panel can change it. Where that mode has no texts the pointer is null, and the
    // Continue caption stands in to give the card a valid translation.
    const ModeTexts* mode = texts.GetModeText(GameMode::CLASSIC_EASY);
    p->introPanel = ObjRef(Dialog("IntroPanel", root, l, Kind::INTRO, key, Icon{"structures/sage", kSage},
                                  mode != nullptr ? mode->tutorialIntro : cont, Text(TextKey::Tutorial_Begin),
                                  "IntroButton", begin, &introText, &introButton));
    p->intro1Text = Ref<TextLabel>(introText);
    p->introButton = ObjRef(introButton);
    // Switched off last, with the cards under it hidden one by one already. Showing a dialog takes
    // both the root and the dialog itself.
    root->SetActive(false);
    return p;
}

NotificationPanel* TutorialCanvas::BuildNotifications(GameObject* wrapper, bool touch) {
    // The whole screen under the HUD's rows, which the HUD's layout follows: a sign never covers the
    // stock, the clock or the buttons.
    float top = touch ? kTouchHudTop : kDeskHudTop;
    // Stretched over the wrapper, then shortened by `top` and moved down by half of it, which
    // leaves the lower edge in place. On a canvas 1080 high with `top` 170 the height is 910 and
    // the centre drops by 85, so the area runs from 0 to 910.
    GameObject* g =
        UiObject("NotificationPanel", wrapper, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -top / 2}, {0, -top});
    auto* panel = g->AddComponent<NotificationPanel>();
    panel->rectTransform = Ref<RectTransform>(g->GetComponent<RectTransform>());
    // Template names, not objects: RegisterTemplates must have run before the panel makes its
    // first sign.
    panel->enemyMarkerPrefab = kEnemyMarker;
    panel->alertMarkerPrefab = kAlertMarker;
    // The panel covers nearly the whole screen; if it blocked the pointer, no press would reach
    // the map under it.
    g->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Transition(g, InType::fade, OutType::fade, 0.3f);
    g->SetActive(false);
    return panel;
}

WarningPanel* TutorialCanvas::BuildWarning(GameObject* wrapper, LessonLayout& layout) {
    GameObject* g = Fill("WarningPanel", wrapper);
    // The back and the picture both leave the pointer alone, so they do not hold up the player's
    // presses while the warning is shown.
    Image(g, "ui/alerts/warning", false, UIImage::Type::SLICED);
    Image(Fill("Icon", g), "ui/alerts/dark_barracks", false);
    TextLabel* t = Translated(Fill("Text", g), Text(TextKey::Warning_DarkBarracks), 0, kWarningText,
                              TextLabel::Align::CENTER);
    t->bold = true;
    auto* panel = g->AddComponent<WarningPanel>();
    Transition(g, InType::down, OutType::up, 0.35f);
    g->SetActive(false);
    layout.Add(g, Kind::WARNING);
    return panel;
}

ReminderPanel* TutorialCanvas::BuildReminder() {
    const ConfigUI& ui = *LevelContent::Shared().uiConfig;
    // Has no parent and no rectangle: these arrows are sprites on the map, not parts of a canvas.
    GameObject* g = GameObject::Create("ReminderPanel");
    auto* panel = g->AddComponent<ReminderPanel>();
    panel->damageArrowPrefab = kDamageArrow;
    // Lifted over the tile's middle; the protector's and the purifier's tiles are empty ground.
    constexpr float kLift = 0.22f;
    // One arrow is enough for the protector, while the seeder and the purifier get a list each.
    GameObject* protector = GameObject::Create("ProtectorArrow", g);
    WorldArrow(protector, Color(0.624f, 0.941f, 0.675f, 1), kLift); // #9ff0ac
    protector->SetActive(false);
    panel->protectorArrow = ObjRef(protector);
    // The most arrows of one kind that can be shown together. The loop makes 2 x 8 = 16 objects,
    // all hidden. Those of a kind share one name, so they are told apart by their place in the
    // panel's lists.
    constexpr int kPool = 8;
    for (int k = 0; k < kPool; ++k) {
        GameObject* seeder = GameObject::Create("SeederArrow", g);
        WorldArrow(seeder, ui.seederColor, kLift);
        seeder->SetActive(false);
        panel->seederArrows.push_back(ObjRef(seeder));
        GameObject* purify = GameObject::Create("PurifyArrow", g);
        WorldArrow(purify, ui.purifyColor, kLift);
        purify->SetActive(false);
        panel->purifyArrows.push_back(ObjRef(purify));
    }
    return panel;
}

void TutorialCanvas::RegisterTemplates() {
    // The builder runs once for each sign, so its references are locals and every sign gets parts
    // of its own.
    Templates::Register(kEnemyMarker, [](GameObject* parent) {
        Ref<RectTransform> rt, pointer;
        ObjRef body;
        Ref<BaseSimpleEffectsUI> effect;
        GameObject* sign =
            MarkerSign(kEnemyMarker, parent, "ui/alerts/enemy_marker", rt, body, pointer, effect);
        auto* view = sign->AddComponent<EnemyMarkerView>();
        view->rtrans = rt;
        view->body = body;
        view->pointer = pointer;
        view->effect = effect;
        // Anchor and pivot are both the upper right corner, moved out by 6. On the body's 112
        // units the bubble covers 70 to 118 each way, so it juts a little over the badge's corner.
        GameObject* bubble = At("Count", body.Get(), {1, 1}, {6, 6}, {48, 48});
        Image(bubble, "ui/alerts/count", false);
        GameObject* number = Fill("Number", bubble);
        auto* label = number->AddComponent<TextLabel>();
        // A number needs no translation and no layout places this label, so its size is fixed
        // here, to suit the bubble of 48. Without wrapping the digits stay on one line.
        label->fontSize = 30;
        label->bold = true;
        label->wrap = false;
        view->countText = Ref<TextLabel>(label);
        return sign;
    });
    Templates::Register(kAlertMarker, [](GameObject* parent) {
        Ref<RectTransform> rt, pointer;
        ObjRef body;
        Ref<BaseSimpleEffectsUI> effect;
        GameObject* sign =
            MarkerSign(kAlertMarker, parent, "ui/alerts/alert_marker", rt, body, pointer, effect);
        // Takes the same four parts as the enemy's marker, but has no count.
        auto* alert = sign->AddComponent<AlertMarker>();
        alert->rtrans = rt;
        alert->body = body;
        alert->pointer = pointer;
        alert->effect = effect;
        return sign;
    });
    // Unlike the reminder's arrows, which are made once and kept hidden, this one is made anew
    // each time and left switched on.
    Templates::Register(kDamageArrow, [](GameObject* parent) {
        GameObject* arrow = GameObject::Create(kDamageArrow, parent);
        // Over the structure and its bars.
        WorldArrow(arrow, Color(1.f, 0.478f, 0.361f, 1), 1.3f); // #ff7a5c
        // Gone with its blink, so that arrows do not pile up under the grid.
        arrow->GetComponent<BaseTransition2D>()->transitionOutDestroy = true;
        return arrow;
    });
}

} // namespace sw
