/*
 * Runs one blast from its own clock: once the wait is over, the wave's radius grows each frame and
 * whatever it may hit inside is hit, until the object destroys itself. Start sets up the camera,
 * the delayed effect and the enemy pause, so dark and center have to be set before it runs. A
 * shared count of blasts goes up in Awake and down once per blast, either in OnDestroy or earlier
 * in DropAll.
 */
#include "combat/SeederBlast.h"

#include "combat/GameElement.h"
#include "combat/UnitLogic.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/Utility.h"
#include "core/config/ConfigLevel.h"
#include "core/config/ConfigUI.h"
#include "core/view/AutoPlayerCues.h"
#include "core/view/EffectCues.h"
#include "core/view/LevelView.h"
#include "core/view/SoundCues.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace sw {

namespace {
// Seconds before the wave starts, and of the wave itself.
constexpr float kWaitTime = 1.5f;
constexpr float kWaveTime = 1.5f;
// World units the wave reaches at its end.
constexpr float kRadius = 70;
// Enough to kill any unit the wave reaches, and to heal a structure at a go.
constexpr float kWaveDamage = 100;
} // namespace

void SeederBlast::Awake() {
    ++live;
}

void SeederBlast::OnDestroy() {
    if (!dropped) {
        --live;
    }
}

void SeederBlast::DropAll() {
    for (SeederBlast* blast : Engine::Get().FindObjectsOfType<SeederBlast>()) {
        if (!blast->dropped) {
            // Marks the blast as already counted off, so that OnDestroy does not lower the count a
            // second time.
            blast->dropped = true;
            --live;
            blast->StopAllRoutines();
            blast->gameObject()->Destroy();
        }
    }
}

void SeederBlast::Start() {
    LevelHub* hub = Hub();
    LevelGameState& s = hub->State();
    AutoPlayerCues* ai = hub->levelLogic->ai.Get();
    // The automatic player gets the wave, not the show: no camera, no effect, no pause.
    if (ai != nullptr && ai->IsPlaying()) {
        return;
    }
    const ConfigUI& ui = *hub->uiConfig;
    LevelView* view = hub->uiLogic.Get();
    // A dark blast gets the close-up, a friendly one only when centered in CLASSIC_EASY; with the
    // UI hidden either does.
    if (view != nullptr && (dark || (center && s.gameMode == GameMode::CLASSIC_EASY) || s.hideUI)) {
        view->ShowCloseUp(gameObject()->Position().XY(), ui.interactiveSpeedZoom, ui.interactiveSpeed);
    }
    StartRoutine(dark ? "ShowDarkBlast" : "ShowBlast", ShowBlast(dark));
    if (!dark) {
        s.pauseTime = static_cast<float>(hub->levelConfig->darkBarracks_blastPauseTime);
    }
}

Routine SeederBlast::ShowBlast(bool dark) {
    // The same delay as in Update, so effect and sound come as the wave starts to grow.
    co_await Wait(kWaitTime);
    LevelHub* hub = Hub();
    if (EffectCues* effects = hub->particleLogic.Get()) {
        if (dark) {
            effects->GetDarkBlast(gameObject()->Position());
        } else {
            effects->GetBlast(gameObject()->Position());
        }
    }
    if (hub->audioLogic) {
        hub->audioLogic->PlaySound("blast");
    }
}

bool SeederBlast::Reaches(const GameObject& g, float fraction) const {
    // Distance as a share of the full radius: at fraction 0.5 a unit 30 away gives 0.43 and is
    // reached, one 35 away gives 0.5 and is not.
    return Utility::Distance(g.Position().XY(), gameObject()->Position().XY()) / kRadius < fraction;
}

void SeederBlast::Update() {
    LevelHub* hub = Hub();
    time += hub->DeltaTime();
    if (time <= kWaitTime) {
        return;
    }
    if (time > kWaitTime + kWaveTime) {
        gameObject()->Destroy();
        return;
    }
    // Runs from 0 to 1 over the wave: at time 2.25 it is 0.75 / 1.5 = 0.5, a reach of 35 units.
    float fraction = (time - kWaitTime) / kWaveTime;
    UnitLogic* units = hub->unitLogic.Get();
    if (kill && units != nullptr) {
        // Deaths hand targets over but change no list until the dead are pooled; a copy is safe
        // all the same.
        std::vector<Ref<GameElement>> victims = dark ? units->activeFriendlies : units->activeEnemies;
        for (const Ref<GameElement>& ref : victims) {
            GameElement* e = ref.Get();
            // The test repeats every frame; alive leaves out units already killed and those still
            // spawning, which are caught later if they come alive before the wave ends.
            if (e != nullptr && e->isUnit && e->alive && Reaches(*e->gameObject(), fraction)) {
                e->TakeDamage(kWaveDamage);
            }
        }
    }
    TileLogic* grid = hub->tileLogic.Get();
    if (dark || grid == nullptr || !grid->HasGrid()) {
        return;
    }
    for (const auto& column : grid->tiles) {
        for (Tile* t : column) {
            if (t->alive && t->health < t->maxHealth && t->IsFriendly() && t->type != TileType::ALTAR &&
                Reaches(*t->gameObject(), fraction)) {
                // Negative damage heals. Full health fails the test above, so a healed tile is not
                // treated again in later frames.
                t->TakeDamage(-kWaveDamage);
                if (hub->particleLogic) {
                    hub->particleLogic->GetTreeBirth(t->gameObject()->Position(),
                                                     hub->uiConfig->healthBarColorFriendly, t->order + 2);
                }
            }
        }
    }
}

} // namespace sw
