#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sw {

// One achievement as the social service knows it for the signed-in player.
struct SocialAchievement {
    std::string id;
    bool completed = false;
};

// How a sign-in ended.
enum class SignInAnswer { SIGNED_IN, REFUSED, FAILED };

// A platform social service: sign-in of the local player, achievements and leaderboards, and the
// service's own screens for them. The game reaches it only through this interface, so a real
// platform client and the local stand-in plug in alike.
//
// Every answer comes on a later frame on the main thread: a service posts it with Later, and the
// owner calls DeliverAnswers once per frame. An answer that throws is logged and the next runs. An answer may
// never come at all (a dialog nobody closes, a network that never replies); callers must not wait on one
// forever. An operation may throw; the caller catches at its boundary.
class SocialService {
public:
    virtual ~SocialService() = default;

    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(std::function<void(SignInAnswer)> answer) = 0;
    // Progress in percent, 100 for a completed achievement. The answer says whether it was taken.
    virtual void ReportProgress(const std::string& achievementId, double percent,
                                std::function<void(bool)> answer) = 0;
    // The player's achievements, or nothing when they could not be loaded.
    virtual void
    LoadAchievements(std::function<void(std::optional<std::vector<SocialAchievement>>)> answer) = 0;
    virtual void ReportScore(const std::string& leaderboardId, int64_t score,
                             std::function<void(bool)> answer) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;

    // Runs the answers posted before this call; answers posted while they run wait for the next.
    void DeliverAnswers();
    // Answers waiting for a frame.
    size_t PendingAnswers() const { return answers.size(); }

protected:
    void Later(std::function<void()> answer);

private:
    std::deque<std::function<void()>> answers;
};

} // namespace sw
