// The parts of a play-loop step: the batter brought up, the per-batter
// reset and default positioning, disabled runners replaced, and the
// bookkeeping after every play (statistics, score-sheet notation,
// injuries, the walk-off end and the end-of-inning mark).
#pragma once

#include <cstdint>
#include <string>

struct WINDOW;

void bring_up_next_batter();
void reset_for_new_batter();
void replace_disabled_runners();
// 0, or 1 when the home team has just won.
std::int16_t after_play();
void show_runner_panels();
// A text of at most 19 characters.
std::string play_notation(std::int16_t play_code, std::int16_t fielder);
void count_consecutive_reached();
// 1 when an active slot of the fielding team's order has no defensive
// position (0, or a pinch hitter's or pinch runner's above 10).
std::int16_t fielding_slot_without_position();

// The game screen's runner panels of first, second and third base (index
// 1..3); null while there is no game screen.
extern WINDOW* runner_panels[4];
