#include "support/LevelFixture.h"

#include "combat/TileRulesStandIn.h"
#include "combat/UnitLogic.h"
#include "map/TileLogic.h"

#include <vector>

namespace sw {
namespace {

// A whole defend level, played headless to the end or to 900 s of game time.
class DefendLevelTest : public test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        LoadLevel(GameMode::DEFEND_NORMAL);
        test::StandInTile::Install(Hub()->tileLogic->prefabTile);
        ASSERT_TRUE(PlayShownMode());
        device.SetFramesPerSecond(15);
    }

    Tile* Sage() { return Hub()->tileLogic->sageTile.Get(); }

    // The player's structure `type` on the free road tile nearest to the tree at (dx, dy).
    void BuildNearSage(int dx, int dy, TileType type) {
        Tile* t = Hub()->tileLogic->GetTile(Sage()->posX + dx, Sage()->posY + dy);
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(t->inRoad);
        ASSERT_EQ(t->type, TileType::EMPTY);
        t->TransformTileTo(type, false);
    }

    // The schedule starts with the first structure: a root by the tree.
    void GrowOneRoot() {
        BuildNearSage(0, 1, TileType::ROOTS);
        State().constructed.roots = std::max(State().constructed.roots, 1);
    }

    // Seconds of game time until the tree falls; 900 when it stands.
    float PlayUntilTheTreeFalls() {
        Tile* sage = Sage();
        device.StepUntil([&] { return sage->type != TileType::SAGE || State().gameTime >= 900; }, 15 * 1000);
        return State().gameTime;
    }
};

TEST_F(DefendLevelTest, LeftAloneAfterItsFirstRootTheLevelIsLost) {
    GrowOneRoot();
    float fell = PlayUntilTheTreeFalls();
    EXPECT_LT(fell, 900);
    EXPECT_GE(State().darkkBarracksSpawned, 1);
    EXPECT_GT(Hub()->unitLogic->spawnedUnits.darkSoldiers + Hub()->unitLogic->spawnedUnits.darkHeavies, 0);
    RecordProperty("treeFellAt", std::to_string(fell));
}

TEST_F(DefendLevelTest, ADefenceOfProtectorsAndBarracksHoldsLonger) {
    GrowOneRoot();
    float undefended = PlayUntilTheTreeFalls();
    ASSERT_LT(undefended, 900);

    // The same level again, this time ringed by towers and barracks from the start.
    Level().RestartGame();
    ASSERT_TRUE(device.StepUntil([&] { return State().gameStarted; }, 15 * 60));
    GrowOneRoot();
    const int ring[][2] = {{1, 0}, {-1, 0}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    const TileType kinds[] = {TileType::PROTECTOR, TileType::PROTECTOR, TileType::PROTECTOR,
                              TileType::PROTECTOR, TileType::BARRACKS,  TileType::BARRACKS,
                              TileType::PROTECTOR};
    for (size_t i = 0; i < 7; ++i) {
        BuildNearSage(ring[i][0], ring[i][1], kinds[i]);
    }
    float defended = PlayUntilTheTreeFalls();
    EXPECT_GT(defended, undefended + 60);
    RecordProperty("undefended", std::to_string(undefended));
    RecordProperty("defended", std::to_string(defended));
}

} // namespace
} // namespace sw
