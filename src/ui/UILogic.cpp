#include "ui/UILogic.h"

#include "camera/LevelCameraLogic.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "foundation/BaseUtility.h"
#include "foundation/StateManager.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "presentation/AudioLogic.h"
#include "ui/CanvasLogic.h"
#include "ui/DefeatPanel.h"
#include "ui/LoadingPanel.h"
#include "ui/MainMenuPanel.h"
#include "ui/ResourcePanel.h"
#include "ui/SpawnPanel.h"
#include "ui/TutorialPanel.h"
#include "ui/VictoryPanel.h"
#include "ui/WarningPanel.h"

#include <cmath>

namespace sw {

UILogic* UILogic::Current() {
    LevelHub* hub = Hub();
    return hub != nullptr ? dynamic_cast<UILogic*>(hub->uiLogic.Get()) : nullptr;
}

CanvasLogic* UILogic::CurrentCanvas() {
    UILogic* ui = Current();
    return ui != nullptr ? ui->canvas.Get() : nullptr;
}

void UILogic::Init() {
    if (canvasSet && canvas) {
        canvas->Init();
    } else {
        SetCanvas(false);
        if (canvas) {
            canvas->gameObject()->SetActive(true);
            canvas->Init();
        }
        canvasSet = true;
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

void UILogic::SetCanvas(bool change) {
    bool mobile = Hub()->Save().mobileInterface;
    Ref<CanvasLogic> chosen = mobile ? mobileCanvas : pcCanvas;
    Ref<CanvasLogic> other = mobile ? pcCanvas : mobileCanvas;
    canvas = chosen ? chosen : other;
    if (!change) {
        return;
    }
    if (CanvasLogic* o = other.Get(); o != nullptr && o != canvas.Get()) {
        if (o->mainMenuPanel) {
            o->mainMenuPanel->Show(false);
        }
        o->gameObject()->SetActive(false);
    }
    if (CanvasLogic* c = canvas.Get()) {
        c->Init();
        c->gameObject()->SetActive(true);
        if (c->mainMenuPanel) {
            c->mainMenuPanel->Show(true);
            c->mainMenuPanel->ShowSettingsPanel(false);
        }
    }
}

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

void UILogic::ShowBuildMenu(bool show) {
    if (CanvasLogic* c = canvas.Get(); c != nullptr && c->buildMenu) {
        c->buildMenu->SetActive(show);
    }
}

bool UILogic::IsBuildMenuOpen() const {
    CanvasLogic* c = canvas.Get();
    return c != nullptr && c->buildMenu && c->buildMenu->ActiveSelf();
}

void UILogic::ShowHud(bool show, bool showPausePanel, bool hideUI) {
    if (CanvasLogic* c = canvas.Get()) {
        c->ShowHud(show, showPausePanel, hideUI);
    }
}

void UILogic::SetGameTime(float seconds) {
    if (CanvasLogic* c = canvas.Get(); c != nullptr && c->gameTime) {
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

void UILogic::ShowLevelEnd(bool won) {
    CanvasLogic* c = canvas.Get();
    if (c == nullptr) {
        return;
    }
    if (won && c->victoryPanel) {
        c->victoryPanel->Show(true);
    } else if (!won && c->defeatPanel) {
        c->defeatPanel->Show(true);
    }
}

void UILogic::Update() {
    LevelHub* hub = Hub();
    const LevelGameState& s = hub->State();
    CanvasLogic* c = canvas.Get();
    bool menuUp = c != nullptr && c->mainMenuPanel && c->mainMenuPanel->IsUp();
    bool pausePanel = c != nullptr && c->pausePanel && c->pausePanel->ActiveSelf();
    bool pauseWanted = s.gameStarted && (menuUp || pausePanel || quitting);
    if (s.pc) {
        Input::SetCursorLock(pauseWanted || !s.gameStarted ? CursorLockMode::NONE : CursorLockMode::CONFINED);
    }
    StateManager* sm = hub->GetStateManager();
    if (sm != nullptr && sm->IsPaused() != pauseWanted) {
        sm->Pause(pauseWanted);
    }
}

} // namespace sw
