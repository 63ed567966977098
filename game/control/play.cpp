// One step of the play loop.

#include "game/control/play.h"

#include "common/screen/envflags.h"
#include "common/records/gamestate.h"
#include "common/dialog/help.h"
#include "common/screen/window.h"
#include "game/control/atbat_keys.h"
#include "game/control/halfinning.h"
#include "game/control/ingame_calls.h"
#include "game/control/pitcher_condition.h"
#include "game/control/playstep.h"
#include "game/engine/manager_iface.h"

namespace {

constexpr std::int16_t kHelpAtBat = 8;

// Null means that no record has been seen yet; the next step then adopts the current one without a
// report.
STATUS* remembered_status = nullptr;

// Compares only the address of the record, not its contents. Output is forced on so that the
// notice is seen even in a silent game, and the old setting comes back afterwards.
void check_status_reference() {
    if (remembered_status == nullptr) {
        remembered_status = status;
        return;
    }
    if (remembered_status == status) return;
    const std::int16_t was_on = screen_output;
    screen_output = 1;
    std::uint8_t manager = 0;
    // Byte 8 of envflags is 0 while the notice is up and gets its value back at the end.
    if (envflags) {
        manager = envflags->bytes[8];
        envflags->bytes[8] = 0;
    }
    WINDOW* box = open_window(10, 4, 60, 4, 1);
    print_failure(1, "%s", "Status Problem");
    print_failure(1, "%s", "Check previous die roll and base situation");
    print_failure(1, "%s", "and Please call Korvanel");
    print_failure(0, "%s", "Game will probably not finish correctly");
    wait_for_enter();
    if (box) close_window(box);
    // Adopting the new record makes the notice appear once per change instead of on every step.
    remembered_status = status;
    screen_output = was_on;
    if (envflags) envflags->bytes[8] = manager;
}

// Codes without a name here give an empty text, so the advice window then opens with a blank line.
const char* recommendation(std::int16_t offense) {
    switch (offense) {
    case 12: return "Steal Second";
    case 13: return "Steal Third";
    case 14: return "Steal Home";
    case 20: return "Sacrifice";
    case 21: return "Squeeze";
    case 30: return "Hit & Run";
    default: return "";
    }
}

}  // namespace

// Must run before a new game uses another STATUS record, or the first step would report the change
// as a problem.
void forget_status_reference() { remembered_status = nullptr; }

// Settles whatever could stop play (side change, pitcher, defense, batter, runners) before it asks
// for decisions, then plays the at-bat. A result other than 0 comes either from the end of the
// game or from the at-bat keys.
std::int16_t run_play_step() {
    check_status_reference();
    help_context = kHelpAtBat;
    // The third out is handled at the start of the step after it, once after_play has finished its
    // bookkeeping for the old half.
    if (status->outs > 2) {
        std::int16_t over = end_half_inning();
        if (over) return over;
        // The leadoff batter is brought up early so that the defensive substitutions are made with
        // him in place. Setting at_bat_continues makes the second bring_up_next_batter below step
        // back and land on him again instead of skipping to the second batter.
        if (decision->fielding_mode != 0) {
            bring_up_next_batter();
            status->at_bat_continues = 1;
            am_make_defensive_substitutions();
        }
        if (screen_output && computer_decides_both_sides()) wait_for_enter();
    }
    while (show_pitcher_status(0)) force_pitcher_replacement();
    if (fielding_slot_without_position()) {
        complete_defense();
        // Called again for its panel and notices, since the defense has just changed; the result
        // is not used.
        show_pitcher_status(0);
    }
    bring_up_next_batter();
    while (current_batter->injured) replace_injured_batter();
    reset_for_new_batter();
    replace_disabled_runners();
    show_runner_panels();
    show_fielders();
    if (screen_output && computer_decides_both_sides()) wait_for_enter();

    std::int16_t offense = 10;
    std::int16_t defense = 0;
    // Codes 40 and 50 send both managers round again. In batting mode 1 the second round turns
    // them into 10 without asking, so the loop ends there; in the higher modes the manager is
    // asked until he gives another code.
    do {
        switch (decision->fielding_mode) {
        case 0: defense = 0; break;
        // In mode 1 the manager is still called, but his answer is dropped, so the defense stays
        // 0.
        case 1: am_get_defensive_decision(); defense = 0; break;
        default: defense = am_get_defensive_decision(); break;
        }
        switch (decision->batting_mode) {
        case 0: offense = 0; break;
        case 1: offense = offense == 40 || offense == 50 ? 10 : am_get_offensive_decision(); break;
        default: offense = am_get_offensive_decision(); break;
        }
        // Mode 1 only advises: the play is named in a window, and the code is set to 0 after the
        // loop so that handle_at_bat_keys does not carry it out by itself.
        if (decision->batting_mode == 1 && offense != 0 && offense != 10 && offense != 40 && offense != 50) {
            WINDOW* box = open_window(10, 3, 60, 1, 1);
            print_window(0, "%s", recommendation(offense));
            wait_for_enter();
            if (box) close_window(box);
        }
    } while (offense == 40 || offense == 50);
    if (decision->batting_mode == 1) offense = 0;

    std::int16_t result = 0;
    // Defense code 1 replaces the at-bat, and the step returns 0.
    if (defense == 1) {
        intentional_walk();
    } else {
        result = handle_at_bat_keys(offense, defense);
        // The marks are cleared after the redraw so that it happens once. The call with 1
        // refreshes the pitcher panel without forcing a change.
        if (screen_output && (status->range_play_marks[0] || status->range_play_marks[1])) {
            show_fielders();
            show_pitcher_status(1);
            status->range_play_marks[0] = 0;
            status->range_play_marks[1] = 0;
        }
    }
    return result;
}

