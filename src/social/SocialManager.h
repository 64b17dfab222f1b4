#pragma once

#include "core/view/SocialCues.h"
#include "foundation/BaseSingleton.h"
#include "social/AchievementsName.h"
#include "social/LeaderBoardsName.h"
#include "social/SocialIds.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sw {

class SocialService;
struct LevelResult;
struct SocialAchievement;
enum class SignInAnswer;

// The game's side of the platform social service: sign-in, the two-way synchronisation of the
// 45 achievements with the settings record's flags, the victory report and the service's screens.
//
// The service answers on later frames, or never: the first sign-in attempt of a run is waited for
// at most `ConfigUI::socialsWaitLimit` seconds of real time (then the game goes on, and a late
// answer is still taken), and no second sign-in starts while one is asked.
class SocialManager : public BaseSingleton<SocialManager, SocialCues> {
public:
    using ServiceFactory = std::function<std::unique_ptr<SocialService>()>;

    SocialManager();
    ~SocialManager() override;

    // The first sign-in attempt of the run has finished (or was waited for long enough).
    bool socialsStarted = false;
    std::map<AchievementsName, std::string> achievementsList;
    std::map<LeaderBoardsName, std::string> leaderBoardsList;
    bool activated = false;
    // Whose identifiers the build uses.
    SocialIds::Table table = SocialIds::Table::LOCAL;

    // What was sent to the service in this run.
    int achievementsReported = 0;
    int scoresReported = 0;
    int victoriesReported = 0;

    // How the service is made when the manager activates; without one nothing is activated. The
    // scene assembly and the runner choose.
    static void UseService(ServiceFactory factory);
    static ServiceFactory& Factory();

    void StartSocials() override;
    bool SocialsStarted() const override { return socialsStarted; }
    void Activate();
    // Signs in when needed, then runs the callback; the callback never runs without a signed-in
    // player.
    void Authenticate(std::function<void()> callback);
    void ReloadSocialData();
    void ShowAchivements();
    void ShowLeaderBoards();
    void CompleteAchievement(AchievementsName name);
    void AddToLeaderBoard(LeaderBoardsName name, int64_t value);
    // The victory's report, once the player is signed in: the mode's completion, its altar and
    // time achievements when held, then the score to the mode's leaderboard.
    void ReportVictory(const LevelResult& result);

    bool SignedIn() const;
    // A service is there or will be made on activation: the game can offer its screens.
    bool HasService() const;
    // A sign-in has been asked and not answered yet.
    bool SigningIn() const { return signingIn; }
    // Real seconds on the engine's clock when the first attempt began; below 0 before it.
    double WaitingSince() const { return waitBegun; }
    SocialService* Service() const { return service.get(); }

    void GameBegun(GameMode mode, bool firstGame) override;
    void GameLost() override;
    void GameWon(int32_t score, bool firstWin) override;
    void SeederRecord() override;
    void DarkBarracksArrived() override;
    void GameAbandoned(GameMode oldMode) override;
    void GameExited() override;

protected:
    void Update() override;

private:
    void SignInAnswered(SignInAnswer answer);
    void Synchronise(const std::vector<SocialAchievement>* loaded);
    void Failed(const char* where, const std::exception& e);
    void SaveSettings();
    void RunAfterSync();
    float WaitLimit() const;

    std::unique_ptr<SocialService> service;
    bool signingIn = false;
    bool synchronising = false;
    // Follow-ups waiting for the sign-in being asked.
    std::vector<std::function<void()>> afterSignIn;
    // Follow-ups of a sign-in, run once the synchronisation it starts has finished.
    std::vector<std::function<void()>> afterSync;
    double waitBegun = -1;
    double syncBegun = 0;
};

} // namespace sw
