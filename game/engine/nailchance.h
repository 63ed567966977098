// The nail chance: how sure a throw from the fielder with the ball is to
// put a runner out at the base he runs to, 0..10 in tenths (10 a sure out,
// 0 no chance at all).  Runner speed against the fielder's rating through
// one fixed table; reads the game state only.
#pragma once

// code: the play code; fielder 1..9; base 0..3 the runner's base (0 the
// batter); target 1..4 the base thrown to (4 home plate).
int compute_nail_chance(int code, int fielder, int base, int target);
// The chance for the runner on `base` running to the next base on the
// play in STATUS.
int next_base_nail_chance(int base);
// A throw short enough for the infielder at `fielder` (1..6) to add to it.
bool is_short_throw(int fielder, int target);
