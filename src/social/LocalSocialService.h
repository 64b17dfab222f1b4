#pragma once

#include "platform/social/SocialService.h"
#include "social/LocalSocialStore.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace sw {

// The social service of the desktop and browser builds, where no platform provides one: the
// player is asked once whether to keep achievements and scores on this device, and after a yes
// every later start is already signed in. Everything stays in the data folder (LocalSocialStore);
// the service's screens are the game's own. A platform client replaces it behind SocialService.
class LocalSocialService : public SocialService {
public:
    // Asks the player; calls `answer` once when they choose, or never.
    using Ask = std::function<void(std::function<void(SignInAnswer)> answer)>;

    struct Hooks {
        Ask ask;
        std::function<void()> showAchievements;
        std::function<void()> showLeaderboards;
        // Seconds since 1970 (UTC); the system clock when unset.
        std::function<int64_t()> now;
    };

    LocalSocialService(const std::string& folder, Hooks hooks);
    ~LocalSocialService() override;

    // An Ask that answers at once as given, or never without an answer: for the runner and tests.
    static Ask Scripted(std::optional<SignInAnswer> answer);

    bool IsSignedIn() const override;
    void SignIn(std::function<void(SignInAnswer)> answer) override;
    void ReportProgress(const std::string& achievementId, double percent,
                        std::function<void(bool)> answer) override;
    void LoadAchievements(std::function<void(std::optional<std::vector<SocialAchievement>>)> answer) override;
    void ReportScore(const std::string& leaderboardId, int64_t score,
                     std::function<void(bool)> answer) override;
    void ShowAchievements() override;
    void ShowLeaderboards() override;

    const LocalSocialStore& Store() const { return store; }

private:
    int64_t Now() const;

    LocalSocialStore store;
    Hooks hooks;
    // Read by an answer to the question that comes after this service is gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace sw
