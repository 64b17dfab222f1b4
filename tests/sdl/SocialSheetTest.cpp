/*
 * Photographs and measures the social screens inside the running game. The fixture writes a store
 * to disk and chooses the social service; the test then opens the window, loads the level scene
 * and steps until the main menu is up. Each screen is opened, shown in three languages, drawn once
 * per language into a picture, measured and closed. The store and the service have to be in place
 * before the scene loads, so that the player is already signed in when the screens open.
 */
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "persistence/SaveData.h"
#include "platform/base/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/system/Application.h"
#include "platform/system/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextRuns.h"
#include "scene/LevelScene.h"
#include "sdl/FontMeasure.h"
#include "sdl/SheetChecks.h"
#include "sdl/WindowSheet.h"
#include "social/AchievementsPanel.h"
#include "social/LeaderboardsPanel.h"
#include "social/LocalSocialStore.h"
#include "social/PlayerSocialService.h"
#include "social/SocialManager.h"
#include "social/SocialQuestionPanel.h"
#include "text/TextLogic.h"
#include "ui/CanvasLogic.h"
#include "ui/MainMenuPanel.h"
#include "ui/UILogic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace sw {
namespace {

// The local service's question and its two screens, drawn in the real window on a desk screen and
// a phone held upright, in English, Russian and Japanese, with medals and a full board to show.
// Saved for a person to look at ("social-<language>-<size>-<screen>.png" beside the test) and
// measured: each card lies on the screen, and every text keeps three quarters of its size and
// at least the size a phone's reader can still read.
class SocialSheetTest : public test::WindowSheet {
protected:
    SocialSheetTest() : WindowSheet("social-sheet") {}
    // The smallest text, in the screen's pixels, that the screens may show.
    static constexpr int kSmallestPixels = 10;

    void SetUp() override {
        WindowSheet::SetUp();
        // What a player who agreed has kept: a few medals and a full board.
        LocalSocialStore store(folder.string());
        store.signedIn = true;
        auto now = static_cast<int64_t>(std::time(nullptr));
        for (const char* id :
             {"Easy_Complete", "Easy_Altars", "Normal_Time", "Challenge1_Complete", "Challenge6_Time"}) {
            store.SetProgress(id, 100, now);
        }
        // Ten different scores, each an hour older than the one before: 123456 now, 116456 an hour
        // ago, down to 60456 nine hours ago.
        for (int i = 0; i < 10; ++i) {
            store.AddScore("Easy", 123456 - 7000 * i, now - 3600 * i);
        }
        // The store ends with this method and is not handed to the factory below, so what it holds
        // has to be on disk by now.
        ASSERT_TRUE(store.Save());
        SocialManager::UseService(PlayerSocialService::Factory(SignInAnswer::SIGNED_IN));
    }
    void TearDown() override {
        // The choice of service is static and would otherwise outlast this test.
        SocialManager::UseService(nullptr);
        WindowSheet::TearDown();
    }
};

TEST_P(SocialSheetTest, TheQuestionAndTheScreensFitAndCanBeReadInEveryScript) {
    test::SheetScreen size = GetParam();
    bool portrait = size.height > size.width;
    ASSERT_TRUE(Open());
    // Made after Open, since they take the device's fonts. ExpectLabelsFit picks one of the two by
    // each label's bold flag.
    test::FontMeasure regular(device.Fonts(), false), bold(device.Fonts(), true);
    Engine& engine = Engine::Get();
    engine.Reset();
    // The window's device is attached only for the frame that is photographed; loading and
    // stepping run with none.
    engine.SetDevice(nullptr);
    LevelScene::Register();
    engine.Scenes().LoadScene(LevelScene::kName);
    // Set before the first step, so they hold when the menu comes up. The 390 x 844 screen is
    // taller than wide and gets the mobile interface, 1920 x 1080 does not.
    Hub()->Save().firstPlay = false;
    Hub()->Save().mobileInterface = portrait;
    ASSERT_TRUE(Step(
        [] {
            // The canvas and its panel may not exist in the first frames, hence the null checks.
            // The dereference after this wait relies on its success.
            CanvasLogic* c = UILogic::CurrentCanvas();
            return c != nullptr && c->mainMenuPanel && c->mainMenuPanel->IsUp();
        },
        3000));
    CanvasLogic& canvas = *UILogic::CurrentCanvas();
    auto* social = dynamic_cast<SocialManager*>(Hub()->socialManager.Get());
    ASSERT_NE(social, nullptr);
    ASSERT_TRUE(social->SignedIn());

    // One screen to photograph: a name for the picture and the trace, how to open it, the object
    // name of the card to measure, and how to close it.
    struct Sheet {
        const char* name;
        std::function<void()> open;
        const char* card;
        std::function<void()> close;
    };
    const Sheet sheets[] = {
        {"achievements", [social] { social->ShowAchivements(); }, "AchievementsCard",
         [&canvas] {
             canvas.achievementsPanel->Show(false);
         }},
        {"challenges",
         [social, &canvas] {
             // The same card as the sheet before, switched to the other family once it is shown.
             social->ShowAchivements();
             canvas.achievementsPanel->SelectFamily(GameType::CHALLENGE);
         },
         "AchievementsCard",
         [&canvas] {
             canvas.achievementsPanel->Show(false);
         }},
        {"leaderboards",
         [social, &canvas] {
             social->ShowLeaderBoards();
             canvas.leaderboardsPanel->SelectFamily(GameType::CLASSIC);
         },
         "LeaderboardsCard",
         [&canvas] {
             canvas.leaderboardsPanel->Show(false);
         }},
        {"question", [] { SocialQuestionPanel::AskOnCurrentCanvas([](SignInAnswer) {}); },
         "SocialQuestionCard",
         [&canvas] {
             canvas.socialQuestionPanel->NotNow();
         }},
    };
    for (const Sheet& sheet : sheets) {
        SCOPED_TRACE(sheet.name);
        sheet.open();
        // Gives the screen a second of game time to finish opening before it is photographed.
        StepSeconds(1);
        for (TextLanguage language : {TextLanguage::EN, TextLanguage::RU, TextLanguage::JA}) {
            SCOPED_TRACE(static_cast<int>(language));
            TextLogic::Scene()->ChangeLanguage(language);
            // The screen stays open while the language changes, and this frame lets the texts and
            // their layout follow before the picture is taken.
            engine.Frame(1.0 / 30);
            // Put together after the change of language, so each picture carries the language it
            // shows and the three do not overwrite each other.
            std::string path = std::string("social-") + TextRuns::InterfaceLanguage() + "-" +
                               std::to_string(size.width) + "x" + std::to_string(size.height) + "-" +
                               sheet.name + ".png";
            engine.SetDevice(&device);
            // The request comes before the frame that fulfils it, and the result is asked for only
            // after that frame.
            device.RequestScreenshot(path);
            engine.Frame(1.0 / 30);
            engine.SetDevice(nullptr);
            ASSERT_TRUE(device.ScreenshotSaved()) << path;
            GameObject* card = test::SheetChecks::FindShown(canvas.gameObject(), sheet.card);
            ASSERT_NE(card, nullptr) << sheet.card << " is not on screen";
            test::SheetChecks::ExpectOnScreen(card, size.width, size.height);
            // Two limits hold at once: a label of 20 pixels may shrink to 15, three quarters of
            // its size, but one of 12 may shrink only to 10, not to 9.
            int labels = test::SheetChecks::ExpectLabelsFit(card, regular, bold, kSmallestPixels);
            // A card without texts would pass the measuring untested, so at least four labels must
            // have been measured.
            EXPECT_GT(labels, 3);
        }
        sheet.close();
        // The card has to be gone before the next sheet: two sheets look for the same card name,
        // and one left open could be taken for the new one.
        StepSeconds(1);
    }
}

// A desk screen and an upright phone, each with four sheets in three languages, give 24 pictures.
INSTANTIATE_TEST_SUITE_P(Screens, SocialSheetTest,
                         ::testing::Values(test::SheetScreen{1920, 1080}, test::SheetScreen{390, 844}),
                         test::SheetScreenName);

} // namespace
} // namespace sw
