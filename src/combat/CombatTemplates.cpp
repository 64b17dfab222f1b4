#include "combat/CombatTemplates.h"

#include "combat/Bullet.h"
#include "combat/ConfigUnits.h"
#include "combat/DarkHeavy.h"
#include "combat/DarkSoldier.h"
#include "combat/DarkTrail.h"
#include "combat/Heavy.h"
#include "combat/SeederBlast.h"
#include "combat/Soldier.h"
#include "core/config/ConfigUI.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"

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
