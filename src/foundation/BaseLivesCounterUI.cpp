/*
 * Redraws the life icons at start and on each change of the count.
 */
#include "foundation/BaseLivesCounterUI.h"

#include "platform/ui/UIImage.h"

namespace sw {

void BaseLivesCounterUI::Start() {
    UpdateLives();
}

void BaseLivesCounterUI::SetCurrentLives(int32_t lives) {
    currentLives = lives;
    UpdateLives();
}

void BaseLivesCounterUI::UpdateLives() {
    for (size_t i = 0; i < lifeImages.size(); ++i) {
        if (UIImage* img = lifeImages[i].Get()) {
            // With 3 lives and 5 slots, indexes 0 to 2 are active; zero or fewer lives leave none.
            img->sprite = static_cast<int32_t>(i) < currentLives ? activeLife : inactiveLife;
        }
    }
}

} // namespace sw
