#include "ui/WarningPanel.h"

#include "foundation/BaseExtensionsUtilities.h"

namespace sw {

void WarningPanel::Show(bool show) {
    if (show) {
        BaseExtensionsUtilities::TransitionIn(gameObject());
    } else {
        BaseExtensionsUtilities::TransitionOut(gameObject());
    }
}

} // namespace sw
