// The nail chance: the table, each adjustment, the clamps and the short
// throws of the infielders.

#include "game/engine/nailchance.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/harness.h"

using namespace gxtest;

namespace {

// The fielding side's player at position p (slot p plays p).
DEFENSE* rating(Fixture& fx, int p) { return fx.fielding().player(p)->defense(p); }

// The speed is written after put_runner, because it goes to the player now standing on the base.
// He comes from batting slot base + 1.
void runner(Fixture& fx, int base, int speed, char letter = 'N') {
    fx.put_runner(base, base + 1, letter);
    Base[base]->player->facts->speed() = static_cast<std::uint8_t>(speed);
}

// base is where the runner starts and target where the throw goes, 1 to 4 with 4 for home. setup
// prepares the runner, ratings and status before the chance is computed.
struct NailCase {
    const char* name;
    std::function<void(Fixture&)> setup;
    int code, fielder, base, target;
    int expected;
};

// Runner on second at speed 5 unless the row says otherwise; every
// fielder rated 0 unless set.
std::function<void(Fixture&)> on_second(int speed, char letter, std::function<void(Fixture&)> more) {
    // Captured by value, because the returned function runs long after this call has ended. The
    // runner goes on first, then more() may change anything else.
    return [=](Fixture& fx) {
        runner(fx, 2, speed, letter);
        more(fx);
    };
}

// The arm is a signed byte, which is what lets a row set it to -4.
auto arm(int p, int v) {
    return [=](Fixture& fx) { rating(fx, p)->arm() = static_cast<std::int8_t>(v); };
}
// This also writes the positioning, 0 unless given, so when combined with holding() on the same
// fielder the later call wins.
auto range(int p, int v, int positioning = 0) {
    return [=](Fixture& fx) {
        rating(fx, p)->range() = static_cast<std::uint8_t>(v);
        rating(fx, p)->positioning() = static_cast<std::uint8_t>(positioning);
    };
}
// a runs before b, so where both write the same field b's value stays.
auto both(std::function<void(Fixture&)> a, std::function<void(Fixture&)> b) {
    return [=](Fixture& fx) {
        a(fx);
        b(fx);
    };
}
// The out count is written here too, 0 by default, so a row that wants two outs passes them here
// instead of adding outs().
auto hit_and_run(int batter_rating, int outs = 0) {
    return [=](Fixture& fx) {
        status->hit_and_run = 1;
        status->outs = static_cast<std::uint8_t>(outs);
        fx.batter()->facts->hit_and_run() = static_cast<std::uint8_t>(batter_rating);
    };
}
// Only the shared status changes, which is why the fixture is ignored.
auto outs(int n) {
    return [=](Fixture&) { status->outs = static_cast<std::uint8_t>(n); };
}
// Position 3 is the first baseman; his positioning decides whether he counts as holding the
// runner.
auto holding(int positioning) {
    return [=](Fixture& fx) { rating(fx, 3)->positioning() = static_cast<std::uint8_t>(positioning); };
}
// For rows where the first baseman's positioning matters, since that depends on a runner on first.
auto on_first(int speed, std::function<void(Fixture&)> more) {
    return [=](Fixture& fx) {
        runner(fx, 1, speed);
        more(fx);
    };
}
// For the throws home, with the runner starting on third.
auto on_third(int speed, std::function<void(Fixture&)> more) {
    return [=](Fixture& fx) {
        runner(fx, 3, speed);
        more(fx);
    };
}

// Most rows start from speed 5 and rating 6, which give 5, and change one thing. A faster runner
// lowers the chance: a hit and run on 105 takes it to 4 or 3, a first baseman not holding the
// runner takes it to 4, and two outs take it to 2. With two outs the hit and run adds nothing
// more, or that row would fall below 2.
TEST(NailChance, Rules) {
    // Letters count on 20 and 27 but not on 22, and two outs do not count from 30 to 40, with 29
    // and 41 just outside. A short throw adds 4, as when the shortstop's 5 becomes 9, but the
    // result stops at 10 and a chance of 0 stays 0. On 115 the arm is averaged with the relay
    // man's range: left fielder 6 and shortstop 3 lower the throw to third from 5 to 4, while
    // throws to nearer bases keep the arm alone.
    const std::vector<NailCase> rows = {
        {"table speed 5 rating 6", on_second(5, 'N', arm(7, 6)), 104, 7, 2, 3, 5},
        // hit and run on a single through the hole
        {"hit and run rating 0 adds 1", on_second(5, 'N', both(arm(7, 6), hit_and_run(0))), 105, 7, 2, 3, 4},
        {"hit and run rating 1 adds 2", on_second(5, 'N', both(arm(7, 6), hit_and_run(1))), 105, 7, 2, 3, 3},
        {"hit and run rating 2 adds 2", on_second(5, 'N', both(arm(7, 6), hit_and_run(2))), 105, 7, 2, 3, 3},
        {"hit and run with two outs only the two-out 3", on_second(5, 'N', both(arm(7, 6), hit_and_run(2, 2))), 105, 7, 2, 3, 2},
        {"hit and run on another code", on_second(5, 'N', both(arm(7, 6), hit_and_run(2))), 104, 7, 2, 3, 5},
        // the first baseman holding the runner
        {"first: positioning 0 adds 1", on_first(5, both(arm(7, 6), holding(0))), 104, 7, 1, 2, 4},
        {"first: positioning 4 holds", on_first(5, both(arm(7, 6), holding(4))), 104, 7, 1, 2, 5},
        {"first: positioning 5 holds", on_first(5, both(arm(7, 6), holding(5))), 104, 7, 1, 2, 5},
        {"first: positioning 8 does not hold", on_first(5, both(arm(7, 6), holding(8))), 104, 7, 1, 2, 4},
        {"first: positioning 1 does not hold", on_first(5, both(arm(7, 6), holding(1))), 104, 7, 1, 2, 4},
        // letters on ground balls (second baseman to third: no short throw)
        {"letter N on 20", on_second(5, 'N', range(4, 6)), 20, 4, 2, 3, 5},
        {"letter A on 20", on_second(5, 'A', range(4, 6)), 20, 4, 2, 3, 4},
        {"letter C on 20", on_second(5, 'C', range(4, 6)), 20, 4, 2, 3, 6},
        {"letter A on 27", on_second(5, 'A', range(4, 6)), 27, 4, 2, 3, 4},
        {"letter C on 27", on_second(5, 'C', range(4, 6)), 27, 4, 2, 3, 6},
        {"letter A on 22 no effect", on_second(5, 'A', range(4, 6)), 22, 4, 2, 3, 5},
        // two outs outside the fly balls
        {"two outs on 20", on_second(5, 'N', both(range(4, 6), outs(2))), 20, 4, 2, 3, 2},
        {"two outs on 29", on_second(5, 'N', both(range(4, 6), outs(2))), 29, 4, 2, 3, 2},
        {"two outs on 30", on_second(5, 'N', both(range(4, 6), outs(2))), 30, 4, 2, 3, 5},
        {"two outs on 40", on_second(5, 'N', both(range(4, 6), outs(2))), 40, 4, 2, 3, 5},
        {"two outs on 41", on_second(5, 'N', both(range(4, 6), outs(2))), 41, 4, 2, 3, 2},
        {"one out on 20", on_second(5, 'N', both(range(4, 6), outs(1))), 20, 4, 2, 3, 5},
        // the throw home
        {"home: second baseman back", on_third(5, range(4, 6)), 104, 4, 3, 4, 5},
        {"home: second baseman in", on_third(5, range(4, 6, 1)), 104, 4, 3, 4, 9},
        {"home: pitcher", on_third(5, range(1, 6)), 104, 1, 3, 4, 10},
        {"home: catcher", on_third(5, range(2, 2)), 104, 2, 3, 4, 8},
        {"home: catcher slow runner", on_third(8, range(2, 2)), 104, 2, 3, 4, 5},
        // the first baseman throwing to third
        {"first baseman to third", on_second(5, 'N', range(3, 6)), 104, 3, 2, 3, 1},
        {"first baseman to third below 0", on_second(5, 'N', range(3, 2)), 104, 3, 2, 3, 0},
        {"first baseman to second", on_second(5, 'N', range(3, 6)), 104, 3, 2, 2, 9},
        // outfield arms by target
        {"LF to first", on_second(5, 'N', arm(7, 6)), 104, 7, 2, 1, 2},
        {"LF to first not below 0", on_second(5, 'N', arm(7, 2)), 104, 7, 2, 1, 0},
        {"LF to second", on_second(5, 'N', arm(7, 6)), 104, 7, 2, 2, 5},
        {"LF on 30", on_second(5, 'N', arm(7, 6)), 30, 7, 2, 3, 9},
        {"LF relay with the shortstop", on_second(5, 'N', both(arm(7, 6), range(6, 3))), 115, 7, 2, 3, 4},
        {"LF relay to first not averaged", on_second(5, 'N', both(arm(7, 6), range(6, 3))), 115, 7, 2, 1, 2},
        {"CF to first", on_second(5, 'N', arm(8, 6)), 104, 8, 2, 1, 4},
        {"CF to first not below 0", on_second(5, 'N', arm(8, 0)), 104, 8, 2, 1, 0},
        {"CF to second", on_second(5, 'N', arm(8, 6)), 104, 8, 2, 2, 7},
        {"CF to third", on_second(5, 'N', arm(8, 6)), 104, 8, 2, 3, 5},
        {"CF relay with the second baseman", on_second(5, 'N', both(arm(8, 6), range(4, 2))), 115, 8, 2, 3, 3},
        {"CF relay to second not averaged", on_second(5, 'N', both(arm(8, 6), range(4, 2))), 115, 8, 2, 2, 7},
        {"RF to second", on_second(5, 'N', arm(9, 6)), 104, 9, 2, 2, 8},
        {"RF to third", on_second(5, 'N', arm(9, 6)), 104, 9, 2, 3, 2},
        {"RF to third not below 0", on_second(5, 'N', arm(9, 1)), 104, 9, 2, 3, 0},
        {"RF home", on_second(5, 'N', arm(9, 6)), 104, 9, 2, 4, 5},
        {"RF relay home with the second baseman", on_second(5, 'N', both(arm(9, 6), range(4, 2))), 115, 9, 2, 4, 3},
        {"RF on 30 to second", on_second(5, 'N', arm(9, 6)), 30, 9, 2, 2, 10},
        // clamps
        {"speed above 13", on_second(20, 'N', range(4, 12)), 104, 4, 2, 3, 5},
        {"speed 13 and A on 20", on_second(13, 'A', range(4, 12)), 20, 4, 2, 3, 5},
        {"rating above 12", on_second(5, 'N', range(4, 40)), 104, 4, 2, 3, 10},
        {"speed 0 and C on 20", on_second(0, 'C', range(4, 0)), 20, 4, 2, 3, 4},
        {"arm negative", on_second(5, 'N', arm(9, -4)), 104, 9, 2, 4, 0},
        // the infielders' short throws
        {"shortstop to third short", on_second(5, 'N', range(6, 6)), 104, 6, 2, 3, 9},
        {"shortstop playing in", on_second(5, 'N', range(6, 6, 1)), 104, 6, 2, 3, 5},
        {"shortstop home not short", on_third(5, range(6, 6)), 104, 6, 3, 4, 5},
        {"pitcher to second", on_second(5, 'N', range(1, 6)), 104, 1, 2, 2, 9},
        {"pitcher playing in still short", on_second(5, 'N', range(1, 6, 1)), 104, 1, 2, 2, 9},
        {"catcher to first", on_second(5, 'N', range(2, 6)), 104, 2, 2, 1, 9},
        {"third baseman capped at 10", on_second(5, 'N', range(5, 9)), 104, 5, 2, 2, 10},
        {"chance 0 gets nothing", on_second(13, 'N', range(6, 0)), 104, 6, 2, 3, 0},
    };
    // The row's name is printed on failure, and the loop goes on, so one run shows every rule that
    // is off.
    for (const NailCase& row : rows) {
        // A new fixture for each row keeps the ratings and runners of one row out of the next.
        Fixture fx;
        row.setup(fx);
        EXPECT_EQ(compute_nail_chance(row.code, row.fielder, row.base, row.target), row.expected) << row.name;
    }
}

// The target is the base after the runner's, and the code and fielder come from status, not from
// arguments. The center fielder's result must equal the "CF to third" row above, 5.
TEST(NailChance, NextBaseUsesThePlayOfStatus) {
    Fixture fx;
    runner(fx, 2, 5);
    rating(fx, 8)->arm() = 6;
    status->play_code = 104;
    status->play_fielder = 8;
    EXPECT_EQ(next_base_nail_chance(2), 5);  // to third: arm 6
    // Only the center fielder was given an arm. Right field to third takes points off, so an arm
    // of 0 ends at the floor of 0.
    status->play_fielder = 9;
    EXPECT_EQ(next_base_nail_chance(2), 0);  // arm 0 to third: below 0
}

// Covers only which fielder throws where. Positioning is not an argument, so a shortstop is short
// to third here even though playing in costs him the bonus in the rules above.
TEST(NailChance, ShortThrows) {
    // rows: pitcher .. shortstop; columns: first base .. home plate
    const bool expected[6][4] = {
        {true, true, true, true},   {true, false, true, true},  {true, true, false, false},
        {true, true, false, false}, {false, true, true, false}, {false, true, true, false},
    };
    // Positions and targets count from 1 and the table from 0, hence the two subtractions.
    for (int p = 1; p <= 6; ++p)
        for (int t = 1; t <= 4; ++t)
            EXPECT_EQ(is_short_throw(p, t), expected[p - 1][t - 1]) << "fielder " << p << " target " << t;
    // Position 7 is the first one past the table: an outfielder's throw is not short, even to
    // first.
    EXPECT_FALSE(is_short_throw(7, 1));
}

}  // namespace
