// Making a team's starting pitcher and preparing a finished batting order
// for the first pitch.
#pragma once

#include <vector>

struct IDXENTRY;
struct LEAGUE;
struct LINEUP;
struct PITCHER;

// Marks the entry's player in the game and makes his PITCHER (endurance
// from his card, 4 when it reads 0; pitching without rest when the rest
// rules are on and his entry still needs rest) and his own LINEUP
// (position 1, not batting), which becomes fielders-table entry 1.  His
// booked blocks become the ones against right-handers, with GS 1 there.
PITCHER* make_starting_pitcher(const LEAGUE& league, IDXENTRY* entry, IDXENTRY* index);

// The own LINEUPs made above that the game still holds; the game's
// release frees those that no batting order took over.
std::vector<LINEUP*>& starting_pitcher_lineups();

// Once around the order from `order`: every filled slot's first fielding
// block takes the slot's position, and every player but the pitcher claims
// his loaded data.
void prepare_lineup_for_game(const LEAGUE& league, IDXENTRY* index, LINEUP* order);
