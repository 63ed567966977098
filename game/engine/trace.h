// The roll trace: the "P:" text of the pitcher's card and the "B:" text of
// the batter's chart, built while a pitch is rolled (only when `trace_on`
// is set) and printed after the play.  Each text keeps at most 15
// characters.
#pragma once

#include <cstdint>

// Appends die + 1 and "|".
void append_roll_trace(char* text, int die);
// The text of a pitching value; `throws_left` orders a hand split.
void pitch_value_text(std::int16_t value, bool throws_left, char* out, int size);
// The text of a chart result (kind and fielder position).
void chart_result_text(std::int16_t result, char* out, int size);
// Both append to the STATUS texts.
void append_pitch_trace(std::int16_t value, bool throws_left);
void append_chart_trace(std::int16_t result);
// Prints both lines into the trace window.
void show_roll_trace();
