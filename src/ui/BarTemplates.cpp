#include "ui/BarTemplates.h"

#include "core/config/ConfigUI.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "ui/ProgressFillBar.h"

#include <string>

namespace sw {

namespace {

SpriteRenderer* BarSprite(GameObject* bar, const char* name, const char* art, Vec2 size, Vec3 at) {
    GameObject* g = GameObject::Create(name, bar);
    g->localPosition = at;
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->sprite = art;
    sr->drawMode = SpriteRenderer::DrawMode::SLICED;
    sr->size = size;
    return sr;
}

} // namespace

void BarTemplates::Register(const ConfigUI& ui) {
    std::string health = ui.prefabHealthFillBar;
    Templates::Register(health, [health](GameObject* parent) {
        GameObject* g = GameObject::Create(health, parent);
        BarSprite(g, "Back", "ui/bar_back", {1, 0.08f}, {});
        auto* bar = g->AddComponent<SlicedFillBar>();
        bar->barSpriteRenderer = Ref<SpriteRenderer>(BarSprite(g, "Bar", "ui/bar_fill", {1, 0.08f}, {}));
        return g;
    });

    std::string progress = ui.prefabProgressFillBar;
    Templates::Register(progress, [progress](GameObject* parent) {
        GameObject* g = GameObject::Create(progress, parent);
        BarSprite(g, "Back", "ui/bar_back", {1, 0.08f}, {});
        auto* bar = g->AddComponent<ProgressFillBar>();
        bar->barSpriteRenderer = Ref<SpriteRenderer>(BarSprite(g, "Bar", "ui/bar_fill", {1, 0.08f}, {}));
        Ref<SpriteRenderer>* pips[3] = {&bar->spawned1Renderer, &bar->spawned2Renderer,
                                        &bar->spawned3Renderer};
        for (int k = 0; k < 3; ++k) {
            *pips[k] = Ref<SpriteRenderer>(BarSprite(g, "Spawned", "ui/bar_pip", {0.1f, 0.1f},
                                                     {-0.15f + 0.15f * static_cast<float>(k), 0.1f, 0}));
        }
        return g;
    });
}

} // namespace sw
