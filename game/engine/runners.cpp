// Moves, runs and outs of the runners.

#include "game/engine/runners.h"

#include <string>

#include "common/records/gamestate.h"
#include "common/records/player.h"
#include "game/engine/booking.h"
#include "game/engine/die.h"
#include "game/engine/fatal.h"
#include "game/engine/scoresheet.h"
#include "game/engine/table.h"
#include "game/engine/tell.h"

namespace {

constexpr const char* kModule = "GXRUNNER";
constexpr const char* kBaseWords[5] = {"plate", "first", "second", "third", "home"};
constexpr const char* kBaseNames[5] = {"", "first base", "second base", "third base", "home plate"};

// Seasons are stored as the card year less 1875.
constexpr int kSeason1987 = 1987 - 1875;

std::string slashes(int count) { return std::string(count > 0 ? count : 0, '/'); }

PSTATS* pitching_block(PLAYER* pitcher) { return pitcher ? pitcher->pstats : nullptr; }

// Charges the run to the given pitcher, to the catcher now in the field and to the half's counter,
// which rises even when a statistics block is absent.
void earned_run(PLAYER* responsible) {
    if (PSTATS* block = pitching_block(responsible)) ++block->er();
    LINEUP* catcher = fielders[2];
    if (catcher && catcher->player && catcher->player->fstats) ++catcher->player->fstats->cer();
    ++status->half_earned_runs;
}

// The team that bats now: its runs so far, and the other side's.
int batting_total() {
    // The stored totals lack the half in progress: 3 stored, 1 in the half and 1 on this play make
    // 5.
    int stored = status->half == kHalfTop ? status->road_runs : status->home_runs;
    return stored + status->half_runs + status->play_runs;
}
int fielding_total() { return status->half == kHalfTop ? status->home_runs : status->road_runs; }

void home_run_trot(PLAYER* batter) {
    bool late_card = batter && batter->facts && batter->facts->season() >= kSeason1987;
    int k = static_cast<int>(late_card ? d(5) : d(3));
    PLAYER* on_deck = nullptr;
    if (current_batter) {
        // Takes the first following slot whose state is not 1. A null link or the return to the
        // batter ends the search, and on_deck stays null.
        for (LINEUP* slot = current_batter->next; slot && slot != current_batter; slot = slot->next)
            if (slot->state != 1) {
                on_deck = slot->player;
                break;
            }
    }
    switch (k) {
    case 1:
    case 2: tell_cont("%s trots across the plate", player_last_name(batter)); break;
    case 3: tell_cont("%s touches them all", player_last_name(batter)); break;
    case 4:
        tell_cont("the on-deck batter %s greets %s", player_last_name(on_deck), player_last_name(batter));
        tell_cont("they exchange high fives");
        break;
    default: tell_cont("%s greets %s with a forearm bash", player_last_name(on_deck), player_last_name(batter)); break;
    }
}

void move_if_on(int source, int dest, int earned) {
    if (runner_on(source)) move_runner(source, dest, earned);
}

}  // namespace

const char* base_word(int base) { return base >= 0 && base <= 4 ? kBaseWords[base] : ""; }
const char* base_name(int base) { return base >= 1 && base <= 4 ? kBaseNames[base] : ""; }

// Moves one player with all that belongs to him, then empties the source base. Callers move the
// lead runner first, because an occupied destination short of home stops the game.
void move_runner(int source, int dest, int earned) {
    // Done before dest is cut to 4, so the reconstruction gets the full advance. A runner on third
    // with shadow_base 1 and dest 6 comes to 4, which counts as home; after the cut he would come
    // only to 2.
    if (batter_record && batter_record->earned)
        Base[source]->shadow_base = static_cast<std::uint8_t>(Base[source]->shadow_base + earned * (dest - source));
    if (dest > 4) dest = 4;
    if (source == kBaseBatter) {
        if (!earned) Base[0]->earned = 0;
        GX_CHECK(current_batter != nullptr, "Lineup != NULL", kModule);
        PLAYER* batter = Base[0]->player;
        if (dest == 4) {
            // Four bases bring every waiting shadow runner home, unless shadow_outs has reached 3.
            // It comes before score_runner, which may add the batter to the same list.
            advance_shadow_runners(4);
            append_lineup_scoresheet(current_batter, "///\\");
            home_run_trot(batter);
            score_runner(0);
        } else {
            GX_CHECK(Base[dest]->player == nullptr, "Base[dest]->player == NULL", kModule);
            append_lineup_scoresheet(current_batter, slashes(dest - source).c_str());
            BASE* to = Base[dest];
            to->player = batter;
            if (batter) batter->on_base_flag = 1;
            if (status->outs < 3) {
                tell_part(TellKind::cont, 0, "%s is ", player_last_name(batter));
                tell_highlight("SAFE ");
                tell_part(TellKind::nodelay, 1, "at %s", base_name(dest));
            }
            // The player and this flag are set before the call, since set_runner_instruction does
            // nothing for an empty base or a coached runner.
            to->coached = 0;
            call_routine(Routine::set_runner_instruction, dest);
            to->earned = static_cast<std::uint8_t>(earned);
            to->shadow_base = Base[0]->shadow_base;
            to->responsible_pitcher = Base[0]->responsible_pitcher;
            to->pinch_runner = Base[0]->pinch_runner;
            Base[0]->shadow_base = 0;
        }
    } else {
        BASE* from = Base[source];
        GX_CHECK(from->player != nullptr, "Base[source]->player != NULL", kModule);
        if (dest == 4) {
            std::string marks = slashes(dest - source - 1) + "\\";
            append_base_scoresheet(from, marks.c_str());
            tell_part(TellKind::cont, 0, "%s ", player_last_name(from->player));
            tell_highlight("SCORES ");
            tell_part(TellKind::nodelay, 1, "from %s", base_word(source));
            // score_runner reads the player, pitcher, earned and shadow_base from the source base,
            // so clear_base waits until the end.
            score_runner(source);
        } else {
            GX_CHECK(Base[dest]->player == nullptr, "Base[dest]->player == NULL", kModule);
            append_base_scoresheet(from, slashes(dest - source).c_str());
            tell_part(TellKind::cont, 0, "%s goes from ", player_last_name(from->player));
            tell_highlight(base_word(source));
            tell_part(TellKind::nodelay, 1, " to %s", base_word(dest));
            BASE* to = Base[dest];
            to->player = from->player;
            to->instruction = from->instruction;
            to->shadow_base = from->shadow_base;
            to->earned = from->earned;
            to->responsible_pitcher = from->responsible_pitcher;
            to->coached = from->coached;
            to->pinch_runner = from->pinch_runner;
            to->player->on_base_flag = 1;
            from->instruction = 0;
            from->coached = 0;
        }
    }
    clear_base(source);
}

void score_runner(int base) {
    if (status->game_won) return;
    BASE* runner = Base[base];
    if (runner->player && runner->player->stats) ++runner->player->stats->r();
    if (PSTATS* block = pitching_block(runner->responsible_pitcher)) ++block->r();
    ++status->play_runs;

    bool road_bats = status->half == kHalfTop;
    // True when this run breaks a tie: from 3 to 3 the total is now 4. The pitcher responsible for
    // the runner and the batting side's current pitcher become the pitchers of record.
    if (batting_total() == fielding_total() + 1) {
        PITCHER* own = road_bats ? road_current_pitcher : home_current_pitcher;
        PLAYER*& theirs = road_bats ? status->home_pitcher_of_record : status->road_pitcher_of_record;
        PLAYER*& ours = road_bats ? status->road_pitcher_of_record : status->home_pitcher_of_record;
        theirs = runner->responsible_pitcher;
        ours = own ? own->player : nullptr;
    }
    if (batting_total() == fielding_total() && pitcher_now_pitching && pitcher_now_pitching->save_opportunity) {
        // Set to 1 rather than counted up, so a second tie adds nothing.
        if (PSTATS* block = pitching_block(pitcher_now_pitching->player)) block->bs() = 1;
    }
    // From the ninth inning on a home lead ends the scoring at once. Play code 125 is left out, so
    // its remaining runners still count.
    if (status->inning >= 9 && !road_bats && status->play_code != 125 &&
        status->home_runs + status->half_runs + status->play_runs > status->road_runs)
        status->game_won = 1;
    if (status->rbi_allowed) ++status->play_rbi;

    if (errinfo->shadow_outs >= 3) return;
    if (!runner->earned) return;
    if (runner->shadow_base > 3) {
        earned_run(runner->responsible_pitcher);
    } else {
        // The run is in, but in the reconstruction this runner is still on base. He waits with his
        // pitcher in two parallel lists; with shadow_base 2 he needs two more bases to become
        // earned.
        errinfo->shadow_runners.push_back(runner->shadow_base);
        errinfo->shadow_pitchers.push_back(runner->responsible_pitcher);
        errinfo->shadow_count = static_cast<std::uint8_t>(errinfo->shadow_runners.size());
    }
}

void advance_shadow_runners(int bases) {
    if (errinfo->shadow_outs >= 3 || errinfo->shadow_runners.empty()) return;
    // Survivors are packed toward the front; kept never passes i, so no unread entry is
    // overwritten.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < errinfo->shadow_runners.size(); ++i) {
        int at = errinfo->shadow_runners[i] + bases;
        if (at > 3) {
            earned_run(errinfo->shadow_pitchers[i]);
            continue;
        }
        errinfo->shadow_runners[kept] = static_cast<std::uint8_t>(at);
        errinfo->shadow_pitchers[kept] = errinfo->shadow_pitchers[i];
        ++kept;
    }
    errinfo->shadow_runners.resize(kept);
    errinfo->shadow_pitchers.resize(kept);
    errinfo->shadow_count = static_cast<std::uint8_t>(kept);
}

void clear_base(int base) {
    BASE* b = Base[base];
    b->player = nullptr;
    b->instruction = 0;
    b->coached = 0;
    b->shadow_base = 0;
    b->earned = 1;
    b->pinch_runner = 0;
    b->advance_decision = 0;
}

void retire_runner(int base, int fielder) {
    record_out(fielder);
    append_base_scoresheet(Base[base], "#");
    // An unearned runner is not on base in the error-free inning, so his out is taken off there.
    if (!Base[base]->earned) --errinfo->shadow_outs;
    clear_base(base);
}

void retire_runner_on_fielders_choice(int base, int fielder) {
    // Copied before retire_runner, whose clear_base sets earned back to 1. The batter takes over
    // the retired runner's pitcher on every play, but his earned flag only on codes below 104.
    if (status->play_code < 104) Base[0]->earned = Base[base]->earned;
    Base[0]->responsible_pitcher = Base[base]->responsible_pitcher;
    retire_runner(base, fielder);
    // For an unearned runner on a code below 104 this cancels the subtraction made in
    // retire_runner.
    if (!Base[0]->earned) ++errinfo->shadow_outs;
}

void advance_runners_one_base(int earned) {
    if (status->outs >= 3) return;
    // The waiting list moves before the real runners. One who scores below may join it with this
    // advance already in his shadow_base, and would otherwise get it twice.
    if (earned) advance_shadow_runners(1);
    move_if_on(3, 4, earned);
    move_if_on(2, 3, earned);
    move_if_on(1, 2, earned);
}

void advance_runners_two_bases(int earned) {
    if (status->outs >= 3) return;
    if (earned) advance_shadow_runners(2);
    move_if_on(3, 5, earned);
    move_if_on(2, 4, earned);
    move_if_on(1, 3, earned);
}

void advance_runners_three_bases(int earned) {
    if (earned) advance_shadow_runners(3);
    move_if_on(3, 6, earned);
    move_if_on(2, 5, earned);
    move_if_on(1, 4, earned);
}

// With first and second occupied everyone moves up, a runner on third included. Otherwise only a
// runner on first moves, and the shadow runners stay.
void force_runners_ahead(int earned) {
    if (runner_on(1) && runner_on(2)) advance_runners_one_base(earned);
    else move_if_on(1, 2, earned);
}

void advance_runners_on_ground_out(int earned) {
    if (runner_on(3) && ((runner_on(1) && runner_on(2)) || Base[3]->instruction != 'C')) move_runner(3, 4, earned);
    // By now third is empty whenever first and second are occupied, since loaded bases have just
    // sent that runner home. With runners on second and third only, a 'C' on third holds both of
    // them.
    if (runner_on(2) && (runner_on(1) || (!runner_on(3) && Base[2]->instruction != 'C'))) move_runner(2, 3, earned);
    move_if_on(1, 2, earned);
}
