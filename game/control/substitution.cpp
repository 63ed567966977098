// Substitutions: batting-order primitives, pitchers, pinch hitters and
// pinch runners.

#include "game/control/substitution.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "common/dialog/help.h"
#include "common/files/playerlist.h"
#include "common/files/roster.h"
#include "common/records/gamestate.h"
#include "common/records/league.h"
#include "common/records/posabbr.h"
#include "common/records/recalloc.h"
#include "common/records/teamindex.h"
#include "common/screen/narration.h"
#include "common/screen/window.h"
#include "game/control/ingame_calls.h"
#include "game/control/pitcher_condition.h"
#include "game/control/runner_instruction.h"
#include "game/control/startpitcher.h"
#include "game/engine/fatal.h"
#include "game/engine/scoresheet.h"
#include "game/engine/words.h"

namespace {

// Carries out the substitutions on shared game state: the ring of LINEUP slots that forms a
// batting order, the fielders table, the chain of PITCHER records and the in-game marks of the
// index. A bench player who enters gets a new slot, which replace_lineup_slot links in behind the
// slot he replaces; the old slot stays in the ring with state 1, so searches have to skip it. A
// pitching change takes two steps: bring_in_pitcher leaves fielders[1] empty, and
// place_relief_pitcher or pitcher_into_slot must follow to fill it.
constexpr const char* kModule = "GXSUBST";
constexpr std::int8_t kCatcherDefaultArm = 5;
constexpr int kCatcher = 2;
constexpr int kDesignatedHitter = 10;
constexpr int kPinchHitter = 11;
constexpr int kPinchRunner = 12;
constexpr std::uint8_t kMinExtraInningEndurance = 3;

bool rated_at(const PLAYER* player, int position) {
    const DEFENSE* d = player ? player->defense(position) : nullptr;
    return d && d->rated() != 0;
}

// Only position 2 is touched, and only when the player has no rating there; a rated catcher keeps
// his own arm, and without a fielding block for position 2 nothing is written.
void catcher_default(PLAYER* player, int position) {
    if (position != kCatcher || rated_at(player, kCatcher)) return;
    if (DEFENSE* d = player->defense(kCatcher)) d->arm() = kCatcherDefaultArm;
}

// The entry's own place in the team's index, marked in the game.
IDXENTRY* mark_entry(const LEAGUE& league, IDXENTRY* index, const IDXENTRY* entry) {
    GX_CHECK(entry != nullptr, "entry != NULL", kModule);
    // The lookup comes before the mark, so an id that is not in this index stops the game before
    // anything has been marked.
    IDXENTRY* own = own_index_entry(league, index, entry->id);
    mark_in_game(league, entry->id, index);
    return own;
}

PLAYER* entry_player(const IDXENTRY* entry) {
    PLAYER* player = player_of_entry(entry);
    GX_CHECK(player != nullptr, "entry->player != NULL", kModule);
    return player;
}

LINEUP* new_slot_for(const IDXENTRY* entry, PLAYER* player) {
    LINEUP* slot = alloc_lineup();
    slot->player = player;
    slot->kind = entry ? entry->kind : 0;
    return slot;
}

void redraw_fielding_column() {
    if (screen_output && status) show_lineup_column(status->half == kHalfTop ? 1 : 0);
}

void book_split_by_pitcher_hand(PLAYER* player) {
    const PLAYER* pitcher = pitcher_now_pitching ? pitcher_now_pitching->player : nullptr;
    // Only throws() == 1 selects the split against left-handers; with no pitcher, or a pitcher
    // without facts, the right-handed split is booked.
    const bool left = pitcher && pitcher->facts && pitcher->facts->throws() == 1;
    player->stats = left ? player->stats_vs_left : player->stats_vs_right;
}

int inning() { return status ? status->inning : 0; }

LINEUP* fielding_ring() { return status->half == kHalfTop ? home_batting_ring : road_batting_ring; }

// Once round the ring from `start`: the slot of the player with `id`.
LINEUP* find_slot_of(LINEUP* start, std::int32_t id) {
    // A slot that left still names its player, so state 1 has to be skipped. The walk ends back at
    // the start or at a null link, and not finding the player is fatal.
    LINEUP* slot = start;
    if (slot) do {
            if (slot->player && slot->player->id == id && slot->state != 1) return slot;
            slot = slot->next;
        } while (slot && slot != start);
    engine_fatal("slot != NULL", kModule, __LINE__);
}

// The departing pitcher batted: his slot is on a ring.
LINEUP* batting_slot_of(const PITCHER* pitcher) {
    if (!pitcher || !pitcher->player) return nullptr;
    LINEUP* slot = pitcher->player->slot;
    // A non-null next is the sign that the slot is linked into a batting order; the LINEUP of a
    // pitcher who does not bat has no links. A slot with state 1 no longer counts as his.
    return slot && slot->next && slot->state != 1 ? slot : nullptr;
}

}  // namespace

// Compares the player's order, not the slot number. A substitute inherits the order of the man he
// replaces, so after a change at order 5 two slots in the ring carry a 5, and only the state tells
// which one is live.
LINEUP* find_batting_slot(LINEUP* from, int order) {
    LINEUP* slot = from;
    if (slot) do {
            if (slot->state != 1 && slot->player && slot->player->order == order) return slot;
            slot = slot->next;
        } while (slot && slot != from);
    engine_fatal("slot != NULL", kModule, __LINE__);
}

IDXENTRY* own_index_entry(const LEAGUE& league, IDXENTRY* index, std::int32_t id) {
    IDXENTRY* own = find_index_entry(league, index, id);
    GX_CHECK(own != nullptr, "index entry != NULL", kModule);
    return own;
}

LINEUP* replace_lineup_slot(LINEUP* old_slot, LINEUP* new_slot) {
    GX_CHECK(old_slot != nullptr, "old != NULL", kModule);
    GX_CHECK(new_slot != nullptr, "new != NULL", kModule);
    if (old_slot == new_slot) return new_slot;
    // Linking in a slot that already sits in a ring would overwrite its links while its old
    // neighbours still pointed at it, and the batting order would be broken.
    GX_CHECK(new_slot->next == nullptr && new_slot->prev == nullptr, "new->next == NULL", kModule);
    GX_CHECK(new_slot->player != nullptr, "new->player != NULL", kModule);

    old_slot->state = 1;
    old_slot->position = 0;
    if (const char* sheet = old_slot->scoresheet) {
        const std::size_t length = strnlen(sheet, kScoresheetSize);
        // Each bar that closes a cell gives the new sheet one blank cell, so both sheets stay
        // aligned; a bar followed by '=' does not count. For "K |=2|" the first bar is skipped and
        // the last one counts, which adds a single " |".
        for (std::size_t i = 0; i < length; ++i)
            if (sheet[i] == '|' && (i + 1 >= length || sheet[i + 1] != '=')) append_lineup_scoresheet(new_slot, " |");
    }

    PLAYER* player = new_slot->player;
    // The order comes from the old player; a slot without a player falls back on its slot number.
    player->order = old_slot->player ? old_slot->player->order : old_slot->slot_number;
    new_slot->slot_number = old_slot->slot_number;
    player->on_base_flag = 1;
    new_slot->substitute = 1;
    // The back pointer must name the new slot, since pinch_run and batting_slot_of reach a
    // player's place in the order through it.
    player->slot = new_slot;

    LINEUP* after = old_slot->next;
    // The old slot stays linked with the new one directly behind it. pinch_hit relies on this when
    // it steps from the old batter to next.
    old_slot->next = new_slot;
    new_slot->prev = old_slot;
    new_slot->next = after;
    if (after) after->prev = new_slot;
    return new_slot;
}

void assign_position(LINEUP* slot, int position, int slot_number) {
    GX_CHECK(slot != nullptr && slot->player != nullptr, "slot->player != NULL", kModule);
    slot->position = static_cast<std::uint8_t>(position);
    // Changes the current fielding block in place, which suits a player just entering;
    // move_to_position adds a new block instead, so the earlier position keeps its own figures.
    if (slot->player->fstats) slot->player->fstats->pos() = static_cast<std::uint8_t>(position);
    if (position >= 1 && position < kFielderEntries) fielders[position] = slot;
    slot->slot_number = static_cast<std::uint8_t>(slot_number);
    char mark[16];
    std::snprintf(mark, sizeof mark, "[%s.%d]|", position_abbreviation(position), inning());
    // The mark brings its own closing bar because it overwrites the last character of the sheet. A
    // sheet of " | |" in the 7th ends as " | [..7]|", with the abbreviation before the point, so
    // the number of cells is unchanged.
    replace_last_lineup_scoresheet(slot, mark);
    redraw_fielding_column();
}

void move_to_position(LINEUP* slot, int position) {
    GX_CHECK(slot != nullptr && slot->player != nullptr, "slot->player != NULL", kModule);
    GX_CHECK(position >= 1 && position <= 9, "position <= 9", kModule);
    LINEUP* holder = fielders[position];
    // The man who held the position stays in the batting order with position 0 until a later call
    // gives him another one.
    if (holder && holder != slot) holder->position = 0;
    const int old = slot->position;
    // A designated hitter who moves to the field ends the designated hitter.
    if (old >= 1 && old <= kDesignatedHitter && fielders[old] == slot) fielders[old] = nullptr;
    slot->position = static_cast<std::uint8_t>(position);
    fielders[position] = slot;
    char mark[16];
    std::snprintf(mark, sizeof mark, "|[%s.%d]", position_abbreviation(position), inning());
    replace_last_lineup_scoresheet(slot, mark);

    PLAYER* player = slot->player;
    auto* block = alloc_record<FSTATS>(RecordAlloc::fstats, "Error allocating fielding stats structure",
                                       "Program failure in I1a");
    block->pos() = static_cast<std::uint8_t>(position);
    // The new block goes to the head of the list, so player->fstats is the block of the position
    // now played and the earlier ones follow it.
    block->next = player->fstats;
    player->fstats = block;
    catcher_default(player, position);
}

LINEUP* substitute_player(const LEAGUE& league, IDXENTRY* entry, LINEUP* replaced, int position) {
    GX_CHECK(replaced != nullptr, "replaced != NULL", kModule);
    mark_entry(league, fielding_team_index, entry);
    PLAYER* player = entry_player(entry);
    LINEUP* slot = new_slot_for(entry, player);
    // Both figures start on the split against right-handers, whoever is pitching or batting at the
    // moment.
    player->stats = player->stats_vs_right;
    player->pstats = player->pstats_vs_right;
    claim_player_data(entry);

    LINEUP* holder = position >= 1 && position < kFielderEntries ? fielders[position] : nullptr;
    if (holder && holder != replaced) holder->position = 0;
    // Must be read before replace_lineup_slot, which sets the old position to 0. If the man at 4
    // is replaced by a player for 6, fielders[4] empties, the former holder of 6 drops to position
    // 0, and fielders[6] becomes the new slot.
    const int old = replaced->position;
    if (old >= 1 && old <= 9 && fielders[old] == replaced) fielders[old] = nullptr;

    replace_lineup_slot(replaced, slot);
    // Has to follow replace_lineup_slot, because the mark overwrites the last character of the
    // sheet that call has just filled.
    assign_position(slot, position, replaced->slot_number);
    catcher_default(player, position);
    return slot;
}

void end_designated_hitter(LINEUP* slot) {
    LINEUP* at = slot;
    if (at) do {
            if (at->position == kDesignatedHitter) {
                at->position = 0;
                break;
            }
            at = at->next;
        } while (at && at != slot);
    // Cleared even when the loop found nobody: if the designated hitter himself was replaced,
    // replace_lineup_slot has already set his position to 0, yet the table would still point at
    // his old slot.
    fielders[kDesignatedHitter] = nullptr;
}

void current_pitcher_bats(LINEUP* slot) {
    GX_CHECK(pitcher_now_pitching != nullptr && pitcher_now_pitching->player != nullptr,
             "pitcher_now_pitching->player != NULL", kModule);
    PLAYER* player = pitcher_now_pitching->player;
    LINEUP* own = fielders[1];
    // The pitcher gets a second LINEUP for the batting order; the one he pitched with is not
    // linked into the ring and stays as it is.
    LINEUP* batting = alloc_lineup();
    batting->player = player;
    batting->kind = own ? own->kind : 0;
    replace_lineup_slot(slot, batting);
    // Takes position 1 from his unlinked LINEUP, so that two slots of one player do not both claim
    // the mound. The assign_position below then points fielders[1] at the batting slot.
    if (own && own->player == player && !own->next) own->position = 0;
    assign_position(batting, 1, player->order);
    end_designated_hitter(batting);
}

void pitcher_into_slot(LINEUP* slot, LINEUP* pitcher_lineup) {
    GX_CHECK(pitcher_lineup != nullptr && pitcher_lineup->player != nullptr, "pitcher->player != NULL", kModule);
    // A LINEUP with a next is a fielder already in the order, and replace_lineup_slot would stop
    // the game on it. Only his former table entry is emptied, before assign_position overwrites
    // the position it is found by.
    if (pitcher_lineup->next) {
        const int former = pitcher_lineup->position;
        if (former >= 1 && former < kFielderEntries && fielders[former] == pitcher_lineup) fielders[former] = nullptr;
    } else {
        replace_lineup_slot(slot, pitcher_lineup);
    }
    assign_position(pitcher_lineup, 1, pitcher_lineup->player->order);
    end_designated_hitter(pitcher_lineup);
}

int is_knuckleballer(const PITCHER* pitcher) {
    const CARD* card = pitcher && pitcher->player ? pitcher->player->card : nullptr;
    if (!card) return 0;
    for (int column : {8, 7})
        for (int row = 0; row < kCardRows; ++row) {
            const int value = card->cell(column, row);
            // Dropping the last digit leaves 100 exactly for 100 to 109: 107 - 7 is 100 and
            // matches, while 110 - 0 is 110 and does not.
            if (value - value % 10 == 100) return 1;
        }
    return 0;
}

Endurance relief_endurance(const PLAYER* player, int inning, bool save) {
    Endurance e{0, 0};
    const FACTS* facts = player ? player->facts : nullptr;
    if (!facts) return e;
    // In the first two innings the reliever pitches on his full endurance; a zero there falls
    // through to the save or relief rating.
    if (inning <= 2 && facts->endurance() != 0) {
        e.endurance = facts->endurance();
    } else if (save) {
        e.endurance = facts->save_relief();
        e.save_situation = 1;
    } else {
        e.endurance = facts->relief();
    }
    // The floor applies from the 10th inning on, whichever rating was chosen: a 1 becomes 3, a 5
    // stays 5.
    if (inning > 9) e.endurance = std::max(e.endurance, kMinExtraInningEndurance);
    return e;
}

bool save_opportunity(int lead, int inning, int outs, int runners) {
    // The tests run from loose to strict. The 6th, and the 7th with nobody out, accept any lead; a
    // lead of up to 3 is enough through the 8th and at the start of a later inning. Otherwise the
    // runners widen the limit: in the 9th with one out, a lead of 4 counts with two on (4 <= 2 +
    // 2) but not with one on (4 <= 3).
    if (lead <= 0 || inning <= 5) return false;
    if (inning == 6) return true;
    if (inning == 7 && outs == 0) return true;
    if (lead <= 3 && (inning == 7 || inning == 8 || (inning > 8 && outs == 0))) return true;
    return lead <= 2 + runners;
}

LINEUP* bring_in_pitcher(const LEAGUE& league, IDXENTRY* index, IDXENTRY* entry) {
    GX_CHECK(entry != nullptr, "entry != NULL", kModule);
    GX_CHECK(status != nullptr && pitcher_now_pitching != nullptr, "pitcher_now_pitching != NULL", kModule);
    PITCHER* departing = pitcher_now_pitching;

    LINEUP* slot = nullptr;
    // Asked before mark_entry, which would make a bench player look as if he were already in the
    // game. A player already in must have a live slot in the fielding team's order, or
    // find_slot_of stops the game.
    if (!is_in_game(league, entry->id, index)) {
        mark_entry(league, index, entry);
        PLAYER* player = entry_player(entry);
        claim_player_data(entry);
        slot = new_slot_for(entry, player);
    } else {
        slot = find_slot_of(fielding_ring(), entry->id);
    }
    PLAYER* player = slot->player;
    PITCHER* pitcher = alloc_pitcher();
    pitcher->player = player;

    const PLAYER* batter = current_batter ? current_batter->player : nullptr;
    const int bats = batter && batter->facts ? batter->facts->bats() : 0;
    const bool departing_right = !departing->player || !departing->player->facts || departing->player->facts->throws() == 0;
    // A batter coded 1 is booked against left-handers. One coded 2 is placed by the hand of the
    // departing pitcher: a right-hander leaving means the left split. A departing pitcher without
    // facts counts as right-handed, and no batter gives the right split.
    player->pstats = bats == 1 || (bats == 2 && departing_right) ? player->pstats_vs_left : player->pstats_vs_right;

    status->fatigue_count = 0;
    status->consecutive_reached = 0;
    status->half_walks = 0;
    // Empties the mound at once, so until the new pitcher is placed no slot holds position 1.
    if (LINEUP* mound = fielders[1]) {
        mound->position = 0;
        fielders[1] = nullptr;
    }

    departing->next = pitcher;

    const int in = status->inning;
    // The save test is made only from the 8th inning on, and while the departing pitcher is still
    // the one now pitching.
    const bool save = in > 7 && check_save_situation() != 0;
    const Endurance e = relief_endurance(player, in, save);
    pitcher->endurance = e.endurance;
    pitcher->save_situation = e.save_situation;

    const bool home_fields = status->half == kHalfTop;
    const int fielding_runs = home_fields ? status->home_runs : status->road_runs;
    // The runs of the half being played are kept apart in half_runs and must be added. With the
    // home team at 6, the visitors at 3 and 2 more in this half, the lead is 6 - 5 = 1.
    const int batting_runs = (home_fields ? status->road_runs : status->home_runs) + status->half_runs;
    int runners = 0;
    for (int b = 1; b <= 3; ++b)
        if (Base[b] && Base[b]->player) ++runners;
    pitcher->save_opportunity = save_opportunity(fielding_runs - batting_runs, in, status->outs, runners) ? 1 : 0;

    pitcher->inning_entered = static_cast<std::uint8_t>(in);
    // Set to 1 rather than counted up, so a pitcher who enters twice still has one relief game.
    if (player->pstats) player->pstats->gr() = 1;

    PITCHER*& current = home_fields ? home_current_pitcher : road_current_pitcher;
    const PITCHER* starter = home_fields ? home_starter : road_starter;
    current = pitcher;
    // When the starter leaves before the 6th with a lead, the reliever becomes the pitcher of
    // record; a tie or a deficit leaves the record as it stands.
    if (in < 6 && departing == starter && fielding_runs > batting_runs)
        (home_fields ? status->home_pitcher_of_record : status->road_pitcher_of_record) = player;

    pitcher_now_pitching = pitcher;
    pitcher->knuckleballer = static_cast<std::uint8_t>(is_knuckleballer(pitcher));

    if (current_batter) {
        char mark[16];
        std::snprintf(mark, sizeof mark, "{p.%d}", in);
        append_lineup_scoresheet(current_batter, mark);
    }
    // The runners already on base get the same flag an entering player gets, since a new pitcher
    // now faces them.
    for (int b = 1; b <= 3; ++b)
        if (Base[b] && Base[b]->player) Base[b]->player->on_base_flag = 1;

    WINDOW* window = nullptr;
    if (!screen_output) {
        show_status_pitchers();
    } else {
        window = open_window(5, 4, 70, 1, 1);
        clear_window();
    }
    print_narration_nodelay(0, "Announcing: Now pitching... %s Rating: %d ", player_last_name(player),
                            pitcher->endurance);
    print_script_only(1, "%s", "");
    const int points = compute_current_pitcher_condition();
    // Only points up to 10 are shown as a number; anything above appears as a dash.
    if (points > 10) print_narration_nodelay(0, "%s", " Points: -");
    else print_narration_nodelay(0, " Points: %d", points);
    print_script_only(1, "%s", "");
    // The window exists only with screen output on, so a game without a screen never waits for a
    // key here.
    if (window) {
        wait_for_enter();
        close_window(window);
    }
    return slot;
}

void place_relief_pitcher(PITCHER* old_pitcher, LINEUP* pitcher_lineup) {
    GX_CHECK(pitcher_lineup != nullptr && pitcher_lineup->player != nullptr, "pitcher->player != NULL", kModule);
    // Looked up before any change; it is null when the old pitcher has no live place in the
    // batting order.
    LINEUP* old_slot = batting_slot_of(old_pitcher);
    if (pitcher_lineup->next) {
        // A fielder to the mound: his position must be filled again.
        if (old_slot) old_slot->position = 0;
        // His slot still carries the fielding position he came from, and assign_position below
        // overwrites it with 1, so the table entry has to be cleared first. A man coming in from 7
        // leaves fielders[7] empty.
        const int former = pitcher_lineup->position;
        if (former >= 1 && former < kFielderEntries && fielders[former] == pitcher_lineup) fielders[former] = nullptr;
    } else if (old_slot) {
        replace_lineup_slot(old_slot, pitcher_lineup);
    } else {
        // He bats nowhere (a designated hitter bats for him).
        starting_pitcher_lineups().push_back(pitcher_lineup);
    }
    assign_position(pitcher_lineup, 1, pitcher_lineup->player->order);
}

int pitcher_may_leave(const PITCHER* pitcher) {
    const PLAYER* player = pitcher ? pitcher->player : nullptr;
    if (!player) return 1;
    int batters = 0;
    int outs = 0;
    // Both splits are added because each pitcher's figures may be booked in either one, depending
    // on the batters he has met.
    for (const PSTATS* block : {player->pstats_vs_left, player->pstats_vs_right})
        if (block) {
            batters += block->bf();
            outs += block->outs();
        }
    if (batters > 0) return 1;
    const bool new_inning = status && status->outs == 0 && !(Base[1] && Base[1]->player) &&
                            !(Base[2] && Base[2]->player) && !(Base[3] && Base[3]->player);
    // Covers an out without a batter faced, such as a runner caught stealing: he must stay for the
    // rest of that inning and may leave when the next one opens with the bases empty.
    return outs > 0 && new_inning ? 1 : 0;
}

void pitch_without_rest(LINEUP* brought_in) {
    // Call this after bring_in_pitcher, since the marks go to whoever is pitching now. Without
    // this return, a cancelled change would put them on the pitcher who stayed.
    if (!brought_in || !pitcher_now_pitching) return;
    pitcher_now_pitching->condition = kConditionNoRest;
    pitcher_now_pitching->needs_rest = 1;
}

void pinch_hit(const LEAGUE& league, IDXENTRY* entry, IDXENTRY* index) {
    GX_CHECK(current_batter != nullptr && current_batter->player != nullptr, "current_batter != NULL", kModule);
    mark_entry(league, index, entry);
    PLAYER* player = entry_player(entry);
    LINEUP* slot = new_slot_for(entry, player);
    book_split_by_pitcher_hand(player);
    // Read before replace_lineup_slot sets the old batter's position to 0; afterwards a designated
    // hitter could not be recognised.
    slot->position = current_batter->position == kDesignatedHitter ? kDesignatedHitter : kPinchHitter;

    if (screen_output) {
        WINDOW* window = open_window(5, 4, 70, 1, 1);
        print_window(0, "Attention: %s pinchhitting for %s", player_last_name(player),
                     player_last_name(current_batter->player));
        wait_for_enter();
        close_window(window);
    }
    replace_lineup_slot(current_batter, slot);
    claim_player_data(entry);
    // The new slot sits directly behind the old one, so next is the pinch hitter himself and not
    // the following man in the order.
    current_batter = current_batter->next;
    status->at_bat_continues = 1;
    status->pinch_hitter = 1;
}

LINEUP* pinch_run(const LEAGUE& league, IDXENTRY* entry, IDXENTRY* index, int base) {
    GX_CHECK(base >= 1 && base <= 3, "base <= 3", kModule);
    BASE* on = Base[base];
    GX_CHECK(on != nullptr && on->player != nullptr, "Base[base]->player != NULL", kModule);
    PLAYER* runner = on->player;
    LINEUP* replaced = runner->slot;
    GX_CHECK(replaced != nullptr, "runner->slot != NULL", kModule);

    mark_entry(league, index, entry);
    PLAYER* player = entry_player(entry);
    LINEUP* slot = new_slot_for(entry, player);
    // Taken while the replaced slot still has its position, which the next call clears.
    slot->position = replaced->position == kDesignatedHitter ? kDesignatedHitter : kPinchRunner;

    replace_lineup_slot(replaced, slot);
    append_lineup_scoresheet(slot, "*");
    claim_player_data(entry);

    on->player = player;
    on->pinch_runner = 1;
    // Must come after replace_lineup_slot, which set the flag to 1; the pinch runner takes over
    // the state of the man he runs for.
    player->on_base_flag = runner->on_base_flag;
    // A coached letter belonged to the runner who left.
    on->coached = 0;
    // Runs once the base holds the new player and the coached letter is cleared, so the
    // instruction is set for him and not for the runner who left.
    set_runner_instruction(on);
    book_split_by_pitcher_hand(player);
    return replaced;
}

void announce_pinch_runner(const PLAYER* runner, const PLAYER* replaced, int slot_number) {
    print_narration_nodelay(0, "%s is running for %s in slot %d", player_last_name(runner), player_last_name(replaced),
                            slot_number);
    print_script_only(1, "%s", "");
}

void note_defensive_replacement(const char* new_name, const char* replaced_name, int position) {
    print_script_only(1, "%s replacing %s as %s", new_name, replaced_name, position_word(position));
}
