/*
 * Saves a level in mid-play, resets the engine and continues from the first menu, to check that
 * the automatic player recovers its arrivals from the restored markers. The markers sorted by id
 * are the yardstick: entry k of the player's barracks list and of its protector plans must belong
 * to marker k. Play then runs on until a fourth arrival has its plan.
 */
#include "support/LevelFixture.h"
#include "support/LevelParts.h"

#include "autoplayer/AI.h"
#include "combat/DarkBarracks.h"
#include "core/EnemyMarker.h"
#include "map/Tile.h"
#include "ui/CanvasLogic.h"
#include "ui/FirstMenuPanel.h"
#include "ui/MainMenuPanel.h"
#include "ui/UILogic.h"

#include <algorithm>

namespace sw {
namespace {

class AILoadTest : public test::LevelFixture {
protected:
    // Asked anew at each use, so that no reference is held across the engine's reset.
    AI& Player() { return AutoPlayer(); }
    std::vector<EnemyMarker*> MarkersById() {
        std::vector<EnemyMarker*> out;
        for (const Ref<EnemyMarker>& m : State().enemyMarkers) {
            out.push_back(m.Get());
        }
        std::sort(out.begin(), out.end(), [](EnemyMarker* a, EnemyMarker* b) { return a->id < b->id; });
        return out;
    }
    bool StepSecondsUntil(const std::function<bool()>& p, float seconds) {
        // The device takes 30 steps a second, so 600 s allow 18000 steps. This is a limit, not a
        // duration: stepping ends once the condition holds.
        return device.StepUntil(p, static_cast<int>(seconds * 30));
    }
};

// A level saved with three arrivals, some of them already fallen, comes back with the arrival
// count but not the list: the list is read back from the markers and the player plays on.
TEST_F(AILoadTest, ARestoredLevelsArrivalsAreReadBackFromItsMarkersAndPlayGoesOn) {
    LoadLevel(GameMode::CLASSIC_NORMAL);
    ASSERT_TRUE(PlayShownMode());
    Player().SetEnabled(true);
    ASSERT_TRUE(StepSecondsUntil([&] { return State().darkkBarracksSpawned == 3; }, 600));
    // Saved as soon as nothing is pending.
    ASSERT_TRUE(StepSecondsUntil([] { return SaveData::SaveGame(); }, 30));
    // Waiting for the save lets the level play on, and a fourth arrival in that time would upset
    // the counts below.
    ASSERT_EQ(State().darkkBarracksSpawned, 3);

    // Stands for a restart of the program. The device has to be attached again before a level is
    // loaded.
    Engine::Get().Reset();
    Engine::Get().SetDevice(&device);
    LoadLevel();
    ASSERT_TRUE(StepUntilMenuUp());
    ASSERT_TRUE(State().loaded);
    UILogic::CurrentCanvas()->mainMenuPanel->firstMenuPanel->ContinueButton();
    ASSERT_TRUE(StepSecondsUntil([&] { return State().gameStarted; }, 30));
    Player().SetEnabled(true);
    ASSERT_EQ(State().darkkBarracksSpawned, 3);

    // The lists are compared only after the player's first decision following the load.
    ASSERT_TRUE(StepSecondsUntil([&] { return Player().stats.decisions > 0; }, 2));
    std::vector<EnemyMarker*> markers = MarkersById();
    ASSERT_EQ(markers.size(), 3u);
    ASSERT_EQ(Player().darkBarracksTiles.size(), 3u);
    int fallen = 0;
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // A fallen barracks leaves its marker and tile behind but no barracks, so its entry must
        // be null rather than absent, or later arrivals would move to wrong indices.
        DarkBarracks* standing = markers[k]->tile->darkBarracks.Get();
        EXPECT_EQ(Player().darkBarracksTiles[k].Get(), standing);
        fallen += standing == nullptr ? 1 : 0;
    }
    EXPECT_GE(fallen, 1) << "the first arrivals fell before the save";
    // Fallen arrivals count as well: there is one plan for each marker.
    ASSERT_TRUE(StepSecondsUntil([&] { return Player().protectorsSpawned == 3; }, 5));
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Player().protectors[static_cast<size_t>(k)].enemyMarker.Get(),
                  markers[static_cast<size_t>(k)]);
    }
    // The next arrival gets its plan like any other.
    ASSERT_TRUE(StepSecondsUntil([&] { return State().darkkBarracksSpawned == 4; }, 300));
    ASSERT_TRUE(StepSecondsUntil([&] { return Player().protectorsSpawned == 4; }, 2));
    // Ids start at 0, so the fourth arrival has id 3.
    EXPECT_EQ(Player().protectors[3].enemyMarker->id, 3);
    EXPECT_EQ(Player().stats.refused, 0);
}

} // namespace
} // namespace sw
