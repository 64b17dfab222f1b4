#include "ui/PausePanel.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/view/SoundCues.h"
#include "foundation/BaseExtensionsUtilities.h"
#include "platform/scene/GameObject.h"
#include "ui/UILogic.h"

namespace sw {

void PausePanel::Show(bool show) {
    if (show) {
        BaseExtensionsUtilities::TransitionIn(gameObject());
    } else {
        BaseExtensionsUtilities::TransitionOut(gameObject());
    }
}

bool PausePanel::IsShown() const {
    return gameObject()->ActiveSelf();
}

void PausePanel::ContinueButton() {
    LevelHub* hub = Hub();
    if (UILogic* ui = UILogic::Current()) {
        ui->BlockRaycast();
    }
    if (SoundCues* audio = hub->audioLogic.Get()) {
        audio->PlaySound("click");
    }
    hub->levelLogic->Pause(false, false);
}

} // namespace sw
