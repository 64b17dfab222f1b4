/*
 * Plays a classic easy level through a chain of staged tutorial moments and checks that the cards
 * of each one fit the screen. The level is started through the main menu, then each moment changes
 * the game state once, lets it settle, and is pictured and measured in four languages. The engine
 * runs without a device except for the single frame that is saved. The moments run in order on the
 * same level and each starts from what the last one left, so neither their order nor their side
 * effects can be changed alone.
 */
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
#include "ui/BuildMenu.h"
#include "ui/CanvasLogic.h"
#include "ui/GameModePanel.h"
#include "ui/MainMenuPanel.h"
#include "ui/TutorialPanel.h"
#include "ui/UILogic.h"

#include "sdl/FontMeasure.h"
#include "sdl/SheetChecks.h"
#include "sdl/WindowSheet.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace sw {
namespace {

// The lessons' dialogs and hints, the goal flash, the warning, the signs at the edge and the build menu's
// longest description, drawn in the real window on a desk screen and a phone held upright, in English,
// Japanese, Russian and Chinese. Saved for a person to look at ("tutorial-<language>-<size>-<moment>.png"
// beside the test) and measured: every card lies on the screen, and its text keeps at least three quarters of
// its size.
class TutorialSheetTest : public test::WindowSheet {
protected:
    TutorialSheetTest() : WindowSheet("tutorial") {}
};

TEST_P(TutorialSheetTest, TheLessonsAndTheAlertsFitTheScreenInEveryScript) {
    test::SheetScreen size = GetParam();
    bool portrait = size.height > size.width;
    ASSERT_TRUE(Open());
    test::FontMeasure measure(device.Fonts(), false), bold(device.Fonts(), true);
    Engine& engine = Engine::Get();
    engine.Reset();
    // With no device the engine can step through the menu and the waits without drawing; the
    // window is attached only around each screenshot.
    engine.SetDevice(nullptr);
    LevelScene::Register();
    engine.Scenes().LoadScene(LevelScene::kName);
    // Set after the scene is loaded, when the hub's level logic exists, and before the first step
    // runs the level.
    Hub()->levelLogic->startMode = GameMode::CLASSIC_EASY;
    // The upright screen stands for a phone, so it gets the mobile interface and the wide one the
    // desktop interface.
    Hub()->Save().mobileInterface = portrait;
    // The limit of 3000 turns a menu that never comes up into a failed assertion instead of an
    // endless wait.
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
    // These references are captured by the moments below and used until the end of the test, so no
    // moment may reload the scene.
    LevelGameState& s = Hub()->State();
    CanvasLogic& canvas = *UILogic::CurrentCanvas();
    TutorialPanel& tutorial = *canvas.tutorialPanel;

    // The function in set runs once per moment, before the loop over languages; the names in cards
    // are searched for under the canvas in each language.
    struct Moment {
        const char* name;
        std::function<void()> set;
        std::vector<std::string> cards; // what must show
    };
    // The first moment changes nothing: its panel has to come up by itself once the game has
    // started. The second clicks the button of the dialog that the first one left open.
    const Moment moments[] = {
        {"intro", [] {}, {"IntroPanel"}},
        {"roots", [&tutorial] { tutorial.ShownDialogButton()->Click(); }, {"Roots1Panel"}},
        {"protector-dialog",
         [&s] {
             // The lesson's step is written directly instead of being played through, and the
             // barracks are spawned to bring up the dialog.
             s.tutorial.stepClassic = TutorialStepClassic::GATHER;
             Hub()->levelLogic->SpawnDarkBarracks();
         },
         {"ProtectorDialogPanel"}},
        {"seeder-goal",
         [&s, &tutorial] {
             s.tutorial.stepClassic = TutorialStepClassic::SEEDER;
             // Clears the panels of the previous moment, so that what shows next belongs to the
             // step just set.
             tutorial.HidePanels();
             // The view close on the tree, away from the arrival, which a sign at the edge points
             // to; a structure attacked out of view raises one more.
             UILogic::Current()->ZoomMinOnSage(0);
             // Column 1 in the second row from the far end: with 12 rows, that is row 10.
             Tile* far = Hub()->tileLogic->GetTile(1, Hub()->tileLogic->SizeY() - 2);
             far->TransformTileTo(TileType::PROTECTOR, true);
             // Set after the transformation and before the hit. A maximum of 100 would leave 30
             // here, and it is the attack through TakeDamage that raises the sign.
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
        {"protector-description",
         [&canvas] {
             // The longest description, on a tile beside the tree.
             const Tile* sage = Hub()->tileLogic->sageTile.Get();
             Tile* next = Hub()->tileLogic->GetTile(sage->posX + 1, sage->posY);
             if (next->type != TileType::EMPTY) {
                 // Whatever earlier moments left beside the tree is cleared, so the build menu
                 // opens on an empty tile.
                 next->TransformTileTo(TileType::EMPTY, true);
             }
             // The menu is opened on the tile before a description is asked of it. HidePanels is
             // not called here, because the lesson card of the previous moment must stay up for
             // the comparison at the end.
             canvas.buildMenu->Show(next);
             canvas.buildMenu->ShowDescription(TileType::PROTECTOR);
         },
         {"DescriptionPanel"}},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        m.set();
        // Gives panels and signs time to arrive before the first picture; the languages then share
        // this one state.
        StepSeconds(0.8f);
        for (const char* lang : {"en", "ja", "ru", "ch"}) {
            SCOPED_TRACE(lang);
            TextLanguage language = TextLanguage::EN;
            for (int i = 0; i < kTextLanguageCount; ++i) {
                // Converting to std::string makes this a comparison of characters, not of
                // pointers. If no code matched, language would stay English.
                if (TextLanguageCodes::Code(static_cast<TextLanguage>(i)) == std::string(lang)) {
                    language = static_cast<TextLanguage>(i);
                }
            }
            TextLogic::Scene()->ChangeLanguage(language);
            // This frame runs without the window, so the labels have taken the new language before
            // the next frame is drawn and saved.
            engine.Frame(1.0 / 30);
            std::string path = std::string("tutorial-") + lang + "-" + std::to_string(size.width) + "x" +
                               std::to_string(size.height) + "-" + m.name + ".png";
            engine.SetDevice(&device);
            device.RequestScreenshot(path);
            engine.Frame(1.0 / 30);
            engine.SetDevice(nullptr);
            ASSERT_TRUE(device.ScreenshotSaved()) << path;
            for (const std::string& name : m.cards) {
                // Cards are looked up again for each language, and a missing one stops the test
                // here, before the checks that use the pointer.
                GameObject* card = test::SheetChecks::FindShown(canvas.gameObject(), name);
                ASSERT_NE(card, nullptr) << name << " is not on screen";
                test::SheetChecks::ExpectOnScreen(card, size.width, size.height);
                test::SheetChecks::ExpectLabelsFit(card, measure, bold);
            }
        }
    }
    // The description under or beside the ring keeps clear of the lesson's card.
    GameObject* description = test::SheetChecks::FindShown(canvas.gameObject(), "DescriptionPanel");
    GameObject* card = test::SheetChecks::FindShown(canvas.gameObject(), "BarracksPanel");
    ASSERT_NE(description, nullptr);
    ASSERT_NE(card, nullptr);
    Rect d = description->GetComponent<RectTransform>()->ScreenRect();
    Rect c = card->GetComponent<RectTransform>()->ScreenRect();
    // Half a pixel is allowed for rounding: a card at y 100 with height 200 needs the description
    // at 299.5 or more.
    EXPECT_GE(d.y, c.y + c.height - 0.5f)
        << "the description reaches down to " << d.y << ", the card up to " << c.y + c.height;
}

// The second screen is taller than wide, which makes the test treat it as a phone.
INSTANTIATE_TEST_SUITE_P(Screens, TutorialSheetTest,
                         ::testing::Values(test::SheetScreen{1920, 1080}, test::SheetScreen{390, 844}),
                         test::SheetScreenName);

} // namespace
} // namespace sw
