// The line single, the drive into the gap, the walk-off drive, the triple
// and the home run: runners, counters, tags and every scene, through the
// play dispatch with the real entries; the park's wall and seat names.

#include "game/engine/extrabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/records/league.h"
#include "game/engine/context.h"
#include "platform/random.h"
#include "support/harness.h"
#include "tests/game/engine/hit_play.h"

using namespace gxtest;

namespace {

// --- the line single -------------------------------------------------

TEST(LineSingle, RunnersByTheirLetters) {
    // Where the runners of first, second, third end: 0 scored.
    struct Case {
        const char* name;
        int bases;
        char letter;
        int first, second, third;  // base of the runner who stood there; 4 scored
        // This equals the number of 4s in the row: loaded with N ends 3, 4, 4 and gives 2 runs.
        int runs;
    } cases[] = {
        {"bases empty", 0, 'N', 0, 0, 0, 0},
        {"first, N: to third", 1, 'N', 3, 0, 0, 0},
        {"first, C: to second", 1, 'C', 2, 0, 0, 0},
        {"second, N: scores", 2, 'N', 0, 4, 0, 1},
        {"second, C: to third", 2, 'C', 0, 3, 0, 0},
        {"first and second, N: one scores, one to third", 3, 'N', 3, 4, 0, 1},
        {"first and second, C: third and second", 3, 'C', 2, 3, 0, 0},
        {"third, C: scores", 4, 'C', 0, 0, 4, 1},
        {"loaded, N: two score, first to third", 7, 'N', 3, 4, 4, 2},
        {"loaded, C: third scores, then third and second", 7, 'C', 2, 3, 4, 1},
        {"first and third, A: first to third", 5, 'A', 3, 0, 4, 1},
    };
    // A man on third scores whatever his letter. With N the man on second scores and the man on
    // first takes third; with C each moves up one base. So loaded with C ends 2, 3, 4 and brings
    // in one run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HitPlay p(111, 7, c.bases, c.letter);
        // The scene is the same in each case, so that differences come from the runners alone.
        p.script({{4, 0}});
        // The men are noted before the play moves them, with the batter at 0, so that each can be
        // looked up by his starting base afterwards.
        PLAYER* was[4] = {p.fx.batter(), p.on(1), p.on(2), p.on(3)};
        p.play();
        EXPECT_EQ(p.on(1), was[0]) << "the batter on first";
        // The slots match those of was; slot 0 is a filler, as the batter has been checked
        // already.
        const int ends[4] = {0, c.first, c.second, c.third};
        for (int base = 1; base <= 3; ++base) {
            // The row holds 0 for a base that was empty, and 0 is no base to look up.
            if (!was[base]) continue;
            // A man who scored stands on no base, so his own run counter is the proof.
            if (ends[base] == 4) {
                EXPECT_EQ(was[base]->stats->r(), 1) << "runner from " << base;
            } else {
                EXPECT_EQ(p.on(ends[base]), was[base]) << "runner from " << base;
            }
        }
        EXPECT_EQ(status->play_runs, c.runs);
        EXPECT_EQ(status->fatigue_count, 1);
        EXPECT_EQ(p.fx.batter()->stats->h(), 1);
        EXPECT_TRUE(p.said("Orvell is 1 for 1"));
    }
}

// The scene roll stays at 3 while the fielder changes, so the tag must come from the field alone.
// Comparing the whole list also rules out a second tag.
TEST(LineSingle, TagByTheFielder) {
    struct Case {
        int fielder;
        const char* tag;
    } cases[] = {{7, "[SvL]"}, {8, "[Scs]"}, {9, "[SvR]"}};
    for (const Case& c : cases) {
        HitPlay p(111, c.fielder);
        p.script({{4, 3}});
        p.play();
        EXPECT_EQ(p.fx.sink.tags, std::vector<std::string>{c.tag});
    }
}

// --- the drive into the gap ------------------------------------------

TEST(GapDouble, GroundBallOnlyWithBasesEmptyAHighRollAndAFastBatter) {
    struct Case {
        const char* name;
        int bases;
        int d10;  // 0: not drawn
        int speed;
        bool ground_ball;
    } cases[] = {
        {"empty, d10 8, speed 7", 0, 8, 7, true},
        {"empty, d10 10, speed 9", 0, 10, 9, true},
        {"empty, d10 7, speed 9", 0, 7, 9, false},
        {"empty, d10 10, speed 6", 0, 10, 6, false},
        {"runner on first, speed 9", 1, 0, 9, false},
    };
    // Three things must come together for the ground ball: empty bases, a d10 of at least 8 and a
    // speed of at least 7. The third row fails by the die, the fourth by the speed, and the last
    // by its runner, in which case the d10 is not drawn at all.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The letter C makes the runner of the last row stop at third, so no play at home mixes
        // into the test.
        HitPlay p(115, 8, c.bases, 'C');
        p.fx.batter()->facts->speed() = static_cast<std::uint8_t>(c.speed);
        if (c.d10) p.script({dv(10, c.d10)});
        // The ground ball takes the place of a scene, so the d8 is queued for the other rows
        // alone.
        if (!c.ground_ball) p.script({{8, 0}});
        p.play();
        EXPECT_EQ(p.first_line() == "Ground ball", c.ground_ball);
        EXPECT_EQ(p.said("Orvell takes a wide turn"), c.ground_ball);
        // This line closes the telling with the bases empty; with a runner on, the relay is told
        // instead.
        EXPECT_EQ(p.said("but it's a double"), c.bases == 0);
        EXPECT_EQ(p.on(2), p.fx.batter());
        EXPECT_EQ(p.fx.batter()->stats->doubles(), 1);
        EXPECT_EQ(p.fx.pitcher()->pstats->doubles(), 1);
        EXPECT_EQ(status->fatigue_count, 2);
        EXPECT_EQ(p.fx.sink.tags, std::vector<std::string>{"[D8?]"});
    }
}

TEST(GapDouble, TheRelaySendsTheRunnerNowOnThird) {
    // The runner from first stands on third after the two bases; by his
    // letter he tries to score on the relay or holds.  The others scored.
    for (char letter : {'A', 'N', 'C'}) {
        for (int fielder : {7, 8, 9}) {
            SCOPED_TRACE(std::string(1, letter) + " to " + std::to_string(fielder));
            // Mask 3 puts men on first and second. The double brings the second one home and the
            // first one to third, where the relay finds him.
            HitPlay p(115, fielder, 3, letter);
            PLAYER* from_first = p.on(1);
            RecordingDie recording;
            // No rolls are scripted: the play draws from the generator, seeded with a fixed number
            // for each case so that a failure can be repeated. For A to left that is 7 * 7 + 65 =
            // 114. The checks below must therefore hold however the dice fall.
            platform::gen_seed(static_cast<std::uint32_t>(fielder * 7 + letter));
            {
                // The inner block ends the scoped die right after the play, before the checks run.
                ScopedDie recorded(&recording);
                narrate_play();
            }
            p.fx.check();
            // Searching backwards from position 0 can match at the start of the line alone, so
            // this is a test for a prefix; what follows "1 for 1" may vary.
            EXPECT_EQ(p.lines()[p.lines().size() - 1].rfind("Orvell is 1 for 1", 0), 0u);
            const char* relay = fielder == 7 ? "the shortstop Ibbet has it" : "the second baseman Norcott has it";
            EXPECT_TRUE(p.said(relay));
            EXPECT_TRUE(p.said("he turns to throw"));
            EXPECT_FALSE(p.on(1));
            // For N there is no branch, so neither holding nor going is demanded of him.
            if (letter == 'C') {
                EXPECT_EQ(p.on(3), from_first) << "held";
                EXPECT_EQ(status->play_runs, 1);
            } else if (letter == 'A') {
                EXPECT_FALSE(p.on(3)) << "sent home";
                // The man from second brings in one run. The man sent home adds either a second
                // run or an out, so the sum is 2 + 0 or 1 + 1.
                EXPECT_EQ(status->play_runs + status->outs, 2);
            }
            EXPECT_EQ(p.on(2), p.fx.batter());
        }
    }
}

// --- walk-off drive, triple ------------------------------------------

TEST(WalkOffDrive, RunnersTwoBasesAndTheWinningRun) {
    // The mask fills second and third. Inning and half are changed afterwards, and the runners are
    // then placed again, before the play starts.
    HitPlay p(117, 8, 6);
    status->inning = 9;
    p.fx.set_half(kHalfBottom, 1);
    p.fx.put_runner(2, 3);
    p.fx.put_runner(3, 4);
    // The d3 picks the drive into the gap. Its d10 of 7 brings the extra line "this could do it";
    // the scene table below uses a 6 for the quiet telling.
    p.script({{3, 1}, dv(10, 7)});
    narrate_play();
    p.fx.check();
    // No scripted roll may be left over, which would mean that the play took a shorter path than
    // expected.
    EXPECT_TRUE(p.fx.die.empty());
    // The home side's first hit this late opens the play.
    EXPECT_EQ(p.lines()[0], "There goes the no-hitter");
    // The scene starts at the second line here because of the no-hitter remark, so the lines are
    // checked by index.
    EXPECT_EQ(p.lines()[1], "There's a drive in the gap...");
    EXPECT_TRUE(p.said("this could do it"));
    EXPECT_TRUE(p.said("it's going all the way to the wall"));
    EXPECT_TRUE(p.said("the center fielder Castle is up with it"));
    EXPECT_TRUE(p.said("he's throwing home"));
    EXPECT_TRUE(p.said("but it won't be in time"));
    EXPECT_EQ(status->game_won, 1);
    // The hit counts as a full double even though it ends the game, and the fatigue count below
    // goes up by 2 to match.
    EXPECT_EQ(p.fx.batter()->stats->doubles(), 1);
    EXPECT_EQ(status->fatigue_count, 2);
    EXPECT_EQ(p.fx.sink.tags, std::vector<std::string>{"[D8?]"});
}

TEST(Triple, RunnersThreeBasesBatterOnThird) {
    HitPlay p(120, 9, 7);
    // All three leave the bases, so they have to be remembered before the play to check their
    // runs.
    PLAYER* runners[3] = {p.on(1), p.on(2), p.on(3)};
    p.script({{5, 4}});
    p.play();
    for (PLAYER* r : runners) EXPECT_EQ(r->stats->r(), 1);
    EXPECT_EQ(p.on(3), p.fx.batter());
    EXPECT_FALSE(p.on(1));
    EXPECT_FALSE(p.on(2));
    EXPECT_EQ(p.fx.batter()->stats->triples(), 1);
    EXPECT_EQ(p.fx.pitcher()->pstats->triples(), 1);
    // Three bases, so three on the count.
    EXPECT_EQ(status->fatigue_count, 3);
    EXPECT_TRUE(p.said("Orvell's headed for third"));
    EXPECT_TRUE(p.said("he's in there with a triple"));
    EXPECT_TRUE(p.said("Orvell is 1 for 1"));
    EXPECT_EQ(p.fx.sink.tags, std::vector<std::string>{"[T9]"});
}

// --- the home run ----------------------------------------------------

// The trot after every home run: the test cards are of 1990 (d5); older
// cards d3.
Roll trot(int season_year) { return season_year >= 1987 ? dv(5, 1) : dv(3, 1); }

TEST(HomeRun, CallFamilies) {
    struct Case {
        const char* name;
        // The batter's real total chooses the first die: up to 30 it is a d5, from 31 a d6, which
        // adds family 6 with the radio calls.
        int real_hr;
        int year;
        int fielder;
        // The range matters in family 10: with the same roll of 3, a 4 puts the ball off the
        // fielder's head, and a 5 tells another scene.
        int range;
        std::vector<Roll> family;  // the family's draws and its scene's
        const char* first_line;
    } cases[] = {
        {"30 real home runs: d5", 30, 1990, 7, 5, {dv(5, 2), dv(80, 1)}, "Swing and a high, fly ball"},
        {"31 real home runs: d6", 31, 1990, 7, 5, {dv(6, 4), dv(80, 1)}, "It's a long fly ball towards left field"},
        {"family 1 to left", 0, 1990, 7, 5, {dv(5, 1), dv(80, 1)}, "A fly ball down the left field line"},
        {"family 1 to center becomes 3", 0, 1990, 8, 5, {dv(5, 1), dv(80, 1)}, "He got all of it"},
        {"family 6 of 1956 rolled again", 31, 1956, 8, 5, {dv(6, 6), dv(5, 4), dv(80, 1)},
         "It's a long fly ball towards center field"},
        {"family 6 of 1957 calls", 31, 1957, 8, 5, {dv(6, 6), dv(80, 1), {6, 1}}, "The one-one pitch"},
        {"d80 80: family 10", 0, 1990, 9, 5, {dv(5, 3), dv(80, 80), {4, 0}}, "There's a long fly ball to right field"},
        {"family 10, range 4: off his head", 0, 1990, 9, 4, {dv(5, 3), dv(80, 80), {4, 3}},
         "There's a long fly ball to right field"},
        {"family 10, range 5: at the wall", 0, 1990, 9, 5, {dv(5, 3), dv(80, 80), {4, 3}}, "A fly ball to right field"},
    };
    // The first die names the family, then a d80 of 80 overrides it with family 10. Two families
    // can change on the way: 1 hit to center is told as 3, and 6 for a season before 1957 is
    // rolled again with a d5, which is why the 1956 row holds dv(6, 6) and then dv(5, 4).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HitPlay p(125, c.fielder);
        p.fx.batter()->mlstats->hr() = static_cast<std::int8_t>(c.real_hr);
        // The season is kept in one byte as years after 1875: 1990 becomes 115, 1956 becomes 81.
        p.fx.batter()->facts->season() = static_cast<std::uint8_t>(c.year - 1875);
        fielders[c.fielder]->player->defense(c.fielder)->range() = static_cast<std::uint8_t>(c.range);
        p.script(c.family);
        // After the family and its scene come the d21 for the pitcher's remark, where 0 gives
        // none, and the trot, whose die depends on the year of the card.
        p.script({{21, 0}, trot(c.year)});
        p.play();
        EXPECT_EQ(p.first_line(), c.first_line);
        // The expectation is read from the case's name, so a name must contain "head" exactly when
        // the ball goes off the fielder's head. Rewording a name can change what is checked.
        const bool head = std::string(c.name).find("head") != std::string::npos;
        EXPECT_EQ(p.said("it's off his HEAD and over the wall"), head);
        EXPECT_EQ(p.said("the umpire is signaling"), head);
        // The home run tag comes last; a radio call puts its own tag in front, so the end of the
        // list is checked.
        EXPECT_EQ(p.fx.sink.tags.back(), "[HR" + std::to_string(c.fielder) + "]");
    }
}

TEST(HomeRun, Bookkeeping) {
    struct Case {
        const char* name;
        int bases;
        bool pinch_hitter;
        bool call;
        int runs;
        // A slam needs loaded bases and a solo needs empty ones, so with two on both stay 0. The
        // pinch hitter's counter is added to the solo, not put in its place.
        int slam, solo, phhr;
    } cases[] = {
        {"solo", 0, false, false, 1, 0, 1, 0},
        {"two on", 3, false, false, 3, 0, 0, 0},
        {"grand slam", 7, false, false, 4, 1, 0, 0},
        {"grand slam told by a radio call", 7, false, true, 4, 1, 0, 0},
        {"solo told by a radio call", 0, false, true, 1, 0, 1, 0},
        {"pinch hitter, solo", 0, true, false, 1, 0, 1, 1},
    };
    // Each case is run with the same fielder; the runners, the pinch hitter flag and the way the
    // home run is told are what vary. A radio call must change the words and the tags but none of
    // the counters.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HitPlay p(125, 8, c.bases);
        status->pinch_hitter = c.pinch_hitter ? 1 : 0;
        if (c.call) {
            // 40 is above the limit of 30, so the first die is a d6 and its 6 can lead to a radio
            // call. The other branch leaves the card alone and draws a d5.
            p.fx.batter()->mlstats->hr() = 40;
            p.script({dv(6, 6), dv(80, 1), {6, 0}});
        } else {
            p.script({dv(5, 4), dv(80, 1)});
        }
        p.script({{21, 0}, trot(1990)});
        p.play();
        PLAYER* b = p.fx.batter();
        PLAYER* pitcher = p.fx.pitcher();
        // The batter scores as well, so mask 3 gives 3 runs and mask 7 gives 4.
        EXPECT_EQ(status->play_runs, c.runs);
        EXPECT_TRUE(bases_empty());
        EXPECT_EQ(b->stats->hr(), 1);
        EXPECT_EQ(pitcher->pstats->hr(), 1);
        EXPECT_EQ(b->stats->slam(), c.slam);
        EXPECT_EQ(pitcher->pstats->slam(), c.slam);
        EXPECT_EQ(b->stats->shr(), c.solo);
        EXPECT_EQ(pitcher->pstats->shr(), c.solo);
        EXPECT_EQ(b->stats->phhr(), c.phhr);
        EXPECT_EQ(status->fatigue_count, 4);
        std::vector<std::string> loud;
        // A radio call replaces the closing lines, so even a grand slam gets the call's own shout
        // and no mention of the slam.
        if (!c.call && c.bases == 7) loud = {"it's GONE", "it's a GRAND SLAM!!!!!"};
        else if (!c.call) loud = {"it's GONE ... a HOME RUN!!!"};
        else loud = {"HOME RUN!  HOME RUN!"};
        EXPECT_EQ(p.loud_lines(), loud);
        std::vector<std::string> tags = {"[HR8]"};
        // The call is told before the home run is tagged, so its tag has to stand first.
        if (c.call) tags.insert(tags.begin(), "[Walt Dunberry, June 9, 1951]");
        EXPECT_EQ(p.fx.sink.tags, tags);
    }
}

TEST(HomeRun, PitcherRemarksByRoll21) {
    struct Case {
        int bases;
        int roll;
        const char* line;  // null: none
    } cases[] = {
        {0, 17, nullptr},
        {0, 18, "Marrick is just shaking his head"},
        {0, 19, "Marrick would like to have that pitch back"},
        {0, 20, "maybe they should've walked him"},
        {7, 20, "maybe they should've walked him"},
        {2, 20, "maybe they should've walked him"},
        {1, 20, nullptr},
        {3, 20, nullptr},
    };
    // Rolls run from 0 to 20, and the last three bring a remark. A 20 also looks at the runners:
    // it speaks with the bases empty, loaded or with a man on second alone, and stays silent with
    // first alone or first and second occupied.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bases) + " roll " + std::to_string(c.roll));
        HitPlay p(125, 7, c.bases);
        p.script({dv(5, 2), dv(80, 1), {21, static_cast<std::uint32_t>(c.roll)}, trot(1990)});
        p.play();
        const std::vector<std::string> all = p.lines();
        // The remark follows the closing lines, before the runners move.
        const auto gone = std::find(all.begin(), all.end(), c.bases == 7 ? "it's a GRAND SLAM!!!!!" : "it's GONE ... a HOME RUN!!!");
        // This has to stop the test, because the iterator is read and moved on below and must not
        // be the end.
        ASSERT_NE(gone, all.end());
        if (c.line) {
            // The line directly after the closing shout is compared, so a remark told later in the
            // play would fail.
            EXPECT_EQ(*(gone + 1), c.line);
        } else {
            for (const char* t : {"Marrick is just shaking his head", "Marrick would like to have that pitch back",
                                  "maybe they should've walked him"})
                EXPECT_FALSE(p.said(t));
        }
    }
}

// Two home runs are played on one HitPlay, so that the batter's counter carries over from the
// first to the second. The d3 for the wording is drawn on the second one alone.
TEST(HomeRun, SecondOfTheGame) {
    struct Case {
        int roll;
        const char* line;
    } cases[] = {
        {0, "...that's Orvell's second home run of the game"},
        {1, "...that's the second home run of the game for Orvell"},
        {2, "...that's Orvell's second big blast of the game"},
    };
    for (const Case& c : cases) {
        HitPlay p(125, 9);
        p.script({dv(5, 2), dv(80, 1), {21, 0}, trot(1990)});
        p.play();
        EXPECT_FALSE(p.said(c.line)) << "first home run";
        // Without this the lines of the first home run would still be there when the second is
        // checked.
        p.fx.sink.clear();
        // The same man bats again, which the count of 2 at the end confirms; the play is then
        // aimed afresh at the same code and fielder.
        p.fx.set_batter(1);
        p.aim(125, 9);
        p.script({dv(5, 2), dv(80, 1), {21, 0}, trot(1990), {3, static_cast<std::uint32_t>(c.roll)}});
        p.play();
        // The remark must be the very last line, after the trot.
        EXPECT_EQ(p.lines().back(), c.line);
        EXPECT_EQ(p.fx.batter()->stats->hr(), 2);
    }
}

// --- every scene -------------------------------------------------------

struct Scene {
    const char* name;
    int code;
    int fielder;
    std::vector<Roll> rolls;  // the scene's draws (before: the bases-empty d10 of 115)
    const char* first_line;
    const char* later_line;  // a line of the scene after the first; null none
};

// Each scene is played with the bases empty. The rolls that surround a scene are added here, so
// that the tables hold the scene's own dice and stay comparable.
void run_scenes(const std::vector<Scene>& scenes) {
    for (const Scene& s : scenes) {
        SCOPED_TRACE(s.name);
        HitPlay p(s.code, s.fielder);
        // A 1 keeps code 115 away from the ground ball, and it must be queued before the scene's
        // d8.
        if (s.code == 115) p.script({dv(10, 1)});
        // 35 real home runs make the first die a d6, so the home run rows can reach the radio
        // calls; their rolls are written as dv(6, ...) for that reason.
        if (s.code == 125) p.fx.batter()->mlstats->hr() = 35;
        p.script(s.rolls);
        // These two are drawn after the scene, so they go in behind its rolls: no remark by the
        // pitcher, then the trot.
        if (s.code == 125) p.script({{21, 0}, trot(1990)});
        p.play();
        EXPECT_EQ(p.first_line(), s.first_line);
        if (s.later_line) {
            EXPECT_TRUE(p.said(s.later_line)) << s.later_line;
        }
    }
}

TEST(NarrationVariants, LineSingleWalkOffAndTriple) {
    // Roll 2 of code 117 depends on the field: to center it tells the drive into the gap and so
    // needs that scene's d10, to left and right it does not. A triple to the shortstop has no
    // scene, so the telling starts with the batter rounding second and there is no later line to
    // check.
    run_scenes({
        {"111 roll 3", 111, 9, {{4, 3}}, "Swing and a drive to right field", "Yarrow is not going to get there"},
        {"111 roll 0", 111, 7, {{4, 0}}, "There's a line drive to left field", "but he can't make the catch"},
        {"117 roll 0", 117, 7, {{3, 0}}, "It's a long fly ball towards left field", "Greaves is after it"},
        {"117 roll 1, quiet", 117, 9, {{3, 1}, dv(10, 6)}, "There's a drive in the gap...", "it's going all the way to the wall"},
        {"117 roll 2 to left", 117, 7, {{3, 2}}, "Line drive", "it's slicing into the corner"},
        {"117 roll 2 to center", 117, 8, {{3, 2}, dv(10, 7)}, "There's a drive in the gap...", "that'll go for extra bases"},
        {"117 roll 2 to right", 117, 9, {{3, 2}}, "Line drive", "Orvell rounds first and he's headed for second"},
        {"120 roll 0, nobody", 120, 8, {{5, 0}, {2, 0}}, "Orvell uncorks a screamer", "no one is going to get this one"},
        {"120 roll 1, out of nowhere", 120, 8, {{5, 1}, {2, 1}}, "Orvell uncorks a screamer", "Kestler comes out of nowhere"},
        {"120 roll 2 to left", 120, 7, {{5, 2}}, "Line drive", "and gets by Greaves"},
        {"120 roll 3 to center", 120, 8, {{5, 3}}, "Line drive", "the left fielder Greaves is running it down"},
        {"120 roll 3 to short", 120, 6, {{5, 3}}, "Orvell is around second", nullptr},
        {"120 roll 4", 120, 9, {{5, 4}}, "Swing and a high, fly ball", "the ball is rolling away from Yarrow"},
    });
}

TEST(NarrationVariants, GapDouble) {
    // Rolls 1 and 5 draw a d10 of their own and roll 6 a d3. Roll 2 to center is told as the drive
    // into the gap, with its d10, just like roll 1.
    run_scenes({
        {"roll 0", 115, 7, {{8, 0}}, "It's a long fly ball towards left field", "but he's not going to get there"},
        {"roll 1", 115, 8, {{8, 1}, dv(10, 7)}, "There's a drive in the gap...", "that'll go for extra bases"},
        {"roll 2 to left", 115, 7, {{8, 2}}, "Line drive", "into left field...base hit"},
        {"roll 2 to center", 115, 8, {{8, 2}, dv(10, 1)}, "There's a drive in the gap...", "it's going all the way to the wall"},
        {"roll 2 to right", 115, 9, {{8, 2}}, "Line drive", "ripped down the right field line"},
        {"roll 3 to right", 115, 9, {{8, 3}}, "There's a drive in the gap", "Kestler and Yarrow are after it"},
        {"roll 3 to center", 115, 8, {{8, 3}}, "There's a drive in the gap", "Greaves dives..."},
        {"roll 3 to left", 115, 7, {{8, 3}}, "There's a drive in the gap", "Kestler dives..."},
        {"roll 4 to right", 115, 9, {{8, 4}}, "Line drive", "into the right center field gap"},
        {"roll 4 to center", 115, 8, {{8, 4}}, "Line drive", "the left fielder Greaves is after it"},
        {"roll 5", 115, 8, {{8, 5}, dv(10, 5)}, "Big swing", "did Orvell get it all?"},
        {"roll 6, 0", 115, 9, {{8, 6}, {3, 0}}, "It's a long fly ball towards right field", "it's in there for extra bases"},
        {"roll 6, 1", 115, 9, {{8, 6}, {3, 1}}, "It's a long fly ball towards right field", "it bounces up against the wall"},
        {"roll 6, 2", 115, 9, {{8, 6}, {3, 2}}, "It's a long fly ball towards right field", "the ball lands at the base of the wall"},
        {"roll 7", 115, 7, {{8, 7}}, "Swing and a high, fly ball", "the left fielder Greaves is drifting back"},
    });
}

TEST(NarrationVariants, HomeRun) {
    // Families 2 to 4 have one scene each and draw nothing more, family 5 picks its scene with a
    // d5 and family 6 its call with a d6. The last row starts with a 1, but the d80 of 80 turns it
    // into family 10 with a d4.
    run_scenes({
        {"family 2", 125, 7, {dv(6, 2), dv(80, 1)}, "Swing and a high, fly ball", "he leaps"},
        {"family 3", 125, 7, {dv(6, 3), dv(80, 1)}, "He got all of it", "he's at the base of the wall"},
        {"family 4", 125, 7, {dv(6, 4), dv(80, 1)}, "It's a long fly ball towards left field", "he looks up"},
        {"family 5, 0", 125, 7, {dv(6, 5), dv(80, 1), {5, 0}}, "A long drive", "even the wall can't hold it"},
        {"family 5, 1", 125, 7, {dv(6, 5), dv(80, 1), {5, 1}}, "Swing and a high fly ball", "over the wall and into the bleachers"},
        {"family 5, 2", 125, 7, {dv(6, 5), dv(80, 1), {5, 2}}, "A mighty swing", "that one got into the bleachers in a hurry"},
        {"family 5, 3", 125, 7, {dv(6, 5), dv(80, 1), {5, 3}}, "Big swing", "sailing towards the wall"},
        {"family 5, 4", 125, 7, {dv(6, 5), dv(80, 1), {5, 4}}, "Big swing", "yes indeed"},
        {"call 0", 125, 7, {dv(6, 6), dv(80, 1), {6, 0}}, "Here's the pitch ... he swings", "Orvell has done it again"},
        {"call 1", 125, 7, {dv(6, 6), dv(80, 1), {6, 1}}, "The one-one pitch", "it's a HOME RUN"},
        {"call 2", 125, 7, {dv(6, 6), dv(80, 1), {6, 2}}, "He connects!", "HOME RUN Orvell!"},
        {"call 3", 125, 7, {dv(6, 6), dv(80, 1), {6, 3}}, "There's a long one", "a four-bagger for Orvell"},
        {"call 4", 125, 7, {dv(6, 6), dv(80, 1), {6, 4}}, "Fastball, and he hammers it", "Orvell just broke it wide open"},
        {"call 5", 125, 7, {dv(6, 6), dv(80, 1), {6, 5}}, "Swing ... and a long drive", "pandemonium in the stands"},
        {"family 10, 2", 125, 8, {dv(6, 1), dv(80, 80), {4, 2}}, "There's a long fly ball to center field",
         "it's off his glove and over the wall"},
    });
}

TEST(NarrationVariants, RadioCallsAreShortAndTagged) {
    for (std::uint32_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        HitPlay p(125, 9);
        // Any total above 30 would do; it makes the first die a d6, without which the 6 that leads
        // to the calls cannot come up.
        p.fx.batter()->mlstats->hr() = 50;
        p.script({dv(6, 6), dv(80, 1), {6, k}, {21, 0}, trot(1990)});
        p.play();
        const std::vector<std::string> all = p.lines();
        // The call, then the trot and nothing of the closing lines.
        const std::size_t call_lines = all.size() - 1;
        EXPECT_GE(call_lines, 4u);
        // The upper bound also catches an empty telling: size() - 1 would wrap around to a huge
        // unsigned number and pass the lower bound.
        EXPECT_LE(call_lines, 8u);
        EXPECT_FALSE(p.said("it's GONE ... a HOME RUN!!!"));
        // The two tags are the call's and the home run's. The test stops here if the count is
        // wrong, as the next lines index into the list.
        ASSERT_EQ(p.fx.sink.tags.size(), 2u);
        EXPECT_EQ(p.fx.sink.tags[0].front(), '[');
        EXPECT_EQ(p.fx.sink.tags[0].back(), ']');
        // Each loud line of a call must itself announce the home run, as the usual closing shout
        // is left out.
        for (const std::string& loud : p.loud_lines()) EXPECT_NE(loud.find("HOME RUN"), std::string::npos);
    }
}

}  // namespace
