// The loaded-roster list: every player loaded for the game, of both
// teams, one LINEUP node each (the nodes serve as plain list nodes only:
// `player`, `kind`, `slot_number` as the claimed flag, `next`).  The list
// ends with an empty node (null player) that the next player fills.
// Every player who enters the game claims his node once.
#pragma once

#include "platform/dosfile.h"

struct IDXENTRY;
struct LEAGUE;
struct LINEUP;
struct PLAYER;

// Head of the list; null until the first load_active_roster.
extern LINEUP* loaded_roster;

// Loads each active entry among the league's roster-size places of the
// index (load_player, then his statistics blocks) onto the list.  With
// `check` set, a count other than the league's active roster size is shown
// in an alert with the Enter wait ("Home" or "Road" by `home`).  1 when
// the count equals the active roster size, else 0.
int load_active_roster(platform::BinaryFile& file, const LEAGUE& league, IDXENTRY* index, int check, int home);

// Marks the first unclaimed node holding the entry's player (same id and
// kind) as claimed.  When there is none, a window names the player, the
// Enter wait follows, and the quit hook ends the program.
void claim_player_data(const IDXENTRY* entry);

// The entry's loaded player, null when not loaded.
PLAYER* player_of_entry(const IDXENTRY* entry);

// Frees every node of the list and the players on them, at the program's
// end; index entries that pointed at those players must not be used after.
void free_loaded_roster();
