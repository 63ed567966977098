// Base runners and runs (module GXRUNNER): moves with their play-by-play
// line and score-sheet slashes, runs with their consequences (statistics,
// pitchers of record, blown save, walk-off, earned runs), runners put out,
// and the common group moves.  Beside the real bases the error-free
// reconstruction of the inning (ERRINFO) decides which runs are earned.
#pragma once

// Base words "plate".."home" (0..4) and base names (1..4).
const char* base_word(int base);
const char* base_name(int base);

// source 0..3 (0 the batter), dest 1..6 (above 4 home); earned 1 when the
// advance counts in the reconstruction.
void move_runner(int source, int dest, int earned);
void score_runner(int base);
void advance_shadow_runners(int bases);
void clear_base(int base);
void retire_runner(int base, int fielder);
void retire_runner_on_fielders_choice(int base, int fielder);

void advance_runners_one_base(int earned);
void advance_runners_two_bases(int earned);
void advance_runners_three_bases(int earned);
void force_runners_ahead(int earned);
void advance_runners_on_ground_out(int earned);
