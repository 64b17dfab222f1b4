/*
 * Assembles menu objects from small steps: nearly every builder starts with Rect, which creates
 * the object and its anchors, and then adds images, labels, buttons or transitions on top. Text
 * sizes and button heights depend on one shared touch flag, read while an element is built, so
 * SetTouch has to come before the building of a canvas. Showing and hiding afterwards goes through
 * Show, and IsShown answers with a running fade taken into account.
 */
#include "ui/MenuKit.h"

#include "foundation/BaseExtensionsUtilities.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "text/ConfigTexts.h"
#include "text/TextTranslationLabel.h"
#include "ui/ConfigMenus.h"
#include "ui/FitRect.h"

namespace sw {

namespace {

// One flag for all builders. Changing it leaves elements already built as they are.
bool touchCanvas = false;

// Labels are a little larger for fingers, which also means a phone held at arm's length.
float Scaled(float fontSize) {
    return touchCanvas ? fontSize * 1.15f : fontSize;
}

} // namespace

void MenuKit::SetTouch(bool touch) {
    touchCanvas = touch;
}

bool MenuKit::Touch() {
    return touchCanvas;
}

float MenuKit::ButtonHeight() {
    const ConfigMenus& c = ConfigMenus::Shared();
    return touchCanvas ? c.buttonHeightTouch : c.buttonHeightMouse;
}

GameObject* MenuKit::Rect(const std::string& name, GameObject* parent, const MenuBox& box) {
    GameObject* g = GameObject::Create(name, parent);
    auto* rt = g->AddComponent<RectTransform>();
    rt->anchorMin = {box.x0, box.y0};
    rt->anchorMax = {box.x1, box.y1};
    // The size is relative to the anchored area and the inset counts on both sides, hence the
    // doubling: an inset of 20 makes the rectangle 40 narrower.
    rt->sizeDelta = {-2 * box.insetX, -2 * box.insetY};
    return g;
}

GameObject* MenuKit::TopBar(const std::string& name, GameObject* parent, float top, float height,
                            float insetX) {
    GameObject* g = Rect(name, parent, {0, 1, 1, 1});
    // Both anchors lie on the parent's top edge, so sizeDelta.y is the height itself, and the
    // pivot on the bar's upper edge makes the offset count down from there. With top 30 and height
    // 80 the bar covers 30 to 110 below the edge.
    auto* rt = g->GetComponent<RectTransform>();
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {-2 * insetX, height};
    rt->anchoredPosition = {0, -top};
    return g;
}

GameObject* MenuKit::BottomBar(const std::string& name, GameObject* parent, float bottom, float height,
                               float insetX) {
    GameObject* g = Rect(name, parent, {0, 0, 1, 0});
    // Mirrors TopBar: the pivot is on the lower edge, so a positive offset lifts the bar from the
    // parent's bottom.
    auto* rt = g->GetComponent<RectTransform>();
    rt->pivot = {0.5f, 0};
    rt->sizeDelta = {-2 * insetX, height};
    rt->anchoredPosition = {0, bottom};
    return g;
}

GameObject* MenuKit::Between(const std::string& name, GameObject* parent, float top, float bottom,
                             float insetX) {
    GameObject* g = Rect(name, parent, MenuBox::All());
    auto* rt = g->GetComponent<RectTransform>();
    // Shortens the full height by both distances, then moves the middle by half their difference.
    // In a parent 1000 tall, top 100 and bottom 40 give a height of 860 and a shift of -30, so it
    // spans 40 to 900 from the bottom.
    rt->sizeDelta = {-2 * insetX, -(top + bottom)};
    rt->anchoredPosition = {0, (bottom - top) / 2};
    return g;
}

GameObject* MenuKit::Screen(const std::string& name, GameObject* parent) {
    GameObject* g = Rect(name, parent, MenuBox::All());
    AddTransition(g, BaseTransitionUI::TransitionUIInType::fade, BaseTransitionUI::TransitionUIOutType::fade);
    // Starts hidden; Show brings it in through the transition just added.
    g->SetActive(false);
    return g;
}

GameObject* MenuKit::Card(const std::string& name, GameObject* parent, Vec2 maxSize, Vec2 maxSizeTall) {
    GameObject* g = Rect(name, parent, MenuBox::All());
    auto* fit = g->AddComponent<FitRect>();
    fit->maxSize = maxSize;
    fit->maxSizeTall = maxSizeTall;
    Image(g, "ui/panel", true);
    return g;
}

UIImage* MenuKit::Image(GameObject* g, const std::string& sprite, bool sliced, Color color) {
    auto* img = g->AddComponent<UIImage>();
    img->sprite = sprite;
    img->type = sliced ? UIImage::Type::SLICED : UIImage::Type::SIMPLE;
    img->color = color;
    return img;
}

UIImage* MenuKit::Picture(const std::string& name, GameObject* parent, const MenuBox& box,
                          const std::string& sprite) {
    UIImage* img = Image(Rect(name, parent, box), sprite);
    img->preserveAspect = true;
    // Pictures take no pointer input, so one laid over a button doesn't swallow its presses.
    img->raycastTarget = false;
    return img;
}

TextLabel* MenuKit::Text(const std::string& name, GameObject* parent, const MenuBox& box, float fontSize,
                         TextLabel::Align align) {
    // No translation component is added here, so whatever the caller writes into the label stays;
    // Label builds on this and adds one.
    auto* label = Rect(name, parent, box)->AddComponent<TextLabel>();
    label->fontSize = Scaled(fontSize);
    label->color = ConfigMenus::Shared().textColor;
    label->align = align;
    label->bestFit = true;
    label->wrap = true;
    return label;
}

TextLabel* MenuKit::Label(const std::string& name, GameObject* parent, const MenuBox& box, TextKey key,
                          float fontSize, bool upperCase) {
    return Label(name, parent, box, ConfigTexts::Shared().Get(key), fontSize, upperCase);
}

TextLabel* MenuKit::Label(const std::string& name, GameObject* parent, const MenuBox& box,
                          const TextTranslation& text, float fontSize, bool upperCase) {
    TextLabel* label = Text(name, parent, box, fontSize);
    auto* t = label->gameObject()->AddComponent<TextTranslationLabel>();
    // Set ahead of SetTranslation, so that a text written by that call can already follow it.
    t->upperCase = upperCase;
    t->SetTranslation(text);
    if (label->text.empty()) {
        // Before the scene has its language: the English text until the labels are refreshed.
        label->text = text.en;
    }
    return label;
}

Button* MenuKit::MakeButton(GameObject* g, std::function<void()> onClick) {
    auto* button = g->AddComponent<Button>();
    button->highlightedColor = {1.15f, 1.15f, 1.1f, 1};
    // An empty function would be a listener that can't be called, so none is added; the caller may
    // attach one later.
    if (onClick) {
        button->AddListener(std::move(onClick));
    }
    return button;
}

Button* MenuKit::TextButton(const std::string& name, GameObject* parent, const MenuBox& box, TextKey key,
                            std::function<void()> onClick, bool primary) {
    GameObject* g = Rect(name, parent, box);
    Image(g, primary ? "ui/button" : "menu/button_dark", true);
    Button* button = MakeButton(g, std::move(onClick));
    // The label sits a little high: the button's lower edge is its shadow.
    TextLabel* label = Label("Label", g, {0.06f, 0.12f, 0.94f, 0.92f}, key, 40);
    // Label turns wrapping on through Text; a button keeps its caption on one line. The font size
    // of 40 passed above becomes 46 on a touch canvas.
    label->wrap = false;
    return button;
}

BaseTransitionUI* MenuKit::AddTransition(GameObject* g, BaseTransitionUI::TransitionUIInType in,
                                         BaseTransitionUI::TransitionUIOutType out, float time) {
    // The fade works on the whole group's opacity, so a CanvasGroup must be present; one already
    // on the object is reused. The same time serves for both directions.
    g->GetOrAddComponent<CanvasGroup>();
    auto* t = g->AddComponent<BaseTransitionUI>();
    t->transitionInType = in;
    t->transitionOutType = out;
    t->transitionInTime = time;
    t->transitionOutTime = time;
    return t;
}

void MenuKit::Show(GameObject* g, bool show) {
    // Null is accepted, which also covers the ObjRef overload when its object is gone.
    if (g == nullptr) {
        return;
    }
    if (show) {
        BaseExtensionsUtilities::TransitionIn(g);
    } else {
        BaseExtensionsUtilities::TransitionOut(g);
    }
}

bool MenuKit::IsShown(const GameObject* g) {
    // An object fading out is still active, so the active flag alone would report it as shown
    // until the fade ends.
    return g != nullptr && g->ActiveSelf() &&
           !BaseExtensionsUtilities::IsOnTransitionOut(const_cast<GameObject*>(g));
}

} // namespace sw
