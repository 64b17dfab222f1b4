/*
 * Runs one particle effect from restart to finish. Init clears and plays the systems and starts
 * CheckIfAlive, which polls them until none is alive and then gives the effect to its
 * ParticleLogic or destroys the object.
 */
#include "presentation/particles/ParticleController.h"

#include "platform/draw/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "presentation/ParticleLogic.h"

namespace sw {

namespace {
// Seconds between two looks at whether the effect still has live particles.
constexpr float kCheckPeriod = 0.5f;
} // namespace

void ParticleController::SetColor(const Color& color) {
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        ps->startColor = Color(color.r, color.g, color.b, ps->startColor.a);
    }
}

void ParticleController::SetOrderInLayer(int32_t order) {
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        ps->sortingOrder = order;
    }
}

void ParticleController::Init() {
    // Ends the watch of an earlier run: with two watchers on a reused effect, each could hand it
    // back.
    StopAllRoutines();
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        ps->Clear(false);
        ps->Play(false);
    }
    gameObject()->SetActive(true);
    StartRoutine("CheckIfAlive", CheckIfAlive());
}

Routine ParticleController::CheckIfAlive() {
    while (true) {
        // The wait comes before the first look, so an effect lasts at least one period; one whose
        // particles die after 1.2 seconds is noticed at about 1.5.
        co_await Wait(kCheckPeriod);
        bool alive = false;
        for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
            alive = alive || ps->IsAlive(false);
        }
        if (alive) {
            continue;
        }
        ParticleLogic* owner = logic.Get();
        if (pool && owner != nullptr) {
            owner->PoolParticleController(this);
        } else {
            gameObject()->Destroy();
        }
        co_return;
    }
}

} // namespace sw
