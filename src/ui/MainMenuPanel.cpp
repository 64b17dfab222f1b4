#include "ui/MainMenuPanel.h"

#include "platform/scene/GameObject.h"

namespace sw {

void MainMenuPanel::Show(bool show) {
    gameObject()->SetActive(show);
}

bool MainMenuPanel::IsUp() const {
    return gameObject()->ActiveSelf();
}

} // namespace sw
