#pragma once

#include "platform/social/SocialService.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace sw::test {

// A platform social service under the test's control: what it answers (or that it never does),
// and every call it was given, in order.
class FakeSocialService : public SocialService {
public:
    bool signedIn = false;
    // The answer to a sign-in; none: it never answers.
    std::optional<SignInAnswer> signInAnswer = SignInAnswer::SIGNED_IN;
    // The player's achievements on the platform; answered unless `listNeverArrives`.
    std::vector<SocialAchievement> platformAchievements;
    bool listNeverArrives = false;
    bool throwOnSignIn = false;

    int signIns = 0;
    int loads = 0;
    // "progress ID", "score ID VALUE", "show achievements", "show leaderboards", in call order.
    std::vector<std::string> calls;
    // The sign-in answers not given yet (for answering late).
    std::vector<std::function<void(SignInAnswer)>> unanswered;
    // The achievement lists held back while `listNeverArrives`.
    std::vector<std::function<void(std::optional<std::vector<SocialAchievement>>)>> heldLists;

    bool IsSignedIn() const override { return signedIn; }
    void SignIn(std::function<void(SignInAnswer)> answer) override {
        ++signIns;
        if (throwOnSignIn) {
            throw std::runtime_error("the service is gone");
        }
        if (!signInAnswer) {
            unanswered.push_back(std::move(answer));
            return;
        }
        SignInAnswer a = *signInAnswer;
        Later([this, a, answer] {
            signedIn = a == SignInAnswer::SIGNED_IN;
            answer(a);
        });
    }
    // Gives the sign-in answers held back so far; they arrive on the next frame.
    void AnswerLate(SignInAnswer a) {
        for (auto& answer : unanswered) {
            Later([this, a, answer] {
                signedIn = a == SignInAnswer::SIGNED_IN;
                answer(a);
            });
        }
        unanswered.clear();
    }
    // Sends the lists held back so far; they arrive on the next frame.
    void DeliverListsLate() {
        for (auto& answer : heldLists) {
            Later([this, answer] { answer(platformAchievements); });
        }
        heldLists.clear();
    }
    void ReportProgress(const std::string& id, double percent, std::function<void(bool)> answer) override {
        calls.push_back("progress " + id + (percent >= 100 ? "" : " partial"));
        Later([answer] { answer(true); });
    }
    void
    LoadAchievements(std::function<void(std::optional<std::vector<SocialAchievement>>)> answer) override {
        ++loads;
        if (listNeverArrives) {
            heldLists.push_back(std::move(answer));
            return;
        }
        Later([this, answer] { answer(platformAchievements); });
    }
    void ReportScore(const std::string& id, int64_t score, std::function<void(bool)> answer) override {
        calls.push_back("score " + id + " " + std::to_string(score));
        Later([answer] { answer(true); });
    }
    void ShowAchievements() override { calls.push_back("show achievements"); }
    void ShowLeaderboards() override { calls.push_back("show leaderboards"); }

    size_t CountStarting(const std::string& prefix) const {
        size_t n = 0;
        for (const std::string& c : calls) {
            n += c.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return n;
    }
};

} // namespace sw::test
