// The computer manager's draws on the game's die: the game's starting
// pitcher from the rotation, a reliever from a role list, a spot starter's
// start, and the check that makes the game's lineup playable.
#pragma once

#include <cstdint>

#include "game/manager/manager.h"

struct IDXENTRY;
struct LEAGUE;

// The id of the game's starter for rotation slot `slot`, or 0 after the
// alert "Null Starting Pitcher" (screen output switched on).  Clears the
// rotation's left-specialist mark.
std::int32_t choose_rotation_starter(GXRotation& rotation, const LEAGUE& league, IDXENTRY* index, int slot);

// An index 0..9 of the list drawn by weight among the relievers in the
// current selection list (restricted: only those with a save rating,
// unless their weights sum to 0); -1 when the weights sum to 0.
int pick_reliever(const GXRelieverArray& list, bool restricted);

// 1 when the position has a spot starter and a draw of 1..100 is below his
// percentage.
int spot_starter_starts(const GXLineup& lineup, int position);

// The position names of the lineup check: "" at 0, two blanks at 10.
const char* lineup_position_name(int position);

// Makes the manager's game lineup playable: spot starters in for
// unusable starters and by chance, the batting order mended.  A position
// that cannot be filled shows the invalid-lineup alert and calls the quit
// hook.  Returns the number of positions filled.
int repair_game_lineup(GXManager& manager);
