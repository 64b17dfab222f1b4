/*
 * Builds the factories that create the local social service, and gives the screens access to what
 * that service keeps. Both factories share one construction and differ only in who answers the
 * sign-in question. The lookups start from the current LevelHub's social manager and cope with its
 * absence.
 */
#include "social/PlayerSocialService.h"

#include "core/LevelHub.h"
#include "platform/system/Application.h"
#include "social/AchievementsPanel.h"
#include "social/LeaderboardsPanel.h"
#include "social/SocialQuestionPanel.h"
#include "ui/CanvasLogic.h"
#include "ui/UILogic.h"

#include <memory>

namespace sw {

namespace {

// Null when there is no hub or when its socialManager is not a SocialManager; callers check for
// it.
SocialManager* Manager() {
    LevelHub* hub = LevelHub::Instance();
    return hub != nullptr ? dynamic_cast<SocialManager*>(hub->socialManager.Get()) : nullptr;
}

SocialManager::ServiceFactory Make(LocalSocialService::Ask ask) {
    return [ask]() -> std::unique_ptr<SocialService> {
        LocalSocialService::Hooks hooks;
        hooks.ask = ask;
        hooks.showAchievements = [] {
            // The canvas is looked up when the screen is asked for, not when the service is made,
            // so the panel opens on the one then in use. Without a canvas or panel the request is
            // dropped.
            if (CanvasLogic* c = UILogic::CurrentCanvas(); c != nullptr && c->achievementsPanel) {
                c->achievementsPanel->Show(true);
            }
        };
        hooks.showLeaderboards = [] {
            if (CanvasLogic* c = UILogic::CurrentCanvas(); c != nullptr && c->leaderboardsPanel) {
                c->leaderboardsPanel->Show(true);
            }
        };
        // The clock hook stays unset, so entries are stamped with the system time.
        return std::make_unique<LocalSocialService>(Application::DataFolder(), hooks);
    };
}

} // namespace

SocialManager::ServiceFactory PlayerSocialService::Factory() {
    return Make(
        [](std::function<void(SignInAnswer)> reply) { SocialQuestionPanel::AskOnCurrentCanvas(reply); });
}

SocialManager::ServiceFactory PlayerSocialService::Factory(std::optional<SignInAnswer> scripted) {
    return Make(LocalSocialService::Scripted(scripted));
}

const LocalSocialStore* PlayerSocialService::Kept() {
    SocialManager* manager = Manager();
    // The cast gives null for any other kind of service. The returned store belongs to the
    // service, so the pointer must not be kept beyond the service's life.
    auto* local = manager != nullptr ? dynamic_cast<LocalSocialService*>(manager->Service()) : nullptr;
    return local != nullptr ? &local->Store() : nullptr;
}

std::string PlayerSocialService::IdOf(AchievementsName name) {
    SocialManager* manager = Manager();
    if (manager != nullptr) {
        // The manager's own list comes first, so that a lookup uses the identifier it reports
        // under; the enum's text serves when there is no manager or no entry.
        if (auto it = manager->achievementsList.find(name); it != manager->achievementsList.end()) {
            return it->second;
        }
    }
    return AchievementsNameText(name);
}

std::string PlayerSocialService::IdOf(LeaderBoardsName name) {
    SocialManager* manager = Manager();
    if (manager != nullptr) {
        if (auto it = manager->leaderBoardsList.find(name); it != manager->leaderBoardsList.end()) {
            return it->second;
        }
    }
    return LeaderBoardsNameText(name);
}

} // namespace sw
