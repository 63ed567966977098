// The league's player data file (.DAT): one 459-byte record per player
// at the byte offset that is the player's id.  Reading a record into a
// PLAYER, loading the player of a team index entry, and writing records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/atomic.h"
#include "platform/dosfile.h"

struct IDXENTRY;
struct PLAYER;

// Layout of a record.
inline constexpr std::size_t kPlayerRecordSize = 459;
inline constexpr std::size_t kRecordFacts = 0;       // FACTS, 37 bytes
inline constexpr std::size_t kRecordDefense = 37;    // ten DEFENSE blocks of 6, index 0..9
inline constexpr std::size_t kRecordCard = 97;       // CARD, 320 bytes
inline constexpr std::size_t kRecordMlstats = 417;   // MLSTATS, 24 bytes
inline constexpr std::size_t kRecordMlpstats = 441;  // MLPSTATS, 18 bytes

// The batting-chart cell that marks a pinch-hit single: kind 93 with no
// fielder and no injury mark.
inline constexpr std::int16_t kPinchSingleCell = 93;

using PlayerRecord = std::span<const std::uint8_t, kPlayerRecordSize>;

// Fills the player's FACTS, DEFENSE blocks, CARD, MLSTATS and MLPSTATS
// from a record, field by field; sets FACTS byte 31 when the batting chart
// (columns 1..6) holds a pinch-hit single cell.  The texts and the id are
// not touched.
void decode_player_record(PlayerRecord record, PLAYER& player);

// The record of the player's sub-records as held (FACTS byte 31 included).
void encode_player_record(const PLAYER& player, std::span<std::uint8_t, kPlayerRecordSize> record);

// Opens the player data file for reading.  When it does not open (an
// empty path never does): "**** Error opening player data file **** " in
// the current window, the Enter wait, then the quit hook.
platform::BinaryFile open_player_file(std::string_view dos_path);

// A new PLAYER for the entry, read from the open player data file at the
// entry's id, with its name, last name and real team texts and its id; it
// is also stored in the entry's `player`.  A record that cannot be read
// whole (a negative id, one past the end of the file) ends the program:
// a message naming the player and the id in the current window, the Enter
// wait, then the quit hook.  The caller frees the player with free_player.
PLAYER* load_player(IDXENTRY* entry, platform::BinaryFile& file);

// The bytes of a player data file holding each player's record at his
// id; bytes that no record covers are zero.  Refused (false, with the
// reason in `error`) when an id is negative or two records overlap.
bool player_file_bytes(std::span<const PLAYER* const> players, std::string& bytes, std::string& error);

// Writes such a file whole by atomic replace.
platform::FileResult write_player_file(std::string_view dos_path, std::span<const PLAYER* const> players);
