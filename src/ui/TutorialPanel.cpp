#include "ui/TutorialPanel.h"

namespace sw {

void TutorialPanel::Init() {
    shown = false;
}

void TutorialPanel::Show(bool show) {
    shown = show;
}

} // namespace sw
