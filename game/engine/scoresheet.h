// Score-sheet marks and guarded access to the statistics blocks the
// booking operations change.  A missing argument stops the game with the
// condition's text (module GXSTRCON).  A score sheet keeps at most 99
// characters: marks beyond them are cut.
#pragma once

struct BASE;
struct LINEUP;
struct PITCHER;
struct PLAYER;
struct PSTATS;
struct STATS;

void append_lineup_scoresheet(LINEUP* lineup, const char* string);
// Puts `string` in place of the sheet's last character; on an empty sheet
// it is appended.  Cut at 99 characters like the appends.
void replace_last_lineup_scoresheet(LINEUP* lineup, const char* string);
void append_base_scoresheet(BASE* base, const char* string);
// A player without a lineup slot (a pitcher who does not bat) gets nothing.
void append_player_scoresheet(PLAYER* player, const char* string);

STATS* check_batter_stats(LINEUP* lineup);
PSTATS* check_pitcher_stats(PITCHER* pitcher);
