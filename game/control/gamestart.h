// The game start: the switches the start reads, the data load with its
// safety questions, the seed and its file, the starting pitchers and
// batting orders, the welcome and the raised game counter.  `start_game`
// itself is declared with the game's other calls in play.h.
#pragma once

#include <cstdint>
#include <string>

struct IDXENTRY;
struct LEAGUE;
struct SERIES;

// The start's switches; the computer manager reads the game numbers and
// rest counts when it picks its starter.
struct START_OPTIONS {
    bool mono = false;     // "/mono"
    bool script = false;   // "/script"
    bool seed_given = false;
    std::uint16_t seed = 0;            // "/seed" n
    std::int16_t home_game = -1;       // "/home" n
    std::int16_t road_game = -1;       // "/road" n
    std::int16_t home_rest = 1;        // "/homerest" n
    std::int16_t road_rest = 1;        // "/roadrest" n
};

extern START_OPTIONS start_options;

// Reads the seven switches in one scan from the left; a switch that takes
// a number takes the next argument as that number (none: 0), and the
// argument taken is not read as a switch.  Other arguments are ignored.
START_OPTIONS read_start_switches(int argc, char** argv);

// "/seed" takes 0..65535: leading blanks, a sign, digits; held to that
// range, 0 for no number.
std::uint16_t parse_seed(const char* text);

// The seed drawn from the generator's value r (0..32767).
std::uint16_t seed_from_draw(int r);

// The text of seed.gxg.
std::string seed_file_text(unsigned seed, const std::string& date, std::int16_t home_game, std::int16_t road_game,
                           const SERIES& series);

// `/mono` and `/script` over the environment options just loaded.
void apply_start_overrides();

// load_option_files, then the overrides and the runner thresholds of the
// merged game options; false when the current directory or a name of the
// series record cannot be used.
bool load_start_options();
// For that case: a box naming what cannot be used, the Enter wait, then
// the quit hook.  Nothing is created or deleted.
[[noreturn]] void refuse_start_options();

// The game's parts of the engine: its fatal hook (the game's assertion
// stop) and the entries of the engine table whose routines the game has.
// The other entries stay as they are.
void wire_engine();

// Closes the play-by-play script the start opened.
void close_script_file();

// Steps of the start, each usable alone.
void load_game_data();
void check_stat_file_left();
void show_title();
void disable_injured_players(IDXENTRY* index, const LEAGUE& league);
