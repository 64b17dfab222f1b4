#pragma once

#include "platform/base/Math.h"

#include "map/TileType.h"
#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

namespace sw {

class BaseSimpleEffectsUI;
class BuildMenu;
class RectTransform;
class TextLabel;
class UIImage;

// Beside the build menu: the structure's name, what it does, why it cannot stand here (only when
// it cannot), and its price in seeds, water and nutrients, each red while the stock falls short.
// A tap on it builds the selected structure (touch).
class DescriptionPanel : public Component {
public:
    Ref<UIImage> buildSeedIcon;
    Ref<UIImage> buildNutrientsIcon;
    Ref<UIImage> buildWaterIcon;
    Ref<TextLabel> titleText;
    Ref<TextLabel> descriptionText;
    Ref<TextLabel> requirementText;
    Ref<TextLabel> costSeedsText;
    Ref<TextLabel> costWaterText;
    Ref<TextLabel> costNutrientsText;
    Ref<BaseSimpleEffectsUI> costSeedsEffect;
    Ref<BaseSimpleEffectsUI> costWaterEffect;
    Ref<BaseSimpleEffectsUI> costNutrientsEffect;
    Ref<BaseSimpleEffectsUI> requirementEffect;
    Ref<RectTransform> menuRect;
    Ref<RectTransform> descRect;
    Ref<BuildMenu> menu;
    TileType type = TileType::ROOTS;
    bool inScreen = false;
    // The size it is built with, beside the ring; under or over it, it widens to the screen's width
    // less this margin on either side, so that its words keep their size.
    Vec2 besideSize;
    float sideMargin = 0;

    void Show(TileType showType);
    void Hide();
    // Beside the ring, on the side toward the middle of the screen; where neither side has room
    // (a narrow portrait screen), under or over it, as wide as the screen allows.
    void SetPosition();
    void UpdateColors();
    // Bound to the panel.
    void Click();

protected:
    void Update() override;

private:
    // The description's height above the requirement line, as built.
    float textHeight = 0;

private:
    void ShowCosts();
};

} // namespace sw
