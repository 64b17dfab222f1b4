#pragma once

#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <vector>

namespace sw {

class Canvas;

// Sizes the lessons' cards for the screen they are on, whichever the input: on a phone held upright
// (a screen narrower than `handPoints` points of a 96 dpi screen) they are sized for a hand and run
// across the screen; on anything wider, a phone on its side, a tablet or a desk, they keep the
// desk's size in the middle, grown where their text would be drawn smaller than `minTextPoints`. Placed again
// whenever the screen changes (a turned tablet, a resized window), by the canvas before it fits its wrapper.
class LessonLayout : public Component {
public:
    // The sizes of one arrangement, in canvas units.
    struct Sizes {
        float margin = 0;
        // A hint at the foot of the screen: the card, its picture, its text.
        Vec2 hint;
        float hintIcon = 0;
        float hintFont = 0;
        // A dialog with its button; the introduction stands in the middle, the others low, so
        // that what they talk about stays in view.
        Vec2 dialog;
        float dialogIcon = 0;
        float dialogFont = 0;
        Vec2 button;
        float buttonFont = 0;
        Vec2 intro;
        float arrow = 0;
        Vec2 warning;
        float warningFont = 0;
        // Cards run across the screen between the margins.
        bool stretch = false;
    };
    enum class Kind { HINT, DIALOG, INTRO, ALERT, WARNING, ARROW, SMALL_ARROW };

    Sizes hand;
    Sizes desk;
    float handPoints = 0;
    float minTextPoints = 0;
    // How far down the HUD reaches (the warning stands under it).
    float hudTop = 0;
    // The canvas's own minimum size without the cards; the cards' room is added to it.
    Ref<Canvas> canvas;
    Vec2 baseMinimum;

    void Add(GameObject* element, Kind kind);
    // The arrangement for the screen as it is now.
    Sizes Current() const;
    bool HandSized() const;
    // How much the desk's sizes grow on this screen (1 where their text is large enough).
    float DeskScale() const;
    // Places every element for the screen as it is now.
    void Place();
    // Places them again when the screen has changed their arrangement.
    void Follow();
    // The hints and their glow at the top of the screen, under the HUD, instead of at its foot: where a build
    // menu's ring low on the screen cannot be moved clear of them.
    void SetHintsAtTop(bool top);
    bool HintsAtTop() const { return hintsAtTop; }
    // The room its fixed-size cards need on a canvas, margins included (zero across where they
    // stretch).
    static Vec2 Room(const Sizes& s);

private:
    struct Entry {
        ObjRef element;
        Kind kind;
    };
    std::vector<Entry> elements;
    bool placed = false;
    bool placedHand = false;
    float placedScale = 1;
    bool hintsAtTop = false;

    void PlaceOne(GameObject* g, Kind kind, const Sizes& s) const;
};

} // namespace sw
