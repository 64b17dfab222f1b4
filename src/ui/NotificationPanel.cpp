#include "ui/NotificationPanel.h"

#include "foundation/BaseExtensionsUtilities.h"

namespace sw {

void NotificationPanel::Show(bool show) {
    if (show) {
        BaseExtensionsUtilities::TransitionIn(gameObject());
    } else {
        BaseExtensionsUtilities::TransitionOut(gameObject());
    }
}

} // namespace sw
