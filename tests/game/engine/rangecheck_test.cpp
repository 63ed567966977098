// The fielder's range check, told apart by STATUS afterwards: the play
// code and fielder it leaves, who made or missed the play, and the
// fielder's chance and out counters.

#include "game/engine/rangecheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/files/optionload.h"
#include "game/engine/booking.h"
#include "support/harness.h"

using namespace gxtest;

namespace {

// The game's options while a test lives (turf or not).
class ScopedFlags {
public:
    // Points the global options at this object and remembers what was there before. Byte 2 is the
    // turf switch. Scopes may be nested as long as they end in reverse order, which block scope
    // guarantees.
    explicit ScopedFlags(bool turf) : before_(current_flags) {
        flags_.bytes[2] = turf ? 1 : 0;
        current_flags = &flags_;
    }
    ~ScopedFlags() { current_flags = before_; }
    // A copy would also restore the global in its destructor, possibly while the first object was
    // still in use, so copying is ruled out.
    ScopedFlags(const ScopedFlags&) = delete;
    ScopedFlags& operator=(const ScopedFlags&) = delete;

private:
    FLAGS flags_;
    FLAGS* before_;
};

// Outs made earlier in the inning, booked as the invariants expect.
void prior_outs(int n) {
    // Booking through record_out keeps the outs and the fielders' books in step. The play's own
    // traces are wiped afterwards, so the range check starts as a new play with just the inning's
    // outs standing.
    for (int i = 0; i < n; ++i) record_out(2);
    status->play_outs = 0;
    status->handled[2] = 0;
}

// Wraps a fixture with setters for what the check reads: the fielder's rating at his position, the
// batter's side and the pitcher's hand. One object can run several checks in a row, and the
// fielder's counters go on growing across them.
struct Check {
    Fixture fx;
    PLAYER* fielder(int p) { return fx.fielding().player(p); }
    DEFENSE* rating(int p) { return fielder(p)->defense(p); }
    void set(int p, int range, int positioning = 0) {
        rating(p)->range() = static_cast<std::uint8_t>(range);
        rating(p)->positioning() = static_cast<std::uint8_t>(positioning);
    }
    // bats 0 right, 1 left, 2 switch; the pitcher's hand 0 right, 1 left.
    void hands(int bats, int throws = 0) {
        fx.batter()->facts->bats() = static_cast<std::uint8_t>(bats);
        fx.pitcher()->facts->throws() = static_cast<std::uint8_t>(throws);
    }
    // One check of a ball to p with the d10 showing v.
    void run(int p, int v, int code = 95) {
        // Code, fielder and marks are written anew for each run because the check overwrites them.
        // Without this a second run would start from the code and fielder left by the first, and
        // an old mark could pass for a new play made.
        status->play_code = static_cast<std::int16_t>(code);
        status->play_fielder = static_cast<std::int16_t>(p);
        status->range_play_marks[0] = status->range_play_marks[1] = 0;
        fx.die.push_d(10, static_cast<std::uint32_t>(v));
        check_fielder_range();
        // Exactly one d10 belongs to a check, whatever its outcome, so the die must be empty
        // again.
        EXPECT_TRUE(fx.die.empty());
        fx.check();
    }
    // The rating the check used: the highest d10 he still makes the play on.
    int effective_range(int p) {
        int made = 0;
        // The ten faces are tried in rising order and the last one made is kept. With a rating of
        // 7 the faces 1 to 7 are made and 8 to 10 missed, which returns 7. If none is made the
        // result is 0, so a rating below zero would look the same as zero.
        for (int v = 1; v <= 10; ++v) {
            run(p, v);
            if (status->range_play_marks[0] == p) made = v;
        }
        return made;
    }
};

const char* kPositions[10] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

struct OutcomeRow {
    int p;
    int range;
    int v;      // d = v - range
    int outs;
    int bats;   // against a right-handed pitcher
    int code;   // afterwards
    int fielder;
};

TEST(RangeCheck, OutcomeByMissAndPosition) {
    // A made play depends on the position alone: 27 for pitcher and infield, 15 for the catcher,
    // 37 in left, 38 in center and right. A miss by 1 or 2 is 109, but 108 for an outfielder with
    // two outs. A wider miss is 97 in the infield and 118 in the outfield. The catcher's misses
    // ignore the distance and pass the ball to an outfielder by the batter's side.
    const std::vector<OutcomeRow> rows = {
        // Made: d 0.
        {1, 5, 5, 0, 0, 27, 1}, {2, 5, 5, 0, 0, 15, 2}, {3, 5, 5, 0, 0, 27, 3}, {4, 5, 5, 0, 0, 27, 4},
        {5, 5, 5, 0, 0, 27, 5}, {6, 5, 5, 0, 0, 27, 6}, {7, 5, 5, 0, 0, 37, 7}, {8, 5, 5, 0, 0, 38, 8},
        {9, 5, 5, 0, 0, 38, 9}, {6, 9, 3, 0, 0, 27, 6},
        // Missed narrowly: d 1 or 2.
        {1, 5, 6, 0, 0, 109, 1}, {4, 5, 7, 0, 0, 109, 4}, {6, 5, 6, 0, 0, 109, 6},
        {3, 5, 6, 0, 0, 109, 3}, {5, 5, 7, 0, 0, 109, 5},
        {2, 5, 6, 0, 0, 104, 7}, {2, 5, 7, 0, 1, 97, 9},
        {7, 5, 6, 0, 0, 109, 7}, {8, 5, 7, 1, 0, 109, 8}, {9, 5, 6, 2, 0, 108, 9}, {7, 5, 7, 2, 0, 108, 7},
        // Missed by 3 or more.
        {1, 5, 8, 0, 0, 97, 1}, {4, 2, 9, 0, 0, 97, 4}, {6, 5, 8, 2, 0, 97, 6},
        {3, 5, 8, 0, 0, 97, 3}, {5, 0, 9, 0, 0, 97, 5},
        {2, 5, 9, 0, 0, 104, 7}, {2, 0, 9, 2, 1, 97, 9},
        {7, 5, 8, 0, 0, 118, 7}, {8, 0, 9, 2, 0, 118, 8}, {9, 5, 8, 1, 0, 118, 9},
    };
    for (const OutcomeRow& row : rows) {
        Check c;
        // The outs are booked before the check because they can change the code: a left fielder
        // missing by 2 leaves 109 with none out and 108 with two.
        prior_outs(row.outs);
        c.hands(row.bats);
        c.set(row.p, row.range);
        FSTATS* block = c.fielder(row.p)->fstats;
        c.run(row.p, row.v);
        const bool made = row.v <= row.range;
        SCOPED_TRACE(std::string(kPositions[row.p]) + " range " + std::to_string(row.range) + " d10 " +
                     std::to_string(row.v) + " outs " + std::to_string(row.outs));
        EXPECT_EQ(status->play_code, row.code);
        EXPECT_EQ(status->play_fielder, row.fielder);
        // The two marks exclude each other: the first names the man who made the play, the second
        // the man who missed it, and the unused one stays 0.
        EXPECT_EQ(status->range_play_marks[0], made ? row.p : 0);
        EXPECT_EQ(status->range_play_marks[1], made ? 0 : row.p);
        // The chance is counted on a hit or a miss alike, the second counter only when the play is
        // made.
        EXPECT_EQ(block->rck(), 1);
        EXPECT_EQ(block->str(), made ? 1 : 0);
    }
}

TEST(RangeCheck, CountersGrowCheckByCheck) {
    Check c;
    c.set(6, 5);
    FSTATS* block = c.fielder(6)->fstats;
    // Against a range of 5 the rolls 3, 5 and 1 are made while 9 and 6 are missed, so five checks
    // leave three plays made.
    for (int v : {3, 9, 5, 6, 1}) c.run(6, v);
    EXPECT_EQ(block->rck(), 5);
    EXPECT_EQ(block->str(), 3);
}

struct PositioningRow {
    int positioning;
    int range;
    int by_position[10];  // the rating used, positions 1..9
};

TEST(RangeCheck, PositioningAdjustsTheRating) {
    // Positioning 1 and 5 drop the rating to 0 except for pitcher and catcher, who keep it.
    // Positioning 2 takes off 2 and stops at 0, and 8 takes off 1. Positioning 4 turns a 7 into a
    // 4 but leaves a 1 at 1, so it isn't a fixed deduction.
    const std::vector<PositioningRow> rows = {
        {0, 7, {0, 7, 7, 7, 7, 7, 7, 7, 7, 7}},
        {1, 7, {0, 7, 7, 0, 0, 0, 0, 0, 0, 0}},
        {2, 7, {0, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
        {4, 7, {0, 4, 4, 4, 4, 4, 4, 4, 4, 4}},
        {4, 1, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {5, 7, {0, 7, 7, 0, 0, 0, 0, 0, 0, 0}},
        {8, 7, {0, 6, 6, 6, 6, 6, 6, 6, 6, 6}},
        {2, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0, 10, {0, 10, 10, 10, 10, 10, 10, 10, 10, 10}},
        {0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const PositioningRow& row : rows)
        for (int p = 1; p <= 9; ++p) {
            Check c;
            c.set(p, row.range, row.positioning);
            SCOPED_TRACE(std::string(kPositions[p]) + " positioning " + std::to_string(row.positioning) + " range " +
                         std::to_string(row.range));
            EXPECT_EQ(c.effective_range(p), row.by_position[p]);
        }
}

struct HitAndRunRow {
    const char* label;
    int flag;
    int rating;
    int bats;
    int throws;
    int second_baseman;  // rating used of a 7
    int shortstop;
};

TEST(RangeCheck, HitAndRunOpensTheHole) {
    // The man who leaves his place drops from 7 to 2: the second baseman for a right-handed
    // batter, the shortstop for a left-handed one. A switch hitter bats from the side opposite the
    // pitcher's hand, so against a left-hander he counts as right-handed. The play must be on and
    // the batter rated above 1; otherwise both keep their 7.
    const std::vector<HitAndRunRow> rows = {
        {"right-handed", 1, 2, 0, 0, 2, 7},
        {"left-handed", 1, 2, 1, 0, 7, 2},
        {"switch against a left-hander", 1, 2, 2, 1, 2, 7},
        {"switch against a right-hander", 1, 2, 2, 0, 7, 2},
        {"rating 1", 1, 1, 0, 0, 7, 7},
        {"not on", 0, 2, 1, 0, 7, 7},
    };
    for (const HitAndRunRow& row : rows) {
        SCOPED_TRACE(row.label);
        for (int p : {4, 6}) {
            Check c;
            status->hit_and_run = static_cast<std::uint8_t>(row.flag);
            c.fx.batter()->facts->hit_and_run() = static_cast<std::uint8_t>(row.rating);
            c.hands(row.bats, row.throws);
            c.set(p, 7);
            EXPECT_EQ(c.effective_range(p), p == 4 ? row.second_baseman : row.shortstop) << kPositions[p];
        }
        Check c;  // the first baseman never moves for it
        status->hit_and_run = 1;
        c.fx.batter()->facts->hit_and_run() = 2;
        c.hands(row.bats, row.throws);
        c.set(3, 7);
        EXPECT_EQ(c.effective_range(3), 7);
    }
}

TEST(RangeCheck, TurfSlowsTheInfieldAndStretchesOutfieldMisses) {
    // Turf costs the pitcher and the four infielders one point and leaves the catcher and the
    // outfielders alone. Entry 0 is unused, since positions start at 1.
    const int on_turf[10] = {0, 6, 7, 6, 6, 6, 6, 7, 7, 7};
    for (int p = 1; p <= 9; ++p) {
        ScopedFlags turf(true);
        Check c;
        c.set(p, 7, p == 3 || p == 5 ? 8 : 0);  // corners guarding: no double down the line
        // Guarding costs the corners a further point on top of the turf's, so their 7 ends at 5.
        const int guarding = p == 3 || p == 5 ? 1 : 0;
        EXPECT_EQ(c.effective_range(p), on_turf[p] - guarding) << kPositions[p];
    }
    struct Row {
        bool turf;
        int v;
        int code;
    };
    // Left fielder of range 5: d 1 stays a near miss, d 2 on turf is off the wall.
    for (const Row& row : {Row{false, 7, 109}, Row{true, 7, 118}, Row{true, 6, 109}, Row{true, 8, 118}}) {
        ScopedFlags flags(row.turf);
        Check c;
        c.set(7, 5);
        c.run(7, row.v);
        EXPECT_EQ(status->play_code, row.code) << "turf " << row.turf << " d10 " << row.v;
    }
    {
        Check c;  // no options loaded: no turf
        // The object is here for its destructor: the next line sets the global to null, and
        // leaving the block puts the earlier pointer back. A null pointer must count as grass, so
        // the miss by 2 stays 109.
        ScopedFlags none(false);
        current_flags = nullptr;
        c.set(7, 5);
        c.run(7, 7);
        EXPECT_EQ(status->play_code, 109);
    }
}

struct LineRow {
    const char* label;
    int p;
    int range;
    int positioning;
    int v;
    int code;
    int fielder;
};

TEST(RangeCheck, DownTheLineOnATen) {
    // On a 10, a corner infielder's miss goes down the line as 115, to right field past first and
    // to left field past third, even when he missed narrowly. Guarding stops that but costs a
    // point: the third baseman's 9 becomes 8, and a 10 then misses by 2 and gives the usual 109. A
    // 9 or another infielder gets the ordinary codes, and a rating of 10 still makes the play.
    const std::vector<LineRow> rows = {
        {"first baseman, near miss", 3, 8, 0, 10, 115, 9},
        {"first baseman, wide miss", 3, 5, 0, 10, 115, 9},
        {"third baseman", 5, 5, 0, 10, 115, 7},
        {"third baseman at double-play depth", 5, 5, 2, 10, 115, 7},
        {"first baseman guarding the line", 3, 5, 8, 10, 97, 3},
        {"third baseman guarding the line", 5, 9, 8, 10, 109, 5},
        {"first baseman, nine", 3, 5, 0, 9, 97, 3},
        {"first baseman makes it", 3, 10, 0, 10, 27, 3},
        {"shortstop", 6, 5, 0, 10, 97, 6},
    };
    for (const LineRow& row : rows) {
        Check c;
        c.set(row.p, row.range, row.positioning);
        c.run(row.p, row.v);
        SCOPED_TRACE(row.label);
        EXPECT_EQ(status->play_code, row.code);
        EXPECT_EQ(status->play_fielder, row.fielder);
        if (row.code != 27) {
            // The ball has moved on to an outfielder, but the miss stays charged to the infielder.
            // The made play has no miss to compare, so it is left out.
            EXPECT_EQ(status->range_play_marks[1], row.p);
        }
    }
}

struct TripleRow {
    const char* label;
    bool turf;
    int p;
    int range;
    int v;
    int speed;
    int outs;
    int code;
};

TEST(RangeCheck, TurfTripleOnATen) {
    // The triple, code 120, needs turf, an outfielder's miss, a 10 on the die and a batter of
    // speed 7 or more. It overrides both the near miss and the two-out code, as the second row
    // shows. Each later row takes one condition away and falls back to the ordinary result.
    const std::vector<TripleRow> rows = {
        {"fast, off the wall", true, 7, 5, 10, 7, 0, 120},
        {"fast, near miss", true, 9, 8, 10, 10, 2, 120},
        {"speed 6", true, 8, 5, 10, 6, 0, 118},
        {"grass", false, 7, 5, 10, 9, 0, 118},
        {"nine", true, 7, 5, 9, 9, 0, 118},
        {"made", true, 8, 10, 10, 9, 0, 38},
        {"infield", true, 6, 5, 10, 9, 0, 97},
    };
    for (const TripleRow& row : rows) {
        ScopedFlags flags(row.turf);
        Check c;
        prior_outs(row.outs);
        c.fx.batter()->facts->speed() = static_cast<std::uint8_t>(row.speed);
        c.set(row.p, row.range);
        c.run(row.p, row.v);
        EXPECT_EQ(status->play_code, row.code) << row.label;
    }
}

TEST(RangeCheck, CatchersMissGoesToThePullField) {
    struct Row {
        int bats;
        int throws;
        int fielder;
        int code;
    };
    // The batter's effective side decides: right-handed sends the ball to left field with code
    // 104, left-handed to right field with 97. A switch hitter takes the side opposite the
    // pitcher, while a plain left-hander goes to right field even against a left-handed pitcher.
    for (const Row& row : {Row{0, 0, 7, 104}, Row{1, 0, 9, 97}, Row{2, 0, 9, 97}, Row{2, 1, 7, 104}, Row{1, 1, 9, 97}}) {
        Check c;
        c.hands(row.bats, row.throws);
        c.set(2, 3);
        c.run(2, 10);
        SCOPED_TRACE("bats " + std::to_string(row.bats) + " pitcher throws " + std::to_string(row.throws));
        EXPECT_EQ(status->play_fielder, row.fielder);
        EXPECT_EQ(status->play_code, row.code);
        // The outfielder is left as the play's fielder, yet the miss remains the catcher's.
        EXPECT_EQ(status->range_play_marks[1], 2);
        EXPECT_EQ(status->range_play_marks[0], 0);
    }
}

// Nobody at the position, or no ratings there: no roll, no count, the code
// stays for the dispatch.
TEST(RangeCheck, WithoutAFielderOrHisRatingsNothingHappens) {
    struct Row {
        const char* label;
        int p;
        int code;
    };
    for (const Row& row : {Row{"nobody there", 6, 95}, Row{"no ratings there", 4, 96}, Row{"position 0", 0, 95},
                           Row{"position 10", 10, 96}}) {
        Check c;
        const std::string label = row.label;
        // Positions 0 and 10 lie outside the field, so the slot stays null for them and the array
        // isn't read there. The player is kept before the entry is emptied, so his counters can
        // still be inspected afterwards.
        LINEUP* slot = row.p >= 1 && row.p <= 9 ? fielders[row.p] : nullptr;
        PLAYER* player = slot ? slot->player : nullptr;
        DEFENSE* kept = player ? player->defenses[row.p] : nullptr;
        if (label == "nobody there") fielders[row.p] = nullptr;
        if (label == "no ratings there") player->defenses[row.p] = nullptr;
        status->play_code = static_cast<std::int16_t>(row.code);
        status->play_fielder = static_cast<std::int16_t>(row.p);
        check_fielder_range();  // the strict die holds nothing
        // The removed entry goes back before the invariants are checked, so that they see a full
        // field again.
        if (label == "nobody there") fielders[row.p] = slot;
        if (label == "no ratings there") player->defenses[row.p] = kept;
        SCOPED_TRACE(label);
        EXPECT_TRUE(c.fx.die.log().empty());
        EXPECT_EQ(status->play_code, row.code);
        EXPECT_EQ(status->play_fielder, row.p);
        EXPECT_EQ(status->range_play_marks[0], 0);
        EXPECT_EQ(status->range_play_marks[1], 0);
        if (player) {
            EXPECT_EQ(player->fstats->rck(), 0);
        }
        c.fx.check();
    }
}

}  // namespace
