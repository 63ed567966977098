// The double and the force-play ground ball: the stretched single, the
// relay, the force at home or at second by the fielder and his
// positioning, the fielder covering second, and every scene.

#include "game/engine/doubles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/random.h"
#include "support/harness.h"
#include "tests/game/engine/hit_play.h"

using namespace gxtest;

namespace {

// The bases are empty, so a d10 is drawn before any scene. Of the twenty combinations three are
// expected to stretch the single: speed 7 with an 8, 9 or 10. The others tell a drive to center,
// but both paths must end in the same double: batter on second, one double for batter and pitcher,
// the same tag.
TEST(Double, StretchedSingleAtSpeedSevenOnEightToTen) {
    for (int speed : {6, 7}) {
        for (int k = 1; k <= 10; ++k) {
            SCOPED_TRACE("speed " + std::to_string(speed) + " d10 " + std::to_string(k));
            HitPlay p(119, 8);
            p.fx.batter()->facts->speed() = static_cast<std::uint8_t>(speed);
            // dv(10, k) scripts the face k counted from one, while a bare pair such as {8, 0}
            // gives a roll counted from zero.
            p.script({dv(10, k)});
            const bool stretched = speed >= 7 && k >= 8;
            // The stretched single is told without a d8, so the scene roll is queued for the other
            // path alone.
            if (!stretched) p.script({{8, 0}});
            p.play();
            EXPECT_EQ(p.said("Orvell takes a wide turn"), stretched);
            EXPECT_EQ(p.first_line(), stretched ? "Ground ball" : "It's a long fly ball towards center field");
            EXPECT_TRUE(p.said("but it's a double"));
            // With nobody on base there is no runner for the relay to chase or hold, so the
            // throwing line must stay out of both paths.
            EXPECT_FALSE(p.said("he turns to throw"));
            EXPECT_EQ(p.on(2), p.fx.batter());
            EXPECT_EQ(p.fx.batter()->stats->doubles(), 1);
            EXPECT_EQ(p.fx.pitcher()->pstats->doubles(), 1);
            // The count follows the bases of the hit: 2 for a double, where the tests of the other
            // hits expect 1, 3 and 4.
            EXPECT_EQ(status->fatigue_count, 2);
            EXPECT_TRUE(p.said("Orvell is 1 for 1"));
            EXPECT_EQ(p.fx.sink.tags, std::vector<std::string>{"[D8?]"});
        }
    }
}

// With a man on first no d10 comes before the scene. He reaches third on the hit, and then his
// letter decides: A goes on and scores, N and C hold. The field decides who takes the relay: the
// shortstop from left, the second baseman from center or right.
TEST(Double, TheRelayScoresOnlyAnAggressiveRunner) {
    struct Case {
        char letter;
        int fielder;
        const char* relay;
        bool scores;
    } cases[] = {
        {'A', 7, "the shortstop Ibbet has it", true},
        {'A', 9, "the second baseman Norcott has it", true},
        {'N', 8, "the second baseman Norcott has it", false},
        {'C', 7, "the shortstop Ibbet has it", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.letter) + " " + std::to_string(c.fielder));
        HitPlay p(119, c.fielder, 1, c.letter);
        // The runner is kept by pointer before the play, because p.on(1) afterwards answers for
        // whoever stands there then.
        PLAYER* runner = p.on(1);
        p.script({{8, 0}});
        p.play();
        EXPECT_TRUE(p.said(c.relay));
        EXPECT_TRUE(p.said("he turns to throw"));
        EXPECT_EQ(p.said("it's cut off"), c.scores);
        EXPECT_EQ(p.said("but there's no play"), !c.scores);
        // This closing line belongs to the telling with the bases empty; the relay lines take its
        // place here.
        EXPECT_FALSE(p.said("but it's a double"));
        EXPECT_EQ(p.on(3), c.scores ? nullptr : runner);
        EXPECT_EQ(runner->stats->r(), c.scores ? 1 : 0);
        EXPECT_EQ(p.on(2), p.fx.batter());
    }
}

// Each of these four scenes must hold exactly one pause line. The d10 of 1 rules out the stretched
// single, so the d8 that picks the scene is reached.
TEST(Double, PauseLinesBeforeTheBallsEnd) {
    for (std::uint32_t scene : {3u, 4u, 5u, 7u}) {
        HitPlay p(119, 9);
        p.script({dv(10, 1), {8, scene}});
        // Scene 5 draws a d10 of its own after the d8; the other three scenes do not, and get no
        // extra roll.
        if (scene == 5) p.script({dv(10, 9)});
        p.play();
        int pauses = 0;
        for (const Line& line : p.fx.sink.lines) pauses += line.kind == TellKind::pause ? 1 : 0;
        EXPECT_EQ(pauses, 1) << scene;
    }
}

// --- the force play ---------------------------------------------------

TEST(ForceGrounder, HomeOrSecondByTheFielder) {
    struct Case {
        const char* name;
        int fielder;
        // With the bases loaded, 1 and 3 bring the throw home and 0 and 2 send it to second. The
        // pitcher and the catcher throw home even with 0.
        int positioning;
        // One bit for each base: 1 is first, 2 second, 4 third. So 5 is first and third, and 7 is
        // loaded.
        int bases;
        bool at_home;
    } cases[] = {
        {"loaded, third baseman in", 5, 1, 7, true},
        {"loaded, third baseman back", 5, 0, 7, false},
        {"loaded, shortstop in (code 3)", 6, 3, 7, true},
        {"loaded, shortstop at double-play depth (code 2)", 6, 2, 7, false},
        {"loaded, pitcher", 1, 0, 7, true},
        {"loaded, catcher", 2, 0, 7, true},
        {"first and second, third baseman in", 5, 1, 3, false},
        {"first and third, pitcher", 1, 0, 5, false},
    };
    // A force at home needs all three bases full as well as the right fielder. In "first and
    // second, third baseman in" the positioning of 1 would do, but mask 3 leaves third empty, so
    // the throw goes to second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HitPlay p(28, c.fielder, c.bases);
        fielders[c.fielder]->player->defense(c.fielder)->positioning() = static_cast<std::uint8_t>(c.positioning);
        // The men are noted by the base they start from, the batter at 0, because the play moves
        // them: after a force at home was[1] is found on second and was[2] on third.
        PLAYER* was[4] = {p.fx.batter(), p.on(1), p.on(2), p.on(3)};
        // The second baseman and the shortstop choose their scene with a d7, the other fielders
        // with a d6, so the script has to name the matching die.
        const bool middle = c.fielder == 4 || c.fielder == 6;
        // Scene 4 (no die of its own), throw 0, and at second the d10 of 1.
        p.script({middle ? dv(7, 4) : dv(6, 4), {6, 0}});
        // After a force at second that leaves fewer than three outs, one more d10 decides how the
        // play goes on. The force at home draws none.
        if (!c.at_home) p.script({dv(10, 1)});
        p.play();
        EXPECT_EQ(p.said("he throws home"), c.at_home);
        EXPECT_EQ(p.said("he throws to second"), !c.at_home);
        EXPECT_EQ(status->outs, 1);
        EXPECT_EQ(p.on(1), was[0]) << "the batter on first";
        EXPECT_EQ(p.fx.batter()->stats->ab(), 1);
        EXPECT_EQ(p.fx.batter()->stats->h(), 0);
        FSTATS* fielding = fielders[c.fielder]->player->fstats;
        // The assist goes to the man who fielded the ball; the putout is checked in the branches
        // below, since it depends on where the force was made.
        EXPECT_EQ(fielding->a(), 1);
        EXPECT_EQ(status->handled[c.fielder], 1);
        if (c.at_home) {
            EXPECT_EQ(fielders[2]->player->fstats->po(), 1) << "the catcher takes the force";
            EXPECT_EQ(p.on(3), was[2]);
            EXPECT_EQ(p.on(2), was[1]);
            EXPECT_TRUE(bases_loaded()) << "the bases stay loaded";
            EXPECT_EQ(status->play_runs, 0);
        } else {
            // The expected cover is asked of the tested function itself. This shows that the
            // putout goes to the man it names; whether it names the right man is settled by the
            // table in CoveringFielderAtSecond.
            const int cover = force_cover_at_second(c.fielder);
            EXPECT_EQ(fielders[cover]->player->fstats->po(), 1);
            EXPECT_NE(p.on(2), was[1]) << "the runner from first is out";
        }
        EXPECT_EQ(p.fx.sink.tags, std::vector<std::string>{"[G" + std::to_string(c.fielder) + "f]"});
    }
}

TEST(ForceGrounder, TheThirdOutEndsThePlay) {
    // At home with the bases loaded or at second: nobody moves on, the
    // batter does not reach.
    for (int fielder : {2, 6}) {
        HitPlay p(28, fielder, 7, 'A');
        // With two out already, the force is the third out. That is why no d10 follows the throw
        // in the script, even for the shortstop's force at second.
        p.prior_outs(2);
        PLAYER* was[4] = {nullptr, p.on(1), p.on(2), p.on(3)};
        p.script({fielder == 6 ? dv(7, 4) : dv(6, 4), {6, 5}});
        p.play();
        EXPECT_EQ(status->outs, 3);
        EXPECT_EQ(status->play_runs, 0);
        EXPECT_EQ(p.on(2), was[2]);
        // The base looked at depends on the force. The catcher's play retires the man from third,
        // so the man on first must not have moved; the shortstop's retires the man from first, so
        // the man on third must not have come in.
        EXPECT_EQ(p.on(fielder == 2 ? 1 : 3), was[fielder == 2 ? 1 : 3]);
        EXPECT_NE(p.on(1), p.fx.batter());
    }
}

// The batter replaces the forced runner on first and must take over that runner's mark. Trying
// both 0 and 1 rules out a mark that is simply set to a fixed value.
TEST(ForceGrounder, TheBatterTakesTheForcedRunnersEarnedMark) {
    for (int earned : {0, 1}) {
        HitPlay p(28, 5, 0);
        // HitPlay starts with empty bases here, so that the runner can be placed by hand with his
        // earned mark as the last argument.
        p.fx.put_runner(1, 2, 'N', earned);
        p.script({dv(6, 1), {6, 5}, dv(10, 1)});
        p.play();
        EXPECT_EQ(Base[1]->player, p.fx.batter());
        EXPECT_EQ(Base[1]->earned, earned);
    }
}

TEST(ForceGrounder, WithNobodyOnFirstItIsTheGroundBallThatAdvancesRunners) {
    // These are the four masks without bit 1, that is, with first base empty and therefore no
    // force at second.
    for (int bases : {0, 2, 4, 6}) {
        HitPlay p(28, 5, bases);
        int calls = 0;
        ScopedRoutine grounder(Routine::narrate_grounder_runners_advance, [&calls](int) { ++calls; });
        narrate_play();
        EXPECT_EQ(calls, 1) << bases;
        // The play came in as code 28; handing it over must also rewrite the code to 22.
        EXPECT_EQ(status->play_code, 22);
        EXPECT_TRUE(p.fx.sink.lines.empty());
    }
}

TEST(ForceGrounder, CoveringFielderAtSecond) {
    // Expected cover for fielders 1..9 by the batter's side: right-handed,
    // left-handed, switch against a right-hander, switch against a lefty.
    struct Case {
        int bats;
        int throws;
        // The entry for fielder f is cover[f - 1], and its value is a position: 4 the second
        // baseman, 6 the shortstop.
        int cover[9];
    } cases[] = {
        {0, 0, {4, 6, 6, 6, 4, 4, 4, 4, 4}},
        {1, 0, {6, 4, 6, 6, 4, 4, 4, 4, 4}},
        {1, 1, {6, 4, 6, 6, 4, 4, 4, 4, 4}},
        {2, 0, {6, 4, 6, 6, 4, 4, 4, 4, 4}},
        {2, 1, {4, 4, 6, 6, 4, 4, 4, 4, 4}},
    };
    // A switch hitter bats from the side opposite the pitcher's arm. So {2, 0} counts as
    // left-handed and a ball to the pitcher is covered by 6, while {2, 1} counts as right-handed
    // and it is covered by 4.
    for (const Case& c : cases) {
        // No play is told here, so a plain Fixture will do: the function finds the batter and the
        // pitcher set up in it.
        Fixture fx;
        fx.batter()->facts->bats() = static_cast<std::uint8_t>(c.bats);
        fx.pitcher()->facts->throws() = static_cast<std::uint8_t>(c.throws);
        for (int f = 1; f <= 9; ++f)
            EXPECT_EQ(force_cover_at_second(f), f == 2 ? 4 : c.cover[f - 1])
                << "bats " << c.bats << " throws " << c.throws << " fielder " << f;
    }
}

// --- every scene -------------------------------------------------------

struct ForceScene {
    const char* name;
    int fielder;
    int bases;  // 7: the force at home, else at second
    int outs;
    // The rolls stand in the order the play draws them: the scene, a die of that scene if it has
    // one, the throw, and then what follows the throw.
    std::vector<Roll> rolls;
    // Null means the opening is not checked, as in the rows that vary the throw or its aftermath.
    const char* first_line;
    const char* later_line;
};

void run_force_scenes(const std::vector<ForceScene>& scenes) {
    for (const ForceScene& s : scenes) {
        SCOPED_TRACE(s.name);
        HitPlay p(28, s.fielder, s.bases);
        // Full bases alone do not send an infielder's throw home; a positioning of 1 brings him
        // in, which does.
        if (s.bases == 7) fielders[s.fielder]->player->defense(s.fielder)->positioning() = 1;
        p.prior_outs(s.outs);
        p.script(s.rolls);
        p.play();
        if (s.first_line) {
            EXPECT_EQ(p.first_line(), s.first_line);
        }
        if (s.later_line) {
            EXPECT_TRUE(p.said(s.later_line)) << s.later_line;
        }
    }
}

TEST(NarrationVariants, ForceAtHome) {
    // In "5 no scene" the third baseman's d10 of 7 gives no opening at all, so the throw itself is
    // the first line. The throw rows keep scene 1 and vary the d6; throw 3 needs a further d10 to
    // choose its wording.
    run_force_scenes({
        {"1", 5, 7, 0, {dv(6, 1), {6, 0}}, "Ground ball", "picked up by the third baseman Vantrees"},
        {"2", 5, 7, 0, {dv(6, 2), {6, 0}}, "A ground ball", "the third baseman Vantrees has it"},
        {"3 high", 5, 7, 0, {dv(6, 3), dv(10, 8), {6, 0}}, "Ground ball", "there's still be a play"},
        {"3 low", 5, 7, 0, {dv(6, 3), dv(10, 7), {6, 0}}, "Hard hit grounder", "Vantrees has it"},
        {"4", 5, 7, 0, {dv(6, 4), {6, 0}}, "Bouncing ball", "hit right at the third baseman Vantrees"},
        {"5 first baseman right", 3, 7, 0, {dv(6, 5), dv(10, 6), {6, 0}}, "Ground ball",
         "the first baseman Ulbright takes two steps to his right"},
        {"5 first baseman in", 3, 7, 0, {dv(6, 5), dv(10, 5), {6, 0}}, "A little grounder to the left of Marrick",
         "the first baseman Ulbright comes in"},
        {"5 routine", 5, 7, 0, {dv(6, 5), dv(10, 8), {6, 0}}, "Routine ground ball", "the third baseman Vantrees is up with it"},
        {"5 no scene", 5, 7, 0, {dv(6, 5), dv(10, 7), {6, 0}}, "he throws home", "got him"},
        {"6 scooped", 5, 7, 0, {dv(6, 6), dv(10, 9), {6, 0}}, "Softly hit ground ball", "scooped up by the third baseman Vantrees"},
        {"6 barehanded", 5, 7, 0, {dv(6, 6), dv(10, 10), {6, 0}}, "Softly hit ground ball", "barehanded by the third baseman Vantrees"},
        {"7 up the middle", 6, 7, 0, {dv(7, 7), dv(2, 1), {6, 0}}, "Bouncing ball up the middle", "grabbed behind the mound by Ibbet"},
        {"7 one hop", 4, 7, 0, {dv(7, 7), dv(2, 2), {6, 0}}, "Line drive", "the second baseman Norcott has it on one hop"},
        {"throw 1", 5, 7, 0, {dv(6, 1), {6, 1}}, nullptr, "JUST got him"},
        {"throw 2", 5, 7, 0, {dv(6, 1), {6, 2}}, nullptr, "and Brodde is out of there"},
        {"throw 3 plate", 5, 7, 0, {dv(6, 1), {6, 3}, dv(10, 8)}, nullptr, "he throws to the plate"},
        {"throw 3 coming", 5, 7, 0, {dv(6, 1), {6, 3}, dv(10, 9)}, nullptr, "coming home"},
        {"throw 4", 5, 7, 0, {dv(6, 1), {6, 4}}, nullptr, "they force him at the plate"},
        {"throw 5", 5, 7, 0, {dv(6, 1), {6, 5}}, nullptr, "throwing home"},
    });
}

TEST(NarrationVariants, ForceAtSecond) {
    // The scene and throw rows start with two out, so the force ends the play and no later die is
    // needed. The "after" rows start with none or one out and add that d10. The runners change the
    // words too: throw 0 speaks of the lead runner with mask 1, but says "got him" with mask 3.
    run_force_scenes({
        {"1", 5, 1, 2, {dv(6, 1), {6, 0}}, "Slow roller", "picked up by the third baseman Vantrees"},
        {"2", 5, 1, 2, {dv(6, 2), {6, 0}}, "Line drive", "knocked down by the third baseman Vantrees"},
        {"3 high", 5, 1, 2, {dv(6, 3), dv(10, 8), {6, 0}}, "Ground ball", "there may still be a play"},
        {"3 low", 5, 1, 2, {dv(6, 3), dv(10, 7), {6, 0}}, "Hard hit grounder", "he scrambles to his feet"},
        {"4", 5, 1, 2, {dv(6, 4), {6, 0}}, "Bouncing ball", "it handcuffs the third baseman Vantrees"},
        {"5 first baseman in", 3, 1, 2, {dv(6, 5), dv(10, 5), {6, 0}}, "A little grounder to the left of Marrick",
         "the first baseman Ulbright comes in"},
        {"5 first baseman right", 3, 1, 2, {dv(6, 5), dv(10, 6), {6, 0}}, "Ground ball",
         "the first baseman Ulbright ranges far to his right"},
        {"5 routine", 5, 1, 2, {dv(6, 5), dv(10, 8), {6, 0}}, "Routine ground ball", "he drops it"},
        {"5 hard", 5, 1, 2, {dv(6, 5), dv(10, 7), {6, 0}}, "Hard hit ground ball headed for the outfield",
         "the third baseman Vantrees extends"},
        {"6", 5, 1, 2, {dv(6, 6), dv(10, 1), {6, 0}}, "Softly hit ground ball", "scooped up by the third baseman Vantrees"},
        {"7, 0", 6, 1, 2, {dv(7, 7), {3, 0}, {6, 0}}, "Bouncing ball up the middle", "grabbed by the shortstop Ibbet"},
        {"7, 1", 6, 1, 2, {dv(7, 7), {3, 1}, {6, 0}}, "Line drive", "he scrambles after it"},
        {"7, 2", 4, 1, 2, {dv(7, 7), {3, 2}, {6, 0}}, "Ground ball", "the second baseman Norcott ranges deep behind the bag"},
        {"throw 0, lead runner", 5, 1, 2, {dv(6, 1), {6, 0}}, nullptr, "they get the lead runner"},
        {"throw 0, got him", 5, 3, 2, {dv(6, 1), {6, 0}}, nullptr, "got him"},
        {"throw 1", 5, 1, 2, {dv(6, 1), {6, 1}}, nullptr, "JUST got him"},
        {"throw 2", 5, 1, 2, {dv(6, 1), {6, 2}}, nullptr, "and Tamsin is out of there"},
        {"throw 3 he throws", 5, 1, 2, {dv(6, 1), {6, 3}, dv(10, 8)}, nullptr, "he throws"},
        {"throw 3 bullet", 5, 1, 2, {dv(6, 1), {6, 3}, dv(10, 9)}, nullptr, "unleashes a bullet towards second"},
        {"throw 4 alone", 5, 1, 2, {dv(6, 1), {6, 4}}, nullptr, "they force the lead runner"},
        {"throw 4 close", 5, 5, 2, {dv(6, 1), {6, 4}}, nullptr, "oh so close"},
        {"throw 5", 5, 1, 2, {dv(6, 1), {6, 5}}, nullptr, "throws to second"},
        {"after 3", 5, 1, 0, {dv(6, 1), {6, 5}, dv(10, 3)}, nullptr, "that's all they get"},
        {"after 5", 5, 1, 1, {dv(6, 1), {6, 5}, dv(10, 5)}, nullptr, "and down goes Norcott"},
        {"after 6", 5, 1, 0, {dv(6, 1), {6, 5}, dv(10, 6)}, nullptr, "and Tamsin makes him eat the ball"},
        {"after 8", 5, 1, 0, {dv(6, 1), {6, 5}, dv(10, 8)}, nullptr, "Tamsin breaks up the double play"},
        {"after 10", 5, 1, 0, {dv(6, 1), {6, 5}, dv(10, 10)}, nullptr, "no chance to get Orvell at first"},
    });
}

TEST(NarrationVariants, DoubleScenes) {
    struct Case {
        int fielder;
        std::vector<Roll> rolls;
        const char* first_line;
        const char* later_line;
    } cases[] = {
        {7, {{8, 0}}, "It's a long fly ball towards left field", "Greaves is after it"},
        {8, {{8, 1}, dv(10, 6)}, "There's a drive in the gap...", "it's going all the way to the wall"},
        {7, {{8, 2}}, "Line drive", "it's slicing into the corner"},
        {9, {{8, 2}}, "Line drive", "Orvell rounds first and he's headed for second"},
        {5, {{8, 2}}, "the third baseman Vantrees is up with it", "he throws it in"},
        {9, {{8, 3}}, "There's a drive in the gap", "Kestler dives..."},
        {8, {{8, 4}}, "Line drive", "the left fielder Greaves is after it"},
        {7, {{8, 5}, dv(10, 6)}, "Big swing", "it's off the wall"},
        {9, {{8, 6}, {3, 2}}, "It's a long fly ball towards right field", "the ball lands at the base of the wall"},
        {7, {{8, 7}}, "Swing and a high, fly ball", "he leaps"},
    };
    // The same roll reads differently by field: a 2 slices into the corner in left, but with the
    // third baseman as fielder there is no outfield scene and the telling opens with him picking
    // up the ball.
    for (const Case& c : cases) {
        HitPlay p(119, c.fielder);
        // This d10 answers the check for the stretched single and comes before the d8 of the case,
        // since rolls are used in the order they are queued.
        p.script({dv(10, 1)});
        p.script(c.rolls);
        p.play();
        EXPECT_EQ(p.first_line(), c.first_line);
        EXPECT_TRUE(p.said(c.later_line)) << c.later_line;
    }
}

TEST(NarrationVariants, GetOutOfHereInTheHomeHalf) {
    // The dice are the same in both halves, so the batting side alone accounts for the difference:
    // two shouts for the home side, none for the visitors.
    for (bool home : {false, true}) {
        HitPlay p(119, 8);
        p.fx.set_half(home ? kHalfBottom : kHalfTop, 1);
        p.script({dv(10, 1), {8, 5}, dv(10, 6)});
        p.play();
        int count = 0;
        for (const std::string& line : p.lines()) count += line == "get out of here" ? 1 : 0;
        EXPECT_EQ(count, home ? 2 : 0);
    }
}

}  // namespace
