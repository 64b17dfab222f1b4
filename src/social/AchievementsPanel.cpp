/*
 * Shows three medals for each mode of the chosen family, with the day each was earned, arranged
 * one way on a wide screen and another on a narrow one. Update watches the screen's shape and
 * calls Place when it changes; Place sets the rectangles and then calls Fill, which writes the
 * texts and dims the unearned medals. Fill called before anything is placed goes through Place
 * first. Place sets `placed` at its very start, which keeps the two from calling each other
 * without end.
 */
#include "social/AchievementsPanel.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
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

namespace {

// Left, bottom, right and top edge, in that order.
struct Box {
    float x0, y0, x1, y1;
};

// A part of the cell in fractions of it (0 0 bottom left), less `inset` on the left and right.
void Put(GameObject* g, const Box& b, float inset = 0) {
    if (g == nullptr) {
        return;
    }
    if (auto* rt = g->GetComponent<RectTransform>()) {
        rt->anchorMin = {b.x0, b.y0};
        rt->anchorMax = {b.x1, b.y1};
        // An inset of 16 makes the part 32 narrower than its anchors, 16 on each side when the
        // pivot is in the middle.
        rt->sizeDelta = {-2 * inset, 0};
        rt->anchoredPosition = {0, 0};
    }
}

// Null for an empty or lost reference, which Put accepts, so a cell may lack some of its parts.
template <class T>
GameObject* Of(const Ref<T>& ref) {
    T* t = ref.Get();
    return t != nullptr ? t->gameObject() : nullptr;
}

} // namespace

bool AchievementsPanel::ScreenIsNarrow() const {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    Canvas* canvas = rt != nullptr ? rt->GetCanvas() : nullptr;
    // Without a canvas there is no shape to judge, and the wide arrangement is used. A square
    // screen counts as wide too.
    if (canvas == nullptr) {
        return false;
    }
    Vec2 size = canvas->Size();
    return size.y > size.x;
}

void AchievementsPanel::Update() {
    // A phone turned while the screen is up.
    if (!placed || ScreenIsNarrow() != narrow) {
        Place(ScreenIsNarrow());
    }
}

void AchievementsPanel::Place(bool narrowScreen) {
    placed = true;
    narrow = narrowScreen;
    if (MenuGrid* grid = modeGrid.Get()) {
        grid->maxCellHeight = narrow ? narrowCellHeight : wideCellHeight;
    }
    for (ModeCell& cell : modes) {
        if (narrow) {
            Put(Of(cell.name), {0, 0.63f, 1, 0.99f}, 16);
        } else {
            Put(Of(cell.name), {0, 0.76f, 1, 0.96f}, 16);
        }
        for (size_t k = 0; k < 3; ++k) {
            auto at = static_cast<float>(k);
            if (narrow) {
                // The medal on the left of its column, its caption and day beside it.
                float x0 = 0.02f + 0.33f * at;
                Put(Of(cell.medals[k]), {x0, 0.04f, x0 + 0.10f, 0.63f});
                Put(Of(cell.captions[k]), {x0 + 0.11f, 0.34f, x0 + 0.32f, 0.63f});
                Put(Of(cell.dates[k]), {x0 + 0.11f, 0.04f, x0 + 0.32f, 0.34f});
            } else {
                // Columns start 0.32 apart and are 0.30 wide: the third runs from 0.67 to 0.97,
                // leaving the same 0.03 at the right as at the left.
                float x0 = 0.03f + 0.32f * at;
                Put(Of(cell.medals[k]), {x0, 0.40f, x0 + 0.30f, 0.74f});
                Put(Of(cell.captions[k]), {x0, 0.27f, x0 + 0.30f, 0.40f});
                Put(Of(cell.dates[k]), {x0, 0.03f, x0 + 0.30f, 0.27f});
            }
            TextLabel::Align align = narrow ? TextLabel::Align::LEFT : TextLabel::Align::CENTER;
            for (TextLabel* label : {cell.captions[k].Get(), cell.dates[k].Get()}) {
                if (label != nullptr) {
                    label->align = align;
                }
            }
        }
    }
    // The dates are worded differently in the two arrangements, so a change of shape needs the
    // texts written again.
    Fill();
}

void AchievementsPanel::Fill() {
    if (!placed) {
        Place(ScreenIsNarrow());
        return;
    }
    const LocalSocialStore* store = PlayerSocialService::Kept();
    // A time of 0 stands for not earned, and is also the answer when there is no store or no
    // entry.
    auto earnedAt = [store](AchievementsName name) -> int64_t {
        if (store == nullptr) {
            return 0;
        }
        auto it = store->achievements.find(PlayerSocialService::IdOf(name));
        return it != store->achievements.end() ? it->second.earnedAt : 0;
    };
    int earned = 0;
    // Counts over all modes, not just the family on show.
    for (int n = 0; n < kAchievementCount; ++n) {
        earned += earnedAt(static_cast<AchievementsName>(n)) != 0 ? 1 : 0;
    }
    SetTranslated(progressText, Filled(TextKey::Achievements_Progress,
                                       {std::to_string(earned), std::to_string(kAchievementCount)}));
    MarkFamilyTab();
    std::vector<GameMode> shown = GameModesOf(family);
    const ConfigTexts& texts = ConfigTexts::Shared();
    for (size_t i = 0; i < modes.size(); ++i) {
        ModeCell& cell = modes[i];
        GameObject* g = cell.cell.Get();
        if (g == nullptr) {
            continue;
        }
        // A family may have fewer modes than there are cells; the cells left over are hidden.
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
            // Stacked, beside the medal, there is room for the day alone; the dimmed medal says
            // when it is not earned.
            const Ref<TextLabel>& date = cell.dates[static_cast<size_t>(k)];
            if (narrow) {
                // The empty text is written as well, to clear a day left from the family shown
                // before.
                SetTranslated(date, Everywhere(at != 0 ? SocialDates::Day(at) : ""));
            } else {
                SetTranslated(date, at != 0 ? Filled(TextKey::Achievements_EarnedOn, {SocialDates::Day(at)})
                                            : texts.Get(TextKey::Achievements_NotEarned));
            }
        }
    }
}

} // namespace sw
