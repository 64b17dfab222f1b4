/*
 * Drives the clock that brings in the dark barracks on a loaded defend level and checks what
 * follows from it. The tests write the delays in arriveList and the clock in spawnTime directly,
 * then step the device, so that long waits take only a few frames. The results are read back from
 * the level state, the spawn and warning panels and the autoplayer. The last test steps no frames:
 * it calls SetArriveOrder for several modes and inspects the resulting list of spots.
 */
#include "support/LevelFixture.h"

#include "autoplayer/AI.h"
#include "combat/DarkBarracks.h"
#include "core/EnemyMarker.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "support/LevelParts.h"
#include "ui/SpawnPanel.h"
#include "ui/WarningPanel.h"

#include <algorithm>
#include <set>

namespace sw {
namespace {

// The dark barracks' schedule, on a running defend level.
class ArrivalsTest : public test::LevelFixture {
protected:
    // The mode has to be loaded and started before the structure count is set on its state. A
    // failed ASSERT here ends the set-up, and gtest then skips the test body.
    void SetUp() override {
        LevelFixture::SetUp();
        LoadLevel(GameMode::DEFEND_NORMAL);
        ASSERT_TRUE(PlayShownMode());
        // One structure starts the clock.
        State().constructed.roots = 1;
    }
    SpawnPanel& Panel() { return *UILogic::CurrentCanvas()->spawnPanel; }
    // Frames until the next arrival; the arrival clock then.
    float StepToArrival() {
        // The count is taken first, so the wait ends at the next arrival however many came before.
        // EXPECT is used because gtest's fatal assertions need a void function; after a timeout
        // the caller still gets the current clock.
        int before = State().darkkBarracksSpawned;
        EXPECT_TRUE(device.StepUntil([&] { return State().darkkBarracksSpawned > before; }, 30 * 400));
        return State().spawnTime;
    }
};

TEST_F(ArrivalsTest, EachArrivalComesWhenTheClockFirstPassesTheSumOfItsDelays) {
    // Each entry is a wait counted from the previous arrival, so the due times are the running
    // sums 60, 150 and 240.
    State().arriveList = {60, 90, 90};
    float dt = device.FrameSeconds();
    // Jump close to each arrival, then step: it lands in the first frame past the sum.
    for (float due : {60.f, 150.f, 240.f}) {
        State().spawnTime = due - 0.5f;
        float at = StepToArrival();
        // Together the two bounds pin the arrival to one frame: strictly after the due time, but
        // no more than one frame late. The extra 1e-3 absorbs float rounding.
        EXPECT_GT(at, due);
        EXPECT_LE(at, due + dt + 1e-3f);
    }
    EXPECT_EQ(State().darkkBarracksSpawned, 3);
    // Each arrival is a DARK_BARRACKS on its spot, marked, announced and handed to the AI.
    AI* ai = &AutoPlayer();
    // Fatal, because the loop below indexes the list up to 2.
    ASSERT_EQ(ai->darkBarracksTiles.size(), 3u);
    auto& markers = State().enemyMarkers;
    ASSERT_EQ(markers.size(), 3u);
    // Tiles, markers and arriveOrder are all in order of arrival, so the same k must pick matching
    // entries from each.
    for (int k = 0; k < 3; ++k) {
        DarkBarracks* db = ai->darkBarracksTiles[static_cast<size_t>(k)].Get();
        ASSERT_NE(db, nullptr);
        EXPECT_TRUE(db->expands);
        EXPECT_EQ(db->TileOf()->type, TileType::DARK_BARRACKS);
        EXPECT_EQ(db->TileOf()->gameObject()->name,
                  "Tile_DB_FIRST_" + std::to_string(State().arriveOrder[static_cast<size_t>(k)]));
        EXPECT_EQ(markers[static_cast<size_t>(k)]->id, k);
        EXPECT_EQ(db->enemyMarker.Get(), markers[static_cast<size_t>(k)].Get());
    }
    EXPECT_EQ(UILogic::CurrentCanvas()->warningPanel->warningsShown, 3);
    // All arrived: the clock stops and the countdown goes.
    float clock = State().spawnTime;
    device.StepSeconds(2);
    EXPECT_EQ(State().spawnTime, clock);
    EXPECT_TRUE(Panel().hidden);
}

TEST_F(ArrivalsTest, TheCountdownShowsTheShareOfTheWaitAndFreezesWhileTheDarkSideIsPaused) {
    State().arriveList = {60, 90, 90};
    // Brings in the first barracks, so that the countdown measures the second wait, from 60 to
    // 150.
    State().spawnTime = 59.5f;
    StepToArrival();
    // Halfway through that wait is 60 + 45 = 105. Starting just below it matters: the tolerance of
    // 0.001 is only 0.09 on the clock.
    State().spawnTime = 104.99f;
    device.StepUntil([&] { return State().spawnTime >= 105; }, 10);
    EXPECT_NEAR(Panel().fill, 0.5f, 0.001f);
    EXPECT_FLOAT_EQ(Panel().fill, (State().spawnTime - 60) / 90);
    EXPECT_FALSE(Panel().hidden);
    // A blast's pause: the clock and the countdown stand still, then go on from there.
    State().pauseTime = 3;
    float clock = State().spawnTime;
    float fill = Panel().fill;
    // Stays inside the pause of 3, with 0.5 left.
    device.StepSeconds(2.5f);
    EXPECT_EQ(State().spawnTime, clock);
    EXPECT_EQ(Panel().fill, fill);
    // The pause uses up the remaining 0.5, so the clock gains about 1; the limit of 1.1 leaves
    // room for frame rounding.
    device.StepSeconds(1.5f);
    EXPECT_GT(State().spawnTime, clock);
    EXPECT_LT(State().spawnTime, clock + 1.1f);
}

TEST_F(ArrivalsTest, AtMostOneArrivalPerFrameEvenFarBehindSchedule) {
    State().arriveList = {60, 90, 90};
    // Far beyond the last sum of 240, so all three arrivals are overdue at once.
    State().spawnTime = 10000;
    for (int k = 1; k <= 3; ++k) {
        device.Step();
        EXPECT_EQ(State().darkkBarracksSpawned, k);
    }
}

// Nothing arrives until the player has built: eight structures of the counted kinds in the first
// level, one anywhere else. Purifiers, altars and the dark side's own do not count.
TEST_F(ArrivalsTest, TheScheduleIsHeldBackUntilThePlayerHasBuilt) {
    // A delay this long keeps any arrival from happening during the cases, which the last check
    // confirms.
    State().arriveList = {1000};
    auto counters = [](int water, int nutrients, int roots, int seeders, int protectors, int barracks,
                       int others) {
        ConstructedStructures c;
        c.water = water;
        c.nutrients = nutrients;
        c.roots = roots;
        c.seeders = seeders;
        c.protectors = protectors;
        c.barracks = barracks;
        c.purifiers = c.altars = c.darkBarracks = c.darkProtectors = others;
        return c;
    };
    struct Case {
        GameMode mode;
        ConstructedStructures built;
        bool runs;
    };
    // The first row has 2 + 2 + 1 + 1 + 1 = 7 counted structures, one short. The second adds only
    // uncounted kinds and stays at 7, the third reaches 8 with a barracks, and the fourth shows
    // that eight of a single kind are enough.
    const Case cases[] = {
        {GameMode::CLASSIC_EASY, counters(2, 2, 1, 1, 1, 0, 0), false},
        {GameMode::CLASSIC_EASY, counters(2, 2, 1, 1, 1, 0, 9), false},
        {GameMode::CLASSIC_EASY, counters(2, 2, 1, 1, 1, 1, 0), true},
        {GameMode::CLASSIC_EASY, counters(0, 0, 8, 0, 0, 0, 0), true},
        {GameMode::DEFEND_NORMAL, counters(0, 0, 0, 0, 0, 0, 9), false},
        {GameMode::DEFEND_NORMAL, counters(0, 0, 0, 0, 0, 1, 0), true},
        {GameMode::CHALLENGE_2, counters(0, 0, 0, 1, 0, 0, 0), true},
        {GameMode::ATTACK_NORMAL, counters(1, 0, 0, 0, 0, 0, 0), true},
    };
    for (const Case& c : cases) {
        State().gameMode = c.mode;
        State().constructed = c.built;
        // Read afresh for each case, since the clock carries over from the cases that ran.
        float clock = State().spawnTime;
        device.StepFrames(3);
        EXPECT_EQ(State().spawnTime > clock, c.runs) << GameModeName(c.mode);
        EXPECT_EQ(Panel().hidden, !c.runs) << GameModeName(c.mode);
    }
    EXPECT_EQ(State().darkkBarracksSpawned, 0);
}

TEST_F(ArrivalsTest, SpotsFollowTheModeAndInAttackTheStartSpot) {
    // Comparing as a set accepts either order within a pair; a repeated spot would leave one
    // element and fail.
    auto pairOf = [](const std::vector<int32_t>& o, size_t i) {
        return std::set<int32_t>{o[i], o[i + 1]};
    };
    using Pair = std::set<int32_t>;
    // Repeated because the order may differ from one draw to the next.
    for (int draw = 0; draw < 8; ++draw) {
        State().gameMode = GameMode::CLASSIC_EASY;
        State().SetArriveOrder();
        ASSERT_EQ(State().arriveOrder.size(), 2u);
        EXPECT_EQ(pairOf(State().arriveOrder, 0), (Pair{0, 1}));

        State().gameMode = GameMode::CLASSIC_HARD;
        State().SetArriveOrder();
        const auto& o = State().arriveOrder;
        ASSERT_EQ(o.size(), 8u);
        // Each wave of four must use both pairs, in either order: 3, 0, 2, 1 passes, while 0, 1,
        // 2, 3 fails because 0 and 1 are not a pair here.
        for (size_t wave : {0u, 4u}) {
            Pair a = pairOf(o, wave), b = pairOf(o, wave + 2);
            EXPECT_TRUE((a == Pair{0, 3} && b == Pair{1, 2}) || (a == Pair{1, 2} && b == Pair{0, 3}));
        }

        State().gameMode = GameMode::DEFEND_HARD;
        State().SetArriveOrder();
        EXPECT_EQ(pairOf(State().arriveOrder, 0), (Pair{1, 2}));
        EXPECT_EQ(pairOf(State().arriveOrder, 2), (Pair{0, 3}));

        State().gameMode = GameMode::EXPLORATION_NORMAL;
        State().SetArriveOrder();
        ASSERT_EQ(State().arriveOrder.size(), 8u);
        // Here the sequence of pairs is fixed, and only the order inside each pair is free.
        EXPECT_EQ(pairOf(State().arriveOrder, 0), (Pair{0, 2}));
        EXPECT_EQ(pairOf(State().arriveOrder, 2), (Pair{1, 3}));
        EXPECT_EQ(pairOf(State().arriveOrder, 4), (Pair{0, 3}));
        EXPECT_EQ(pairOf(State().arriveOrder, 6), (Pair{1, 2}));

        State().gameMode = GameMode::CHALLENGE_4;
        State().SetArriveOrder();
        EXPECT_EQ(State().arriveOrder, (std::vector<int32_t>{0, 1}));
    }
    // In attack, the first two come from the start spot's side, the other two as a pair.
    Tile* sage = Hub()->tileLogic->sageTile.Get();
    std::string name = sage->gameObject()->name;
    struct Case {
        int spot;
        int32_t first, second;
        Pair rest;
    };
    // The first arrival is at the start spot and the second at 3 minus it: spot 1 gives 1, then 2,
    // leaving 0 and 3 in either order.
    const Case cases[] = {{0, 0, 3, {1, 2}}, {1, 1, 2, {0, 3}}, {2, 2, 1, {0, 3}}, {3, 3, 0, {1, 2}}};
    State().gameMode = GameMode::ATTACK_NORMAL;
    for (const Case& c : cases) {
        // Only the tile's name changes between cases, so the differing orders must come from the
        // number at its end.
        sage->gameObject()->name = "Tile_SEEDER_AVAILABLE_" + std::to_string(c.spot);
        State().SetArriveOrder();
        const auto& o = State().arriveOrder;
        ASSERT_EQ(o.size(), 4u);
        EXPECT_EQ(o[0], c.first) << c.spot;
        EXPECT_EQ(o[1], c.second) << c.spot;
        EXPECT_EQ(pairOf(o, 2), c.rest) << c.spot;
    }
    sage->gameObject()->name = name;
}

} // namespace
} // namespace sw
