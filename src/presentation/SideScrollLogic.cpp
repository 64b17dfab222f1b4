#include "presentation/SideScrollLogic.h"

#include "camera/LevelCameraLogic.h"
#include "core/LevelGameState.h"
#include "core/LevelHub.h"
#include "core/config/ConfigUI.h"
#include "foundation/StateManager.h"
#include "persistence/SettingsData.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/system/Application.h"
#include "ui/UILogic.h"

namespace sw {

void SideScrollLogic::Update() {
    LevelHub* hub = Hub();
    UILogic* view = UILogic::Current();
    if (hub == nullptr || view == nullptr) {
        return;
    }
    LevelCameraLogic* cam = view->cameraLogic.Get();
    StateManager* state = hub->GetStateManager();
    if (cam == nullptr || !hub->State().gameStarted || !cam->canDrag || !cam->canDragNow ||
        (state != nullptr && state->IsPaused()) || cam->IsMoving() || cam->IsZooming()) {
        return;
    }
    // Only with the mouse interface, and only while the mouse is in the window: a touch screen's
    // idle pointer sits in a corner and would scroll the map for ever.
    if (hub->Save().mobileInterface || !Input::MousePresent()) {
        return;
    }
    for (int b = 0; b < 3; ++b) {
        if (Input::GetMouseButton(b)) {
            return; // a drag is in charge
        }
    }
    const ConfigUI& ui = *hub->uiConfig;
    Vec2 m = Input::MousePosition();
    auto w = static_cast<float>(Screen::Width());
    auto h = static_cast<float>(Screen::Height());
    float border = ui.sideScrollBorder;
    float dx = m.x >= 0 && m.x <= border ? -1.f : (m.x >= w - border && m.x < w ? 1.f : 0.f);
    float dy = m.y >= 0 && m.y < border ? -1.f : (m.y >= h - border && m.y < h ? 1.f : 0.f);
    if (dx == 0 && dy == 0) {
        return;
    }
    // Two half-heights of the view per second: the scroll keeps its pace on screen at any zoom.
    float step = ui.sideScrollSpeed * cam->CurrentZoom() * Engine::Get().GetTime().unscaledDeltaTime;
    cam->MoveCamera(cam->CurrentPosition() + Vec2{dx, dy} * step, 0, true);
}

} // namespace sw
