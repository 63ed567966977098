// Allocators and program-wide references of the game state records.

#include "common/records/gamestate.h"

#include "common/dialog/help.h"
#include "common/records/recalloc.h"

// The allocators below return their records without storing them in these references; each stays
// null until a caller assigns it.
STATUS* status = nullptr;
DECISION* decision = nullptr;
ERRINFO* errinfo = nullptr;
BASE* Base[kBaseRecords] = {};
BASE* batter_record = nullptr;

LINEUP* current_batter = nullptr;
LINEUP* home_batting_ring = nullptr;
LINEUP* road_batting_ring = nullptr;
LINEUP* fielders[kFielderEntries] = {};
LINEUP* home_saved_fielders[kFielderEntries] = {};
LINEUP* road_saved_fielders[kFielderEntries] = {};

PITCHER* pitcher_now_pitching = nullptr;
PITCHER* home_current_pitcher = nullptr;
PITCHER* road_current_pitcher = nullptr;
PITCHER* home_starter = nullptr;
PITCHER* road_starter = nullptr;

LEAGUE* home_league = nullptr;
LEAGUE* road_league = nullptr;
IDXENTRY* home_team_index = nullptr;
IDXENTRY* road_team_index = nullptr;
IDXENTRY* batting_team_index = nullptr;
IDXENTRY* fielding_team_index = nullptr;

STATS* home_batting_totals = nullptr;
STATS* road_batting_totals = nullptr;
STATS* batting_team_totals = nullptr;
FSTATS* home_fielding_totals = nullptr;
FSTATS* road_fielding_totals = nullptr;
FSTATS* fielding_team_totals = nullptr;

PITCHER* alloc_pitcher() {
    return alloc_record<PITCHER>(RecordAlloc::pitcher, "Error allocating pitcher structure", "Program failure in I2");
}

LINEUP* alloc_lineup() {
    // The slot and its scoresheet are two allocations. LINEUP has no destructor, so releasing a
    // slot does not release the scoresheet it points to.
    auto* slot = alloc_record<LINEUP>(RecordAlloc::lineup, "Error allocating lineup structure", "Program failure in I6a");
    slot->scoresheet = alloc_record_array<char>(RecordAlloc::scoresheet, kScoresheetSize,
                                                "Error allocating scoresheet structure", "Program failure in I6");
    return slot;
}

// Links nine new slots both ways in order of creation. The slots' player and slot_number are not
// filled in here.
LINEUP* alloc_batting_order() {
    LINEUP* first = alloc_lineup();
    LINEUP* last = first;
    for (int i = 1; i < 9; ++i) {
        LINEUP* slot = alloc_lineup();
        last->next = slot;
        slot->prev = last;
        last = slot;
    }
    // Closing the ring means no next or prev in it is null: a walk over the order has to stop on
    // returning to its starting slot.
    last->next = first;
    first->prev = last;
    return first;
}

BASE* alloc_base() {
    return alloc_record<BASE>(RecordAlloc::base, "Error allocating base structure", "Program failure in I3");
}

STATUS* alloc_status() {
    auto* fresh = alloc_record<STATUS>(RecordAlloc::status, "Error allocating status structure", "Program failure in I4");
    // Three outs in the bottom half make a fresh record read as a completed inning 0, not as a
    // half in progress.
    fresh->outs = 3;
    fresh->half = kHalfBottom;
    return fresh;
}

// With a decision record about, the waits ask it whether the computer
// manages both teams.
DECISION* alloc_decision() {
    auto* fresh = alloc_record<DECISION>(RecordAlloc::decision, "Error allocating decision structure",
                                         "Program failure in I7");
    // The test reads the global `decision` when it is called, not the record made here, so it
    // answers false until the caller has stored the record there.
    set_computer_game_test(both_sides_computer_managed);
    return fresh;
}

ERRINFO* alloc_errinfo() {
    return alloc_record<ERRINFO>(RecordAlloc::errinfo, "Error allocating error info structure",
                                 "Program failure in I10");
}

// The line entry is overwritten but the total is added to, so each half-inning may be booked only
// once: booking 2 runs twice leaves 2 in the line and adds 4 to the total.
void book_inning_runs(STATUS* game, bool home, int inning, std::uint8_t runs) {
    std::uint8_t* line = home ? game->home_line : game->road_line;
    // Inning 36 and later have no entry, and their runs reach the total alone.
    if (inning >= 0 && inning < kLineInnings) line[inning] = runs;
    std::uint8_t& total = home ? game->home_runs : game->road_runs;
    total = static_cast<std::uint8_t>(total + runs);
}

bool both_sides_computer_managed() {
    // The null test comes first because the waits may ask while no decision record is stored. Both
    // modes must be 2; a side where the computer only recommends (1) still counts as human.
    return decision && decision->batting_mode == kComputerManages && decision->fielding_mode == kComputerManages;
}
