// Plays at the plate and at first: the bases-loaded dribbler's race to
// first, the out at the plate, the defence's choice between the plate and
// the double play (computer and human), the pickoff, and the ground out
// that holds the runner on third with every scene of its roll tables.

#include "game/engine/plateplays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/input/keys.h"
#include "common/screen/window.h"
#include "support/harness.h"
#include "support/keys_script.h"
#include "tests/game/engine/hit_play.h"

using namespace gxtest;

namespace {

// Top of the inning: Orvell bats; runners Tamsin (first), Quaide (second),
// Brodde (third); the home side fields: Marrick pitches, Selden catches,
// Ulbright at first, Vantrees at third.

void set_catcher_range(int range) { fielders[2]->player->defense(2)->range() = static_cast<std::uint8_t>(range); }

// Third baseman to catcher to first with the bases loaded. The out at home is certain; one d10
// decides whether the batter is out too. He is safe only when the roll exceeds a target: at speed
// 2, batting left against catcher range 3, a 4 is out and a 5 beats the throw. The two
// switch-hitter rows share the same roll and differ only in the pitcher's hand, so the side he
// bats from changes the result.
TEST(HomeToFirst, TheBattersRaceAgainstTheCatchersThrow) {
    struct Case {
        const char* name;
        int speed;
        int bats;     // 0 right, 1 left, 2 both
        int throws;   // the pitcher's hand, 1 left
        int range;    // the catcher's
        int d10;
        bool beats;
    } cases[] = {
        {"speed 10 left vs range 4, lowest roll", 10, 1, 0, 4, 1, true},
        {"speed 1 right vs range 5, highest roll", 1, 0, 0, 5, 10, false},
        {"switch hitter bats left against a right-hander", 3, 2, 0, 3, 4, true},
        {"switch hitter bats right against a left-hander", 3, 2, 1, 3, 4, false},
        {"roll equal to the target is out", 2, 1, 0, 3, 4, false},
        {"roll one above the target", 2, 1, 0, 3, 5, true},
        {"right-handed roll never below 0", 0, 0, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HitPlay p(56, 5, 7);
        p.fx.batter()->facts->speed() = static_cast<std::uint8_t>(c.speed);
        p.fx.batter()->facts->bats() = static_cast<std::uint8_t>(c.bats);
        p.fx.pitcher()->facts->throws() = static_cast<std::uint8_t>(c.throws);
        // Goes through fielders[2], so it can run only after HitPlay has put the defence in place.
        set_catcher_range(c.range);
        // Index 0 is the runner on first here, so was[2] is the man from third who is put out.
        PLAYER* was[3] = {p.on(1), p.on(2), p.on(3)};
        p.script({dv(10, c.d10)});
        p.play();
        EXPECT_TRUE(p.said("Smash to the third baseman Vantrees"));
        EXPECT_TRUE(p.said("Selden throws down to first"));
        EXPECT_EQ(was[2]->stats->r(), 0) << "the runner on third is out at home";
        EXPECT_EQ(fielders[2]->player->fstats->po(), 1);
        // The third baseman has his assist for the throw home in either outcome. The catcher gets
        // one further down only if his own throw retires the batter.
        EXPECT_EQ(fielders[5]->player->fstats->a(), 1);
        EXPECT_EQ(status->handled[5], 1);
        EXPECT_EQ(p.said("Orvell beats the throw"), c.beats);
        EXPECT_EQ(p.said("they got him"), !c.beats);
        EXPECT_EQ(p.on(3), was[1]);
        EXPECT_EQ(p.on(2), was[0]);
        EXPECT_EQ(p.on(1), c.beats ? p.fx.batter() : nullptr);
        // One out when the batter beats the throw, two when he does not. Everything that belongs
        // to the second out, the batter's dp, the putout at first and the catcher's assist,
        // depends on the same condition.
        EXPECT_EQ(status->outs, c.beats ? 1 : 2);
        EXPECT_EQ(p.fx.batter()->stats->dp(), c.beats ? 0 : 1);
        EXPECT_EQ(fielders[3]->player->fstats->po(), c.beats ? 0 : 1);
        EXPECT_EQ(fielders[2]->player->fstats->a(), c.beats ? 0 : 1);
        // When only the runner at home is out, the play is rewritten from 56 to 20; the completed
        // double play keeps its own code.
        EXPECT_EQ(status->play_code, c.beats ? 20 : 56);
        // The tag names the fielder who started the play and is told even when only one out
        // results.
        EXPECT_EQ(p.fx.sink.tags, std::vector<std::string>{"[DP5]"});
    }
}

TEST(HomeToFirst, TroubleCountNeverBelowZeroAndTheThirdOut) {
    // The double play takes one off the count: 3 becomes 2 and 1 becomes 0, while 0 must stay 0.
    // The field is an unsigned byte, so a plain decrement from 0 would wrap to 255.
    struct Case {
        int trouble_before;
        int outs;
        int trouble_after;
    } cases[] = {{0, 0, 0}, {3, 0, 2}, {1, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.trouble_before) + " outs " + std::to_string(c.outs));
        HitPlay p(56, 6, 7);
        p.prior_outs(c.outs);
        status->fatigue_count = static_cast<std::uint8_t>(c.trouble_before);
        set_catcher_range(5);
        PLAYER* first = p.on(1);
        // A roll of 1 against catcher range 5 gets the batter, so each row has both outs and the
        // count really is due to drop.
        p.script({dv(10, 1)});
        p.play();
        EXPECT_EQ(status->fatigue_count, c.trouble_after);
        EXPECT_EQ(status->outs, c.outs + 2);
        // With the third out nobody moves up.
        EXPECT_EQ(p.on(c.outs + 2 >= 3 ? 1 : 2), first);
    }
}

// When the catcher fields the ball himself, a d3 chooses the scene before the d10 of the race is
// drawn, so the script must list them in that order.
TEST(HomeToFirst, CatcherScenes) {
    struct Case {
        int d3;
        const char* first;
        const char* key;
    } cases[] = {
        {1, "A dribble in front of the plate", "he steps on home for one"},
        {2, "A dribble in front of the plate", "the catcher Selden has it"},
        {3, "A little tap down the third base line", "he tags Brodde coming down from third"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d3);
        HitPlay p(56, 2, 7);
        p.script({dv(3, c.d3), dv(10, 1)});
        p.play();
        EXPECT_EQ(p.first_line(), c.first);
        EXPECT_TRUE(p.said(c.key));
        // He makes the out at home unaided, so that putout brings no assist to anyone.
        EXPECT_EQ(fielders[2]->player->fstats->a(), 1) << "only the throw to first";
    }
}

// First and third occupied, the runner from third put out at the plate. The catcher acting alone
// has his own scene and no assist; any other fielder throws to him and is credited with one. No
// roll is scripted for this play.
TEST(PlayAtPlate, FielderOrCatcher) {
    for (int fielder : {1, 2, 6}) {
        SCOPED_TRACE(fielder);
        HitPlay p(57, fielder, 5);
        PLAYER* first = p.on(1);
        PLAYER* third = p.on(3);
        p.play();
        std::vector<std::string> lines = p.lines();
        if (fielder == 2) {
            EXPECT_EQ(p.first_line(), "Topped out in front of the plate");
            EXPECT_TRUE(p.said("Brodde is going to try to score"));
            EXPECT_TRUE(p.said("Selden holds up the ball"));
            EXPECT_TRUE(p.said("and the ump bangs Brodde OUT"));
            EXPECT_EQ(fielders[2]->player->fstats->a(), 0);
        } else {
            // The trailing blank belongs to the narrated line and is compared exactly.
            const std::string opening = fielder == 1 ? "The pitcher Marrick is up with it " : "The shortstop Ibbet is up with it ";
            EXPECT_EQ(p.first_line(), opening);
            EXPECT_TRUE(p.said("Brodde is OUT at the plate"));
            EXPECT_EQ(fielders[fielder]->player->fstats->a(), 1);
            EXPECT_EQ(status->handled[fielder], 1);
        }
        // Searches the highlighted words of every line, since the line carrying the out differs
        // between the two scenes.
        bool highlighted = false;
        for (const Line& line : p.fx.sink.lines)
            for (const std::string& word : line.highlights) highlighted = highlighted || word == "OUT";
        EXPECT_TRUE(highlighted);
        EXPECT_EQ(third->stats->r(), 0);
        EXPECT_EQ(fielders[2]->player->fstats->po(), 1);
        EXPECT_EQ(status->outs, 1);
        EXPECT_EQ(p.on(2), first);
        // The batter reaches first because the defence took the other runner: he is charged an
        // at-bat, and the play ends as code 20.
        EXPECT_EQ(p.on(1), p.fx.batter());
        EXPECT_EQ(p.fx.batter()->stats->ab(), 1);
        EXPECT_EQ(status->play_code, 20);
        EXPECT_EQ(p.fx.sink.tags, std::vector<std::string>{"[DP" + std::to_string(fielder) + "]"});
    }
}

// --- the defence's choice ----------------------------------------------

// The double play's entry, logging its opening flag.
struct DoublePlayDouble {
    // Declared before guard so that the vector exists before the replacement routine can be called
    // and outlives it on destruction.
    std::vector<int> openings;
    // Takes the place of the real double play, so a test sees only that the choice led there and
    // with which flag. The lambda holds this, so the object must stay where it was built.
    ScopedRoutine guard{Routine::narrate_double_play, [this](int opening) {
                            openings.push_back(opening);
                            tell_tag("[DP]");
                        }};
};

// A key hook that fails the test when a key is read.
std::int16_t no_key(int) {
    // ADD_FAILURE does not stop the test, so a key still has to be returned; ENTER gives the
    // caller something to go on with.
    ADD_FAILURE() << "a key was read";
    return KEY_ENTER;
}

// With runners on first and third and the pitcher fielding, the computer goes for the plate with
// nobody out and for the double play with one out. It must decide without reading a key.
TEST(PlateOrDoublePlay, TheComputerTakesThePlateWithNobodyOut) {
    for (int outs : {0, 1}) {
        SCOPED_TRACE(outs);
        HitPlay p(50, 1, 5);
        p.prior_outs(outs);
        DoublePlayDouble dp;
        KeyHook before = set_key_hook(no_key);
        narrate_play();
        // Put back straight after the play and ahead of the checks, so that the failing hook
        // cannot leak into a later test.
        set_key_hook(before);
        if (outs == 0) p.fx.check();
        EXPECT_EQ(p.first_line(), "Hot smash up the middle");
        EXPECT_TRUE(p.said("snared by the pitcher"));
        if (outs == 0) {
            EXPECT_TRUE(dp.openings.empty());
            EXPECT_TRUE(p.said("Brodde is OUT at the plate"));
            EXPECT_EQ(status->play_code, 20);
        } else {
            // Entered exactly once and with 0. The double tells no lines of its own, so both
            // opening lines checked above came from the choice, before the double play was
            // reached.
            EXPECT_EQ(dp.openings, std::vector<int>{0});
            EXPECT_EQ(status->play_code, 55);
        }
    }
}

// Looks for the text anywhere in the 25 screen rows, numbered from 1, so the tests do not depend
// on where a window is placed.
bool any_row(const Screen& screen, const std::string& text) {
    for (int y = 1; y <= 25; ++y)
        if (screen.row(y).find(text) != std::string::npos) return true;
    return false;
}

TEST(PlateOrDoublePlay, TheHumanAnswersPOrD) {
    // keys is the whole input and reads the number of keys taken. The first ENTER leaves the
    // prompt; in mode 1 a second one closes the recommendation. In "\rx\r2p" the x, the ENTER and
    // the 2 are all refused at the question, so p is the fifth read. The mode 1 row with nobody
    // out answers D against the advice, which shows that the advice does not bind.
    struct Case {
        const char* name;
        int mode;
        int outs;
        std::string keys;
        std::string answer;
        std::size_t reads;
        const char* advice;  // nullptr: none shown
    } cases[] = {
        {"lower-case p", 0, 0, "\rp", "P", 2, nullptr},
        {"upper-case D", 0, 0, "\rD", "D", 2, nullptr},
        {"other keys read again", 0, 1, "\rx\r2p", "P", 5, nullptr},
        {"mode 1, nobody out", 1, 0, "\r\rd", "D", 3, "Recommend: Throw Home (P)"},
        {"mode 1, one out", 1, 1, "\r\rp", "P", 3, "Recommend: Go for the Double Play (D)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gxtest::Run run = run_script(c.keys, [&] {
            HitPlay p(50, 1, 5);
            p.prior_outs(c.outs);
            decision->fielding_mode = static_cast<std::uint8_t>(c.mode);
            screen_output = 1;
            // The hook saves the screen at each key read, so screens[i] is what the player saw
            // when key i was asked for.
            set_key_hook(snapshot_hook);
            // Calls the choice directly rather than the whole play; its one-character answer comes
            // back in upper case whichever case was typed.
            return std::string(1, plate_or_double_play());
        });
        ASSERT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(run.result, c.answer);
        // An ASSERT, because the indexing below would run past the end if fewer keys had been
        // read.
        ASSERT_EQ(run.screens.size(), c.reads);
        // The last read is the one that answered, so its screen must still show the question and
        // both options.
        const Screen& question = run.screens.back();
        EXPECT_TRUE(any_row(question, "Play at the plate or Double play"));
        EXPECT_TRUE(any_row(question, "   <p> take the sure out at the PLATE, or"));
        EXPECT_TRUE(any_row(question, "   <d> try for the DOUBLE PLAY"));
        EXPECT_TRUE(any_row(run.screens.front(), "[Hit <ENTER> for a defensive decision]"));
        if (c.advice) {
            // The second read is the one that closes the recommendation, so it is visible there
            // and must be gone from the question.
            EXPECT_TRUE(any_row(run.screens[1], c.advice));
            EXPECT_FALSE(any_row(question, "Recommend: ")) << "the recommendation closed";
        } else {
            for (const Screen& s : run.screens) EXPECT_FALSE(any_row(s, "Recommend: "));
        }
    }
}

// --- the pickoff --------------------------------------------------------

TEST(PickedOff, TheRunnerOnFirstIsOutAndTheBatterStays) {
    // Both hands are tried because the opening line differs; everything booked is the same.
    for (int throws : {0, 1}) {
        SCOPED_TRACE(throws);
        HitPlay p(16, 0, 3);
        p.fx.pitcher()->facts->throws() = static_cast<std::uint8_t>(throws);
        // A count of two balls and a strike is set so that the checks below can show the pickoff
        // leaves it untouched.
        status->balls = 2;
        status->strikes = 1;
        PLAYER* second = p.on(2);
        PLAYER* batter = p.fx.batter();
        p.play();
        EXPECT_EQ(p.first_line(), throws ? "Flip throw to first" : "Marrick turns and throws to first");
        EXPECT_TRUE(p.said("they got him"));
        EXPECT_TRUE(p.said("Tamsin is picked off"));
        EXPECT_EQ(p.on(1), nullptr);
        EXPECT_EQ(p.on(2), second);
        EXPECT_EQ(status->outs, 1);
        EXPECT_EQ(fielders[3]->player->fstats->po(), 1);
        FSTATS* pitching = fielders[1]->player->fstats;
        // The pitcher's throw counts both as an assist and as a pickoff, and the first baseman has
        // the putout.
        EXPECT_EQ(pitching->a(), 1);
        EXPECT_EQ(pitching->pko(), 1);
        EXPECT_EQ(status->handled[1], 1);
        EXPECT_EQ(status->balls, 2);
        EXPECT_EQ(status->strikes, 1);
        EXPECT_EQ(current_batter->player, batter);
        EXPECT_EQ(batter->stats->ab(), 0);
        // The same plate appearance goes on: the batter has no at-bat, and he is brought up again
        // without the full introduction.
        EXPECT_EQ(status->at_bat_continues, 1);
        EXPECT_EQ(status->new_batter, 1);
        EXPECT_EQ(status->full_batter_intro, 0);
    }
}

// --- the held runner --------------------------------------------------

TEST(RunnerHeld, TheOutAtFirstAndTheRunners) {
    // The runner on third never moves in these rows; what varies is the runner on first. He takes
    // second while the inning is alive, but stays put when the out at first is the third.
    struct Case {
        const char* name;
        int outs;
        int bases;
        bool moved;
    } cases[] = {
        {"two outs: the out ends the inning, nobody moves", 2, 7, false},
        {"one out, third only: he holds", 1, 4, false},
        {"nobody out, first and third: first moves up", 0, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HitPlay p(26, 3, c.bases, 'C');
        p.prior_outs(c.outs);
        PLAYER* first = p.on(1);
        PLAYER* third = p.on(3);
        // The d5 picks the fielding scene and the four-sided roll the line about the held runner.
        // No throw roll follows, since the first baseman steps on the bag himself.
        p.script({dv(5, 1), {4, 0}});
        p.play();
        EXPECT_TRUE(p.said("Ulbright steps on first for the out"));
        EXPECT_EQ(status->outs, c.outs + 1);
        EXPECT_EQ(fielders[3]->player->fstats->po(), 1);
        EXPECT_EQ(fielders[3]->player->fstats->a(), 0);
        EXPECT_EQ(p.on(3), third);
        EXPECT_EQ(status->play_runs, 0);
        // The row with only third occupied has no runner on first to follow.
        if (first) {
            EXPECT_EQ(p.on(c.moved ? 2 : 1), first);
        }
        EXPECT_EQ(p.fx.sink.tags, std::vector<std::string>{"[DP3]"});
    }
}

TEST(RunnerHeld, Scenes) {
    // The catcher's scene comes from a d2, the others' from a d5. Scene 3, and scene 5 for the
    // first baseman, draw a d10 as well: the shortstop has the ball on 8 but dives on 7, and the
    // first baseman picks it up on 6 but comes in on 5. The pitcher in scene 5 draws no second
    // die.
    struct Case {
        int fielder;
        std::vector<Roll> scene;
        const char* first;
        const char* second;
    } cases[] = {
        {2, {dv(2, 1)}, "A little tap up the first base line", "Selden bounds from behind the plate"},
        {2, {dv(2, 2)}, "Orvell swings", "he drives the ball straight down"},
        {5, {dv(5, 1)}, "Ground ball", "right at the the third baseman Vantrees"},
        {5, {dv(5, 2)}, "Ground ball", "smothered by the third baseman Vantrees"},
        {6, {dv(5, 3), dv(10, 8)}, "Ground ball", "the shortstop Ibbet has it"},
        {6, {dv(5, 3), dv(10, 7)}, "Hard hit grounder", "diving stop by the shortstop Ibbet"},
        {4, {dv(5, 4)}, "Bouncing ball", "gloved by the second baseman Norcott"},
        {3, {dv(5, 5), dv(10, 6)}, "Ground ball", "picked up by the first baseman Ulbright"},
        {3, {dv(5, 5), dv(10, 5)}, "A little grounder towards first", "Ulbright comes in"},
        {1, {dv(5, 5)}, "Routine ground ball", "the pitcher Marrick is up with it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        HitPlay p(26, c.fielder, 4, 'C');
        p.script(c.scene);
        // Queued in the order of the draws: the scene, the held runner, then the throw. Only a
        // fielder other than the first baseman throws, so only he needs the six-sided roll.
        p.script({{4, 0}});
        if (c.fielder != 3) p.script({{6, 0}});
        p.play();
        std::vector<std::string> lines = p.lines();
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], c.first);
        EXPECT_EQ(lines[1], c.second);
        EXPECT_EQ(status->outs, 1);
        EXPECT_EQ(fielders[c.fielder]->player->fstats->a(), c.fielder == 3 ? 0 : 1);
        EXPECT_EQ(status->handled[c.fielder], 1);
    }
}

TEST(RunnerHeld, HeldRunnerAndThrowLines) {
    // The first roll picks the line for the runner and the second the throw. Throw 3 needs a d10,
    // where 9 gives the bullet and 8 the plain throw. Throw 4 ends by the batter's speed: 1 to 9
    // have fixed lines, 0 adds none, and 10 draws a d10, where 9 is merely close and 10 starts the
    // reversed call. That scene has the replay for card year 1971 and the coach's protest for
    // 1970.
    struct Case {
        std::vector<Roll> rolls;  // after the scene
        int speed;
        int season;  // card year
        std::vector<std::string> lines;
    } cases[] = {
        {{{4, 0}, {6, 0}}, 5, 1990, {"he looks the runner back", "and he throws to first for the out"}},
        {{{4, 1}, {6, 1}}, 5, 1990, {"Brodde retreats to the bag", "throws to first", "JUST got him"}},
        {{{4, 2}, {6, 2}}, 5, 1990, {"Brodde can't score", "fires to first", "and Orvell is out of there"}},
        {{{4, 3}, {6, 3}, dv(10, 9)}, 5, 1990, {"he freezes he runner on third", "unleashes a bullet", "in time"}},
        {{{4, 0}, {6, 3}, dv(10, 8)}, 5, 1990, {"he looks the runner back", "he throws", "in time"}},
        {{{4, 0}, {6, 5}}, 5, 1990, {"he looks the runner back", "throws to first", "and he got him"}},
        {{{4, 0}, {6, 4}}, 1, 1990, {"he looks the runner back", "the throw to first", "in plenty of time"}},
        {{{4, 0}, {6, 4}}, 2, 1990, {"he looks the runner back", "the throw to first", "with time to spare"}},
        {{{4, 0}, {6, 4}}, 3, 1990, {"he looks the runner back", "the throw to first", "got him by a step and a half"}},
        {{{4, 0}, {6, 4}}, 4, 1990, {"he looks the runner back", "the throw to first", "in time"}},
        {{{4, 0}, {6, 4}}, 5, 1990, {"he looks the runner back", "the throw to first", "got him by a step"}},
        {{{4, 0}, {6, 4}}, 6, 1990, {"he looks the runner back", "the throw to first", "just in time"}},
        {{{4, 0}, {6, 4}}, 7, 1990, {"he looks the runner back", "the throw to first", "it's close but he's out"}},
        {{{4, 0}, {6, 4}}, 8, 1990, {"he looks the runner back", "the throw to first", "got him by half a step"}},
        {{{4, 0}, {6, 4}}, 9, 1990, {"he looks the runner back", "the throw to first", "nicked him...he's out"}},
        {{{4, 0}, {6, 4}}, 0, 1990, {"he looks the runner back", "the throw to first"}},
        {{{4, 0}, {6, 4}, dv(10, 10)}, 10, 1971,
         {"he looks the runner back", "the throw to first", "SAFE...no, he's OUT", "let's see the replay",
          "nope...he didn't get there", "the ump made the right call"}},
        {{{4, 0}, {6, 4}, dv(10, 10)}, 10, 1970,
         {"he looks the runner back", "the throw to first", "SAFE...no, he's OUT", "the coach can't believe it",
          "Orvell can't believe it", "but that's the call"}},
        {{{4, 0}, {6, 4}, dv(10, 9)}, 10, 1990,
         {"he looks the runner back", "the throw to first", "oh so close", "but he's out of there"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.back() + " speed " + std::to_string(c.speed));
        HitPlay p(26, 6, 4, 'C');
        p.fx.batter()->facts->speed() = static_cast<std::uint8_t>(c.speed);
        // The card year is stored as an offset from 1875 so that it fits a byte: 1971 becomes 96
        // and 1970 becomes 95.
        p.fx.batter()->facts->season() = static_cast<std::uint8_t>(c.season - 1875);
        // Fixes the scene so that it takes two lines, and must be scripted ahead of the row's
        // rolls because it is drawn first.
        p.script({dv(5, 1)});
        p.script(c.rolls);
        p.play();
        std::vector<std::string> lines = p.lines();
        // Two scene lines come before the ones under test; the check keeps both iterators below
        // inside the vector.
        ASSERT_GE(lines.size(), 2 + c.lines.size());
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 2 + static_cast<long>(c.lines.size())),
                  c.lines);
    }
}

}  // namespace
