// The human manager's substitution screens: the pitching change, the
// pinch hitter and pinch runner, the defensive substitution and the
// choice of a runner.  They ask and list; the changes themselves are the
// operations of game/control/substitution.h.
//
// The list a screen picks from is the current list (common/files/
// playerlist.h), listed by the caller in the list window unless said
// otherwise.
#pragma once

#include <cstdint>

struct IDXENTRY;
struct LEAGUE;
struct LINEUP;
struct WINDOW;

// The pitching-change window, while change_pitcher has it open.
extern WINDOW* pitching_change_window;

// A new pitcher for the fielding team: his LINEUP (without a position),
// or null when no change was made.
LINEUP* change_pitcher();
// The bullpen listed in the current list: the chosen pitcher brought in,
// or null (F10).  Lists in the pitching-change window when change_pitcher
// opened it, else in the current window.
LINEUP* select_new_pitcher(const LEAGUE& league, IDXENTRY* index);

// The batting team's pinch hitter from the listed bench; without a choice
// the same plate appearance goes on (`at_bat_continues`).
void select_pinch_hitter(const LEAGUE& league, IDXENTRY* index);
// A runner of the batting team replaced from the listed bench.
void select_pinch_runner(const LEAGUE& league, IDXENTRY* index);
// The bench of the batting team in the list window, then the choice.
void pinch_hit_menu();
void pinch_run_menu();

// "Change what batting slot": the replace / move / pitcher menu of the
// chosen slot of the fielding team's `ring`.
void defensive_substitution(const LEAGUE& league, LINEUP* ring);
// The menu for batting-order position `order` (1..9), found from `from`;
// with `move_allowed` 0 the player must be replaced.
void substitution_choice(const LEAGUE& league, int order, LINEUP* from, int move_allowed);
// A bench player from the listed defence list takes the slot.
void replace_from_bench(const LEAGUE& league, LINEUP* slot);
// The slot's player moves to another position.
void choose_new_position(LINEUP* slot);
// With a designated hitter: the pitcher now pitching bats in the slot, or
// a new pitcher does.
void replace_with_pitcher(LINEUP* slot);
// A pitching change whose new pitcher takes the slot.
void replace_with_new_pitcher(LINEUP* slot);

// Flag of choose_runner: pinch runners are not offered.
inline constexpr std::int16_t kNoPinchRunners = 12;
// The base 1..3 of the chosen runner, 0 for none.
std::int16_t choose_runner(std::int16_t flag);
// The runner of `base`: name, base, speed and instruction, on one line
// from the cursor of the current window.
void show_runner_coaching(int base);
