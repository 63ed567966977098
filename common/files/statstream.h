// The statistics record stream: the one binary file of typed records a
// program has open for statistics (a game's .STG, a series' .STS, the
// league files .LGL/.LGB/.LGP/.LGF), its record writers and its reader.
// The caller opens and closes the file; this module only holds it.
#pragma once

#include <cstdint>

#include "common/records/gamestate.h"
#include "common/records/paths.h"
#include "common/records/player.h"
#include "common/records/statrecords.h"
#include "platform/dosfile.h"

// The stream the writers write to and the reader reads from; null for none.
// Returns the stream it replaced.
platform::BinaryFile* set_stat_stream(platform::BinaryFile* file);
platform::BinaryFile* stat_stream();

// A head for the records of one player (id 0 for the line score): version
// 3, letter 0, the series identifier and game letter of the current series
// record (empty without one), the abbreviations of the own and the
// opposing team, and the home flag as 1 or 0.
STATHEAD make_stat_head(int home, std::int32_t player_id, const TEAMPATHS& own, const TEAMPATHS& opponent);

// The writers copy the head into the front of each block they write (the
// player's own blocks keep it), set its letter (and the split byte of 'B'
// and 'P'), and write the block whole.  Each returns false when a write
// failed or no stream is open; a slot, pitcher or player without the
// blocks writes nothing.

// The game's 'L' record.
bool write_linescore(const STATHEAD& head, LINESCORE& line);
// One 'G' record: from the slot (order, substitute byte, injury letter when
// the slot's player is injured) followed by the slot's score-sheet text and
// a line feed; or from the pitcher (injury letter when injured, the
// needs-rest note), with no text.
bool write_gamenote(const LINEUP* slot, const PITCHER* pitcher, const STATHEAD& head);
// The two 'B' records of the slot's player: against right-handers (split
// 0), then against left-handers (split 1).
bool write_batting_stats(const STATHEAD& head, LINEUP* slot);
// The two 'P' records of the pitcher's player, split 0 then 1; nothing when
// his split-0 block already carries the letter 'P' (written before).
bool write_pitching_stats(const STATHEAD& head, PITCHER* pitcher);
// One 'F' record per block of the player's fielding list, newest first;
// bytes 40..43 are written as 0.
bool write_fielding_stats(const STATHEAD& head, PLAYER* player);

// What read_stat_record found.
inline constexpr int kStatEnd = 0;  // end of the file, or the read stopped
inline constexpr int kStatLine = 1;
inline constexpr int kStatBatting = 2;
inline constexpr int kStatPitching = 3;
inline constexpr int kStatFielding = 4;
inline constexpr int kStatNote = 5;

// Reads the next record into the buffer of its type, converting a record
// of the older layout, and returns its kind.  A note's text line goes to
// its `text` (at most 127 characters; the rest of a longer line is read
// and dropped).  A null buffer reads the record and drops it.  0 at the end
// of the file; also 0, after a message box and the Enter wait, for an
// unknown letter and for a record cut short by the end of the file, whose
// buffer is left as it was.
int read_stat_record(LINESCORE* line, GAMENOTE* note, STATS* batting, PSTATS* pitching, FSTATS* fielding);
