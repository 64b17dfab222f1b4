#pragma once

#include "platform/base/Color.h"
#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace sw {

class Button;
class ParticleSystem;
class RectTransform;
class SpriteRenderer;
class TextLabel;
class UIImage;
class Animator;

// The demo's interface logic: the button changes the season of the whole map (every ground
// tile takes the next palette), bursts leaves from the sage and counts the clicks; the resource
// rings and bars fill over time; the wrapper follows the safe area.
class DemoPanel : public Component {
public:
    struct Palette {
        std::string name;
        Color grass, desert, dark;
    };

    Ref<Button> button;
    Ref<TextLabel> counter;
    Ref<TextLabel> season;
    Ref<ParticleSystem> burst;
    Ref<Animator> cheering;
    Ref<RectTransform> wrapper;
    std::vector<Ref<UIImage>> rings;
    std::vector<Ref<UIImage>> bars;
    std::vector<Ref<TextLabel>> amounts;
    // Each ground tile and its kind: 0 grass, 1 desert, 2 dark; `shade` varies neighbours.
    struct Ground {
        Ref<SpriteRenderer> sprite;
        int kind = 1;
        float shade = 1;
    };
    std::vector<Ground> ground;
    std::vector<Palette> palettes;
    std::string clickLog;

    void Click();
    void ApplyPalette();
    int Clicks() const { return clicks; }

protected:
    void Start() override;
    void Update() override;

private:
    int clicks = 0;
    size_t palette = 0;
    float clock = 0;
};

} // namespace sw
