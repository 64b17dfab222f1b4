/*
 * Registers two templates, each a function that builds a bar under the parent it is given. Both
 * lay a back and a fill of equal size at the same place and hand the fill's renderer to the bar
 * component; the progress bar also gets three pips. The names from the layout configuration serve
 * both as the template's key and as the name of the object made.
 */
#include "ui/BarTemplates.h"

#include "core/SortingLayer.h"
#include "core/config/ConfigUI.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "ui/ProgressFillBar.h"

#include <string>

namespace sw {

namespace {

// Half a tile wide over a structure; units draw their bars half as large again.
constexpr float kBarWidth = 0.5f;
constexpr float kBarHeight = 0.07f;

// Returns the renderer so that the caller can hand it to the bar component; the back's is dropped,
// since no component refers to it.
SpriteRenderer* BarSprite(GameObject* bar, const char* name, const char* art, Vec2 size, Vec3 at) {
    GameObject* g = GameObject::Create(name, bar);
    g->localPosition = at;
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->sprite = art;
    sr->drawMode = SpriteRenderer::DrawMode::SLICED;
    sr->size = size;
    // Bars are read over everything on the map.
    sr->sortingLayer = LayerIndex(SortingLayer::OVERLAY);
    return sr;
}

} // namespace

void BarTemplates::Register(const ConfigUI& ui) {
    std::string health = ui.prefabHealthFillBar;
    // The name is captured by value, because the template can be called after Register has
    // returned and its local string is gone.
    Templates::Register(health, [health](GameObject* parent) {
        GameObject* g = GameObject::Create(health, parent);
        BarSprite(g, "Back", "ui/bar_back", {kBarWidth, kBarHeight}, {});
        auto* bar = g->AddComponent<SlicedFillBar>();
        bar->width = kBarWidth;
        bar->barSpriteRenderer =
            Ref<SpriteRenderer>(BarSprite(g, "Bar", "ui/bar_fill", {kBarWidth, kBarHeight}, {}));
        return g;
    });

    std::string progress = ui.prefabProgressFillBar;
    Templates::Register(progress, [progress](GameObject* parent) {
        GameObject* g = GameObject::Create(progress, parent);
        BarSprite(g, "Back", "ui/bar_back", {kBarWidth, kBarHeight}, {});
        auto* bar = g->AddComponent<ProgressFillBar>();
        // The same width as the fill sprite made below; the two must change together.
        bar->width = kBarWidth;
        bar->barSpriteRenderer =
            Ref<SpriteRenderer>(BarSprite(g, "Bar", "ui/bar_fill", {kBarWidth, kBarHeight}, {}));
        // Pointers to the three separate fields let one loop fill them, the first being the
        // leftmost pip.
        Ref<SpriteRenderer>* pips[3] = {&bar->spawned1Renderer, &bar->spawned2Renderer,
                                        &bar->spawned3Renderer};
        // x runs -0.12, 0, 0.12, so the row is centred on the bar, and neighbours 0.09 wide keep a
        // gap of 0.03.
        for (int k = 0; k < 3; ++k) {
            *pips[k] = Ref<SpriteRenderer>(BarSprite(g, "Spawned", "ui/bar_pip", {0.09f, 0.09f},
                                                     {-0.12f + 0.12f * static_cast<float>(k), 0.09f, 0}));
        }
        return g;
    });
}

} // namespace sw
