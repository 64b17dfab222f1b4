#pragma once

#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace sw {

class RectTransform;

// Places the HUD along the top of the safe area, whatever the screen's shape: the resources, the
// countdown, the clock and the speed and pause buttons in one row where the wrapper is wide
// enough for them, else in two (the countdown under the resources, the speed button under the
// pause button with the clock beside it), and the arrival warning and the signs at the edge under
// the rows. Placed every
// frame; an element in a transition keeps the place the transition gives it and takes its own
// once the transition is over.
class HudLayout : public Component {
public:
    // The elements' sizes, in canvas units, as the canvas is built.
    struct Sizes {
        float margin = 0;
        Vec2 resources;
        float spawn = 0;
        float button = 0;
        Vec2 clock;
    };
    Sizes sizes;
    // One row is allowed when it fits (a desk); else the two rows always (a hand's reach).
    bool oneRowWhenRoom = true;
    Ref<RectTransform> wrapper;
    Ref<RectTransform> resources, spawn, clock, speed, pause, warning;
    // The signs at the screen's edge stand in this rectangle, stretched over the wrapper: it
    // starts under the rows, whichever number of them there are.
    Ref<RectTransform> signs;

    // The width each arrangement needs, margins included.
    float OneRowWidth() const;
    float TwoRowsWidth() const;
    // The arrangement for a wrapper this wide.
    bool OneRow(float width) const;
    // How far down from the wrapper's top the rows reach.
    float RowsBottom(bool oneRow) const;
    void Place();

protected:
    // After every Update: the wrapper is fitted to a resized screen in the same frame.
    void LateUpdate() override { Place(); }

private:
    // Sets the anchored position unless a transition is moving the element.
    static void Put(const Ref<RectTransform>& element, Vec2 at);
};

} // namespace sw
