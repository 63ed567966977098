/*
 * Runs one step of an at bat: a key or the computer manager's decision becomes an action, and the
 * action opens a menu, asks about quitting or delivers the pitch. The translation has no side
 * effects; handle_at_bat_keys reads the keys and carries the action out. The parts share the game
 * status, where at_bat_continues keeps the same batter up and new_batter calls for the next one.
 */
#include "game/control/atbat_keys.h"

#include "common/records/gamestate.h"
#include "common/dialog/help.h"
#include "common/dialog/prompts.h"
#include "common/input/keys.h"
#include "common/screen/window.h"
#include "game/control/ingame_calls.h"
#include "game/control/pitcher_condition.h"
#include "game/control/playstep.h"
#include "game/engine/atbat.h"
#include "game/engine/dispatch.h"
#include "game/engine/trace.h"

namespace {

// Stands in for the computer's batting decision when the human presses a quit key, so that the
// switch on offense leads to quitting.
constexpr std::int16_t kQuitOffense = 129;

bool is_quit_key(std::int16_t key) { return key == KEY_ESC || key == 'Q' || key == KEY_F10; }

bool is_menu_key(std::int16_t key) { return key == 'D' || key == 'L' || key == 'P' || key == 'O'; }

AtBatAction act_on(std::int16_t key, std::int16_t defense) {
    if (key == 0) return AtBatAction::menu_used;
    if (key == 'O') return AtBatAction::options;
    if (is_quit_key(key)) return AtBatAction::quit;
    switch (key) {
    case 'B': return AtBatAction::batting_menu;
    // The defense menu opens only while no defensive decision has been made; otherwise the key
    // changes nothing.
    case 'D': return defense == 0 ? AtBatAction::defense_menu : AtBatAction::stay;
    case 'L': return AtBatAction::look_menu;
    case 'P': return AtBatAction::pitching_menu;
    case KEY_ENTER: return AtBatAction::pitch;
    default: return AtBatAction::stay;
    }
}

void run_options() {
    // The menu is shown again for as long as it returns 0; the options are saved once, after it is
    // left.
    while (game_options_menu() == 0) {
    }
    if (options_changed) save_game_options();
}

}  // namespace

AtBatAction translate_at_bat_key(std::int16_t offense, std::int16_t defense, std::int16_t key) {
    std::int16_t translated = KEY_ENTER;
    // The computer bats and the human fields. Enter passes through to the computer's decision:
    // with offense 12 it becomes 'B' and opens the batting menu, with 10 it becomes the pitch.
    if (defense == 0 && offense != 0) {
        if (is_quit_key(key)) {
            offense = kQuitOffense;
        } else if (is_menu_key(key)) {
            return AtBatAction::menu_used;
        } else if (key != KEY_ENTER) {
            return AtBatAction::read_again;
        }
    }
    switch (offense) {
    case 0: return act_on(key, defense);
    case 10: translated = KEY_ENTER; break;
    case 12:
    case 13:
    case 14:
    case 20:
    case 21:
    case 30: translated = 'B'; break;
    case kQuitOffense: translated = KEY_F10; break;
    // A decision not listed keeps Enter, so it leads to the pitch as well.
    default: break;
    }
    return act_on(translated, defense);
}

std::int16_t handle_at_bat_keys(std::int16_t offense, std::int16_t defense) {
    std::int16_t key = 0;
    AtBatAction action;
    if (defense == 0 && offense != 0) {
        for (;;) {
            key = read_key(0);
            action = translate_at_bat_key(offense, defense, key);
            if (action != AtBatAction::read_again) break;
        }
        if (action == AtBatAction::menu_used) {
            if (key == 'D') defense_menu();
            else if (key == 'L') look_menu();
            else if (key == 'P') pitching_menu(defense);
            else run_options();
            return 0;
        }
    } else {
        // With both decisions already made no key is read; key stays 0 and the translation does
        // not look at it.
        if (offense == 0) key = read_key(0);
        action = translate_at_bat_key(offense, defense, key);
    }
    switch (action) {
    case AtBatAction::options: run_options(); return 0;
    case AtBatAction::quit: {
        std::int16_t answer = confirm_quit();
        // Set whatever the answer, so the same batter is still up if the game goes on.
        status->at_bat_continues = 1;
        return answer;
    }
    case AtBatAction::batting_menu: return batting_menu(offense);
    case AtBatAction::defense_menu: return defense_menu();
    case AtBatAction::look_menu: return look_menu();
    case AtBatAction::pitching_menu: return pitching_menu(defense);
    case AtBatAction::pitch: return deliver_pitch();
    case AtBatAction::stay: status->at_bat_continues = 1; return 0;
    default: return 0;
    }
}

std::int16_t deliver_pitch() {
    // A pitcher who has to leave throws nothing: the bullpen is signalled and the step ends with
    // the batter still up.
    if (must_remove_pitcher()) {
        signal_bullpen();
        status->at_bat_continues = 1;
        return 0;
    }
    WINDOW* play = open_window(10, 7, 60, 16, 1);
    resolve_at_bat(pitcher_now_pitching, Base[0]);
    narrate_play();
    wait_for_enter();
    if (play) close_window(play);
    show_roll_trace();
    if (status->scoring_decision_pending) show_scoring_decision();
    count_consecutive_reached();
    std::int16_t r = after_play();
    // Fatigue and the next batter are handled only when the game goes on and this at bat is over.
    if (r == 0 && !status->at_bat_continues) {
        check_pitcher_fatigue();
        status->new_batter = 1;
    }
    return r;
}
