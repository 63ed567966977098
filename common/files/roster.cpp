// The loaded-roster list: loading a team's active players and claiming them.

#include "common/files/roster.h"

#include "common/records/gamestate.h"
#include "common/dialog/help.h"
#include "common/records/league.h"
#include "common/records/player.h"
#include "common/files/playerfile.h"
#include "common/records/teamindex.h"
#include "common/screen/window.h"

// Builds one chain of nodes from the active players of each load, then marks nodes as claimed when
// players enter the game, and at the end frees nodes and players together. The chain ends in a
// node with a null player, which the next load fills, so a second team's players follow the
// first's. Players must be loaded before they are claimed, because a claim that finds no free node
// ends the program.
LINEUP* loaded_roster = nullptr;

namespace {

LINEUP* empty_tail() {
    if (!loaded_roster) loaded_roster = alloc_lineup();
    LINEUP* node = loaded_roster;
    while (node->player) node = node->next;
    return node;
}

void show_roster_mismatch(int home, int league_size, int count) {
    WINDOW* w = open_alert_window(20, 10, 40, 7, 1);
    print_failure(1, "%s", home ? "Home Active roster size does not match" : "Road Active roster size does not match");
    print_failure(1, "League: %d   Active Roster: %d", league_size, count);
    wait_for_enter();
    close_alert_window(w);
}

}  // namespace

int load_active_roster(platform::BinaryFile& file, const LEAGUE& league, IDXENTRY* index, int check, int home) {
    LINEUP* node = empty_tail();
    int count = 0;
    for (int i = 0; i < league.roster_size; ++i) {
        IDXENTRY& entry = index[i];
        if (!(entry.status & IDX_ACTIVE)) continue;
        PLAYER* player = load_player(&entry, file);
        alloc_player_stats(player);
        node->player = player;
        node->kind = entry.kind;
        // Linking a fresh empty node at once keeps the chain properly ended even if no further
        // entry is active.
        node->next = alloc_lineup();
        node = node->next;
        ++count;
    }
    if (check && count != league.active_roster_size) show_roster_mismatch(home, league.active_roster_size, count);
    // A wrong count still leaves the loaded players on the list; without `check` this result is
    // the sole sign of it.
    return count == league.active_roster_size ? 1 : 0;
}

void claim_player_data(const IDXENTRY* entry) {
    for (LINEUP* node = loaded_roster; node && node->player; node = node->next) {
        // A claimed node is passed over, so a second claim of the same id and kind needs a second
        // node.
        if (node->slot_number == 0 && node->player->id == entry->id && node->kind == entry->kind) {
            node->slot_number = 1;
            return;
        }
    }
    WINDOW* w = open_window(20, 5, 40, 5, 1);
    print_failure(1, "%s", "Attempt to use a player");
    print_failure(1, "%s", "who has no player data (Inactive?)");
    print_failure(1, "Player: %.20s", entry->name);
    wait_for_enter();
    close_window(w);
    quit_program();
}

PLAYER* player_of_entry(const IDXENTRY* entry) { return entry->player; }

void free_loaded_roster() {
    for (LINEUP* node = loaded_roster; node;) {
        // The link is read first because the node is deleted below.
        LINEUP* next = node->next;
        free_player(node->player);
        delete[] node->scoresheet;
        delete node;
        node = next;
    }
    loaded_roster = nullptr;
}
