/*
 * Answers the social service's calls from a LocalSocialStore, which is loaded once at construction
 * and saved after a change. Reports count only while the player is signed in, and that state is
 * itself kept in the store. Answers to callers go through Later instead of being called directly,
 * and a caller may pass no callback.
 */
#include "social/LocalSocialService.h"

#include <ctime>
#include <utility>

namespace sw {

LocalSocialService::LocalSocialService(const std::string& folder, Hooks h)
    : store(folder), hooks(std::move(h)) {
    store.Load();
}

LocalSocialService::~LocalSocialService() {
    *alive = false;
}

LocalSocialService::Ask LocalSocialService::Scripted(std::optional<SignInAnswer> answer) {
    // Calls back from inside the ask itself, so SignIn's handler runs before hooks.ask returns.
    return [answer](std::function<void(SignInAnswer)> reply) {
        if (answer) {
            reply(*answer);
        }
    };
}

int64_t LocalSocialService::Now() const {
    return hooks.now ? hooks.now() : static_cast<int64_t>(std::time(nullptr));
}

bool LocalSocialService::IsSignedIn() const {
    return store.signedIn;
}

void LocalSocialService::SignIn(std::function<void(SignInAnswer)> answer) {
    // Nothing to ask: a player already signed in is told so, and without a question to show the
    // sign-in fails.
    if (store.signedIn || !hooks.ask) {
        SignInAnswer a = store.signedIn ? SignInAnswer::SIGNED_IN : SignInAnswer::FAILED;
        Later([answer, a] {
            if (answer) {
                answer(a);
            }
        });
        return;
    }
    // The question can outlive this service, so the handler holds only a weak reference to the
    // flag and checks it before touching any member.
    std::weak_ptr<bool> living = alive;
    hooks.ask([this, living, answer](SignInAnswer a) {
        auto life = living.lock();
        if (!life || !*life) {
            return;
        }
        // Only a yes is stored. After any other answer the file is untouched and the next SignIn
        // asks again.
        if (a == SignInAnswer::SIGNED_IN) {
            store.signedIn = true;
            store.Save();
        }
        Later([answer, a] {
            if (answer) {
                answer(a);
            }
        });
    });
}

void LocalSocialService::ReportProgress(const std::string& achievementId, double percent,
                                        std::function<void(bool)> answer) {
    // Tells whether the player is signed in, not whether anything changed: repeating an old
    // percentage still answers true.
    bool taken = store.signedIn;
    if (taken && store.SetProgress(achievementId, percent, Now())) {
        store.Save();
    }
    Later([answer, taken] {
        if (answer) {
            answer(taken);
        }
    });
}

void LocalSocialService::LoadAchievements(
    std::function<void(std::optional<std::vector<SocialAchievement>>)> answer) {
    // No list at all means not signed in; a signed-in player without progress gets an empty list.
    if (!store.signedIn) {
        Later([answer] {
            if (answer) {
                answer(std::nullopt);
            }
        });
        return;
    }
    std::vector<SocialAchievement> list;
    for (const auto& [id, a] : store.achievements) {
        list.push_back(SocialAchievement{id, a.Completed()});
    }
    Later([answer, list = std::move(list)] {
        if (answer) {
            answer(list);
        }
    });
}

void LocalSocialService::ReportScore(const std::string& leaderboardId, int64_t score,
                                     std::function<void(bool)> answer) {
    bool taken = store.signedIn;
    if (taken && store.AddScore(leaderboardId, score, Now())) {
        store.Save();
    }
    Later([answer, taken] {
        if (answer) {
            answer(taken);
        }
    });
}

void LocalSocialService::ShowAchievements() {
    if (hooks.showAchievements) {
        hooks.showAchievements();
    }
}

void LocalSocialService::ShowLeaderboards() {
    if (hooks.showLeaderboards) {
        hooks.showLeaderboards();
    }
}

} // namespace sw
