/*
 * Fills the leaderboards screen from the scores the local social service keeps. The selection is a
 * family and one of its modes: showing the panel or pressing a tab sets them, and Fill then draws
 * the tabs, the title and the table from them. Scores are read from the store again at each Fill.
 */
#include "social/LeaderboardsPanel.h"

#include "core/LevelGameState.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "social/LeaderBoardsName.h"
#include "social/LocalSocialStore.h"
#include "social/PlayerSocialService.h"
#include "social/SocialDates.h"
#include "text/ConfigTexts.h"
#include "text/NumberText.h"
#include "ui/GameModeButton.h"

#include <algorithm>
#include <string>
#include <vector>

namespace sw {

void LeaderboardsPanel::OnShow() {
    // The mode being played, or the last one chosen here.
    if (LevelHub* hub = Hub(); hub != nullptr && hub->levelLogic) {
        mode = hub->State().gameMode;
        family = GameTypeOf(mode);
    }
}

void LeaderboardsPanel::SelectFamily(GameType type) {
    Clicked();
    family = type;
    // The mode has to move with the family: Fill marks the tab whose mode equals this one, so a
    // mode of another family would leave no tab marked.
    mode = GameModesOf(type).front();
    Fill();
}

void LeaderboardsPanel::SelectMode(int index) {
    std::vector<GameMode> modes = GameModesOf(family);
    // Checked before Clicked, so a press outside the family's modes does nothing at all; with
    // three modes, index 3 is already out.
    if (index < 0 || static_cast<size_t>(index) >= modes.size()) {
        return;
    }
    Clicked();
    mode = modes[static_cast<size_t>(index)];
    Fill();
}

void LeaderboardsPanel::Fill() {
    const ConfigTexts& texts = ConfigTexts::Shared();
    MarkFamilyTab();
    std::vector<GameMode> modes = GameModesOf(family);
    for (size_t i = 0; i < modeTabs.size(); ++i) {
        ModeTab& tab = modeTabs[i];
        if (GameObject* g = tab.tab.Get()) {
            // The six tabs serve families of any smaller size: with two modes, tabs 0 and 1 show
            // and 2 to 5 are hidden.
            g->SetActive(i < modes.size());
        }
        if (i >= modes.size()) {
            continue;
        }
        SetTranslated(tab.label, GameModeButton::ButtonName(modes[i]));
        if (UIImage* image = tab.image.Get()) {
            image->sprite = modes[i] == mode ? selectedTabImage : tabImage;
        }
    }
    SetTranslated(boardTitle, texts.GetModeName(mode));

    // Stays empty when no local service serves or the board has no entry yet; the message then
    // takes the table's place.
    std::vector<LocalSocialStore::Score> scores;
    if (const LocalSocialStore* store = PlayerSocialService::Kept()) {
        auto it = store->boards.find(PlayerSocialService::IdOf(LeaderBoardOf(mode)));
        if (it != store->boards.end()) {
            scores = it->second;
        }
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        Row& r = rows[i];
        if (GameObject* g = r.row.Get()) {
            g->SetActive(i < scores.size());
        }
        if (i >= scores.size()) {
            continue;
        }
        // Boards are kept best first, so the position gives the rank: index 0 is rank 1.
        SetText(r.rank, std::to_string(i + 1));
        SetText(r.score, NumberText::Grouped(scores[i].score));
        SetText(r.date, SocialDates::DayAndTime(scores[i].at));
    }
    if (GameObject* g = table.Get()) {
        g->SetActive(!scores.empty());
    }
    if (TextLabel* empty = emptyText.Get()) {
        empty->gameObject()->SetActive(scores.empty());
    }
}

} // namespace sw
