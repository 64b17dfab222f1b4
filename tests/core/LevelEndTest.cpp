#include "support/LevelFixture.h"
#include "support/LevelParts.h"

#include "combat/GameElement.h"
#include "combat/UnitLogic.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "persistence/SaveData.h"
#include "platform/system/Prefs.h"

namespace sw {
namespace {

// The end of a level as the rules keep it: the settings record written and saved, the losing side
// gone from the map.
class LevelEndTest : public test::LevelFixture {
protected:
    // The record as a new run of the game would read it.
    SettingsData Stored() {
        Prefs::Reload();
        return SaveData::GetSettingsData();
    }
    // A free tile near the sage, turned into `type`.
    Tile* Place(int dx, int dy, TileType type) {
        Tile* sage = Hub()->tileLogic->sageTile.Get();
        Tile* t = Hub()->tileLogic->GetTile(sage->posX + dx, sage->posY + dy);
        t->TransformTileTo(type, false);
        return t;
    }
};

TEST_F(LevelEndTest, AVictoryIsScoredAndStored) {
    LoadLevel(GameMode::CLASSIC_NORMAL);
    ASSERT_TRUE(PlayShownMode());
    State().gameTime = 803.2f;
    State().endStats.structuresLosts = 0;
    Level().EndLevel(true);
    const LevelResult& r = State().result;
    EXPECT_TRUE(r.won);
    EXPECT_EQ(r.totalScore, 2197);
    EXPECT_TRUE(r.justGotCompleted);
    SettingsData s = Stored();
    EXPECT_EQ(s.gamesWon, 1);
    EXPECT_EQ(s.gamesLost, 0);
    EXPECT_TRUE(s.normalCompleted);
    EXPECT_EQ(s.normalBestScore, 2197);
    EXPECT_TRUE(s.normalBonus1);
    EXPECT_TRUE(s.normalBonus2);
    EXPECT_TRUE(s.GetGameModeData(GameMode::DEFEND_NORMAL).unlocked);
    EXPECT_TRUE(State().unlockDefenseMode);
    EXPECT_FALSE(SaveData::IsLevelSaved());
}

TEST_F(LevelEndTest, ADefeatAndItsRetryCountOneLoss) {
    LoadLevel(GameMode::CLASSIC_NORMAL);
    ASSERT_TRUE(PlayShownMode());
    EXPECT_EQ(Stored().gamesStarted, 1);
    Level().EndLevel(false);
    EXPECT_EQ(Stored().gamesLost, 1);
    EXPECT_EQ(Stored().gamesWon, 0);
    EXPECT_FALSE(Stored().normalCompleted);
    // Retry: the lost level was counted when it ended, the new one is a game started.
    Level().RestartGame();
    EXPECT_EQ(Stored().gamesLost, 1);
    EXPECT_EQ(Stored().gamesStarted, 2);
    // Restarting a level still running abandons it: one more loss.
    ASSERT_TRUE(device.StepUntil([this] { return State().gameStarted; }, 3000));
    Level().RestartGame();
    EXPECT_EQ(Stored().gamesLost, 2);
    EXPECT_EQ(Stored().gamesStarted, 3);
}

TEST_F(LevelEndTest, AVictoryLeavesNoDarkStructureButTheDarkAltars) {
    LoadLevel(GameMode::ATTACK_NORMAL);
    ASSERT_TRUE(PlayShownMode());
    Tile* barracks = Place(2, 0, TileType::DARK_BARRACKS);
    Tile* protector = Place(0, 2, TileType::DARK_PROTECTOR);
    Tile* darkSage = Hub()->tileLogic->GetTileByName("Tile_DARK_SAGE");
    ASSERT_NE(darkSage, nullptr);
    // Stronger than a flat blow of 100 would fell.
    ASSERT_GT(barracks->health, 100.f);
    ASSERT_GT(protector->health, 100.f);
    ASSERT_GT(darkSage->health, 100.f);
    int32_t altars = State().constructed.altars;
    ASSERT_GT(altars, 0);
    Level().EndLevel(true);
    EXPECT_EQ(barracks->type, TileType::EMPTY);
    EXPECT_EQ(protector->type, TileType::EMPTY);
    for (const Ref<GameElement>& e : Hub()->unitLogic->activeEnemies) {
        if (GameElement* g = e.Get(); g != nullptr && g->alive) {
            const Tile* on = g->standingTile.Get();
            EXPECT_TRUE(on != nullptr && on->type == TileType::DARK_ALTAR) << g->gameObject()->name;
        }
    }
    EXPECT_EQ(State().constructed.altars, altars);
    EXPECT_EQ(darkSage->type, TileType::EMPTY);
}

TEST_F(LevelEndTest, ADefeatLeavesNothingOfThePlayersAndRaisesNoAlert) {
    LoadLevel(GameMode::DEFEND_NORMAL);
    ASSERT_TRUE(PlayShownMode());
    Tile* barracks = Place(1, 0, TileType::BARRACKS);
    Tile* protector = Place(0, 1, TileType::PROTECTOR);
    ASSERT_GT(barracks->health, 100.f);
    Level().EndLevel(false);
    EXPECT_EQ(barracks->type, TileType::EMPTY);
    EXPECT_EQ(protector->type, TileType::EMPTY);
    EXPECT_EQ(barracks->damageAlerted, 0.f);
    for (const Ref<GameElement>& e : Hub()->unitLogic->activeFriendlies) {
        GameElement* g = e.Get();
        EXPECT_FALSE(g != nullptr && g->alive) << g->gameObject()->name;
    }
}

} // namespace
} // namespace sw
