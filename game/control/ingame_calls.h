// The operations of the in-game events, substitutions, menus and game
// screen panels as the play loop calls them.  Until their modules exist
// an operation that only draws does nothing (as in a silent game) and any
// other stops the game through the engine's fatal path, naming itself.
#pragma once

#include <cstdint>

// Panels of the game screen: nothing to draw yet.
void show_linescore();
void show_batter_box();
std::int16_t show_fielders();
void show_pitcher_at_bat();
void show_pitcher_stat_line();
void show_pitcher_panel();
void show_lineup_column(int side);
void show_status_window();
// The status window's pitcher names and free memory, refreshed in a
// silent game (screen output on for the moment, off again after it).
void show_status_pitchers();

// In-game events.
void force_pitcher_replacement();
std::int16_t complete_defense();
void replace_injured_batter();
void play_caught_stretching();
void injure_players();
void signal_bullpen();
void show_scoring_decision();

// Substitutions and menus of the human manager.
void select_pinch_hitter();
void pinch_run_menu();
std::int16_t intentional_walk();
std::int16_t batting_menu(std::int16_t offense);
std::int16_t defense_menu();
std::int16_t look_menu();
std::int16_t pitching_menu(std::int16_t defense);
std::int16_t game_options_menu();
void save_game_options();
std::int16_t confirm_quit();

// Set by the in-game options screen when an option changed.
extern std::int16_t options_changed;

// A cell of the line-score panel (row 1 road, 2 home) at the end of a game.
void write_line_score_cell(int row, int column, const char* text);
void write_line_score_cell(int row, int column, int runs);  // "%2d"
