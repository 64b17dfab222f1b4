/*
 * Shows or hides the family screen and, when showing it, gives each linked button its family, so
 * that locks, medals and percentages are redrawn on each visit.
 */
#include "ui/GameTypePanel.h"

#include "ui/GameTypeButton.h"
#include "ui/MenuKit.h"

namespace sw {

void GameTypePanel::Show(bool show) {
    // Comes before the buttons' own Show, which may start an unlock routine.
    MenuKit::Show(gameObject(), show);
    if (!show) {
        return;
    }
    const std::pair<Ref<GameTypeButton>, GameType> buttons[] = {
        {classicButton, GameType::CLASSIC},         {defendButton, GameType::DEFEND},
        {explorationButton, GameType::EXPLORATION}, {attackButton, GameType::ATTACK},
        {challengeButton, GameType::CHALLENGE},
    };
    for (const auto& [button, type] : buttons) {
        if (GameTypeButton* b = button.Get()) {
            b->Show(type);
        }
    }
}

} // namespace sw
