// Roll-trace texts and their printing.

#include "game/engine/trace.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/screen/envflags.h"
#include "common/screen/window.h"
#include "game/engine/atbat.h"
#include "game/engine/context.h"
#include "platform/console.h"
#include "support/harness.h"

using namespace gxtest;

namespace {

// left picks the side for negative values, whose text depends on it.
struct PitchText {
    std::int16_t value;
    bool left;
    const char* text;
};

// Digits 7, 8 and 9 are written K, W and HB, so 76 reads "K/6". For a negative value the two
// digits swap places with the side: -37 is "KL3" for the right and "3RK" for the left. Values with
// no text, such as 10, 150 and 200, give "+++".
TEST(Trace, PitchingValueTexts) {
    const PitchText rows[] = {
        {0, false, "X|"},   {1, false, "1"},    {6, false, "6"},     {7, false, "K"},    {8, false, "W"},
        {9, false, "HB"},   {26, false, "2/6"}, {20, false, "2/0"},  {76, false, "K/6"}, {87 - 10, false, "K"},
        {48, false, "4/W"}, {19, false, "1/"},  {-37, false, "KL3"}, {-37, true, "3RK"}, {-85, false, "5LW"},
        {-85, true, "WR5"}, {-90, true, ""},    {-20, false, "2"},   {83, false, "3*"},  {95, false, "5b"},
        {104, false, "4p"}, {165, false, "5k"}, {113, false, "F3?"}, {126, false, "DP6"}, {134, false, "S4?"},
        {142, false, "PO2"}, {117, false, "F7?"}, {150, false, "+++"}, {10, false, "+++"}, {87, false, "K*"},
        {88, false, "W*"},  {99, false, "HBb"}, {108, false, "Wp"},  {169, false, "HBk"}, {157, false, "K"},
        {200, false, "+++"},
    };
    for (const PitchText& row : rows) {
        char out[16];
        pitch_value_text(row.value, row.left, out, sizeof out);
        EXPECT_STREQ(out, row.text) << row.value << (row.left ? " left" : " right");
    }
}

struct ChartText {
    std::int16_t result;
    const char* text;
};

// Packs the kind into the low byte and the fielder into the high one: cell(30, 8) is 30 + 8 * 256
// = 2078. A bare number in the table therefore has fielder 0.
constexpr std::int16_t cell(int kind, int fielder) { return static_cast<std::int16_t>(kind | (fielder << 8)); }

// Kinds that name a fielder need one from 1 to 9, so kind 30 with 0 and kind 20 with 12 both give
// "===". A strikeout ignores the fielder, and cell(80, 5) is still "K".
TEST(Trace, ChartResultTexts) {
    const ChartText rows[] = {
        {1, "X|"},           {2, "Y|"},           {cell(15, 4), "PO4"},  {cell(18, 6), "LD6"},  {cell(20, 5), "G5?"},
        {cell(22, 3), "G3a"}, {cell(26, 1), "DP1"}, {cell(55, 6), "DP6"}, {cell(28, 4), "G4f"}, {cell(30, 8), "F8"},
        {cell(31, 7), "F7t"}, {cell(32, 9), "F9?"}, {cell(33, 8), "F8a"}, {cell(34, 7), "F7+"}, {80, "K"},
        {84, "HB"},          {85, "W"},           {88, "UP "},           {90, "E? "},           {92, "1B?"},
        {93, "Sph"},         {cell(95, 1), "P"},  {cell(95, 7), "LF"},   {cell(96, 3), "1Bs"},  {cell(96, 9), "RFs"},
        {cell(96, 0), "==="}, {cell(95, 10), "==="}, {cell(98, 8), "S8a"}, {101, "SvL"},         {102, "SvR"},
        {103, "IH"},         {cell(104, 7), "S7"}, {cell(105, 8), "S8?"}, {cell(106, 9), "S9t"}, {107, "Scs"},
        {114, "Dcl"},        {cell(115, 7), "D7?"}, {cell(119, 8), "D8"}, {cell(120, 9), "T9"},  {123, "HvL"},
        {124, "HvR"},        {cell(125, 8), "HR8"}, {4, "==="},          {cell(30, 0), "==="},  {cell(20, 12), "==="},
        {cell(80, 5), "K"},  {200, "==="},
    };
    for (const ChartText& row : rows) {
        char out[16];
        chart_result_text(row.result, out, sizeof out);
        EXPECT_STREQ(out, row.text) << row.result;
    }
}

// The longest chart text built here is "20|X|20|RFs", 11 characters, as a roll of 19 is written
// 20. The second half starts from 11 characters as well and keeps appending: the text must stop at
// 15 and stay there.
TEST(Trace, TheLongestTextsFitFifteen) {
    char text[kTraceSize] = {};
    append_roll_trace(text, 19);
    std::strcat(text, "X|");
    append_roll_trace(text, 19);
    std::strcat(text, "RFs");
    EXPECT_LE(std::strlen(text), 15u);
    Fixture fx;
    std::strcpy(status->p_trace, "20|X|20|HBb");
    for (int i = 0; i < 4; ++i) append_pitch_trace(-78, true);
    EXPECT_EQ(std::strlen(status->p_trace), 15u);
    for (int i = 0; i < 4; ++i) append_roll_trace(status->p_trace, 19);
    EXPECT_EQ(std::strlen(status->p_trace), 15u);
}

// Draws count from 0 and the trace from 1, so 8, 16 and 3 appear as 9, 17 and 4. The 0 in the
// pitcher's column 7 leads to a second roll in column 8, whose 26 sends the third roll to the
// batter's column 2. Uniform columns keep the result independent of the die.
TEST(Trace, ZeroThenPairWithTheBasesEmpty) {
    Fixture fx;
    status->trace_on = 1;
    Fixture::uniform_column(fx.pitcher(), 7, 0);
    Fixture::uniform_column(fx.pitcher(), 8, 26);
    Fixture::uniform_column(fx.batter(), 2, cell(105, 7));
    fx.die.push_roll(20, 8);
    fx.die.push_roll(20, 16);
    fx.die.push_roll(20, 3);
    resolve_at_bat(pitcher_now_pitching, Base[0]);
    EXPECT_STREQ(status->p_trace, "9|X|17|2/6");
    EXPECT_STREQ(status->b_trace, "4|S7?");
}

TEST(Trace, NothingIsBuiltWithoutTraceOn) {
    Fixture fx;
    // Old text is planted to show that the at bat empties the trace even when tracing is off, so
    // an earlier play's rolls cannot be shown later.
    std::strcpy(status->p_trace, "old");
    fx.die.push_roll(20, 0);
    fx.die.push_roll(20, 0);
    Fixture::uniform_column(fx.pitcher(), 7, 1);
    resolve_at_bat(pitcher_now_pitching, Base[0]);
    EXPECT_STREQ(status->p_trace, "");
    EXPECT_STREQ(status->b_trace, "");
}

TEST(Trace, ShowPrintsPairsOfDieAndResult) {
    Fixture fx;
    std::strcpy(status->p_trace, "9|X|17|2/6");
    std::strcpy(status->b_trace, "4|S7?");
    show_roll_trace();
    EXPECT_EQ(fx.sink.texts(), (std::vector<std::string>{"P:9|X|17|2/6", "B:4|S7?"}));
    for (const Line& line : fx.sink.lines) EXPECT_EQ(line.kind, TellKind::nodelay);
}

// The two labels are printed even when there is nothing to follow them.
TEST(Trace, ShowPrintsLabelsOnlyWithEmptyTexts) {
    Fixture fx;
    show_roll_trace();
    EXPECT_EQ(fx.sink.texts(), (std::vector<std::string>{"P:", "B:"}));
}

}  // namespace

namespace {

TEST(TraceScreen, ColoursInTheTraceWindow) {
    Fixture fx;
    // A null sink takes the place of the fixture's, so the lines go to the console windows, where
    // their colours can be read back.
    gxtest::ScopedSink screen(nullptr);
    platform::con_reset();
    screen_output = 1;
    ENVFLAGS options;
    options.bytes[0] = 1;  // colour
    envflags = &options;
    WINDOW* play = open_window(1, 1, 40, 10, 0);
    trace_window = open_window(50, 20, 20, 2, 0);
    // The play window is made current so that the later check shows the trace printing returns to
    // it after writing in its own window.
    select_window(play);
    std::strcpy(status->p_trace, "9|X|17|2/6");
    std::strcpy(status->b_trace, "4|S7?");
    show_roll_trace();
    // Console columns count from 1 and the string from 0, so column 50, where the trace window
    // starts, is index 49.
    EXPECT_EQ(platform::con_row_text(20).substr(49), "P:9|X|17|2/6");
    EXPECT_EQ(platform::con_row_text(21).substr(49), "B:4|S7?");
    // The low four bits of the attribute are the text colour. "P:" fills columns 50 and 51, so the
    // die's 9 is at 52, the bar at 53 and the X at 54.
    EXPECT_EQ(platform::con_cell(50, 20).attr & 0x0F, 3);   // the label
    EXPECT_EQ(platform::con_cell(52, 20).attr & 0x0F, 7);   // die
    EXPECT_EQ(platform::con_cell(53, 20).attr & 0x0F, 7);   // "|"
    EXPECT_EQ(platform::con_cell(54, 20).attr & 0x0F, 12);  // result
    EXPECT_EQ(current_window, play);
    close_window(trace_window);
    close_window(play);
    trace_window = nullptr;
    // envflags points at a local of this test, so it must be cleared before the function returns;
    // the window pointer and the output switch are put back for the tests that follow.
    envflags = nullptr;
    screen_output = 0;
}

}  // namespace
