#include "combat/CombatTemplates.h"

#include "combat/Bullet.h"
#include "combat/ConfigUnits.h"
#include "combat/DarkHeavy.h"
#include "combat/DarkSoldier.h"
#include "combat/DarkTrail.h"
#include "combat/Heavy.h"
#include "combat/SeederBlast.h"
#include "combat/Soldier.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "ui/ConfigUI.h"
#include "ui/ProgressFillBar.h"

#include <string>

namespace sw {

namespace {

SpriteRenderer* Sprite(GameObject* g, const char* art) {
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->sprite = art;
    return sr;
}

// The point bullets aim at and leave from, this high above the object's feet.
GameObject* AimPoint(GameObject* g, float height) {
    GameObject* aim = GameObject::Create("BulletTarget", g);
    aim->localPosition = {0, height, 0};
    return aim;
}

template <class T>
void RegisterUnit(const std::string& name, const char* tag, const char* art, float aimHeight) {
    Templates::Register(name, [name, tag, art, aimHeight](GameObject* parent) {
        GameObject* g = GameObject::Create(name, parent);
        g->tag = tag;
        SpriteRenderer* sr = Sprite(g, art);
        auto* u = g->AddComponent<T>();
        u->spriteRenderer = Ref<SpriteRenderer>(sr);
        u->bulletTarget = ObjRef(AimPoint(g, aimHeight));
        return g;
    });
}

SpriteRenderer* BarSprite(GameObject* bar, const char* name, const char* art, Vec2 size, Vec3 at) {
    GameObject* g = GameObject::Create(name, bar);
    g->localPosition = at;
    SpriteRenderer* sr = Sprite(g, art);
    sr->drawMode = SpriteRenderer::DrawMode::SLICED;
    sr->size = size;
    return sr;
}

} // namespace

void CombatTemplates::Register(const ConfigUnits& units, const ConfigUI& ui) {
    RegisterUnit<Soldier>(units.prefabSoldier, "Friendly", "units/soldier", 0.12f);
    RegisterUnit<Heavy>(units.prefabHeavy, "Friendly", "units/heavy", 0.16f);
    RegisterUnit<DarkSoldier>(units.prefabDarkSoldier, "Enemy", "units/dark_soldier", 0.12f);
    RegisterUnit<DarkHeavy>(units.prefabDarkHeavy, "Enemy", "units/dark_heavy", 0.16f);

    std::string bullet = units.prefabBullet;
    Templates::Register(bullet, [bullet](GameObject* parent) {
        GameObject* g = GameObject::Create(bullet, parent);
        auto* b = g->AddComponent<Bullet>();
        b->spriteRenderer = Ref<SpriteRenderer>(Sprite(g, "units/bullet"));
        return g;
    });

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

    std::string blast = ui.prefabSeederBlast;
    Templates::Register(blast, [blast](GameObject* parent) {
        GameObject* g = GameObject::Create(blast, parent);
        g->AddComponent<SeederBlast>();
        return g;
    });

    Templates::Register("DarkTrail", [](GameObject* parent) {
        GameObject* g = GameObject::Create("DarkTrail", parent);
        auto* trail = g->AddComponent<DarkTrail>();
        trail->pr = Ref<SpriteRenderer>(Sprite(g, "effects/smoke"));
        // Across a map in a few seconds; the last puffs fade within a second and a half.
        trail->speed = 6;
        trail->fadeTime = 1.5f;
        return g;
    });
}

} // namespace sw
