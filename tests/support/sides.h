// Two sides of nine for games in the tests and the benchmarks: players
// with rating cards of one value per column, a batting ring with slot k at
// position k, a starter, the team totals, and the game records they play
// in.  No GoogleTest here: the benchmarks build their games with it too.
#pragma once

#include <cstdint>
#include <vector>

#include "common/records/gamestate.h"

struct IDXENTRY;
struct LEAGUE;

namespace gxtest {

// One side.
struct Team {
    LINEUP* ring = nullptr;              // slot k (1..9) plays position k
    PITCHER* pitchers = nullptr;         // the starter, then his relievers
    STATS* batting_totals = nullptr;
    FSTATS* fielding_totals = nullptr;
    std::vector<PLAYER*> players;
    int completed_fielding_halves = 0;   // for the outs ledger
    int earned_before = 0;               // half_earned_runs of finished fielding halves
    int errors_before = 0;
    int hits_before = 0;                 // half_hits of finished batting halves
    // The team's index when the test has one: its in-game marks are checked.
    IDXENTRY* index = nullptr;
    const LEAGUE* league = nullptr;

    LINEUP* slot(int k) const;           // 1..9
    PLAYER* player(int k) const { return slot(k)->player; }
};

inline constexpr const char* kRoadNames[9] = {"Orvell", "Tamsin", "Quaide", "Brodde", "Halvey",
                                              "Ferrin", "Dunmore", "Castle", "Pellow"};
inline constexpr const char* kHomeNames[9] = {"Marrick", "Selden", "Ulbright", "Norcott", "Vantrees",
                                              "Ibbet", "Greaves", "Kestler", "Yarrow"};

// Every row of a card column.
void uniform_column(PLAYER* player, int column, std::int16_t value);

// A player rated at `position`, both splits' records, a card of fly outs
// to center in columns 1..6 and 1 in columns 7 and 8.
PLAYER* make_player(const char* name, int position);

// Nine players of `names` in a ring, the first also the starter; the team
// totals.  free_team releases all of it, players who came in later too.
void build_team(Team& team, const char* const names[9]);
void free_team(Team& team);

// The sides' starters (also the current pitchers) and team totals in the
// game's pointers.
void link_sides(Team& home, Team& road);

// The game records of a pitch (status, decision, error record, the bases
// with earned runners, the batter's record) with the screen off;
// free_game_records releases them and clears every game pointer the
// sides were linked into.
void alloc_game_records();
void free_game_records();

}  // namespace gxtest
