#pragma once

#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace sw {

class Tile;
class FillBarView;

// Everything on the map with health that can be fought over: every tile and every unit.
class GameElement : public Component {
public:
    // Bullets aim at and start from this point; element distances are measured between them.
    ObjRef bulletTarget;
    float health = 1;
    float maxHealth = 1;
    bool alive = false;
    // The enemy heavy holding this element, or none.
    Ref<GameElement> blockedBy;
    bool hasProgress = false;
    float progress = 0;
    Ref<Tile> standingTile;
    bool isUnit = false;
    bool isHeavy = false;
    // A target search of this element waits in the shared queue.
    bool lookingForTarget = false;
    Ref<GameElement> target;
    ObjRef healthBarObject;
    ObjRef progressBarObject;
    Ref<FillBarView> healthBar;
    Ref<FillBarView> progressBar;

    virtual void TakeDamage(float damage) { (void)damage; }
    virtual void SetTarget(GameElement* t, bool replace) {
        (void)t;
        (void)replace;
    }

    // The bars exist only once something needs them: a wound, or a barracks' first progress.
    void UpdateHealthBar();
    void UpdateProgressBar();

    // The world position of `bulletTarget`, or of the element itself when it has none.
    Vec3 BulletTargetPosition() const;
    bool IsFriendly() const;
    bool IsEnemy() const;
    // Held by an enemy heavy.
    bool IsBlocked() const { return static_cast<bool>(blockedBy); }
};

} // namespace sw
