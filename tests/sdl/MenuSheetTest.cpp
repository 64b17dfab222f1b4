#include "sdl/SheetMeasure.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "persistence/SaveData.h"
#include "persistence/SettingsData.h"
#include "platform/base/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/system/Application.h"
#include "platform/system/Prefs.h"
#include "platform/ui/RectTransform.h"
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

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <unistd.h>

namespace sw {
namespace {

struct SheetScreen {
    int width;
    int height;
};

// Every menu, end, pause and options screen drawn in the real window on a desk screen and a phone
// held upright, in each of the seven languages. Saved for a person to look at
// ("menus-<language>-<size>-<screen>.png" beside the test) and measured: each screen lies on the
// window, and every label on it fits its place at three quarters of its size or more.
class MenuSheetTest : public ::testing::TestWithParam<std::tuple<SheetScreen, TextLanguage>> {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("sagewood-menusheet-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Application::SetDataFolder(folder.string());
        Prefs::Reload();
        Random::Seed(3);
    }
    void TearDown() override {
        SaveData::ClearSavedGame();
        Engine::Get().Reset();
        Engine::Get().SetDevice(nullptr);
        device.Close();
        TextRuns::SetInterfaceLanguage("en");
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // Frames without drawing: the screen keeps the window's size.
    static bool Step(const std::function<bool()>& until, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (until()) {
                return true;
            }
            Engine::Get().Frame(1.0 / 30);
        }
        return until();
    }
    static void StepSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
            Engine::Get().Frame(1.0 / 30);
        }
    }
    static bool MenuUp() {
        CanvasLogic* c = UILogic::CurrentCanvas();
        return c != nullptr && c->mainMenuPanel && c->mainMenuPanel->IsUp();
    }

    SdlDevice device;
    std::filesystem::path folder;
};

TEST_P(MenuSheetTest, EveryScreenFitsInEveryLanguage) {
    const auto [size, language] = GetParam();
    bool portrait = size.height > size.width;
    SdlDevice::Options o;
    o.width = size.width;
    o.height = size.height;
    o.hidden = true;
    o.audio = false;
    ASSERT_TRUE(device.Open(o));
    test::SheetMeasure measure(device.Fonts());
    Engine& engine = Engine::Get();
    engine.Reset();
    engine.SetDevice(nullptr);

    // A player who won the first level in this language: CLASSIC_NORMAL is open, the rest locked.
    SettingsData settings;
    settings.firstPlay = false;
    settings.language = language;
    settings.mobileInterface = portrait;
    settings.easyCompleted = settings.easyBonus1 = true;
    SaveData::SaveSettingsData(settings);
    LevelScene::Register();
    engine.Scenes().LoadScene(LevelScene::kName);
    Hub()->levelLogic->startMode = GameMode::CLASSIC_NORMAL;
    ASSERT_TRUE(Step(MenuUp));
    StepSeconds(1);
    CanvasLogic& canvas = *UILogic::CurrentCanvas();
    MainMenuPanel& menu = *canvas.mainMenuPanel;
    GameObject* menuRoot = menu.gameObject();
    auto modes = [&menu](GameType family, GameMode selected) {
        menu.gameTypePanel->selectedGameType = family;
        menu.ShowGameModePanel(false);
        StepSeconds(0.5f);
        menu.gameModePanel->ButtonOf(selected)->Select();
    };
    auto play = [&menu] {
        GameModePanel& panel = *menu.gameModePanel;
        panel.SelectGameMode(Hub()->State().gameMode, true);
        panel.SelectGameModeAndPlay();
        return Step([] { return Hub()->State().gameStarted; }) && (StepSeconds(3), true);
    };

    struct Moment {
        const char* name;
        std::function<void()> set;
        // The screen measured, and the element of it that must lie on the window.
        std::function<GameObject*()> root;
        const char* card;
    };
    auto menuScreen = [menuRoot] {
        return menuRoot;
    };
    auto panelOf = [](auto ref) {
        return [ref] {
            return ref()->gameObject();
        };
    };
    const Moment moments[] = {
        {"first", [&menu] { menu.ShowFirstMenuPanel(false); }, menuScreen, "FirstMenuPanel"},
        {"language", [&menu] { menu.ShowLanguagePanel(false); }, menuScreen, "LanguagePanel"},
        {"settings", [&menu] { menu.ShowSettingsPanel(false); }, menuScreen, "SettingsPanel"},
        {"controls", [&menu] { menu.ShowControlPanel(false); }, menuScreen, "ControlsCard"},
        {"families", [&menu] { menu.ShowGameTypePanel(false); }, menuScreen, "GameTypePanel"},
        {"classic", [&] { modes(GameType::CLASSIC, GameMode::CLASSIC_NORMAL); }, menuScreen, "GameModePanel"},
        {"classic-locked", [&] { modes(GameType::CLASSIC, GameMode::CLASSIC_HARD); }, menuScreen,
         "GameModePanel"},
        {"defend-locked", [&] { modes(GameType::DEFEND, GameMode::DEFEND_HARD); }, menuScreen,
         "GameModePanel"},
        {"challenges", [&] { modes(GameType::CHALLENGE, GameMode::CHALLENGE_6); }, menuScreen,
         "GameModePanel"},
        {"pause",
         [&] {
             ASSERT_TRUE(play());
             Hub()->levelLogic->Pause(true, true);
         },
         panelOf([&canvas] { return canvas.pausePanel.Get(); }), "PauseCard"},
        {"restart", [&canvas] { canvas.pausePanel->RestartGameButton(); },
         panelOf([&canvas] { return canvas.pausePanel.Get(); }), "ConfirmCard"},
        {"first-continue",
         [&canvas] {
             canvas.pausePanel->RestartGameCancel();
             canvas.pausePanel->SaveQuitButton();
         },
         menuScreen, "FirstMenuContinue"},
        {"new-game", [&menu] { menu.firstMenuPanel->NewGameButton(); }, menuScreen, "NewGameYes"},
        {"victory",
         [&menu] {
             menu.firstMenuPanel->Confirm(false);
             menu.firstMenuPanel->ContinueButton();
             StepSeconds(3);
             Hub()->State().gameTime = 803;
             Hub()->levelLogic->EndLevel(true);
             StepSeconds(12);
         },
         panelOf([&canvas] { return canvas.victoryPanel.Get(); }), "VictoryContinue"},
        {"score", [&canvas] { canvas.victoryPanel->ShowScoreDetailPanel(); },
         panelOf([&canvas] { return canvas.victoryPanel.Get(); }), "ScoreBack"},
        {"defeat",
         [&] {
             canvas.victoryPanel->ShowMainPanel();
             StepSeconds(0.5f);
             canvas.victoryPanel->ContinueButton();
             ASSERT_TRUE(Step(MenuUp));
             ASSERT_TRUE(play());
             Hub()->levelLogic->EndLevel(false);
         },
         panelOf([&canvas] { return canvas.defeatPanel.Get(); }), "DefeatContinue"},
    };
    std::string prefix = std::string("menus-") + TextLanguageCodes::Code(language) + "-" +
                         std::to_string(size.width) + "x" + std::to_string(size.height) + "-";
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        m.set();
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        StepSeconds(1);
        engine.SetDevice(&device);
        device.RequestScreenshot(prefix + m.name + ".png");
        engine.Frame(1.0 / 30);
        engine.SetDevice(nullptr);
        EXPECT_TRUE(device.ScreenshotSaved());
        GameObject* root = m.root();
        GameObject* card = test::FindShown(root, m.card);
        ASSERT_NE(card, nullptr) << m.card << " is not on screen";
        test::ExpectOnScreen(card, size.width, size.height);
        EXPECT_GT(test::ExpectLabelsFit(root, measure), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuSheetTest,
                         ::testing::Combine(::testing::Values(SheetScreen{1920, 1080}, SheetScreen{390, 844}),
                                            ::testing::Values(TextLanguage::EN, TextLanguage::ES,
                                                              TextLanguage::CH, TextLanguage::JA,
                                                              TextLanguage::RU, TextLanguage::KO,
                                                              TextLanguage::FR)),
                         [](const auto& info) {
                             const SheetScreen& s = std::get<0>(info.param);
                             return std::string(TextLanguageCodes::Code(std::get<1>(info.param))) + "_" +
                                    std::to_string(s.width) + "x" + std::to_string(s.height);
                         });

} // namespace
} // namespace sw
