#include "ui/HudFixture.h"

#include "core/config/ConfigUI.h"
#include "foundation/StateManager.h"
#include "persistence/SaveData.h"
#include "platform/input/Input.h"
#include "platform/system/Prefs.h"
#include "presentation/AudioLogic.h"
#include "presentation/sound/SoundManager.h"
#include "resources/ResourceLogic.h"
#include "support/LevelParts.h"
#include "ui/KeyboardLogic.h"
#include "ui/MainMenuPanel.h"

#include <algorithm>
#include <cmath>

namespace sw {
namespace {

// The keys of a level, pressed and held on the headless keyboard while the level plays with the
// mouse interface.
class KeyboardTest : public test::HudFixture {
protected:
    void PlayWithKeys(bool developer = false, GameMode mode = GameMode::CLASSIC_NORMAL) {
        LoadLevel(mode);
        Level().developerMode = developer;
        Hub()->Save().mobileInterface = false;
        ASSERT_TRUE(PlayShownMode());
        // The level opens on its introduction, which holds the view: Return closes it.
        ASSERT_TRUE(CloseIntroduction());
        Settle();
    }
    // A key pressed and let go, and the second it takes the panels to come and go.
    void Tap(KeyCode k) {
        device.TapKey(k);
        device.StepSeconds(1);
    }
    // Held for `seconds` of real time, then let go.
    void Hold(std::initializer_list<KeyCode> keys, float seconds) {
        for (KeyCode k : keys) {
            device.PressKey(k);
        }
        device.StepSeconds(seconds);
        for (KeyCode k : keys) {
            device.ReleaseKey(k);
        }
        device.StepFrames(2);
    }
    bool Paused() { return Hub()->GetStateManager()->IsPaused(); }
    bool PausePanelUp() { return Shown("PausePanel") != nullptr; }
    Vec2 Position() { return Cam()->CurrentPosition(); }
    float Size() { return Cam()->CurrentZoom(); }
    // The view's change while these keys are held for a second, once the camera has come to rest.
    struct Change {
        Vec2 moved;
        float zoomed;
    };
    Change WhileHeld(std::initializer_list<KeyCode> keys) {
        Settle();
        Vec2 p = Position();
        float z = Size();
        Hold(keys, 1);
        Settle();
        return {Position() - p, Size() - z};
    }
    void OpenBuildMenu() {
        Tile* t = Nearest(TileType::EMPTY, true);
        ASSERT_NE(t, nullptr);
        TapTile(t);
        ASSERT_TRUE(Ui().IsBuildMenuOpen());
    }
    int Clicks() {
        const auto& p = Audio().Played();
        return static_cast<int>(std::count(p.begin(), p.end(), "click"));
    }
    SettingsData Stored() {
        Prefs::Reload();
        return SaveData::GetSettingsData();
    }
};

TEST_F(KeyboardTest, EscapeClosesTheBuildMenuFirstThenPausesAndResumes) {
    PlayWithKeys();
    OpenBuildMenu();
    int clicks = Clicks();
    Tap(KeyCode::ESCAPE);
    EXPECT_FALSE(Ui().IsBuildMenuOpen());
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Clicks(), clicks + 1);
    Tap(KeyCode::ESCAPE);
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(PausePanelUp());
    EXPECT_TRUE(SaveData::IsLevelSaved()); // pausing with the panel saves
    Tap(KeyCode::ESCAPE);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(PausePanelUp());
}

TEST_F(KeyboardTest, PAndThePauseKeyPauseAndResumeAndOnePressNeverDoesBoth) {
    PlayWithKeys();
    for (KeyCode k : {KeyCode::P, KeyCode::PAUSE}) {
        SCOPED_TRACE(KeyName(k));
        // The pause takes hold in the next frame; the key is not read twice.
        Tap(k);
        EXPECT_TRUE(Paused());
        EXPECT_TRUE(PausePanelUp());
        Tap(k);
        EXPECT_FALSE(Paused());
        EXPECT_FALSE(PausePanelUp());
    }
}

TEST_F(KeyboardTest, TheRightButtonClosesTheBuildMenuAndSpaceSpeedsUpOnlyWhilePlaying) {
    PlayWithKeys();
    OpenBuildMenu();
    device.Click(CentreOf(Shown("GameTime")), 1);
    device.StepFrames(3);
    EXPECT_FALSE(Ui().IsBuildMenuOpen());
    Tap(KeyCode::SPACE);
    EXPECT_TRUE(State().speedUp);
    device.StepFrames(2);
    EXPECT_FLOAT_EQ(Engine::Get().GetTime().timeScale, 2 * State().timeScale);
    Tap(KeyCode::SPACE);
    EXPECT_FALSE(State().speedUp);
    Tap(KeyCode::ESCAPE);
    Tap(KeyCode::SPACE);
    EXPECT_FALSE(State().speedUp);
}

// The zoom and the movement, with their precedence: X over Z, left over right, down over up.
TEST_F(KeyboardTest, HeldKeysZoomAndMoveTheViewWithTheirPrecedence) {
    PlayWithKeys();
    const ConfigUI& ui = *Hub()->uiConfig;
    // A second of X: the zoom steps of ten seconds' worth of wheel... by the config's speed.
    float perSecond = ui.keyboardZoomSpeed * Cam()->zoomStep;
    struct ZoomCase {
        std::initializer_list<KeyCode> keys;
        float sign;
    };
    const ZoomCase zooms[] = {{{KeyCode::X}, -1},
                              {{KeyCode::PAGE_UP}, -1},
                              {{KeyCode::Z}, 1},
                              {{KeyCode::PAGE_DOWN}, 1},
                              {{KeyCode::X, KeyCode::Z}, -1}};
    for (const ZoomCase& c : zooms) {
        SCOPED_TRACE(KeyName(*c.keys.begin()));
        // Between the close and the far view, with room either way.
        Cam()->ZoomCamera((Cam()->zoomClose + Cam()->zoomFar) / 2, 0, true);
        Change d = WhileHeld(c.keys);
        EXPECT_NEAR(d.zoomed, c.sign * perSecond, perSecond * 0.2f);
    }
    struct MoveCase {
        std::initializer_list<KeyCode> keys;
        Vec2 direction;
    };
    const MoveCase moves[] = {{{KeyCode::RIGHT_ARROW}, {1, 0}},
                              {{KeyCode::A}, {-1, 0}},
                              {{KeyCode::D, KeyCode::LEFT_ARROW}, {-1, 0}},
                              {{KeyCode::W}, {0, 1}},
                              {{KeyCode::UP_ARROW, KeyCode::S}, {0, -1}},
                              {{KeyCode::RIGHT_ARROW, KeyCode::DOWN_ARROW}, {1, -1}}};
    for (const MoveCase& c : moves) {
        SCOPED_TRACE(KeyName(*c.keys.begin()));
        // Away from the bounds: the closest view over the middle of the map.
        Cam()->ZoomCamera(Cam()->zoomMin, 0, true);
        Ui().CenterCamera(0);
        float screenHeight = 2 * Size() * ui.keyboardPanSpeed;
        Change d = WhileHeld(c.keys);
        EXPECT_NEAR(d.moved.x, c.direction.x * screenHeight, screenHeight * 0.2f);
        EXPECT_NEAR(d.moved.y, c.direction.y * screenHeight, screenHeight * 0.2f);
    }
}

// On a French keyboard the key in W's place writes Z: it moves the view up and does not zoom.
TEST_F(KeyboardTest, TheMovementKeysAreTakenByWhereTheySit) {
    PlayWithKeys();
    Ui().ZoomClose(0);
    Ui().CenterCamera(0);
    Settle();
    Vec2 p = Position();
    float z = Size();
    Input::State().KeyDown(KeyCode::Z, KeyCode::W);
    device.StepSeconds(1);
    Input::State().KeyUp(KeyCode::Z, KeyCode::W);
    Settle();
    EXPECT_GT(Position().y - p.y, Size());
    EXPECT_FLOAT_EQ(Size(), z);
}

TEST_F(KeyboardTest, WithoutAKeyboardAndMouseOnlyEscapeWorks) {
    PlayWithKeys();
    State().pc = false;
    Tap(KeyCode::P);
    EXPECT_FALSE(Paused());
    Tap(KeyCode::SPACE);
    EXPECT_FALSE(State().speedUp);
    Change d = WhileHeld({KeyCode::RIGHT_ARROW, KeyCode::X});
    EXPECT_FLOAT_EQ(d.moved.x, 0);
    EXPECT_FLOAT_EQ(d.zoomed, 0);
    Tap(KeyCode::ESCAPE);
    EXPECT_TRUE(Paused());
}

// Over the main menu, opened from a paused level, resuming would put the HUD over the menu.
TEST_F(KeyboardTest, ThePauseKeysDoNothingWhileTheMainMenuIsUpOverALevel) {
    PlayWithKeys();
    Tap(KeyCode::ESCAPE);
    ASSERT_TRUE(Paused());
    Canvas().mainMenuPanel->Show(true);
    device.StepFrames(3);
    for (KeyCode k : {KeyCode::ESCAPE, KeyCode::P, KeyCode::PAUSE}) {
        SCOPED_TRACE(KeyName(k));
        Tap(k);
        EXPECT_TRUE(Paused());
        EXPECT_TRUE(Canvas().mainMenuPanel->IsUp());
        EXPECT_EQ(Shown("PauseButton"), nullptr);
    }
}

TEST_F(KeyboardTest, TheDeveloperKeysWorkOnlyInDeveloperMode) {
    for (bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer" : "player");
        ResetForNextLevel();
        PlayWithKeys(developer);
        // The stock starts full: what - takes shows.
        MapResources before = Hub()->resourceLogic->availableResources;
        device.TapKey(KeyCode::KEYPAD_MINUS);
        device.Step();
        // Within what one frame produces.
        EXPECT_NEAR(before.water - Hub()->resourceLogic->availableResources.water, developer ? 10.f : 0.f,
                    0.5f);
        Tap(KeyCode::KEYPAD7);
        EXPECT_FLOAT_EQ(State().timeScale, developer ? 7.f : 1.f);
        Tap(KeyCode::F1);
        EXPECT_EQ(State().levelEnd, developer ? LevelEnd::VICTORY : LevelEnd::NONE);
    }
}

// Keys that change progress work at the menu too; those that play the level only while it runs.
TEST_F(KeyboardTest, ProgressKeysWorkAtTheMenuAndPlayKeysWaitForTheLevel) {
    LoadLevel(GameMode::CLASSIC_NORMAL);
    Level().developerMode = true;
    ASSERT_TRUE(StepUntilMenuUp());
    Tap(KeyCode::F6);
    Tap(KeyCode::F9);
    Tap(KeyCode::L);
    SettingsData s = Stored();
    EXPECT_TRUE(s.normalDefendCompleted && s.hardDefendCompleted);
    EXPECT_TRUE(s.challenge1Completed && s.challenge6Completed);
    EXPECT_FALSE(s.normalAttackCompleted);
    EXPECT_EQ(s.language, TextLanguage::ES);
    Tap(KeyCode::F2);
    Tap(KeyCode::KEYPAD0);
    EXPECT_EQ(State().levelEnd, LevelEnd::NONE);
    EXPECT_FLOAT_EQ(State().timeScale, 1);
}

// A progress key at the menu: the screen on show takes the new locks at once, and the mode chosen
// on the modes' screen stays chosen.
TEST_F(KeyboardTest, AProgressKeyRefreshesTheLocksOfTheScreenOnShow) {
    LoadLevel(GameMode::CLASSIC_EASY);
    Level().developerMode = true;
    Hub()->Save().mobileInterface = false;
    ASSERT_TRUE(StepUntilMenuUp());
    auto tap = [this](const char* name) {
        bool up = device.StepUntil([name, this] { return Shown(name) != nullptr; }, 300);
        device.StepSeconds(0.5f);
        return up && TapUi(name);
    };
    auto locked = [this](const char* button) {
        GameObject* b = Shown(button);
        GameObject* lock = b != nullptr ? b->FindChild("Lock") : nullptr;
        return lock != nullptr && lock->ActiveInHierarchy();
    };
    ASSERT_TRUE(tap("FirstMenuNewGame"));
    ASSERT_TRUE(device.StepUntil([this] { return Shown("GameTypeDefend") != nullptr; }, 300));
    EXPECT_TRUE(locked("GameTypeDefend"));
    Tap(KeyCode::F5); // the classic family won
    device.StepSeconds(3);
    EXPECT_FALSE(locked("GameTypeDefend")) << "the families' screen shows the new lock at once";

    ASSERT_TRUE(tap("GameTypeDefend"));
    ASSERT_TRUE(tap("DEFEND_HARD"));
    ASSERT_TRUE(device.StepUntil([this] { return Shown("Locked") != nullptr; }, 60));
    Tap(KeyCode::F6); // the defend family won
    device.StepSeconds(3);
    EXPECT_EQ(Shown("Locked"), nullptr) << "the chosen mode is open now";
    EXPECT_NE(Shown("Objective1"), nullptr);
    EXPECT_EQ(Canvas().mainMenuPanel->gameModePanel->selectedGameMode, GameMode::DEFEND_HARD);
}

TEST_F(KeyboardTest, TheKeypadSetsTheSpeedWithinItsLimits) {
    PlayWithKeys(true);
    Tap(KeyCode::KEYPAD0);
    EXPECT_FLOAT_EQ(State().timeScale, 0);
    // The game's clock stands still at 0: * counts real time, and leaves it.
    Hold({KeyCode::KEYPAD_MULTIPLY}, 2);
    EXPECT_NEAR(State().timeScale, 0.2f, 0.02f);
    Hold({KeyCode::KEYPAD_DIVIDE}, 1);
    EXPECT_FLOAT_EQ(State().timeScale, 1);
    Tap(KeyCode::KEYPAD9);
    Hold({KeyCode::KEYPAD_MULTIPLY}, 4);
    EXPECT_NEAR(State().timeScale, 9.4f, 0.05f);
    State().timeScale = 29.95f;
    Hold({KeyCode::KEYPAD_MULTIPLY}, 1);
    EXPECT_FLOAT_EQ(State().timeScale, KeyboardLogic::kFastestSpeed);
}

// A speed of 0 carries to the next level, whose opening still runs: the engine is back at 1
// until the level plays.
TEST_F(KeyboardTest, AFrozenLevelDoesNotFreezeTheNextOnesOpening) {
    PlayWithKeys(true);
    Tap(KeyCode::KEYPAD0);
    device.StepFrames(2);
    ASSERT_FLOAT_EQ(Engine::Get().GetTime().timeScale, 0);
    Level().RestartGame();
    ASSERT_TRUE(device.StepUntil([this] { return State().gameStarted; }, 3000));
    device.StepFrames(2);
    EXPECT_FLOAT_EQ(State().timeScale, 0);
    EXPECT_FLOAT_EQ(Engine::Get().GetTime().timeScale, 0);
}

TEST_F(KeyboardTest, TabGrowsTheTreeOnlyOnceThereIsAMap) {
    LoadLevel(GameMode::CLASSIC_NORMAL);
    Level().developerMode = true;
    device.PressKey(KeyCode::TAB); // in the first frame, before any map
    device.StepFrames(2);
    device.ReleaseKey(KeyCode::TAB);
    EXPECT_EQ(std::count(Audio().Played().begin(), Audio().Played().end(), "build"), 0);
    ASSERT_TRUE(StepUntilMenuUp());
    Tap(KeyCode::TAB);
    EXPECT_EQ(Hub()->tileLogic->sageTile->type, TileType::SAGE);
    EXPECT_EQ(std::count(Audio().Played().begin(), Audio().Played().end(), "build"), 1);
}

// Wiping forgets the record in memory too: the next save does not write the old progress back.
TEST_F(KeyboardTest, F10WipesWhatIsKeptAndTheRecordInMemory) {
    SettingsData s;
    s.firstPlay = false;
    s.easyCompleted = true;
    s.hardCompleted = true;
    s.hardBestScore = 4000;
    s.muteSounds = true;
    SaveData::SaveSettingsData(s);
    Prefs::Reload();
    PlayWithKeys(true);
    ASSERT_FLOAT_EQ(SoundManager::Instance()->GetSoundVolume(), 0);
    ASSERT_TRUE(SaveData::IsLevelSaved());
    Tap(KeyCode::F10);
    EXPECT_FALSE(SaveData::IsLevelSaved());
    EXPECT_FALSE(Prefs::HasKey("SettingsData"));
    EXPECT_FALSE(Hub()->Save().mobileInterface);                    // this device still starts with the mouse
    EXPECT_FLOAT_EQ(SoundManager::Instance()->GetSoundVolume(), 1); // a fresh record has the sound on
    Tap(KeyCode::F1);                                               // a victory saves the record
    SettingsData after = Stored();
    EXPECT_TRUE(after.normalCompleted);
    EXPECT_FALSE(after.hardCompleted);
    EXPECT_EQ(after.hardBestScore, 0);
}

} // namespace
} // namespace sw
