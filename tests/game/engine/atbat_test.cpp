// At-bat resolution: pitcher's card, batter's chart and the adjustments,
// read back from the play code, the fielder and the roll trace.

#include "game/engine/atbat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/harness.h"

using namespace gxtest;

namespace {

// Packs a chart cell: the kind sits in the low byte and the fielder in the high byte, so cell(30,
// 3) is 0x031E. A kind above 255 would run into the fielder's bits.
constexpr std::int16_t cell(int kind, int fielder) { return static_cast<std::int16_t>(kind | (fielder << 8)); }

// The batter's chart: column c is a fly ball to fielder c, so the trace
// shows which column was rolled; his column 7 a single to left, column 8 a
// line drive to center.
void chart_by_column(PLAYER* batter) {
    // With every row of a column alike, the roll cannot change the result. A batter trace of
    // "3|F3" therefore reads as die 3, column 3. Column 0 is not filled here.
    for (int c = 1; c <= 6; ++c) Fixture::uniform_column(batter, c, cell(30, c));
    // The tests here reach columns 7 and 8 through rerolls: a chart cell of plain 1 leads to
    // column 7 and a plain 2 to column 8.
    Fixture::uniform_column(batter, 7, cell(104, 7));
    Fixture::uniform_column(batter, 8, cell(18, 8));
}

struct Case {
    const char* name;
    // Fills the whole of the pitcher's column 7, the first one read. A 0 here sends the at-bat to
    // column 8 with a new roll.
    std::int16_t col7;
    std::int16_t col8;
    int bases;  // bit 0 first, bit 1 second, bit 2 third
    // In the rows below 1 is a left-handed batter and 2 a switch hitter.
    int bats;
    int throws;
    // Signed because kConditionNoRest is -120. In the rows below 3 moves a card result of 3 to
    // column 1, and 1 moves a 7 to column 4, while 2 and -120 shift nothing.
    std::int8_t condition;
    // Rolls are zero-based and listed in the order they must be drawn; the traces show them one
    // higher, so {20, 4} appears as 5.
    std::vector<std::pair<int, int>> draws;  // (n, roll)
    int code;
    int fielder;
    // Alternates die and card text: "5|X|12|3" is a 5 that met a zero in column 7, then a 12 that
    // met a 3 in column 8.
    const char* p_trace;
    // Empty when the pitcher's card settles the play alone, in which case no roll for the chart is
    // listed either.
    const char* b_trace;
};

// For the card numbers from 110 to 142 used here the last digit names the fielder and the rest
// picks the play: 113 gives code 32 to fielder 3, 126 gives 55 to 6, 142 gives 15 to 2, and 110
// leaves the fielder at 0. Numbers such as 28, 83 and 165 depend on the bases: 28 is column 2 with
// nobody on but a walk, 86, with a runner on third.
const std::vector<Case> kCases = {
    {"zero then 3, tired", 0, 3, 0, 0, 0, 3, {{20, 4}, {20, 11}, {20, 0}}, 30, 1, "5|X|12|3", "1|F1"},
    {"zero then 3, fading", 0, 3, 0, 0, 0, 1, {{20, 4}, {20, 11}, {20, 0}}, 30, 3, "5|X|12|3", "1|F3"},
    {"split -37, left batter", -37, 1, 0, 1, 0, 0, {{20, 0}, {20, 2}}, 30, 3, "1|KL3", "3|F3"},
    {"split -37, left pitcher's text", -37, 1, 0, 1, 1, 0, {{20, 0}, {20, 2}}, 30, 3, "1|3RK", "3|F3"},
    {"split -37, switch hitter", -37, 1, 0, 2, 0, 0, {{20, 0}}, 80, 0, "1|KL3", ""},
    {"pair 28, bases empty", 28, 1, 0, 0, 0, 0, {{20, 0}, {20, 0}}, 30, 2, "1|2/W", "1|F2"},
    {"pair 28, runner on third", 28, 1, 4, 0, 0, 0, {{20, 0}}, 86, 0, "1|2/W", ""},
    {"83, runner on second", 83, 1, 2, 0, 0, 3, {{20, 0}}, 8, 0, "1|3*", ""},
    {"83, bases empty: no tiredness shift", 83, 1, 0, 0, 0, 3, {{20, 0}, {20, 0}}, 30, 3, "1|3*", "1|F3"},
    {"165, second and third", 165, 1, 6, 0, 0, 0, {{20, 0}, {20, 0}}, 30, 5, "1|5k", "1|F5"},
    {"165, runner on first", 165, 1, 1, 0, 0, 0, {{20, 0}}, 16, 0, "1|5k", ""},
    {"150 stays", 150, 1, 0, 0, 0, 0, {{20, 0}}, 150, 0, "1|+++", ""},
    {"10 stays", 10, 1, 0, 0, 0, 0, {{20, 0}}, 10, 0, "1|+++", ""},
    {"77 is family 70", 77, 1, 0, 0, 0, 0, {{20, 0}}, 70, 0, "1|K", ""},
    {"87 bases empty: strikeout", 87, 1, 0, 0, 0, 0, {{20, 0}}, 80, 0, "1|K*", ""},
    {"87 bases empty, fading: column 4", 87, 1, 0, 0, 0, 1, {{20, 0}, {20, 0}}, 30, 4, "1|K*", "1|F4"},
    {"98 bases empty: walk", 98, 1, 0, 0, 0, 0, {{20, 0}}, 86, 0, "1|Wb", ""},
    {"80 bases empty: column 0", 80, 1, 0, 0, 0, 0, {{20, 0}, {20, 0}}, 4, 0, "1|0*", "1|==="},
    {"113: fly ball to third", 113, 1, 0, 0, 0, 0, {{20, 0}}, 32, 3, "1|F3?", ""},
    {"113 fading: column 4", 113, 1, 0, 0, 0, 1, {{20, 0}, {20, 0}}, 30, 4, "1|F3?", "1|F4"},
    {"126: double play to short", 126, 1, 0, 0, 0, 0, {{20, 0}}, 55, 6, "1|DP6", ""},
    {"134: single, fading too", 134, 1, 0, 0, 0, 1, {{20, 0}}, 105, 4, "1|S4?", ""},
    {"142: pop-up to the catcher", 142, 1, 0, 0, 0, 0, {{20, 0}}, 15, 2, "1|PO2", ""},
    {"110: no fielder", 110, 1, 0, 0, 0, 0, {{20, 0}}, 32, 0, "1|F0?", ""},
    {"9: hit by pitch", 9, 1, 0, 0, 0, 0, {{20, 0}}, 84, 0, "1|HB", ""},
    {"no rest (-120) is not tired", 5, 1, 0, 0, 0, kConditionNoRest, {{20, 0}, {20, 0}}, 30, 5, "1|5", "1|F5"},
    {"no rest (-120) is not fresh", 7, 1, 0, 0, 0, kConditionNoRest, {{20, 0}, {20, 0}}, 30, 4, "1|K", "1|F4"},
    {"tired 2 is not shifted", 3, 1, 0, 0, 0, 2, {{20, 0}, {20, 0}}, 30, 3, "1|3", "1|F3"},
};

// Holds no state; the test body builds its own Fixture. The plain TESTs below use other suite
// names because GoogleTest does not let one suite mix fixture classes.
class AtBat : public ::testing::TestWithParam<Case> {};

// Sets up card, chart, hands, condition and bases, scripts the dice, resolves a single at-bat and
// then compares the outcome left in status.
TEST_P(AtBat, CodeFielderAndTrace) {
    const Case& c = GetParam();
    Fixture fx;
    // Both trace strings are compared below, so tracing has to be on before the at-bat is
    // resolved.
    status->trace_on = 1;
    chart_by_column(fx.batter());
    Fixture::uniform_column(fx.pitcher(), 7, c.col7);
    Fixture::uniform_column(fx.pitcher(), 8, c.col8);
    fx.batter()->facts->bats() = static_cast<std::uint8_t>(c.bats);
    fx.pitcher()->facts->throws() = static_cast<std::uint8_t>(c.throws);
    pitcher_now_pitching->condition = c.condition;
    // Bit b - 1 stands for base b: a value of 6 has bits 1 and 2 set and puts runners on second
    // and third, leaving first empty.
    for (int b = 1; b <= 3; ++b)
        if (c.bases & (1 << (b - 1))) fx.put_runner(b, b + 1);
    // The scripted die hands rolls back in the order pushed and also checks the face count, so
    // this order is part of what is tested.
    for (auto [n, k] : c.draws) fx.die.push_roll(static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(k));
    resolve_at_bat(pitcher_now_pitching, Base[0]);
    EXPECT_EQ(status->play_code, c.code);
    EXPECT_EQ(status->play_fielder, c.fielder);
    EXPECT_STREQ(status->p_trace, c.p_trace);
    EXPECT_STREQ(status->b_trace, c.b_trace);
    // Rolls left over would mean the at-bat ended sooner than the row says, for instance without
    // reading the chart.
    EXPECT_TRUE(fx.die.empty());
}

// GoogleTest needs the generated names to be unique within the suite, so two rows must not have
// names that case_name turns into the same text.
INSTANTIATE_TEST_SUITE_P(Table, AtBat, ::testing::ValuesIn(kCases), [](const auto& info) { return case_name(info.param.name); });

// A single chart result with the game situation around it.
struct ChartCase {
    const char* name;
    // Written to the chart as it stands. Results such as 92 and 101 carry no fielder in the high
    // byte, so the one expected afterwards comes from the adjustment.
    std::int16_t result;
    int bases;
    int outs;
    // In these rows 1 means the fielder is in, 4 that he is holding the runner, 5 both, and 0 that
    // he is back. Positions not listed keep the Fixture's setting.
    std::vector<std::pair<int, int>> positioning;  // (position, value)
    int throws;
    int hit_and_run;  // STATUS flag and the batter's rating
    int pinch_hitter;
    // Given to the runner on third only: 'C' conservative, 'N' normal, 'A' aggressive. It has no
    // effect when bit 2 of bases is clear.
    char third_letter;
    int code;
    int fielder;
};

// The double-play rows start from 55 and change one condition at a time. It stays 55 with two out,
// with third empty, or when a fielder other than the pitcher is back. With the fielder in, loaded
// bases give 56 and a conservative runner on third gives 26. A ball to the pitcher gives 50, 20 or
// 57, depending on the runners and on how the shortstop plays.
const std::vector<ChartCase> kChart = {
    {"G? under the hit and run", cell(20, 6), 1, 0, {}, 0, 1, 0, 'N', 22, 6},
    {"G? without it", cell(20, 6), 1, 0, {}, 0, 0, 0, 'N', 20, 6},
    {"Ga with the fielder in", cell(22, 5), 0, 0, {{5, 1}}, 0, 0, 0, 'N', 20, 5},
    {"Ga at the catcher", cell(22, 2), 0, 0, {}, 0, 0, 0, 'N', 20, 2},
    {"Ga with him back", cell(22, 5), 0, 0, {{5, 0}}, 0, 0, 0, 'N', 22, 5},
    {"Gf with first empty", cell(28, 4), 2, 0, {}, 0, 0, 0, 'N', 22, 4},
    {"Gf with a runner on first", cell(28, 4), 1, 0, {}, 0, 0, 0, 'N', 28, 4},
    {"Fa with the fielder in", cell(33, 8), 0, 0, {{8, 5}}, 0, 0, 0, 'N', 104, 8},
    {"S with the fielder in", cell(104, 7), 0, 0, {{7, 1}}, 0, 0, 0, 'N', 30, 7},
    {"S with him holding", cell(104, 3), 0, 0, {{3, 4}}, 0, 0, 0, 'N', 104, 3},
    {"1b? first baseman in and holding", 92, 1, 0, {{3, 5}}, 0, 0, 0, 'N', 20, 3},
    {"1b? first baseman in", 92, 1, 0, {{3, 1}}, 0, 0, 0, 'N', 92, 9},
    {"1b? first baseman holding", 92, 1, 0, {{3, 4}}, 0, 0, 0, 'N', 92, 9},
    {"Sph for a pinch hitter", 93, 0, 0, {}, 0, 0, 1, 'N', 93, 9},
    {"Sph otherwise", 93, 0, 0, {}, 0, 0, 0, 'N', 20, 1},
    {"SvL against a left-hander", 101, 0, 0, {}, 1, 0, 0, 'N', 111, 7},
    {"SvL against a right-hander", 101, 0, 0, {}, 0, 0, 0, 'N', 15, 6},
    {"SvR against a right-hander", 102, 0, 0, {}, 0, 0, 0, 'N', 111, 9},
    {"SvR against a left-hander", 102, 0, 0, {}, 1, 0, 0, 'N', 15, 4},
    {"HvL against a left-hander", 123, 0, 0, {}, 1, 0, 0, 'N', 125, 7},
    {"HvL against a right-hander", 123, 0, 0, {}, 0, 0, 0, 'N', 34, 9},
    {"HvR against a right-hander", 124, 0, 0, {}, 0, 0, 0, 'N', 125, 9},
    {"HvR against a left-hander", 124, 0, 0, {}, 1, 0, 0, 'N', 34, 7},
    {"Dcl with a runner on second", 114, 2, 0, {}, 0, 0, 0, 'N', 116, 8},
    {"Dcl with the bases empty", 114, 0, 0, {}, 0, 0, 0, 'N', 30, 8},
    // The double-play rule, step by step.
    {"DP loaded, fewer than two out, in", cell(55, 5), 7, 1, {{5, 1}}, 0, 0, 0, 'N', 56, 5},
    {"DP loaded, fewer than two out, back", cell(55, 5), 7, 1, {{5, 0}}, 0, 0, 0, 'N', 55, 5},
    {"DP two out, runner on third", cell(55, 5), 5, 2, {{5, 1}}, 0, 0, 0, 'N', 55, 5},
    {"DP no runner on third", cell(55, 5), 3, 0, {{5, 1}}, 0, 0, 0, 'N', 55, 5},
    {"DP conservative third, in", cell(55, 5), 5, 0, {{5, 1}}, 0, 0, 0, 'C', 26, 5},
    {"DP conservative third, back", cell(55, 5), 5, 0, {{5, 0}}, 0, 0, 0, 'C', 55, 5},
    {"DP back to the pitcher, short at depth", cell(55, 1), 5, 0, {{6, 2}}, 0, 0, 0, 'N', 50, 1},
    {"DP to the pitcher, aggressive third", cell(55, 1), 5, 0, {{6, 0}}, 0, 0, 0, 'A', 20, 1},
    {"DP to the pitcher, normal third", cell(55, 1), 4, 0, {{6, 2}}, 0, 0, 0, 'N', 57, 1},
    {"DP back, third not conservative", cell(55, 6), 5, 0, {{6, 2}}, 0, 0, 0, 'A', 55, 6},
    {"Scs", 107, 0, 0, {}, 0, 0, 0, 'N', 111, 8},
    {"no fielder: in is never asked", cell(22, 0), 0, 0, {}, 0, 0, 0, 'N', 22, 0},
    {"fielder 12: in is never asked", cell(33, 12), 0, 0, {}, 0, 0, 0, 'N', 33, 12},
};

class Chart : public ::testing::TestWithParam<ChartCase> {};

// Takes the shortest way to one chart cell, the pitcher's card pointing at column 1 and that
// column holding the row's result, so that any difference in code or fielder comes from the
// adjustment.
TEST_P(Chart, Adjustment) {
    const ChartCase& c = GetParam();
    Fixture fx;
    Fixture::uniform_column(fx.batter(), 1, c.result);
    Fixture::uniform_column(fx.pitcher(), 7, 1);
    fx.pitcher()->facts->throws() = static_cast<std::uint8_t>(c.throws);
    // One field drives both the flag and the batter's rating, so the table covers both set or both
    // clear, not one without the other.
    status->hit_and_run = static_cast<std::uint8_t>(c.hit_and_run);
    fx.batter()->facts->hit_and_run() = static_cast<std::uint8_t>(c.hit_and_run);
    status->pinch_hitter = static_cast<std::uint8_t>(c.pinch_hitter);
    status->outs = static_cast<std::uint8_t>(c.outs);
    for (auto [pos, value] : c.positioning) fielders[pos]->player->defense(pos)->positioning() = static_cast<std::uint8_t>(value);
    // Runners on first and second always get 'N'; only the one on third takes the row's letter.
    for (int b = 1; b <= 3; ++b)
        if (c.bases & (1 << (b - 1))) fx.put_runner(b, b + 1, b == 3 ? c.third_letter : 'N');
    // One roll for the pitcher's card and one for the chart. As the die must end up empty and has
    // nothing more to give, the adjustments themselves may not roll.
    fx.die.push_roll(20, 0);
    fx.die.push_roll(20, 0);
    resolve_at_bat(pitcher_now_pitching, Base[0]);
    EXPECT_EQ(status->play_code, c.code);
    EXPECT_EQ(status->play_fielder, c.fielder);
    // Checked on every row, so the flag must be set for result 107 and must stay 0 for all the
    // others.
    EXPECT_EQ(status->caught_stretching, c.result == 107 ? 1 : 0);
    EXPECT_TRUE(fx.die.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, Chart, ::testing::ValuesIn(kChart), [](const auto& info) { return case_name(info.param.name); });

// The rolls are 0, 6 and 13: the card picks column 2, the 6 finds the reroll there, and the 13
// reads column 7.
TEST(AtBatReroll, XUsesTheBattersColumnSevenWithANewDie) {
    Fixture fx;
    status->trace_on = 1;
    // Has to run before the next two lines, since it fills columns 2 and 7 and would wipe out
    // their special cells.
    chart_by_column(fx.batter());
    Fixture::uniform_column(fx.batter(), 2, 1);  // " X "
    // Only row 13, shown as 14 in the trace, holds the home run; the other rows keep the single to
    // left. Reusing the earlier roll of 6 would therefore give 104 to fielder 7 instead of 125 to
    // 8.
    fx.batter()->card->set_cell(7, 13, cell(125, 8));
    Fixture::uniform_column(fx.pitcher(), 7, 2);
    fx.die.push_roll(20, 0);
    fx.die.push_roll(20, 6);
    fx.die.push_roll(20, 13);
    resolve_at_bat(pitcher_now_pitching, Base[0]);
    EXPECT_EQ(status->play_code, 125);
    EXPECT_EQ(status->play_fielder, 8);
    EXPECT_STREQ(status->b_trace, "7|X|14|HR8");
}

// The same path with a chart cell of 2: the third roll reads column 8, whose line drive to center
// gives code 18 and fielder 8.
TEST(AtBatReroll, YUsesColumnEight) {
    Fixture fx;
    chart_by_column(fx.batter());
    Fixture::uniform_column(fx.batter(), 2, 2);
    Fixture::uniform_column(fx.pitcher(), 7, 2);
    for (int i = 0; i < 3; ++i) fx.die.push_roll(20, 0);
    resolve_at_bat(pitcher_now_pitching, Base[0]);
    EXPECT_EQ(status->play_code, 18);
    EXPECT_EQ(status->play_fielder, 8);
}

// 0x0201 is kind 1 with fielder 2. The reroll applies only when the whole cell is 1, so this one
// stands as code 1 and just two rolls are used.
TEST(AtBatReroll, KindOneWithAFielderIsNoReroll) {
    Fixture fx;
    Fixture::uniform_column(fx.batter(), 2, 0x0201);
    Fixture::uniform_column(fx.pitcher(), 7, 2);
    fx.die.push_roll(20, 0);
    fx.die.push_roll(20, 0);
    resolve_at_bat(pitcher_now_pitching, Base[0]);
    EXPECT_EQ(status->play_code, 1);
    EXPECT_EQ(status->play_fielder, 2);
    EXPECT_TRUE(fx.die.empty());
}

// The mark has to be taken off before the value is compared with zero; otherwise column 8 would
// not be rolled. The 4 found there then leads to the batter's column 4, hence fielder 4.
TEST(AtBatInjury, MarkedZeroRollsColumnEightAndMarksThePitcher) {
    Fixture fx;
    status->trace_on = 1;
    chart_by_column(fx.batter());
    Fixture::uniform_column(fx.pitcher(), 7, kInjuryMark);
    Fixture::uniform_column(fx.pitcher(), 8, 4);
    for (int i = 0; i < 3; ++i) fx.die.push_roll(20, 0);
    resolve_at_bat(pitcher_now_pitching, Base[0]);
    EXPECT_EQ(status->pitcher_injury_mark, 1);
    EXPECT_EQ(status->batter_injury_mark, 0);
    EXPECT_STREQ(status->p_trace, "1|X|1|4");
    EXPECT_EQ(status->play_fielder, 4);
}

// 0x1514 splits into low byte 0x14, kind 20, and high byte 0x15, which is the mark 0x10 plus
// fielder 5. The mark must be stripped or the fielder would read 21. The pitcher's 3 carries its
// own mark and still selects column 3.
TEST(AtBatInjury, MarkedChartResultMarksTheBatter) {
    Fixture fx;
    Fixture::uniform_column(fx.batter(), 3, static_cast<std::int16_t>(0x1514));
    Fixture::uniform_column(fx.pitcher(), 7, 3 | kInjuryMark);
    fx.die.push_roll(20, 0);
    fx.die.push_roll(20, 0);
    resolve_at_bat(pitcher_now_pitching, Base[0]);
    EXPECT_EQ(status->pitcher_injury_mark, 1);
    EXPECT_EQ(status->batter_injury_mark, 1);
    EXPECT_EQ(status->play_code, 20);
    EXPECT_EQ(status->play_fielder, 5);
}

// The walks: the catcher's conference, the batter's "No WALK" and "No K's"
// ranges against the pitcher-card die, the pitcher's no-walk marks.
struct WalkCase {
    const char* name;
    std::int16_t col7;
    std::int16_t chart;       // batter column 1
    // Compared with the ranges one higher: 4 counts as 5 and lies within 3 to 6, while 6 counts as
    // 7 and misses.
    int die;                  // the pitcher-card roll (0-based)
    int balls;
    bool loaded;
    // The conference succeeds when the d10 is below this rating: a roll of 9 counts as 10 and is
    // below 11, but a roll of 4 counts as 5 and is not below 5.
    int catcher;              // his first rating
    // A high of 0 marks the percent form, as in 50 and 0, which never stops the walk here.
    int range_low, range_high;
    int nowalk_mark, nowalk_percent;
    std::vector<std::pair<int, int>> more;  // draws after the first
    int code;
    // A conference that succeeds adds two balls. From 0 that gives 2 and the at-bat goes on with
    // code -2; from 2 it gives 4, so the walk, 86, stands.
    int balls_after;
    int continues;
};

// The order of draws matters in the last row: d20 for the card, d20 for the chart, d100 for the
// no-walk percent even though that is 0, then d10 for the conference. Code -1 is a walk stopped by
// the pitcher's own marks and -3 one stopped by the batter's range; only -1 and -2 let the at-bat
// continue.
const std::vector<WalkCase> kWalks = {
    {"card walk, loaded, rating 11", 8, 0, 0, 0, true, 11, 0, 0, 0, 0, {{10, 9}}, -2, 2, 1},
    {"card walk, loaded, balls 2", 8, 0, 0, 2, true, 11, 0, 0, 0, 0, {{10, 0}}, 86, 4, 0},
    {"card walk, loaded, d10 not below", 8, 0, 0, 0, true, 5, 0, 0, 0, 0, {{10, 4}}, 86, 0, 0},
    {"card walk, bases empty", 8, 0, 0, 0, false, 11, 0, 0, 0, 0, {}, 86, 0, 0},
    {"No WALK range holds the die", 8, 0, 4, 0, false, 0, 3, 6, 0, 0, {}, -3, 0, 0},
    {"No WALK range misses", 8, 0, 6, 0, false, 0, 3, 6, 0, 0, {}, 86, 0, 0},
    {"No WALK percent form never", 8, 0, 0, 0, false, 0, 50, 0, 0, 0, {}, 86, 0, 0},
    {"chart walk, marked column", 1, cell(85, 0), 0, 0, false, 0, 0, 0, 1, 0, {{20, 0}}, -1, 0, 1},
    {"chart walk, d100 below the percent", 1, cell(85, 0), 0, 0, false, 0, 0, 0, 0, 30, {{20, 0}, {100, 28}}, -1, 0, 1},
    {"chart walk, d100 at the percent", 1, cell(85, 0), 0, 0, false, 0, 0, 0, 0, 30, {{20, 0}, {100, 29}}, 85, 0, 0},
    {"chart walk, loaded: conference", 1, cell(85, 0), 0, 1, true, 11, 0, 0, 0, 0, {{20, 0}, {100, 0}, {10, 0}}, -2, 3, 1},
};

class Walks : public ::testing::TestWithParam<WalkCase> {};

// A card value of 8 is a walk by itself and uses no chart roll, while a 1 goes on to column 1,
// where the 85 is found. The two sorts of walk pass different checks, which is why the table has
// rows for both.
TEST_P(Walks, Outcome) {
    const WalkCase& c = GetParam();
    Fixture fx;
    Fixture::uniform_column(fx.pitcher(), 7, c.col7);
    Fixture::uniform_column(fx.batter(), 1, c.chart);
    status->balls = static_cast<std::uint8_t>(c.balls);
    if (c.loaded)
        for (int b = 1; b <= 3; ++b) fx.put_runner(b, b + 1);
    fielders[2]->player->defense(2)->range() = static_cast<std::uint8_t>(c.catcher);
    fx.batter()->facts->no_walk_low() = static_cast<std::uint8_t>(c.range_low);
    fx.batter()->facts->no_walk_high() = static_cast<std::uint8_t>(c.range_high);
    // Written as a raw byte. With 1 here the chart walk from column 1 is stopped outright, and no
    // d100 is drawn.
    fx.pitcher()->facts->bytes[22] = static_cast<std::uint8_t>(c.nowalk_mark);
    fx.pitcher()->facts->no_walks_allowed() = static_cast<std::uint8_t>(c.nowalk_percent);
    fx.die.push_roll(20, static_cast<std::uint32_t>(c.die));
    for (auto [n, k] : c.more) fx.die.push_roll(static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(k));
    resolve_at_bat(pitcher_now_pitching, Base[0]);
    EXPECT_EQ(status->play_code, c.code);
    EXPECT_EQ(status->balls, c.balls_after);
    EXPECT_EQ(status->at_bat_continues, c.continues);
    EXPECT_TRUE(fx.die.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, Walks, ::testing::ValuesIn(kWalks), [](const auto& info) { return case_name(info.param.name); });

TEST(AtBatStrikeout, NoKsRangeTurnsItIntoAGroundBall) {
    struct Row {
        int die, low, high, condition, code, fielder;
    };
    // The card's 7 is a strikeout, code 80, unless the die lies in the batter's range, both ends
    // included; then it becomes code 22 to fielder 4.
    const Row rows[] = {
        {2, 1, 5, 0, 22, 4},   // die 3 of 1..5
        {5, 1, 5, 0, 80, 0},   // die 6 outside
        {0, 1, 5, 0, 22, 4},   // lo - 1 itself
        {0, 40, 0, 0, 80, 0},  // percent form never
    };
    // A new Fixture for each row keeps the ranges, dice and result of one row out of the next.
    for (const Row& row : rows) {
        Fixture fx;
        Fixture::uniform_column(fx.pitcher(), 7, 7);
        fx.batter()->facts->no_k_low() = static_cast<std::uint8_t>(row.low);
        fx.batter()->facts->no_k_high() = static_cast<std::uint8_t>(row.high);
        fx.die.push_roll(20, static_cast<std::uint32_t>(row.die));
        resolve_at_bat(pitcher_now_pitching, Base[0]);
        EXPECT_EQ(status->play_code, row.code) << row.die;
        EXPECT_EQ(status->play_fielder, row.fielder) << row.die;
        EXPECT_TRUE(fx.die.empty());
    }
}

// The first roll counts as 1 and the second as 11, with a range of 10 to 12. Comparing the first
// would leave the strikeout at 80, so the expected 22 shows that the second was used.
TEST(AtBatStrikeout, TheDieAfterAZeroIsTheOneCompared) {
    Fixture fx;
    Fixture::uniform_column(fx.pitcher(), 7, 0);
    Fixture::uniform_column(fx.pitcher(), 8, 7);
    fx.batter()->facts->no_k_low() = 10;
    fx.batter()->facts->no_k_high() = 12;
    fx.die.push_roll(20, 0);   // outside the range
    fx.die.push_roll(20, 10);  // inside
    resolve_at_bat(pitcher_now_pitching, Base[0]);
    EXPECT_EQ(status->play_code, 22);
}

// Checks the harness that the tables rely on: a roll scripted for the wrong die throws instead of
// being used.
TEST(AtBatDie, AnotherFaceCountIsCaught) {
    Fixture fx;
    Fixture::uniform_column(fx.pitcher(), 7, 8);
    // The bases must be loaded, because a card walk with them empty draws no d10 and would never
    // meet the mismatched roll.
    for (int b = 1; b <= 3; ++b) fx.put_runner(b, b + 1);
    fx.die.push_roll(20, 0);
    fx.die.push_roll(6, 0);  // the conference wants a d10
    EXPECT_THROW(resolve_at_bat(pitcher_now_pitching, Base[0]), HarnessError);
}

// The range check stands in as the real one behaves: a ball that gets
// past a corner man goes down the line (115) to the outfielder behind him
// (9 behind first, 7 behind third), one past an outfielder off the wall
// (118), one past anybody else through (97); otherwise it leaves the row's
// code and the fielder.
TEST(AtBatRange, RangeCheckEntries) {
    struct Row {
        std::int16_t result;
        int positioning;  // of the fielder at 5
        int outs;
        bool past;        // the ball gets past the fielder
        // Used only when past is false; the rows where the ball gets past leave it at 0.
        int left_code;    // what the range check leaves otherwise
        bool called;
        int code, fielder;
    };
    // What the check leaves is translated again afterwards: 115 becomes 105 to the outfielder, and
    // 118 becomes 109 in the row with none out and 108 in the row with two out, while 97 stays. A
    // 98 reaches the check only with the fielder in. Fielders 0 and 13 never reach it, so their
    // code stays as it was.
    const Row rows[] = {
        {cell(95, 5), 0, 0, false, 27, true, 27, 5},
        {cell(96, 5), 0, 0, true, 0, true, 105, 7},
        {cell(96, 3), 0, 2, true, 0, true, 105, 9},
        {cell(96, 7), 0, 0, true, 0, true, 109, 7},
        {cell(96, 9), 0, 2, true, 0, true, 108, 9},
        {cell(96, 6), 0, 0, true, 0, true, 97, 6},
        {cell(96, 5), 0, 0, false, 27, true, 27, 5},
        {cell(98, 5), 1, 0, false, 97, true, 97, 5},
        {cell(98, 5), 0, 0, false, 97, false, 98, 5},
        {cell(105, 5), 5, 0, false, 27, true, 27, 5},
        {cell(95, 0), 0, 0, false, 27, false, 95, 0},
        {cell(96, 13), 0, 0, false, 27, false, 96, 13},
    };
    for (const Row& row : rows) {
        Fixture fx;
        Fixture::uniform_column(fx.batter(), 1, row.result);
        Fixture::uniform_column(fx.pitcher(), 7, 1);
        fielders[5]->player->defense(5)->positioning() = static_cast<std::uint8_t>(row.positioning);
        status->outs = static_cast<std::uint8_t>(row.outs);
        bool called = false;
        set_routine(Routine::check_fielder_range, [&](int) {
            called = true;
            const int p = status->play_fielder;
            if (!row.past) {
                status->play_code = static_cast<std::int16_t>(row.left_code);
            } else if (p == 3 || p == 5) {
                status->play_code = 115;
                status->play_fielder = static_cast<std::int16_t>(p == 3 ? 9 : 7);
            } else {
                status->play_code = static_cast<std::int16_t>(p >= 7 ? 118 : 97);
            }
        });
        fx.die.push_roll(20, 0);
        fx.die.push_roll(20, 0);
        resolve_at_bat(pitcher_now_pitching, Base[0]);
        // Tells a check that was skipped from one that ran and happened to leave the same values.
        EXPECT_EQ(called, row.called) << row.result;
        EXPECT_EQ(status->play_code, row.code) << row.result;
        EXPECT_EQ(status->play_fielder, row.fielder) << row.result;
    }
}

// Each kind is tried twice: with its entry not set, where a FatalStop must name that entry, and
// then with recording entries, where exactly one call must arrive.
TEST(AtBatEntries, MisplayAndUnusualPlayGoToTheirEntries) {
    for (int kind : {88, 90}) {
        Fixture fx;
        Fixture::uniform_column(fx.batter(), 1, cell(kind, 0));
        Fixture::uniform_column(fx.pitcher(), 7, 1);
        fx.die.push_roll(20, 0);
        fx.die.push_roll(20, 0);
        try {
            resolve_at_bat(pitcher_now_pitching, Base[0]);
            // Without this line a run that did not stop would pass unnoticed.
            ADD_FAILURE() << "no stop for kind " << kind;
        } catch (const FatalStop& stop) {
            EXPECT_EQ(stop.condition, kind == 88 ? "resolve_unusual_play != NULL" : "resolve_misplay != NULL");
        }
        // Must come after the first attempt, which depends on the entries still being null. That
        // attempt used up both rolls to reach the chart cell, so two more are pushed.
        fx.record_entries();
        fx.die.push_roll(20, 0);
        fx.die.push_roll(20, 0);
        resolve_at_bat(pitcher_now_pitching, Base[0]);
        // ASSERT rather than EXPECT, because the next line reads calls[0], which must not happen
        // on an empty list.
        ASSERT_EQ(fx.calls.size(), 1u);
        EXPECT_EQ(fx.calls[0], kind == 88 ? "resolve_unusual_play" : "resolve_misplay");
    }
}

}  // namespace
