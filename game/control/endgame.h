// The end of a game: the winner and the pitchers' decisions, the rights
// notice, the game's statistics file after the balance check, the end
// menu and the release of the game.  `end_game` itself is declared with
// the game's other calls in play.h.
#pragma once

#include <cstdint>

struct LINEUP;
struct PITCHER;
struct TEAMPATHS;

// 10 when the home team won, 1 when the road team won or the score is
// level; books W, L, SV, the side's shutout, RS, QS, CG, SHO, RW and RL.
std::int16_t decide_winner();

void show_rights_notice();

// The first cause (11..15 home batting against road pitching, 21..25 road
// batting against home pitching: runs, hits, home runs, walks,
// strikeouts) whose totals differ, or 0 when both teams balance.
int balance_cause();

// Writes the series' .STG: under a temporary name beside it, renamed when
// complete and balanced.  A file that cannot be written, or totals that
// do not balance, show their box, leave no file and end the program for a
// replay (125).
void write_game_stat_file();

// The 'L' record to the open statistics stream; lowers `inning` when the
// game ended with a bottom half.  False when the write failed.
bool write_line_score_record();

// The starting lead-off batter's slot: once around the ring from `from`
// to the first slot whose player bats first and is no substitute; `from`
// when there is none.
LINEUP* find_leadoff_slot(LINEUP* from);

// The 'G', 'B', 'P' and 'F' records of one team to the open stream.
// False when a write failed.
bool write_team_records(int home, LINEUP* order, PITCHER* starter, const TEAMPATHS& paths,
                        const TEAMPATHS& opponent);

// 0, or 100 when End Replay was chosen; 0 at once in a silent game.
std::int16_t end_game_menu();
