// The walk of the rotation, the choice of the game's starter and the draw
// of a reliever, on the scripted die.

#include <vector>

#include "common/files/playerlist.h"
#include "common/records/player.h"
#include "game/manager/play/draws.h"
#include "manager_support.h"
#include "support/harness.h"

namespace gxtest {
namespace {

// The walk starts after the stored index, counts filled slots and goes round slots 0 to 160 at
// most once. advanceStarter leaves the index as it was, while nextStarter stores the slot it
// finds.
TEST(RotationWalk, AdvanceStarter) {
    struct Row {
        std::vector<int> filled;
        int next, count, expected;
    };
    // From 158 with a count of 3 and slots 0 and 160 filled, 160 counts as one and 0 as two. The
    // pass ends before a third, so the result is the last slot found.
    const Row rows[] = {
        {{0, 1, 2, 3, 4}, 4, 1, 0},
        {{0, 1, 2, 3, 4}, 2, 1, 3},
        {{0, 1, 2, 3, 4}, 1, 3, 4},
        {{5, 9}, 9, 1, 5},            // wraps past 161 and the empty slot 0
        {{0, 160}, 158, 3, 0},        // stops at 0 after counting 160
        {{3}, 3, 2, 3},               // one pitcher: round to himself
        {{}, 7, 1, 7},                // nobody: one pass, where it was
        {{}, 0, 5, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.next);
        GXRotation r;
        for (int s : row.filled) r.starters().setPlayer(s, 1000 + s);
        r.setNextStarterIndex(row.next);
        EXPECT_EQ(r.advanceStarter(row.count), row.expected);
        EXPECT_EQ(r.nextStarterIndex(), row.next);
    }
    GXRotation r;
    r.starters().setPlayer(2, 1);
    r.starters().setPlayer(6, 1);
    r.setNextStarterIndex(2);
    EXPECT_EQ(r.nextStarter(), 6);
    EXPECT_EQ(r.nextStarterIndex(), 6);
}

class StarterTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        for (int s = 0; s < 5; ++s) rotation.starters().setPlayer(s, 1000 + 100 * s);  // index 0..4
        rotation.starters().setSpotPlayer(3, 2000);                                   // index 10
        // Set beforehand, so that choose() can see the flag being cleared.
        rotation.markLeftSpecialistUsed();
    }
    // Inverts the ids made in ManagerTest::SetUp: 1300 gives entry 3 and 2000 gives entry 10.
    IDXENTRY& entry(std::int32_t id) { return index[(id - 1000) / 100]; }
    // Makes one choice and checks that the flag is down again and the scripted rolls are used up.
    // A test must therefore push exactly the rolls that its choice draws.
    std::int32_t choose(int slot) {
        const std::int32_t id = choose_rotation_starter(rotation, league, index, slot);
        EXPECT_FALSE(rotation.leftSpecialistUsed());
        EXPECT_TRUE(die.empty());
        return id;
    }

    GXRotation rotation;
    ScriptedDie die;
    ScopedDie scoped_die{&die};
};

// Tries the 100 results of roll(100). A spot value of 0 leaves slot 3 to its own pitcher, 1300. A
// value of 100 gives 2000 in 99 cases, so one roll still goes to 1300.
TEST_F(StarterTest, SpotStarterByChance) {
    rotation.starters().setSpotValue(3, 0);
    for (std::uint32_t k = 0; k < 100; ++k) {
        die.push_roll(100, k);
        EXPECT_EQ(choose(3), 1300);
    }
    rotation.starters().setSpotValue(3, 100);
    int spot = 0;
    for (std::uint32_t k = 0; k < 100; ++k) {
        die.push_roll(100, k);
        spot += choose(3) == 2000;
    }
    EXPECT_EQ(spot, 99);
}

// Fixes the order of the fallbacks. Slot 10 is empty and draws no roll; the spot starter 2000 is
// taken ahead of 1000 in slot 0. With 1300 and 2000 both resting, the slots are searched: 1000 has
// 3 days left, so 1100 starts. If everybody is resting, one day left is accepted.
TEST_F(StarterTest, FallBacks) {
    struct Row {
        const char* what;
        std::vector<std::pair<std::int32_t, int>> rest;  // id, rest days
        int slot;
        bool draw;
        std::int32_t expected;
    };
    const Row rows[] = {
        {"slot 10: no spot starter first", {}, 10, false, 2000},
        {"unusable spot: the slot's own", {{2000, 1}}, 3, true, 1300},
        {"first usable spot", {{1300, 2}}, 3, true, 2000},
        {"first usable slot", {{1300, 2}, {2000, 2}, {1000, 3}}, 3, true, 1100},
        {"one rest day left", {{1000, 2}, {1100, 2}, {1200, 2}, {1300, 1}, {1400, 2}, {2000, 2}}, 3, true, 1300},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        for (auto& e : index) e.rest = 0;
        for (auto [id, days] : row.rest) entry(id).rest = static_cast<std::uint8_t>(days);
        rotation.starters().setSpotValue(3, 100);
        if (row.draw) die.push_roll(100, 0);
        EXPECT_EQ(choose(row.slot), row.expected);
    }
}

TEST_F(StarterTest, NobodyUsableIsANullStartingPitcher) {
    for (auto& e : index) e.status = 0;  // the slot's own pitcher inactive too
    die.push_roll(100, 0);
    screen_output = 0;
    EXPECT_EQ(choose(3), 0);
    EXPECT_EQ(screen_output, 1);
    // The text is found because the key hook copies the screen rows while the message waits for a
    // key.
    EXPECT_TRUE(seen("Null Starting Pitcher"));
}

TEST_F(ManagerTest, PickReliever) {
    struct Row {
        const char* what;
        std::vector<int> values;       // relievers 0.. ; all listed unless below
        std::vector<int> unlisted;
        bool restricted;
        std::vector<std::uint32_t> draws;  // roll(sum) results
        std::vector<int> expected;
    };
    // Weights 50, 0, 50 give rolls 0 to 99: up to 49 means reliever 0, and from 50 on the zero
    // weight is passed over for reliever 2. Rows without draws expect no roll: -1 for a zero sum
    // or nobody listed, the first eligible one for a negative sum.
    const Row rows[] = {
        {"50 0 50 first half", {50, 0, 50}, {}, false, {0, 49}, {0, 0}},
        {"50 0 50 second half", {50, 0, 50}, {}, false, {50, 99}, {2, 2}},
        {"0 0 0", {0, 0, 0}, {}, false, {}, {-1}},
        {"nobody listed", {50, 50}, {0, 1}, false, {}, {-1}},
        {"restricted without closers", {30, 70}, {}, true, {40}, {1}},
        {"unlisted skipped", {50, 10}, {0}, false, {9}, {1}},
        {"negative weights: first eligible", {-10, -20}, {}, false, {}, {0}},
        {"negative never reached", {40, -50, 20}, {0}, false, {}, {1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        GXClosers list;
        PlayerListHandle pen = alloc_player_list();
        ScopedCurrentList current(pen.get());
        for (std::size_t i = 0; i < row.values.size(); ++i) {
            const int id = 5000 + static_cast<int>(i);
            list.setPlayer(static_cast<int>(i), id);
            list.setValue(static_cast<int>(i), static_cast<std::uint8_t>(row.values[i]));
            if (std::find(row.unlisted.begin(), row.unlisted.end(), static_cast<int>(i)) == row.unlisted.end())
                pen->entries[pen->count++].id = id;
        }
        // A scripted roll names its range, so this must equal the sum taken by the pick: for 50
        // and 10 with reliever 0 unlisted it is 10, not 60.
        int sum = 0;
        for (std::size_t i = 0; i < row.values.size(); ++i)
            if (std::find(row.unlisted.begin(), row.unlisted.end(), static_cast<int>(i)) == row.unlisted.end())
                sum += row.values[i];
        for (std::size_t n = 0; n < row.expected.size(); ++n) {
            ScriptedDie die;
            ScopedDie scoped(&die);
            if (n < row.draws.size()) die.push_roll(static_cast<std::uint32_t>(sum), row.draws[n]);
            EXPECT_EQ(pick_reliever(list, row.restricted), row.expected[n]);
            EXPECT_TRUE(die.empty());
        }
    }
}

TEST(Lineup, BattingPositionAndIndex) {
    GXLineup l;
    l.depthSlot(6).starter.setPlayerId(60);
    l.depthSlot(4).starter.setPlayerId(40);
    l.depthSlot(4).spotStarter = 77;
    // A percentage of 101 makes 77 certain for position 4. At exactly 100, 88 is not counted and
    // gets 11, like the unknown 99.
    l.depthSlot(4).spotStartPercent = 101;
    l.depthSlot(8).spotStarter = 88;
    l.depthSlot(8).spotStartPercent = 100;
    l.depthSlot(9).starter.setPlayerId(77);  // the certain spot starter wins
    const std::int32_t order[9] = {-1, 0, 77, 88, 60, 40, 99, 60, 0};
    for (int i = 0; i < 9; ++i) l.setBattingPlayer(i, order[i]);
    const int expected[9] = {1, 1, 4, 11, 6, 4, 11, 6, 1};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(l.battingPosition(i), expected[i]) << i;
    // 60 bats at indexes 4 and 7, and the first is returned. An id outside the order gives 9, one
    // past the last index.
    EXPECT_EQ(l.battingIndexOf(60), 4);
    EXPECT_EQ(l.battingIndexOf(12345), 9);
    EXPECT_TRUE(l.pitcherBats());
}

}  // namespace
}  // namespace gxtest
