// The option records: the series record (series.opt), the environment
// options (environ.opt, see envflags.h) and the game options (baseball.opt,
// the league's BASEBALL.OPT, a team's .OPT).  Converted from and to their
// file bytes field by field; the game options of the three levels merged
// by one fixed rule.  No file is touched here: the loader reads the bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/screen/envflags.h"

using ByteSpan = std::span<const std::uint8_t>;

constexpr std::size_t SERIES_SIZE = 857;
constexpr std::size_t ENVFLAGS_SIZE = 12;
constexpr std::size_t FLAGS_SIZE = 14;

// Limits the environment options are held to when loaded.
constexpr std::int16_t MAX_MESSAGE_DELAY = 1200;
constexpr std::uint8_t MAX_MANAGER_LEVEL = 2;
constexpr std::uint8_t MAX_PRINTER_TYPE = 5;

// The series record: both leagues and teams, the series and the game.
// Text fields are zero-padded and hold no terminator when full.
struct SERIES {
    char home_league[9] = {};
    char home_team[4] = {};
    char road_league[9] = {};
    char road_team[4] = {};
    char series_id[7] = {};
    char game_letter[2] = {};
    std::uint8_t kept[820] = {};  // bytes 35..854: other programs' data, kept as read
    std::int16_t game_counter = 0;
};

// The text fields of the series record, in the record's order.
enum class SeriesField { home_league, home_team, road_league, road_team, series_id, game_letter };

// The field's text: its characters up to the first zero, within the
// field's width (8, 3, 8, 3, 6, 1); the record is not changed.
std::string series_text(const SERIES& series, SeriesField field);

// True when every text field passes the name check of its kind; else
// false with a one-line message naming the field.  A record that fails
// builds no paths.
bool series_usable(const SERIES& series, std::string* message);

// The game options: one byte each.
struct FLAGS {
    std::uint8_t bytes[FLAGS_SIZE] = {};

    bool grass() const { return bytes[1] != 0; }
    bool turf() const { return bytes[2] != 0; }
    std::uint8_t home_speed_min() const { return bytes[4]; }
    std::uint8_t home_speed_max() const { return bytes[5]; }
    std::uint8_t road_speed_min() const { return bytes[6]; }
    std::uint8_t road_speed_max() const { return bytes[7]; }
    std::uint8_t road_third_in() const { return bytes[8]; }
    std::uint8_t home_third_in() const { return bytes[9]; }
    bool injuries() const { return bytes[10] != 0; }
    bool rest_rules() const { return bytes[11] != 0; }
    bool all_relievers() const { return bytes[12] != 0; }
    bool injuries_carry() const { return bytes[13] != 0; }
};
static_assert(sizeof(FLAGS) == FLAGS_SIZE);

// Decoding starts from a zero record, so a short input leaves the rest zero;
// bytes past the record's size are ignored.
SERIES decode_series(ByteSpan bytes);
std::array<std::uint8_t, SERIES_SIZE> encode_series(const SERIES& series);
ENVFLAGS decode_envflags(ByteSpan bytes);
std::array<std::uint8_t, ENVFLAGS_SIZE> encode_envflags(const ENVFLAGS& env);
FLAGS decode_flags(ByteSpan bytes);
std::array<std::uint8_t, FLAGS_SIZE> encode_flags(const FLAGS& flags);

// Holds the message delay to 0..1200, the two manager levels to 0..2 and
// the printer type to 0..5.
void clamp_envflags(ENVFLAGS& env);

// The game options with every default.
FLAGS default_flags();

// The bytes of the option files as the loader found them: nothing for a
// file that did not open.  The suite's baseball.opt counts only when the
// league's BASEBALL.OPT did not open.
struct OPTION_FILES {
    std::optional<std::vector<std::uint8_t>> environ;  // environ.opt
    std::optional<std::vector<std::uint8_t>> team;     // the home team's .OPT
    std::optional<std::vector<std::uint8_t>> league;   // the home league's BASEBALL.OPT
    std::optional<std::vector<std::uint8_t>> suite;    // baseball.opt
};

struct OPTION_RECORDS {
    ENVFLAGS env;
    FLAGS flags;
};

// The environment options (clamped) and the merged game options.  The park
// surface, the runner speeds and the third basemen's thresholds come from
// the team file (else their defaults), every other game option from the
// league's or the suite's file (else 10 = 0, 11 = 1, 12 = 0, 13 = 1).  The
// environment defaults (colour, no script, delay 250) are set only when
// neither environ.opt nor a league or suite file was found.
OPTION_RECORDS merge_option_files(const OPTION_FILES& files);

// The environment options used when environ.opt and the game option files
// are all missing.
void set_environment_defaults(ENVFLAGS& env);
