// The booking operations every play routine uses: outs, at-bats and hits
// for the batter at the plate (`current_batter`) and the pitcher now
// pitching.
#pragma once

void record_out(int position);
void book_at_bat();
void unbook_at_bat();
void book_hit();

// True when a player stands on first, second or third.
bool runner_on(int base);
bool bases_empty();
bool bases_loaded();
