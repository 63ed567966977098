// The starting pitcher's records and the batting orders' last preparation.

#include "game/control/startpitcher.h"

#include <cstring>

#include "common/records/gamestate.h"
#include "common/records/league.h"
#include "common/files/optionload.h"
#include "common/files/roster.h"
#include "common/records/teamindex.h"

namespace {

// Sets up a team's starting pitcher and readies its finished batting order. The pitcher gets a
// PITCHER and a LINEUP of his own, both pointing at the same PLAYER. His data is claimed as he is
// made, which is why the later walk around the order passes over position 1.
constexpr std::uint8_t kDefaultEndurance = 4;

std::vector<LINEUP*> own_lineups;

}  // namespace

std::vector<LINEUP*>& starting_pitcher_lineups() { return own_lineups; }

PITCHER* make_starting_pitcher(const LEAGUE& league, IDXENTRY* entry, IDXENTRY* index) {
    mark_in_game(league, entry->id, index);
    if (status) status->fatigue_count = 0;

    PITCHER* pitcher = alloc_pitcher();
    PLAYER* player = player_of_entry(entry);
    pitcher->player = player;
    std::uint8_t endurance = player && player->facts ? player->facts->endurance() : 0;
    pitcher->endurance = endurance != 0 ? endurance : kDefaultEndurance;
    if (current_flags && current_flags->rest_rules() && entry->rest != 0) pitcher->condition = kConditionNoRest;

    LINEUP* own = alloc_lineup();
    own->position = 1;
    own->slot_number = 0;
    own->player = player;
    own_lineups.push_back(own);
    fielders[1] = own;

    pitcher->inning_entered = 1;
    if (player) {
        // The blocks must be switched before the start is booked: gs() is written through pstats
        // and would otherwise land in the block it pointed to before.
        player->stats = player->stats_vs_right;
        player->pstats = player->pstats_vs_right;
        if (player->pstats) player->pstats->gs() = 1;
    }
    claim_player_data(entry);
    return pitcher;
}

void prepare_lineup_for_game(const LEAGUE& league, IDXENTRY* index, LINEUP* order) {
    if (!order) return;
    LINEUP* slot = order;
    // The test comes last so that the first slot is handled too; the walk ends on coming back to
    // it, or at a null link.
    do {
        PLAYER* player = slot->player;
        if (player) {
            if (player->fstats) player->fstats->pos() = slot->position;
            if (slot->position != 1) {
                if (IDXENTRY* entry = find_index_entry(league, index, player->id)) {
                    claim_player_data(entry);
                } else {
                    // Not on the team's roster: the claim reports him.
                    IDXENTRY missing;
                    // This entry lives only for the claim below. The name copy stops at
                    // IDX_NAME_SIZE, so a name that fills its field without a terminator is not
                    // read past its end.
                    missing.id = player->id;
                    missing.kind = slot->kind;
                    if (player->ptext && player->ptext->name)
                        std::memcpy(missing.name, player->ptext->name, strnlen(player->ptext->name, IDX_NAME_SIZE));
                    claim_player_data(&missing);
                }
            }
        }
        slot = slot->next;
    } while (slot && slot != order);
}
