/*
 * Gives the rest of the program one place to reach the interface without knowing whether the
 * mobile or the PC canvas is in use. Init chooses a canvas through SetCanvas, and the calls that
 * show, hide or fill a panel go to that canvas, doing nothing when the canvas or the panel is
 * absent. Once a frame, Update derives from the level state and the panels on screen what the
 * player may do, and hands the result to the camera, the cursor and the StateManager. The hub is
 * used unchecked outside the static lookups, so it has to exist before the other methods run.
 */
#include "ui/UILogic.h"

#include "camera/LevelCameraLogic.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/view/SoundCues.h"
#include "foundation/BaseExtensionsUtilities.h"
#include "foundation/BaseUtility.h"
#include "foundation/StateManager.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TextLabel.h"
#include "presentation/AudioLogic.h"
#include "ui/BuildMenu.h"
#include "ui/CanvasLogic.h"
#include "ui/DefeatPanel.h"
#include "ui/DescriptionPanel.h"
#include "ui/LoadingPanel.h"
#include "ui/MainMenuPanel.h"
#include "ui/NotificationPanel.h"
#include "ui/PausePanel.h"
#include "ui/ReminderPanel.h"
#include "ui/ResourcePanel.h"
#include "ui/SpawnPanel.h"
#include "ui/TutorialPanel.h"
#include "ui/VictoryPanel.h"
#include "ui/WarningPanel.h"

#include <cmath>

namespace sw {

// The cast gives nullptr when the hub's interface object is of another type, so callers have to
// expect nullptr even with a hub present.
UILogic* UILogic::Current() {
    LevelHub* hub = Hub();
    return hub != nullptr ? dynamic_cast<UILogic*>(hub->uiLogic.Get()) : nullptr;
}

CanvasLogic* UILogic::CurrentCanvas() {
    UILogic* ui = Current();
    return ui != nullptr ? ui->canvas.Get() : nullptr;
}

void UILogic::Init() {
    // The canvas is chosen at the first Init and reused by later ones. The handle is tested as
    // well as the flag, so a canvas that is gone, or was not found the first time, is looked for
    // again.
    if (canvasSet && canvas) {
        canvas->Init();
    } else {
        // With false, SetCanvas assigns the canvas and returns before any transition, which is why
        // initialising and showing it is done here.
        SetCanvas(false);
        if (CanvasLogic* c = canvas.Get()) {
            // Its parts are hidden while it is still off, so that they are never seen going: the
            // HUD and the build menu have nothing to show before the level is there.
            c->Init();
            BaseExtensionsUtilities::TransitionIn(c->gameObject());
        }
        canvasSet = true;
    }
    UpdateColors();
    // The reminder panel hangs on this object and not on a canvas, so swapping canvases does not
    // replace it.
    if (ReminderPanel* r = reminderPanel.Get()) {
        r->gameObject()->SetActive(true);
    }
    if (CanvasLogic* c = canvas.Get(); c != nullptr && c->loadingPanel) {
        c->loadingPanel->Show(true);
    }
    if (cameraLogic) {
        cameraLogic->ResetCamera();
    }
    if (AudioLogic* audio = AudioLogic::Of(Hub())) {
        audio->ApplySettings();
        audio->PlayMusic();
    }
}

// With change false this picks the canvas and nothing more. With change true it also swaps the
// visible canvas if the pick differs, and in both cases ends on the settings screen of the canvas
// now in use.
void UILogic::SetCanvas(bool change) {
    bool mobile = Hub()->Save().mobileInterface;
    // The other canvas is the one in use before the call (at the first call, the one not chosen).
    Ref<CanvasLogic> previous = canvas;
    Ref<CanvasLogic> chosen = mobile ? mobileCanvas : pcCanvas;
    Ref<CanvasLogic> notChosen = mobile ? pcCanvas : mobileCanvas;
    // A missing canvas falls back to the other one: with mobileInterface set and no mobileCanvas,
    // pcCanvas is used.
    canvas = chosen ? chosen : notChosen;
    if (!change) {
        return;
    }
    CanvasLogic* now = canvas.Get();
    // If there was no previous canvas and the fallback was taken, this is the same object as the
    // new canvas, so the test below skips the swap instead of sending out the canvas just chosen.
    CanvasLogic* other = previous ? previous.Get() : notChosen.Get();
    if (now == nullptr) {
        return;
    }
    if (other != now) {
        // Swapping: the level goes on under the new canvas. The enemy markers and the tutorial's
        // steps are the level's, so nothing of them is lost with the old canvas.
        if (other != nullptr) {
            if (other->mainMenuPanel) {
                other->mainMenuPanel->Show(false);
            }
            BaseExtensionsUtilities::TransitionOut(other->gameObject());
        }
        // Init comes before the transition so that the parts it hides are not seen going.
        // UpdateColors works on the canvas member, which already points at the new one.
        now->Init();
        BaseExtensionsUtilities::TransitionIn(now->gameObject());
        UpdateColors();
    }
    // The scheme already in use is left as it is: only its settings screen opens again.
    if (now->mainMenuPanel) {
        now->mainMenuPanel->Show(true);
        now->mainMenuPanel->ShowSettingsPanel(false);
    }
}

// Marks the current press as taken by the interface. Nothing in this class clears the flag again.
void UILogic::BlockRaycast() {
    if (cameraLogic) {
        cameraLogic->rayBlocked = true;
    }
}

void UILogic::InitCamera() {
    if (cameraLogic) {
        cameraLogic->Init();
    }
}

void UILogic::ZoomMax(float speed) {
    if (cameraLogic) {
        cameraLogic->ZoomCamera(cameraLogic->zoomMax, speed, false);
    }
}

void UILogic::ZoomClose(float speed) {
    if (cameraLogic) {
        cameraLogic->ZoomCamera(cameraLogic->zoomClose, speed, false);
    }
}

// Zoom and move are started with the same speed. Without a sage tile the zoom still happens and
// the position stays.
void UILogic::ZoomMinOnSage(float speed) {
    if (cameraLogic) {
        cameraLogic->ZoomCamera(cameraLogic->zoomMin, speed, false);
    }
    CenterOnSage(speed);
}

void UILogic::ZoomFarAndCenter(float speed) {
    if (cameraLogic) {
        cameraLogic->ZoomCamera(cameraLogic->zoomFar, speed, true);
    }
    CenterCamera(speed);
}

void UILogic::CenterCamera(float speed) {
    Tile* center = Hub()->tileLogic->centerTile.Get();
    if (center != nullptr && cameraLogic) {
        cameraLogic->MoveCamera(center->gameObject()->Position().XY(), speed, false);
    }
}

void UILogic::CenterOnSage(float speed) {
    Tile* sage = Hub()->tileLogic->sageTile.Get();
    if (sage != nullptr && cameraLogic) {
        cameraLogic->MoveCamera(sage->gameObject()->Position().XY(), speed, false);
    }
}

void UILogic::ShowCloseUp(Vec2 at, float zoomSpeed, float moveSpeed) {
    LevelCameraLogic* cam = cameraLogic.Get();
    if (cam == nullptr) {
        return;
    }
    // Zooms just when the current value is below zoomClose. If zoomClose were 5, a view at 3 would
    // be brought to 5, while one at 5 or 7 would keep its zoom and be moved only.
    if (cam->CurrentZoom() < cam->zoomClose) {
        ZoomClose(zoomSpeed);
    }
    cam->MoveCamera(at, moveSpeed, true);
}

void UILogic::HideLoading() {
    if (CanvasLogic* c = canvas.Get(); c != nullptr && c->loadingPanel) {
        c->loadingPanel->Show(false);
    }
}

bool UILogic::IsLoadingShown() const {
    CanvasLogic* c = canvas.Get();
    return c != nullptr && c->loadingPanel && c->loadingPanel->IsShown();
}

void UILogic::ShowMainMenu() {
    if (CanvasLogic* c = canvas.Get(); c != nullptr && c->mainMenuPanel) {
        c->mainMenuPanel->Show(true);
    }
}

void UILogic::ShowTutorial() {
    if (CanvasLogic* c = canvas.Get(); c != nullptr && c->tutorialPanel) {
        c->tutorialPanel->Show(true);
    }
}

BuildMenu* UILogic::Menu() const {
    CanvasLogic* c = canvas.Get();
    return c != nullptr ? c->buildMenu.Get() : nullptr;
}

void UILogic::ShowBuildMenu(Tile& tile) {
    if (BuildMenu* menu = Menu()) {
        menu->Show(&tile);
    }
}

void UILogic::HideBuildMenu() {
    if (BuildMenu* menu = Menu()) {
        // Without a menu to close, the path highlighted on the grid is still cleared below, so it
        // does not outlast the request.
        menu->Hide();
    } else if (TileLogic* grid = Hub()->tileLogic.Get()) {
        grid->highlightedPath.reset();
    }
}

bool UILogic::IsBuildMenuOpen() const {
    BuildMenu* menu = Menu();
    return menu != nullptr && menu->inScreen;
}

const Tile* UILogic::BuildMenuTile() const {
    BuildMenu* menu = Menu();
    return menu != nullptr ? menu->OpenTile() : nullptr;
}

// Reaches the panels of the current canvas alone, so it has to run again whenever another canvas
// takes over.
void UILogic::UpdateColors() {
    CanvasLogic* c = canvas.Get();
    if (c == nullptr) {
        return;
    }
    if (ResourcePanel* r = c->resourcePanel.Get()) {
        r->UpdateColors();
    }
    if (BuildMenu* menu = c->buildMenu.Get()) {
        if (DescriptionPanel* d = menu->descriptionPanel.Get()) {
            d->UpdateColors();
        }
    }
}

void UILogic::PauseButton() {
    LevelHub* hub = Hub();
    // Keeps the release of this click from also counting as a press on the tile under the button.
    BlockRaycast();
    if (SoundCues* audio = hub->audioLogic.Get()) {
        audio->PlaySound("click");
    }
    hub->levelLogic->Pause(true, true);
}

void UILogic::SpeedButtonPressed() {
    LevelHub* hub = Hub();
    BlockRaycast();
    if (SoundCues* audio = hub->audioLogic.Get()) {
        audio->PlaySound("click");
    }
    hub->State().speedUp = !hub->State().speedUp;
}

std::vector<std::string> UILogic::ShownPanels() const {
    CanvasLogic* c = canvas.Get();
    return c != nullptr ? c->ShownPanels() : std::vector<std::string>{};
}

void UILogic::ShowHud(bool show, bool showPausePanel, bool hideUI) {
    if (CanvasLogic* c = canvas.Get()) {
        c->ShowHud(show, showPausePanel, hideUI);
    }
}

void UILogic::SetGameTime(float seconds) {
    if (CanvasLogic* c = canvas.Get(); c != nullptr && c->gameTime) {
        // Fractions are cut before formatting, so 75.9 is shown as 75 seconds and the clock does
        // not run ahead.
        c->gameTime->text = BaseUtility::SecondsToTimeString(std::floor(seconds), false, false, true, false);
    }
}

void UILogic::UpdateResources(float seedTime, float waterTime, float nutrientsTime) {
    if (CanvasLogic* c = canvas.Get(); c != nullptr && c->resourcePanel) {
        c->resourcePanel->UpdateAvailableResourceLabels(seedTime, waterTime, nutrientsTime);
    }
}

void UILogic::ShowSpawnCountdown(float fill) {
    if (CanvasLogic* c = canvas.Get(); c != nullptr && c->spawnPanel) {
        // The flag is set before Show, here and in HideSpawnCountdown, so the panel already has
        // its new value when Show runs.
        c->spawnPanel->hidden = false;
        c->spawnPanel->Show(true);
        c->spawnPanel->UpdateSpawnTime(fill);
    }
}

void UILogic::HideSpawnCountdown() {
    if (CanvasLogic* c = canvas.Get(); c != nullptr && c->spawnPanel) {
        c->spawnPanel->hidden = true;
        c->spawnPanel->Show(false);
    }
}

void UILogic::ShowArrivalWarning() {
    if (CanvasLogic* c = canvas.Get(); c != nullptr && c->warningPanel) {
        c->warningPanel->ShowWarning();
    }
}

void UILogic::ShowDamageAlert(Tile& tile, bool offScreen) {
    // offScreen gates the notification alone; the reminder below is placed for damage in view too.
    // An alert is counted when RaiseAlert returns something, so a refused one leaves alertsShown
    // as it was.
    if (CanvasLogic* c = canvas.Get(); offScreen && c != nullptr && c->notificationPanel) {
        if (c->notificationPanel->RaiseAlert(tile) != nullptr) {
            ++alertsShown;
        }
    }
    if (ReminderPanel* r = reminderPanel.Get()) {
        r->PlaceDamage(tile);
    }
}

void UILogic::ShowLevelEnd(bool won) {
    CanvasLogic* c = canvas.Get();
    if (c == nullptr) {
        return;
    }
    // The else branch tests the result again, so a win without a victory panel shows nothing
    // rather than the defeat panel.
    if (won && c->victoryPanel) {
        c->victoryPanel->Show(true);
    } else if (!won && c->defeatPanel) {
        c->defeatPanel->Show(true);
    }
}

// Works everything out afresh from the level state and the panels, so no flag has to be kept in
// step when a panel opens or closes. Before the game has started all three permissions are false.
UILogic::Permissions UILogic::CameraPermissions() const {
    const LevelGameState& s = Hub()->State();
    CanvasLogic* c = canvas.Get();
    auto active = [](GameObject* g) {
        return g != nullptr && g->ActiveSelf();
    };
    auto activeOf = [&active](const auto& ref) {
        return ref ? active(ref.Get()->gameObject()) : false;
    };
    // The menu counts from the moment it is asked for until it is asked away, not while it fades.
    bool menuUp = c != nullptr && c->mainMenuPanel && c->mainMenuPanel->IsUp();
    bool pausePanel = c != nullptr && c->pausePanel && c->pausePanel->IsShown();
    // An end panel counts for as long as its object is active, its fading included.
    bool ended = c != nullptr && (activeOf(c->victoryPanel) || activeOf(c->defeatPanel));
    const TutorialPanel* tutorial = c != nullptr ? c->tutorialPanel.Get() : nullptr;
    bool tutorialBlocks = tutorial != nullptr && tutorial->BlocksMap();
    bool intro = tutorial != nullptr && tutorial->IntroUp();
    Permissions p;
    // The pause panel is not tested here, and a tutorial lesson is not tested for presses, because
    // the lesson's tile must still take them. For example, the pause panel alone over a started
    // level gives move true, press false and pauseWanted true. An end panel stops both move and
    // press but asks for no pause.
    p.move = s.gameStarted && !menuUp && !tutorialBlocks && !ended;
    p.press = s.gameStarted && !menuUp && !pausePanel && !intro && !ended;
    // Also while the window closes after Exit: nothing is played after the last save.
    p.pauseWanted = s.gameStarted && (menuUp || pausePanel || quitting);
    return p;
}

void UILogic::Update() {
    LevelHub* hub = Hub();
    const LevelGameState& s = hub->State();
    // Taken once, so that camera, cursor and pause all follow the same answer within a frame.
    Permissions p = CameraPermissions();
    if (LevelCameraLogic* cam = cameraLogic.Get()) {
        cam->canDragNow = p.move;
        cam->canPinchNow = p.move;
        cam->canWheelNow = p.move;
        cam->canPressNow = p.press;
        // A press let go over the interface (a panel, the ring between its buttons) is the
        // interface's: the map under it never takes it.
        if (ReleasedOverInterface()) {
            BlockRaycast();
        }
    }
    if (s.pc) {
        // On PC the cursor is kept inside the window during unpaused play, and is free before the
        // start and while a pause is wanted.
        Input::SetCursorLock(p.pauseWanted || !s.gameStarted ? CursorLockMode::NONE
                                                             : CursorLockMode::CONFINED);
    }
    StateManager* sm = hub->GetStateManager();
    // Pause is called when the state differs, not every frame. This also means a pause set
    // elsewhere on the StateManager is undone at the next Update unless pauseWanted agrees with
    // it.
    if (sm != nullptr && sm->IsPaused() != p.pauseWanted) {
        sm->Pause(p.pauseWanted);
    }
}

namespace {

// Something of the interface that stays on screen lies under the point: a panel on its way out
// no longer counts.
bool OverShownInterface(Vec2 screen) {
    for (GameObject* hit : EventSystem::RaycastAll(screen)) {
        bool leaving = false;
        // The transition may run on a panel far above the object hit, so the parents are walked up
        // to the root. If a button of a leaving panel and a label of a staying one both lie under
        // the point, the button is passed over and the label gives true.
        for (GameObject* g = hit; g != nullptr && !leaving; g = g->Parent()) {
            leaving = BaseExtensionsUtilities::IsOnTransitionOut(g);
        }
        if (!leaving) {
            return true;
        }
    }
    return false;
}

} // namespace

// One finger lifted over the interface is enough, even if another is lifted over the map in the
// same frame, since the camera has a single block flag.
bool UILogic::ReleasedOverInterface() {
    for (int i = 0; i < Input::TouchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        if (t.phase == TouchPhase::ENDED && OverShownInterface(t.position)) {
            return true;
        }
    }
    // The mouse is asked when there are no touches at all; in a frame with touches, they alone
    // decide.
    return Input::TouchCount() == 0 && Input::GetMouseButtonUp(0) && Input::MousePresent() &&
           OverShownInterface(Input::MousePosition());
}

} // namespace sw
