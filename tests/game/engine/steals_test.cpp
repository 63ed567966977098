// Stolen bases: the two chance tables and their adjustments, who goes on
// a steal order (computer codes, the human's "steal" and "go"), the
// catcher's throw with its booking, and the hit and run's runners
// through the hit-and-run table.

#include "game/engine/steals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/files/optionload.h"
#include "common/input/keys.h"
#include "common/records/options.h"
#include "common/screen/window.h"
#include "game/engine/booking.h"
#include "game/engine/decisions.h"
#include "game/engine/dispatch.h"
#include "game/engine/routines.h"
#include "support/fake_manager.h"
#include "support/harness.h"
#include "support/keys_script.h"

using namespace gxtest;

namespace {

// Drives the stealing code through the global game state: a test builds a Steal, puts runners on,
// sets ratings and queues rolls, then calls the engine and reads back flags, chances, narration
// and counters. The fixture starts with both teams under computer management, and the tests of a
// human manager switch batting_mode to 0 inside a scripted child. Steal flags on the bases link
// the two main calls: attempt_steals raises them, and resolve_steal_throws settles them with the
// catcher's throw. Chances and ratings are stored under the runner's starting base minus one. Many
// tests end by demanding an empty die queue, so a queued roll the engine never drew fails them.
struct Steal {
    Fixture fx;
    FakeManager manager;
    Steal() {
        decision->batting_mode = kComputerManages;
        decision->fielding_mode = kComputerManages;
    }
    PLAYER* fielder(int p) { return fx.fielding().player(p); }
    // The position number serves twice, to find the man and then to pick his record for that same
    // position, so a change made here reaches the rating of the place he is playing now.
    DEFENSE* rating(int p) { return fielder(p)->defense(p); }
    // Null when the base is empty, which several tests use to show that a runner has left.
    PLAYER* on(int base) { return Base[base]->player; }
    // Runners by the bits of `mask` (1 first, 2 second, 4 third), each with
    // the given goes and steals ratings.
    void runners(int mask, int goes = 20, int steals = 19) {
        for (int base = 1; base <= 3; ++base)
            if (mask & (1 << (base - 1))) {
                // The runner must be on the base before his ratings are set, because on() reads
                // him from there. Batting slot base + 1 puts slots 2, 3 and 4 on first, second and
                // third, and the expected names and the slot numbers in Throw::after rest on that.
                fx.put_runner(base, base + 1);
                on(base)->facts->goes() = static_cast<std::uint8_t>(goes);
                on(base)->facts->steals() = static_cast<std::uint8_t>(steals);
            }
    }
    // Reads the steal flags back in the same bit layout runners() takes, so 5 means first and
    // third are going. A flag on an empty base is not counted.
    int stealing() const {
        int mask = 0;
        for (int base = 1; base <= 3; ++base)
            if (Base[base]->player && Base[base]->steal) mask |= 1 << (base - 1);
        return mask;
    }
    // Sides are 0 right, 1 left, 2 switch. The pitcher is right-handed unless told otherwise,
    // which makes a switch hitter count as a left-handed batter.
    void bats(int side, int pitcher_throws = 0) {
        fx.batter()->facts->bats() = static_cast<std::uint8_t>(side);
        fx.pitcher()->facts->throws() = static_cast<std::uint8_t>(pitcher_throws);
    }
};

// Turns a mask into base digits for failure labels: 5 gives "13", 0 gives "empty".
std::string mask_name(int mask) {
    std::string name;
    for (int base = 1; base <= 3; ++base)
        if (mask & (1 << (base - 1))) name += std::to_string(base);
    return name.empty() ? "empty" : name;
}

// Outs made earlier in the inning, booked as the invariants expect.
void prior_outs(int n) {
    for (int i = 0; i < n; ++i) record_out(2);
    // The outs stay in the inning's count, but the marks they leave on the current play are wiped.
    // Otherwise the steal under test would start with outs and a handled ball that belong to
    // earlier plays.
    status->play_outs = 0;
    status->handled[2] = 0;
}

TEST(StealChances, GoTable) {
    struct Row {
        const char* name;
        // base is the one the runner is trying for: 2, 3 or 4 for home. Elsewhere in these tests a
        // runner is known by the base he stands on.
        int goes, steals, hold, base;
        // The rows feed this through start_lead alone; half_runs keeps the value the fixture gave
        // it.
        int lead;      // start_lead + half_runs
        bool holding;  // the first baseman holds the runner
        int second_range, short_range;
        int expected;
    };
    // Rows come in pairs around each limit. Lead 6 turns 90 into 45 while lead 5 leaves it, and
    // for second the +20 follows the halving: 90 / 2 + 20 = 65, not 55. For third, goes 3 or
    // steals 15 caps the result at 5, and one step up on both lifts the cap. A range of 8 at
    // second or short takes 10 off, 50 to 40, and a result below zero becomes 0. The sum may pass
    // 100, as the first row's 110 does.
    const std::vector<Row> rows = {
        {"hold 0 goes 20 second, not held: 90 + 20", 20, 19, 0, 2, 0, false, 0, 0, 110},
        {"held at first", 20, 19, 0, 2, 0, true, 0, 0, 90},
        {"home", 20, 19, 0, 4, 0, false, 0, 0, 90},
        {"lead 6 halves it", 20, 19, 0, 4, 6, false, 0, 0, 45},
        {"lead 5 does not", 20, 19, 0, 4, 5, false, 0, 0, 90},
        {"lead 6 halves before the +20", 20, 19, 0, 2, 6, false, 0, 0, 65},
        {"lead halves toward zero", 3, 19, 0, 4, 6, true, 0, 0, 7},
        {"third, goes 3: at most 5", 3, 19, 0, 3, 0, false, 0, 0, 5},
        {"third, steals 15: at most 5", 20, 15, 0, 3, 0, false, 0, 0, 5},
        {"third, goes 4 steals 16", 4, 16, 0, 3, 0, false, 0, 0, 20},
        {"third, second baseman's range 8", 10, 16, 0, 3, 0, false, 8, 0, 40},
        {"third, shortstop's range 8", 10, 16, 0, 3, 0, false, 0, 8, 40},
        {"third, ranges 7", 10, 16, 0, 3, 0, false, 7, 7, 50},
        {"third, negative after -10", 4, 16, -10, 3, 0, false, 8, 0, 0},
        {"third, small value kept", 1, 10, -9, 3, 0, false, 0, 0, 1},
        {"steals 0 gives 0", 20, 0, 0, 2, 0, false, 0, 0, 0},
        {"hold -10 column 0", 0, 19, -10, 4, 0, false, 0, 0, 0},
        {"hold 10 goes 0", 0, 19, 10, 4, 0, false, 0, 0, 10},
        {"hold 3 goes 14", 14, 19, 3, 4, 0, false, 0, 0, 88},
        {"hold 12 held to 10", 20, 19, 12, 4, 0, false, 0, 0, 95},
        {"hold -128 held to -10", 20, 19, -128, 4, 0, false, 0, 0, 5},
        {"goes 40 held to 30", 40, 19, 0, 4, 0, false, 0, 0, 95},
        {"goes 40 at hold -10", 40, 19, -10, 4, 0, false, 0, 0, 90},
    };
    for (const Row& row : rows) {
        // A new fixture for each row keeps one row's lead, ranges and positioning out of the next.
        Steal s;
        status->start_lead = static_cast<std::int8_t>(row.lead);
        // Positioning 4 is the value that makes the first baseman hold the runner; with 0 he does
        // not, and a try for second gains 20.
        s.rating(3)->positioning() = row.holding ? 4 : 0;
        s.rating(4)->range() = static_cast<std::uint8_t>(row.second_range);
        s.rating(6)->range() = static_cast<std::uint8_t>(row.short_range);
        EXPECT_EQ(compute_go_chance(row.goes, row.steals, row.hold, row.base), row.expected) << row.name;
    }
}

TEST(StealChances, StealTable) {
    struct Row {
        const char* name;
        int steals, arm, base;
        int bats, pitcher_throws;  // 0 right, 1 left, 2 switch
        bool holding, grass, turf, options;
        int expected;
    };
    // Follow steals 12 against arm -5 going to second: 39 with a right-handed batter and the
    // runner held, 49 with a left-handed one, 59 when the right-handed batter stays but the runner
    // is not held. Home takes off 50 or 60 by the batter's side, so steals 19 drops from 95 to 45
    // or 35. Results stay within 15 to 95, apart from steals 0, which gives 0. Ratings beyond the
    // table are pulled to its edge, arm to -5 or 5 and steals to 21.
    const std::vector<Row> rows = {
        {"third, right batter", 15, 0, 3, 0, 0, false, false, false, true, 75},
        {"third, left batter: -15", 15, 0, 3, 1, 0, false, false, false, true, 60},
        {"third, switch against a righty: -15", 15, 0, 3, 2, 0, false, false, false, true, 60},
        {"third, switch against a lefty", 15, 0, 3, 2, 1, false, false, false, true, 75},
        {"steals below 12 use column 0", 5, 0, 3, 0, 0, false, false, false, true, 60},
        {"steals 0 gives 0", 0, 0, 3, 0, 0, false, false, false, true, 0},
        {"grass -3", 15, 0, 3, 0, 0, false, true, false, true, 72},
        {"turf +4", 15, 0, 3, 0, 0, false, false, true, true, 79},
        {"both bytes", 15, 0, 3, 0, 0, false, true, true, true, 76},
        {"no options: neither", 15, 0, 3, 0, 0, false, true, true, false, 75},
        {"second, right batter, held", 12, -5, 2, 0, 0, true, false, false, true, 39},
        {"second, left batter, held", 12, -5, 2, 1, 0, true, false, false, true, 49},
        {"second, switch against a lefty, held", 12, -5, 2, 2, 1, true, false, false, true, 39},
        {"second, right batter, not held", 12, -5, 2, 0, 0, false, false, false, true, 59},
        {"second, capped at 95", 19, 0, 2, 1, 0, false, false, false, true, 95},
        {"home, right batter: -50, at least 15", 12, 0, 4, 0, 0, false, false, false, true, 15},
        {"home, right batter", 19, 0, 4, 0, 0, false, false, false, true, 45},
        {"home, left batter: -60", 19, 0, 4, 1, 0, false, false, false, true, 35},
        {"home, switch against a righty", 19, 0, 4, 2, 0, false, false, false, true, 35},
        {"home, switch against a lefty", 19, 0, 4, 2, 1, false, false, false, true, 45},
        {"arm 5 steals 21", 21, 5, 4, 1, 0, false, false, false, true, 39},
        {"arm -7 held to -5", 15, -7, 3, 0, 0, false, false, false, true, 55},
        {"arm 6 held to 5", 15, 6, 3, 0, 0, false, false, false, true, 90},
        {"steals 30 held to 21", 30, 4, 4, 1, 0, false, false, false, true, 37},
        {"steals 255 held to 21", 255, 5, 4, 1, 0, false, false, false, true, 39},
        {"floor 15 on the low side", 12, -5, 4, 1, 0, false, false, false, true, 15},
    };
    for (const Row& row : rows) {
        Steal s;
        s.bats(row.bats, row.pitcher_throws);
        s.rating(3)->positioning() = row.holding ? 4 : 0;
        FLAGS flags;
        // Byte 1 brings the grass adjustment of -3 and byte 2 the turf adjustment of +4. They are
        // independent, so a row with both set ends at 75 - 3 + 4 = 76.
        flags.bytes[1] = row.grass ? 1 : 0;
        flags.bytes[2] = row.turf ? 1 : 0;
        FLAGS* before = current_flags;
        // A null pointer stands for no options loaded, and the chance must then come out with
        // neither surface adjustment.
        current_flags = row.options ? &flags : nullptr;
        EXPECT_EQ(compute_steal_chance(row.steals, row.arm, row.base), row.expected) << row.name;
        // flags lives for one pass of the loop, so the global pointer has to be put back before it
        // goes out of scope. The check above is an EXPECT, which does not leave the function on
        // failure, so this line is still reached.
        current_flags = before;
    }
}

// Every runner goes 20, steals 19; hold 0; every jump made (d100 1).
TEST(AttemptSteals, ComputerCodesOverTheBases) {
    struct Row {
        int mask, code, goes;  // goes: the bases sent
    };
    // Codes 12 and 13 give the same runners here and leave a man on third where he is; code 14
    // sends him too. A runner needs the next base to be free or to be left by the man ahead: with
    // second and third occupied, code 12 sends nobody, while code 14 sends both.
    const std::vector<Row> rows = {
        {1, 12, 1}, {1, 13, 1}, {1, 14, 1}, {2, 12, 2}, {2, 13, 2}, {2, 14, 2}, {3, 12, 3}, {3, 13, 3}, {3, 14, 3},
        {4, 12, 0}, {4, 13, 0}, {4, 14, 4}, {5, 12, 1}, {5, 13, 1}, {5, 14, 5}, {6, 12, 0}, {6, 13, 0}, {6, 14, 6},
        {7, 12, 0}, {7, 13, 0}, {7, 14, 7},
    };
    for (const Row& row : rows) {
        Steal s;
        s.runners(row.mask);
        const std::string label = mask_name(row.mask) + " code " + std::to_string(row.code);
        std::vector<std::string> expected;
        static const char* kGreen[] = {"", "...Tamsin has the green light", "Quaide has the green light",
                                       "Brodde has the green light at third"};
        static const char* kStealing[] = {"", "...he's stealing second", "...he's stealing third",
                                          "...he's stealing home"};
        // The lead runner is handled first, so both the rolls and the two narration lines per
        // runner are laid out from third down to first.
        for (int base = 3; base >= 1; --base)
            if (row.goes & (1 << (base - 1))) {
                s.fx.die.push_d(100, 1);
                expected.push_back(kGreen[base]);
                expected.push_back(kStealing[base]);
            }
        // Here the man on third stays and blocks whoever is behind him, so no roll is queued and
        // the pitcher's look to third is expected in place of a green light.
        if (row.goes == 0) {
            expected = {"Marrick takes a long look at Brodde on third", "he steps off the rubber"};
        }
        attempt_steals(0, row.code);
        EXPECT_EQ(s.stealing(), row.goes) << label;
        EXPECT_TRUE(s.fx.die.empty()) << label;
        EXPECT_EQ(s.fx.sink.texts(), expected) << label;
        if (row.goes & 4) {
            // Trying for home gets the plain 90 of the go table, without the +20 that belongs to
            // second.
            EXPECT_EQ(decision->steal_chance[2], 90) << label;
        }
        if ((row.goes & 2) && (row.goes & 4)) {
            // A runner following one who goes ahead of him is given 101, which a d100 cannot
            // exceed. His roll is drawn all the same, which is why one was queued for him.
            EXPECT_EQ(decision->steal_chance[1], 101) << label;
        }
        if ((row.goes & 1) && (row.goes & 6)) {
            // The same holds for the man on first when the runner ahead left from third with
            // second empty, as in mask 5 with code 14.
            EXPECT_EQ(decision->steal_chance[0], 101) << label;
        }
        if (row.goes == 1) {
            // Going alone, he has 90 plus 20 for not being held, since this test leaves the first
            // baseman's positioning untouched.
            EXPECT_EQ(decision->steal_chance[0], 110) << label;
        }
        s.fx.check();
    }
}

TEST(AttemptSteals, JumpsAndTheLinesWhenNobodyGoes) {
    {
        // No jump: one of five lines, steal and may-steal cleared.
        Steal s;
        s.runners(1);
        s.rating(3)->positioning() = 4;  // 90
        // The jump is made when the roll is at or below the chance, so 91 against 90 is the
        // smallest miss. Holding the runner matters here: at 110 no d100 roll could fail.
        s.fx.die.push_d(100, 91);
        // Picks which of the five failure lines is told; the expected text below belongs to this
        // choice.
        s.fx.die.push_roll(5, 2);
        attempt_steals(0, 12);
        EXPECT_EQ(s.fx.sink.texts(), (std::vector<std::string>{"...Tamsin has the green light",
                                                               "but Marrick has him leaning back toward the base",
                                                               "Marrick throws to first", "Tamsin is back safely"}));
        EXPECT_EQ(s.stealing(), 0);
        // The flag is the runner's permission to try again, and the missed jump takes it away.
        EXPECT_EQ(s.on(1)->on_base_flag, 0);
        // Without the flag he may not steal again.
        s.fx.sink.clear();
        attempt_steals(0, 12);
        EXPECT_EQ(s.fx.sink.texts(), std::vector<std::string>{"There are no runners who may steal"});
    }
    {
        // The runner on second misses his jump; the runner on first is
        // held with him: no line, no die, his flag kept.
        Steal s;
        s.runners(3);
        s.fx.die.push_d(100, 100);  // 100 > 90... the second's g is compute_go (3) = 90
        s.fx.die.push_roll(5, 0);
        attempt_steals(0, 12);
        EXPECT_EQ(s.fx.sink.texts(),
                  (std::vector<std::string>{"Quaide has the green light", "but he can't get a jump off Marrick",
                                            "Marrick bluffs a throw to second", "Quaide dives back to the bag"}));
        EXPECT_EQ(s.stealing(), 0);
        EXPECT_TRUE(s.fx.die.empty());
        // The man on first never had a jump of his own to miss, so he keeps his permission, while
        // the runner on second loses his below.
        EXPECT_EQ(s.on(1)->on_base_flag, 1);
        EXPECT_EQ(s.on(2)->on_base_flag, 0);
        resolve_steal_throws();  // nobody goes: nothing happens
        EXPECT_EQ(status->play_code, 0);
        s.fx.check();
    }
    {
        // Nobody with a jump chance: steals 0.
        Steal s;
        // Steals 0 makes the go chance 0, so no jump is tried. The runner still has his flag, and
        // the message therefore differs from the one given when nobody is allowed to steal.
        s.runners(1, 20, 0);
        attempt_steals(0, 12);
        EXPECT_EQ(s.fx.sink.texts(), (std::vector<std::string>{"There is no one on base who may steal",
                                                               "Marrick throws to first", "Tamsin is back safely"}));
    }
    {
        // The runner on second without a chance: the lead narration, by the
        // batter's side.
        for (int side : {0, 1}) {
            // The batter's side decides which fielder slips in behind the runner, and the two
            // variants differ in length: four lines for a right-handed batter, two for a
            // left-handed one. The closing three lines are shared.
            Steal s;
            s.runners(2, 20, 0);
            s.bats(side);
            attempt_steals(0, 13);
            std::vector<std::string> lines =
                side == 0 ? std::vector<std::string>{"Norcott sneaks in behind the runner", "Quaide dives back to the bag",
                                                     "as Marrick fakes a throw", "Quaide takes a smaller lead"}
                          : std::vector<std::string>{"Ibbet sneaks in behind the runner", "Quaide can't get a good lead"};
            lines.push_back("There is no one on base who may steal");
            lines.push_back("Marrick bluffs a throw to second");
            lines.push_back("Quaide dives back to the bag");
            EXPECT_EQ(s.fx.sink.texts(), lines) << side;
        }
    }
    {
        Steal s;
        // With the bases empty the order ends in one line, with no throw or bluff told after it.
        attempt_steals(1, 0);
        EXPECT_EQ(s.fx.sink.texts(), std::vector<std::string>{"There are no runners who may steal"});
    }
}

// The human's orders in a child: "steal" asks about each runner, "go"
// asks about the runner on third only with runners on first and third.
TEST(AttemptSteals, HumanSteal) {
    struct Row {
        const char* name;
        int mask;
        // 1 is the "steal" order and 0 is "go"; it is passed on as the first argument of
        // attempt_steals.
        int ask;
        std::string keys;
        int asked;  // questions
        int goes;
    };
    // Questions run from the lead runner back. With first and third, "yn" therefore sends the man
    // on third and keeps the man on first, giving mask 4. A no for the runner on second also
    // settles the man behind him, who is not asked. Under "go" a no for third still lets the man
    // on first run.
    const std::vector<Row> rows = {
        {"steal, first, yes", 1, 1, "y", 1, 1},
        {"steal, first, no", 1, 1, "n", 1, 0},
        {"steal, first and third, yes then no", 5, 1, "yn", 2, 4},
        {"steal, first and second, no then the first is not asked", 3, 1, "n", 1, 0},
        {"steal, first and second, yes and yes", 3, 1, "yy", 2, 3},
        {"go, first and third: third asked, no", 5, 0, "n", 1, 1},
        {"go, first and third: third asked, yes", 5, 0, "y", 1, 5},
        {"go, all three: nobody asked", 7, 0, "", 0, 7},
    };
    for (const Row& row : rows) {
        auto run = run_script(row.keys, [&] {
            Steal s;
            decision->batting_mode = 0;
            screen_output = 1;
            // The hook records the screen when a key is awaited, so the number of screens kept
            // equals the number of questions put.
            set_key_hook(snapshot_hook);
            s.runners(row.mask);
            // Three rolls of 1 cover the largest case of three runners. Rows with fewer runners
            // leave some over, so this test does not ask for an empty queue.
            for (int i = 0; i < 3; ++i) s.fx.die.push_d(100, 1);
            attempt_steals(row.ask, 0);
            return std::to_string(s.stealing());
        });
        ASSERT_EQ(run.exit_code, 0) << row.name << run.err;
        EXPECT_EQ(run.result, std::to_string(row.goes)) << row.name;
        EXPECT_EQ(static_cast<int>(run.screens.size()), row.asked) << row.name;
        if (!run.screens.empty()) {
            const Screen& screen = run.screens[0];
            // The rows are joined and searched as one text because the window's place does not
            // matter here; QuestionWindow checks the exact columns.
            std::string all;
            for (int y = 1; y <= 25; ++y) all += screen.row(y) + "\n";
            EXPECT_NE(all.find("Goes: "), std::string::npos) << row.name << all;
            EXPECT_NE(all.find("Attempt to steal? "), std::string::npos) << row.name << all;
        }
    }
}

TEST(AttemptSteals, QuestionWindow) {
    auto run = run_script("y", [] {
        Steal s;
        decision->batting_mode = 0;
        screen_output = 1;
        set_key_hook(snapshot_hook);
        s.runners(1);
        // The question is about the runner standing on this base, so 1 means the man on first, and
        // his figures come from index 0 of the two arrays set next.
        decision->advance_base = 1;
        decision->steal_chance[0] = 87;
        decision->steal_rating[0] = 64;
        consult_manager(3);
        return std::to_string(Base[1]->steal);
    });
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.result, "1");
    ASSERT_EQ(run.screens.size(), 1u);
    const Screen& screen = run.screens[0];
    EXPECT_EQ(screen.text(20, 12, 20), "Tamsin on first base");
    // The arguments are column, row and width. The width takes in the two trailing blanks, so the
    // line must be padded exactly as written.
    EXPECT_EQ(screen.text(20, 13, 24), "Goes: 87%  Steals: 64%  ");
    EXPECT_EQ(screen.text(20, 14, 18), "Attempt to steal? ");
}

struct Throw {
    const char* name;
    int runners, going;
    int bats;
    // The answer names the base to throw to, 2 or 3, and 0 means the catcher holds the ball. With
    // -1 nothing is queued for the fake.
    int throw_answer;  // the fake's throw (-1: not asked)
    int die;           // d100, 0 none
    int d20;           // 0 none
    int error_rating;
    // Expected play code: 140 when no out and no error or wild pitch results, 141 for a runner
    // thrown out, 8 for a wild pitch and 90 for an error.
    int code;
    int outs;
    int putout;  // fielder with the putout, 0 none
    int catcher_assists;
    int catcher_caught, catcher_attempts, pitcher_attempts, pitcher_caught;
    int runs;
    // Batting slots rather than bases, so a runner can be followed: slot 2 started on first, slot
    // 3 on second, slot 4 on third.
    std::vector<int> after;  // slot numbers on first, second, third (0 none)
    // Indexed by the base the runner left, wherever he ended up. "#" marks the man put out, and
    // "/cs" one who moved up while another was caught, which earns him no stolen base.
    std::vector<std::string> sheets;  // the runners' sheets by base 1..3 before
};

TEST(StealThrows, OutcomesAndBooking) {
    // With every rating at 50, a roll of 50 is safe and 51 is out. A roll of 10 or less is a wild
    // throw, 11 is not. At home a wild throw is code 8 if another runner can move up, and a plain
    // steal otherwise. At second a d20 follows: 6 against error rating 5 sails for an error and
    // gives an extra base, 5 is held. When one of two runners is caught, the attempt counters rise
    // by 1, not 2.
    const std::vector<Throw> rows = {
        {"out at second, right batter", 1, 1, 0, -1, 51, 0, 0, 141, 1, 4, 1, 1, 1, 1, 1, 0, {0, 0, 0}, {"#", "", ""}},
        {"out at second, left batter", 1, 1, 1, -1, 51, 0, 0, 141, 1, 6, 1, 1, 1, 1, 1, 0, {0, 0, 0}, {"#", "", ""}},
        {"out at second, switch against a righty", 1, 1, 2, -1, 51, 0, 0, 141, 1, 6, 1, 1, 1, 1, 1, 0, {0, 0, 0}, {"#", "", ""}},
        {"safe at second", 1, 1, 0, -1, 50, 0, 0, 140, 0, 0, 0, 0, 1, 1, 0, 0, {0, 2, 0}, {"/sb", "", ""}},
        {"out at third", 2, 2, 0, -1, 51, 0, 0, 141, 1, 5, 1, 1, 1, 1, 1, 0, {0, 0, 0}, {"", "#", ""}},
        {"safe at third", 2, 2, 0, -1, 11, 0, 0, 140, 0, 0, 0, 0, 1, 1, 0, 0, {0, 0, 3}, {"", "/sb", ""}},
        {"out at home: the catcher's assist taken back", 4, 4, 0, -1, 51, 0, 0, 141, 1, 2, 0, 1, 1, 1, 1, 0, {0, 0, 0}, {"", "", "#"}},
        {"safe at home", 4, 4, 0, -1, 50, 0, 0, 140, 0, 0, 0, 0, 1, 1, 0, 1, {0, 0, 0}, {"", "", "\\sb"}},
        {"double steal, throw to third, out: cs", 3, 3, 0, 3, 51, 0, 0, 141, 1, 5, 1, 1, 1, 1, 1, 0, {0, 2, 0}, {"/cs", "#", ""}},
        {"double steal, throw to third, safe", 3, 3, 0, 3, 50, 0, 0, 140, 0, 0, 0, 0, 2, 2, 0, 0, {0, 2, 3}, {"/sb", "/sb", ""}},
        {"double steal, throw to second, out", 3, 3, 0, 2, 51, 0, 0, 141, 1, 4, 1, 1, 1, 1, 1, 0, {0, 0, 3}, {"#", "/cs", ""}},
        {"double steal, no throw", 3, 3, 0, 0, 0, 0, 0, 140, 0, 0, 0, 0, 2, 2, 0, 0, {0, 2, 3}, {"/sb", "/sb", ""}},
        {"first and third, first goes: asked", 5, 1, 0, 2, 50, 0, 0, 140, 0, 0, 0, 0, 1, 1, 0, 0, {0, 2, 4}, {"/sb", "", ""}},
        {"wild throw home", 5, 4, 0, -1, 10, 0, 0, 8, 0, 0, 0, 0, 1, 1, 0, 1, {0, 2, 0}, {"/", "", "\\sb"}},
        {"die 11 home: no wild throw", 5, 4, 0, -1, 11, 0, 0, 140, 0, 0, 0, 0, 1, 1, 0, 1, {2, 0, 0}, {"", "", "\\sb"}},
        {"wild throw home, bases then empty", 4, 4, 0, -1, 10, 0, 0, 140, 0, 0, 0, 0, 1, 1, 0, 1, {0, 0, 0}, {"", "", "\\sb"}},
        {"wild throw at second sails", 1, 1, 0, -1, 10, 6, 5, 90, 0, 0, 0, 0, 1, 1, 0, 0, {0, 0, 2}, {"/sb/", "", ""}},
        {"wild throw at second held", 1, 1, 0, -1, 10, 5, 5, 140, 0, 0, 0, 0, 1, 1, 0, 0, {0, 2, 0}, {"/sb", "", ""}},
    };
    for (const Throw& row : rows) {
        Steal s;
        s.runners(row.runners);
        s.bats(row.bats);
        s.rating(2)->error_rating() = static_cast<std::uint8_t>(row.error_rating);
        for (int base = 1; base <= 3; ++base) {
            if (row.going & (1 << (base - 1))) Base[base]->steal = 1;
            // Normally the steal order fills these in. Writing them here lets the throw be tested
            // alone, with a known limit for the roll.
            decision->steal_rating[base - 1] = 50;
        }
        if (row.throw_answer >= 0) s.manager.throws.push_back(static_cast<std::int16_t>(row.throw_answer));
        if (row.die) s.fx.die.push_d(100, static_cast<std::uint32_t>(row.die));
        if (row.d20) s.fx.die.push_d(20, static_cast<std::uint32_t>(row.d20));
        // The runners are remembered before the play moves or removes them, because sheets and
        // counters are checked per man. Index 0 is unused so that the index is the base.
        PLAYER* was[4] = {nullptr, s.on(1), s.on(2), s.on(3)};
        PLAYER* catcher = s.fielder(2);
        // Raised beforehand so that the later check for 0 proves resolve_steal_throws lowers it,
        // and a run scored by stealing home brings no RBI.
        status->rbi_allowed = 1;
        resolve_steal_throws();
        s.fx.check();
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(s.fx.die.empty());
        EXPECT_EQ(s.manager.throws.size(), 0u);
        EXPECT_EQ(status->play_code, row.code);
        EXPECT_EQ(status->new_batter, 1);
        EXPECT_EQ(status->rbi_allowed, 0);
        EXPECT_EQ(status->outs, row.outs);
        EXPECT_EQ(status->play_runs, row.runs);
        EXPECT_EQ(status->play_rbi, 0);
        // Checking all nine positions also catches a putout credited to a second fielder. At home
        // the catcher gets the putout himself and so has no assist.
        for (int p = 1; p <= 9; ++p) EXPECT_EQ(s.fielder(p)->fstats->po(), p == row.putout ? 1 : 0) << p;
        EXPECT_EQ(catcher->fstats->a(), row.catcher_assists);
        EXPECT_EQ(catcher->fstats->cs(), row.catcher_caught);
        EXPECT_EQ(catcher->fstats->sba(), row.catcher_attempts);
        EXPECT_EQ(s.fx.pitcher()->pstats->sba(), row.pitcher_attempts);
        EXPECT_EQ(s.fx.pitcher()->pstats->cs(), row.pitcher_caught);
        EXPECT_EQ(s.fx.pitcher()->pstats->wp(), row.code == 8 ? 1 : 0);
        EXPECT_EQ(catcher->fstats->e(), row.code == 90 ? 1 : 0);
        EXPECT_EQ(s.fx.fielding().fielding_totals->e(), row.code == 90 ? 1 : 0);
        EXPECT_EQ(status->half_errors, row.code == 90 ? 1 : 0);
        // Both the wild pitch and the error leave a scoring decision open; an ordinary steal or
        // out does not.
        EXPECT_EQ(status->scoring_decision_pending, row.code == 8 || row.code == 90 ? 1 : 0);
        for (int base = 1; base <= 3; ++base) {
            EXPECT_EQ(s.on(base), row.after[base - 1] ? s.fx.batting().player(row.after[base - 1]) : nullptr) << base;
            EXPECT_EQ(Base[base]->steal, 0) << base;
            if (was[base]) {
                EXPECT_STREQ(was[base]->slot->scoresheet, row.sheets[base - 1].c_str()) << base;
                const STATS* st = was[base]->stats;
                const bool thrown_out = std::string(row.sheets[base - 1]).find('#') != std::string::npos;
                const bool stole = std::string(row.sheets[base - 1]).find("sb") != std::string::npos;
                EXPECT_EQ(st->cs(), thrown_out ? 1 : 0) << base;
                EXPECT_EQ(st->sb(), stole ? 1 : 0) << base;
                const int attempts = thrown_out || stole ? 1 : 0;
                // Attempts are counted by the base tried for, so the counter follows from the
                // starting base: first to sba2, second to sba3, third to sbah.
                EXPECT_EQ(base == 1 ? st->sba2() : base == 2 ? st->sba3() : st->sbah(), attempts) << base;
                EXPECT_EQ(base == 1 ? st->sb2() : base == 2 ? st->sb3() : st->sbh(), stole ? 1 : 0) << base;
            }
        }
    }
}

TEST(StealThrows, LinesOfTheThrow) {
    Steal s;
    s.runners(1);
    Base[1]->steal = 1;
    decision->steal_rating[0] = 50;
    s.fx.die.push_d(100, 51);
    resolve_steal_throws();
    EXPECT_EQ(s.fx.sink.texts(), (std::vector<std::string>{"here's the throw...", "...Tamsin is OUT at second base"}));
    // The highlighted piece includes the blank after the word.
    EXPECT_EQ(s.fx.sink.lines[1].highlights, std::vector<std::string>{"OUT "});
}

TEST(StealThrows, UnearnedRunnerThrownOut) {
    Steal s;
    s.fx.put_runner(1, 2, 'N', 0);
    // The error already counts as an out in this tally, which runs beside the real one. Throwing
    // the same man out must raise status->outs to 1 and leave the tally at 1, or he would be
    // counted twice.
    errinfo->shadow_outs = 1;  // the error that put him on
    prior_outs(0);
    Base[1]->steal = 1;
    decision->steal_rating[0] = 50;
    s.fx.die.push_d(100, 90);
    const int shadow_before = errinfo->shadow_outs;
    resolve_steal_throws();
    EXPECT_EQ(status->outs, 1);
    EXPECT_EQ(errinfo->shadow_outs, shadow_before);
    EXPECT_EQ(s.on(1), nullptr);
}

TEST(StealThrows, ThirdOutCreditsNobodyElse) {
    Steal s;
    s.runners(3);
    prior_outs(2);
    Base[1]->steal = 1;
    Base[2]->steal = 1;
    // The throw goes to third, so only the rating of the runner from second is needed; 60 against
    // 50 puts him out.
    decision->steal_rating[1] = 50;
    s.manager.throws.push_back(3);
    s.fx.die.push_d(100, 60);
    resolve_steal_throws();
    EXPECT_EQ(status->outs, 3);
    EXPECT_EQ(s.fx.batting().player(2)->stats->sb(), 0);
    // With fewer than three outs this man's sheet would read "/cs". The third out ends the inning
    // before he is credited with the advance, so the sheet keeps just the mark he had.
    EXPECT_STREQ(s.fx.batting().player(2)->slot->scoresheet, "/");
}

// The hit and run's runners: the table's rows that send them, over the
// bases.  r: the batter's hit-and-run rating.
TEST(HitAndRun, RunnersOfTheTable) {
    struct Row {
        int code, r, mask;
        int sent;
        int rating;  // of the runner on first (or second when first is not sent)
    };
    // With first held, the chance is 90 for second and 95 for third. Ratings of 50, 65 and 70 for
    // the man on first are 90 less 40, 25 and 20, which is a bonus of -8, -5 and -4 times five.
    // The runner from second in the r 1 row has 95 - 25 = 70. A man on third is not sent, and he
    // blocks a runner on second.
    const std::vector<Row> rows = {
        {85, 0, 1, 1, 50},
        {86, 0, 1, 1, 50}, {86, 1, 1, 1, 65}, {86, 2, 1, 1, 70},
        {86, 0, 3, 3, 50}, {86, 1, 3, 3, 65}, {86, 2, 3, 3, 70},
        {86, 0, 5, 1, 50}, {86, 1, 5, 1, 65}, {86, 2, 5, 1, 70},
        {86, 0, 6, 0, 0},  {86, 1, 2, 2, 70}, {86, 0, 4, 0, 0},
        {80, 1, 1, 1, 65}, {80, 2, 1, 1, 70},
    };
    for (const Row& row : rows) {
        Steal s;
        install_play_routines();
        s.runners(row.mask, 20, 19);
        // Held at first: second 95 - 5 (right batter), third 95; then the bonus x 5.
        s.rating(3)->positioning() = 4;
        status->hit_and_run = 1;
        s.fx.batter()->facts->hit_and_run() = static_cast<std::uint8_t>(row.r);
        status->play_code = static_cast<std::int16_t>(row.code);
        status->play_fielder = 0;
        const std::string label = std::to_string(row.code) + " r" + std::to_string(row.r) + " " + mask_name(row.mask);
        // The runner thrown at is the one from first if he goes, otherwise the one from second;
        // the fake's answer of 2 below agrees with that.
        int throws_at = row.sent & 1 ? 1 : row.sent & 2 ? 2 : 0;
        if (row.sent == 3 || row.mask == 5) s.manager.throws.push_back(2);
        // 100 is above the highest possible rating of 95, so the out does not depend on the row.
        if (throws_at) s.fx.die.push_d(100, 100);  // out
        resolve_hit_and_run_play();
        s.fx.check();
        EXPECT_TRUE(s.fx.die.empty()) << label;
        if (!row.sent) {
            EXPECT_EQ(status->outs, 0) << label;
            // A runner who stays must leave no trace of an attempt in the pitcher's counters
            // either.
            EXPECT_EQ(s.fx.pitcher()->pstats->sba(), 0) << label;
            continue;
        }
        EXPECT_EQ(decision->steal_rating[throws_at - 1], row.rating) << label;
        EXPECT_EQ(status->outs, 1) << label;
        EXPECT_EQ(status->play_code, 141) << label;
        if (row.mask & 4) {
            EXPECT_NE(s.on(3), nullptr) << label;  // third stays
        }
    }
}

TEST(HitAndRun, SlowRunnerAndTheFloor) {
    Steal s;
    install_play_routines();
    s.runners(1, 2, 12);  // goes below 3: the chance - 65
    s.rating(3)->positioning() = 4;
    // Equal to the floor of 15, so the runner is safe, and above 10, so the throw is not wild. The
    // sum is already -10 before the bonus of -8 takes off more, which shows that the floor is
    // applied last.
    s.fx.die.push_d(100, 15);
    send_runners_on_hit_and_run(-8);
    EXPECT_EQ(decision->steal_rating[0], 15);  // 60 - 5 - 65, at least 15
    EXPECT_EQ(status->play_code, 140);
    s.fx.check();
}

TEST(HitAndRun, StrikeoutOnTheHitAndRun) {
    for (int outs : {0, 2}) {
        Steal s;
        install_play_routines();
        s.runners(1);
        prior_outs(outs);
        status->hit_and_run = 1;
        s.fx.batter()->facts->hit_and_run() = 0;
        status->play_code = 80;
        s.fx.die.push_roll(15, 1);  // "On the corner...strike three"
        s.fx.die.push_d(2, 1);
        // With two out the strikeout ends the inning and no throw follows, so no roll may be
        // queued. Otherwise 11 is the lowest roll that is not a wild throw, and the runner is safe
        // at second.
        if (outs < 2) s.fx.die.push_d(100, 11);
        resolve_hit_and_run_play();
        s.fx.check();
        EXPECT_TRUE(s.fx.die.empty()) << outs;
        EXPECT_STREQ(current_batter->scoresheet, "#K|") << outs;
        EXPECT_EQ(s.on(1) == nullptr, outs < 2) << outs;
        // The steal's code replaces the strikeout's 80 when the runner goes, while the batter's
        // sheet keeps the strikeout either way.
        EXPECT_EQ(status->play_code, outs < 2 ? 140 : 80) << outs;
    }
}

}  // namespace
