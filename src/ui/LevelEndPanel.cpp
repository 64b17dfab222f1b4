#include "ui/LevelEndPanel.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "platform/scene/GameObject.h"
#include "presentation/AudioLogic.h"
#include "ui/MenuKit.h"
#include "ui/UILogic.h"

namespace sw {

void LevelEndPanel::Show(bool show) {
    shown = show;
    MenuKit::Show(gameObject(), show);
}

void LevelEndPanel::Clicked() const {
    if (UILogic* ui = UILogic::Current()) {
        ui->BlockRaycast();
    }
    if (AudioLogic* audio = AudioLogic::Of(Hub())) {
        audio->PlaySound("click");
    }
}

void LevelEndPanel::ContinueToNextMode() {
    LevelHub* hub = Hub();
    LevelGameState& s = hub->State();
    // The menu opens on the family screen, over a map made for the mode the progression suggests.
    s.skipFirstMenu = true;
    s.firstGame = true;
    s.SetNextGameMode();
    hub->levelLogic->WaitInit(false);
}

} // namespace sw
