#pragma once

#include "foundation/BaseTransitionUI.h"
#include "platform/base/Color.h"
#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/ui/TextLabel.h"
#include "text/TextKey.h"

#include <functional>
#include <string>

namespace sw {

class Button;
class GameObject;
class TextTranslation;
class UIImage;

// A part of a parent rectangle in fractions of it (0 0 bottom left, 1 1 top right), less an inset
// in canvas units on every side.
struct MenuBox {
    float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
    float insetX = 0, insetY = 0;

    // The band between two heights counted from the top (0 top, 1 bottom), across the width less
    // `inset` on each side.
    static MenuBox Row(float top, float bottom, float inset = 0) {
        return {0, 1 - bottom, 1, 1 - top, inset, 0};
    }
    static MenuBox All(float inset = 0) { return {0, 0, 1, 1, inset, inset}; }
};

// Builds the menus' interface objects in one look: dark sliced cards, green buttons, white
// labels that follow the language. Every element gets the name the input scripts reach it by.
class MenuKit {
public:
    // Whether the canvas being built is the touch one: taller buttons, larger text.
    static void SetTouch(bool touch);
    static bool Touch();

    static GameObject* Rect(const std::string& name, GameObject* parent, const MenuBox& box);
    // Rectangles at fixed distances, in canvas units, from the parent's edges: across the width
    // less `insetX` on each side, `height` tall at `top` below the top edge or `bottom` above the
    // bottom edge, or filling what lies between the two.
    static GameObject* TopBar(const std::string& name, GameObject* parent, float top, float height,
                              float insetX);
    static GameObject* BottomBar(const std::string& name, GameObject* parent, float bottom, float height,
                                 float insetX);
    static GameObject* Between(const std::string& name, GameObject* parent, float top, float bottom,
                               float insetX);
    // A screen filling its parent, transparent, shown and hidden with a fade.
    static GameObject* Screen(const std::string& name, GameObject* parent);
    // A card: the dark sliced panel at its preferred size, smaller on small screens.
    // `maxSizeTall`, when given, is the preferred size on a screen taller than wide.
    static GameObject* Card(const std::string& name, GameObject* parent, Vec2 maxSize,
                            Vec2 maxSizeTall = {0, 0});
    static UIImage* Image(GameObject* g, const std::string& sprite, bool sliced = false,
                          Color color = Color::White());
    // A picture in a box of the parent, keeping its aspect.
    static UIImage* Picture(const std::string& name, GameObject* parent, const MenuBox& box,
                            const std::string& sprite);
    // A text of the scene's screens, or a fixed translation, that follows the language.
    static TextLabel* Label(const std::string& name, GameObject* parent, const MenuBox& box, TextKey key,
                            float fontSize, bool upperCase = false);
    static TextLabel* Label(const std::string& name, GameObject* parent, const MenuBox& box,
                            const TextTranslation& text, float fontSize, bool upperCase = false);
    // A label the code writes (numbers, composed lines).
    static TextLabel* Text(const std::string& name, GameObject* parent, const MenuBox& box, float fontSize,
                           TextLabel::Align align = TextLabel::Align::CENTER);
    // A button with its label; `primary` is the green one, else the dark one (back, cancel).
    static Button* TextButton(const std::string& name, GameObject* parent, const MenuBox& box, TextKey key,
                              std::function<void()> onClick, bool primary = true);
    // A button without a label of its own (cards, pictures).
    static Button* MakeButton(GameObject* g, std::function<void()> onClick);
    // The height a menu button takes on this canvas.
    static float ButtonHeight();

    static BaseTransitionUI* AddTransition(GameObject* g, BaseTransitionUI::TransitionUIInType in,
                                           BaseTransitionUI::TransitionUIOutType out, float time = 0.35f);
    // In or out through the object's transition (plain activation without one).
    static void Show(GameObject* g, bool show);
    static void Show(const ObjRef& g, bool show) { Show(g.Get(), show); }
    // Shown and not on its way out.
    static bool IsShown(const GameObject* g);
};

} // namespace sw
