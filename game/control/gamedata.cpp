// Release of a game's records.

#include "game/control/gamedata.h"

#include <set>

#include "common/screen/envflags.h"
#include "common/records/gamestate.h"
#include "common/files/indexfile.h"
#include "common/records/league.h"
#include "common/files/optionload.h"
#include "common/files/playerlist.h"
#include "common/files/roster.h"
#include "game/control/gamemain.h"
#include "game/control/startpitcher.h"
#include "game/engine/context.h"
#include "game/engine/manager_iface.h"

namespace {

// The score sheet belongs to its slot and has to go first, while the slot can still be read.
void free_slot(LINEUP* slot) {
    delete[] slot->scoresheet;
    delete slot;
}

// Frees a ring once around, noting each slot.
void free_ring(LINEUP*& ring, std::set<LINEUP*>& freed) {
    if (!ring) return;
    LINEUP* slot = ring;
    // Slots are collected before any is deleted, because the walk still reads their next pointers.
    // A slot noted by an earlier ring ends the walk, so shared slots are not freed twice.
    std::vector<LINEUP*> slots;
    do {
        if (freed.count(slot)) break;
        slots.push_back(slot);
        freed.insert(slot);
        slot = slot->next;
    } while (slot && slot != ring);
    for (LINEUP* s : slots) free_slot(s);
    ring = nullptr;
}

void free_pitchers(PITCHER* first, std::set<PITCHER*>& freed) {
    // The next pointer is taken before the delete. Reaching a pitcher already freed ends the walk,
    // as the rest of his list went with him.
    for (PITCHER* p = first; p && !freed.count(p);) {
        PITCHER* next = p->next;
        freed.insert(p);
        delete p;
        p = next;
    }
}

template <typename T>
void release(T*& record) {
    delete record;
    record = nullptr;
}

}  // namespace

// Takes the whole game apart; the shared pointers it clears must not be followed until a new game
// sets them.
void free_game_data() {
    free_loaded_roster();
    for (LEAGUEPATHS* p : {&home_league_paths, &road_league_paths}) free_league_paths(p);
    for (TEAMPATHS* p : {&home_team_paths, &road_team_paths}) free_team_paths(p);

    // The list reference never owns: its maker freed the list.
    set_current_list(nullptr);

    // The current batter slot and the saved rings all lie on the two rings;
    // the pitchers' own LINEUPs that bat nowhere are on their list.
    std::set<LINEUP*> freed_slots;
    free_ring(home_batting_ring, freed_slots);
    free_ring(road_batting_ring, freed_slots);
    // A pitcher's own lineup may also lie on a ring, so the rings are freed first and only the
    // remaining lineups here.
    for (LINEUP* own : starting_pitcher_lineups())
        if (!freed_slots.count(own)) {
            freed_slots.insert(own);
            free_slot(own);
        }
    starting_pitcher_lineups().clear();
    current_batter = nullptr;
    for (int i = 0; i < kFielderEntries; ++i) {
        fielders[i] = nullptr;
        home_saved_fielders[i] = nullptr;
        road_saved_fielders[i] = nullptr;
    }

    for (BASE*& base : Base) release(base);
    release(batter_record);
    // From here on status is null, and calls that read it without a test, such as
    // fielding_team_city, must wait for the next game.
    release(status);
    release(decision);
    release(errinfo);
    release(home_league);
    release(road_league);
    release(home_team_record);
    release(road_team_record);
    // These pointers are cleared without a delete, as are the flags and series below.
    home_team_facts = road_team_facts = nullptr;
    home_team_abbreviation = road_team_abbreviation = nullptr;

    current_flags = nullptr;
    current_series = nullptr;
    envflags = nullptr;

    release(home_batting_totals);
    release(road_batting_totals);
    release(home_fielding_totals);
    release(road_fielding_totals);
    batting_team_totals = nullptr;
    fielding_team_totals = nullptr;
    game_date.reset();

    std::set<PITCHER*> freed_pitchers;
    free_pitchers(home_starter, freed_pitchers);
    free_pitchers(road_starter, freed_pitchers);
    // A current pitcher on a starter's list is already in the set and is skipped; one outside both
    // lists is freed here.
    for (PITCHER* p : {home_current_pitcher, road_current_pitcher, pitcher_now_pitching})
        free_pitchers(p, freed_pitchers);
    home_starter = road_starter = nullptr;
    home_current_pitcher = road_current_pitcher = pitcher_now_pitching = nullptr;

    free_team_index(home_team_index);
    free_team_index(road_team_index);
    home_team_index = road_team_index = nullptr;
    batting_team_index = fielding_team_index = nullptr;

    free_game_managers();
}
