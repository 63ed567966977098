// Bunts and squeeze plays through the fixture: the bunt kind from the base
// situation, the bunt tables, the pitcher's card before the bunt, and every
// result with its narration, its draws (the strict die holds exactly what a
// case may draw) and its bookkeeping under the invariant checker.

#include "game/engine/bunts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/files/optionload.h"
#include "common/input/keys.h"
#include "common/screen/window.h"
#include "game/engine/booking.h"
#include "game/engine/routines.h"
#include "game/engine/table.h"
#include "support/fake_manager.h"
#include "support/harness.h"
#include "support/keys_script.h"

using namespace gxtest;

namespace {

// The batter: slot 7 of the road team (not the pitcher); runners are slots
// 2..4 on first, second and third.
constexpr int kBatter = 7;

// The game's options while a test lives (grass or not).
class ScopedGrass {
public:
    // The old pointer is saved before current_flags is aimed at this object's own member, so the
    // object must outlive the calls that read the options.
    explicit ScopedGrass(bool grass) : before_(current_flags) {
        flags_.bytes[1] = grass ? 1 : 0;
        current_flags = &flags_;
    }
    ~ScopedGrass() { current_flags = before_; }
    // A copy would hold its own flags while current_flags still pointed into the original, and
    // both destructors would write the saved pointer back.
    ScopedGrass(const ScopedGrass&) = delete;
    ScopedGrass& operator=(const ScopedGrass&) = delete;

private:
    FLAGS flags_;
    FLAGS* before_;
};

// One scripted die result: n is the size, k the value, and is_d picks which of the fixture's two
// queue calls takes it. In the cases here R values start at 0 and D values at 1.
struct Draw1 {
    std::uint32_t n;
    std::uint32_t k;
    bool is_d;
};
[[maybe_unused]] Draw1 R(std::uint32_t n, std::uint32_t k) { return {n, k, false}; }
Draw1 D(std::uint32_t n, std::uint32_t k) { return {n, k, true}; }

// A game ready for a bunt, with short ways to the batter, runners, fielders and counters. Members
// that look up the batter do so at the call, so they follow a later set_batter.
struct Bunt {
    Fixture fx;
    FakeManager manager;
    explicit Bunt(bool real_entries = true) {
        if (real_entries) install_play_routines();
        status->trace_on = 0;
        // Both sides are managed by the computer, so the plays run from the scripted dice without
        // a key script.
        decision->batting_mode = kComputerManages;
        decision->fielding_mode = kComputerManages;
        fx.set_batter(kBatter);
        // A middle range of 5 for all nine gives the table a known start; cases that need the
        // other column overwrite it.
        for (int p = 1; p <= 9; ++p) rating(p)->range() = 5;
    }
    PLAYER* fielder(int p) { return fx.fielding().player(p); }
    // The rating belongs to the man now at position p and is the one he has for that same
    // position.
    DEFENSE* rating(int p) { return fielder(p)->defense(p); }
    FACTS* batter_facts() { return fx.batter()->facts; }
    PLAYER* runner(int k) { return fx.batting().player(k); }
    void runners(int mask) {
        // Mask 5 puts slot 2 on first and slot 4 on third, so runner(2) is the man who started on
        // first whatever else is occupied.
        for (int base = 1; base <= 3; ++base)
            if (mask & (1 << (base - 1))) fx.put_runner(base, base + 1, 'A');
    }
    void outs(int n) {
        // Earlier outs go through record_out to keep the books in agreement. The catcher gets the
        // putouts, and they stay on his record, so a case with outs before it cannot count his
        // putouts from zero.
        for (int i = 0; i < n; ++i) record_out(2);
        // The per-play out count and the catcher's handled mark are cleared, so the play under
        // test starts with none of its own.
        status->play_outs = 0;
        status->handled[2] = 0;
    }
    void script(const std::vector<Draw1>& draws) {
        // Draws are queued in the order the engine must ask for them; a case with a missing, extra
        // or swapped draw fails.
        for (const Draw1& x : draws) {
            if (x.is_d) fx.die.push_d(x.n, x.k);
            else fx.die.push_roll(x.n, x.k);
        }
    }
    // The pitcher's card gives `value` on every row.
    void pitch_value(std::int16_t value) { Fixture::uniform_column(fx.pitcher(), 7, value); }
    std::vector<std::string> lines() const { return fx.sink.texts(); }
    bool said(const std::string& text) const { return fx.sink.has(text); }
    // A slot without a scoresheet cell reads as an empty string, since building a std::string from
    // a null pointer is undefined.
    std::string cell() const { return current_batter->scoresheet ? current_batter->scoresheet : ""; }
    STATS& bat() { return *fx.batter()->stats; }
    PSTATS& pit() { return *fx.pitcher()->pstats; }
};

[[maybe_unused]] std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + " | ";
    return out;
}

// ---- the bunt kind -----------------------------------------------------

struct KindRow {
    int mask;      // bases occupied, bit 0 first
    int decision;  // 0 human, 20, 21
    const char* keys;
    int kind;
    bool asked;
};

// The lead runner sets the kind: 1 with the bases empty or a man on first, 2 with a man on second
// and third empty, 3 with a man on third. First and third, mask 5, is the open case: a human is
// asked, decision 20 gives 1, and 21 or 30 gives 3.
TEST(ChooseBuntType, ByBasesAndDecision) {
    const std::vector<KindRow> rows = {
        {0, 0, "S", 1, false}, {1, 0, "S", 1, false}, {2, 0, "S", 2, false}, {3, 0, "S", 2, false},
        {4, 0, "S", 3, false}, {6, 0, "S", 3, false}, {7, 0, "S", 3, false}, {5, 0, "S", 3, true},
        {5, 0, "s", 3, true},  {5, 0, "b", 1, true},  {5, 0, "x", 1, true},  {5, 0, "\r", 1, true},
        {0, 20, "", 1, false}, {1, 21, "", 1, false}, {2, 21, "", 2, false}, {3, 20, "", 2, false},
        {4, 20, "", 3, false}, {6, 20, "", 3, false}, {7, 20, "", 3, false}, {5, 20, "", 1, false},
        {5, 21, "", 3, false}, {5, 30, "", 3, false},
    };
    for (const KindRow& row : rows) {
        SCOPED_TRACE("bases " + std::to_string(row.mask) + " decision " + std::to_string(row.decision) +
                     " keys " + row.keys);
        // The kind comes back as text in run.result, next to the exit code, the error text and the
        // captured screens.
        gxtest::Run run = run_script(row.keys, [&] {
            Bunt b;
            screen_output = 1;
            // The hook captures the screen at a key request, so the number of screens tells
            // whether the question was put.
            set_key_hook(snapshot_hook);
            b.runners(row.mask);
            return std::to_string(choose_bunt_type(row.decision));
        });
        // A failed run has no result worth comparing, so this assertion ends the whole test, later
        // rows included.
        ASSERT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(run.result, std::to_string(row.kind));
        // The count must be exact: a question put for a mask other than 5 would leave a screen too
        // many. It also guards the index into screens below.
        ASSERT_EQ(run.screens.size(), row.asked ? 1u : 0u);
        if (row.asked) {
            bool shown = false;
            // All 25 rows are searched, so the prompt may move on the screen without breaking the
            // test.
            for (int y = 1; y <= 25; ++y)
                shown = shown || run.screens[0].row(y).find("Squeezing or bunting the runner to second [s|b]?") !=
                                     std::string::npos;
            EXPECT_TRUE(shown);
        }
    }
}

// ---- the bunt tables ---------------------------------------------------

struct LookRow {
    const char* name;
    int kind;
    // The scripted d20. The table row is this plus the sacrifice rating, plus 2 on grass, held at
    // 30: 20 + 8 + 2 is 30, and 20 + 200 is held there too.
    int die;
    int sacrifice;
    bool grass;
    std::function<void(Bunt&)> setup;
    int error_die;  // 0: no second die
    // Position expected in play_fielder, 0 when the row is no play.
    int fielder;
    int result;
};

// Many rows hold two results, and the range of the fielder named there picks one: it must be above
// the threshold for A, and equal is still B. The pitcher against 4 gives 24 with range 4 and 58
// with range 5.
TEST(LookUpBunt, Rows) {
    const std::vector<LookRow> rows = {
        {"row 30 on grass: 20 + 8 + 2", 1, 20, 8, true, [](Bunt& b) { b.rating(5)->range() = 9; }, 0, 5, 94},
        {"held at 30 on grass", 2, 20, 9, true, [](Bunt& b) { b.rating(5)->range() = 9; }, 0, 5, 94},
        {"held at 30 without grass, a byte rating", 3, 20, 200, false, [](Bunt& b) { b.rating(5)->range() = 9; },
         0, 5, 99},
        {"grass adds two rows", 1, 20, 0, true, [](Bunt&) {}, 0, 5, 94},
        {"row 1 is no play", 1, 1, 0, false, [](Bunt&) {}, 0, 0, 0},
        {"row 2 first baseman range 3 at normal depth: B", 1, 2, 0, false,
         [](Bunt& b) { b.rating(3)->range() = 3; }, 0, 3, 24},
        {"row 2 first baseman range 6 playing in: A", 1, 2, 0, false,
         [](Bunt& b) {
             b.rating(3)->range() = 6;
             // Positioning 1 is playing in, which spares the first baseman the cut in range taken
             // at normal depth, so 6 is enough for A.
             b.rating(3)->positioning() = 1;
         },
         0, 3, 58},
        {"row 2 first baseman range 5 holding the runner (not in): B", 1, 2, 0, false,
         [](Bunt& b) {
             b.rating(3)->range() = 5;
             // Positioning 4 holds the runner and does not count as playing in, so range 5 is cut
             // and the result is B.
             b.rating(3)->positioning() = 4;
         },
         0, 3, 24},
        {"the pitcher keeps his range: 4 against 4", 1, 6, 0, false, [](Bunt& b) { b.rating(1)->range() = 4; }, 0,
         1, 24},
        {"the pitcher keeps his range: 4 against 5", 1, 6, 0, false, [](Bunt& b) { b.rating(1)->range() = 5; }, 0,
         1, 58},
        {"the catcher keeps his range: 5 against 5", 1, 10, 0, false, [](Bunt& b) { b.rating(2)->range() = 5; }, 0,
         2, 24},
        {"the catcher keeps his range: 5 against 6", 1, 10, 0, false, [](Bunt& b) { b.rating(2)->range() = 6; }, 0,
         2, 58},
        {"error row: the rating equals the die", 1, 11, 0, false,
         [](Bunt& b) { b.rating(5)->error_rating() = 10; }, 10, 5, 22},
        {"error row: the die above the rating", 1, 11, 0, false,
         [](Bunt& b) { b.rating(5)->error_rating() = 10; }, 11, 5, 91},
        {"squeeze error row to the pitcher", 3, 27, 0, false, [](Bunt& b) { b.rating(1)->error_rating() = 0; }, 1,
         1, 89},
        {"the rating adds to the die: row 20", 2, 10, 10, false, [](Bunt&) {}, 0, 3, 84},
    };
    for (const LookRow& row : rows) {
        SCOPED_TRACE(row.name);
        Bunt b;
        ScopedGrass grass(row.grass);
        // The rating is stored in one byte; the 200 used above still fits and must be added as an
        // unsigned number.
        b.batter_facts()->sacrifice() = static_cast<std::uint8_t>(row.sacrifice);
        row.setup(b);
        // The die may be scripted above its own faces: 27 reaches row 27 directly, with no rating
        // or grass to add.
        b.script({D(20, static_cast<std::uint32_t>(row.die))});
        // Error rows draw a second d20, and the error comes when it is above the fielder's error
        // rating. With rating 10, a 10 gives 22 and an 11 gives 91; with rating 0 even a 1 is an
        // error.
        if (row.error_die) b.script({D(20, static_cast<std::uint32_t>(row.error_die))});
        EXPECT_EQ(look_up_bunt(row.kind), row.result);
        EXPECT_EQ(status->play_code, row.result);
        EXPECT_EQ(status->play_fielder, row.fielder);
        // A second die queued but not drawn would show here, so a row that skips its error check
        // cannot pass by luck.
        EXPECT_TRUE(b.fx.die.empty());
    }
}

TEST(LookUpBunt, NoOptionsIsNoGrass) {
    Bunt b;
    FLAGS* before = current_flags;
    // Null options must read as no grass. Two rows for grass would turn row 20 into row 22, which
    // gives 94 to the third baseman instead of 22 to the first baseman.
    current_flags = nullptr;
    b.script({D(20, 20)});
    EXPECT_EQ(look_up_bunt(1), 22);  // row 20: the first baseman, range 5 - 3 against 7
    EXPECT_EQ(status->play_fielder, 3);
    // The pointer is global, so it is put back for the tests that follow; the checks above do not
    // leave early.
    current_flags = before;
}

TEST(LookUpBunt, TracesTheDieOnTheBatterLine) {
    for (int die : {1, 9, 20}) {
        Bunt b;
        status->trace_on = 1;
        // Ending the string at its first byte leaves only what this lookup writes: the die in
        // decimal and a bar, such as "20|".
        status->b_trace[0] = 0;
        b.script({D(20, static_cast<std::uint32_t>(die))});
        look_up_bunt(1);
        EXPECT_EQ(std::string(status->b_trace), std::to_string(die) + "|");
    }
}


// ---- the bunt played: every result and its bookkeeping -----------------

struct PlayRow {
    const char* name;
    int kind;
    int mask;
    int outs;
    std::int16_t value;  // the pitcher's card
    int die;             // the bunt die; 0 none
    std::function<void(Bunt&)> setup;
    std::vector<Draw1> draws;  // after the bunt die
    std::function<void(Bunt&)> expect;
};

// Each case starts from a plate appearance before it that left the
// situation flags set, with runners on at the pitch as the case says.
void play_rows(const std::vector<PlayRow>& rows) {
    for (const PlayRow& row : rows) {
        SCOPED_TRACE(row.name);
        Bunt b;
        ScopedGrass grass(false);
        status->runners_on_flag = 1;
        status->scoring_position_flag = 1;
        status->bases_loaded_flag = 1;
        b.outs(row.outs);
        b.runners(row.mask);
        b.pitch_value(row.value);
        // The first draw picks a row of the pitcher's card. Since pitch_value filled them alike,
        // roll 0 serves for any value.
        b.script({R(20, 0)});
        if (row.die) b.script({D(20, static_cast<std::uint32_t>(row.die))});
        b.script(row.draws);
        // Setup comes last before the play, so it can override what was prepared above, such as
        // the strikes, the ranges or the batter himself.
        if (row.setup) row.setup(b);
        try {
            // An exception, such as a stop in the engine, is reported with the narration so far,
            // and the loop goes on with the next case.
            resolve_bunt(row.kind);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what() << " after " << joined(b.lines());
            continue;
        }
        SCOPED_TRACE(joined(b.lines()));
        // Unused draws mean that the play took a shorter path than the case describes, even if its
        // final state looks right.
        EXPECT_TRUE(b.fx.die.empty()) << b.fx.die.left() << " draws left";
        b.fx.check();
        if (row.expect) row.expect(b);
    }
}

// The bunt attempts stay booked (or were taken back) and the at-bat and
// batters faced as expected.
void attempts(Bunt& b, int sacrifice, int squeeze) {
    // A squeeze counts in both columns, so a missed one leaves 1 and 1. A plain sacrifice leaves 1
    // and 0, and a play that cancels the attempt leaves 0 and 0.
    EXPECT_EQ(b.bat().saca(), sacrifice);
    EXPECT_EQ(b.bat().sqa(), squeeze);
}

TEST(ResolveBunt, PitcherCardFirst) {
    // Values that do not settle the play go on to the table. Those cases script a bunt die of 1,
    // the no-play row, so the unknown-result line proves that the table was reached. Value 145
    // shows the split: a miss on a squeeze, the table on a sacrifice.
    play_rows({
        {"7 on a sacrifice: the strikeout", 1, 1, 0, 7, 0, nullptr, {R(15, 0), D(2, 1)},
         [](Bunt& b) {
             EXPECT_EQ(status->outs, 1);
             EXPECT_EQ(b.bat().so(), 1);
             attempts(b, 1, 0);
         }},
        {"7 on a squeeze: the runner from third out at home", 3, 4, 0, 7, 0, nullptr, {},
         [](Bunt& b) {
             // The full list is compared, so an added, lost or reordered line fails too.
             EXPECT_EQ(b.lines(), (std::vector<std::string>{"........Dunmore squares to bunt", "Dunmore misses the pitch",
                                                           "here comes Brodde from third",
                                                           "Selden is waiting with the ball", "Brodde slides",
                                                           "there's a cloud of dust", "he's out"}));
             EXPECT_EQ(status->play_code, 141);
             EXPECT_EQ(b.runner(4)->stats->cs(), 1);
             EXPECT_EQ(b.runner(4)->stats->sbah(), 1);
             // The out was made on the runner, so the batter is still up and no strikeout is
             // booked.
             EXPECT_EQ(status->at_bat_continues, 1);
             attempts(b, 1, 1);
         }},
        {"7 on a squeeze with two out: the strikeout", 3, 4, 2, 7, 0, nullptr, {R(15, 0), D(2, 1)},
         [](Bunt& b) {
             // With two out the same card value strikes the batter out instead of playing on the
             // runner, and the squeeze attempt is not counted.
             EXPECT_EQ(status->outs, 3);
             attempts(b, 1, 0);
         }},
        {"8 on a squeeze: the missed squeeze", 3, 5, 1, 8, 0, nullptr, {},
         [](Bunt& b) {
             EXPECT_EQ(status->play_code, 141);
             EXPECT_TRUE(runner_on(2));  // the runner on first moves up
             attempts(b, 1, 1);
         }},
        {"8 on a sacrifice: the bunt table", 1, 1, 0, 8, 1, nullptr, {},
         [](Bunt& b) { EXPECT_TRUE(b.said("Unknown bunting result.")); }},
        {"3 on a sacrifice: the bunt table", 1, 1, 0, 3, 1, nullptr, {},
         [](Bunt& b) { EXPECT_TRUE(b.said("Unknown bunting result.")); }},
        {"9 on a squeeze: the bunt table", 3, 4, 0, 9, 1, nullptr, {},
         [](Bunt& b) { EXPECT_TRUE(b.said("Unknown bunting result.")); }},
        {"115 on a squeeze: missed", 3, 4, 0, 115, 0, nullptr, {},
         [](Bunt&) { EXPECT_EQ(status->play_code, 141); }},
        {"125 on a squeeze: missed", 3, 4, 0, 125, 0, nullptr, {},
         [](Bunt&) { EXPECT_EQ(status->play_code, 141); }},
        {"145 on a squeeze: missed", 3, 4, 0, 145, 0, nullptr, {},
         [](Bunt&) { EXPECT_EQ(status->play_code, 141); }},
        {"145 on a sacrifice: the bunt table", 1, 1, 0, 145, 1, nullptr, {},
         [](Bunt& b) { EXPECT_TRUE(b.said("Unknown bunting result.")); }},
        {"135 on a squeeze: the bunt table", 3, 4, 0, 135, 1, nullptr, {},
         [](Bunt& b) { EXPECT_TRUE(b.said("Unknown bunting result.")); }},
        {"85 with a runner on: the wild pitch, attempts taken back", 1, 1, 0, 85, 0, nullptr, {R(4, 1)},
         [](Bunt& b) {
             EXPECT_EQ(status->play_code, 8);
             EXPECT_EQ(status->play_fielder, 2);
             EXPECT_TRUE(runner_on(2));
             EXPECT_EQ(b.fx.sink.tags, std::vector<std::string>{"[wp]"});
             EXPECT_EQ(b.pit().wp(), 1);
             // The wild pitch came before any bunt, so the sacrifice attempt booked at the start
             // is taken back. The balk, passed ball and pickoff from the card do the same.
             attempts(b, 0, 0);
         }},
        {"85 on a squeeze: both attempts taken back", 3, 4, 0, 85, 0, nullptr, {R(4, 1)},
         [](Bunt& b) {
             // The runner from third scores on the wild pitch, yet neither attempt stays booked.
             EXPECT_EQ(status->play_runs, 1);
             attempts(b, 0, 0);
         }},
        {"95 with a runner on: the balk", 1, 1, 0, 95, 0, nullptr, {},
         [](Bunt& b) {
             EXPECT_EQ(b.pit().bk(), 1);
             attempts(b, 0, 0);
         }},
        {"105 with a runner on: the passed ball", 1, 2, 0, 105, 0, nullptr, {},
         [](Bunt& b) {
             EXPECT_TRUE(runner_on(3));
             attempts(b, 0, 0);
         }},
        {"85 with the bases empty: the bunt table", 1, 0, 0, 85, 1, nullptr, {},
         [](Bunt& b) { EXPECT_TRUE(b.said("Unknown bunting result.")); }},
        {"165 with a runner on first: the pickoff, attempts taken back", 1, 1, 0, 165, 0, nullptr, {},
         [](Bunt& b) {
             // The pickoff needs a man on first. The next case has the same 165 with only second
             // occupied, which goes on to the table and keeps the attempt.
             EXPECT_EQ(status->play_code, 16);
             attempts(b, 0, 0);
         }},
        {"165 with first empty: the bunt table, attempts kept", 2, 2, 0, 165, 1, nullptr, {},
         [](Bunt& b) {
             EXPECT_TRUE(b.said("Unknown bunting result."));
             attempts(b, 1, 0);
         }},
    });
}

// Checks the order given to each runner by kind of bunt; the letters are read from the bases after
// the play.
TEST(ResolveBunt, RunnersInstructions) {
    struct Row {
        int kind;
        int mask;
        const char* letters;  // first, second, third
    };
    for (const Row& row : std::vector<Row>{{1, 5, "NAC"}, {1, 1, "NAA"}, {2, 3, "NNA"}, {2, 7, "NNA"},
                                            {3, 5, "NAN"}, {3, 7, "NAN"}}) {
        Bunt b;
        b.runners(row.mask);
        b.pitch_value(3);
        // Bunt die 1 is the no-play row, so no runner moves and the letters are still on the bases
        // where they were set.
        b.script({R(20, 0), D(20, 1)});
        resolve_bunt(row.kind);
        std::string got;
        for (int base = 1; base <= 3; ++base) got += runner_on(base) ? static_cast<char>(Base[base]->instruction) : '-';
        std::string want = row.letters;
        // Empty bases read as a dash on both sides: with only first occupied, "NAA" becomes "N--".
        for (int base = 1; base <= 3; ++base)
            if (!(row.mask & (1 << (base - 1)))) want[base - 1] = '-';
        EXPECT_EQ(got, want) << row.kind << " " << row.mask;
    }
}

// Range 9 everywhere a threshold must give result A, 0 for result B.
void ranges(Bunt& b, int range) {
    for (int p = 1; p <= 9; ++p) b.rating(p)->range() = static_cast<std::uint8_t>(range);
}
// It writes to the man now at bat, so a case that changes the batter must do that first.
void fast_batter(Bunt& b, int speed) { b.batter_facts()->speed() = static_cast<std::uint8_t>(speed); }

// Card value 1 sends these plays to the table, and the bunt die picks the row. With no grass and
// no sacrifice rating added, die and row are the same number, which is why some d20s are scripted
// as 22, 23 or 27. The number that opens most case names is the table's result.
TEST(ResolveBunt, Results) {
    play_rows({
        {"3 by the table is not there; 5 the pitchout", 3, 4, 0, 1, 10, nullptr, {},
         [](Bunt& b) {
             EXPECT_EQ(b.lines(), (std::vector<std::string>{"........Dunmore squares to bunt", "Marrick pitches out",
                                                           "Brodde attempts to steal home",
                                                           "Selden is waiting with the ball", "he's out"}));
             EXPECT_EQ(status->play_code, 141);
             EXPECT_EQ(status->outs, 1);
             EXPECT_EQ(b.runner(4)->stats->cs(), 1);
             EXPECT_EQ(b.runner(4)->stats->sbah(), 1);
             // The catcher makes the tag himself and gets the putout.
             EXPECT_EQ(b.fielder(2)->fstats->po(), 1);
             EXPECT_EQ(status->at_bat_continues, 1);
         }},
        {"6 with a fast runner: the steal of home, no RBI", 3, 4, 0, 1, 19,
         [](Bunt& b) { b.runner(4)->facts->speed() = 8; }, {},
         [](Bunt& b) {
             EXPECT_TRUE(b.said("he's safe"));
             EXPECT_EQ(status->play_code, 140);
             EXPECT_EQ(status->play_runs, 1);
             // The run scores on a steal of home, so it counts as a run without an RBI. Speed 8 is
             // enough; the next case has speed 7 and is out.
             EXPECT_EQ(status->play_rbi, 0);
             EXPECT_EQ(b.runner(4)->stats->sb(), 1);
             EXPECT_EQ(b.runner(4)->stats->sbh(), 1);
             EXPECT_EQ(b.runner(4)->stats->sbah(), 1);
             EXPECT_EQ(status->at_bat_continues, 1);
         }},
        {"6 with a runner of speed 7: out at home", 3, 5, 0, 1, 19,
         [](Bunt& b) { b.runner(4)->facts->speed() = 7; }, {},
         [](Bunt& b) {
             EXPECT_TRUE(b.said("he's out"));
             EXPECT_EQ(status->play_code, 141);
             EXPECT_EQ(b.runner(4)->stats->cs(), 1);
             // The man on first still moves up while the runner from third is put out.
             EXPECT_TRUE(runner_on(2));
         }},
        {"4 with one strike: fouled off", 3, 4, 0, 1, 15, [](Bunt&) { status->strikes = 1; }, {},
         [](Bunt& b) {
             EXPECT_TRUE(b.said("he fouls off the pitch"));
             // One strike becomes two and the batter stays in; the next case starts with two, and
             // the same foul ends the at-bat.
             EXPECT_EQ(status->strikes, 2);
             EXPECT_EQ(status->at_bat_continues, 1);
             EXPECT_EQ(status->new_batter, 0);
         }},
        {"4 with two strikes: strike three", 3, 4, 1, 1, 15, [](Bunt&) { status->strikes = 2; }, {},
         [](Bunt& b) {
             EXPECT_TRUE(b.said("That's strike three"));
             EXPECT_TRUE(b.said("strikeout number 1 for Marrick"));
             EXPECT_EQ(b.fx.sink.tags, std::vector<std::string>{"[K]"});
             EXPECT_EQ(b.bat().so(), 1);
             // A foul bunt with two strikes is a strikeout, so unlike the foul before it the
             // at-bat is booked and an out is added to the one already there.
             EXPECT_EQ(b.bat().ab(), 1);
             EXPECT_EQ(status->outs, 2);
             EXPECT_EQ(b.cell(), "#");
         }},
        {"8 off the table: the wild pitch and the tag", 2, 2, 0, 1, 16, [](Bunt& b) { ranges(b, 9); }, {R(4, 1)},
         [](Bunt& b) {
             EXPECT_EQ(status->play_code, 8);
             EXPECT_TRUE(runner_on(3));
             EXPECT_EQ(b.fx.sink.tags, std::vector<std::string>{"[wp]"});
             // This wild pitch came off the bunt table, so the attempt stays, while one from the
             // pitcher's card takes it back.
             attempts(b, 1, 0);
         }},
        {"17: picked off third, the catcher's assist", 3, 4, 0, 1, 20, [](Bunt& b) { ranges(b, 9); }, {},
         [](Bunt& b) {
             EXPECT_EQ(b.lines(), (std::vector<std::string>{"........Dunmore squares to bunt", "he takes the pitch",
                                                           "snap throw to third", "Selden picked him off",
                                                           "Brodde is out of there"}));
             EXPECT_EQ(b.fielder(2)->fstats->a(), 1);
             EXPECT_EQ(status->handled[2], 1);
             // The throw came from the catcher, so the pitcher must have no assist, as he would on
             // a pickoff of his own.
             EXPECT_EQ(b.fielder(1)->fstats->a(), 0);
             EXPECT_EQ(b.fielder(5)->fstats->po(), 1);
             EXPECT_EQ(status->outs, 1);
         }},
        {"24: the force at second", 1, 1, 0, 1, 2, [](Bunt& b) { ranges(b, 0); }, {},
         [](Bunt& b) {
             EXPECT_TRUE(b.said("the first baseman Ulbright is up with it"));
             EXPECT_TRUE(b.said("Tamsin is out"));
             EXPECT_EQ(status->play_code, 20);
             EXPECT_EQ(status->outs, 1);
             EXPECT_EQ(b.fielder(3)->fstats->a(), 1);
             EXPECT_EQ(b.fielder(6)->fstats->po(), 1);
             EXPECT_EQ(b.bat().ab(), 1);
             EXPECT_EQ(b.bat().abro(), 1);  // the runner on first counts
             EXPECT_EQ(b.pit().bf(), 1);
             // The out was made on the runner at second, so the batter holds first. Players are
             // compared by pointer.
             EXPECT_EQ(Base[1]->player, b.fx.batter());
         }},
        {"24 with the bases empty is 22", 1, 0, 0, 1, 2, [](Bunt& b) { ranges(b, 0); }, {D(4, 3)},
         [](Bunt& b) {
             // There is no runner to force, so 24 turns into the plain result 22, with the out on
             // the batter and no sacrifice.
             EXPECT_EQ(status->play_code, 22);
             EXPECT_EQ(status->outs, 1);
             EXPECT_EQ(b.bat().sh(), 0);
         }},
        {"25: out at third", 2, 3, 0, 1, 2, [](Bunt& b) { ranges(b, 0); }, {},
         [](Bunt& b) {
             EXPECT_TRUE(b.said("he tries for the runner at third"));
             EXPECT_EQ(status->play_code, 20);
             EXPECT_EQ(status->outs, 1);
             EXPECT_EQ(b.bat().absp(), 1);
             EXPECT_EQ(Base[1]->player, b.fx.batter());
             // The man from second was put out at third, and the man who started on first, slot 2,
             // has moved to second behind him.
             EXPECT_EQ(Base[2]->player, b.runner(2));
             EXPECT_FALSE(runner_on(3));
         }},
        {"58: the bunt double play", 1, 1, 0, 1, 2, [](Bunt& b) { ranges(b, 9); }, {},
         [](Bunt& b) {
             EXPECT_TRUE(b.said("not a good bunt"));
             EXPECT_TRUE(b.said("Ibbet turns and throws to first"));
             EXPECT_TRUE(b.said("in time ... double play "));
             EXPECT_EQ(status->play_code, 55);
             EXPECT_EQ(status->outs, 2);
             EXPECT_EQ(b.bat().dp(), 1);
             EXPECT_EQ(b.bat().abro(), 1);
             EXPECT_EQ(b.fielder(6)->fstats->a(), 1);
             EXPECT_EQ(b.fielder(3)->fstats->a(), 1);
             // The first baseman fields the bunt and the shortstop relays it, so both get assists;
             // the second baseman covers first and makes the last putout.
             EXPECT_EQ(b.fielder(4)->fstats->po(), 1);
             EXPECT_EQ(b.cell(), "#");
             EXPECT_TRUE(bases_empty());
         }},
        {"58 with two out: the runners-advance grounder", 1, 1, 2, 1, 2, [](Bunt& b) { ranges(b, 9); }, {R(6, 0)},
         [](Bunt&) {
             // A double play has no use with two out, so the play becomes a grounder that ends the
             // half with the third out.
             EXPECT_EQ(status->outs, 3);
         }},
        {"58 with the bases empty is 22", 1, 0, 0, 1, 2, [](Bunt& b) { ranges(b, 9); }, {D(4, 1)},
         [](Bunt&) {
             // With nobody on there is no second man to double up, and the result falls back to 22
             // with a single out.
             EXPECT_EQ(status->play_code, 22);
             EXPECT_EQ(status->outs, 1);
         }},
        {"59: popped up, the runner on second doubled up", 2, 2, 0, 1, 2, [](Bunt& b) { ranges(b, 9); }, {},
         [](Bunt& b) {
             EXPECT_EQ(b.lines(), (std::vector<std::string>{"........Dunmore squares to bunt", "he pops it up",
                                                           "the first baseman Ulbright snares it",
                                                           "there's a play at second", "he throws", "in time",
                                                           "Quaide is doubled up"}));
             EXPECT_EQ(status->play_code, 55);
             EXPECT_EQ(status->outs, 2);
             EXPECT_EQ(b.bat().absp(), 1);
             EXPECT_EQ(b.fielder(3)->fstats->po(), 1);
             // The first baseman has a putout for the catch and an assist for the throw; the
             // shortstop takes the second putout at the bag.
             EXPECT_EQ(b.fielder(3)->fstats->a(), 1);
             EXPECT_EQ(b.fielder(6)->fstats->po(), 1);
         }},
        {"59 with two out: the pop-up", 2, 2, 2, 1, 2, [](Bunt& b) { ranges(b, 9); }, {R(6, 4), D(10, 1)},
         [](Bunt&) {
             // With two out the catch alone ends the half, so an ordinary pop-up is played and
             // nobody is doubled up.
             EXPECT_EQ(status->play_code, 15);
             EXPECT_EQ(status->outs, 3);
         }},
        {"60: popped up, the runner on third doubled up", 3, 4, 1, 1, 2, [](Bunt& b) { ranges(b, 9); }, {},
         [](Bunt& b) {
             EXPECT_TRUE(b.said("he throws to third"));
             EXPECT_TRUE(b.said("and Brodde is doubled up"));
             // One out before the play plus the batter and the runner makes three.
             EXPECT_EQ(status->outs, 3);
             EXPECT_EQ(b.bat().absp(), 1);
         }},
        {"84: hit by the pitch, attempts taken back", 2, 2, 0, 1, 20, nullptr, {R(4, 0)},
         [](Bunt& b) {
             EXPECT_EQ(Base[1]->player, b.fx.batter());
             // A hit batter never offered at the pitch, so the attempt is taken back although the
             // result came from the bunt table.
             attempts(b, 0, 0);
         }},
        {"89 with runners on: SAC+E1, no RBI", 3, 4, 0, 1, 27, nullptr, {D(20, 1)},
         [](Bunt& b) {
             EXPECT_TRUE(b.said("and it goes to the backstop"));
             EXPECT_TRUE(b.said("but he's not going"));
             // Only the first six characters are compared, so the cell may carry more after the
             // error.
             EXPECT_EQ(b.cell().substr(0, 6), "SAC+E1");
             EXPECT_EQ(status->play_code, 90);
             EXPECT_EQ(b.bat().ab(), 0);
             EXPECT_EQ(b.bat().abro(), 0);
             // The sacrifice takes the at-bat away, but the pitcher has still faced the batter.
             EXPECT_EQ(b.pit().bf(), 1);
             EXPECT_EQ(b.bat().sh(), 1);
             EXPECT_EQ(b.pit().sh(), 1);
             EXPECT_EQ(b.bat().sq(), 1);
             // The run came in on the error, so it counts as a run with no RBI.
             EXPECT_EQ(status->play_rbi, 0);
             EXPECT_EQ(status->play_runs, 1);
             EXPECT_EQ(b.fielder(1)->fstats->e(), 1);
             // The error must appear on the pitcher's record, in the team total and in the half's
             // count alike.
             EXPECT_EQ(b.fx.fielding().fielding_totals->e(), 1);
             EXPECT_EQ(status->half_errors, 1);
             EXPECT_EQ(status->scoring_decision, 1);
             EXPECT_EQ(status->scoring_decision_pending, 1);
             EXPECT_EQ(Base[1]->player, b.fx.batter());
         }},
        {"89 with two out: E1 and the at-bat", 3, 4, 2, 1, 27, nullptr, {D(20, 1)},
         [](Bunt& b) {
             EXPECT_EQ(b.cell().substr(0, 2), "E1");
             // With two out there can be no sacrifice, so the cell opens with the error and the
             // at-bat stays.
             EXPECT_EQ(b.bat().ab(), 1);
             EXPECT_EQ(b.bat().sh(), 0);
             EXPECT_EQ(status->play_rbi, 0);
         }},
        {"91 with the bases loaded: SAC+E5, the runners up", 1, 7, 0, 1, 11, nullptr, {D(20, 1)},
         [](Bunt& b) {
             EXPECT_TRUE(b.said("and Ulbright can't come up with it..."));
             EXPECT_EQ(b.cell().substr(0, 6), "SAC+E5");
             EXPECT_EQ(b.bat().ab(), 0);
             EXPECT_EQ(b.pit().bf(), 1);
             EXPECT_EQ(b.bat().sh(), 1);
             EXPECT_EQ(status->play_runs, 1);
             EXPECT_EQ(status->play_rbi, 0);
             // The first baseman could not handle the throw, but the error is charged to the third
             // baseman who made it.
             EXPECT_EQ(b.fielder(5)->fstats->e(), 1);
             EXPECT_EQ(Base[1]->player, b.fx.batter());
         }},
        {"91 with the bases empty: E5", 1, 0, 0, 1, 11, nullptr, {D(20, 1)},
         [](Bunt& b) {
             // With nobody to advance there is no sacrifice, so the cell has no SAC in front and
             // the at-bat counts.
             EXPECT_EQ(b.cell().substr(0, 2), "E5");
             EXPECT_EQ(b.bat().ab(), 1);
         }},
        {"94 by a fast batter: the perfect bunt", 1, 1, 0, 1, 22,
         [](Bunt& b) {
             ranges(b, 0);
             // Speed 7 is enough to beat the bunt out for a hit; the slow-batter cases below use 6
             // and get a fielding play.
             fast_batter(b, 7);
         },
         {},
         [](Bunt& b) {
             EXPECT_TRUE(b.said("Dunmore lays down a perfect bunt"));
             EXPECT_EQ(b.fx.sink.tags, std::vector<std::string>{"[Bunt:S5]"});
             EXPECT_EQ(b.bat().h(), 1);
             EXPECT_EQ(b.bat().hro(), 1);
             EXPECT_EQ(b.bat().hsp(), 0);  // booked before the runner moved up
             EXPECT_EQ(b.bat().b1b(), 1);
             EXPECT_EQ(b.bat().abro(), 1);
             EXPECT_EQ(Base[2]->player, b.runner(2));
             EXPECT_EQ(Base[1]->player, b.fx.batter());
         }},
        {"99 by a fast batter on the squeeze: hit and squeeze", 3, 4, 0, 1, 23,
         [](Bunt& b) {
             ranges(b, 0);
             fast_batter(b, 8);
         },
         {},
         [](Bunt& b) {
             EXPECT_EQ(b.bat().h(), 1);
             EXPECT_EQ(b.bat().hsp(), 1);
             EXPECT_EQ(b.bat().sq(), 1);
             EXPECT_EQ(b.bat().b1b(), 1);
             // Here the bunt itself is a hit that brings the runner home, so the run counts as an
             // RBI, unlike the steal of home above.
             EXPECT_EQ(status->play_rbi, 1);
             EXPECT_EQ(status->play_runs, 1);
         }},
        {"94 by a slow batter with a runner on: a sacrifice", 1, 1, 0, 1, 22,
         [](Bunt& b) {
             ranges(b, 0);
             fast_batter(b, 6);
         },
         {D(4, 1), R(6, 0)},
         [](Bunt& b) {
             // The sacrifice removes the at-bat with its situational counts and leaves the batter
             // faced.
             EXPECT_EQ(b.bat().ab(), 0);
             EXPECT_EQ(b.bat().abro(), 0);
             EXPECT_EQ(b.bat().absp(), 0);  // the at-bat was booked before it was taken back
             EXPECT_EQ(b.bat().abbl(), 0);
             EXPECT_EQ(b.pit().bf(), 1);
             EXPECT_EQ(b.bat().sh(), 1);
             EXPECT_EQ(status->play_code, 0);
         }},
        {"94 by a slow batter, bases empty", 1, 0, 0, 1, 22,
         [](Bunt& b) {
             ranges(b, 0);
             fast_batter(b, 6);
         },
         {R(6, 0), R(6, 0)},
         [](Bunt& b) {
             EXPECT_EQ(b.bat().ab(), 1);
             // With no runner there is no sacrifice to score: the at-bat stays and the play code
             // keeps the table's 94.
             EXPECT_EQ(status->play_code, 94);
         }},
        {"94 by the pitcher is 22", 1, 1, 0, 1, 22,
         [](Bunt& b) {
             ranges(b, 0);
             // The batter changes before the speed is set, so the 9 goes to the pitcher. Even that
             // speed gives him no hit, as 94 turns into 22 for him.
             b.fx.set_batter(1);
             fast_batter(b, 9);
         },
         {D(4, 1), R(6, 0)},
         [](Bunt& b) {
             EXPECT_EQ(b.bat().h(), 0);
             EXPECT_EQ(b.bat().sh(), 1);
         }},
        {"20 with the lead runner out: no sacrifice", 1, 1, 0, 1, 16, [](Bunt& b) { ranges(b, 9); },
         {D(3, 1), D(10, 10)},
         [](Bunt& b) {
             // The bunt failed to move the lead runner, so the batter is charged with an at-bat
             // and gets no sacrifice.
             EXPECT_EQ(b.bat().sh(), 0);
             EXPECT_EQ(b.bat().ab(), 1);
             EXPECT_EQ(b.bat().abro(), 1);
             EXPECT_EQ(status->play_code, 20);
         }},
        {"20: the bunt grounder, a sacrifice", 1, 1, 0, 1, 16,
         [](Bunt& b) {
             ranges(b, 9);
             // Slot 2 is the man on first. With speed 10 against a d10 of 1 he moves up and the
             // sacrifice counts; the case before draws a 10 and loses him.
             b.runner(2)->facts->speed() = 10;
         },
         {D(3, 1), D(10, 1)},
         [](Bunt& b) {
             EXPECT_EQ(b.bat().sh(), 1);
             EXPECT_EQ(b.bat().ab(), 0);
             EXPECT_EQ(b.bat().abro(), 0);
             EXPECT_EQ(b.pit().sh(), 1);
             EXPECT_EQ(b.pit().bf(), 1);
         }},
        {"20 with the bases empty: no sacrifice", 1, 0, 0, 1, 16, [](Bunt& b) { ranges(b, 9); }, {D(3, 1), R(5, 0), R(25, 0)},
         [](Bunt& b) {
             // Result 20 with empty bases is an ordinary groundout, charged as an at-bat.
             EXPECT_EQ(b.bat().sh(), 0);
             EXPECT_EQ(b.bat().ab(), 1);
             EXPECT_EQ(status->play_code, 20);
         }},
        {"22 with a runner on: a sacrifice", 1, 1, 1, 1, 16, [](Bunt& b) { ranges(b, 0); }, {D(4, 1), R(6, 0)},
         [](Bunt& b) {
             // One out before the play still allows a sacrifice, with the batter out as the
             // second.
             EXPECT_EQ(b.bat().sh(), 1);
             EXPECT_EQ(b.bat().ab(), 0);
         }},
        {"57: the play at the plate", 3, 4, 0, 1, 13, [](Bunt& b) { ranges(b, 9); }, {},
         [](Bunt& b) {
             EXPECT_TRUE(b.said("Brodde is OUT at the plate"));
             EXPECT_EQ(status->outs, 1);
             EXPECT_EQ(Base[1]->player, b.fx.batter());
             // The runner was put out at home, so the batter reaches first without credit for a
             // sacrifice.
             EXPECT_EQ(b.bat().sh(), 0);
         }},
        {"57 with two out is 22", 3, 4, 2, 1, 13, [](Bunt& b) { ranges(b, 9); }, {D(4, 1), R(6, 0)},
         [](Bunt&) {
             // With two out the play at the plate gives way to 22, and the third out is made
             // there.
             EXPECT_EQ(status->play_code, 22);
             EXPECT_EQ(status->outs, 3);
         }},
        {"row 1: unknown result", 1, 0, 0, 1, 1, nullptr, {},
         [](Bunt& b) {
             EXPECT_EQ(b.lines(), (std::vector<std::string>{"........Dunmore squares to bunt", "Unknown bunting result.",
                                                           "Play: 0  Position: 0"}));
             // The no-play row records no out and does not end the at-bat, but the sacrifice
             // attempt booked at the start stays.
             EXPECT_EQ(status->at_bat_continues, 1);
             attempts(b, 1, 0);
         }},
    });
}

}  // namespace
