// Walks, hit batsmen, infield hits and singles through the play dispatch:
// where the runners end, the counters each play books, the walk's number,
// the big turn, the plays that rewrite their code and fielder, every scene
// of the roll tables, and a sweep over bases, outs and seeds.

#include "game/engine/singles.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/engine/walks.h"
#include "single_play.h"
#include "platform/random.h"

using namespace gxtest;

namespace {

using Draws = std::vector<std::pair<int, int>>;

// Slots of the batting order: the batter is 1, the runner first put on
// base b is b + 1.
struct EdgeRow {
    // Passed through case_name to become the test's name in the Walks suite, so two rows need
    // different texts: gtest wants unique names.
    const char* what;
    int code;
    // Zero in the rows for walks and hit batsmen, which name no fielder.
    int fielder;
    // Bit mask as runners() reads it: 5 is 1 + 4, so first and third are taken, by slots 2 and 4.
    int bases;
    // Read from third down to first: in " A " the A belongs to the runner on second. A blank at an
    // occupied base becomes 'N', and the letter of an empty base is not looked at.
    const char* letters;
    int outs;
    // Values count from zero, so {8, 0} is the lowest face of an eight-sided die. An empty list
    // says that the play draws nothing.
    Draws draws;
    int after[3];  // slots on first, second, third (0 empty)
    int runs;
};

// A worked row: with mask 7 the runners are slots 2, 3 and 4. The walk puts the batter, slot 1, on
// first and pushes 2 to second and 3 to third, hence {1, 2, 3}. Slot 4 is on no base any more and
// accounts for the one run.
const EdgeRow kEdges[] = {
    {"walk, bases loaded: a run forced in", 85, 0, 7, "NNN", 0, {{8, 0}, {2, 0}}, {1, 2, 3}, 1},
    {"hit batsman, bases loaded: a run forced in", 84, 0, 7, "NNN", 0, {{4, 0}}, {1, 2, 3}, 1},
    {"walk, second and third: only the batter moves", 86, 0, 6, "NNN", 0, {{8, 0}, {2, 0}}, {1, 3, 4}, 0},
    {"hit batsman, second and third: only the batter moves", 84, 0, 6, "NNN", 0, {{4, 0}}, {1, 3, 4}, 0},
    {"intentional walk, first and third: the runner on first forced", 87, 0, 5, "NNN", 0, {}, {1, 2, 4}, 0},
    {"infield hit: aggressive runner on second takes open third", 103, 5, 2, " A ", 0, {{5, 0}}, {1, 0, 3}, 0},
    {"infield hit: aggressive runner on second held by the runner on third", 103, 5, 6, "NA ", 0, {{5, 0}}, {1, 3, 4}, 0},
    {"infield hit: aggressive runners on third and second both move", 103, 5, 6, "AA ", 0, {{5, 0}}, {1, 0, 3}, 1},
    {"infield hit: aggressive runner on first takes open second, no force", 103, 5, 1, "  A", 1, {{5, 0}}, {1, 2, 0}, 0},
    {"infield hit: runners on first and second forced up", 103, 5, 3, "NNN", 0, {{5, 0}}, {1, 2, 3}, 0},
    {"infield hit, two outs: every runner one base", 103, 5, 6, "NNN", 2, {{5, 0}}, {1, 0, 3}, 1},
    {"gap single, nobody thrown at: the batter on first", 106, 8, 1, "  C", 0, {{2, 0}}, {1, 2, 0}, 0},
    {"two-base single: runs from second and third, first to third", 108, 8, 7, "NNN", 0, {{2, 0}}, {1, 0, 2}, 2},
};

class Edges : public testing::TestWithParam<EdgeRow> {};

// The bases are compared as player pointers, so the test notices the wrong runner on a base as
// well as a base wrongly empty or full.
TEST_P(Edges, RunnersEndWhereThePlaySendsThem) {
    const EdgeRow& row = GetParam();
    SinglePlay p;
    // Must come before the play: prior_outs() books the outs on the shared status and then clears
    // play_outs and handled[2], so the play starts with none of its own.
    SinglePlay::prior_outs(row.outs);
    p.runners(row.bases, row.letters);
    p.script(row.draws);
    p.play(row.code, row.fielder);
    // runner(0) gives a null pointer, so a 0 in `after` demands an empty base and not merely skips
    // the check.
    for (int base = 1; base <= 3; ++base) EXPECT_EQ(p.on(base), p.runner(row.after[base - 1])) << "base " << base;
    EXPECT_EQ(status->play_runs, row.runs);
    // A script with draws left over means that the play rolled fewer dice than the row expects,
    // even if the runners ended in the right places.
    EXPECT_TRUE(p.fx.die.empty());
}

// The generator names each instance by its text, so a failure can be read without counting rows.
INSTANTIATE_TEST_SUITE_P(Walks, Edges, testing::ValuesIn(kEdges),
                         [](const testing::TestParamInfo<EdgeRow>& info) { return case_name(info.param.what); });

// The gap single with a runner thrown at: the batter takes second behind
// the throw only when the base is free after it.
TEST(GapSingle, BatterTakesSecondBehindAThrowWhenItIsFree) {
    struct Row {
        const char* what;
        int bases;
        const char* letters;
        // The base the batter must end on: 2 if the throw leaves second free, 1 if another runner
        // holds it.
        int batter_on;
    };
    // In the first row the runner from first is out at third, so second is empty and the batter
    // goes there. In the second row the runner from second is out at home, but the runner from
    // first has stopped on second, so the batter stays on first.
    const Row rows[] = {
        {"runner from first tries for third", 1, "  A", 2},
        {"runner from second tries home, runner from first holds on second", 3, " AC", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SinglePlay p;
        p.fx.fielding().player(8)->defense(8)->arm() = 12;  // every throw from center a sure out
        p.runners(row.bases, row.letters);
        // The d2 picks the scene, as for a gap single without a throw; the d10 is the extra roll
        // that comes with the throw. No d30 is scripted because a runner is on base.
        p.script({{2, 0}, {10, 0}});
        p.play(106, 8);
        // Shows that the throw took place, without which the batter's base would say nothing about
        // the rule under test.
        EXPECT_EQ(status->throw_made, 1);
        EXPECT_EQ(p.on(row.batter_on), p.fx.batter());
        // No outs were booked beforehand, so this one is the runner thrown at.
        EXPECT_EQ(status->outs, 1);
        EXPECT_TRUE(p.fx.die.empty());
    }
}

// What each walk and hit batsman books for the batter, the pitcher and the
// half inning's counters.
TEST(WalkCounters, EachFormBooksItsOwn) {
    struct Row {
        const char* what;
        int code;  // 0: book_walk after a pitch event's lines
        Draws draws;
        // The first three are checked for both batter and pitcher. free_passes is compared with
        // half_walks and trouble with fatigue_count, both on the shared status.
        int walks, iw, hb, free_passes, trouble;
        const char* tag;
    };
    // The intentional walk counts in walks as well as in iw, yet leaves half_walks and
    // fatigue_count at 0. The hit batsman is the reverse case: no walk in the statistics, but one
    // in half_walks and one in fatigue_count.
    const Row rows[] = {
        {"walk off the chart", 85, {{8, 1}, {2, 0}}, 1, 0, 0, 1, 1, "[W]"},
        {"walk off the card", 86, {{8, 1}, {2, 0}}, 1, 0, 0, 1, 1, "[W]"},
        {"intentional walk", 87, {}, 1, 1, 0, 0, 0, "[IW]"},
        {"ball four of a pitch event", 0, {}, 1, 0, 0, 1, 1, "[W]"},
        {"hit batsman", 84, {{4, 1}}, 0, 0, 1, 1, 1, "[HB]"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SinglePlay p;
        p.script(row.draws);
        if (row.code) {
            p.play(row.code, 0);
        } else {
            // Called directly, past narrate_play(), so the invariant check that play() would have
            // made has to follow here by hand.
            book_walk();
            p.fx.check();
        }
        PLAYER* batter = p.fx.batter();
        PLAYER* pitcher = p.fx.pitcher();
        EXPECT_EQ(bat(batter, [](const STATS& s) { return int(s.walks()); }), row.walks);
        EXPECT_EQ(bat(batter, [](const STATS& s) { return int(s.iw()); }), row.iw);
        EXPECT_EQ(bat(batter, [](const STATS& s) { return int(s.hb()); }), row.hb);
        // None of the forms is an at-bat for the batter, although each counts below as a batter
        // faced for the pitcher.
        EXPECT_EQ(bat(batter, [](const STATS& s) { return int(s.ab()); }), 0);
        EXPECT_EQ(pit(pitcher, [](const PSTATS& s) { return int(s.walks()); }), row.walks);
        EXPECT_EQ(pit(pitcher, [](const PSTATS& s) { return int(s.iw()); }), row.iw);
        EXPECT_EQ(pit(pitcher, [](const PSTATS& s) { return int(s.hb()); }), row.hb);
        EXPECT_EQ(pit(pitcher, [](const PSTATS& s) { return int(s.bf()); }), 1);
        EXPECT_EQ(status->half_walks, row.free_passes);
        EXPECT_EQ(status->fatigue_count, row.trouble);
        EXPECT_EQ(p.on(1), batter);
        EXPECT_EQ(p.tag(), row.tag);
        EXPECT_TRUE(p.fx.die.empty());
    }
}

// Walks the pitcher gave earlier in the game, booked on both sides: `left`
// against left-handed batters, `right` against right-handed ones.
void earlier_walks(SinglePlay& p, int left, int right) {
    PLAYER* pitcher = p.fx.pitcher();
    // Batters faced are set to the same number as the walks, so that no split shows more walks
    // than batters.
    pitcher->pstats_vs_left->walks() = static_cast<std::uint8_t>(left);
    pitcher->pstats_vs_left->bf() = static_cast<std::uint16_t>(left);
    pitcher->pstats_vs_right->walks() = static_cast<std::uint8_t>(right);
    pitcher->pstats_vs_right->bf() = static_cast<std::uint16_t>(right);
    // The batting side's share goes as one sum to slot 9, so that both teams' totals agree. Slot
    // 1, who is at bat, keeps a clean line and his own walk is the next one counted.
    p.fx.batting().player(9)->stats_vs_right->walks() = static_cast<std::uint8_t>(left + right);
}

TEST(WalkNumbering, OrdinalOnlyUpToTenWalksOverBothSplits) {
    struct Row {
        const char* what;
        int code;
        // Walks already given in each split. The number announced is left + right + 1, the walk of
        // this play included.
        int left, right;
        Draws draws;
        const char* line;
    };
    // With 5 + 4 walks before, this is the tenth and a d2 still chooses the wording: 0 gives "walk
    // number 10", 1 gives "the tenth walk". With 5 + 5 before it is the eleventh and the d2 is not
    // rolled at all, which is why those rows script the d8 alone. The 10 + 0 row gives the same
    // number from a single split.
    const Row rows[] = {
        {"first walk, ordinal face", 85, 0, 0, {{8, 0}, {2, 1}}, "the first walk off {P}"},
        {"tenth walk, counted face", 85, 5, 4, {{8, 0}, {2, 0}}, "walk number 10 off {P}"},
        {"tenth walk, ordinal face", 86, 4, 5, {{8, 0}, {2, 1}}, "the tenth walk off {P}"},
        {"eleventh walk: no choice", 85, 5, 5, {{8, 0}}, "walk number 11 off {P}"},
        {"eleventh walk, all in one split", 85, 10, 0, {{8, 0}}, "walk number 11 off {P}"},
        {"intentional walk: always counted", 87, 2, 2, {}, "walk number 5 off {P}"},
        {"ball four of a pitch event: always counted", 0, 1, 1, {}, "walk number 3 off {P}"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SinglePlay p;
        // Has to precede the play, since the play reads these totals to number its own walk.
        earlier_walks(p, row.left, row.right);
        p.script(row.draws);
        if (row.code) {
            p.play(row.code, 0);
        } else {
            book_walk();
            p.fx.check();
        }
        // said() fills in the names itself; the second fill() only shows the expected line in the
        // failure message.
        EXPECT_TRUE(p.said(row.line)) << p.fill(row.line);
        EXPECT_TRUE(p.fx.die.empty());
    }
}

// The big turn: only with the bases empty and d30 of 30; it replaces the
// batter's line, and he stays on first.
TEST(BigTurn, ReplacesTheBattersLine) {
    struct Row {
        const char* what;
        int code;
        int bases;
        Draws draws;
        bool turn;
    };
    // With the bases empty the d30 comes first, then the scene's die, a d3 for code 105 and a d2
    // for 106. The value 29 is a roll of 30 and adds one more d3 for the turn; 28 is a roll of 29
    // and adds nothing. Mask 4, a runner on third alone, is enough to drop the d30.
    const Row rows[] = {
        {"single through, d30 30", 105, 0, {{30, 29}, {3, 0}, {3, 0}}, true},
        {"single through, d30 29", 105, 0, {{30, 28}, {3, 0}}, false},
        {"gap single, d30 30", 106, 0, {{30, 29}, {2, 0}, {3, 2}}, true},
        {"gap single, d30 1", 106, 0, {{30, 0}, {2, 0}}, false},
        {"single through, runner on: no d30", 105, 4, {{3, 0}}, false},
        {"gap single, runner on: no d30", 106, 4, {{2, 0}}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SinglePlay p;
        p.runners(row.bases);
        p.script(row.draws);
        p.play(row.code, 7);
        // The two lines exclude each other, so each row checks that one was spoken and that the
        // other was not.
        EXPECT_EQ(p.said("{B} takes a big turn"), row.turn);
        EXPECT_EQ(p.said("{B} is 1 for 1"), !row.turn);
        EXPECT_EQ(p.on(1), p.fx.batter());
        EXPECT_TRUE(p.fx.die.empty());
    }
}

// Codes 130 and 131 by the entry fielder: the code and fielder they leave,
// the tag, the first line and the official-scoring flag.
TEST(RewrittenSingles, CodeFielderTagAndSceneByEntryFielder) {
    struct Row {
        int code;
        int fielder;
        Draws draws;
        // What the play leaves in status->play_code: 106 for an entry code of 130, and 105 for
        // 131.
        int code_after;
        int fielder_after;
        const char* tag;
        const char* first;  // "" no scene: the batter's safe line comes first
        int pending;
    };
    // For example, 130 to fielder 4 with a d3 of 1 ends as code 106 to fielder 8, tagged
    // [S8t/range check], with a scoring decision pending. The rows hold no d30 and no second scene
    // die though the bases are empty: the rewritten play does not roll the dice that codes 105 and
    // 106 roll when they are entered directly.
    const Row rows[] = {
        {130, 1, {{3, 0}}, 106, 8, "[S8t/range check]", "Smashed through the box", 0},
        {130, 2, {}, 106, 2, "[S2t/1B?]", "", 0},
        {130, 3, {}, 106, 9, "[S9t/1B?]", "Ground ball", 0},
        {130, 4, {{3, 1}}, 106, 8, "[S8t/range check]", "Line drive", 1},
        {130, 5, {}, 106, 5, "[S5t/1B?]", "", 0},
        {130, 6, {{3, 2}}, 106, 8, "[S8t/range check]", "Ground ball", 1},
        {130, 7, {}, 106, 7, "[S7t/1B?]", "", 0},
        {130, 8, {}, 106, 8, "[S8t/range check]", "", 0},
        {130, 9, {}, 106, 9, "[S9t/1B?]", "", 0},
        {131, 1, {}, 105, 1, "[S1?/range check]", "", 0},
        {131, 3, {{4, 0}}, 105, 9, "[S9?/range check]", "Bouncing ball down the first base line", 0},
        {131, 4, {}, 105, 4, "[S4?/range check]", "", 0},
        {131, 5, {{5, 0}}, 105, 7, "[S7?/range check]", "Ripped down the third base line", 0},
        {131, 6, {}, 105, 6, "[S6?/range check]", "", 0},
        {131, 8, {}, 105, 8, "[S8?/range check]", "", 0},
    };
    for (const Row& row : rows) {
        // The rows carry no text of their own; code and entry fielder together are unique and
        // serve as the label.
        SCOPED_TRACE(std::to_string(row.code) + " to " + std::to_string(row.fielder));
        SinglePlay p;
        p.script(row.draws);
        p.play(row.code, row.fielder);
        EXPECT_EQ(status->play_code, row.code_after);
        EXPECT_EQ(status->play_fielder, row.fielder_after);
        EXPECT_EQ(p.tag(), row.tag);
        // An empty `first` stands for a play without a scene, whose narration must then open with
        // the batter's safe line. Only that line needs fill(), as the first lines in these rows
        // hold no placeholders.
        EXPECT_EQ(p.first_line(), std::string(*row.first ? row.first : p.fill("{B} is SAFE at first base")));
        EXPECT_EQ(status->scoring_decision_pending, row.pending);
        EXPECT_TRUE(p.said("{B} is 1 for 1"));
        EXPECT_EQ(p.fx.batter()->stats->h(), 1);
        EXPECT_TRUE(p.fx.die.empty());
    }
}

// Every scene of every roll table, reached by the scripted die: the first
// line and one line further on.  The strict die proves the order and the
// faces of the draws.
struct SceneRow {
    // These plays run with the bases empty and no outs, so a row needs no fields for runners.
    int code;
    int fielder;
    // The scene's die, followed by any further dice that the chosen scene rolls; for codes 105 and
    // 106 the d30 of the big turn stands in front.
    Draws draws;
    // Compared whole with the first text of the narration, after the names are filled in.
    const char* first;
    const char* later;  // "" none
};

// Pairs of rows that differ in the last die show a choice inside one scene: code 84 with {4, 3}
// says "he escorts {B} to first" on a d10 value of 1 and "that will sting" on 2. The {30, 0}
// before most singles of codes 105 and 106 is a roll of 1, which declines the big turn and lets
// the ordinary scene stand.
const SceneRow kScenes[] = {
    // Walks.
    {85, 0, {{8, 0}, {2, 0}}, "Ball four...he's on", "walk number 1 off {P}"},
    {85, 0, {{8, 1}, {2, 0}}, "Just missed inside...ball four", ""},
    {85, 0, {{8, 2}, {2, 0}}, "Check swing", "he didn't go...ball four"},
    {85, 0, {{8, 3}, {2, 0}}, "Low", "he lost him"},
    {85, 0, {{8, 4}, {2, 0}}, "{B} looks at ball four", "he drew a walk"},
    {85, 0, {{8, 5}, {2, 0}}, "Way outside...ball four", ""},
    {85, 0, {{8, 6}, {10, 2}, {2, 0}}, "The pitch bears in on {B}", "but {B} is on with a walk"},
    {86, 0, {{8, 6}, {10, 3}, {2, 0}}, "In the dirt", "blocked nicely by {2}"},
    {86, 0, {{8, 7}, {2, 0}}, "Too close to take", "but it's a walk"},
    {87, 0, {}, "{B} is issued an intentional walk", "walk number 1 off {P}"},
    // Hit batsmen.
    {84, 0, {{4, 0}}, "The pitch bears in on {B}", "it plunks him on the back"},
    {84, 0, {{4, 1}}, "The pitch gets away from {P}", "but it finds {B}...he's on"},
    {84, 0, {{4, 2}}, "Way inside...", "it did"},
    {84, 0, {{4, 3}, {10, 1}}, "The pitch is down and in", "he escorts {B} to first"},
    {84, 0, {{4, 3}, {10, 2}}, "The pitch is down and in", "that will sting"},
    // Infield hits.
    {103, 5, {{5, 0}}, "A mighty swing", "the third baseman and the pitcher converge on it"},
    {103, 5, {{5, 1}}, "Slow roller", "the third baseman {5} grabs it"},
    {103, 4, {{5, 2}}, "Slow roller", "SAFE...{B} beat the throw"},
    {103, 1, {{5, 3}}, "{P} jammed him", "but he's never going to get {B}"},
    {103, 6, {{5, 4}}, "Ground ball", "the shortstop {6} plays it off his chest"},
    // Singles.
    {104, 7, {{5, 0}}, "A drive into left field...base hit", "{7} picks it up on the second bounce"},
    {104, 8, {{5, 1}, {10, 4}}, "Line drive", "he won't get it"},
    {104, 7, {{5, 2}, {10, 0}}, "Line drive", "right at the left fielder {7}"},
    {104, 9, {{5, 3}, {10, 5}}, "Line drive", "it's sinking fast"},
    {104, 8, {{5, 4}, {3, 2}}, "Popped into short center field", "still coming"},
    {104, 9, {{5, 4}, {3, 1}}, "Popped into short right field", "but he can't get there"},
    {105, 7, {{30, 0}, {3, 0}}, "Ground ball", "into left field...base hit"},
    {105, 8, {{30, 0}, {3, 1}}, "Bouncing ball", "on into center field for a base hit"},
    {105, 9, {{30, 0}, {3, 2}}, "There's a drive into right field", "base hit"},
    {106, 7, {{30, 0}, {2, 0}}, "There's a base hit in the gap", "cutoff by the left fielder {7}"},
    {106, 9, {{30, 0}, {2, 1}}, "{B} hits a flare into short right field", "{9} is charging in"},
    {108, 7, {{2, 0}}, "There's a line drive to left field", "{7} dives...but he can't come up with it"},
    {108, 8, {{2, 1}}, "A drive headed for the gap", "it's cut off by the center fielder {8}"},
    // Big turns.
    {105, 8, {{30, 29}, {3, 0}, {3, 0}}, "Ground ball", "here's a throw as he scrambles back to the base"},
    {105, 8, {{30, 29}, {3, 0}, {3, 1}}, "Ground ball", "{B} dives back to the bag...in time"},
    {106, 8, {{30, 29}, {2, 0}, {3, 2}}, "There's a base hit in the gap", "{B} scoots back to the bag"},
    // Up the middle.
    {130, 1, {{3, 0}}, "Smashed through the box", "the pitcher {1} waves at it on the way by"},
    {130, 1, {{3, 1}}, "Line drive", "and the ball continues on into centerfield"},
    {130, 1, {{3, 2}}, "Bouncing ball", "into center field...a base hit"},
    {130, 3, {}, "Ground ball", "past the diving first baseman {3}"},
    {130, 4, {{3, 0}}, "Bouncing ball up the middle", "beyond the reach of the second baseman {4}"},
    {130, 6, {{3, 1}}, "Line drive", "off the shortstop {6}'s glove"},
    {130, 4, {{3, 2}}, "Ground ball", "the second baseman {4} ranges deep behind the bag"},
    // Past the corner.
    {131, 3, {{4, 0}}, "Bouncing ball down the first base line", "hits the bag and bounds into right field"},
    {131, 3, {{4, 1}}, "Ground ball to the right side", "and through into right field...a base hit"},
    {131, 3, {{4, 2}}, "Line drive", "{3} leaps"},
    {131, 3, {{4, 3}}, "Ground ball", "the first baseman {3} ranges far to his right"},
    {131, 5, {{5, 0}}, "Ripped down the third base line", "the third baseman {5} reaches out a glove"},
    {131, 5, {{5, 1}}, "Ground ball to the left side", "the third baseman {5} dives"},
    {131, 5, {{5, 2}}, "Line drive", "the third baseman {5} leaps for it"},
    {131, 5, {{5, 3}}, "Ground ball", "the third baseman {5} ranges far to his left"},
    {131, 5, {{5, 4}, {10, 8}}, "Bouncing ball", "that ball had eyes"},
    {131, 5, {{5, 4}, {10, 7}}, "Bouncing ball", "the shortstop {6} dives for it"},
};

class Scenes : public testing::TestWithParam<SceneRow> {};

TEST_P(Scenes, FirstLineAndALaterOne) {
    const SceneRow& row = GetParam();
    SinglePlay p;
    p.script(row.draws);
    p.play(row.code, row.fielder);
    EXPECT_EQ(p.first_line(), p.fill(row.first));
    // Tests for a non-empty string; a row with "" is checked for its first line and its draws
    // alone.
    if (*row.later) {
        EXPECT_TRUE(p.said(row.later)) << p.fill(row.later);
    }
    EXPECT_TRUE(p.fx.die.empty());
}

// Without a name generator gtest numbers the instances from 0, in the order of kScenes, so
// inserting a row renames those after it.
INSTANTIATE_TEST_SUITE_P(Singles, Scenes, testing::ValuesIn(kScenes));

// The table can only ask that a line is spoken; this asks that it is not. A d10 value of 7 is a
// roll of 8, one below the value 8 in kScenes that brings the line. The instances above run as
// Singles/Scenes, so the plain suite name does not clash with their fixture.
TEST(Scenes, NoEyesBelowNine) {
    SinglePlay p;
    p.script({{5, 4}, {10, 7}});
    p.play(131, 5);
    EXPECT_FALSE(p.said("that ball had eyes"));
}

// The counterpart for the pop fly: a d3 value of 2 brings "still coming" in kScenes, and the value
// 1 must not.
TEST(Scenes, NoStillComingOffTheThirdFace) {
    SinglePlay p;
    p.script({{5, 4}, {3, 1}});
    p.play(104, 9);
    EXPECT_FALSE(p.said("still coming"));
}

// The narration with the batter's hits noted at the first runner's move.
class MoveWatch : public NarrationSink {
public:
    // Looks at the statistics before passing the piece on, so the count is the one in force at the
    // moment the move is told.
    void piece(TellKind kind, bool newline, bool highlight, const std::string& text) override {
        // A move is either a text with " goes from " in it or a highlighted piece that begins with
        // SCORES or SAFE; rfind with position 0 is a test of the beginning. Rewording those lines
        // in the narration would make this watch blind.
        bool moves = text.find(" goes from ") != std::string::npos ||
                     (highlight && (text.rfind("SCORES", 0) == 0 || text.rfind("SAFE", 0) == 0));
        // The negative start value lets the first move through and shuts out the later ones, whose
        // counts would prove nothing about the order.
        if (moves && hits_at_first_move < 0 && current_batter)
            hits_at_first_move = bat(current_batter->player, [](const STATS& s) { return int(s.h()); });
        // The base class still has to receive the piece, because the sweep reads the texts and
        // tags from this sink afterwards.
        NarrationSink::piece(kind, newline, highlight, text);
    }
    // Stays at -1 if no move was told, which the sweep takes as nothing to compare.
    int hits_at_first_move = -1;
};

struct SweepCode {
    int code;
    // Walks and hit batsmen list the single fielder 0, so that the loop over fielders still runs
    // once for them.
    std::vector<int> fielders;
};

// Must be defined above kSweep, which copies these vectors while the globals of this source are
// initialized from top to bottom.
const std::vector<int> kEveryFielder = {1, 2, 3, 4, 5, 6, 7, 8, 9};
const std::vector<int> kOutfield = {7, 8, 9};

// The lists add up to 59 pairs of code and fielder. Each is played with 8 base masks, 3 out counts
// and 4 letter sets, 96 ways, which makes 5664 plays.
const SweepCode kSweep[] = {
    {84, {0}},      {85, {0}},          {86, {0}},       {87, {0}},       {92, {3}},
    {93, {9}},      {97, kEveryFielder}, {98, {4, 7, 8, 9}}, {103, {5}},   {104, kOutfield},
    {105, kOutfield}, {106, kOutfield},  {108, kOutfield}, {109, kEveryFielder}, {130, kEveryFielder},
    {131, kEveryFielder},
};

// Every code over the eight base situations and outs 0..2, on the
// platform generator from a few seeds and with every runner's letter in
// turn: the invariants hold, the plate appearance is booked once, a hit
// before any runner moves, the trouble count, the tag in the window only.
TEST(DispatchSweep, BasesOutsAndSeeds) {
    // Each string is in the order third, second, first, so "ANC" puts the A on third and the C on
    // first.
    const char* letters[] = {"AAA", "NNN", "CCC", "ANC"};
    int seed = 0;
    for (const SweepCode& sweep : kSweep) {
        // Splits kSweep by number: 84 to 87 are the walks and the hit batsman, and the codes from
        // 92 up must each book a hit. A new code on the wrong side of 92 would need another test
        // here.
        const bool hit = sweep.code >= 92;
        for (int fielder : sweep.fielders) {
            for (int bases = 0; bases < 8; ++bases) {
                for (int outs = 0; outs <= 2; ++outs) {
                    for (const char* letter : letters) {
                        // Counted in the innermost loop, so each combination has a seed of its
                        // own, from 1 up. A code added in the middle of kSweep shifts the seeds of
                        // all that follow.
                        ++seed;
                        SCOPED_TRACE("code " + std::to_string(sweep.code) + " fielder " + std::to_string(fielder) +
                                     " bases " + std::to_string(bases) + " outs " + std::to_string(outs) +
                                     " letters " + letter);
                        SinglePlay p;
                        SinglePlay::prior_outs(outs);
                        p.runners(bases, letter);
                        // Seeded after the setup and just before the play, so the play's rolls
                        // depend on this number alone.
                        platform::gen_seed(static_cast<std::uint32_t>(seed));
                        RecordingDie recording;
                        // Declared outside the inner block so that it outlives the guard that
                        // installs it and can be read once the play is over.
                        MoveWatch watch;
                        {
                            ScopedDie recorded(&recording);
                            // During the play the narration goes to `watch`, so the checks below
                            // read its texts and tags and not those of the fixture's sink.
                            ScopedSink watched(&watch);
                            p.play(sweep.code, fielder);
                        }
                        PLAYER* batter = p.fx.batter();
                        // Intentional walks are left out of the sum because they are already in
                        // walks(); adding iw() would count code 87 twice.
                        int appearances = bat(batter, [](const STATS& s) {
                            return int(s.ab()) + s.walks() + s.hb() + s.sf();
                        });
                        EXPECT_EQ(appearances, 1);
                        EXPECT_EQ(bat(batter, [](const STATS& s) { return int(s.h()); }), hit ? 1 : 0);
                        // Where a move was told, the hit must already have been booked by then: 1
                        // for the hits, 0 for the walks and the hit batsman.
                        if (watch.hits_at_first_move >= 0) {
                            EXPECT_EQ(watch.hits_at_first_move, hit ? 1 : 0);
                        }
                        // The intentional walk is the one code of the sweep that adds nothing
                        // here; hits, other walks and the hit batsman each add one.
                        EXPECT_EQ(status->fatigue_count, sweep.code == 87 ? 0 : 1);
                        EXPECT_EQ(status->at_bat_continues, 0);
                        EXPECT_EQ(watch.tags.size(), 1u);
                        // The tag belongs to the sink's tag list, where exactly one is expected,
                        // so no narrated line may begin with a bracket or hold the "[Play: " form
                        // anywhere.
                        for (const std::string& line : watch.texts()) {
                            EXPECT_NE(line.rfind("[", 0), 0u) << line;
                            EXPECT_EQ(line.find("[Play: "), std::string::npos) << line;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
