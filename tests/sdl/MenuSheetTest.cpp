/*
 * Plays one scripted run through the game's screens for each language and window size, taking a
 * picture and measuring labels at every stop. Each language starts from a reset engine, a cleared
 * save and freshly stored settings. From there a table of moments presses the panels' own buttons,
 * and each moment starts on the screen the one before it left. The game runs without a device in
 * between, which is attached only for the single frame of each picture.
 */
#include "sdl/FontMeasure.h"
#include "sdl/SheetChecks.h"
#include "sdl/WindowSheet.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "persistence/SaveData.h"
#include "persistence/SettingsData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "scene/LevelScene.h"
#include "text/TextLanguageCodes.h"
#include "ui/CanvasLogic.h"
#include "ui/DefeatPanel.h"
#include "ui/FirstMenuPanel.h"
#include "ui/GameModeButton.h"
#include "ui/GameModePanel.h"
#include "ui/GameTypePanel.h"
#include "ui/MainMenuPanel.h"
#include "ui/PausePanel.h"
#include "ui/UILogic.h"
#include "ui/VictoryPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace sw {
namespace {

// Every menu, end, pause and options screen drawn in the real window on a desk screen and a phone
// held upright, in each of the seven languages. Saved for a person to look at
// ("menus-<language>-<size>-<screen>.png" beside the test) and measured: each screen lies on the
// window, and every label on it fits its place at three quarters of its size or more.
class MenuSheetTest : public test::WindowSheet {
protected:
    MenuSheetTest() : WindowSheet("menusheet") {}
    // False while there is no canvas or menu panel yet, so it can be polled from the first frame
    // after a load.
    static bool MenuUp() {
        CanvasLogic* c = UILogic::CurrentCanvas();
        return c != nullptr && c->mainMenuPanel && c->mainMenuPanel->IsUp();
    }
};

TEST_P(MenuSheetTest, EveryScreenFitsInEveryLanguage) {
    const test::SheetScreen size = GetParam();
    // 390x844 gives true and so also asks for the mobile interface in the settings below;
    // 1920x1080 gives false.
    const bool portrait = size.height > size.width;
    ASSERT_TRUE(Open());
    test::FontMeasure regular(device.Fonts(), false), bold(device.Fonts(), true);
    Engine& engine = Engine::Get();
    for (int l = 0; l < kTextLanguageCount; ++l) {
        const auto language = static_cast<TextLanguage>(l);
        SCOPED_TRACE(TextLanguageCodes::Code(language));
        engine.Reset();
        // Without a device the frames that only move the game along are not drawn.
        engine.SetDevice(nullptr);
        SaveData::ClearSavedGame();
        // A player who won the first level in this language: CLASSIC_NORMAL is open, the rest
        // locked.
        SettingsData settings;
        settings.firstPlay = false;
        settings.language = language;
        settings.mobileInterface = portrait;
        settings.easyCompleted = settings.easyBonus1 = true;
        // The loop hands its language and layout to the game only through these stored settings,
        // so they must be written before the scene loads.
        SaveData::SaveSettingsData(settings);
        LevelScene::Register();
        engine.Scenes().LoadScene(LevelScene::kName);
        Hub()->levelLogic->startMode = GameMode::CLASSIC_NORMAL;
        const std::string prefix = std::string("menus-") + TextLanguageCodes::Code(language) + "-" +
                                   std::to_string(size.width) + "x" + std::to_string(size.height) + "-";
        // Saves the screen as it is now, and checks the cards named.
        auto sheet = [&](const char* name, const std::vector<const char*>& names) {
            // The request comes before the frame because that frame is the one saved. Detaching
            // the device afterwards keeps the following steps undrawn.
            engine.SetDevice(&device);
            device.RequestScreenshot(prefix + name + ".png");
            engine.Frame(1.0 / 30);
            engine.SetDevice(nullptr);
            EXPECT_TRUE(device.ScreenshotSaved());
            std::vector<GameObject*> cards;
            for (const char* card : names) {
                GameObject* g = test::SheetChecks::FindShown(UILogic::CurrentCanvas()->gameObject(), card);
                // A card that is not shown ends this lambda, not the test: its remaining cards go
                // unmeasured.
                ASSERT_NE(g, nullptr) << card << " is not on screen";
                test::SheetChecks::ExpectOnScreen(g, size.width, size.height);
                EXPECT_GT(test::SheetChecks::ExpectLabelsFit(g, regular, bold), 0) << card;
                cards.push_back(g);
            }
            // The cards go in together, so labels of different cards on the same screen are
            // compared too.
            test::SheetChecks::ExpectLabelsApart(cards);
        };
        StepSeconds(1);
        {
            SCOPED_TRACE("loading");
            sheet("loading", {"LoadingPanel"});
        }
        ASSERT_TRUE(Step(MenuUp, 3000));
        StepSeconds(1);
        // The moments below keep using these two references, even after a level has been left for
        // the menu, so they count on both objects living until the next engine reset.
        CanvasLogic& canvas = *UILogic::CurrentCanvas();
        MainMenuPanel& menu = *canvas.mainMenuPanel;
        // The family is set before the panel is shown, and the button is looked up half a second
        // later, once the panel has had frames to run.
        auto modes = [this, &menu](GameType family, GameMode selected) {
            menu.gameTypePanel->selectedGameType = family;
            menu.ShowGameModePanel(false);
            StepSeconds(0.5f);
            menu.gameModePanel->ButtonOf(selected)->Select();
        };
        // The mode of the map on screen played from the menu, and a few seconds of it.
        auto play = [this, &menu] {
            GameModePanel& panel = *menu.gameModePanel;
            panel.SelectGameMode(Hub()->State().gameMode, true);
            panel.SelectGameModeAndPlay();
            // Gives up after 3000 frames; the caller asserts the result, since the later moments
            // need a running level.
            bool started = Step([] { return Hub()->State().gameStarted; }, 3000);
            StepSeconds(3);
            return started;
        };
        struct Moment {
            const char* name;
            std::function<void()> set;
            // What must lie on the window, its labels fitting and apart.
            std::vector<const char*> cards;
        };
        // The order matters: "restart" needs the pause panel opened by "pause", "score" needs the
        // victory of the moment before it. A new entry must fit the screen it finds and leave the
        // one its successor expects.
        const Moment moments[] = {
            {"first", [&menu] { menu.ShowFirstMenuPanel(false); }, {"TitleCard", "FirstMenuCard"}},
            {"language", [&menu] { menu.ShowLanguagePanel(false); }, {"TitleCard", "LanguageCard"}},
            {"settings", [&menu] { menu.ShowSettingsPanel(false); }, {"SettingsCard"}},
            {"controls", [&menu] { menu.ShowControlPanel(false); }, {"ControlsCard"}},
            {"families", [&menu] { menu.ShowGameTypePanel(false); }, {"GameTypeCard"}},
            {"classic", [&] { modes(GameType::CLASSIC, GameMode::CLASSIC_NORMAL); }, {"GameModeCard"}},
            {"classic-locked", [&] { modes(GameType::CLASSIC, GameMode::CLASSIC_HARD); }, {"GameModeCard"}},
            {"defend-locked", [&] { modes(GameType::DEFEND, GameMode::DEFEND_HARD); }, {"GameModeCard"}},
            {"challenges", [&] { modes(GameType::CHALLENGE, GameMode::CHALLENGE_6); }, {"GameModeCard"}},
            {"pause",
             [&] {
                 // The mode panel was last left on CHALLENGE_6, so play() first picks the map's
                 // own mode again.
                 ASSERT_TRUE(play());
                 Hub()->levelLogic->Pause(true, true);
             },
             {"PauseCard"}},
            {"restart", [&canvas] { canvas.pausePanel->RestartGameButton(); }, {"ConfirmCard"}},
            {"first-continue",
             [&canvas] {
                 // The restart question is cancelled first, then the level is saved and left,
                 // after which the first menu must offer FirstMenuContinue.
                 canvas.pausePanel->RestartGameCancel();
                 canvas.pausePanel->SaveQuitButton();
             },
             {"TitleCard", "FirstMenuCard", "FirstMenuContinue"}},
            {"new-game", [&menu] { menu.firstMenuPanel->NewGameButton(); }, {"ConfirmCard"}},
            {"victory",
             [&] {
                 // Answering no to the new game keeps the saved one, which the next line resumes.
                 menu.firstMenuPanel->Confirm(false);
                 menu.firstMenuPanel->ContinueButton();
                 StepSeconds(3);
                 // A fixed time set just before the end keeps the result screens from depending on
                 // how many frames ran.
                 Hub()->State().gameTime = 803;
                 Hub()->levelLogic->EndLevel(true);
                 // With the second added by the loop, the picture is taken 13 seconds after the
                 // win.
                 StepSeconds(12);
             },
             {"VictoryMain", "VictoryContinue"}},
            {"score",
             [&canvas] { canvas.victoryPanel->ShowScoreDetailPanel(); },
             {"ScoreDetail", "NewHighScore"}},
            {"defeat",
             [&] {
                 // The score detail is closed before the victory panel's button is pressed. That
                 // leads back to the menu, from where a second level is started just to be lost.
                 canvas.victoryPanel->ShowMainPanel();
                 StepSeconds(0.5f);
                 canvas.victoryPanel->ContinueButton();
                 ASSERT_TRUE(Step(MenuUp, 3000));
                 ASSERT_TRUE(play());
                 Hub()->levelLogic->EndLevel(false);
             },
             {"DefeatCard"}},
        };
        for (const Moment& m : moments) {
            SCOPED_TRACE(m.name);
            m.set();
            // An ASSERT inside a moment leaves only its own function. Asking here stops the whole
            // test, further languages included, as the later moments build on this one.
            if (HasFatalFailure()) {
                return;
            }
            StepSeconds(1);
            sheet(m.name, m.cards);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuSheetTest,
                         ::testing::Values(test::SheetScreen{1920, 1080}, test::SheetScreen{390, 844}),
                         test::SheetScreenName);

} // namespace
} // namespace sw
