#include "core/LevelLogic.h"

#include "combat/DarkBarracks.h"
#include "combat/GameElement.h"
#include "combat/SeederBlast.h"
#include "combat/UnitLogic.h"
#include "core/EnemyMarker.h"
#include "core/LevelHub.h"
#include "core/LevelScore.h"
#include "core/config/ConfigLevel.h"
#include "core/config/ConfigUI.h"
#include "core/view/AutoPlayerCues.h"
#include "core/view/ColorTheme.h"
#include "core/view/EffectCues.h"
#include "core/view/KeyboardCommands.h"
#include "core/view/LevelView.h"
#include "core/view/SocialCues.h"
#include "core/view/SoundCues.h"
#include "foundation/StateManager.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "persistence/SaveData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Application.h"
#include "resources/ResourceLogic.h"

#include <algorithm>
#include <vector>

namespace sw {

namespace {
// The blow every remaining element of the losing side takes when a level ends.
constexpr float kEndBlow = 100;
} // namespace

void LevelLogic::Awake() {
    save = SaveData::GetSettingsData();
    if (!Application::PrefersTouchInterface() && save.firstPlay) {
        // Players with a mouse start with the desktop interface; phones, and browsers on a touch
        // screen, keep the touch one.
        save.mobileInterface = false;
        SaveSettings();
    }
    state = LevelGameState{};
    // Keyboard and mouse commands on every desktop; in a browser only with a fine pointer.
    state.pc = Application::IsDesktop() || (Application::IsWeb() && Application::HasFinePointer());
}

void LevelLogic::OnDestroy() {
    // Quitting (or any end of the level scene) lets a save being written finish its switch.
    SaveData::WaitForSaving();
}

void LevelLogic::Start() {
    Engine::Get().GetTime().targetFrameRate = 30;
    state.SetNextGameMode();
    if (startMode) {
        // A named first mode is a new game of that mode: a saved level does not come back, and the
        // new level's first save replaces it. A damaged save is still found, and kept aside, here.
        state.gameMode = *startMode;
        SaveData::IsLevelSaved();
        Init(false);
        return;
    }
    Init(true);
}

void LevelLogic::SaveSettings() {
    SaveData::SaveSettingsData(save);
}

void LevelLogic::Init(bool load) {
    LevelHub* hub = Hub();
    state.gameStarted = false;
    state.saveTime = 0;
    state.dbSpawnFactor = 1;
    state.levelEnd = LevelEnd::NONE;
    state.result = LevelResult{};
    state.tutorial.ResetForLevel();
    // The engine runs at its own speed between levels: a developer's speed of 0 must not stop the
    // next level's opening waits. The level's speed (state.timeScale) applies again once it plays.
    if (StateManager* sm = hub->GetStateManager()) {
        sm->unpausedTimeScale = 1;
        if (!sm->IsPaused()) {
            Engine::Get().GetTime().timeScale = 1;
        }
    } else {
        Engine::Get().GetTime().timeScale = 1;
    }
    ClearEnemyMarkers();

    if (load && SaveData::IsLevelSaved()) {
        state.loaded = true;
        std::optional<LevelData> levelData = SaveData::GetLevelData();
        std::optional<std::vector<TileData>> tilesData = SaveData::GetTilesData();
        if (levelData && tilesData) {
            state.constructed = levelData->constructed;
            state.unlockedStructures = levelData->unlocked;
            state.endStats = levelData->endStats;
            state.gameMode = levelData->gameMode;
            state.tileSize = hub->levelConfig->GetModeData(state.gameMode)->tileMapSize;
            state.maxSeeders = levelData->maxSeeders;
            state.darkkBarracksSpawned = levelData->darkBarracksSpawned;
            state.gameTime = levelData->gameTime;
            state.spawnTime = levelData->spawnTime;
            state.pauseTime = levelData->pauseTime;
            // The delays come from the tuning, the spots from the save.
            state.SetArriveList();
            state.arriveOrder = levelData->arriveOrder;

            hub->colorLogic->Init(&*levelData);
            hub->tileLogic->Init(&*tilesData, &*levelData);
            hub->uiLogic->Init();
            hub->unitLogic->Init();
            hub->particleLogic->Init();
            hub->resourceLogic->Init(&*levelData);
            state.tutorial.RestoreStep(state.gameMode, levelData->tutorialStep);
            // The lessons open the first level's structures as they pass; a saved level opens
            // what its step has reached (a save from before the lessons opened them, too).
            state.tutorial.UnlockStructures(state.gameMode, state.unlockedStructures);
            if (AutoPlayerCues* player = ai.Get()) {
                player->Init();
            }
            return;
        }
    }

    // A fresh level of the mode in state.gameMode.
    state.loaded = false;
    state.constructed = ConstructedStructures{};
    state.constructed.altars = state.IsChallengeGame() ? 2 : 4;
    state.SetUnlockedStructures();
    state.endStats = EndStats{};
    state.darkkBarracksSpawned = 0;
    state.tileSize = hub->levelConfig->GetModeData(state.gameMode)->tileMapSize;
    state.gameTime = 0;
    state.spawnTime = 0;
    state.pauseTime = 0;
    state.maxSeeders = 0;

    hub->colorLogic->Init(nullptr);
    hub->tileLogic->Init(nullptr, nullptr);
    hub->uiLogic->Init();
    hub->unitLogic->Init();
    hub->particleLogic->Init();
    hub->resourceLogic->Init(nullptr);
    if (AutoPlayerCues* player = ai.Get()) {
        player->Init();
    }
}

void LevelLogic::WaitInit(bool load) {
    StopRoutine("WaitToInit");
    StartRoutine("WaitToInit", WaitToInit(load));
}

Routine LevelLogic::WaitToInit(bool load) {
    co_await WaitRealtime(0.5f);
    Init(load);
}

void LevelLogic::WaitRestart() {
    StopRoutine("WaitToRestart");
    StartRoutine("WaitToRestart", WaitToRestart());
}

Routine LevelLogic::WaitToRestart() {
    co_await WaitRealtime(0.5f);
    RestartGame();
}

void LevelLogic::WaitQuit() {
    StopRoutine("WaitToQuitApplication");
    StartRoutine("WaitToQuitApplication", WaitToQuitApplication());
}

Routine LevelLogic::WaitToQuitApplication() {
    co_await WaitRealtime(1.f);
    Application::Quit();
}

void LevelLogic::TileReady() {
    LevelHub* hub = Hub();
    hub->particleLogic->InitStars();
    if (!state.firstGame) {
        FirstZoomIn();
        return;
    }
    if (state.loaded) {
        if (auto units = SaveData::GetUnitsData()) {
            hub->unitLogic->PlaceLoadedUnits(*units);
        }
    }
    if (LevelView* view = hub->uiLogic.Get()) {
        view->ShowMainMenu();
    }
}

void LevelLogic::FirstZoomIn() {
    StartRoutine("WaitZoom", WaitZoom());
}

Routine LevelLogic::WaitZoom() {
    // The hub's parts are looked up again after every wait: nothing but handles outlasts one.
    if (LevelView* ui = Hub()->uiLogic.Get()) {
        ui->ZoomFarAndCenter(0);
    }
    co_await Wait(0.5f);
    if (LevelView* ui = Hub()->uiLogic.Get()) {
        if (state.gameMode == GameMode::CLASSIC_EASY) {
            ui->ZoomMinOnSage(2);
        } else {
            ui->ZoomClose(2);
            ui->CenterOnSage(2);
        }
    }
    co_await Wait(2.f);
    // The player's tree always grows, also with the interface hidden: a level without it could
    // neither be played nor saved.
    LevelHub* hub = Hub();
    if (Tile* sage = hub->tileLogic->sageTile.Get()) {
        sage->TransformTileTo(TileType::SAGE, false);
    }
    if (!state.hideUI) {
        if (hub->audioLogic) {
            hub->audioLogic->PlaySound("build");
        }
        co_await Wait(1.f);
    }
    StartGame();
}

void LevelLogic::StartGame() {
    LevelHub* hub = Hub();
    if (!state.loaded) {
        hub->tileLogic->ShowDarkBarracksTiles();
        state.SetArriveList();
        state.SetArriveOrder();
    }
    state.gameStarted = true;
    SaveData::StartSave();
    if (LevelView* view = hub->uiLogic.Get()) {
        view->ShowTutorial();
    }
}

void LevelLogic::RestartGame() {
    LevelHub* hub = Hub();
    // Only a level still running is abandoned: one that ended (Retry after a defeat) was counted
    // when it ended.
    bool abandoned = state.gameStarted;
    state.gameStarted = false;
    hub->uiLogic->ZoomFarAndCenter(hub->uiConfig->interactiveSpeedZoom);
    SaveData::ClearSavedGame();
    state.firstGame = false;
    if (abandoned) {
        SettingsData::CountOne(save.gamesLost);
        SaveSettings();
        if (SocialCues* social = hub->socialManager.Get()) {
            social->GameAbandoned(state.gameMode);
        }
    }
    Init(false);
    SettingsData::CountOne(save.gamesStarted);
    SaveSettings();
    if (SocialCues* social = hub->socialManager.Get()) {
        social->GameBegun(state.gameMode, save.gamesStarted == 1);
    }
}

void LevelLogic::Update() {
    LevelHub* hub = Hub();
    SaveData::TakeSaveResults();
    StateManager* sm = hub->GetStateManager();
    bool paused = sm != nullptr && sm->IsPaused();
    if (paused || !state.gameStarted) {
        state.speedUp = false;
    } else {
        Engine::Get().GetTime().timeScale = state.speedUp ? state.timeScale * 2 : state.timeScale;
        float dt = hub->DeltaTime();
        state.gameTime += dt;
        if (LevelView* view = hub->uiLogic.Get()) {
            view->SetGameTime(state.gameTime);
        }
        state.saveTime += dt;
        // A refused save (a blast on screen, builds pending) is retried every frame; a save taken
        // (written off the frame, after one still being written) or failed waits a full period.
        if (state.saveTime > kAutosaveSeconds && SaveData::StartSave() != SaveData::Started::REFUSED) {
            state.saveTime = 0;
        }
        if (state.pauseTime > 0) {
            state.pauseTime = std::max(0.f, state.pauseTime - dt);
        }
        state.UpdateDarkBarracksSpawnFactor();
        UpdateDarkBarracks();
    }
    ManageKeyboardInput();
}

void LevelLogic::ManageKeyboardInput() {
    if (KeyboardCommands* keys = Hub()->keyboardLogic.Get()) {
        keys->ManageKeyboardInput();
    }
}

void LevelLogic::ResetSettings() {
    save = SettingsData{};
    // The interface in use stays the one this device starts with.
    if (!Application::PrefersTouchInterface()) {
        save.mobileInterface = false;
    }
}

void LevelLogic::UpdateDarkBarracks() {
    LevelHub* hub = Hub();
    const ConstructedStructures& c = state.constructed;
    int n = c.water + c.nutrients + c.roots + c.seeders + c.protectors + c.barracks;
    LevelView* view = hub->uiLogic.Get();
    auto holdBack = [view] {
        if (view != nullptr) {
            view->HideSpawnCountdown();
        }
    };
    // Nothing arrives in the first level until eight structures stand, elsewhere until the first.
    if ((state.gameMode == GameMode::CLASSIC_EASY && n < 8) || n < 1) {
        holdBack();
        return;
    }
    auto k = static_cast<size_t>(state.darkkBarracksSpawned);
    if (k >= state.arriveList.size()) {
        holdBack();
        return;
    }
    if (state.gameStarted && state.pauseTime <= 0) {
        state.spawnTime += Engine::Get().GetTime().deltaTime;
    }
    float next = 0;
    for (size_t i = 0; i <= k; ++i) {
        next += static_cast<float>(state.arriveList[i]);
    }
    float last = next - static_cast<float>(state.arriveList[k]);
    if (state.spawnTime > next) {
        SpawnDarkBarracks();
        if (hub->audioLogic) {
            hub->audioLogic->PlaySound("spawnBarracks");
        }
    } else if (view != nullptr) {
        view->ShowSpawnCountdown(next > last ? (state.spawnTime - last) / (next - last) : 0.f);
    }
}

void LevelLogic::SpawnDarkBarracks() {
    LevelHub* hub = Hub();
    int32_t k = state.darkkBarracksSpawned;
    DarkBarracks* barracks = hub->tileLogic->GenerateDarkBarracksTile();
    if (barracks != nullptr) {
        if (AutoPlayerCues* player = ai.Get()) {
            player->DarkBarracksArrived(barracks);
        }
        barracks->enemyMarker = Ref<EnemyMarker>(AddEnemyMarker(k, barracks->TileOf(), 1));
    }
    state.darkkBarracksSpawned += 1;
    if (SocialCues* social = hub->socialManager.Get()) {
        social->DarkBarracksArrived();
    }
    // The first classic lessons show the arrival themselves.
    if (LevelView* view = hub->uiLogic.Get();
        view != nullptr && state.tutorial.WarnsOfArrivals(state.gameMode)) {
        view->ShowArrivalWarning();
    }
    if (barracks != nullptr) {
        barracks->ShowTrail();
    }
}

void LevelLogic::Pause(bool pause, bool showPausePanel) {
    LevelHub* hub = Hub();
    LevelView* view = hub->uiLogic.Get();
    if (pause) {
        if (showPausePanel) {
            SaveData::StartSave();
        }
        if (view != nullptr) {
            view->ShowHud(false, showPausePanel, state.hideUI);
        }
    } else if (view != nullptr) {
        view->ShowHud(true, false, state.hideUI);
    }
}

bool LevelLogic::SaveBeforeQuit() {
    if (!state.gameStarted) {
        return false;
    }
    if (!SaveData::CanSave()) {
        Hub()->tileLogic->delayBuild.RemoveAll();
        SeederBlast::DropAll();
    }
    return SaveData::SaveGame();
}

void LevelLogic::EndLevel(bool won, const GameElement* fallen) {
    if (!state.gameStarted) {
        return;
    }
    LevelHub* hub = Hub();
    state.gameStarted = false;
    state.levelEnd = won ? LevelEnd::VICTORY : LevelEnd::DEFEAT;
    SaveData::ClearSavedGame();
    DestroyLosingSide(won, fallen);
    if (won) {
        state.result = LevelScore::Score(*hub->levelConfig, state.gameMode, state.gameTime,
                                         state.constructed.altars, state.endStats.structuresLosts);
        LevelScore::RecordVictory(state.result, state.constructed.altars, save, state);
    } else {
        state.result = LevelResult{};
        state.result.gameMode = state.gameMode;
        SettingsData::CountOne(save.gamesLost);
    }
    SaveSettings();
    if (SocialCues* social = hub->socialManager.Get()) {
        if (won) {
            social->GameWon(state.result.totalScore, state.result.justGotCompleted);
        } else {
            social->GameLost();
        }
    }
    if (LevelView* view = hub->uiLogic.Get()) {
        view->ShowLevelEnd(won);
    }
}

void LevelLogic::DestroyLosingSide(bool won, const GameElement* fallen) {
    UnitLogic* units = Hub()->unitLogic.Get();
    if (units == nullptr) {
        return;
    }
    // A copy: every element that falls takes itself off the list it is read from.
    std::vector<Ref<GameElement>> losers = won ? units->activeEnemies : units->activeFriendlies;
    for (const Ref<GameElement>& ref : losers) {
        GameElement* e = ref.Get();
        if (e == nullptr || e == fallen || !e->alive || !(won ? e->IsEnemy() : e->IsFriendly())) {
            continue;
        }
        // The dark altars stay: in the attack modes they are what the player scores.
        const Tile* on = e->standingTile.Get();
        if (won && !e->isUnit && on != nullptr && on->type == TileType::DARK_ALTAR) {
            continue;
        }
        // At least the whole of its health, so that nothing is left standing; and never a small
        // blow, which would call for help over the end panel.
        e->TakeDamage(std::max(kEndBlow, e->health));
    }
}

EnemyMarker* LevelLogic::AddEnemyMarker(int32_t id, Tile* tile, int32_t count) {
    auto* marker = GameObject::Create("EnemyMarker", gameObject())->AddComponent<EnemyMarker>();
    marker->SetTarget(id, tile, count);
    state.enemyMarkers.push_back(Ref<EnemyMarker>(marker));
    return marker;
}

void LevelLogic::ClearEnemyMarkers() {
    for (const Ref<EnemyMarker>& m : state.enemyMarkers) {
        if (EnemyMarker* marker = m.Get()) {
            marker->gameObject()->Destroy();
        }
    }
    state.enemyMarkers.clear();
}

} // namespace sw
