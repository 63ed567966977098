// Singles through or off the infield through the play dispatch: the
// runners of the shared booking, the tags by the fielder, the infield
// single's scenes by fielder, field and batting side, and every scene of
// the roll tables.

#include "game/engine/infield_singles.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/files/optionload.h"
#include "single_play.h"

using namespace gxtest;

namespace {

using Draws = std::vector<std::pair<int, int>>;

// One single with its starting runners and the state expected afterwards. letters runs from third
// to first while after runs from first to third: with bases 3, " NA" means N on second and A on
// first. A runner keeps his batting slot, base + 1, so a 2 in after is the man who began on first.
struct EdgeRow {
    const char* what;
    int code;
    int fielder;
    int bases;
    const char* letters;  // third, second, first
    Draws draws;
    int after[3];  // batting slots on first, second, third (1 the batter; 0 empty)
    int runs;
    int fielder_after;
    const char* tag;
    int saved;  // "that play saved a run": 1 said, 0 not, -1 not looked at
};

// The second and fourth rows differ only in the letter of the runner on second. With N he scores,
// third is open and the A runner takes it, giving {1, 0, 2}. With C he stops at third, so the A
// runner has to stop at second, giving {1, 2, 3}. Rows whose fielder_after differs from fielder
// cover scenes that hand the ball to the right fielder, while the tag still goes by the fielder
// aimed at. Rows marked "no scene" show that the booking does not depend on a scene being told.
const EdgeRow kEdges[] = {
    {"bases loaded, all N: two runs, first to second", 93, 9, 7, "NNN", {}, {1, 2, 0}, 2, 9, "[Sph]", -1},
    {"A on first goes to third behind a runner who scored", 93, 9, 3, " NA", {}, {1, 0, 2}, 1, 9, "[Sph]", -1},
    {"A on first alone goes to third", 93, 9, 1, "  A", {}, {1, 0, 2}, 0, 9, "[Sph]", -1},
    {"A on first stops at second behind a runner held at third", 93, 9, 3, " CA", {}, {1, 2, 3}, 0, 9, "[Sph]", -1},
    {"N on first goes to second", 93, 9, 1, "  N", {}, {1, 2, 0}, 0, 9, "[Sph]", -1},
    {"A on first takes third behind the runner from third", 93, 9, 5, "N A", {}, {1, 0, 2}, 1, 9, "[Sph]", -1},
    {"infield single: runner on second stops at third, run saved", 109, 5, 2, "NNN", {}, {1, 0, 3}, 0, 5,
     "[Range check: third baseman]", 1},
    {"infield single to center: runner on second to third, nothing saved", 109, 8, 2, "NNN", {}, {1, 0, 3}, 0, 8,
     "[Range check: center fielder]", 0},
    {"infield single, bases loaded: one run, everyone one base", 109, 2, 7, "AAA", {}, {1, 2, 3}, 1, 2,
     "[Range check: catcher]", 1},
    {"infield single, bases empty: nothing saved", 109, 5, 0, "NNN", {}, {1, 0, 0}, 0, 5,
     "[Range check: third baseman]", 0},
    {"through the infield to right: catcher's ERA check, fielder stays", 97, 9, 0, "NNN", {}, {1, 0, 0}, 0, 9,
     "[Catcher's ERA check]", -1},
    {"through the infield by first: tag names him, fielder becomes 9", 97, 3, 0, "NNN", {{5, 0}}, {1, 0, 0}, 0, 9,
     "[Range check: first baseman]", -1},
    {"through the infield, catcher: no scene, still booked", 97, 2, 0, "NNN", {}, {1, 0, 0}, 0, 2,
     "[Catcher's ERA check]", -1},
    {"through the infield, left fielder: no scene, still booked", 97, 7, 2, "NNN", {}, {1, 0, 0}, 1, 7,
     "[Range check: left fielder]", -1},
    {"to the outfield: the full position word in the tag", 98, 7, 0, "NNN", {{6, 0}}, {1, 0, 0}, 0, 7,
     "[Sleft fieldera]", -1},
    {"to the outfield, second baseman: no scene, still booked", 98, 4, 0, "NNN", {}, {1, 0, 0}, 0, 4,
     "[Ssecond basemana]", -1},
    {"past the held runner: fielder becomes 9", 92, 3, 1, "  N", {{5, 0}}, {1, 2, 0}, 0, 9, "[S/1b?]", -1},
};

// Holds no state of its own; it only ties the rows to the test body, which builds a new SinglePlay
// for each row.
class InfieldEdges : public testing::TestWithParam<EdgeRow> {};

// Runners and draws must be in place before play(), which takes the code and fielder and runs the
// whole single. Everything after it reads the result from the bases, the shared status and the
// recorded text.
TEST_P(InfieldEdges, RunnersTagAndFielder) {
    const EdgeRow& row = GetParam();
    SinglePlay p;
    p.runners(row.bases, row.letters);
    p.script(row.draws);
    p.play(row.code, row.fielder);
    // Bases count from 1 and the array from 0, hence base - 1. Comparing players, not just
    // occupancy, catches two runners who end up in each other's place. Slot 0 stands for an empty
    // base.
    for (int base = 1; base <= 3; ++base) EXPECT_EQ(p.on(base), p.runner(row.after[base - 1])) << "base " << base;
    EXPECT_EQ(status->play_runs, row.runs);
    // A scene may rewrite play_fielder, as when code 97 aimed at 3 ends with 9, but the code
    // checked next has to come through unchanged.
    EXPECT_EQ(status->play_fielder, row.fielder_after);
    EXPECT_EQ(status->play_code, row.code);
    EXPECT_EQ(p.tag(), row.tag);
    // A row with -1 makes no claim about the run-saved line, so neither its presence nor its
    // absence is tested.
    if (row.saved >= 0) {
        EXPECT_EQ(p.said("that play saved a run"), row.saved == 1);
    }
    // The template is given with {B} in place, standing for the batter's name. The line must
    // already count this hit, so the booking has to come before it is told.
    EXPECT_TRUE(p.said("{B} is 1 for 1"));
    EXPECT_EQ(p.fx.batter()->stats->ab(), 1);
    EXPECT_EQ(p.fx.batter()->stats->h(), 1);
    // Every single in the table adds exactly one to the trouble count, including the infield ones
    // and those that score nobody.
    EXPECT_EQ(status->fatigue_count, 1);
    // A draw left over would mean the play took a path with fewer rolls than the row was written
    // for.
    EXPECT_TRUE(p.fx.die.empty());
}

// GoogleTest accepts only letters, digits and underscores in a case name and wants each one
// unique, so the free text of what passes through case_name first.
INSTANTIATE_TEST_SUITE_P(Singles, InfieldEdges, testing::ValuesIn(kEdges),
                         [](const testing::TestParamInfo<EdgeRow>& info) { return case_name(info.param.what); });

// The batter's line counts both splits of his game.
TEST(InfieldSingles, BattersLineSumsBothSplits) {
    // The split against left-handers starts at 1 for 2. This play adds 1 for 1, and the line told
    // must give the sum, 2 for 3.
    SinglePlay p;
    PLAYER* batter = p.fx.batter();
    batter->stats_vs_left->ab() = 2;
    batter->stats_vs_left->h() = 1;
    // The pitcher's split gets the same two at-bats and one hit, plus two batters faced, so his
    // record agrees with the batter's earlier game.
    PSTATS* other = p.fx.pitcher()->pstats_vs_left;
    other->ab() = 2;
    other->bf() = 2;
    other->h() = 1;
    // The earlier hit is also entered in the team's total and in hits_before, so that the sums
    // over players and team still match once the new hit is booked.
    p.fx.batting().batting_totals->h() = 1;
    p.fx.batting().hits_before = 1;
    p.play(93, 9);
    EXPECT_TRUE(p.said("{B} is 2 for 3"));
}

// The infield single by fielder: the first line and whether the play goes
// to the official scorer.
TEST(InfieldSingle, SceneAndScoringDecisionByFielder) {
    // later is a line expected anywhere after or at the first one. pending is the value
    // scoring_decision_pending must hold when the play ends.
    struct Row {
        int fielder;
        Draws draws;
        const char* first;
        const char* later;
        int pending;
    };
    // Fielders 4 and 6 share one roll of five that chooses the scene, so the rows split values 0
    // to 4 between them. Of those only value 4, the ball he can't handle, leaves a scoring
    // decision pending. The other fielders are scripted with no draws at all.
    const Row rows[] = {
        {1, {}, "Hard hit grounder to the pitcher {1}", "the shortstop {6} is up with it", 1},
        {2, {}, "Baltimore chop", "the catcher {2} bounds out from behind the plate", 0},
        {3, {}, "A smash down the first base line", "the firstbaseman {3} gets a glove on it", 1},
        {4, {{5, 0}}, "Ground ball", "run down by the second baseman {4}", 0},
        {6, {{5, 1}}, "Ground ball", "but there is no chance to get {B}", 0},
        {4, {{5, 2}}, "Ground ball in the hole", "the second baseman {4} turns to throw", 0},
        {6, {{5, 3}}, "Ground ball in the hole", "but there's no play", 0},
        {6, {{5, 4}}, "One hopper in the hole", "but he can't find the handle", 1},
        {5, {}, "Ground ball", "a diving stop by the third baseman {5}", 1},
        {7, {}, "A smash down the third base line", "{7} fires in to the cut off man", 0},
        {8, {}, "It's a fly ball towards center field", "{8} is after it", 0},
        {9, {}, "It's a fly ball towards right field", "no...it drops for a base hit", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fielder);
        SinglePlay p;
        p.script(row.draws);
        p.play(109, row.fielder);
        // fill() puts the names into the template, because first_line() returns the finished text.
        EXPECT_EQ(p.first_line(), p.fill(row.first));
        EXPECT_TRUE(p.said(row.later)) << p.fill(row.later);
        EXPECT_EQ(status->scoring_decision_pending, row.pending);
        // Unlike some scenes of codes 97 and 92, the infield single leaves the fielder as aimed.
        EXPECT_EQ(status->play_fielder, row.fielder);
        EXPECT_TRUE(p.fx.die.empty());
    }
}

// The field under the ball in the hole: the turf byte of the game options;
// without options loaded, grass.
TEST(InfieldSingle, TurfOrGrass) {
    // loaded decides whether current_flags points at the options at all; grass and turf are the
    // bytes written at index 1 and 2.
    struct Row {
        const char* what;
        bool loaded;
        bool grass;
        bool turf;
        const char* line;
    };
    const Row rows[] = {
        {"no options loaded", false, false, false, "grabbed on the outfield grass"},
        {"grass field", true, true, false, "grabbed on the outfield grass"},
        {"artificial turf", true, false, true, "grabbed off the turf"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        FLAGS flags;
        flags.bytes[1] = row.grass;
        flags.bytes[2] = row.turf;
        // current_flags is a global and flags lives only for one pass of the loop, so the old
        // pointer is kept and put back after the play. Without that, later tests would read
        // through a pointer to a dead object.
        FLAGS* before = current_flags;
        current_flags = row.loaded ? &flags : nullptr;
        SinglePlay p;
        // Value 2 of the roll of five is the ball in the hole, the scene whose line names the
        // surface.
        p.script({{5, 2}});
        p.play(109, 6);
        current_flags = before;
        EXPECT_TRUE(p.said(row.line));
    }
}

// The left fielder had the pull hitter played down the line: a right-handed
// batter, or a switch hitter against a left-hander.
TEST(InfieldSingle, LeftFielderPlayedThePullHitter) {
    // bats is 0 for right-handed, 1 for left-handed and 2 for a switch hitter; throws is 1 for a
    // left-hander.
    struct Row {
        int bats;
        int throws;
        bool played;
    };
    // All six pairings are listed. Only the switch hitter depends on the pitcher: he bats right
    // against a left-hander, so {2, 1} is played and {2, 0} is not.
    const Row rows[] = {{0, 0, true}, {0, 1, true}, {1, 0, false}, {1, 1, false}, {2, 0, false}, {2, 1, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE("bats " + std::to_string(row.bats) + " pitcher throws " + std::to_string(row.throws));
        SinglePlay p;
        // Both hands are set before the play because the scene is chosen from them while it is
        // being told.
        p.fx.batter()->facts->bats() = static_cast<std::uint8_t>(row.bats);
        p.fx.pitcher()->facts->throws() = static_cast<std::uint8_t>(row.throws);
        p.play(109, 7);
        EXPECT_EQ(p.said("he had him played that way"), row.played);
    }
}

// Every scene of the roll tables: the first line and one further on.
struct SceneRow {
    // Checks only the narration. Two lines are needed because many scenes open alike, for example
    // with "Ground ball", and the later line tells them apart.
    int code;
    int fielder;
    Draws draws;
    const char* first;
    const char* later;
};

// Draw values count from 0, so {6, 5} is the last of six scenes. The third baseman's scene 4 rolls
// again out of ten: 8 gives the ball with eyes, 0 sends it under his glove. Code 98 to right has
// one scene more than 97 at first base, so the bounce off the bag is value 0 there and value 1
// here.
const SceneRow kScenes[] = {
    // Through the infield.
    {97, 1, {}, "Hard hit grounder up the middle", "the pitcher {1} throws a glove at it"},
    {97, 4, {}, "Ground ball", "the second baseman {4} dives"},
    {97, 6, {}, "Ground ball", "the shortstop {6} dives"},
    {97, 9, {}, "Ground ball", "in the hole on the right side"},
    {97, 3, {{5, 0}}, "Bouncing ball down the first base line", "hits the bag and bounds into right field"},
    {97, 3, {{5, 1}}, "Ground ball to the right side", "and through into right field...a base hit"},
    {97, 3, {{5, 2}}, "Line drive", "{3} leaps"},
    {97, 3, {{5, 3}}, "Ground ball", "the first baseman {3} ranges far to his right"},
    {97, 3, {{5, 4}}, "Ground ball", "the first baseman {3} dives for it"},
    {97, 5, {{6, 0}}, "Ripped down the third base line", "the third baseman {5} reaches out a glove"},
    {97, 5, {{6, 1}}, "Ground ball to the left side", "the third baseman {5} dives"},
    {97, 5, {{6, 2}}, "Line drive", "the third baseman {5} leaps for it"},
    {97, 5, {{6, 3}}, "Ground ball", "the third baseman {5} ranges far to his left"},
    {97, 5, {{6, 4}, {10, 8}}, "Bouncing ball", "that ball had eyes"},
    {97, 5, {{6, 4}, {10, 0}}, "Bouncing ball", "under the third baseman {5}'s glove"},
    {97, 5, {{6, 5}}, "Ground ball towards the hole", "the shortstop {6} can't get it"},
    // To the outfield.
    {98, 7, {{6, 0}}, "Ripped down the third base line", "the third baseman {5} reaches out a glove"},
    {98, 7, {{6, 1}}, "Ground ball to the left side", "the shortstop {6} dives"},
    {98, 7, {{6, 2}}, "Line drive", "the third baseman {5} leaps for it"},
    {98, 7, {{6, 3}}, "Ground ball", "the third baseman {5} ranges far to his left"},
    {98, 7, {{6, 4}, {10, 9}}, "Bouncing ball", "the shortstop {6} dives for it"},
    {98, 7, {{6, 5}}, "Ground ball towards the hole", "by the third baseman {5}"},
    {98, 8, {{2, 0}}, "Hard hit grounder up the middle", "{P} throws a glove at it"},
    {98, 8, {{2, 1}}, "Ground ball", "the center fielder {8} dives"},
    {98, 9, {{6, 0}}, "Ground ball", "through for a base hit"},
    {98, 9, {{6, 1}}, "Bouncing ball down the first base line", "hits the bag and bounds into right field"},
    {98, 9, {{6, 2}}, "Ground ball to the right side", "and through into right field...a base hit"},
    {98, 9, {{6, 3}}, "Line drive", "{4} leaps"},
    {98, 9, {{6, 4}}, "Ground ball", "the first baseman {3} ranges far to his right"},
    {98, 9, {{6, 5}}, "Ground ball", "the second baseman {4} dives for it"},
    // The pinch hitter.
    {93, 9, {}, "Ground ball", "the pinchitting specialist {B} does it again"},
    // Past the held runner.
    {92, 3, {{5, 0}}, "Bouncing ball through the hole", "but he was holding the runner"},
    {92, 3, {{5, 1}}, "Ground ball to the right side", "where {3} was holding the runner"},
    {92, 3, {{5, 2}}, "Line drive", "{3} leaps"},
    {92, 3, {{5, 3}}, "Ground ball", "the first baseman {3} ranges far to his right"},
    {92, 3, {{5, 4}}, "Ground ball", "into right field for a base hit"},
};

// Like InfieldEdges, only a carrier for the rows.
class InfieldScenes : public testing::TestWithParam<SceneRow> {};

// No runners are put on, so a scene's text cannot be mixed with lines about runners moving up.
TEST_P(InfieldScenes, FirstLineAndALaterOne) {
    const SceneRow& row = GetParam();
    SinglePlay p;
    p.script(row.draws);
    p.play(row.code, row.fielder);
    EXPECT_EQ(p.first_line(), p.fill(row.first));
    EXPECT_TRUE(p.said(row.later)) << p.fill(row.later);
    // Confirms that the scene used the number of rolls its row lists, one, two or none.
    EXPECT_TRUE(p.fx.die.empty());
}

// With no name function given, GoogleTest numbers the cases, so a failing one is found by its
// index in kScenes.
INSTANTIATE_TEST_SUITE_P(Singles, InfieldScenes, testing::ValuesIn(kScenes));

// The second draw is 7, which is an 8 on a ten-sided die and the highest value that must not give
// the line. The table above has the line at draw 8, a 9, which fixes the limit from both sides.
TEST(InfieldScenes, EyesOnlyFromNine) {
    for (int code : {97, 98}) {
        SinglePlay p;
        p.script({{6, 4}, {10, 7}});
        // The same scene is reached through the third baseman on 97 and through the left fielder
        // on 98.
        p.play(code, code == 97 ? 5 : 7);
        EXPECT_FALSE(p.said("that ball had eyes")) << code;
    }
}

}  // namespace
