/*
 * Plays levels frame by frame on the fixture's device and checks the rules around play: when the
 * clock runs, what a restart resets or keeps, when the level is saved, and how speed and pause set
 * the time scale. A typical test loads a mode, starts it with PlayShownMode, writes straight into
 * the shared level state to reach a situation, then steps frames so that the level's own update
 * reacts. Starting a game already saves it, so a check on a later save has to clear or outdate
 * that one first.
 */
#include "support/LevelFixture.h"
#include "support/LevelParts.h"

#include "camera/LevelCameraLogic.h"
#include "foundation/StateManager.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "persistence/SaveData.h"
#include "platform/draw/Camera.h"
#include "presentation/AudioLogic.h"
#include "ui/PausePanel.h"
#include "ui/UILogic.h"

#include <cmath>

namespace sw {
namespace {

class LevelLogicTest : public test::LevelFixture {};

// The engine's frame time runs while the menu is up, but the hub's own delta times stay exactly 0,
// so whatever is timed by the hub waits for the player. The comparison with 0 is exact on purpose:
// a single small step of gameTime would fail it.
TEST_F(LevelLogicTest, TheClockStandsStillUntilTheGameStarts) {
    LoadLevel(GameMode::CLASSIC_NORMAL);
    ASSERT_TRUE(StepUntilMenuUp());
    device.StepFrames(10);
    EXPECT_GT(Engine::Get().GetTime().deltaTime, 0.f);
    EXPECT_EQ(Hub()->DeltaTime(), 0.f);
    EXPECT_EQ(Hub()->FixedDeltaTime(), 0.f);
    EXPECT_EQ(State().gameTime, 0.f);
    ASSERT_TRUE(PlayShownMode());
    device.Step();
    EXPECT_GT(Hub()->DeltaTime(), 0.f);
    EXPECT_GT(State().gameTime, 0.f);
}

TEST_F(LevelLogicTest, PlayingTheShownModeKeepsTheMapAndCountsAGameStarted) {
    LoadLevel(GameMode::DEFEND_NORMAL);
    ASSERT_TRUE(PlayShownMode());
    EXPECT_EQ(State().gameMode, GameMode::DEFEND_NORMAL);
    EXPECT_FALSE(State().firstGame);
    EXPECT_EQ(Level().save.gamesStarted, 1);
    EXPECT_EQ(Level().save.gamesLost, 0);
    EXPECT_EQ(State().arriveOrder.size(), 4u);
    EXPECT_FALSE(State().arriveList.empty());
    EXPECT_TRUE(SaveData::IsLevelSaved()); // a new game is saved at once
}

TEST_F(LevelLogicTest, TheFirstMapZoomsToTheClosestZoomOnlyInTheFirstLevel) {
    for (GameMode mode : {GameMode::CLASSIC_EASY, GameMode::CLASSIC_NORMAL}) {
        ResetForNextLevel(); // the first run saved its level: it would be restored
        LoadLevel(mode);
        ASSERT_TRUE(PlayShownMode());
        LevelCameraLogic* cam = Ui().cameraLogic.Get();
        // The closest zoom, zoomMin, belongs to CLASSIC_EASY; CLASSIC_NORMAL stops at zoomClose.
        float expected = mode == GameMode::CLASSIC_EASY ? cam->zoomMin : cam->zoomClose;
        EXPECT_FLOAT_EQ(cam->gameObject()->GetComponent<Camera>()->orthographicSize, expected)
            << GameModeName(mode);
    }
}

TEST_F(LevelLogicTest, RestartCountsOneLostAndOneStartedAndKeepsTheCarriedFields) {
    LoadLevel(GameMode::CLASSIC_NORMAL);
    ASSERT_TRUE(PlayShownMode());
    device.StepSeconds(5);
    // This reference is read again after RestartGame, so the restart has to reset the state object
    // in place. The values written below differ from those of a fresh level, which tells a field
    // that was reset from one that was carried over.
    LevelGameState& s = State();
    s.hideUI = true;
    s.skipFirstMenu = true;
    s.unlockAttackMode = true;
    s.timeScale = 1.5f;
    s.constructed.roots = 7;
    s.endStats.structuresLosts = 3;
    s.maxSeeders = 2;
    int started = Level().save.gamesStarted;
    Level().RestartGame();
    EXPECT_EQ(Level().save.gamesLost, 1);
    EXPECT_EQ(Level().save.gamesStarted, started + 1);
    EXPECT_FALSE(s.gameStarted);
    EXPECT_FALSE(s.firstGame);
    EXPECT_EQ(s.gameTime, 0.f);
    EXPECT_EQ(s.constructed.roots, 0);
    // The new map is already built when RestartGame returns: no frame has been stepped, yet its
    // four altars are counted.
    EXPECT_EQ(s.constructed.altars, 4);
    EXPECT_EQ(s.endStats.structuresLosts, 0);
    EXPECT_EQ(s.maxSeeders, 0);
    EXPECT_FLOAT_EQ(s.dbSpawnFactor, 1.f);
    // Carried across levels until their owners clear them.
    EXPECT_TRUE(s.hideUI);
    EXPECT_TRUE(s.skipFirstMenu);
    EXPECT_TRUE(s.unlockAttackMode);
    EXPECT_FLOAT_EQ(s.timeScale, 1.5f);
    // The save made when the first game started is gone, and the new level has not started, so
    // there is nothing to restore.
    EXPECT_FALSE(SaveData::IsLevelSaved());
    // The rebuilt map zooms straight in: firstGame is false.
    ASSERT_TRUE(device.StepUntil([&s] { return s.gameStarted; }, 600));
}

TEST_F(LevelLogicTest, AutosaveAfterMoreThanThirtySecondsRetriedUntilItSucceeds) {
    LoadLevel(GameMode::CLASSIC_NORMAL);
    ASSERT_TRUE(PlayShownMode());
    LevelGameState& s = State();
    // An order waiting in the build queue (far from the roots) refuses every save: the due save waits.
    TileLogic& grid = *Hub()->tileLogic;
    grid.delayBuild.Add(TileType::ROOTS, grid.GetTile(0, 0), {3, 0, 0});
    // One second on top of 29.9 passes the limit of 30 while the order is still queued, so
    // saveTime goes on growing instead of starting again.
    s.saveTime = 29.9f;
    device.StepSeconds(1);
    ASSERT_TRUE(grid.HasPendingBuilds());
    EXPECT_GT(s.saveTime, 30.f);
    // With the queue empty a single frame is enough for the overdue save, and saveTime starts
    // again near 0.
    grid.delayBuild.RemoveAll();
    device.Step();
    EXPECT_LT(s.saveTime, 0.1f);
    EXPECT_TRUE(SaveData::IsLevelSaved());
    // Exactly 30 s is not yet due: start where one frame lands on 30 s to the last bit.
    const float dt = Hub()->DeltaTime();
    // The subtraction is rounded, so adding dt back can land just beside 30. The loops move start
    // by one representable float at a time, up while the sum falls short and down while it exceeds
    // 30. This holds only if the next frame has the same dt as the last one.
    float start = 30.f - dt;
    while (start + dt < 30.f) {
        start = std::nextafter(start, 31.f);
    }
    while (start + dt > 30.f) {
        start = std::nextafter(start, 0.f);
    }
    ASSERT_EQ(start + dt, 30.f);
    s.saveTime = start;
    // The limit is strict: at exactly 30 nothing is saved. A comparison with >= would save in this
    // frame and reset saveTime.
    device.Step();
    EXPECT_EQ(s.saveTime, 30.f);
    // One frame later it is.
    device.Step();
    EXPECT_LT(s.saveTime, 0.1f);
}

TEST_F(LevelLogicTest, AFailedWriteWaitsAFullPeriodAndLogsOncePerFailure) {
    LoadLevel(GameMode::CLASSIC_NORMAL);
    ASSERT_TRUE(PlayShownMode());
    // /dev/null is a device, not a directory, so no folder can exist below it and the write fails
    // whatever rights the test runs with.
    Application::SetDataFolder("/dev/null/no-such-folder");
    Log::ClearCaptured();
    // Already past 30, so the save is due in the first of the 30 frames. The period starts again
    // although the write fails, which leaves one attempt and one log line.
    State().saveTime = 30.5f;
    device.StepFrames(30);
    EXPECT_LT(State().saveTime, 2.f); // not retried every frame
    SaveData::FinishSaving();         // the write fails on its own thread
    EXPECT_EQ(Log::CountContaining("Error saving"), 1);
    EXPECT_TRUE(State().autosaveFailing);
    // The data folder is set for the whole process; left broken, it would make later saves fail
    // too.
    Application::SetDataFolder(dataFolder.string());
}

// The update drops speedUp whenever the game is not running. In play the flag takes the time scale
// from 1 to 2, and a pause sets it to 0 and clears the flag, so resuming gives 1 and not 2.
TEST_F(LevelLogicTest, SpeedUpDoublesTheGameAndIsClearedWhilePausedOrNotStarted) {
    LoadLevel(GameMode::CLASSIC_NORMAL);
    ASSERT_TRUE(StepUntilMenuUp());
    State().speedUp = true;
    device.Step();
    EXPECT_FALSE(State().speedUp);
    ASSERT_TRUE(PlayShownMode());
    State().speedUp = true;
    device.Step();
    EXPECT_FLOAT_EQ(Engine::Get().GetTime().timeScale, 2.f);
    // The menu over a running level pauses it.
    UILogic::CurrentCanvas()->mainMenuPanel->Show(true);
    device.StepFrames(2);
    EXPECT_TRUE(Hub()->GetStateManager()->IsPaused());
    EXPECT_FALSE(State().speedUp);
    EXPECT_EQ(Engine::Get().GetTime().timeScale, 0.f);
    UILogic::CurrentCanvas()->mainMenuPanel->Show(false);
    device.StepFrames(2);
    EXPECT_FALSE(Hub()->GetStateManager()->IsPaused());
    EXPECT_FALSE(State().speedUp); // not restored on resuming
    EXPECT_FLOAT_EQ(Engine::Get().GetTime().timeScale, 1.f);
}

TEST_F(LevelLogicTest, PausingWithThePausePanelSavesAndWithoutDoesNot) {
    LoadLevel(GameMode::CLASSIC_NORMAL);
    ASSERT_TRUE(PlayShownMode());
    // The start of the game has already saved the level; with that save in place the next check
    // could not tell whether Pause wrote one.
    SaveData::ClearSavedGame();
    Level().Pause(true, false);
    EXPECT_FALSE(SaveData::IsLevelSaved());
    // The level is paused already, and asking for the panel must still save and show it.
    Level().Pause(true, true);
    EXPECT_TRUE(SaveData::IsLevelSaved());
    EXPECT_TRUE(UILogic::CurrentCanvas()->pausePanel->gameObject()->ActiveSelf());
}

} // namespace
} // namespace sw

namespace sw {
namespace {

class LevelStartTest : public test::LevelFixture {};

TEST_F(LevelStartTest, WithTheInterfaceHiddenTheTreeStillGrowsOnlyTheFanfareIsSkipped) {
    LoadLevel(GameMode::DEFEND_NORMAL);
    ASSERT_TRUE(StepUntilMenuUp());
    State().hideUI = true;
    // The tile changes its type in place, so the same pointer shows it empty behind the menu and
    // as the sage once play begins.
    Tile* sage = Hub()->tileLogic->sageTile.Get();
    ASSERT_NE(sage, nullptr);
    EXPECT_EQ(sage->type, TileType::EMPTY);
    ASSERT_TRUE(PlayShownMode());
    EXPECT_EQ(sage->type, TileType::SAGE);
    const auto& played = Audio().Played();
    EXPECT_EQ(std::count(played.begin(), played.end(), "build"), 0);
    EXPECT_TRUE(SaveData::IsLevelSaved()); // a save with the tree in it
}

TEST_F(LevelStartTest, KeyboardAndMouseCommandsOnEveryDesktopAndOnlyFinePointersInABrowser) {
    struct Case {
        PlatformKind kind;
        bool fine;
        bool touch;
        bool pc;
    };
    const Case cases[] = {{PlatformKind::DESKTOP, true, false, true},
                          {PlatformKind::MOBILE, false, true, false},
                          {PlatformKind::WEB, true, false, true},
                          {PlatformKind::WEB, false, true, false}};
    for (const auto& c : cases) {
        // Each row has to be a first start. An interface choice stored by the row before would
        // otherwise be read back instead of being made from the device.
        ResetForNextLevel();
        Prefs::DeleteAll();
        Prefs::Save();
        // The device is described before LoadLevel, because pc and the interface are settled by
        // the time it returns.
        Application::SetPlatform(c.kind);
        Application::SetFinePointer(c.fine);
        Application::SetPrefersTouchInterface(c.touch);
        LoadLevel();
        EXPECT_EQ(State().pc, c.pc) << static_cast<int>(c.kind) << " fine " << c.fine;
        // The first start chooses the interface by the device, and remembers it.
        EXPECT_EQ(Level().save.mobileInterface, c.touch);
        EXPECT_EQ(SaveData::GetSettingsData().mobileInterface, c.touch);
    }
    // These settings outlive the test, so it leaves them at desktop values for whatever runs next.
    Application::SetPlatform(PlatformKind::DESKTOP);
    Application::SetFinePointer(true);
    Application::SetPrefersTouchInterface(false);
}

} // namespace
} // namespace sw
