#pragma once

#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace sw {

class BaseSimpleEffectsUI;
class EnemyMarker;
class RectTransform;
class TextLabel;

// The sign at the edge of the screen toward an arrived group of dark barracks, with how many
// barracks the group has grown to. The group itself is the level's (EnemyMarker, which the save
// keeps); each canvas's notification panel shows it with one of these. Hidden while the group is
// in view, and in every family but classic, whose map keeps its dark barracks out of sight.
class EnemyMarkerView : public Component {
public:
    // The part that comes and goes: the sign, its count and the pointer toward the barracks.
    ObjRef body;
    Ref<TextLabel> countText;
    Ref<RectTransform> rtrans;
    Ref<BaseSimpleEffectsUI> effect;
    // Turns toward the barracks.
    Ref<RectTransform> pointer;
    Ref<EnemyMarker> marker;
    Ref<RectTransform> notificationPanelRect;

    // Follows a group on a panel; the sign flashes at once, as it does when the group grows.
    void SetTarget(EnemyMarker* group, RectTransform* panel);
    void Flash();
    // Places the sign for this frame.
    void Refresh();
    bool Visible() const;
    // What the count shows: one digit, "9" for more than eight.
    static int32_t ShownCount(int32_t count);

protected:
    void LateUpdate() override;

private:
    void Hide();
    int32_t seenCount = 0;
};

} // namespace sw
