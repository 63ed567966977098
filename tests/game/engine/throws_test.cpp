// Sending runners by the kind of play and their letters, the throw at
// them, the doubled-off check and the runners going back: the computer
// manager's side (DECISION modes 2), through the fixture.

#include "game/engine/throws.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/fake_manager.h"
#include "game/engine/booking.h"
#include "game/engine/decisions.h"
#include "game/engine/runners.h"
#include "support/harness.h"

using namespace gxtest;

namespace {

// Runner k + 1 of the batting order stands on base k.
const char* kRunnerNames[4] = {"Orvell", "Tamsin", "Quaide", "Brodde"};

// Base, status and decision are shared game state that the tests set and read directly, next to
// this object's own fixture and scripted manager. The constructor body runs after both members are
// built and hands both sides to the computer, so questions about advancing or throwing go to the
// manager's queued answers.
struct Computer {
    Fixture fx;
    gxtest::FakeManager manager;
    Computer() {
        decision->batting_mode = kComputerManages;
        decision->fielding_mode = kComputerManages;
    }
    PLAYER* fielder(int p) { return fx.fielding().player(p); }
    DEFENSE* rating(int p) { return fielder(p)->defense(p); }
    // Bit base - 1 of the mask stands for a base, so 5 (binary 101) puts runners on first and
    // third. The batting order slot is base + 1, which is what lets kRunnerNames be indexed by
    // base.
    void runners(int mask, char letter) {
        for (int base = 1; base <= 3; ++base)
            if (mask & (1 << (base - 1))) fx.put_runner(base, base + 1, letter);
    }
    // A runner already sent, with his chance.
    void going(int base, int chance, char letter = 'N') {
        // Base 0 is the batter, who needs no placing as a runner; for him only the decision and
        // the chance are set.
        if (base > 0) fx.put_runner(base, base + 1, letter);
        Base[base]->advance_decision = 1;
        // The chance is in tenths and is compared with a ten-sided roll: a roll up to and
        // including the chance is an out, so 5 loses the runner on 1 to 5 and 10 loses him on
        // every roll.
        decision->nail_chance[base] = static_cast<std::uint8_t>(chance);
    }
    void play(int code, int fielder_position) {
        status->play_code = static_cast<std::int16_t>(code);
        status->play_fielder = static_cast<std::int16_t>(fielder_position);
    }
    bool said(const std::string& text) const { return fx.sink.has(text); }
};

// Outs made earlier in the inning, booked as the invariants expect.
void prior_outs(int n) {
    // Each out is booked through record_out so the totals agree with one another. The per-play
    // marks are then wiped, because otherwise these outs would count as made on the play under
    // test; status->outs keeps its n.
    for (int i = 0; i < n; ++i) record_out(2);
    status->play_outs = 0;
    status->handled[2] = 0;
}

// Names the bases for failure messages: 5 gives "13" and 0 gives "empty".
std::string mask_name(int mask) {
    std::string name;
    for (int base = 1; base <= 3; ++base)
        if (mask & (1 << (base - 1))) name += std::to_string(base);
    return name.empty() ? "empty" : name;
}

// What happened to the runners on third, second and first: M must try,
// F free, D asked, L looked back, - nothing.
std::string actions(const Computer& c) {
    // Position 3 - base puts third at the left and first at the right, so "D-M" reads as third
    // asked, second nothing, first must try.
    std::string out = "---";
    for (int base = 3; base >= 1; --base) {
        std::string name = kRunnerNames[base];
        char& slot = out[3 - base];
        for (const std::string& line : c.fx.sink.texts()) {
            if (line.rfind(name + " must try for ", 0) != 0) continue;
            // The percentage is the runner's chance to make it, so "(100%)" means a nail chance of
            // 0. A forced try and a free base share the same wording, and this ending is what
            // tells F from M.
            slot = line.size() > 6 && line.substr(line.size() - 6) == "(100%)" ? 'F' : 'M';
        }
        // A question to the manager leaves no line in the sink, so it is taken from his recorded
        // asks. It overwrites a letter found in the text, and the looked-back lines below
        // overwrite both.
        for (auto [b, chance] : c.manager.advance_asks)
            if (b == base) slot = 'D';
    }
    if (c.said("he looks the lead runner back")) out[0] = 'L';
    if (c.said("he looks the runner on second back")) out[1] = 'L';
    return out;
}

// The fixture's runners are slow (speed 0) and the left fielder's arm is
// 12: every chance on a single to left is 10, a sure out.
void sure_outs(Computer& c) {
    c.rating(7)->arm() = 12;
    c.play(104, 7);
}

// The three letters of one string come from three separate runs, each with a single runner on
// base. Interaction between runners is left to the mask tables of the later tests.
struct KindRow {
    int kind;
    char letter;
    const char* by_outs[2];  // third, second, first alone on base; with 0 outs, with 2 outs
};

// The 24 rows run with 0 and 2 outs and with each base in turn, 144 fresh fixtures. Kind 3 with
// letter N is the one row where the outs matter: the runner on second must try with none out but
// is asked about with two.
TEST(SendRunners, KindByLetterByBase) {
    const std::vector<KindRow> rows = {
        {1, 'A', {"DDD", "DDD"}}, {1, 'N', {"---", "---"}}, {1, 'C', {"---", "---"}},
        {2, 'A', {"MMM", "MMM"}}, {2, 'N', {"DDD", "DDD"}}, {2, 'C', {"---", "---"}},
        {3, 'A', {"MMM", "MMM"}}, {3, 'N', {"MMM", "MDM"}}, {3, 'C', {"---", "---"}},
        {4, 'A', {"DDD", "DDD"}}, {4, 'N', {"DDD", "DDD"}}, {4, 'C', {"---", "---"}},
        {11, 'A', {"DD-", "DD-"}}, {11, 'N', {"DD-", "DD-"}}, {11, 'C', {"D--", "D--"}},
        {12, 'A', {"M--", "M--"}}, {12, 'N', {"D--", "D--"}}, {12, 'C', {"D--", "D--"}},
        {13, 'A', {"M--", "M--"}}, {13, 'N', {"M--", "M--"}}, {13, 'C', {"D--", "D--"}},
        {5, 'A', {"---", "---"}}, {5, 'N', {"---", "---"}}, {0, 'A', {"---", "---"}},
    };
    for (const KindRow& row : rows)
        for (int outs : {0, 2})
            for (int base = 3; base >= 1; --base) {
                Computer c;
                sure_outs(c);
                prior_outs(outs);
                c.runners(1 << (base - 1), row.letter);
                // outs / 2 turns 0 and 2 into the indexes 0 and 1.
                char want = row.by_outs[outs / 2][3 - base];
                // A roll is queued just for a runner who must try, since he draws a throw. An
                // asked runner gets no queued yes and stays, so a roll queued for him would be
                // left over and fail the empty-die check.
                if (want == 'M') c.fx.die.push_d(10, 7);
                send_runners_on_play(row.kind, 1, 1, 1, 1);
                std::string label = "kind " + std::to_string(row.kind) + " " + row.letter + " base " +
                                    std::to_string(base) + " outs " + std::to_string(outs);
                std::string expected = "---";
                expected[3 - base] = want;
                EXPECT_EQ(actions(c), expected) << label;
                // Every ask must carry the chance of 10 that sure_outs sets up, so the table tests
                // who is considered and not a varying chance.
                for (auto [b, chance] : c.manager.advance_asks) EXPECT_EQ(chance, 10) << label;
                EXPECT_TRUE(c.fx.die.empty()) << label;
                if (want == 'M') {
                    EXPECT_TRUE(c.said(std::string(kRunnerNames[base]) + " is OUT at " + base_name(base + 1))) << label;
                }
                c.fx.check();
            }
}

// Runners are considered from the lead one back, and one who stays blocks the man directly behind
// him. With first and second occupied (mask 3) a no for second means first is never asked, giving
// "-D-"; with first and third (mask 5) second is open, so both are asked, giving "D-D".
TEST(SendRunners, FlagsAndTheBaseAhead) {
    // Every runner may be asked (kind 1, 'A'); the manager says no, or yes.
    const char* asked_no[8] = {"---", "--D", "-D-", "-D-", "D--", "D-D", "D--", "D--"};
    for (int mask = 0; mask < 8; ++mask) {
        Computer c;
        sure_outs(c);
        c.runners(mask, 'A');
        send_runners_on_play(1, 1, 1, 1, 1);
        EXPECT_EQ(actions(c), asked_no[mask]) << mask_name(mask);
        EXPECT_TRUE(c.fx.die.empty());
        c.fx.check();
    }
    for (int mask = 1; mask < 8; ++mask) {
        Computer c;
        sure_outs(c);
        c.runners(mask, 'A');
        // Three yes answers are enough for full bases. Once the man ahead agrees to go, his base
        // counts as open and the next runner is asked too, so every occupied base shows D.
        c.manager.advances = {1, 1, 1};
        // However many run, one throw is made, so one roll is queued. At a chance of 10 even a
        // roll of 10 is an out.
        c.fx.die.push_d(10, 10);
        send_runners_on_play(1, 1, 1, 1, 1);
        std::string all = "---";
        for (int base = 1; base <= 3; ++base)
            if (mask & (1 << (base - 1))) all[3 - base] = 'D';
        EXPECT_EQ(actions(c), all) << mask_name(mask);
        std::vector<int> order;
        for (auto [b, chance] : c.manager.advance_asks) order.push_back(b);
        // Sorted when read backwards means the asks came in falling base order, such as 3, 2, 1.
        // The lead runner's answer has to be known before the man behind him can be considered.
        EXPECT_TRUE(std::is_sorted(order.rbegin(), order.rend())) << mask_name(mask);
        EXPECT_TRUE(c.fx.die.empty());
        c.fx.check();
    }
    // A runner whose flag is clear is never considered.
    Computer c;
    sure_outs(c);
    c.runners(5, 'A');
    c.fx.die.push_d(10, 10);
    // Kind 2 with letter A would send both runners, as the first table shows. The flag is clear
    // for third and set for first, so one tries and the other is still on his base afterwards.
    send_runners_on_play(2, 1, 0, 0, 1);
    EXPECT_EQ(actions(c), "--M");
    EXPECT_EQ(Base[1]->player, nullptr);  // out at second
    EXPECT_NE(Base[3]->player, nullptr);
    c.fx.check();
}

// Unlike KindRow, each string here is one run with all the runners of that mask on base together,
// so it shows how forces and blocked bases act on the men behind.
struct GroundRow {
    int form;  // 0 ground ball, 1 lead held, 2 lead free
    char letter;
    int outs;
    const char* by_mask[8];  // bases empty, 1, 2, 12, 3, 13, 23, 123
};

// A runner on first always has to go because the batter needs the base, and the force passes on
// while the bases behind are full. In form 0 with letter N, mask 3 gives "-MM", but mask 5 gives
// "D-M" as the man on third is not forced, and mask 6 gives "D--" as the one on third stays and
// blocks second.
TEST(SendRunners, GroundBallForms) {
    const std::vector<GroundRow> rows = {
        {0, 'A', 0, {"---", "--M", "-M-", "-MM", "M--", "M-M", "MM-", "MMM"}},
        {0, 'N', 0, {"---", "--M", "-D-", "-MM", "D--", "D-M", "D--", "MMM"}},
        {0, 'C', 0, {"---", "--M", "---", "-MM", "---", "--M", "---", "MMM"}},
        {1, 'A', 0, {"---", "--M", "-D-", "-MM", "D--", "D-M", "D--", "MMM"}},
        {1, 'N', 0, {"---", "--M", "-L-", "-MM", "L--", "L-M", "L--", "MMM"}},
        {1, 'N', 2, {"---", "--M", "-L-", "-MM", "---", "--M", "---", "MMM"}},
        {1, 'C', 0, {"---", "--M", "-L-", "-MM", "L--", "L-M", "L--", "MMM"}},
        {2, 'A', 0, {"---", "--M", "-F-", "-FM", "F--", "F-M", "FF-", "FFM"}},
        {2, 'N', 0, {"---", "--M", "-F-", "-FM", "D--", "D-M", "D--", "MFM"}},
        {2, 'C', 0, {"---", "--M", "-L-", "-MM", "L--", "L-M", "L--", "MMM"}},
    };
    for (const GroundRow& row : rows)
        for (int mask = 0; mask < 8; ++mask) {
            Computer c;
            // The shortstop's range counts here as the left fielder's arm does in sure_outs. Set
            // this high, it makes the throw an out even on the 10 queued below.
            c.rating(6)->range() = 12;
            c.play(20, 6);
            prior_outs(row.outs);
            c.runners(mask, row.letter);
            c.fx.die.push_d(10, 10);
            switch (row.form) {
            case 0: send_runners_on_ground_ball(1, 1, 1, 1); break;
            case 1: send_runners_lead_held(1, 1, 1, 1); break;
            default: send_runners_lead_free(1, 1, 1, 1); break;
            }
            std::string label = "form " + std::to_string(row.form) + " " + row.letter + " outs " +
                                std::to_string(row.outs) + " on " + mask_name(mask);
            EXPECT_EQ(actions(c), row.by_mask[mask]) << label;
            EXPECT_TRUE(c.fx.die.empty()) << label;
            // Each case makes exactly one more out, with the bases empty too, when the throw goes
            // to first for the batter. The two-out row therefore ends the inning at 3.
            EXPECT_EQ(status->outs, row.outs + 1) << label;
            c.fx.check();
        }
}

// The shortstop's range is left as the fixture gives it and the roll is the highest, yet the
// batter is out, so his chance is 10 without help from the rating. The putout goes to the first
// baseman and the assist to the shortstop, with no question to the manager.
TEST(SendRunners, GroundBallBatterIsASureOutAtFirst) {
    Computer c;
    c.play(20, 6);
    c.fx.die.push_d(10, 10);
    send_runners_on_ground_ball(1, 1, 1, 1);
    EXPECT_EQ(c.fx.sink.texts(), (std::vector<std::string>{"throwing to first base", "Orvell is OUT at first base"}));
    EXPECT_EQ(decision->nail_chance[0], 10);
    EXPECT_EQ(c.fielder(3)->fstats->po(), 1);
    EXPECT_EQ(c.fielder(6)->fstats->a(), 1);
    EXPECT_EQ(status->outs, 1);
    EXPECT_EQ(c.manager.calls.size(), 0u);
    c.fx.check();
}

// Both calls mark the runner as going and announce him but do not move him; the throw is resolved
// elsewhere. The printed figure is ten minus the chance, times ten: a chance of 5 gives 50%, a
// chance of 0 gives 100%.
TEST(SendRunners, MustTryAndFreeLines) {
    Computer c;
    c.play(104, 8);
    c.rating(8)->arm() = 6;
    c.fx.put_runner(2, 3);
    Base[2]->player->facts->speed() = 5;
    runner_must_try(2);  // to third: 5
    EXPECT_EQ(decision->nail_chance[2], 5);
    // Called on the same runner, this replaces the 5 just computed with 0 whatever the center
    // fielder's arm is.
    runner_takes_base_free(2);
    EXPECT_EQ(decision->nail_chance[2], 0);
    EXPECT_EQ(c.fx.sink.texts(), (std::vector<std::string>{"Quaide must try for third base (50%)",
                                                          "Quaide must try for third base (100%)"}));
    EXPECT_EQ(Base[2]->advance_decision, 1);
}

// Kind 5 sends nobody new, but the call still resolves the runners already going. Both have chance
// 0, so there is no throw and no roll, and they move lead runner first.
TEST(Throws, NoCandidateEveryGoingRunnerMoves) {
    Computer c;
    c.play(104, 7);
    c.going(3, 0);
    c.going(1, 0);
    send_runners_on_play(5, 0, 0, 0, 1);
    EXPECT_EQ(c.fx.sink.texts(), (std::vector<std::string>{"Brodde SCORES from third", "Tamsin goes from first to second"}));
    EXPECT_NE(Base[2]->player, nullptr);
    EXPECT_EQ(status->play_runs, 1);
    c.fx.check();
}

// base is where the runner starts, so the throw goes to base + 1; base 0 is the batter running to
// first.
struct ThrowRow {
    const char* name;
    int code, fielder, base, chance, roll;
    std::vector<std::string> lines;
    bool out;
};

// The first two rows pin the edge of the roll: with a chance of 5, a 5 is an out and a 6 is safe.
// A safe runner gets a further line for his move, while a runner thrown out gets none.
TEST(Throws, OneCandidate) {
    const std::vector<ThrowRow> rows = {
        {"roll equal to the chance", 104, 8, 2, 5, 5, {"throwing to third base", "Quaide is OUT at third base"}, true},
        {"roll one above", 104, 8, 2, 5, 6, {"throwing to third base", "Quaide is SAFE", "Quaide goes from second to third"}, false},
        {"the relay", 115, 8, 3, 4, 1, {"the relay to home plate", "Brodde is OUT at home plate"}, true},
        {"to second", 104, 9, 1, 5, 5, {"throwing to second base", "Tamsin is OUT at second base"}, true},
        {"the batter", 20, 5, 0, 10, 10, {"throwing to first base", "Orvell is OUT at first base"}, true},
    };
    // Indexed by target base, where 4 is home: the first baseman covers first, the second baseman
    // second, the third baseman third and the catcher home. Entry 0 is filler, as no target here
    // is 0.
    const int putout_by_target[5] = {0, 3, 4, 5, 2};
    for (const ThrowRow& row : rows) {
        Computer c;
        c.play(row.code, row.fielder);
        c.going(row.base, row.chance);
        c.fx.die.push_d(10, static_cast<std::uint32_t>(row.roll));
        resolve_advance_throw(1);
        EXPECT_EQ(c.fx.sink.texts(), row.lines) << row.name;
        EXPECT_EQ(c.fx.sink.lines[1].highlights, std::vector<std::string>{row.out ? "OUT " : "SAFE"}) << row.name;
        EXPECT_EQ(decision->throw_target, row.base + 1) << row.name;
        EXPECT_EQ(status->throw_made, 1) << row.name;
        EXPECT_EQ(status->outs, row.out ? 1 : 0) << row.name;
        // The thrower gets his assist, and his mark in handled, when the runner is out; a safe
        // throw leaves both at 0.
        EXPECT_EQ(c.fielder(row.fielder)->fstats->a(), row.out ? 1 : 0) << row.name;
        EXPECT_EQ(status->handled[row.fielder], row.out ? 1 : 0) << row.name;
        EXPECT_EQ(c.fielder(putout_by_target[row.base + 1])->fstats->po(), row.out ? 1 : 0) << row.name;
        EXPECT_TRUE(c.fx.die.empty()) << row.name;
        EXPECT_TRUE(c.manager.calls.empty()) << row.name;
        c.fx.check();
    }
}

// On code 115 a throw from left or center passes through the shortstop and one from right through
// the second baseman, and both thrower and relay man get an assist. On code 104 the outfielder
// throws directly and is the one man credited.
TEST(Throws, RelayAssists) {
    const int relay_man[10] = {0, 0, 0, 0, 0, 0, 0, 6, 6, 4};
    for (int code : {115, 104})
        for (int fielder = 7; fielder <= 9; ++fielder) {
            Computer c;
            c.play(code, fielder);
            c.going(2, 5);
            c.fx.die.push_d(10, 1);
            resolve_advance_throw(1);
            int relay = code == 115 ? relay_man[fielder] : 0;
            for (int p = 1; p <= 9; ++p) {
                int want = p == fielder || p == relay ? 1 : 0;
                EXPECT_EQ(c.fielder(p)->fstats->a(), want) << code << " fielder " << fielder << " p " << p;
                // Position 5 is also marked as having handled the ball because he makes the putout
                // at third, though he gets no assist for it.
                EXPECT_EQ(status->handled[p], want || p == 5) << code << " fielder " << fielder << " p " << p;
            }
            c.fx.check();
        }
}

// A single candidate is normally thrown at without a question, but code 106 leaves the choice
// open. The answer 0 declines, so nothing is rolled and the runner takes third.
TEST(Throws, OnTheSingleToTheOutfieldOneCandidateStillAsks) {
    Computer c;
    c.play(106, 8);
    c.going(2, 5);
    c.manager.throws = {0};
    resolve_advance_throw(1);
    EXPECT_EQ(c.manager.count("am_choose_throw"), 1);
    // no target and nobody hopeless: "no play..."
    EXPECT_EQ(c.fx.sink.texts(), (std::vector<std::string>{"no play...", "Quaide goes from second to third"}));
    EXPECT_EQ(status->throw_made, 0);
    c.fx.check();
}

// With two outs the throw comes first: when it makes the third out the
// runners ahead of it do not move, and no run scores on the force at first.
TEST(Throws, TwoOutsThrowToFirstForTheBatter) {
    // Three men run and the batter is the hopeless one at 10. With two outs that settles the
    // target without asking the manager, and a 9 is within his chance.
    Computer c;
    c.play(20, 6);
    prior_outs(2);
    c.going(3, 5);
    c.going(2, 5);
    c.going(0, 10);
    c.fx.die.push_d(10, 9);
    resolve_advance_throw(1);
    EXPECT_TRUE(c.manager.calls.empty());
    EXPECT_EQ(c.fx.sink.texts(), (std::vector<std::string>{"throwing to first base", "Orvell is OUT at first base"}));
    EXPECT_EQ(status->outs, 3);
    EXPECT_EQ(status->play_runs, 0);
    // The man on third is still there: after the third out the going runners are left where they
    // stood, which also keeps play_runs at 0.
    EXPECT_NE(Base[3]->player, nullptr);
    c.fx.check();
}

// A 6 beats the chance of 5, so the inning goes on and the held-back moves follow, the run
// included. The verdict comes before both moves, whereas with fewer outs a runner ahead of the
// throw moves before it.
TEST(Throws, TwoOutsSafeThrowLetsEveryoneMove) {
    Computer c;
    c.play(104, 8);
    prior_outs(2);
    c.going(3, 0);
    c.going(1, 5);
    c.fx.die.push_d(10, 6);
    resolve_advance_throw(1);
    EXPECT_EQ(c.fx.sink.texts(), (std::vector<std::string>{"throwing to second base", "Tamsin is SAFE",
                                                          "Brodde SCORES from third", "Tamsin goes from first to second"}));
    EXPECT_EQ(status->play_runs, 1);
    c.fx.check();
}

TEST(Throws, ChosenTargetNotGoing) {
    Computer c;
    c.play(106, 8);
    c.going(1, 5);
    c.manager.throws = {3};  // nobody runs to third
    // Set beforehand so that the 0 checked below proves the resolution clears it when the throw
    // goes to a base nobody is running to. The target is cleared too, no roll is used, and the
    // runner from first moves up.
    status->throw_made = 1;
    resolve_advance_throw(1);
    EXPECT_EQ(c.fx.sink.texts(), (std::vector<std::string>{"throwing to third base", "Tamsin goes from first to second"}));
    EXPECT_EQ(decision->throw_target, 0);
    EXPECT_EQ(status->throw_made, 0);
    EXPECT_TRUE(c.fx.die.empty());
    c.fx.check();
}

// A chance of 0 takes the lead runner out of the candidates, which leaves one man and so no
// question on code 104. With fewer than two outs his move is told between the throw and the
// verdict on the man behind him.
TEST(Throws, ChanceZeroIsNeverThrownAt) {
    Computer c;
    c.play(104, 8);
    c.going(2, 0);
    c.going(1, 5);
    c.fx.die.push_d(10, 1);
    resolve_advance_throw(1);
    EXPECT_EQ(c.fx.sink.texts(), (std::vector<std::string>{"throwing to second base", "Quaide goes from second to third",
                                                          "Tamsin is OUT at second base"}));
    EXPECT_TRUE(c.manager.calls.empty());
    c.fx.check();
}

// An out made on a chance below 2 keeps the runner as argument_candidate: chance 1 records him and
// chance 2 does not, though the roll of 1 gets both.
TEST(Throws, CloseOutRecordsTheArgumentCandidate) {
    for (int chance : {1, 2}) {
        Computer c;
        c.play(104, 8);
        c.going(2, chance);
        // Taken before the throw, because the out empties the base and the pointer could not be
        // read from there afterwards.
        PLAYER* runner = Base[2]->player;
        c.fx.die.push_d(10, 1);
        resolve_advance_throw(1);
        EXPECT_EQ(status->argument_candidate, chance < 2 ? runner : nullptr) << chance;
        EXPECT_EQ(Base[2]->player, nullptr);
    }
    // Cleared at the start of the next resolution.
    Computer c;
    c.play(104, 8);
    status->argument_candidate = c.fx.batter();
    // Chance 0 means no throw at all, so the null checked below comes from the clearing at the
    // start and not from a new verdict.
    c.going(1, 0);
    resolve_advance_throw(1);
    EXPECT_EQ(status->argument_candidate, nullptr);
}

// The chance is worked out before anyone is asked. Arm 6 against speed 5 gives 5, which is passed
// to the manager with the base; his yes marks the runner as going without printing a line.
TEST(Decisions, ComputerAdvance) {
    Computer c;
    c.play(104, 8);
    c.rating(8)->arm() = 6;
    c.fx.put_runner(2, 3);
    Base[2]->player->facts->speed() = 5;
    c.manager.advances = {1};
    ask_runner_advance(2);
    EXPECT_EQ(decision->advance_base, 2);
    EXPECT_EQ(c.manager.advance_asks, (std::vector<std::pair<int, int>>{{2, 5}}));
    EXPECT_EQ(Base[2]->advance_decision, 1);
    EXPECT_EQ(decision->nail_chance[2], 5);
    EXPECT_TRUE(c.fx.sink.lines.empty());

    // chance 0: he goes, nobody asked
    c.rating(8)->arm() = 0;
    // Put back to 0 so that the 1 found afterwards must come from the second call. The ask count
    // staying at 1 shows that the manager was passed over.
    Base[2]->advance_decision = 0;
    ask_runner_advance(2);
    EXPECT_EQ(c.manager.advance_asks.size(), 1u);
    EXPECT_EQ(Base[2]->advance_decision, 1);
    EXPECT_EQ(decision->nail_chance[2], 0);
    c.fx.put_runner(3, 4);
    Base[3]->player->facts->speed() = 13;
    ask_runner_advance(3);
    EXPECT_EQ(c.fx.sink.texts(), (std::vector<std::string>{"Quaide will go to third base", "Brodde will score"}));
}

// The choice runs in steps. A hopeless lead runner, or with two outs any hopeless runner, is taken
// without asking; otherwise the manager answers. An answer of 0 falls back to a hopeless runner or
// else the lead one, except on codes 106 and 140, where no throw is made. On the line drive, code
// 18, the target is the runner's own base, since he has to get back.
TEST(Decisions, ComputerThrowChoices) {
    struct Row {
        const char* name;
        int code, answer, outs;
        std::vector<std::pair<int, int>> going;  // base, chance
        int target;
        std::vector<std::string> lines;
        int asked;
    };
    const std::vector<Row> rows = {
        {"chosen base", 104, 2, 0, {{2, 5}, {1, 5}}, 2, {"throwing to second base"}, 1},
        {"chosen relay", 115, 3, 0, {{2, 5}, {1, 5}}, 3, {"the relay to third base"}, 1},
        {"no target: lead runner", 104, 0, 0, {{2, 5}, {1, 5}}, 3, {"throwing to third base"}, 1},
        {"no target: the hopeless runner", 104, 0, 0, {{2, 5}, {1, 10}}, 2, {"throwing to second base"}, 1},
        {"no target on the single", 106, 0, 0, {{2, 5}, {1, 5}}, 0, {"no play..."}, 1},
        {"no target on a steal", 140, 0, 0, {{2, 5}, {1, 5}}, 0, {}, 1},
        {"lead hopeless: automatic", 104, 2, 0, {{2, 10}, {1, 5}}, 3, {"throwing to third base"}, 0},
        {"two outs: the hopeless one", 104, 2, 2, {{2, 5}, {1, 10}}, 2, {"throwing to second base"}, 0},
        {"line drive: his own base", 18, 2, 0, {{2, 10}, {1, 5}}, 2, {"throwing to second base"}, 0},
        {"line drive default", 18, 0, 0, {{2, 5}, {1, 5}}, 2, {"throwing to second base"}, 1},
    };
    for (const Row& row : rows) {
        Computer c;
        c.play(row.code, 8);
        // The outs are written straight into the status without the bookings prior_outs makes;
        // this test does not run the fixture's check.
        status->outs = static_cast<std::uint8_t>(row.outs);
        for (auto [base, chance] : row.going) c.going(base, chance);
        // An answer is queued even where no question is expected. In the two-out row the queued 2
        // is also the right target, so it is the ask count that shows the choice was automatic.
        c.manager.throws = {static_cast<std::int16_t>(row.answer)};
        choose_throw();
        EXPECT_EQ(decision->throw_target, row.target) << row.name;
        EXPECT_EQ(c.fx.sink.texts(), row.lines) << row.name;
        EXPECT_EQ(c.manager.count("am_choose_throw"), row.asked) << row.name;
    }
}

// The answer is queued in every row but matters where two runners are off their bases and neither
// is hopeless. covering is the man who should get the putout.
struct DoubledRow {
    const char* name;
    int fielder;
    std::vector<std::pair<int, char>> runners;  // base, letter
    int answer;   // the computer's throw when several are off
    int roll;     // 0: no roll
    std::vector<std::string> lines;
    int covering;  // 0: nobody out
};

// Letter A is out even on a 10, N is decided by the chance and C never left his base. One man off
// reads "trying for", several read "throwing to", and a C runner does not make it several. When
// the second baseman caught the ball he is the thrower, so the shortstop covers second.
TEST(DoubledOff, LettersBasesAndTheThrow) {
    // The shortstop catches (range 0): a runner 'N' off first has chance 3,
    // off second or third 4 + 4 for the short throw.
    const std::vector<DoubledRow> rows = {
        {"A off first", 6, {{1, 'A'}}, 0, 10, {"trying for first base", "Tamsin is DOUBLED OFF first base"}, 3},
        {"A off second", 6, {{2, 'A'}}, 0, 10, {"trying for second base", "Quaide is DOUBLED OFF second base"}, 4},
        {"A off third", 6, {{3, 'A'}}, 0, 10, {"trying for third base", "Brodde is DOUBLED OFF third base"}, 5},
        {"N off first out", 6, {{1, 'N'}}, 0, 3, {"trying for first base", "Tamsin is DOUBLED OFF first base"}, 3},
        {"N off first back", 6, {{1, 'N'}}, 0, 4, {"trying for first base", "Tamsin is BACK SAFELY"}, 0},
        {"N off second out", 6, {{2, 'N'}}, 0, 8, {"trying for second base", "Quaide is DOUBLED OFF second base"}, 4},
        {"N off second back", 6, {{2, 'N'}}, 0, 9, {"trying for second base", "Quaide is BACK SAFELY"}, 0},
        {"C is not off", 6, {{2, 'C'}}, 0, 0, {}, 0},
        {"second baseman's catch, throw to second", 4, {{2, 'A'}}, 0, 1,
         {"trying for second base", "Quaide is DOUBLED OFF second base"}, 6},
        {"second baseman's catch, throw to first", 4, {{1, 'A'}}, 0, 1,
         {"trying for first base", "Tamsin is DOUBLED OFF first base"}, 3},
        {"several: the hopeless lead runner", 6, {{2, 'A'}, {1, 'A'}}, 0, 1,
         {"throwing to second base", "Quaide is DOUBLED OFF second base"}, 4},
        {"several: the computer's choice", 6, {{2, 'N'}, {1, 'N'}}, 1, 3,
         {"throwing to first base", "Tamsin is DOUBLED OFF first base"}, 3},
        {"several, C not counted", 6, {{2, 'C'}, {1, 'N'}}, 0, 4, {"trying for first base", "Tamsin is BACK SAFELY"}, 0},
    };
    for (const DoubledRow& row : rows) {
        Computer c;
        c.play(18, row.fielder);
        for (auto [base, letter] : row.runners) c.fx.put_runner(base, base + 1, letter);
        c.manager.throws = {static_cast<std::int16_t>(row.answer)};
        if (row.roll) c.fx.die.push_d(10, static_cast<std::uint32_t>(row.roll));
        resolve_doubled_off();
        EXPECT_EQ(c.fx.sink.texts(), row.lines) << row.name;
        EXPECT_TRUE(c.fx.die.empty()) << row.name;
        if (row.covering) {
            // The catch itself is not booked here, so the 1 is the doubled-off runner alone, with
            // the assist going to the man who caught the ball.
            EXPECT_EQ(status->outs, 1) << row.name;
            EXPECT_EQ(c.fielder(row.covering)->fstats->po(), 1) << row.name;
            EXPECT_EQ(c.fielder(row.fielder)->fstats->a(), 1) << row.name;
            EXPECT_EQ(c.fx.sink.lines.back().highlights, std::vector<std::string>{"DOUBLED OFF "}) << row.name;
        } else {
            EXPECT_EQ(status->outs, 0) << row.name;
        }
        c.fx.check();
    }
}

TEST(DoubledOff, NeverTheBatter) {
    // After the catch the batter's record holds him, with whatever letter
    // it carries: he is not a runner off his base.
    Computer c;
    c.play(18, 6);
    // A is the letter that makes a runner on base a certain out in the table above, so the batter
    // would be doubled off if he were counted.
    Base[0]->instruction = 'A';
    resolve_doubled_off();
    EXPECT_TRUE(c.fx.sink.lines.empty());
    EXPECT_EQ(Base[0]->advance_decision, 0);
    EXPECT_EQ(status->outs, 0);
}

// Each point of speed takes one off the chance of 3 that a runner with speed 0 has off first. As
// with the throws, the candidate is kept at chance 1 and not at 2.
TEST(DoubledOff, CloseOneRecordsTheCandidate) {
    for (int chance_case : {0, 1}) {
        Computer c;
        c.play(18, 6);
        // 'N' off first against the shortstop's range 0: speed 3 gives
        // chance 1, speed 2 chance 2.
        c.fx.put_runner(1, 2, 'N');
        Base[1]->player->facts->speed() = static_cast<std::uint8_t>(chance_case == 0 ? 3 : 2);
        PLAYER* runner = Base[1]->player;
        int chance = chance_case == 0 ? 1 : 2;
        c.fx.die.push_d(10, 1);
        resolve_doubled_off();
        EXPECT_EQ(decision->nail_chance[1], chance);
        EXPECT_EQ(status->argument_candidate, chance < 2 ? runner : nullptr) << chance;
        EXPECT_EQ(Base[1]->player, nullptr);
    }
}

// With three outs nothing is said. Two runners share one fixed line that names the lower base
// first, while a lone runner's wording is drawn from three.
TEST(RunnersReturn, Lines) {
    {
        Computer c;
        status->outs = 3;
        c.fx.put_runner(1, 2);
        narrate_runners_return();
        EXPECT_TRUE(c.fx.sink.lines.empty());
    }
    {
        Computer c;
        c.fx.put_runner(2, 3);
        c.fx.put_runner(1, 2);
        narrate_runners_return();
        EXPECT_EQ(c.fx.sink.texts(), std::vector<std::string>{"the runners return to first and second"});
    }
    const char* by_draw[3] = {"Tamsin returns to first", "Tamsin returns to first", "Tamsin has to retreat to first"};
    for (int k = 0; k < 3; ++k) {
        Computer c;
        c.fx.put_runner(1, 2);
        // push_roll takes a draw counted from 0, so k runs over 0 to 2, while push_d takes the
        // face of the die. Draws 0 and 1 share a wording and 2 has its own.
        c.fx.die.push_roll(3, static_cast<std::uint32_t>(k));
        narrate_runners_return();
        EXPECT_EQ(c.fx.sink.texts(), std::vector<std::string>{by_draw[k]}) << k;
        EXPECT_EQ(c.fx.sink.lines[0].kind, TellKind::cont);
    }
}

}  // namespace
