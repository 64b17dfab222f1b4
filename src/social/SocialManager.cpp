/*
 * Connects the game to the social service that a factory supplies: signs the player in, reconciles
 * medals and best scores with the settings record, and reports victories. Requests pass through
 * Authenticate, which runs a follow-up at once for a signed-in player or queues it in afterSignIn.
 * SignInAnswered moves that queue to afterSync, and RunAfterSync empties it once the achievement
 * list has been handled or has taken too long. Update delivers the service's answers and applies
 * the time limits, so nothing advances without it. The game cues go to analytics alone.
 */
#include "social/SocialManager.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/LevelResult.h"
#include "core/config/ConfigUI.h"
#include "persistence/SaveData.h"
#include "persistence/SettingsData.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/social/SocialService.h"
#include "social/AnalyticsManager.h"

#include <exception>
#include <string>
#include <utility>

namespace sw {

SocialManager::SocialManager() = default;
// Defined here, where SocialService is a complete type: the header only forward-declares it, and
// the unique_ptr member needs the full type to delete it.
SocialManager::~SocialManager() = default;

void SocialManager::UseService(ServiceFactory factory) {
    Factory() = std::move(factory);
}

SocialManager::ServiceFactory& SocialManager::Factory() {
    static ServiceFactory factory;
    return factory;
}

void SocialManager::Failed(const char* where, const std::exception& e) {
    Log::Failure("Error on socials", e.what(), std::string("  at SocialManager.") + where);
    // Whatever failed, the loading screen must not wait for it.
    socialsStarted = true;
}

void SocialManager::SaveSettings() {
    SaveData::SaveSettingsData();
}

bool SocialManager::SignedIn() const {
    try {
        return activated && service && service->IsSignedIn();
    } catch (const std::exception& e) {
        Log::Failure("Error on socials", e.what(), "  at SocialManager.SignedIn");
        return false;
    }
}

bool SocialManager::HasService() const {
    return service != nullptr || static_cast<bool>(Factory());
}

void SocialManager::StartSocials() {
    if (socialsStarted) {
        return;
    }
    // The wait runs from the first attempt; a later reveal during it does not restart it.
    if (waitBegun < 0) {
        waitBegun = Engine::Get().GetTime().unscaledTime;
    }
    Authenticate(nullptr);
}

// Leaves activated false when no factory is set or the factory returns null, so a later call tries
// again. table must be chosen before the first successful activation, since later calls return at
// once.
void SocialManager::Activate() {
    if (activated) {
        return;
    }
    achievementsList = SocialIds::Achievements(table);
    leaderBoardsList = SocialIds::LeaderBoards(table);
    if (!service && Factory()) {
        service = Factory()();
    }
    activated = service != nullptr;
}

void SocialManager::Authenticate(std::function<void()> callback) {
    LevelHub* hub = Hub();
    if (hub == nullptr || !hub->levelLogic) {
        socialsStarted = true;
        return;
    }
    // A standing refusal drops the callback here, without asking the player. That is why
    // ShowAchivements and ShowLeaderBoards clear avoidSocials before they call this method, while
    // a victory report leaves it alone.
    if (hub->Save().avoidSocials) {
        socialsStarted = true;
        return;
    }
    try {
        if (!activated) {
            Activate();
        }
        if (!activated) {
            // No client in this build: there is nothing to wait for.
            socialsStarted = true;
            return;
        }
        if (service->IsSignedIn()) {
            // Signed in from an earlier run: the first attempt of this one still synchronises, and
            // ends the loading wait when that is done.
            if (!socialsStarted && !synchronising) {
                ReloadSocialData();
            }
            if (callback) {
                callback();
            }
            return;
        }
        // Queued before the signingIn test, so that requests made while the question is open share
        // its answer: asking for the achievements, then the leaderboards, gives one SignIn and two
        // follow-ups.
        if (callback) {
            afterSignIn.push_back(std::move(callback));
        }
        if (signingIn) {
            return; // the answer to the sign-in being asked runs the follow-up too
        }
        // Set before the call: if the service answers inside SignIn, SignInAnswered clears the
        // flag, and setting it afterwards would block every later sign-in.
        signingIn = true;
        Ref<SocialManager> self(this);
        service->SignIn([self](SignInAnswer answer) {
            if (SocialManager* manager = self.Get()) {
                manager->SignInAnswered(answer);
            }
        });
    } catch (const std::exception& e) {
        signingIn = false;
        afterSignIn.clear();
        Failed("Authenticate", e);
    }
}

void SocialManager::SignInAnswered(SignInAnswer answer) {
    signingIn = false;
    std::vector<std::function<void()>> followUps;
    // Taken out of the member first: on a refusal or an early return the local list is destroyed
    // and its follow-ups never run.
    followUps.swap(afterSignIn);
    try {
        LevelHub* hub = Hub();
        if (hub == nullptr || !hub->levelLogic) {
            socialsStarted = true;
            return;
        }
        SettingsData& save = hub->Save();
        if (answer == SignInAnswer::SIGNED_IN) {
            save.avoidSocials = false;
            SaveSettings();
            // The follow-ups (a screen to open, a victory to report) wait for the synchronisation,
            // so that a screen opens on the medals it reported.
            for (auto& f : followUps) {
                afterSync.push_back(std::move(f));
            }
            ReloadSocialData();
            // synchronising is false here when the load could not start or was answered within the
            // call. In the first case the follow-ups run now, without the list; in the second
            // Synchronise has already emptied the queue.
            if (!synchronising) {
                RunAfterSync();
            }
            return;
        }
        // Declined or failed: not asked again until the player opens the achievements or the
        // leaderboards.
        save.avoidSocials = true;
        SaveSettings();
        socialsStarted = true;
    } catch (const std::exception& e) {
        Failed("SignInAnswered", e);
    }
}

void SocialManager::ReloadSocialData() {
    try {
        if (!activated || !service->IsSignedIn()) {
            socialsStarted = true;
            return;
        }
        synchronising = true;
        syncBegun = Engine::Get().GetTime().unscaledTime;
        Ref<SocialManager> self(this);
        service->LoadAchievements([self](std::optional<std::vector<SocialAchievement>> loaded) {
            if (SocialManager* manager = self.Get()) {
                manager->Synchronise(loaded ? &*loaded : nullptr);
            }
        });
    } catch (const std::exception& e) {
        synchronising = false;
        Failed("ReloadSocialData", e);
    }
}

// A null list means the load brought nothing: neither medals nor scores are compared, but the
// flags are still settled and the follow-ups run. The same holds after a caught exception.
void SocialManager::Synchronise(const std::vector<SocialAchievement>* loaded) {
    try {
        LevelHub* hub = Hub();
        if (loaded != nullptr && hub != nullptr && hub->levelLogic) {
            SettingsData& save = hub->Save();
            bool changed = false;
            // Both sides end up with the union of the medals: one completed only on the service
            // sets the local flag, one completed only locally is reported, and equal states cause
            // nothing. A medal missing from the list counts as not completed there.
            for (const auto& [name, id] : achievementsList) {
                auto n = static_cast<int32_t>(name);
                bool local = save.IsAchievementCompleted(n);
                const SocialAchievement* known = nullptr;
                for (const SocialAchievement& a : *loaded) {
                    if (a.id == id) {
                        known = &a;
                        break;
                    }
                }
                if (known != nullptr && known->completed && !local) {
                    // Earned on another device or install: the modes it opens come back here.
                    save.SetAchievementCompleted(n);
                    changed = true;
                } else if (local && (known == nullptr || !known->completed)) {
                    CompleteAchievement(name);
                }
            }
            // Victories won while signed out reached only the settings record: their best scores
            // go to the leaderboards now.
            for (int m = 0; m < kGameModeCount; ++m) {
                auto mode = static_cast<GameMode>(m);
                int32_t best = save.GetGameModeData(mode).highscore;
                if (best > 0) {
                    AddToLeaderBoard(LeaderBoardOf(mode), best);
                }
            }
            if (changed) {
                SaveSettings();
            }
        }
    } catch (const std::exception& e) {
        Log::Failure("Error on socials", e.what(), "  at SocialManager.Synchronise");
    }
    // Cleared only after the reports above. They pass through Authenticate, which would request
    // the list again if it found both socialsStarted and synchronising false.
    synchronising = false;
    socialsStarted = true;
    RunAfterSync();
}

// The queue is swapped out before the loop, so a follow-up may queue others without disturbing the
// iteration, and none runs twice. Each has its own try block: one that throws does not keep back
// the rest.
void SocialManager::RunAfterSync() {
    std::vector<std::function<void()>> due;
    due.swap(afterSync);
    for (auto& f : due) {
        try {
            f();
        } catch (const std::exception& e) {
            Log::Failure("Error on socials", e.what(), "  at SocialManager.RunAfterSync");
        }
    }
}

void SocialManager::ShowAchivements() {
    LevelHub* hub = Hub();
    if (hub != nullptr && hub->levelLogic && hub->Save().avoidSocials) {
        // The player asks for them: the earlier refusal no longer holds.
        hub->Save().avoidSocials = false;
        SaveSettings();
    }
    Ref<SocialManager> self(this);
    Authenticate([self] {
        if (SocialManager* manager = self.Get()) {
            manager->service->ShowAchievements();
        }
    });
}

void SocialManager::ShowLeaderBoards() {
    LevelHub* hub = Hub();
    if (hub != nullptr && hub->levelLogic && hub->Save().avoidSocials) {
        hub->Save().avoidSocials = false;
        SaveSettings();
    }
    Ref<SocialManager> self(this);
    Authenticate([self] {
        if (SocialManager* manager = self.Get()) {
            manager->service->ShowLeaderboards();
        }
    });
}

// Names without an identifier in the current table are ignored. achievementsReported counts
// requests handed to the service, not accepted ones, as the empty reply lambda ignores the
// outcome.
void SocialManager::CompleteAchievement(AchievementsName name) {
    Ref<SocialManager> self(this);
    Authenticate([self, name] {
        SocialManager* manager = self.Get();
        if (manager == nullptr) {
            return;
        }
        auto it = manager->achievementsList.find(name);
        if (it == manager->achievementsList.end()) {
            return;
        }
        manager->service->ReportProgress(it->second, 100.0, [](bool) {});
        ++manager->achievementsReported;
    });
}

void SocialManager::AddToLeaderBoard(LeaderBoardsName name, int64_t value) {
    Ref<SocialManager> self(this);
    Authenticate([self, name, value] {
        SocialManager* manager = self.Get();
        if (manager == nullptr) {
            return;
        }
        auto it = manager->leaderBoardsList.find(name);
        if (it == manager->leaderBoardsList.end()) {
            return;
        }
        manager->service->ReportScore(it->second, value, [](bool) {});
        ++manager->scoresReported;
    });
}

void SocialManager::ReportVictory(const LevelResult& result) {
    ++victoriesReported;
    // The values are copied out because the follow-up may run frames later, when result may no
    // longer exist. victoriesReported has already counted the victory, signed in or not.
    GameMode mode = result.gameMode;
    bool altars = result.hadBonus1 || result.justGotBonus1;
    bool time = result.hadBonus2 || result.justGotBonus2;
    int32_t score = result.totalScore;
    Ref<SocialManager> self(this);
    // Medals already held are reported again: the service keeps each once.
    Authenticate([self, mode, altars, time, score] {
        SocialManager* manager = self.Get();
        if (manager == nullptr) {
            return;
        }
        // A win with the altars held but no time medal asks for two achievements and one score.
        // Each request passes through Authenticate again, which finds the player signed in.
        manager->CompleteAchievement(AchievementOf(mode, MedalKind::COMPLETE));
        if (altars) {
            manager->CompleteAchievement(AchievementOf(mode, MedalKind::ALTARS));
        }
        if (time) {
            manager->CompleteAchievement(AchievementOf(mode, MedalKind::TIME));
        }
        manager->AddToLeaderBoard(LeaderBoardOf(mode), score);
    });
}

float SocialManager::WaitLimit() const {
    LevelHub* hub = Hub();
    return hub != nullptr && hub->uiConfig != nullptr ? hub->uiConfig->socialsWaitLimit : 0.f;
}

void SocialManager::Update() {
    // Answers are delivered before the limits are checked, so one that arrives in this frame still
    // counts as in time.
    if (service) {
        service->DeliverAnswers();
    }
    double now = Engine::Get().GetTime().unscaledTime;
    if (!afterSync.empty() && synchronising && now - syncBegun >= WaitLimit()) {
        // The list has not come: what waits for it goes ahead; the list is still taken later.
        RunAfterSync();
    }
    if (socialsStarted || waitBegun < 0) {
        return;
    }
    double waited = now - waitBegun;
    // With a limit of 8 and a start at 2.5, the wait ends in the first frame at 10.5 or later.
    // Only socialsStarted changes: signingIn stays set, so no second question is asked and
    // SignInAnswered still handles a late reply.
    if (waited >= WaitLimit()) {
        socialsStarted = true;
        Log::Info("The social service has not answered after " + std::to_string(static_cast<int>(waited)) +
                  " s: the game goes on without it, and takes its answer when it comes");
    }
}

// This and the cues below reach AnalyticsManager directly, without Authenticate, so they do not
// depend on sign-in or on avoidSocials.
void SocialManager::GameBegun(GameMode mode, bool firstGame) {
    AnalyticsManager::StartGame(mode, firstGame);
}

void SocialManager::GameLost() {
    AnalyticsManager::LostGame();
}

void SocialManager::GameWon(int32_t score, bool firstWin) {
    AnalyticsManager::WinGame(score, firstWin);
}

void SocialManager::SeederRecord() {
    AnalyticsManager::BuildSeeder();
}

void SocialManager::DarkBarracksArrived() {
    AnalyticsManager::SpawnDarkBarracks();
}

void SocialManager::GameAbandoned(GameMode oldMode) {
    AnalyticsManager::RestartGame(oldMode);
}

void SocialManager::GameExited() {
    AnalyticsManager::ExitGame();
}

} // namespace sw
