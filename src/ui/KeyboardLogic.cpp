/*
 * Turns the keys of the current frame into game actions. ManageKeyboardInput runs the developer
 * commands, if that mode is on, and then the player commands. Both narrow down as they go: early
 * returns mean that later keys need a started game and a view that may move, so the place of a key
 * in its method decides when it works. Changes to the settings record are followed by a refresh of
 * the menu, or of the language alone when there is no menu.
 */
#include "ui/KeyboardLogic.h"

#include "camera/LevelCameraLogic.h"
#include "combat/Barracks.h"
#include "combat/DarkBarracks.h"
#include "combat/GameElement.h"
#include "combat/UnitLogic.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/config/ConfigLevel.h"
#include "core/config/ConfigUI.h"
#include "core/view/AutoPlayerCues.h"
#include "core/view/SoundCues.h"
#include "foundation/StateManager.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "persistence/SaveData.h"
#include "platform/draw/Camera.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/system/Prefs.h"
#include "resources/ResourceLogic.h"
#include "text/TextLanguageCodes.h"
#include "text/TextLogic.h"
#include "ui/CanvasLogic.h"
#include "ui/MainMenuPanel.h"
#include "ui/UILogic.h"

#include <vector>

namespace sw {

namespace {

bool Pressed(KeyCode k) {
    return Input::GetKeyDown(k);
}

// The keypad digit pressed in this frame, or -1.
int KeypadDigit() {
    // Relies on the ten keypad codes being consecutive from KEYPAD0. If two digits go down in the
    // same frame, the lower one wins.
    for (int d = 0; d <= 9; ++d) {
        if (Pressed(static_cast<KeyCode>(static_cast<int>(KeyCode::KEYPAD0) + d))) {
            return d;
        }
    }
    return -1;
}

// Without a canvas or a main menu the answer is no, so pausing by key stays available.
bool MenuUp() {
    CanvasLogic* c = UILogic::CurrentCanvas();
    return c != nullptr && c->mainMenuPanel && c->mainMenuPanel->IsUp();
}

// Both camera flags must allow it; a missing UI or camera counts as no.
bool ViewMayMove() {
    UILogic* ui = UILogic::Current();
    const LevelCameraLogic* cam = ui != nullptr ? ui->cameraLogic.Get() : nullptr;
    return cam != nullptr && cam->canDrag && cam->canDragNow;
}

// Every element of one side that is a unit takes the blow.
void HurtUnits(const std::vector<Ref<GameElement>>& side, float blow) {
    // A copy: a unit that falls takes itself off the list.
    std::vector<Ref<GameElement>> units = side;
    for (const Ref<GameElement>& ref : units) {
        GameElement* e = ref.Get();
        // Tested just before each blow, because an earlier blow in this loop may have changed a
        // later unit.
        if (e != nullptr && e->isUnit && e->alive) {
            e->TakeDamage(blow);
        }
    }
}

} // namespace

void KeyboardLogic::ManageKeyboardInput() {
    LevelHub* hub = Hub();
    LevelLogic* level = hub != nullptr ? hub->levelLogic.Get() : nullptr;
    if (level == nullptr) {
        return;
    }
    // The developer commands go first, so PlayerCommands reads the state as they left it.
    if (level->developerMode) {
        DeveloperCommands(*hub, *level);
    }
    PlayerCommands(*hub, *level);
}

// Gives a key the same answer as a press on a menu button: the raycast block and the click sound.
void KeyboardLogic::Acknowledge(LevelHub& hub) {
    if (UILogic* ui = UILogic::Current()) {
        ui->BlockRaycast();
    }
    if (SoundCues* audio = hub.audioLogic.Get()) {
        audio->PlaySound("click");
    }
}

// For changes that must last: the record is written, then shown. F10 calls RefreshMenu directly,
// without this save.
void KeyboardLogic::SettingsChanged(LevelHub& hub) {
    SaveData::SaveSettingsData();
    RefreshMenu(hub);
}

void KeyboardLogic::RefreshMenu(LevelHub& hub) {
    // The menu applies the whole record: language, sound and music, and their labels.
    CanvasLogic* canvas = UILogic::CurrentCanvas();
    if (canvas != nullptr && canvas->mainMenuPanel) {
        canvas->mainMenuPanel->UpdateData();
        canvas->mainMenuPanel->RefreshProgress();
        return;
    }
    // Without a main menu only the language is applied.
    UILogic* ui = UILogic::Current();
    if (ui != nullptr && ui->textLogic) {
        ui->textLogic->ChangeLanguage(hub.Save().language);
    }
}

void KeyboardLogic::PlayerCommands(LevelHub& hub, LevelLogic& level) {
    LevelGameState& s = hub.State();
    if (!s.gameStarted) {
        return;
    }
    UILogic* ui = UILogic::Current();
    StateManager* sm = hub.GetStateManager();
    // Read once for the whole frame. Escape and P pressed together therefore both ask for the same
    // new state instead of cancelling each other. Without a state manager the game counts as not
    // paused.
    bool paused = sm != nullptr && sm->IsPaused();
    // Over the main menu the game is paused for the menu: resuming would bring the HUD back over it.
    bool menuUp = MenuUp();
    // False when ui is null, which is why the branches that test it can use ui without another
    // check.
    auto buildMenuOpen = [ui] {
        return ui != nullptr && ui->IsBuildMenuOpen();
    };

    if (Pressed(KeyCode::ESCAPE) && !menuUp) {
        Acknowledge(hub);
        // An open build menu takes the key: the first Escape closes it, and it takes a second one
        // to pause.
        if (buildMenuOpen()) {
            ui->HideBuildMenu();
        } else {
            level.Pause(!paused, !paused);
        }
    }
    // Escape above works on all platforms; the keys from here on need the pc flag.
    if (!s.pc) {
        return;
    }
    if ((Pressed(KeyCode::P) || Pressed(KeyCode::PAUSE)) && !menuUp) {
        Acknowledge(hub);
        level.Pause(!paused, !paused);
    }
    if (Input::GetMouseButtonDown(1) && !paused && buildMenuOpen()) {
        Acknowledge(hub);
        ui->HideBuildMenu();
    }
    // Needs no test for the main menu, because the game is paused while that is up.
    if (Pressed(KeyCode::SPACE) && !paused) {
        Acknowledge(hub);
        s.speedUp = !s.speedUp;
    }

    LevelCameraLogic* cam = ui != nullptr ? ui->cameraLogic.Get() : nullptr;
    if (cam == nullptr || !ViewMayMove()) {
        return;
    }
    float dt = hub.DeltaTime();
    const ConfigUI& config = *hub.uiConfig;
    const bool zoomIn = Input::GetKeyAt(KeyCode::X) || Input::GetKey(KeyCode::PAGE_UP);
    bool zoomOut = Input::GetKeyAt(KeyCode::Z) || Input::GetKey(KeyCode::PAGE_DOWN);
    // Zooming in wins when both directions are held.
    if (zoomIn) {
        cam->ZoomIn(dt * config.keyboardZoomSpeed, 0);
    } else if (zoomOut) {
        cam->ZoomOut(dt * config.keyboardZoomSpeed, 0);
    }
    // Left and down win over right and up when both are held.
    float h = Input::GetKeyAt(KeyCode::A) || Input::GetKey(KeyCode::LEFT_ARROW)    ? -1.f
              : Input::GetKeyAt(KeyCode::D) || Input::GetKey(KeyCode::RIGHT_ARROW) ? 1.f
                                                                                   : 0.f;
    float v = Input::GetKeyAt(KeyCode::S) || Input::GetKey(KeyCode::DOWN_ARROW) ? -1.f
              : Input::GetKeyAt(KeyCode::W) || Input::GetKey(KeyCode::UP_ARROW) ? 1.f
                                                                                : 0.f;
    // h and v are -1, 0 or 1, so the sum is 0, 1 or 2 and the test only asks whether a direction
    // is left to move in. A diagonal is not shortened: its step is about 1.41 times a straight
    // one.
    if (h * h + v * v >= 1e-10f) {
        // A view height per second of game time at a speed of 1, a frame's step at a time: an
        // eased move toward each frame's step would start from rest every frame and crawl.
        float step = 2 * cam->CurrentZoom() * dt * config.keyboardPanSpeed;
        // With a zoom of 5, a speed of 1 and a frame of 0.02 seconds, the step is 2 * 5 * 0.02 =
        // 0.2, which makes 10, one view height, after 50 such frames.
        cam->MoveCamera(cam->CurrentPosition() + Vec2{h, v} * step, 0, true);
    }
}

void KeyboardLogic::DeveloperCommands(LevelHub& hub, LevelLogic& level) {
    // A reference, so the keys below change the record in memory directly; SettingsChanged then
    // saves and shows it.
    SettingsData& save = hub.Save();
    if (Pressed(KeyCode::L)) {
        save.language = TextLanguageCodes::Next(save.language);
        SettingsChanged(hub);
    }
    // F5 to F9 each raise the completed flags of one family. They lower none and leave the other
    // families as they are.
    if (Pressed(KeyCode::F5)) {
        save.easyCompleted = save.normalCompleted = save.hardCompleted = true;
        SettingsChanged(hub);
    }
    if (Pressed(KeyCode::F6)) {
        save.normalDefendCompleted = save.hardDefendCompleted = true;
        SettingsChanged(hub);
    }
    if (Pressed(KeyCode::F7)) {
        save.normalAttackCompleted = save.hardAttackCompleted = true;
        SettingsChanged(hub);
    }
    if (Pressed(KeyCode::F8)) {
        save.normalExplorationCompleted = save.hardExplorationCompleted = true;
        SettingsChanged(hub);
    }
    if (Pressed(KeyCode::F9)) {
        save.challenge1Completed = save.challenge2Completed = save.challenge3Completed = true;
        save.challenge4Completed = save.challenge5Completed = save.challenge6Completed = true;
        SettingsChanged(hub);
    }
    if (Pressed(KeyCode::F10)) {
        Prefs::DeleteAll();
        Prefs::Save();
        SaveData::ClearSavedGame();
        // The record in memory goes too, or the next save would write the old progress back.
        level.ResetSettings();
        // Has to follow the reset, since the menu is redrawn from the record in memory.
        RefreshMenu(hub);
    }
    if (Pressed(KeyCode::END)) {
        if (AutoPlayerCues* ai = level.ai.Get()) {
            ai->SetEnabled(!ai->IsEnabled());
        }
    }
    LevelGameState& s = hub.State();
    // Like the keys above, this one also works before a game has started and while the view is
    // held still.
    if (Pressed(KeyCode::BACKSPACE)) {
        s.hideUI = !s.hideUI;
    }
    if (Pressed(KeyCode::TAB)) {
        // Only on a map: before the first one is placed there is no tree to grow.
        TileLogic* grid = hub.tileLogic.Get();
        Tile* sage = grid != nullptr && grid->HasGrid() ? grid->sageTile.Get() : nullptr;
        if (sage != nullptr) {
            sage->TransformTileTo(TileType::SAGE, false);
            if (SoundCues* audio = hub.audioLogic.Get()) {
                audio->PlaySound("build");
            }
        }
    }
    // The keys below act on a running level, so they need a started game and a free view.
    if (!s.gameStarted || !ViewMayMove()) {
        return;
    }
    if (Pressed(KeyCode::F1)) {
        level.EndLevel(true);
        // Leaves at once, so that no other developer key of this frame acts on a level that has
        // just ended.
        return;
    }
    if (Pressed(KeyCode::F2)) {
        level.EndLevel(false);
        return;
    }
    if (ResourceLogic* r = hub.resourceLogic.Get()) {
        MapResources& stock = r->availableResources;
        if (Pressed(KeyCode::KEYPAD_PLUS)) {
            stock.seeds += kResourceStep;
            stock.water += kResourceStep;
            stock.nutrients += kResourceStep;
        }
        if (Pressed(KeyCode::KEYPAD_MINUS)) {
            stock.seeds -= kResourceStep;
            stock.water -= kResourceStep;
            stock.nutrients -= kResourceStep;
        }
    }
    // A digit sets the speed outright, from 0, which stops the game's clock, to 9. The / and *
    // keys below change it gradually from there.
    if (int d = KeypadDigit(); d >= 0) {
        s.timeScale = static_cast<float>(d);
    }
    // Real frame time: at a speed of 0 the game's own clock stands still, and * must still leave it.
    float real = Engine::Get().GetTime().unscaledDeltaTime;
    if (Input::GetKey(KeyCode::KEYPAD_DIVIDE)) {
        s.timeScale -= real * kSpeedPerSecond;
        // Slowing down ends at 1. Of the keys here only the digit 0 sets a lower speed, and from
        // there holding / brings it straight to 1.
        if (s.timeScale <= 1) {
            s.timeScale = 1;
        }
    }
    if (Input::GetKey(KeyCode::KEYPAD_MULTIPLY)) {
        s.timeScale += real * kSpeedPerSecond;
        // Capped after the step, so a long frame cannot carry the speed past the limit.
        if (s.timeScale > kFastestSpeed) {
            s.timeScale = kFastestSpeed;
        }
    }
    if (Pressed(KeyCode::HOME)) {
        if (UILogic* ui = UILogic::Current()) {
            ui->ZoomFarAndCenter(kSlowFarView);
        }
    }
    if (UnitLogic* units = hub.unitLogic.Get()) {
        // V strikes the player's side and B the enemy's, with the same blow for each living unit.
        if (Pressed(KeyCode::V)) {
            HurtUnits(units->activeFriendlies, kUnitBlow);
        }
        if (Pressed(KeyCode::B)) {
            HurtUnits(units->activeEnemies, kUnitBlow);
        }
    }
    const ConfigLevel& config = *hub.levelConfig;
    if (Pressed(KeyCode::N)) {
        for (Barracks* b : Engine::Get().FindObjectsOfType<Barracks>()) {
            // Moves each barracks on by half a cycle, so two presses make up a full one; a cycle
            // of 15 gains 7.5 per press.
            b->time += static_cast<float>(config.barracks_cycle) * 0.5f;
        }
    }
    // The same for the dark barracks, which have a cycle of their own.
    if (Pressed(KeyCode::M)) {
        for (DarkBarracks* b : Engine::Get().FindObjectsOfType<DarkBarracks>()) {
            b->time += static_cast<float>(config.darkBarracks_cycle) * 0.5f;
        }
    }
}

} // namespace sw
