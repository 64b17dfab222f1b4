/*
 * Exercises the social service that keeps its state in a local folder: sign-in, medals, score
 * boards, and what a later start reads back. Each test has its own folder, a clock it moves by
 * hand and a count of the questions put to the player. Calling Start again on the same folder
 * stands for a new run of the game. Callbacks wait in the service until DeliverAnswers, so a test
 * delivers before it looks at them, while the store can be read straight after a report.
 */
#include "social/LocalSocialService.h"

#include "platform/base/Log.h"
#include "platform/system/Files.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace sw {
namespace {

namespace fs = std::filesystem;

// The local service over a data folder of its own, with a clock the test sets.
class LocalSocialServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEchoToStderr(false);
        Log::ClearCaptured();
        scratch.emplace("social");
        folder = scratch->Path();
    }
    void TearDown() override { scratch.reset(); }
    // A new start of the game: a new service reading the folder. `answer` is what the player
    // answers to the question, or nothing.
    std::unique_ptr<LocalSocialService> Start(std::optional<SignInAnswer> answer = std::nullopt) {
        LocalSocialService::Hooks hooks;
        // The answer is copied into the hook, so it is fixed for the life of that service. Without
        // one the question is counted but gets no reply, and the sign-in stays open.
        hooks.ask = [this, answer](std::function<void(SignInAnswer)> reply) {
            ++asked;
            if (answer) {
                reply(*answer);
            }
        };
        // Reads the fixture's clock at each call, so moving `now` also changes the dates of
        // services already started.
        hooks.now = [this] {
            return now;
        };
        return std::make_unique<LocalSocialService>(folder.string(), hooks);
    }
    // Asks and delivers once; the result stays empty when no reply came.
    std::optional<SignInAnswer> SignIn(LocalSocialService& s) {
        std::optional<SignInAnswer> got;
        s.SignIn([&got](SignInAnswer a) { got = a; });
        s.DeliverAnswers();
        return got;
    }
    // Binary mode keeps the bytes as they are on disk, which the byte for byte comparison needs.
    std::string Text(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next Start reads it.
    void Write(const std::string& text) { std::ofstream(folder / LocalSocialStore::kFileName) << text; }
    fs::path File() const { return folder / LocalSocialStore::kFileName; }

    fs::path folder;
    // Runs on across all services of one test, so a repeated question in a later start shows.
    int asked = 0;
    int64_t now = 1700000000;
    std::optional<test::ScratchFolder> scratch;
};

TEST_F(LocalSocialServiceTest, AnswersComeOnALaterFrame) {
    auto s = Start(SignInAnswer::SIGNED_IN);
    std::optional<SignInAnswer> got;
    s->SignIn([&got](SignInAnswer a) { got = a; });
    EXPECT_FALSE(got);
    EXPECT_EQ(s->PendingAnswers(), 1u);
    s->DeliverAnswers();
    EXPECT_EQ(got, SignInAnswer::SIGNED_IN);
}

TEST_F(LocalSocialServiceTest, AYesIsKeptAndLaterStartsAreSignedInWithWhatWasReported) {
    {
        // The inner block destroys this service before the next start, which then has only the
        // folder to go by.
        auto s = Start(SignInAnswer::SIGNED_IN);
        EXPECT_FALSE(s->IsSignedIn());
        EXPECT_EQ(SignIn(*s), SignInAnswer::SIGNED_IN);
        s->ReportProgress("Easy_Complete", 100, nullptr);
        // Sets the score's date apart from the medal's: 1700000060 against 1700000000.
        now += 60;
        s->ReportScore("Easy", 1500, nullptr);
        s->DeliverAnswers();
    }
    EXPECT_EQ(asked, 1);
    // No answer is supplied here, so signing in can succeed only through the yes kept in the
    // folder.
    auto again = Start();
    EXPECT_TRUE(again->IsSignedIn());
    EXPECT_EQ(SignIn(*again), SignInAnswer::SIGNED_IN);
    EXPECT_EQ(asked, 1); // not asked again
    std::optional<std::vector<SocialAchievement>> list;
    again->LoadAchievements([&list](auto l) { list = l; });
    again->DeliverAnswers();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0].id, "Easy_Complete");
    EXPECT_TRUE((*list)[0].completed);
    EXPECT_EQ(again->Store().achievements.at("Easy_Complete").earnedAt, 1700000000);
    ASSERT_EQ(again->Store().boards.at("Easy").size(), 1u);
    EXPECT_EQ(again->Store().boards.at("Easy")[0], (LocalSocialStore::Score{1500, 1700000060}));
}

TEST_F(LocalSocialServiceTest, NothingIsKeptWithoutAYes) {
    for (auto answer : {std::optional<SignInAnswer>(SignInAnswer::REFUSED), std::optional<SignInAnswer>()}) {
        auto s = Start(answer);
        EXPECT_EQ(SignIn(*s), answer);
        // Starts as true so that the check below fails unless the callback really ran and said
        // false.
        bool taken = true;
        s->ReportProgress("Easy_Complete", 100, [&taken](bool t) { taken = t; });
        s->ReportScore("Easy", 10, nullptr);
        s->DeliverAnswers();
        EXPECT_FALSE(taken);
        EXPECT_FALSE(s->IsSignedIn());
        EXPECT_FALSE(fs::exists(File()));
    }
}

TEST_F(LocalSocialServiceTest, ABoardKeepsTheTenBestDistinctScores) {
    auto s = Start(SignInAnswer::SIGNED_IN);
    SignIn(*s);
    // Thirteen reports hold twelve distinct scores; with ten places, 200 and 100 drop out. The
    // clock moves before each report, so the first 900, second in the list, is dated 1700000002
    // and its repeat 1700000013.
    for (int64_t score : {500, 900, 100, 1200, 700, 300, 1100, 800, 200, 1000, 600, 400, 900}) {
        ++now;
        s->ReportScore("Normal", score, nullptr);
    }
    std::vector<int64_t> kept;
    for (const auto& e : s->Store().boards.at("Normal")) {
        kept.push_back(e.score);
    }
    EXPECT_EQ(kept, (std::vector<int64_t>{1200, 1100, 1000, 900, 800, 700, 600, 500, 400, 300}));
    // The 900 reported twice keeps its first date.
    EXPECT_EQ(s->Store().boards.at("Normal")[3].at, 1700000002);
    // The first service is still alive here, so the board must have reached the file without
    // waiting for its destruction.
    auto again = Start();
    EXPECT_EQ(again->Store().boards.at("Normal").size(), LocalSocialStore::kBoardSize);
}

TEST_F(LocalSocialServiceTest, AMedalKeepsTheDateItWasFirstEarned) {
    auto s = Start(SignInAnswer::SIGNED_IN);
    SignIn(*s);
    // 40 percent records progress without completing the medal. The first 100 then sets the date,
    // and the repeat a thousand later must leave it alone.
    s->ReportProgress("Hard_Time", 40, nullptr);
    EXPECT_FALSE(s->Store().achievements.at("Hard_Time").Completed());
    s->ReportProgress("Hard_Time", 100, nullptr);
    now += 1000;
    s->ReportProgress("Hard_Time", 100, nullptr);
    EXPECT_EQ(s->Store().achievements.at("Hard_Time").earnedAt, 1700000000);
}

// A file the store cannot use is moved aside whole, byte for byte, and the store starts empty;
// the next change writes a new file beside it.
TEST_F(LocalSocialServiceTest, ADamagedFileIsKeptAside) {
    // In turn: text cut short, JSON that is no object, a wrong type for the flag, a medal with
    // only its percent, and a score that is a string. The last two say signedIn is true, yet the
    // service must start signed out: nothing is taken from a file that is only partly usable.
    const char* damaged[] = {
        "{\"signedIn\": tru",
        "[1, 2]",
        "{\"signedIn\": 3}",
        "{\"signedIn\": true, \"achievements\": {\"Easy_Complete\": {\"percent\": 100}}}",
        "{\"signedIn\": true, \"leaderboards\": {\"Easy\": [{\"score\": \"many\", \"at\": 1}]}}",
    };
    // The folder is shared by the whole loop, so files set aside pile up and the number in the
    // expected name grows with each case.
    int n = 0;
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        ++n;
        Write(text);
        auto s = Start(SignInAnswer::SIGNED_IN);
        EXPECT_EQ(s->Store().State(), LocalSocialStore::FileState::SET_ASIDE);
        EXPECT_FALSE(s->IsSignedIn());
        EXPECT_FALSE(fs::exists(File()));
        fs::path aside = folder / Files::NumberedName(LocalSocialStore::kAsideStem, "", n);
        EXPECT_EQ(Text(aside), text);
        SignIn(*s);
        // A further start finds the newly written file usable and takes the yes from it.
        EXPECT_TRUE(Start()->IsSignedIn());
        fs::remove(File());
    }
}

TEST_F(LocalSocialServiceTest, AFolderInThePlaceOfTheFileIsKeptAsideToo) {
    // Puts a directory under the file's own name; finding its child under the aside name later
    // shows that it moved with its contents.
    fs::create_directories(File() / "inside");
    auto s = Start(SignInAnswer::SIGNED_IN);
    EXPECT_EQ(s->Store().State(), LocalSocialStore::FileState::SET_ASIDE);
    EXPECT_TRUE(fs::is_directory(folder / LocalSocialStore::kAsideStem / "inside"));
    SignIn(*s);
    EXPECT_TRUE(fs::is_regular_file(File()));
}

} // namespace
} // namespace sw
