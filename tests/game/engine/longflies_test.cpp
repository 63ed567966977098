// The long flies caught after the range check and the drives to the wall:
// sacrifice flies and their earned runs, the runners on the doubles, the
// tags and every scene of the roll tables.

#include "game/engine/longflies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/harness.h"
#include "tests/game/engine/hit_play.h"

using namespace gxtest;

namespace {

// Top of the inning: Orvell bats; runners Tamsin (first), Quaide (second),
// Brodde (third); the home side fields (Kestler in center, Yarrow in right).

TEST(LongFly, SacrificeFliesOutsAndEarnedRuns) {
    // earned and shadow_base apply only to the runner on third; -1 means that no base in the
    // reconstruction is asked for. code_after is 37 whenever a run scores, even when the play
    // began as 38, and 30 when the fly is an ordinary out. The two unearned rows get there
    // differently: one runner is earned but only on second in the reconstruction, the other
    // carries an earned mark of 0.
    struct Case {
        const char* name;
        int code;
        int outs;
        int bases;
        int earned;       // the runner on third's own mark
        int shadow_base;  // his base in the reconstruction
        bool run_home_line;
        int runs;
        int earned_runs;
        int code_after;
    } cases[] = {
        {"37, two outs: the catch ends the inning", 37, 2, 4, 1, 3, false, 0, 0, 30},
        {"37, one out: the sacrifice fly", 37, 1, 4, 1, 3, true, 1, 1, 37},
        {"37, reached third through an error: unearned", 37, 0, 4, 1, 2, true, 1, 0, 37},
        {"37, nobody on third", 37, 0, 3, 1, -1, false, 0, 0, 30},
        {"38, two outs: the catch ends the inning", 38, 2, 4, 1, 3, false, 0, 0, 30},
        {"38, the sacrifice fly", 38, 0, 4, 1, 3, false, 1, 1, 37},
        {"38, the runner reached on an error: unearned", 38, 1, 4, 0, 0, false, 1, 0, 37},
        {"38, nobody on third: second moves up", 38, 0, 2, 1, -1, false, 0, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The runners are not given to the constructor, because its mask cannot set the earned
        // mark or the base in the reconstruction.
        HitPlay p(c.code, 8);
        for (int base = 1; base <= 3; ++base)
            if (c.bases & (1 << (base - 1)))
                p.fx.put_runner(base, base + 1, 'N', base == 3 ? c.earned : 1, base == 3 ? c.shadow_base : -1);
        // The row marks the runner as unearned without any error having been played, so the
        // "Errors" invariant is told to expect a mismatch.
        if (c.earned == 0) p.fx.expected_breaches = {"Errors"};
        p.prior_outs(c.outs);
        // Taken before the play so the same man can be looked for afterwards. It is null when the
        // mask has no runner on second, and the later checks skip him then.
        PLAYER* second = p.on(2);
        // 38: scene 3, which draws nothing more.
        if (c.code == 38) p.script({{5, 3}});
        p.play();
        EXPECT_EQ(p.said("but it should get the run home"), c.run_home_line);
        // The catch is one out in every row; from two outs it makes three, and no run may count.
        EXPECT_EQ(status->outs, c.outs + 1);
        EXPECT_EQ(fielders[8]->player->fstats->po(), 1);
        EXPECT_EQ(status->play_runs, c.runs);
        // Runs and earned runs are checked apart, since in the unearned rows the run scores but
        // the earned count stays at 0.
        EXPECT_EQ(status->half_earned_runs, c.earned_runs);
        EXPECT_EQ(status->play_code, c.code_after);
        if (c.code == 37 && c.runs == 1 && c.shadow_base == 2) {
            // Still on second in the reconstruction: not moved up there.
            EXPECT_EQ(errinfo->shadow_runners, std::vector<std::uint8_t>{2});
        }
        // A run in this table means a sacrifice fly. It goes to both the batter and the pitcher,
        // and the batter is then not charged an at-bat; otherwise the catch is a plain at-bat.
        const bool fly = c.runs == 1;
        EXPECT_EQ(p.fx.batter()->stats->sf(), fly ? 1 : 0);
        EXPECT_EQ(p.fx.pitcher()->pstats->sf(), fly ? 1 : 0);
        EXPECT_EQ(p.fx.batter()->stats->ab(), fly ? 0 : 1);
        // With fewer than two outs the deeper fly, 38, also moves the runner from second, whether
        // or not somebody scores.
        if (second && c.code == 38 && c.outs < 2) {
            EXPECT_EQ(p.on(3), second) << "second moves to third";
        }
        // The row with bases 3 covers this: on 37 the man on second stays where he is.
        if (second && c.code == 37) {
            EXPECT_EQ(p.on(2), second) << "only the runner on third moves";
        }
        EXPECT_EQ(p.fx.sink.tags, std::vector<std::string>{"[Range check: center fielder]"});
    }
}

// The whole list is compared, so the order counts: the run is promised before the catch is made,
// and the runner scores only after it. No draws are scripted, because 37 to right tells a fixed
// scene.
TEST(LongFly, LongFlyLines) {
    HitPlay p(37, 9, 4);
    p.play();
    EXPECT_EQ(p.lines(), (std::vector<std::string>{
                             "It's a long fly ball towards right field", "Yarrow is after it",
                             "Orvell just got under it", "but it should get the run home", "Yarrow gets there",
                             "and makes the catch", "Brodde SCORES from third"}));
}

// The roll of five picks the scene and some scenes roll again. In scene 2 a ten-sided 9 gives the
// circus catch and an 8 the plain one, which marks the limit. In the gap scene a 2 sends the
// center and right fielders after the ball, a 1 the center and left fielders.
TEST(LongFly, DeepFlyScenes) {
    // key is one telling line of the scene. Two rows may share the same rolls to check two lines
    // of one scene.
    struct Case {
        int fielder;
        std::vector<Roll> rolls;
        const char* first;
        const char* key;
    } cases[] = {
        {8, {{5, 0}, {6, 0}}, "There's a line drive to center field", "and makes the catch"},
        {7, {{5, 1}}, "A long drive", "Greaves heads toward the wall"},
        {8, {{5, 2}, dv(10, 9)}, "Big swing", "Kestler makes a circus catch up against the wall"},
        {8, {{5, 2}, dv(10, 8)}, "Big swing", "no! Kestler makes the catch"},
        {8, {{5, 3}}, "It's a long fly ball towards center field", "he's going to get there"},
        {9, {{5, 4}, dv(2, 2)}, "There's a drive in the gap", "Kestler and Yarrow are after it"},
        {9, {{5, 4}, dv(2, 2)}, "There's a drive in the gap", "Yarrow dives..."},
        {7, {{5, 4}, dv(2, 1)}, "There's a drive in the gap", "Kestler and Greaves are after it"},
        {8, {{5, 4}, dv(2, 1)}, "There's a drive in the gap", "Kestler gets there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        HitPlay p(38, c.fielder);
        p.script(c.rolls);
        p.play();
        EXPECT_EQ(p.first_line(), c.first);
        EXPECT_TRUE(p.said(c.key));
        // The bases are empty, so every scene must end in one out, with the putout going to the
        // fielder aimed at.
        EXPECT_EQ(status->outs, 1);
        EXPECT_EQ(fielders[c.fielder]->player->fstats->po(), 1);
    }
}

TEST(WallDrive, RunnersOverTheHeadAndOffTheWall) {
    // first_letter is the instruction of the runner on first, and first_scores tells whether he
    // gets home on the double.
    struct Case {
        const char* name;
        int code;
        char first_letter;
        bool first_scores;
    } cases[] = {
        {"over the head, conservative runner on first", 116, 'C', true},
        {"over the head, normal runner on first", 116, 'N', true},
        {"off the wall, conservative runner on first", 118, 'C', false},
        {"off the wall, normal runner on first", 118, 'N', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Mask 7 loads the bases with N runners. Only the man on first is then given the row's
        // letter, so the other two score in every row.
        HitPlay p(c.code, 9, 7);
        Base[1]->instruction = static_cast<std::uint8_t>(c.first_letter);
        // Kept before the play, since he has left first base by the time he is checked.
        PLAYER* first = p.on(1);
        // Both forms are the same draw: dv(10, 5) is roll(10) = 4.
        p.script({c.code == 116 ? Roll{10, 4} : dv(10, 5)});
        p.play();
        EXPECT_EQ(first->stats->r(), c.first_scores ? 1 : 0);
        // If he does not score he must be standing on third, right ahead of the batter on second.
        EXPECT_EQ(p.on(3), c.first_scores ? nullptr : first);
        EXPECT_EQ(status->play_runs, c.first_scores ? 3 : 2);
        EXPECT_EQ(p.on(2), p.fx.batter());
        EXPECT_EQ(p.fx.batter()->stats->h(), 1);
        EXPECT_EQ(p.fx.batter()->stats->doubles(), 1);
        EXPECT_EQ(p.fx.pitcher()->pstats->doubles(), 1);
        EXPECT_EQ(status->fatigue_count, 2);
        // The two ways of reaching second are exclusive: 116 is told as cruising in and 118 as a
        // slide.
        EXPECT_EQ(p.said("the batter cruises into second with a double"), c.code == 116);
        EXPECT_EQ(p.said("Orvell slides"), c.code == 118);
        EXPECT_EQ(p.fx.sink.tags,
                  std::vector<std::string>{c.code == 116 ? "[Dcl]" : "[Range check: right fielder]"});
    }
}

TEST(WallDrive, Scenes) {
    // The rows sit at the edges of the ranges. On 116 the first line changes between draws 2 and 3
    // and again between 7 and 8; on 118 it changes between a ten-sided 3 and 4.
    struct Case {
        int code;
        Roll roll;
        const char* first;
        const char* key;
    } cases[] = {
        {116, {10, 0}, "A long drive", "but it's over his head"},
        {116, {10, 2}, "A long drive", "Kestler runs it down"},
        {116, {10, 3}, "A line drive to center field", "Kestler plays it off the wall"},
        {116, {10, 7}, "A line drive to center field", "he's not going to get there"},
        {116, {10, 8}, "He got all of it", "it's off the wall"},
        {116, {10, 9}, "He got all of it", "Kestler has it...and throws it in"},
        {118, dv(10, 1), "He got all of it", "he leaps"},
        {118, dv(10, 3), "He got all of it", "it's a long fly ball to center field"},
        {118, dv(10, 4), "A line drive to center field", "Kestler turns and heads for the wall"},
        {118, dv(10, 10), "A line drive to center field", "Kestler plays it off the wall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.key);
        HitPlay p(c.code, 8);
        p.script({c.roll});
        p.play();
        EXPECT_EQ(p.first_line(), c.first);
        EXPECT_TRUE(p.said(c.key));
    }
}

// With hit_and_run set the tag becomes [D7?], where the drives over the head above give [Dcl]. The
// routine is called directly, past the dispatch, so the invariants are checked by hand.
TEST(WallDrive, HitAndRunTagOverTheHead) {
    HitPlay p(116, 7);
    status->hit_and_run = 1;
    p.script({{10, 5}});
    narrate_drive_over_head();
    p.fx.check();
    EXPECT_EQ(p.fx.sink.tags, std::vector<std::string>{"[D7?]"});
}

}  // namespace
