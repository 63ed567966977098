// Play routines for test games: a chart of home runs, singles and
// strikeouts on column 1 of every card, the routines that play those
// three results with the kernel's booking and runner operations, and the
// state the game start leaves (three outs in the bottom of inning 0).
// No GoogleTest here: the benchmarks play their games with it too.
#pragma once

#include <cstdint>
#include <functional>

#include "common/screen/envflags.h"
#include "support/sides.h"

namespace gxtest {

// Chart cells of the card.
inline constexpr std::int16_t kHomeRun = 125 | (8 << 8);
inline constexpr std::int16_t kSingle = 111 | (7 << 8);
inline constexpr std::int16_t kStrikeout = 80 | (2 << 8);

// Column 7 of the card 1 in every row; column 1 home runs in the first
// `home_run_rows` rows, singles in the next `single_rows`, the rest
// strikeouts.
void set_chart(PLAYER* player, int home_run_rows, int single_rows);

// The inning-0 state on two sides: the game records must be allocated
// (alloc_game_records); `env` becomes the environment record.
void set_inning_zero(Team& home, Team& road, ENVFLAGS& env);

// The test play routines (strikeout, single, home run) and a silent
// pre-pitch narration; `after` runs at the end of each play.
void install_test_plays(std::function<void()> after);

// The real runner instruction in the engine table.
void install_runner_instruction();

}  // namespace gxtest
