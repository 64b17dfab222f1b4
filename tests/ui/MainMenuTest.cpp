/*
 * Goes through the main menu by tapping its named buttons and checks what it offers, what it
 * stores and which level comes out of it. Progress is seeded into the record in memory before the
 * menu reads it, and results are read from the screen, the level's state or the stored settings.
 * Restarting resets the engine but leaves the data folder, so a second start of the program finds
 * what the first one wrote. Screens take time to come and go, so the tests often wait until a
 * button can be tapped before they go on.
 */
#include "ui/MenuFixture.h"

#include "combat/SeederBlast.h"
#include "core/config/ConfigLevel.h"
#include "core/config/ConfigUI.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "persistence/SaveData.h"
#include "platform/scene/Templates.h"
#include "platform/system/Prefs.h"
#include "platform/ui/UIImage.h"
#include "resources/ResourceLogic.h"
#include "text/ConfigTexts.h"
#include "text/TextCase.h"
#include "text/TextLogic.h"
#include "text/TextTranslationLabel.h"

namespace sw {
namespace {

// Two copies of the settings matter in these tests: Level().save is the record in memory, which
// OpenMenuWith edits, while Stored gives what was actually written out. A check on the wrong one
// can pass although nothing was saved.
class MainMenuTest : public test::MenuFixture {
protected:
    // A new run of the game on the same data folder.
    void Restart() {
        // The reset engine must be given the device again before a level is loaded, or the new run
        // would have nothing to step it.
        Engine::Get().Reset();
        Engine::Get().SetDevice(&device);
    }
    SettingsData Stored() {
        // Reloading first drops whatever the preferences still hold in memory, so a setting that
        // was changed but not written does not count as stored.
        Prefs::Reload();
        return SaveData::GetSettingsData();
    }
    // The level built, its settings as the test wants them before the menu reads them.
    template <class Edit>
    bool OpenMenuWith(Edit edit, std::optional<GameMode> mode = std::nullopt) {
        LoadLevel(mode);
        // The edit needs a level that exists and a menu that has not come yet. The first frame
        // after loading lies between the two.
        device.Step();
        edit(Level().save, State());
        // A menu that is up may still be on its way in, so the wait goes on until its button takes
        // a tap. A timeout comes back as false, for the caller to assert on.
        return StepUntilMenuUp() && device.StepUntil([] { return Tappable("FirstMenuNewGame"); }, 300);
    }
    // Expected words come from the same table the game uses, so a reworded text does not break a
    // test.
    static std::string Text(TextKey key, TextLanguage l) { return ConfigTexts::Shared().Get(key).Get(l); }
};

TEST_F(MainMenuTest, TheFirstStartAsksForTheLanguageTheDeviceDoesNotSpeak) {
    struct Case {
        const char* system;
        std::optional<TextLanguage> detected;
    };
    // The region alone does not settle the matter: fr-CA is taken as French, while zh and zh-TW
    // are left open and zh-Hans-SG is taken as CH. An empty value means that the player has to be
    // asked.
    const Case cases[] = {
        {"de-DE", std::nullopt},          {"zh-TW", std::nullopt},     {"zh", std::nullopt},
        {"zh-Hans-SG", TextLanguage::CH}, {"ja-JP", TextLanguage::JA}, {"fr-CA", TextLanguage::FR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        // The settings of the case before would make this a later start, so they are wiped, and
        // the wipe is written, before the new run begins.
        Prefs::DeleteAll();
        Prefs::Save();
        Restart();
        // Set before the level loads, because the language is picked while loading and not when
        // the menu appears.
        Application::SetSystemLanguage(c.system);
        LoadLevel();
        ASSERT_TRUE(StepUntilMenuUp());
        if (c.detected) {
            ASSERT_TRUE(device.StepUntil([] { return Tappable("FirstMenuNewGame"); }, 300));
            EXPECT_FALSE(Shown("Language_en"));
            // A detected language is stored at once and ends the first start, without any tap by
            // the player.
            EXPECT_EQ(Stored().language, *c.detected);
            EXPECT_FALSE(Stored().firstPlay);
            EXPECT_EQ(TextOf("FirstMenuNewGame"), Text(TextKey::FirstMenu_NewGame, *c.detected));
            continue;
        }
        // Nothing to go back to yet, and no menu until a language is chosen.
        ASSERT_TRUE(device.StepUntil([] { return Tappable("Language_ru"); }, 300));
        EXPECT_FALSE(Shown("LanguageBack"));
        EXPECT_FALSE(Shown("FirstMenuNewGame"));
        // The first start is not over until a language is chosen, so a run that ended on this
        // screen would ask again.
        EXPECT_TRUE(Stored().firstPlay);
        ASSERT_TRUE(TapUi("Language_ru"));
        ASSERT_TRUE(device.StepUntil([] { return Tappable("FirstMenuNewGame"); }, 300));
        EXPECT_EQ(TextOf("FirstMenuNewGame"), Text(TextKey::FirstMenu_NewGame, TextLanguage::RU));
        EXPECT_EQ(Stored().language, TextLanguage::RU);
        EXPECT_FALSE(Stored().firstPlay);
    }
    // Later the language screen comes from the settings and goes back to them.
    ASSERT_TRUE(TapUi("FirstMenuSettings"));
    ASSERT_TRUE(TapUi("SettingsLanguage"));
    ASSERT_TRUE(device.StepUntil([] { return Tappable("LanguageBack"); }, 300));
    // The last case left the game in French, so Spanish is a real change for both the label and
    // the stored setting.
    ASSERT_TRUE(TapUi("Language_es"));
    ASSERT_TRUE(device.StepUntil([] { return Tappable("SettingsSound"); }, 300));
    EXPECT_EQ(TextOf("SettingsSound"), TextCase::Upper(ConfigTexts::Shared().Settings_Sound_On.es));
    EXPECT_EQ(Stored().language, TextLanguage::ES);
}

TEST_F(MainMenuTest, TheFirstMenuOffersWhatThisGameAndPlatformHave) {
    ASSERT_TRUE(OpenMenu());
    EXPECT_FALSE(Shown("FirstMenuContinue")); // nothing to continue on a fresh map
    EXPECT_TRUE(Shown("FirstMenuExit"));
    // No platform screens on a desktop, and none without a service behind them.
    EXPECT_FALSE(Shown("FirstMenuAchievements"));
    EXPECT_FALSE(Shown("FirstMenuLeaderboards"));
    // A page is closed by its browser.
    Application::SetPlatform(PlatformKind::WEB);
    // The platform was changed with the menu already up. Showing the first menu again makes it
    // decide anew which buttons to offer.
    UILogic::CurrentCanvas()->mainMenuPanel->ShowFirstMenuPanel(false);
    device.StepFrames(30);
    EXPECT_FALSE(Shown("FirstMenuExit"));
    // Confirms that the menu itself is there, so that the missing exit button is not just an empty
    // screen.
    EXPECT_TRUE(Shown("FirstMenuNewGame"));
}

TEST_F(MainMenuTest, ASavedGameIsContinuedAfterTheProgramRestarts) {
    ASSERT_TRUE(OpenMenu(GameMode::DEFEND_NORMAL));
    ASSERT_TRUE(PlayShownMode());
    device.StepSeconds(3);
    Level().Pause(true, true); // the pause saves
    float played = State().gameTime;
    // Makes sure there is a clock worth comparing: a saved time near zero could not be told from
    // that of a new level.
    ASSERT_GT(played, 2.f);
    // The program closes and opens again on the same folder: the saved level is behind the menu.
    Restart();
    // No mode is passed, so the mode checked below has to come from the saved level.
    LoadLevel();
    ASSERT_TRUE(StepUntilMenuUp());
    ASSERT_TRUE(State().loaded);
    EXPECT_EQ(State().gameMode, GameMode::DEFEND_NORMAL);
    // The exact time still holds after the wait for the menu: the loaded level stands still behind
    // it until Continue starts the game.
    EXPECT_FLOAT_EQ(State().gameTime, played);
    EXPECT_FALSE(State().gameStarted);
    ASSERT_TRUE(TapUi("FirstMenuContinue"));
    EXPECT_TRUE(State().gameStarted);
    device.StepSeconds(2);
    EXPECT_FALSE(UILogic::CurrentCanvas()->mainMenuPanel->IsUp());
    EXPECT_GT(State().gameTime, played);
}

TEST_F(MainMenuTest, TheLanguageIsSpokenFromTheFirstFrame) {
    struct Case {
        bool firstPlay;
        TextLanguage saved;
        const char* system;
        TextLanguage shown;
    };
    const Case cases[] = {
        {false, TextLanguage::RU, "en-GB", TextLanguage::RU}, // chosen on an earlier start
        {true, TextLanguage::EN, "ja-JP", TextLanguage::JA},  // a first start: the device's
        {true, TextLanguage::EN, "de-DE", TextLanguage::EN},  // none of the seven: asked later
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        Restart();
        Application::SetSystemLanguage(c.system);
        SettingsData stored;
        stored.firstPlay = c.firstPlay;
        stored.language = c.saved;
        // Written after the restart and before the level loads, so that the new run finds these
        // settings from its first frame.
        SaveData::SaveSettingsData(stored);
        LoadLevel();
        device.Step();
        // The point is what is written before the menu. If it were already up, the checks below
        // would say nothing about the loading screen.
        ASSERT_FALSE(UILogic::CurrentCanvas()->mainMenuPanel->IsUp());
        EXPECT_EQ(TextLogic::Scene()->currentLanguage, c.shown);
        // The loading screen, and whatever else is written before the menu comes.
        EXPECT_EQ(TextOf("Message"), Text(TextKey::Loading_Message, c.shown));
        for (TextTranslationLabel* t : Engine::Get().FindObjectsOfType<TextTranslationLabel>()) {
            auto* label = t->gameObject()->GetComponent<TextLabel>();
            // Labels without a translation or a text are passed over, and so are hidden ones,
            // which the player cannot see at this moment.
            if (t->textTranslation && label != nullptr && t->gameObject()->ActiveInHierarchy()) {
                std::string text = t->textTranslation->Get(c.shown);
                EXPECT_EQ(label->text, t->upperCase ? TextCase::Upper(text) : text);
            }
        }
        ASSERT_TRUE(StepUntilMenuUp());
        // A first start can lead to the language screen instead, as de-DE does, so just the case
        // with an earlier choice is followed to the menu.
        if (!c.firstPlay) {
            ASSERT_TRUE(device.StepUntil([] { return Tappable("FirstMenuNewGame"); }, 300));
            EXPECT_EQ(TextOf("FirstMenuNewGame"), Text(TextKey::FirstMenu_NewGame, c.shown));
        }
    }
}

TEST_F(MainMenuTest, ANewGameOverOneThatCouldBeContinuedAsksFirst) {
    ASSERT_TRUE(OpenMenu(GameMode::CLASSIC_NORMAL));
    ASSERT_TRUE(PlayShownMode());
    // There is no pause before this restart: the save made when the level starts is enough for the
    // next run to offer Continue.
    Restart();
    LoadLevel();
    ASSERT_TRUE(StepUntilMenuUp());
    ASSERT_TRUE(TapUi("FirstMenuNewGame"));
    ASSERT_TRUE(TapUi("NewGameNo"));
    // Refusing has to take the question away and leave the saved game on offer, which the next two
    // checks confirm.
    device.StepSeconds(1);
    EXPECT_FALSE(Shown("NewGameConfirm"));
    EXPECT_TRUE(Shown("FirstMenuContinue"));
    ASSERT_TRUE(TapUi("FirstMenuNewGame"));
    ASSERT_TRUE(TapUi("NewGameYes"));
    EXPECT_TRUE(device.StepUntil([] { return Tappable("GameTypeClassic"); }, 300));
    EXPECT_FALSE(Shown("FirstMenuNewGame"));
    // Without a game to lose there is no question.
    Restart();
    // The save is removed before the level loads. Later it would already have been read and
    // offered.
    SaveData::ClearSavedGame();
    ASSERT_TRUE(OpenMenu());
    ASSERT_TRUE(TapUi("FirstMenuNewGame"));
    EXPECT_FALSE(Shown("NewGameConfirm"));
    EXPECT_TRUE(device.StepUntil([] { return Tappable("GameTypeClassic"); }, 300));
}

TEST_F(MainMenuTest, FamiliesShowTheirLocksShareAndMedal) {
    // All nine classic marks are earned, which brings the medal in place of a share. The defend
    // family gets one mark of its six, and 1 / 6 is 16.7 percent, shown as 17%.
    ASSERT_TRUE(OpenMenuWith([](SettingsData& s, LevelGameState&) {
        s.easyCompleted = s.easyBonus1 = s.easyBonus2 = true;
        s.normalCompleted = s.normalBonus1 = s.normalBonus2 = true;
        s.hardCompleted = s.hardBonus1 = s.hardBonus2 = true;
        s.normalDefendCompleted = true; // 1 of 6
    }));
    ASSERT_TRUE(TapUi("FirstMenuNewGame"));
    ASSERT_TRUE(device.StepUntil([] { return Tappable("GameTypeClassic"); }, 300));
    struct Case {
        const char* family;
        bool lock, medal;
        const char* percent;
    };
    const Case cases[] = {
        {"GameTypeClassic", false, true, nullptr},      {"GameTypeDefend", false, false, "17%"},
        {"GameTypeExploration", false, false, nullptr}, // open, nothing earned: no share shown
        {"GameTypeAttack", true, false, nullptr},       {"GameTypeChallenge", true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        EXPECT_EQ(Child(c.family, "Lock") != nullptr, c.lock);
        EXPECT_EQ(Child(c.family, "Medal") != nullptr, c.medal);
        GameObject* percent = Child(c.family, "Percent");
        // Presence is compared before the text is read, so a label that is missing or one too many
        // is reported as a failed check and not followed through a null pointer.
        EXPECT_EQ(percent != nullptr, c.percent != nullptr);
        if (percent != nullptr && c.percent != nullptr) {
            EXPECT_EQ(percent->GetComponent<TextLabel>()->text, c.percent);
        }
    }
    // A locked family only clicks.
    size_t clicks = static_cast<size_t>(Count(Sounds(), "click"));
    ASSERT_TRUE(TapUi("GameTypeAttack"));
    device.StepSeconds(1);
    // Exactly one more click, and the families are still on show: the tap was heard but led
    // nowhere.
    EXPECT_EQ(static_cast<size_t>(Count(Sounds(), "click")), clicks + 1);
    EXPECT_TRUE(Tappable("GameTypeClassic"));
    EXPECT_FALSE(Shown("ATTACK_NORMAL"));
    // An open one shows its modes.
    ASSERT_TRUE(TapUi("GameTypeDefend"));
    ASSERT_TRUE(device.StepUntil([] { return Tappable("DEFEND_HARD"); }, 300));
    EXPECT_TRUE(Shown("DEFEND_NORMAL"));
    EXPECT_FALSE(Shown("CLASSIC_EASY"));
    EXPECT_FALSE(Shown("GameTypeClassic"));
    ASSERT_TRUE(TapUi("GameModeBack"));
    EXPECT_TRUE(device.StepUntil([] { return Tappable("GameTypeClassic"); }, 300));
}

TEST_F(MainMenuTest, AnUnlockIsAnimatedOnceWithItsSound) {
    // What the first victories in CLASSIC_EASY and CLASSIC_NORMAL leave behind them.
    ASSERT_TRUE(OpenMenuWith([](SettingsData& s, LevelGameState& state) {
        // The completed flags open the modes, and the two unlock flags say that the player has not
        // seen it happen yet. Both are needed for the animation to play.
        s.easyCompleted = s.normalCompleted = true;
        state.unlockWarriorMode = state.unlockDefenseMode = true;
    }));
    ASSERT_TRUE(TapUi("FirstMenuNewGame"));
    ASSERT_TRUE(device.StepUntil([] { return Shown("GameTypeDefend"); }, 300));
    // The lock is still drawn although the progress has already opened the family, and the sound
    // has not played, so the animation starts from the closed state.
    EXPECT_NE(Child("GameTypeDefend", "Lock"), nullptr);
    EXPECT_EQ(Count(Sounds(), "unlockLevel"), 0);
    device.StepSeconds(2.5f);
    EXPECT_EQ(Child("GameTypeDefend", "Lock"), nullptr);
    EXPECT_EQ(Count(Sounds(), "unlockLevel"), 1);

    // The classic normal mode: its lock gives way to its icon, its new badge and its marks.
    ASSERT_TRUE(TapUi("GameTypeClassic"));
    ASSERT_TRUE(device.StepUntil([] { return Shown("CLASSIC_NORMAL"); }, 300));
    // Looked up anew at each use, so the checks see the icon that is on show at that moment and
    // not one kept from before the animation.
    auto icon = [] {
        return Child("CLASSIC_NORMAL", "Icon");
    };
    ASSERT_NE(icon(), nullptr);
    EXPECT_EQ(icon()->GetComponent<UIImage>()->sprite, "menu/lock");
    EXPECT_EQ(Child("CLASSIC_NORMAL", "Mark0"), nullptr);
    device.StepSeconds(3);
    // The count runs on from the family's unlock: one sound there and one for this mode make two.
    EXPECT_EQ(Count(Sounds(), "unlockLevel"), 2);
    ASSERT_NE(icon(), nullptr);
    EXPECT_EQ(icon()->GetComponent<UIImage>()->sprite, "menu/logo_classic");
    EXPECT_NE(Child("CLASSIC_NORMAL", "New"), nullptr);
    EXPECT_NE(Child("CLASSIC_NORMAL", "Mark0"), nullptr);
    // Once only: shown again, both are plainly open.
    ASSERT_TRUE(TapUi("GameModeBack"));
    ASSERT_TRUE(device.StepUntil([] { return Shown("GameTypeDefend"); }, 300));
    EXPECT_EQ(Child("GameTypeDefend", "Lock"), nullptr);
    ASSERT_TRUE(TapUi("GameTypeClassic"));
    ASSERT_TRUE(device.StepUntil([] { return Shown("CLASSIC_NORMAL"); }, 300));
    // Checked as soon as the mode is shown, with no time for an animation: the icon has to be
    // right from the start.
    EXPECT_EQ(icon()->GetComponent<UIImage>()->sprite, "menu/logo_classic");
    EXPECT_EQ(Child("CLASSIC_NORMAL", "New"), nullptr);
    device.StepSeconds(3);
    // The wait is as long as the one in which the first animation ran, so a repeated one would
    // have been heard by now.
    EXPECT_EQ(Count(Sounds(), "unlockLevel"), 2);
}

TEST_F(MainMenuTest, ALockedModeSaysWhyAndCannotBePlayed) {
    ASSERT_TRUE(OpenMenu(GameMode::CLASSIC_EASY));
    ASSERT_TRUE(TapUi("FirstMenuNewGame"));
    ASSERT_TRUE(TapUi("GameTypeClassic"));
    ASSERT_TRUE(TapUi("CLASSIC_HARD"));
    ASSERT_TRUE(device.StepUntil([] { return Shown("Locked"); }, 60));
    EXPECT_EQ(TextOf("Locked"), ConfigTexts::Shared().classicHardTexts.locked.en);
    EXPECT_FALSE(Shown("Description"));
    // The play button still takes the tap on a locked mode. The refusal shows in what follows: the
    // menu stays up, the map keeps its mode and no game is counted as started.
    ASSERT_TRUE(TapUi("GameModePlay"));
    device.StepSeconds(2);
    EXPECT_TRUE(UILogic::CurrentCanvas()->mainMenuPanel->IsUp());
    EXPECT_EQ(State().gameMode, GameMode::CLASSIC_EASY);
    EXPECT_EQ(Level().save.gamesStarted, 0);

    // An open mode shows its objectives, the bonus minutes in place of "$1" wherever it stands.
    ASSERT_TRUE(TapUi("CLASSIC_EASY"));
    ASSERT_TRUE(device.StepUntil([] { return Tappable("Objective3"); }, 60));
    EXPECT_FALSE(Shown("Locked"));
    std::string bonus = TextOf("Objective3");
    // Not one placeholder may be left. The number looked for next is read from the level config,
    // so a different bonus time needs no change here.
    EXPECT_EQ(bonus.find("$1"), std::string::npos);
    EXPECT_NE(bonus.find(std::to_string(Hub()->levelConfig->GetModeData(GameMode::CLASSIC_EASY)->bonusTime)),
              std::string::npos);
    EXPECT_EQ(TextOf("Objective1"), ConfigTexts::Shared().classicEasyTexts.objectiveMain.en);
}

TEST_F(MainMenuTest, PlayingTheModeOfTheMapKeepsItAnotherModeRebuildsAndCountsTheAbandonedLevel) {
    ASSERT_TRUE(OpenMenu(GameMode::CLASSIC_EASY));
    ASSERT_TRUE(TapUi("FirstMenuNewGame"));
    ASSERT_TRUE(TapUi("GameTypeClassic"));
    ASSERT_TRUE(TapUi("CLASSIC_EASY"));
    // The address of this tile stands for the map: a rebuilt map would have another one, so an
    // equal pointer after the start means the map was kept.
    const Tile* sage = Hub()->tileLogic->sageTile.Get();
    ASSERT_TRUE(TapUi("GameModePlay"));
    ASSERT_TRUE(device.StepUntil([this] { return State().gameStarted; }, 600));
    EXPECT_EQ(Hub()->tileLogic->sageTile.Get(), sage); // the same map
    EXPECT_EQ(Level().save.gamesStarted, 1);
    EXPECT_EQ(Level().save.gamesLost, 0);

    ResetForNextLevel();
    // CLASSIC_NORMAL has to be open for its play button to do anything, and a completed easy mode
    // opens it.
    ASSERT_TRUE(OpenMenuWith([](SettingsData& s, LevelGameState&) { s.easyCompleted = true; },
                             GameMode::CLASSIC_EASY));
    ASSERT_TRUE(TapUi("FirstMenuNewGame"));
    ASSERT_TRUE(TapUi("GameTypeClassic"));
    ASSERT_TRUE(TapUi("CLASSIC_NORMAL"));
    ASSERT_TRUE(TapUi("GameModePlay"));
    // Many more frames are allowed than for the same mode above, since a new map has to be built
    // before the game starts.
    ASSERT_TRUE(device.StepUntil([this] { return State().gameStarted; }, 3000));
    EXPECT_EQ(State().gameMode, GameMode::CLASSIC_NORMAL);
    // The counts carry over from the first half: that start and this one make two, and the
    // CLASSIC_EASY level given up for another mode is the one loss.
    EXPECT_EQ(Level().save.gamesStarted, 2);
    EXPECT_EQ(Level().save.gamesLost, 1);
}

} // namespace
} // namespace sw

namespace sw {
namespace {

// Pending builds and a live blast both stand in the way of a save. Exit has to settle them first,
// then write the level, and only after that let the program close.
TEST_F(MainMenuTest, ExitKeepsThePlayThatABlastOrPendingBuildsHeldBack) {
    ASSERT_TRUE(OpenMenuWith([](SettingsData& s, LevelGameState&) { s.easyCompleted = true; },
                             GameMode::CLASSIC_NORMAL));
    ASSERT_TRUE(PlayShownMode());
    device.StepSeconds(5);
    // An order waiting in the build queue (far from the roots), and a seeder's blast on screen.
    TileLogic& grid = *Hub()->tileLogic;
    // The order carries a price of three seeds, which is the amount the refund is checked against
    // at the end.
    grid.delayBuild.Add(TileType::ROOTS, grid.GetTile(0, 0), {3, 0, 0});
    Templates::Instantiate(Hub()->uiConfig->prefabSeederBlast);
    device.Step();
    // Confirms that saving really is blocked. Without this the test could pass on the ordinary
    // save made by the pause.
    ASSERT_FALSE(SaveData::CanSave());
    // Save and quit: the pause's save is refused, and the menu comes.
    Level().Pause(true, true);
    Hub()->resourceLogic->availableResources.seeds = 1; // room below the cap for the refund
    float seeds = 1;
    // Taken while the game is paused, so the saved level and the clock at the end must both show
    // exactly this time.
    float paused = State().gameTime;
    UILogic::Current()->ShowMainMenu();
    ASSERT_TRUE(device.StepUntil([] { return Tappable("FirstMenuExit"); }, 300));
    ASSERT_TRUE(TapUi("FirstMenuExit"));
    // Saved at once, with the order given back and the blast gone.
    EXPECT_TRUE(SaveData::IsLevelSaved());
    EXPECT_FALSE(grid.HasPendingBuilds());
    EXPECT_EQ(SeederBlast::LiveCount(), 0);
    // One seed left and three given back make four. The level was saved after the refund only if
    // the queue was emptied first, which the checks above cover.
    EXPECT_FLOAT_EQ(Hub()->resourceLogic->availableResources.seeds, seeds + 3);
    std::optional<LevelData> saved = SaveData::GetLevelData();
    ASSERT_TRUE(saved);
    // The saved clock equals the paused one, so this is the save made on exit and not the older
    // one from the level's start.
    EXPECT_FLOAT_EQ(saved->gameTime, paused);
    // The game stays paused while the window closes.
    device.StepSeconds(0.8f);
    // The request comes with a delay: 0.8 seconds after the tap it is not there yet, and 0.4
    // seconds later, at 1.2 in all, it must be.
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_FLOAT_EQ(State().gameTime, paused);
    device.StepSeconds(0.4f);
    EXPECT_TRUE(Application::QuitRequested());
    // Takes the request back so that it does not outlive this test.
    Application::ClearQuit();
}

} // namespace
} // namespace sw
