// The records that hold the state of a game, their allocators and the
// program-wide references to them.  Plain records: the game control, the
// play engine, the screens and the computer manager read and change them
// directly.  None is written to disk whole.
#pragma once

#include <cstdint>
#include <vector>

#include "common/records/player.h"
#include "common/records/stats.h"

struct IDXENTRY;
struct LEAGUE;

// One pitcher who has pitched in the game.
struct PITCHER {
    PLAYER* player;
    std::uint8_t endurance;       // fatigue-table row 1..10; 0 none
    std::uint8_t inning_entered;  // fatigue is counted from this inning
    std::int8_t condition;        // 0 fresh, 1.. fading, above 2 tired, 99 must go
    std::uint8_t needs_rest;
    std::uint8_t save_opportunity;
    std::uint8_t injured;
    std::uint8_t knuckleballer;
    std::uint8_t save_situation;
    PITCHER* next;  // the pitcher who relieved him
};

// Signalled from the bullpen: he must be replaced at the next step.
inline constexpr std::int8_t kConditionRemoved = 99;
// Pitching without rest: 136 held in the signed condition byte.
inline constexpr std::int8_t kConditionNoRest = static_cast<std::int8_t>(136);

inline constexpr int kScoresheetSize = 100;  // 99 characters and the zero

// One batting-order slot (also a plain node of the loaded-roster list).
struct LINEUP {
    PLAYER* player;
    std::uint8_t kind;         // kind byte of the player's index entry
    std::uint8_t position;     // 0 none, 1..9, 10 DH, 11 pinch hitter, 12 pinch runner
    std::uint8_t slot_number;  // batting-order position 1..9
    std::uint8_t substitute;
    std::uint8_t state;        // 0 in the game, 1 left (skipped), 2 ejected
    std::uint8_t injured;
    char* scoresheet;          // kScoresheetSize bytes
    LINEUP* next;              // ring of the batting order
    LINEUP* prev;
};

inline constexpr int kBaseBatter = 0;
inline constexpr int kBaseHome = 4;
inline constexpr int kBaseRecords = 5;  // batter, first, second, third, home

// One base and the runner on it.
struct BASE {
    PLAYER* player;             // null: empty
    std::uint8_t instruction;   // 'A', 'N', 'C'; 0 on an empty base
    std::uint8_t coached;
    std::uint8_t advance_decision;
    std::uint8_t steal;
    std::uint8_t shadow_base;
    std::uint8_t earned;
    std::uint8_t pinch_runner;
    PLAYER* responsible_pitcher;
};

inline constexpr int kLineInnings = 36;  // line-score entries: innings 0..35
inline constexpr int kTraceSize = 16;

struct STATUS {
    std::uint8_t outs;
    std::uint8_t home_runs;
    std::uint8_t road_runs;
    PLAYER* home_pitcher_of_record;
    PLAYER* road_pitcher_of_record;
    std::uint8_t inning;
    std::uint8_t half;  // 1 top (road bats), 4 bottom (home bats)
    std::uint8_t half_runs;
    std::uint8_t fatigue_count;
    std::uint8_t play_runs;
    std::uint8_t play_outs;
    std::uint8_t handled[10];
    std::uint8_t play_rbi;
    std::uint8_t pinch_hitter;
    std::uint8_t caught_stretching;
    std::uint8_t at_bat_continues;
    std::uint8_t throw_made;
    std::int8_t start_lead;
    std::int16_t play_code;
    std::int16_t play_fielder;
    std::uint8_t balls;
    std::uint8_t strikes;
    std::uint8_t new_batter;
    std::uint8_t home_line[kLineInnings];  // written through book_inning_runs
    std::uint8_t road_line[kLineInnings];
    std::uint8_t hit_and_run;
    std::uint8_t rbi_allowed;
    std::uint8_t pitcher_injury_mark;
    std::uint8_t batter_injury_mark;
    std::uint8_t consecutive_reached;
    std::uint8_t extra_innings;
    std::uint8_t scoring_decision_pending;
    std::uint8_t scoring_decision;
    std::uint8_t half_hits;
    std::uint8_t half_errors;
    std::uint8_t half_earned_runs;
    std::uint8_t half_walks;
    std::uint8_t mound_visit_made;
    PLAYER* argument_candidate;  // runner put out on a close play; null none
    char p_trace[kTraceSize];
    std::uint8_t full_batter_intro;
    char b_trace[kTraceSize];
    std::uint8_t trace_on;
    std::uint8_t game_won;
    std::uint8_t runners_on_flag;
    std::uint8_t scoring_position_flag;
    std::uint8_t bases_loaded_flag;
    std::uint8_t range_play_marks[2];
};

inline constexpr std::uint8_t kHalfTop = 1;
inline constexpr std::uint8_t kHalfBottom = 4;

// The runs of a finished half-inning (or of a walk-off): stored in the
// side's line score when the inning has an entry there, and added to the
// side's total always.
void book_inning_runs(STATUS* status, bool home, int inning, std::uint8_t runs);

// The managers' choices for the current pitch.
struct DECISION {
    std::uint8_t advance_base;
    std::uint8_t nail_chance[4];
    std::uint8_t steal_rating[3];
    std::uint8_t steal_chance[3];
    std::uint8_t throw_target;
    std::uint8_t replacement_mode;  // the computer manager's own copy
    std::uint8_t batting_mode;      // 0 human, 1 computer recommends, 2 computer manages
    std::uint8_t fielding_mode;
};

inline constexpr std::uint8_t kComputerManages = 2;

// The error-free reconstruction of the half-inning.  In memory only: the
// shadow runners' list grows as needed and stays compact (shadow_count
// entries, in the order they were added).
struct ERRINFO {
    std::vector<std::uint8_t> shadow_runners;
    std::vector<PLAYER*> shadow_pitchers;
    std::uint8_t shadow_count;
    std::uint8_t shadow_outs;
};

PITCHER* alloc_pitcher();
LINEUP* alloc_lineup();
LINEUP* alloc_batting_order();  // the first of nine slots in a ring
BASE* alloc_base();
STATUS* alloc_status();         // outs 3, half 4, all else 0
DECISION* alloc_decision();     // also makes the waits consult `decision`
ERRINFO* alloc_errinfo();

// The game's records and references.
inline constexpr int kFielderEntries = 11;  // positions 0..10; 0 unused

extern STATUS* status;
extern DECISION* decision;
extern ERRINFO* errinfo;
extern BASE* Base[kBaseRecords];
extern BASE* batter_record;

extern LINEUP* current_batter;
extern LINEUP* home_batting_ring;
extern LINEUP* road_batting_ring;
extern LINEUP* fielders[kFielderEntries];
extern LINEUP* home_saved_fielders[kFielderEntries];
extern LINEUP* road_saved_fielders[kFielderEntries];

extern PITCHER* pitcher_now_pitching;
extern PITCHER* home_current_pitcher;
extern PITCHER* road_current_pitcher;
extern PITCHER* home_starter;
extern PITCHER* road_starter;

// The leagues of the two sides.
extern LEAGUE* home_league;
extern LEAGUE* road_league;

extern IDXENTRY* home_team_index;
extern IDXENTRY* road_team_index;
extern IDXENTRY* batting_team_index;
extern IDXENTRY* fielding_team_index;

extern STATS* home_batting_totals;
extern STATS* road_batting_totals;
extern STATS* batting_team_totals;
extern FSTATS* home_fielding_totals;
extern FSTATS* road_fielding_totals;
extern FSTATS* fielding_team_totals;

// The decision record exists and the computer manages both sides: the
// waits then pass without a key.
bool both_sides_computer_managed();
