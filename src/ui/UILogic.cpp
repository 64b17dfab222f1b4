#include "ui/UILogic.h"

#include "camera/LevelCameraLogic.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "foundation/StateManager.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "presentation/AudioLogic.h"
#include "ui/CanvasLogic.h"
#include "ui/MainMenuPanel.h"

namespace sw {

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
        c->loadingPanel->SetActive(true);
    }
    if (cameraLogic) {
        cameraLogic->ResetCamera();
    }
    if (AudioLogic* audio = Hub()->audioLogic.Get()) {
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
        }
    }
}

void UILogic::BlockRaycast() {
    if (cameraLogic) {
        cameraLogic->rayBlocked = true;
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

void UILogic::Update() {
    LevelHub* hub = Hub();
    const LevelGameState& s = hub->State();
    CanvasLogic* c = canvas.Get();
    bool menuUp = c != nullptr && c->mainMenuPanel && c->mainMenuPanel->IsUp();
    bool pausePanel = c != nullptr && c->pausePanel && c->pausePanel->ActiveSelf();
    bool pauseWanted = s.gameStarted && (menuUp || pausePanel);
    if (s.pc) {
        Input::SetCursorLock(pauseWanted || !s.gameStarted ? CursorLockMode::NONE : CursorLockMode::CONFINED);
    }
    StateManager* sm = hub->GetStateManager();
    if (sm != nullptr && sm->IsPaused() != pauseWanted) {
        sm->Pause(pauseWanted);
    }
}

} // namespace sw
