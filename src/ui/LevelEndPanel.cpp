#include "ui/LevelEndPanel.h"

#include "platform/scene/GameObject.h"

namespace sw {

void LevelEndPanel::Show(bool show) {
    shown = show;
    gameObject()->SetActive(show);
}

} // namespace sw
