#pragma once

#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

namespace sw {

class BaseSimpleEffectsUI;
class RectTransform;
class Tile;

// The sign at the edge of the screen toward a structure under attack out of view. It lives a few
// seconds of game time (ConfigUI::stayDamageNotification), pulses once when raised, turns toward
// the structure and hides while the structure is in view.
class AlertMarker : public Component {
public:
    ObjRef body;
    Ref<RectTransform> rtrans;
    Ref<BaseSimpleEffectsUI> effect;
    Ref<RectTransform> pointer;
    Ref<Tile> tile;
    // Seconds left.
    float time = 0;
    Ref<RectTransform> notificationPanelRect;

    void SetTarget(Tile* t, RectTransform* panel);
    bool Visible() const;

protected:
    void LateUpdate() override;

private:
    void Place();
    bool aimed = false;
};

} // namespace sw
