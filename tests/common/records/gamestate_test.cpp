// Game state records: allocation, the batting-order ring, line scores.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "common/records/gamestate.h"
#include "common/screen/envflags.h"
#include "common/dialog/help.h"
#include "common/input/keys.h"
#include "common/screen/window.h"
#include "platform/clock.h"
#include "support/scoped_common.h"

namespace {

TEST(GameState, FreshStatusOpensTheGame) {
    STATUS* s = alloc_status();
    // Three outs in the bottom of inning 0 describe a half that is already over, before any inning
    // has been played.
    EXPECT_EQ(s->outs, 3);
    EXPECT_EQ(s->half, kHalfBottom);
    EXPECT_EQ(s->inning, 0);
    EXPECT_EQ(s->home_runs, 0);
    EXPECT_EQ(s->road_runs, 0);
    EXPECT_EQ(s->play_code, 0);
    EXPECT_EQ(s->argument_candidate, nullptr);
    EXPECT_TRUE(std::all_of(std::begin(s->home_line), std::end(s->home_line), [](auto r) { return r == 0; }));
    delete s;
}

TEST(GameState, BattingOrderRing) {
    LINEUP* first = alloc_batting_order();
    LINEUP* slot = first;
    // Remembers the slots for the cleanup, since following next out of a slot already deleted
    // would read freed memory.
    LINEUP* seen[9];
    for (int i = 0; i < 9; ++i) {
        seen[i] = slot;
        ASSERT_NE(slot->scoresheet, nullptr);
        EXPECT_EQ(slot->scoresheet[0], '\0');
        // Checks the backward link at each step, so both directions of the ring are covered in a
        // single pass.
        EXPECT_EQ(slot->next->prev, slot);
        slot = slot->next;
    }
    // Coming back to the start after nine steps is not enough: a ring of three slots would do that
    // too. Counting distinct pointers settles it.
    EXPECT_EQ(std::set<LINEUP*>(std::begin(seen), std::end(seen)).size(), 9u) << "nine slots";
    EXPECT_EQ(slot, first) << "nine steps come back";
    EXPECT_EQ(first->prev, seen[8]) << "the ninth precedes the first";
    for (LINEUP* s : seen) {
        // The scoresheet is an array of its own, so deleting the slot alone would leak it.
        delete[] s->scoresheet;
        delete s;
    }
}

TEST(GameState, ZeroedRecords) {
    PITCHER* p = alloc_pitcher();
    BASE* b = alloc_base();
    DECISION* d = alloc_decision();
    ERRINFO* e = alloc_errinfo();
    LINEUP* l = alloc_lineup();
    EXPECT_EQ(p->player, nullptr);
    EXPECT_EQ(p->condition, 0);
    EXPECT_EQ(p->next, nullptr);
    EXPECT_EQ(b->player, nullptr);
    EXPECT_EQ(b->instruction, 0);
    EXPECT_EQ(d->batting_mode, 0);
    EXPECT_EQ(e->shadow_count, 0);
    // A single lineup slot comes unlinked, unlike those of alloc_batting_order, but it does have
    // its own scoresheet, zeroed to the last byte.
    EXPECT_EQ(l->next, nullptr);
    EXPECT_EQ(std::count(l->scoresheet, l->scoresheet + kScoresheetSize, '\0'), kScoresheetSize);
    delete p;
    delete b;
    delete d;
    delete e;
    delete[] l->scoresheet;
    delete l;
}

TEST(GameState, ConditionWithoutRestIsNegative) {
    PITCHER p{};
    p.condition = kConditionNoRest;
    // The field has to be signed: in an unsigned byte -120 would read back as 136, and the test
    // for a negative condition would fail.
    EXPECT_EQ(p.condition, -120);
    ++p.condition;
    EXPECT_LT(p.condition, 0) << "counts up from -120";
}

TEST(GameState, LineScoreKeepsThirtySixInnings) {
    STATUS* s = alloc_status();
    struct Step {
        bool home;
        int inning;
        std::uint8_t runs;
    };
    // Innings 0 and 35 are the two ends of the 36-entry line. The road total becomes 2 + 3 = 5 and
    // the home total 0 + 1 = 1.
    const Step steps[] = {{true, 0, 0}, {false, 1, 2}, {true, 1, 1}, {false, 35, 3}};
    for (const Step& step : steps) book_inning_runs(s, step.home, step.inning, step.runs);
    EXPECT_EQ(s->road_line[1], 2);
    EXPECT_EQ(s->home_line[1], 1);
    EXPECT_EQ(s->road_line[35], 3);
    EXPECT_EQ(s->road_runs, 5);
    EXPECT_EQ(s->home_runs, 1);

    // Past the line: only the total moves.
    STATUS before;
    // Copies the raw bytes, padding included, so that the memcmp below is a fair comparison of the
    // whole record. It would catch a write past the line into a neighbouring field.
    std::memcpy(&before, s, sizeof before);
    book_inning_runs(s, false, 36, 4);
    book_inning_runs(s, true, 40, 6);
    // The only changes expected: 5 + 4 = 9 for the road side and 1 + 6 = 7 for the home side.
    before.road_runs = 9;
    before.home_runs = 7;
    EXPECT_EQ(std::memcmp(&before, s, sizeof before), 0);

    s->road_runs = 254;
    // 254 + 3 = 257, which leaves 1 in an 8-bit total.
    book_inning_runs(s, false, 2, 3);
    EXPECT_EQ(s->road_runs, 1) << "the total wraps at 8 bits";
    delete s;
}

TEST(GameState, BothSidesComputerManaged) {
    EXPECT_FALSE(both_sides_computer_managed()) << "no decision record";
    DECISION d{};
    // The global points at a local record, so it must be cleared before the test ends.
    decision = &d;
    d.batting_mode = kComputerManages;
    EXPECT_FALSE(both_sides_computer_managed());
    d.fielding_mode = kComputerManages;
    EXPECT_TRUE(both_sides_computer_managed());
    d.batting_mode = 1;
    EXPECT_FALSE(both_sides_computer_managed());
    decision = nullptr;
}

// Once a decision record is allocated, the Enter wait of a game that the
// computer manages on both sides passes after the message delays.
TEST(GameState, WaitsFollowTheDecisionRecord) {
    gxtest::ScopedComputerGameTest keep(computer_manages_both);  // alloc_decision installs its own
    decision = alloc_decision();
    decision->batting_mode = kComputerManages;
    decision->fielding_mode = kComputerManages;
    screen_output = 1;
    ENVFLAGS flags;
    // The wait passes after three message delays, 3 * 250 = 750 ms. They are measured on the
    // virtual clock, so the check is exact.
    flags.set_message_delay(250);
    envflags = &flags;
    std::uint64_t start = platform::clock_virtual_ms();
    EXPECT_EQ(wait_for_enter(), KEY_ENTER) << "no key is read";
    EXPECT_EQ(platform::clock_virtual_ms() - start, 750u);
    // flags is a local, so the global pointer to it must not outlive the test.
    envflags = nullptr;
    EXPECT_TRUE(computer_manages_both());
    // The test reads the decision record afresh at each call: changing one mode is enough to turn
    // the answer, and a null record gives false.
    decision->fielding_mode = 1;
    EXPECT_FALSE(computer_manages_both());
    delete decision;
    decision = nullptr;
    EXPECT_FALSE(computer_manages_both()) << "no record, no computer game";
}

}  // namespace
