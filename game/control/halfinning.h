// The end of a half-inning: the spoken summary, the line score and
// totals, the change of sides and the rule that ends the game.
#pragma once

#include <cstdint>

// 1 when the game is over, else 0.  The first call of a game (three outs
// in the bottom of inning 0) opens the top of the first inning.
std::int16_t end_half_inning();
// The summary of the half-inning in STATUS; nothing at inning 0.
void narrate_inning_summary();

// "no", "one", ... "thirty-six"; a larger count in digits (a static text).
const char* number_word(int n);
// The line-score column (1-based) of the last inning's cell at the end of
// a game, from the inning and half after the change of sides.
int last_inning_column(int inning, int half);
