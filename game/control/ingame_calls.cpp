/*
 * Gives the play loop something to call for each panel, event and menu. The drawing functions
 * return at once, and those that return a value return 0. The other operations run into missing(),
 * which hands its condition text to engine_fatal and does not come back, so a caller cannot go on
 * as if a substitution or menu choice had been made.
 */
#include "game/control/ingame_calls.h"

#include "common/screen/window.h"
#include "game/engine/fatal.h"

namespace {

// Being [[noreturn]], it lets the functions below that promise a std::int16_t end without a return
// statement. __LINE__ is expanded at the call, so the number names the operation and not this
// helper.
[[noreturn]] void missing(const char* condition, int line) { engine_fatal(condition, "GXPLAY", line); }

}  // namespace

std::int16_t options_changed = 0;

void show_linescore() {}
void show_batter_box() {}
std::int16_t show_fielders() { return 0; }
void show_pitcher_at_bat() {}
void show_pitcher_stat_line() {}
void show_pitcher_panel() {}
void show_lineup_column(int) {}
void show_status_window() {}
// The old value is put back instead of a plain 0, so a caller that already had output on keeps it.
void show_status_pitchers() {
    const std::int16_t was = screen_output;
    screen_output = 1;
    screen_output = was;
}

void force_pitcher_replacement() { missing("force_pitcher_replacement != NULL", __LINE__); }
std::int16_t complete_defense() { missing("complete_defense != NULL", __LINE__); }
void replace_injured_batter() { missing("replace_injured_batter != NULL", __LINE__); }
void play_caught_stretching() { missing("play_caught_stretching != NULL", __LINE__); }
void injure_players() { missing("injure_players != NULL", __LINE__); }
void signal_bullpen() { missing("signal_bullpen != NULL", __LINE__); }
void show_scoring_decision() { missing("show_scoring_decision != NULL", __LINE__); }

// bring_up_next_batter passes a league and a team index, so its call goes to a different overload
// than this one.
void select_pinch_hitter() { missing("select_pinch_hitter != NULL", __LINE__); }
void pinch_run_menu() { missing("pinch_run_menu != NULL", __LINE__); }
std::int16_t intentional_walk() { missing("intentional_walk != NULL", __LINE__); }
std::int16_t batting_menu(std::int16_t) { missing("batting_menu != NULL", __LINE__); }
std::int16_t defense_menu() { missing("defense_menu != NULL", __LINE__); }
std::int16_t look_menu() { missing("look_menu != NULL", __LINE__); }
std::int16_t pitching_menu(std::int16_t) { missing("pitching_menu != NULL", __LINE__); }
std::int16_t game_options_menu() { missing("game_options_menu != NULL", __LINE__); }
void save_game_options() { missing("save_game_options != NULL", __LINE__); }
std::int16_t confirm_quit() { missing("confirm_quit != NULL", __LINE__); }

void write_line_score_cell(int, int, const char*) {}
void write_line_score_cell(int, int, int) {}
