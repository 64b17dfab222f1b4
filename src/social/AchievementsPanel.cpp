#include "social/AchievementsPanel.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "social/AchievementsName.h"
#include "social/LocalSocialStore.h"
#include "social/PlayerSocialService.h"
#include "social/SocialDates.h"
#include "text/ConfigTexts.h"
#include "ui/MenuGrid.h"

#include <string>
#include <vector>

namespace sw {

void AchievementsPanel::Fill() {
    const LocalSocialStore* store = PlayerSocialService::Kept();
    auto earnedAt = [store](AchievementsName name) -> int64_t {
        if (store == nullptr) {
            return 0;
        }
        auto it = store->achievements.find(PlayerSocialService::IdOf(name));
        return it != store->achievements.end() ? it->second.earnedAt : 0;
    };
    int earned = 0;
    for (int n = 0; n < kAchievementCount; ++n) {
        earned += earnedAt(static_cast<AchievementsName>(n)) != 0 ? 1 : 0;
    }
    SetTranslated(progressText, Filled(TextKey::Achievements_Progress,
                                       {std::to_string(earned), std::to_string(kAchievementCount)}));
    MarkFamilyTab();
    std::vector<GameMode> shown = GameModesOf(family);
    if (MenuGrid* grid = modeGrid.Get(); grid != nullptr && stacked) {
        grid->columnsWide = grid->columnsTall = shown.size() > 3 ? 2 : 1;
    }
    const ConfigTexts& texts = ConfigTexts::Shared();
    for (size_t i = 0; i < modes.size(); ++i) {
        ModeCell& cell = modes[i];
        GameObject* g = cell.cell.Get();
        if (g == nullptr) {
            continue;
        }
        g->SetActive(i < shown.size());
        if (i >= shown.size()) {
            continue;
        }
        GameMode mode = shown[i];
        SetTranslated(cell.name, texts.GetModeName(mode));
        for (int k = 0; k < 3; ++k) {
            int64_t at = earnedAt(AchievementOf(mode, static_cast<MedalKind>(k)));
            if (UIImage* medal = cell.medals[static_cast<size_t>(k)].Get()) {
                medal->color.a = at != 0 ? 1.f : kUnearnedAlpha;
            }
            SetTranslated(cell.dates[static_cast<size_t>(k)],
                          at != 0 ? Filled(TextKey::Achievements_EarnedOn, {SocialDates::Day(at)})
                                  : texts.Get(TextKey::Achievements_NotEarned));
        }
    }
}

} // namespace sw
