// Pop-ups, strikeouts and line-drive outs through the fixture: the lines
// each variant prints, the tags, the bookings and the draws they make (the
// strict die holds exactly what a case may draw).

#include "game/engine/popups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/fake_manager.h"
#include "game/engine/booking.h"
#include "game/engine/dispatch.h"
#include "game/engine/table.h"
#include "support/harness.h"

using namespace gxtest;

namespace {

// A draw of the script: roll(n) = value, or d(n) = value.
struct Roll {
    // The two kinds count differently in these scripts: roll(n) values run from 0 to n - 1, d(n)
    // values from 1 to n. R(6, 0) and D(10, 10) are both end values.
    std::uint32_t n;
    std::uint32_t value;
    bool is_d = true;
};
Roll D(std::uint32_t n, std::uint32_t value) { return {n, value, true}; }
Roll R(std::uint32_t n, std::uint32_t value) { return {n, value, false}; }

// Outs made earlier in the inning, booked as the invariants expect.
void prior_outs(int n) {
    for (int i = 0; i < n; ++i) record_out(2);
    // The outs stay on the inning's count, but the play's own counters are cleared so the play
    // under test starts from nothing. That is why a test with two prior outs can still expect
    // play_outs to be 1.
    status->play_outs = 0;
    status->handled[2] = 0;
}

// Strikeouts the pitcher has had earlier in the game on split `split`,
// booked against a batter of the same split.
void prior_strikeouts(Fixture& fx, int split, int n) {
    // Pitcher and batter rise by the same n on the same side, which keeps the two teams' totals in
    // step. The strikeouts go to player 9 of the order, away from the batter whose own line the
    // tests read.
    PLAYER* pitcher = fx.pitcher();
    PLAYER* batter = fx.batting().player(9);
    (split ? pitcher->pstats_vs_left : pitcher->pstats_vs_right)->so() += n;
    (split ? batter->stats_vs_left : batter->stats_vs_right)->so() += n;
}

// One play per instance: each case builds a new one, so outs, runners, tags and leftover draws
// can't carry over from the row before.
struct Play {
    Fixture fx;
    gxtest::FakeManager manager;
    Play() {
        decision->batting_mode = kComputerManages;
        decision->fielding_mode = kComputerManages;
    }
    PLAYER* fielder(int p) { return fx.fielding().player(p); }
    // Runner k + 1 of the order on each base of the mask (bit 0 first).
    void runners(int mask, char letter = 'N') {
        // Base b gets player b + 1 of the order, so mask 5 puts player 2 on first and player 4 on
        // third.
        for (int base = 1; base <= 3; ++base)
            if (mask & (1 << (base - 1))) fx.put_runner(base, base + 1, letter);
    }
    // Appends to the die, so a test may call it several times to add shared and row-specific
    // draws. The calls must follow the order in which the play draws.
    void script(const std::vector<Roll>& draws) {
        for (const Roll& r : draws) {
            if (r.is_d) fx.die.push_d(r.n, r.value);
            else fx.die.push_roll(r.n, r.value);
        }
    }
    // The code and fielder go into status first because the routine takes no arguments. Runners,
    // prior outs and draws must be set up before this call, and the results are read after it.
    void run(void (*routine)(), int code, int p) {
        status->play_code = static_cast<std::int16_t>(code);
        status->play_fielder = static_cast<std::int16_t>(p);
        routine();
        // A draw left over means the play took a different branch from the one scripted, even if
        // its lines happen to match.
        EXPECT_TRUE(fx.die.empty()) << fx.die.left() << " draws left";
        fx.check();
    }
    bool said(const std::string& text) const { return fx.sink.has(text); }
    std::vector<std::string> lines() const { return fx.sink.texts(); }
    // Returns an empty string when nothing was printed, so a silent play fails the comparison
    // instead of reading the front of an empty vector.
    std::string first() const { return fx.sink.lines.empty() ? "" : fx.sink.lines.front().text; }
    // A null scoresheet reads as an empty string, since building a std::string from a null pointer
    // is undefined.
    std::string cell() const { return current_batter->scoresheet ? current_batter->scoresheet : ""; }
};

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + " | ";
    return out;
}

// ---- pop-ups ---------------------------------------------------------

TEST(PopUp, TagPutoutAndMarkByFielder) {
    // Indexed by fielding position 1 to 9; slot 0 is a filler so that no offset is needed.
    const char* under[10] = {"", "the pitcher Marrick is under it", "the catcher Selden is under it",
                             "the first baseman Ulbright is under it", "the second baseman Norcott is under it",
                             "the third baseman Vantrees is under it", "the shortstop Ibbet is under it",
                             "the left fielder Greaves is under it", "the center fielder Kestler is under it",
                             "the right fielder Yarrow is under it"};
    for (int p = 1; p <= 9; ++p) {
        Play c;
        // Bases empty: a corner infielder's ball may be a scene first.
        if (p >= 3 && p <= 6) c.script({D(10, 8)});
        // A 4 here picks "He popped him up", which has no follow-up draw, so the same three lines
        // serve every fielder.
        c.script({R(6, 4)});
        // Only the catcher draws again, for the business with his mask; a 5 adds no line, as the
        // expected three lines show.
        if (p == 2) c.script({R(7, 5)});
        c.run(narrate_pop_up, 15, p);
        SCOPED_TRACE(p);
        EXPECT_EQ(c.lines(), (std::vector<std::string>{"He popped him up", under[p], "and he makes the catch"}));
        EXPECT_EQ(c.fx.sink.lines[0].kind, TellKind::first);
        EXPECT_EQ(c.fx.sink.lines[1].kind, TellKind::cont);
        // The catcher's pop-up has a tag of its own; the other eight carry their position number,
        // such as [PO6] for the shortstop.
        EXPECT_EQ(c.fx.sink.tags, std::vector<std::string>{p == 2 ? "[Catcher's ERA check]" : "[PO" + std::to_string(p) + "]"});
        EXPECT_EQ(status->outs, 1);
        EXPECT_EQ(c.fielder(p)->fstats->po(), 1);
        EXPECT_EQ(status->handled[p], 1);
        EXPECT_EQ(c.fx.batter()->stats->ab(), 1);
        EXPECT_EQ(c.cell(), "#");
    }
}

struct InfieldFlyRow {
    // Earlier outs in the inning, booked through prior_outs before the runners are placed.
    int outs;
    int mask;
    int p;
    int d10;  // two outs: the "this should do it" draw; 0 none
    bool infield_fly;
    bool should_do_it;
};

// Masks 3 and 7 bring the call with none or one out, while 1, 2 and 6 do not, since both first and
// second must be occupied. The fielder matters too: the pitcher and catcher rows with mask 3
// expect no call, but the right fielder's row with the bases loaded does.
TEST(PopUp, InfieldFlyOnlyWithFirstAndSecondAndFewerThanTwoOut) {
    const std::vector<InfieldFlyRow> rows = {
        {0, 3, 6, 0, true, false},  {1, 3, 3, 0, true, false},   {1, 7, 9, 0, true, false},
        {0, 7, 4, 0, true, false},  {2, 3, 6, 7, false, true},   {2, 7, 5, 6, false, false},
        {0, 1, 6, 0, false, false}, {0, 2, 6, 0, false, false},  {0, 6, 4, 0, false, false},
        {0, 3, 2, 0, false, false}, {1, 3, 1, 0, false, false},  {2, 0, 8, 10, false, true},
    };
    for (const InfieldFlyRow& row : rows) {
        Play c;
        prior_outs(row.outs);
        c.runners(row.mask);
        c.script({R(6, 1)});
        // Queued only for the two-out rows. A 7 or a 10 brings the "this should do it" line and a
        // 6 does not, so the rows sit on both sides of the limit.
        if (row.d10) c.script({D(10, static_cast<std::uint32_t>(row.d10))});
        if (row.p == 2) c.script({R(7, 6)});
        // Slot 0 is null so that the array takes the same base numbers as Base. It is filled
        // before the play to show afterwards that nobody advanced or was removed.
        PLAYER* before[4] = {nullptr, Base[1]->player, Base[2]->player, Base[3]->player};
        c.run(narrate_pop_up, 15, row.p);
        SCOPED_TRACE("outs " + std::to_string(row.outs) + " bases " + std::to_string(row.mask) + " fielder " +
                     std::to_string(row.p) + ": " + joined(c.lines()));
        EXPECT_EQ(c.said("the infield fly rule is in effect"), row.infield_fly);
        EXPECT_EQ(c.said("Orvell is out"), row.infield_fly);
        EXPECT_EQ(c.said("this should do it"), row.should_do_it);
        for (int base = 1; base <= 3; ++base) EXPECT_EQ(Base[base]->player, before[base]) << base;
        EXPECT_EQ(status->outs, row.outs + 1);
        // Stays at 1 even with two prior outs, because prior_outs cleared the play's counter.
        EXPECT_EQ(status->play_outs, 1);
    }
}

struct VariantRow {
    const char* label;
    // Who catches the ball also decides which draws come first: with the bases empty, positions 3
    // to 6 draw a d(10) before the opening line.
    int p;
    int mask;
    std::vector<Roll> draws;
    std::vector<std::string> lines;  // the play's lines, in order
};

// A scene on 9 or 10 replaces the ordinary pop-up, so those rows script one draw and no roll(6).
// With a runner on, or with an outfielder, the d(10) is not scripted at all. Otherwise roll(6)
// picks the opening, and openings 2, 3 and 5 take a further d(10), where a 10 adds extra lines.
// The catcher's roll(7) comes last: 3 adds three lines, 6 adds none.
TEST(PopUp, Variants) {
    const std::vector<VariantRow> rows = {
        {"behind third", 5, 0, {D(10, 9)},
         {"Pop fly behind third base", "Vantrees and Ibbet are giving chase", "it's going to be a tough play",
          "the third baseman Vantrees might get there", "he makes an over the shoulder catch",
          "and the crowd goes wild"}},
        {"behind third to the shortstop", 6, 0, {D(10, 10)},
         {"Pop fly behind third base", "Vantrees and Ibbet are giving chase", "it's going to be a tough play",
          "the shortstop Ibbet might get there", "he makes an over the shoulder catch", "and the crowd goes wild"}},
        {"foul on the right side", 3, 0, {D(10, 9)},
         {"Pop foul on the right side", "there might be a play", "Ulbright is chasing it down the line",
          "here comes Norcott", "and the first baseman Ulbright makes the catch"}},
        {"foul on the right side to the second baseman", 4, 0, {D(10, 10)},
         {"Pop foul on the right side", "there might be a play", "Ulbright is chasing it down the line",
          "here comes Norcott", "and the second baseman Norcott makes the catch"}},
        {"third baseman, 8: ordinary", 5, 0, {D(10, 8), R(6, 0)},
         {"A major league pop fly", "the third baseman Vantrees is under it", "and he makes the catch"}},
        {"runner on: no scene", 5, 4, {R(6, 1)},
         {"A towering pop fly", "the third baseman Vantrees is under it", "and he makes the catch"}},
        {"outfielder: no scene", 7, 0, {R(6, 1)},
         {"A towering pop fly", "the left fielder Greaves is under it", "and he makes the catch"}},
        {"under this one, 9", 8, 0, {R(6, 2), D(10, 9)},
         {"You might say he got under this one", "the center fielder Kestler is under it", "and he makes the catch"}},
        {"under this one, 10", 8, 0, {R(6, 2), D(10, 10)},
         {"You might say he got under this one", "it may go into orbit", "but just in case...",
          "the center fielder Kestler is under it", "and he makes the catch"}},
        {"jammed, 9", 1, 0, {R(6, 3), D(10, 9)},
         {"Marrick jammed him", "he pops it up", "the pitcher Marrick is under it", "and he makes the catch"}},
        {"jammed, 10", 1, 0, {R(6, 3), D(10, 10)},
         {"Marrick jammed him", "he pops it up", "Orvell tries to break his bat", "and fails",
          "the pitcher Marrick is under it", "and he makes the catch"}},
        {"pop fly, 10", 9, 0, {R(6, 5), D(10, 10)},
         {"Pop fly", "Orvell throws his bat in disgust", "the right fielder Yarrow is under it",
          "and he makes the catch"}},
        {"pop fly, 9", 9, 0, {R(6, 5), D(10, 9)},
         {"Pop fly", "the right fielder Yarrow is under it", "and he makes the catch"}},
        {"mask 0", 2, 0, {R(6, 4), R(7, 0)},
         {"He popped him up", "the catcher Selden is under it", "he flips his mask aside", "and he makes the catch"}},
        {"mask 1", 2, 0, {R(6, 4), R(7, 1)},
         {"He popped him up", "the catcher Selden is under it", "off with the mask", "and he makes the catch"}},
        {"mask 2", 2, 0, {R(6, 4), R(7, 2)},
         {"He popped him up", "the catcher Selden is under it", "he throws his mask away", "and he makes the catch"}},
        {"mask 3", 2, 0, {R(6, 4), R(7, 3)},
         {"He popped him up", "the catcher Selden is under it", "it's back near the screen", "it may be out of play",
          "it's coming back towards him", "and he makes the catch"}},
        {"mask 4", 2, 0, {R(6, 4), R(7, 4)},
         {"He popped him up", "the catcher Selden is under it", "he drops his mask", "and he makes the catch"}},
        {"mask 6", 2, 0, {R(6, 4), R(7, 6)},
         {"He popped him up", "the catcher Selden is under it", "and he makes the catch"}},
    };
    for (const VariantRow& row : rows) {
        Play c;
        c.runners(row.mask);
        c.script(row.draws);
        c.run(narrate_pop_up, 15, row.p);
        // The whole list is compared, so an extra line, a missing one or a changed order fails the
        // row.
        EXPECT_EQ(c.lines(), row.lines) << row.label;
    }
}

TEST(PopUp, SceneDetailsByHalfSeasonAndHomeRuns) {
    {
        Play c;  // the home crowd is quiet when the home team pops up
        // In the bottom half the home team bats. The same draw and fielder in the top half would
        // end with the crowd line, so the catch being last shows that it was left out.
        c.fx.set_half(kHalfBottom, 1);
        c.script({D(10, 9)});
        c.run(narrate_pop_up, 15, 6);
        EXPECT_EQ(c.fx.sink.lines.back().text, "he makes an over the shoulder catch");
    }
    {
        Play c;  // a card of 1960 stays on the ground
        // The draws match the "under this one, 10" row of the variants, which does print the orbit
        // line; the season is the only thing changed.
        c.fx.batter()->facts->season() = 85;
        c.script({R(6, 2), D(10, 10)});
        c.run(narrate_pop_up, 15, 8);
        EXPECT_FALSE(c.said("it may go into orbit"));
    }
    // The two values straddle the limit: with 22 homers he only tries to break his bat, with 23 he
    // breaks it. Both use the same draws, so the count alone decides.
    for (int homers : {22, 23}) {
        Play c;
        c.fx.batter()->mlstats->hr() = static_cast<std::int8_t>(homers);
        c.script({R(6, 3), D(10, 10)});
        c.run(narrate_pop_up, 15, 1);
        EXPECT_EQ(c.said("Orvell breaks his bat in disgust"), homers > 22) << homers;
        EXPECT_EQ(c.said("Orvell tries to break his bat"), homers <= 22) << homers;
    }
}

// The remark takes up to two draws after the catch, and only for a knuckleball pitcher. A d(10) of
// 7 ends it; from 8 up a d(3) picks one of three remarks. The first row scripts no draw, so an
// ordinary pitcher must not ask for one.
TEST(PopUp, KnuckleballRemark) {
    struct Row {
        bool knuckler;
        std::vector<Roll> draws;
        std::vector<std::string> remark;
    };
    const std::vector<Row> rows = {
        {false, {}, {}},
        {true, {D(10, 7)}, {}},
        {true, {D(10, 8), D(3, 1)}, {"that knuckleball will get 'em every time"}},
        {true, {D(10, 10), D(3, 2)}, {"even though you know you should", "you just can't wait for that knuckler"}},
        {true, {D(10, 9), D(3, 3)}, {"hitting the knuckleball", "is like playing catch on a trampoline"}},
    };
    for (const Row& row : rows) {
        Play c;
        pitcher_now_pitching->knuckleballer = row.knuckler;
        c.script({R(6, 4)});
        // Follows the opening roll because the remark is drawn after the catch has been told.
        c.script(row.draws);
        c.run(narrate_pop_up, 15, 7);
        std::vector<std::string> want = {"He popped him up", "the left fielder Greaves is under it", "and he makes the catch"};
        want.insert(want.end(), row.remark.begin(), row.remark.end());
        EXPECT_EQ(c.lines(), want);
    }
}

// One runner going back takes a roll(3) for the wording, while two runners share a fixed line with
// no draw. Without the hit and run nothing is added, so the catch remains the last line.
TEST(PopUp, RunnersReturnOnTheHitAndRun) {
    struct Row {
        int mask;
        int hit_and_run;
        std::vector<Roll> draws;
        const char* line;  // last line
    };
    for (const Row& row : {Row{1, 1, {R(3, 2)}, "Tamsin has to retreat to first"},
                           Row{3, 1, {}, "the runners return to first and second"},
                           Row{1, 0, {}, "and he makes the catch"}}) {
        Play c;
        c.runners(row.mask);
        status->hit_and_run = static_cast<std::uint8_t>(row.hit_and_run);
        c.script({R(6, 4)});
        c.script(row.draws);
        c.run(narrate_pop_up, 15, 4);
        EXPECT_EQ(c.fx.sink.lines.back().text, row.line);
        // The retreat is narration only: the runner on first is still player 2 of the order.
        EXPECT_EQ(Base[1]->player, c.fx.batting().player(2));
        EXPECT_EQ(c.fx.sink.tags, std::vector<std::string>{"[PO4]"});
    }
}

// ---- strikeouts ------------------------------------------------------

struct DroppedRow {
    // Scenes 0 and 3 share one text, so four rolls give three different stories.
    int scene;  // roll(4)
    std::vector<std::string> lines;
};

// Only a 30 on the d(30) lets the third strike get away, and that die is thrown only with the
// bases empty. The roll(4) then picks the scene, and the closing d(2) picks the wording of the
// strikeout count.
TEST(Strikeout, DroppedThirdStrikeWithTheBasesEmpty) {
    const std::vector<DroppedRow> rows = {
        {0, {"Big swing and a miss", "the ball gets away from the catcher Selden", "Orvell heads for first",
             "Selden retrieves the ball", "he throws to first in plenty of time"}},
        {3, {"Big swing and a miss", "the ball gets away from the catcher Selden", "Orvell heads for first",
             "Selden retrieves the ball", "he throws to first in plenty of time"}},
        {1, {"The ball's in the dirt", "Orvell swings anyway ... that's strike three",
             "the catcher Selden can't find it", "Orvell breaks down the first base line",
             "Selden finds it ... and throws him out"}},
        {2, {"Orvell takes a half swing", "the umpire rings up strike three", "the catcher Selden drops it",
             "they're yelling at Orvell to run", "he finally gets the message", "Selden is chasing him",
             "Selden gives up and tosses to first for the out"}},
    };
    for (const DroppedRow& row : rows) {
        Play c;
        c.script({D(30, 30), R(4, static_cast<std::uint32_t>(row.scene)), D(2, 1)});
        c.run(narrate_strikeout, 80, 0);
        std::vector<std::string> want = row.lines;
        want.push_back("strikeout number 1 for Marrick");
        SCOPED_TRACE(row.scene);
        EXPECT_EQ(c.lines(), want);
        // The out is made at first, so the first baseman gets the putout and the catcher an
        // assist. Both count as having handled the ball, yet the only tag is the strikeout's.
        EXPECT_EQ(c.fielder(3)->fstats->po(), 1);
        EXPECT_EQ(c.fielder(2)->fstats->po(), 0);
        EXPECT_EQ(c.fielder(2)->fstats->a(), 1);
        EXPECT_EQ(status->handled[2], 1);
        EXPECT_EQ(status->handled[3], 1);
        EXPECT_EQ(c.fx.sink.tags, std::vector<std::string>{"[K]"});
        EXPECT_EQ(status->outs, 1);
    }
}

// The counterpart of the dropped third strike: 29 is just short of it, and with any runner on the
// d(30) is not drawn. The catcher then keeps the putout, and the first baseman must have neither
// putout nor a handled ball.
TEST(Strikeout, CatchersPutoutOtherwise) {
    struct Row {
        const char* label;
        int mask;
        std::vector<Roll> draws;
    };
    for (const Row& row : {Row{"bases empty, 29", 0, {D(30, 29), R(15, 0), D(2, 1)}},
                           Row{"runner on: no d30", 1, {R(15, 0), D(2, 1)}},
                           Row{"bases loaded: no d30", 7, {R(15, 0), D(2, 1)}}}) {
        Play c;
        c.runners(row.mask);
        c.script(row.draws);
        c.run(narrate_strikeout, 80, 0);
        SCOPED_TRACE(row.label);
        EXPECT_EQ(c.first(), "Swing and a miss");
        EXPECT_EQ(c.fielder(2)->fstats->po(), 1);
        EXPECT_EQ(c.fielder(2)->fstats->a(), 0);
        EXPECT_EQ(c.fielder(3)->fstats->po(), 0);
        EXPECT_EQ(status->handled[3], 0);
        // One strikeout is booked three ways: against the batter, for the pitcher, and as an
        // at-bat.
        EXPECT_EQ(c.fx.batter()->stats->so(), 1);
        EXPECT_EQ(c.fx.pitcher()->pstats->so(), 1);
        EXPECT_EQ(c.fx.batter()->stats->ab(), 1);
        EXPECT_EQ(c.cell(), "#");
        EXPECT_EQ(c.fx.sink.tags, std::vector<std::string>{"[K]"});
    }
}

struct SceneRow {
    const char* label;
    int mask;
    int outs;
    // Changes scenes 11 and 12 only; in scene 11 it also brings a d(10) that other pitchers do not
    // draw.
    bool knuckler;
    std::vector<Roll> draws;  // after the d30 of an empty base path
    std::vector<std::string> lines;  // before the strikeout count
};

// Covers all fifteen values of the roll(15), and where a scene draws again, values on each side of
// its limit, such as 6 and 7 for scene 2. Scene 10 from 8 up also looks at the bases: the batter
// is tagged out if the bases are empty or two are out. With a runner on first and one out he is
// simply called out, as a batter can't run on a dropped third strike then.
TEST(Strikeout, Scenes) {
    const std::vector<SceneRow> rows = {
        {"0", 1, 0, false, {R(15, 0)}, {"Swing and a miss", "strike three"}},
        {"1", 1, 0, false, {R(15, 1)}, {"On the corner...strike three"}},
        {"2, 6", 1, 0, false, {R(15, 2), D(10, 6)},
         {"Marrick pulls the string", "and Orvell is way out in front of it", "strike three"}},
        {"2, 7", 1, 0, false, {R(15, 2), D(10, 7)},
         {"Check swing", "the catcher appeals", "and he's out of there...strike three"}},
        {"3", 1, 0, false, {R(15, 3)}, {"A mighty swing", "but he gets nothing but air", "he struck him out"}},
        {"4", 1, 0, false, {R(15, 4)}, {"At the knees...strike three"}},
        {"5, 8", 1, 0, false, {R(15, 5), D(10, 8)}, {"He froze him with a curve ball", "he struck him out"}},
        {"5, 9", 1, 0, false, {R(15, 5), D(10, 9)},
         {"He froze him with a curve ball", "you should have seen his knees buckle", "he struck him out"}},
        {"6", 1, 0, false, {R(15, 6)}, {"Got him ", "strike three"}},
        {"7, 8", 1, 0, false, {R(15, 7), D(10, 8)}, {"Right down main street", "Orvell takes strike three"}},
        {"7, 7", 1, 0, false, {R(15, 7), D(10, 7)}, {"Orvell tries to hold up", "but he went too far"}},
        {"8, 19", 1, 0, false, {R(15, 8), D(20, 19)}, {"Strike three", "Orvell strikes out"}},
        {"8, 20", 1, 0, false, {R(15, 8), D(20, 20)},
         {"And it's one", "two", "three strikes you're out", "at the ol' ball game"}},
        {"9, 5", 1, 0, false, {R(15, 9), D(10, 5)}, {"Marrick hits the corner", "and Orvell hits the bench"}},
        {"9, 6", 1, 0, false, {R(15, 9), D(10, 6)}, {"Too close to take", "and he shouldn't have", "strike three"}},
        {"10, 7", 1, 0, false, {R(15, 10), D(10, 7)}, {"He paints the corner for strike three", "Orvell is out of there"}},
        {"10, 8, bases empty", 0, 0, false, {R(15, 10), D(10, 8)},
         {"The balls in the dirt", "Orvell swings anyway ... that's strike three", "the catcher Selden picks it up",
          "he tags Orvell for the out"}},
        {"10, 8, runner on, two outs", 1, 2, false, {R(15, 10), D(10, 8)},
         {"The balls in the dirt", "Orvell swings anyway ... that's strike three", "the catcher Selden picks it up",
          "he tags Orvell for the out"}},
        {"10, 10, runner on, one out", 1, 1, false, {R(15, 10), D(10, 10)}, {"Steeerike Three", "that's all for Orvell"}},
        {"11", 1, 0, false, {R(15, 11)}, {"The heater", "swing and a miss...strike three"}},
        {"11, knuckler, 9", 1, 0, true, {R(15, 11), D(10, 9)},
         {"He throws the floater", "Orvell swings and misses", "and the pitch crosses the plate",
          "that's strike three"}},
        {"11, knuckler, 10", 1, 0, true, {R(15, 11), D(10, 10)},
         {"He throws the floater", "Orvell swings and misses", "and the pitch crosses the plate",
          "that's strike three", "there's something about a 47 mph 'fastball'", "that drives people crazy"}},
        {"12", 1, 0, false, {R(15, 12)}, {"The fastball", "strike three", "and Orvell can't catch up with it"}},
        {"12, knuckler", 1, 0, true, {R(15, 12)},
         {"A knuckleball", "Orvell swings and misses", "if Marrick doesn't know where it's going",
          "that's strike three", "how do you expect Orvell to"}},
        {"13", 1, 0, false, {R(15, 13)}, {"Got him looking"}},
        {"14", 1, 0, false, {R(15, 14)}, {"Called strike three"}},
    };
    for (const SceneRow& row : rows) {
        Play c;
        prior_outs(row.outs);
        c.runners(row.mask);
        pitcher_now_pitching->knuckleballer = row.knuckler;
        // Any value below 30 would do; it keeps the dropped third strike out of the way so that
        // the roll(15) is reached.
        if (row.mask == 0) c.script({D(30, 1)});
        c.script(row.draws);
        c.script({D(2, 1)});
        // Read before the play so that the check measures this play alone, whatever prior_outs has
        // booked through record_out(2).
        const int putouts = c.fielder(2)->fstats->po();
        c.run(narrate_strikeout, 80, 0);
        std::vector<std::string> want = row.lines;
        want.push_back("strikeout number 1 for Marrick");
        EXPECT_EQ(c.lines(), want) << row.label;
        // The tag-out of scene 10 is the catcher's putout too.
        EXPECT_EQ(c.fielder(2)->fstats->po(), putouts + 1) << row.label;
        EXPECT_EQ(c.fielder(3)->fstats->po(), 0) << row.label;
        EXPECT_EQ(status->outs, row.outs + 1) << row.label;
    }
}

struct CountRow {
    // Added to the pitcher's line against left-handed batters, with right going to the other
    // split; the announced number is the sum of both plus the new one.
    int left;   // earlier strikeouts by split
    int right;
    std::vector<Roll> draws;
    const char* line;
};

// With 3 and 2 earlier strikeouts the new one is 3 + 2 + 1 = 6, "sixth". Up to ten a d(2) chooses
// between the ordinal on 2 and the plain number on 1. From eleven on there is no draw, so the 6
// and 4 row scripts none and expects "number 11".
TEST(Strikeout, OrdinalLineOnlyUpToTen) {
    const std::vector<CountRow> rows = {
        {0, 0, {D(2, 2)}, "Marrick's first strikeout"},
        {0, 0, {D(2, 1)}, "strikeout number 1 for Marrick"},
        {3, 2, {D(2, 2)}, "Marrick's sixth strikeout"},
        {5, 4, {D(2, 2)}, "Marrick's tenth strikeout"},
        {0, 9, {D(2, 1)}, "strikeout number 10 for Marrick"},
        {6, 4, {}, "strikeout number 11 for Marrick"},
        {12, 0, {}, "strikeout number 13 for Marrick"},
    };
    for (const CountRow& row : rows) {
        Play c;
        prior_strikeouts(c.fx, 1, row.left);
        prior_strikeouts(c.fx, 0, row.right);
        // A runner on first rules out the d(30), and scene 13 has no second draw, so the only
        // draws that vary are those for the count.
        c.runners(1);
        c.script({R(15, 13)});
        c.script(row.draws);
        c.run(narrate_strikeout, 80, 0);
        EXPECT_EQ(c.fx.sink.lines.back().text, row.line);
        EXPECT_EQ(c.fx.sink.lines.back().kind, TellKind::cont);
    }
}

// The hit and run with a batter who cannot make contact: the real
// strikeout, then the kernel's mark; with the third out nobody runs.
TEST(Strikeout, OnTheHitAndRunTheKernelMarksAfterTheStrikeout) {
    Play c;
    // The table's routine takes an int and narrate_strikeout takes nothing, so the lambda drops
    // the argument. The strikeout is thus reached through the table, as the resolver calls it.
    gxtest::ScopedRoutine real(Routine::narrate_strikeout, [](int) { narrate_strikeout(); });
    prior_outs(2);
    c.runners(1);
    status->hit_and_run = 1;
    // A zero here makes the batter one who can't make contact, which turns the hit and run into a
    // strikeout.
    c.fx.batter()->facts->hit_and_run() = 0;
    // Set by hand because this test calls the resolver directly and not through run(); the
    // empty-die and fixture checks are repeated below for the same reason.
    status->play_code = 80;
    c.script({R(15, 14), D(2, 1)});
    resolve_hit_and_run_play();
    EXPECT_TRUE(c.fx.die.empty());
    c.fx.check();
    // The strikeout leaves "#" as it does elsewhere, and the hit and run adds "K|" after it. The
    // reverse order would mean that the mark was made before the out was booked.
    EXPECT_EQ(c.cell(), "#K|");
    EXPECT_EQ(status->outs, 3);
    EXPECT_EQ(c.first(), "Called strike three");
    EXPECT_EQ(c.fx.sink.tags, std::vector<std::string>{"[K]"});
    EXPECT_EQ(c.fx.batter()->stats->abhr(), 1);
}

// ---- line drives -----------------------------------------------------

TEST(LineDrive, LinesTagAndPutout) {
    struct Row {
        int p;
        int d2;
        const char* second;
    };
    for (const Row& row : {Row{6, 1, "snared by the shortstop Ibbet"}, Row{6, 2, "right at the shortstop Ibbet"},
                           Row{1, 1, "snared by the pitcher Marrick"}, Row{9, 2, "right at the right fielder Yarrow"}}) {
        Play c;
        c.script({D(2, static_cast<std::uint32_t>(row.d2))});
        c.run(narrate_line_drive_out, 18, row.p);
        EXPECT_EQ(c.lines(), (std::vector<std::string>{"Line drive", row.second}));
        EXPECT_EQ(c.fx.sink.tags, std::vector<std::string>{"[LD" + std::to_string(row.p) + "]"});
        EXPECT_EQ(c.fielder(row.p)->fstats->po(), 1);
        EXPECT_EQ(c.cell(), "#");
        EXPECT_EQ(status->outs, 1);
    }
}

// The throw after the runner is worth making only while the inning is alive. With none out the two
// outs of the play make 2, and with one out they make 3. With two out the catch ends the inning,
// so no d(10) is scripted and no throw is told.
TEST(LineDrive, DoubledOffCheckOnlyBeforeTheThirdOut) {
    struct Row {
        const char* label;
        int outs;
        std::vector<Roll> draws;  // after the d2
        std::vector<std::string> after;  // lines after the catch
        int outs_after;
    };
    // A runner 'A' on first is off with the pitch: a sure out on the throw.
    const std::vector<Row> rows = {
        {"no outs", 0, {D(10, 10)}, {"trying for first base", "Tamsin is DOUBLED OFF first base"}, 2},
        {"one out", 1, {D(10, 4)}, {"trying for first base", "Tamsin is DOUBLED OFF first base"}, 3},
        {"the third out", 2, {}, {}, 3},
    };
    for (const Row& row : rows) {
        Play c;
        prior_outs(row.outs);
        // The letter passed here replaces the default 'N'. With it both a 10 and a 4 on the d(10)
        // double the runner off.
        c.runners(1, 'A');
        c.script({D(2, 1)});
        c.script(row.draws);
        c.run(narrate_line_drive_out, 18, 6);
        std::vector<std::string> want = {"Line drive", "snared by the shortstop Ibbet"};
        want.insert(want.end(), row.after.begin(), row.after.end());
        SCOPED_TRACE(row.label);
        EXPECT_EQ(c.lines(), want);
        EXPECT_EQ(status->outs, row.outs_after);
        // An empty list of later lines means that no throw was made, so the runner must still be
        // on first; in the other rows the base must have been cleared.
        EXPECT_EQ(Base[1]->player != nullptr, row.after.empty());
    }
}

}  // namespace
