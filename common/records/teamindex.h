// Team index entries: a team's roster places as held in memory and as the
// 30-byte records of its index file (.IDX), and the operations on an
// array of them.  The file reading and writing themselves are in
// indexfile.h, which passes the file's bytes in and writes the bytes out.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct LEAGUE;
struct PLAYER;

constexpr std::size_t IDX_RECORD_SIZE = 30;
constexpr std::size_t IDX_NAME_SIZE = 20;

// Bits of an entry's status; other bits are kept as read.
constexpr std::uint8_t IDX_ACTIVE = 0x01;    // on the active roster
constexpr std::uint8_t IDX_IN_GAME = 0x02;   // already in this game
constexpr std::uint8_t IDX_DISABLED = 0x04;  // on the disabled list

struct IDXENTRY {
    char name[IDX_NAME_SIZE] = {};  // no terminator when full: print "%.20s"
    std::uint8_t kind = 0;          // copied and compared, never interpreted
    std::int32_t id = 0;            // offset in the player data file; 0 = none
    std::uint8_t status = 0;
    std::uint8_t rest = 0;
    std::uint8_t work_outs = 0;
    std::uint8_t work_games = 0;
    std::uint8_t injury = 0;        // injury days plus one; 0 = not injured
    PLAYER* player = nullptr;       // the loaded player; null when not loaded
};

inline bool is_active(const IDXENTRY& e) { return (e.status & IDX_ACTIVE) != 0; }
inline bool is_disabled(const IDXENTRY& e) { return (e.status & IDX_DISABLED) != 0; }

// The entry's name as text: up to its first zero, at most 20 characters.
std::string entry_name(const IDXENTRY& entry);

// Fills the entry from one 30-byte record, keeping its `player`.  The name
// is cut at its first double blank: its bytes from there to the end are
// zero; blanks left at its end become zeros as well.  Written back, the
// entry carries those zeros.
void decode_idx_entry(std::span<const std::uint8_t, IDX_RECORD_SIZE> record, IDXENTRY& entry);

// The 30-byte record of the entry, its name bytes as held.
std::array<std::uint8_t, IDX_RECORD_SIZE> encode_idx_entry(const IDXENTRY& entry);

// What reading an index file's bytes into an array gave.
struct INDEX_READ {
    int count = 0;         // entries filled, from the first
    bool partial = false;  // a last record cut short by the end of the bytes was dropped
    bool more = false;     // bytes were left over past the last place
};

// Fills the array's first entries from the index file's bytes: whole
// records only, at most as many as the array has places.  The places
// after `count` are not touched.
INDEX_READ decode_team_index(std::span<const std::uint8_t> bytes, std::span<IDXENTRY> entries);

// The message for a dropped partial record of a team's index.
std::string partial_index_message(const std::string& abbr);

// The index file's bytes: one record per entry, in order.
std::vector<std::uint8_t> encode_team_index(std::span<const IDXENTRY> entries);

// Lookups and day passing over the league's roster-size places.
IDXENTRY* find_index_entry(const LEAGUE& league, IDXENTRY* entries, std::int32_t id);  // id 0: null
IDXENTRY* lookup_index_entry(const LEAGUE& league, IDXENTRY* entries, std::int32_t id);
void mark_in_game(const LEAGUE& league, std::int32_t id, IDXENTRY* entries);
void unmark_in_game(const LEAGUE& league, std::int32_t id, IDXENTRY* entries);
int is_in_game(const LEAGUE& league, std::int32_t id, const IDXENTRY* entries);
// The first entry whose name matches over its length plus one byte (at
// most 20), or -1; with `mark` set its `rest` becomes 1.
int find_index_by_name(const LEAGUE& league, const char* name, IDXENTRY* entries, int mark);
// The loaded player of the entry find_index_by_name finds, or null; a
// non-empty name not found shows a warning and waits for Enter.
PLAYER* find_player_by_name(const LEAGUE& league, const char* name, IDXENTRY* entries, int mark);
void pass_team_day(const LEAGUE& league, IDXENTRY* entries, int off_day);
void clear_day_counters(const LEAGUE& league, IDXENTRY* entries);
