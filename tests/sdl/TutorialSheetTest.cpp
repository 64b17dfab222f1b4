#include "sdl/SheetMeasure.h"

#include "camera/LevelCameraLogic.h"
#include "core/EnemyMarker.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "foundation/BaseExtensionsUtilities.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "persistence/SaveData.h"
#include "persistence/SettingsData.h"
#include "platform/base/Random.h"
#include "platform/draw/Camera.h"
#include "platform/draw/PixelImage.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/system/Application.h"
#include "platform/system/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextLayout.h"
#include "scene/LevelScene.h"
#include "text/TextLanguageCodes.h"
#include "text/TextLogic.h"
#include "ui/CanvasLogic.h"
#include "ui/GameModePanel.h"
#include "ui/MainMenuPanel.h"
#include "ui/TutorialPanel.h"
#include "ui/UILogic.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace sw {
namespace {

struct Screen2 {
    int width;
    int height;
};

// The lessons' dialogs and hints, the goal flash, the warning and the signs at the edge, drawn in
// the real window on a desk screen and a phone held upright, in English, Japanese, Russian and
// Chinese. Saved for a person to look at ("tutorial-<language>-<size>-<moment>.png" beside the
// test) and measured: every card lies on the screen, and its text keeps at least three quarters
// of its size.
class TutorialSheetTest : public ::testing::TestWithParam<Screen2> {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("sagewood-tutorial-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Application::SetDataFolder(folder.string());
        Prefs::Reload();
        Random::Seed(1);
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
    bool Step(const std::function<bool()>& until, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (until()) {
                return true;
            }
            Engine::Get().Frame(1.0 / 30);
        }
        return until();
    }
    void StepSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
            Engine::Get().Frame(1.0 / 30);
        }
    }

    SdlDevice device;
    std::filesystem::path folder;
};

TEST_P(TutorialSheetTest, TheLessonsAndTheAlertsFitTheScreenInEveryScript) {
    Screen2 size = GetParam();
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
    LevelScene::Register();
    engine.Scenes().LoadScene(LevelScene::kName);
    Hub()->levelLogic->startMode = GameMode::CLASSIC_EASY;
    Hub()->Save().mobileInterface = portrait;
    ASSERT_TRUE(Step(
        [] {
            CanvasLogic* c = UILogic::CurrentCanvas();
            return c != nullptr && c->mainMenuPanel && c->mainMenuPanel->IsUp();
        },
        3000));
    GameModePanel* modes = UILogic::CurrentCanvas()->mainMenuPanel->gameModePanel.Get();
    modes->SelectGameMode(GameMode::CLASSIC_EASY, true);
    modes->SelectGameModeAndPlay();
    ASSERT_TRUE(Step([] { return Hub()->State().gameStarted; }, 3000));
    StepSeconds(1);
    LevelGameState& s = Hub()->State();
    CanvasLogic& canvas = *UILogic::CurrentCanvas();
    TutorialPanel& tutorial = *canvas.tutorialPanel;

    struct Moment {
        const char* name;
        std::function<void()> set;
        std::vector<std::string> cards; // what must show
    };
    const Moment moments[] = {
        {"intro", [] {}, {"IntroPanel"}},
        {"roots", [&tutorial] { tutorial.ShownDialogButton()->Click(); }, {"Roots1Panel"}},
        {"protector-dialog",
         [&s] {
             s.tutorial.stepClassic = TutorialStepClassic::GATHER;
             Hub()->levelLogic->SpawnDarkBarracks();
         },
         {"ProtectorDialogPanel"}},
        {"seeder-goal",
         [&s, &tutorial] {
             s.tutorial.stepClassic = TutorialStepClassic::SEEDER;
             tutorial.HidePanels();
             // The view close on the tree, away from the arrival, which a sign at the edge points
             // to; a structure attacked out of view raises one more.
             UILogic::Current()->ZoomMinOnSage(0);
             Tile* far = Hub()->tileLogic->GetTile(1, Hub()->tileLogic->SizeY() - 2);
             far->TransformTileTo(TileType::PROTECTOR, true);
             far->health = far->maxHealth * 0.3f;
             far->TakeDamage(1);
         },
         {"SeederPanel", "SeederAlert", "AlertMarker"}},
        {"warning",
         [&s, &tutorial] {
             s.tutorial.stepClassic = TutorialStepClassic::BARRACKS;
             tutorial.HidePanels();
             Hub()->levelLogic->SpawnDarkBarracks();
         },
         {"BarracksPanel", "WarningPanel", "EnemyMarkerView"}},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        m.set();
        StepSeconds(0.8f);
        for (const char* lang : {"en", "ja", "ru", "ch"}) {
            SCOPED_TRACE(lang);
            TextLanguage language = TextLanguage::EN;
            for (int i = 0; i < kTextLanguageCount; ++i) {
                if (TextLanguageCodes::Code(static_cast<TextLanguage>(i)) == std::string(lang)) {
                    language = static_cast<TextLanguage>(i);
                }
            }
            TextLogic::Scene()->ChangeLanguage(language);
            engine.Frame(1.0 / 30);
            std::string path = std::string("tutorial-") + lang + "-" + std::to_string(size.width) + "x" +
                               std::to_string(size.height) + "-" + m.name + ".png";
            engine.SetDevice(&device);
            device.RequestScreenshot(path);
            engine.Frame(1.0 / 30);
            engine.SetDevice(nullptr);
            ASSERT_TRUE(device.ScreenshotSaved()) << path;
            for (const std::string& name : m.cards) {
                GameObject* card = test::FindShown(canvas.gameObject(), name);
                ASSERT_NE(card, nullptr) << name << " is not on screen";
                test::ExpectOnScreen(card, size.width, size.height);
                test::ExpectLabelsFit(card, measure);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialSheetTest,
                         ::testing::Values(Screen2{1920, 1080}, Screen2{390, 844}), [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

} // namespace
} // namespace sw
