// Bunts and squeeze plays: the kind of bunt from the base situation, the
// pitcher's card first, then the bunt table of the kind picked by a d20
// and the batter's bunt rating, and every result narrated and booked.
#pragma once

// Kinds of bunt.
inline constexpr int kBuntSacrifice = 1;
inline constexpr int kBuntRunnerOnSecond = 2;
inline constexpr int kBuntSqueeze = 3;

// The computer manager's bunt decisions.
inline constexpr int kDecisionSacrifice = 20;
inline constexpr int kDecisionSqueeze = 21;

// `decision` 0 for the human manager (asked with runners on first and
// third only), else the computer's 20 or 21.  Returns the kind 1..3.
int choose_bunt_type(int decision);
// Plays the bunt of `kind`.
void resolve_bunt(int kind);
// The table result of `kind`; sets STATUS play_fielder and play_code.
int look_up_bunt(int kind);
