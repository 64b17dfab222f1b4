/*
 * Registers the builders of the units, the bullet and the seeder blast under names taken from the
 * configurations, which must therefore be loaded first. Each builder is a lambda that creates the
 * object under the given parent, adds its components and wires the references between them.
 */
#include "combat/CombatTemplates.h"

#include "combat/Bullet.h"
#include "combat/ConfigUnits.h"
#include "combat/DarkHeavy.h"
#include "combat/DarkSoldier.h"
#include "combat/Heavy.h"
#include "combat/SeederBlast.h"
#include "combat/Soldier.h"
#include "core/SortingLayer.h"
#include "core/config/ConfigUI.h"
#include "platform/draw/Animator.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"

#include <string>

namespace sw {

namespace {

// Units and shots stand among the structures.
SpriteRenderer* Sprite(GameObject* g, const char* art) {
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->sprite = art;
    sr->sortingLayer = LayerIndex(SortingLayer::OBJECTS);
    return sr;
}

// The point bullets aim at and leave from, this high above the object's feet.
GameObject* AimPoint(GameObject* g, float height) {
    GameObject* aim = GameObject::Create("BulletTarget", g);
    // A local position, so the point follows the object as it moves.
    aim->localPosition = {0, height, 0};
    return aim;
}

// A unit: its sprite, animated by its controller (spawning, standing, walking, attacking, dying).
template <class T>
void RegisterUnit(const std::string& name, const char* tag, const char* art, const char* controller,
                  float aimHeight) {
    // Captured by value because the lambda outlives this call. For tag, art and controller only
    // the pointers are copied, so they must point to storage that lasts, such as string literals.
    Templates::Register(name, [name, tag, art, controller, aimHeight](GameObject* parent) {
        GameObject* g = GameObject::Create(name, parent);
        g->tag = tag;
        SpriteRenderer* sr = Sprite(g, art);
        auto* animator = g->AddComponent<Animator>();
        animator->SetController(controller);
        auto* u = g->AddComponent<T>();
        u->spriteRenderer = Ref<SpriteRenderer>(sr);
        u->animator = Ref<Animator>(animator);
        // GameElement::BulletTargetPosition reads this point; without it shots would aim at the
        // object's own position, its feet.
        u->bulletTarget = ObjRef(AimPoint(g, aimHeight));
        return g;
    });
}

} // namespace

void CombatTemplates::Register(const ConfigUnits& units, const ConfigUI& ui) {
    // The tag decides the side: GameElement::IsFriendly and IsEnemy compare with exactly these two
    // strings.
    RegisterUnit<Soldier>(units.prefabSoldier, "Friendly", "units/soldier", "unit_soldier", 0.12f);
    RegisterUnit<Heavy>(units.prefabHeavy, "Friendly", "units/heavy", "unit_heavy", 0.16f);
    RegisterUnit<DarkSoldier>(units.prefabDarkSoldier, "Enemy", "units/dark_soldier", "unit_dark_soldier",
                              0.12f);
    RegisterUnit<DarkHeavy>(units.prefabDarkHeavy, "Enemy", "units/dark_heavy", "unit_dark_heavy", 0.16f);

    // A local copy for the lambda to own, so that it does not depend on the caller's configuration
    // staying alive.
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
}

} // namespace sw
