/*
 * Rewrites a text label on each update from a number of seconds.
 */
#include "foundation/BaseTimeLabelUI.h"

#include "foundation/BaseUtility.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/TextLabel.h"

namespace sw {

void BaseTimeLabelUI::Update() {
    TextLabel* t = text.Get();
    if (t == nullptr) {
        // The label found here is not stored, so the search repeats on each update while text is
        // unset.
        t = gameObject()->GetComponent<TextLabel>();
    }
    if (t != nullptr) {
        t->text = BaseUtility::SecondsToTimeString(time, showZeroDays, showZeroHours, showZeroMinutes,
                                                   showMilliSeconds);
    }
}

} // namespace sw
