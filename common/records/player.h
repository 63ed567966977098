// The player record and its sub-records.  The sub-records read from the
// player data file are exact byte images with named fields at their fixed
// offsets; the record itself and its name texts live in memory only.
#pragma once

#include <cstdint>

#include "common/records/card.h"
#include "common/records/fieldref.h"
#include "common/records/stats.h"

struct LINEUP;

// Ratings and facts.
struct FACTS {
    std::uint8_t bytes[37];

    GX_FIELD(std::uint8_t, season, 0)      // card year - 1875
    GX_FIELD(std::uint8_t, real_team, 1)   // index into the real-team table
    GX_FIELD(std::uint8_t, bats, 2)        // 0 right, 1 left, 2 switch
    GX_FIELD(std::uint8_t, throws, 3)      // 0 right, 1 left
    GX_FIELD(std::uint8_t, age, 4)
    GX_FIELD(std::int8_t, hold, 5)
    GX_FIELD(std::uint8_t, rest, 6)
    GX_FIELD(std::uint8_t, endurance, 7)   // starting endurance
    GX_FIELD(std::uint8_t, relief, 8)
    GX_FIELD(std::uint8_t, save_relief, 9)  // endurance entering in a save situation
    GX_FIELD(std::uint8_t, goes, 10)
    GX_FIELD(std::uint8_t, steals, 11)
    GX_FIELD(std::uint8_t, sacrifice, 12)
    GX_FIELD(std::uint8_t, speed, 13)
    GX_FIELD(std::uint8_t, injury_letter, 14)  // 'A'..'G'
    GX_FIELD(std::uint8_t, hit_and_run, 15)    // 0 none, 1 good, 2 excellent
    GX_FIELD(std::uint8_t, no_walk_low, 16)
    GX_FIELD(std::uint8_t, no_walk_high, 17)   // 0: the low byte is a percentage
    GX_FIELD(std::uint8_t, no_k_low, 18)
    GX_FIELD(std::uint8_t, no_k_high, 19)
    GX_FIELD(std::uint8_t, dp_as_ground, 20)
    GX_FIELD(std::uint8_t, no_walks_allowed, 21)  // percentage
    GX_FIELD(std::uint8_t, pinch_hitter_mark, 28)
    GX_FIELD(std::uint8_t, marks, 29)             // kMark* bits
    GX_FIELD(std::uint8_t, manager_rating, 30)
    GX_FIELD(std::uint8_t, pinch_single, 31)      // the chart holds a pinch-hit single
    GX_FIELD(std::uint8_t, flags, 32)             // kFlagHighlight

    // The pitcher's no-walk mark for batting-chart column 1..6.
    std::uint8_t nowalk_mark(int column) const {
        return column >= 1 && column <= 6 ? bytes[21 + column] : 0;
    }
};
static_assert(sizeof(FACTS) == 37);

inline constexpr std::uint8_t kMarkExtraStrikeouts = 0x01;  // +256 real-season strikeouts
inline constexpr std::uint8_t kMarkExtraWalks = 0x02;       // +256 real-season walks
inline constexpr std::uint8_t kMarkEnduranceB = 0x04;
inline constexpr std::uint8_t kMarkReliefB = 0x08;
inline constexpr std::uint8_t kMarkSaveReliefB = 0x10;
inline constexpr std::uint8_t kFlagHighlight = 0x01;

// Fielding ratings at one position.
struct DEFENSE {
    std::uint8_t bytes[6];

    GX_FIELD(std::uint8_t, rated, 0)  // 0 not rated; else position | 0x80 mark
    GX_FIELD(std::uint8_t, range, 1)
    GX_FIELD(std::int8_t, arm, 2)
    GX_FIELD(std::uint8_t, dp_rating, 3)
    GX_FIELD(std::uint8_t, error_rating, 4)
    GX_FIELD(std::uint8_t, positioning, 5)  // 0 normal

    std::uint8_t rated_position() const { return rated() & 0x7F; }
    bool marked() const { return (rated() & 0x80) != 0; }
};
static_assert(sizeof(DEFENSE) == 6);

// Real-season batting line.  The texts are 4 characters and a zero.
struct MLSTATS {
    std::uint8_t bytes[24];

    const char* average() const { return reinterpret_cast<const char*>(bytes); }
    const char* slugging() const { return reinterpret_cast<const char*>(bytes + 5); }
    const char* on_base() const { return reinterpret_cast<const char*>(bytes + 10); }
    GX_FIELD(std::uint8_t, g, 15)
    GX_FIELD(std::int16_t, ab, 16)
    GX_FIELD(std::uint8_t, r, 18)
    GX_FIELD(std::int16_t, h, 19)
    GX_FIELD(std::uint8_t, rbi, 21)
    GX_FIELD(std::int8_t, hr, 22)
    GX_FIELD(std::uint8_t, sb, 23)
};
static_assert(sizeof(MLSTATS) == 24);

// Real-season pitching line; a zero G means none.  Walks and strikeouts
// hold their low 8 bits (FACTS marks give the ninth).
struct MLPSTATS {
    std::uint8_t bytes[18];

    GX_FIELD(std::int8_t, w, 0)
    GX_FIELD(std::int8_t, l, 1)
    GX_FIELD(std::int8_t, s, 2)
    const char* era() const { return reinterpret_cast<const char*>(bytes + 3); }  // 5 and a zero
    GX_FIELD(std::uint8_t, g, 9)
    GX_FIELD(std::uint8_t, gs, 10)
    GX_FIELD(std::int16_t, ip, 11)
    GX_FIELD(std::int16_t, h, 13)
    GX_FIELD(std::uint8_t, hr, 15)
    GX_FIELD(std::uint8_t, walks, 16)
    GX_FIELD(std::uint8_t, so, 17)
};
static_assert(sizeof(MLPSTATS) == 18);

inline constexpr int kNameSize = 21;    // name and last_name buffers
inline constexpr int kMlteamSize = 25;  // "%d %s" of card year and real team

struct PTEXT {
    char* name;       // full name, at most 20 characters
    char* last_name;  // printed last name
    char* mlteam;
};

inline constexpr int kDefensePositions = 10;  // index 0..9, 1 pitcher .. 9 right field

struct PLAYER {
    std::int32_t id;  // offset of the player's record in the player data file; 0 none
    STATS* stats;     // the batting block booked now: one of the two below
    STATS* stats_vs_left;
    STATS* stats_vs_right;
    PSTATS* pstats;   // the pitching block booked now
    PSTATS* pstats_vs_left;
    PSTATS* pstats_vs_right;
    FSTATS* fstats;   // fielding list, newest first
    FACTS* facts;
    PTEXT* ptext;
    DEFENSE* defenses[kDefensePositions];
    CARD* card;
    MLSTATS* mlstats;
    MLPSTATS* mlpstats;
    std::uint8_t order;         // batting-order position 1..9; 0 never in the order
    std::uint8_t on_base_flag;  // may steal
    LINEUP* slot;               // null for a pitcher who does not bat

    // Fielding ratings at position index 0..9; null outside.
    DEFENSE* defense(int pos) const {
        return pos >= 0 && pos < kDefensePositions ? defenses[pos] : nullptr;
    }
};

PLAYER* alloc_player();
void alloc_player_stats(PLAYER* player);
void free_player(PLAYER* player);
void free_player_ratings(PLAYER* player);
char* extract_last_name(const PLAYER* player);  // new[] text or null
// The printed last name the narration and the screens use; "" for no
// player or none set.
const char* player_last_name(const PLAYER* player);

// Real-season walks and strikeouts allowed: the MLPSTATS byte with 256
// added when the player's FACTS carry the mark of a ninth bit; 0 without
// a real-season pitching line.
int real_season_walks(const PLAYER* player);
int real_season_strikeouts(const PLAYER* player);

// City of a real team by FACTS byte 1; empty outside the table.
const char* real_team_city(std::uint8_t index);
// The mlteam text of the facts into a buffer of kMlteamSize bytes.
void format_mlteam(const FACTS& facts, char* buffer);
