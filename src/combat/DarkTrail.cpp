/*
 * Moves a smoke trail to the player's tree and destroys its object once the smoke is gone. Start
 * fixes how the speed is split over the axes, Update steps toward the tree while emitting, and
 * Stop ends the emission on arrival. After that Update only waits until no particle system is
 * alive.
 */
#include "combat/DarkTrail.h"

#include "core/LevelHub.h"
#include "core/Utility.h"
#include "core/config/ConfigUI.h"
#include "foundation/BaseUtility.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "platform/draw/ParticleSystem.h"
#include "platform/scene/GameObject.h"

#include <cmath>

namespace sw {

namespace {
// World units from the tree at which the trail counts as arrived.
constexpr float kArrived = 0.1f;
// Drawn over the whole map.
constexpr int kTrailOrder = 10000;

} // namespace

Vec2 DarkTrail::SagePoint() const {
    TileLogic* grid = Hub()->tileLogic.Get();
    Tile* sage = grid != nullptr ? grid->sageTile.Get() : nullptr;
    // Without a tree the goal is the trail's own position: the distance is 0 and the trail stops
    // at its first Update.
    return sage != nullptr ? sage->BulletTargetPosition().XY() : gameObject()->Position().XY();
}

void DarkTrail::Start() {
    Vec2 u = Utility::GetDirection(SagePoint(), gameObject()->Position().XY());
    direction = {std::fabs(u.x), std::fabs(u.y)};
}

bool DarkTrail::IsAlive() const {
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        if (p->IsAlive(false)) {
            return true;
        }
    }
    return false;
}

void DarkTrail::Stop() {
    emitting = false;
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        p->Stop(false);
    }
}

void DarkTrail::Update() {
    LevelHub* hub = Hub();
    float dt = hub->DeltaTime();
    GameObject* g = gameObject();
    Vec2 goal = SagePoint();
    Vec2 pos = g->Position().XY();
    if (emitting) {
        if (Utility::Distance(goal, pos) > kArrived) {
            const ConfigUI& ui = *hub->uiConfig;
            // With direction.x 0.6, speed 5, tiles 1 wide and a frame of 0.02 s, the step is 0.06.
            g->SetPosition({BaseUtility::StepToward(pos.x, goal.x, direction.x * speed * ui.tileSizeX * dt),
                            BaseUtility::StepToward(pos.y, goal.y, direction.y * speed * ui.tileSizeY * dt),
                            0});
            for (ParticleSystem* p : g->GetComponentsInChildren<ParticleSystem>(true)) {
                p->sortingOrder = kTrailOrder;
            }
        } else {
            Stop();
        }
    }
    // Tested in flight too, so a trail whose particles have all died goes without reaching the
    // tree.
    if (!IsAlive()) {
        g->Destroy();
    }
}

} // namespace sw
