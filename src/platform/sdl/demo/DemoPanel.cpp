/*
 * Drives the demo's interface from two sides: a click advances the palette and sets off its
 * effects, while each update moves the gauges and fits the wrapper to the screen. The references
 * are filled in from outside before Start runs, and one that is unset is skipped.
 */
#include "platform/sdl/demo/DemoPanel.h"

#include "platform/base/Log.h"
#include "platform/draw/Animator.h"
#include "platform/draw/ParticleSystem.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"

#include <cmath>
#include <cstdio>
#include <fstream>

namespace sw {

void DemoPanel::Start() {
    if (Button* b = button.Get()) {
        // The listener holds a bare `this`, so the panel must still exist whenever the button is
        // clicked.
        b->AddListener([this] { Click(); });
    }
    ApplyPalette();
}

void DemoPanel::ApplyPalette() {
    if (palettes.empty()) {
        return;
    }
    const Palette& p = palettes[palette % palettes.size()];
    for (const Ground& g : ground) {
        if (SpriteRenderer* s = g.sprite.Get()) {
            // Kinds other than 0 and 2 take the desert colour. The shade multiplies the palette's
            // colour rather than the tile's current one, so it doesn't build up over clicks.
            Color base = g.kind == 0 ? p.grass : (g.kind == 2 ? p.dark : p.desert);
            s->color = {base.r * g.shade, base.g * g.shade, base.b * g.shade, 1};
        }
    }
    if (TextLabel* l = season.Get()) {
        l->text = p.name;
    }
}

void DemoPanel::Click() {
    ++clicks;
    // The lower bound of 1 keeps the remainder defined with no palettes; with four, index 3 goes
    // back to 0.
    palette = (palette + 1) % std::max<size_t>(1, palettes.size());
    ApplyPalette();
    if (TextLabel* l = counter.Get()) {
        l->text = "Grown " + std::to_string(clicks) + (clicks == 1 ? " time" : " times");
    }
    if (ParticleSystem* ps = burst.Get()) {
        // Clearing first restarts the burst when clicks come faster than it ends.
        ps->Clear();
        ps->Play();
    }
    if (Animator* a = cheering.Get()) {
        a->SetTrigger("Cheer");
    }
    // The window tests watch for this line.
    std::printf("demo: button clicked %d\n", clicks);
    std::fflush(stdout);
    if (!clickLog.empty()) {
        // The stream lives for this statement only, so the line is written out before the click
        // returns.
        std::ofstream(clickLog, std::ios::app) << "clicked " << clicks << "\n";
    }
}

void DemoPanel::Update() {
    float dt = Engine::Get().GetTime().deltaTime;
    clock += dt;
    if (RectTransform* w = wrapper.Get()) {
        // The wrapper covers exactly the part of the screen no notch or bar hides.
        Screen::SafeArea safe = Screen::GetSafeArea();
        // The safe area is in pixels but the rect is in canvas units: at scale 0.5, 960 pixels are
        // 1920 units.
        float s = 1;
        if (auto* canvas = w->GetCanvas()) {
            s = canvas->ScaleFactor();
        }
        w->anchorMin = {0, 0};
        // With both anchors in one corner, sizeDelta is the whole size.
        w->anchorMax = {0, 0};
        w->pivot = {0, 0};
        w->anchoredPosition = {safe.x / s, safe.y / s};
        w->sizeDelta = {safe.width / s, safe.height / s};
    }
    // Resources trickle in: each ring fills at its own pace, and its bar and amount follow.
    const float pace[3] = {0.23f, 0.31f, 0.17f};
    for (size_t i = 0; i < rings.size() && i < 3; ++i) {
        // Whole part and fraction are used apart: at cycle 2.3 the ring shows 0.3, and the second
        // amount reads 12 + 2 * 2 = 16.
        float cycle = clock * pace[i];
        float f = cycle - std::floor(cycle);
        if (UIImage* r = rings[i].Get()) {
            r->fillAmount = f;
        }
        if (i < bars.size()) {
            if (UIImage* b = bars[i].Get()) {
                // The sine is brought to 0..1 first, so the bar swings between 0.15 and 1 and is
                // never empty.
                b->fillAmount =
                    0.15f + 0.85f * (0.5f + 0.5f * std::sin(clock * (0.4f + 0.2f * static_cast<float>(i))));
            }
        }
        if (i < amounts.size()) {
            if (TextLabel* a = amounts[i].Get()) {
                a->text =
                    std::to_string(12 + static_cast<int>(std::floor(cycle)) * (static_cast<int>(i) + 1));
            }
        }
    }
}

} // namespace sw
