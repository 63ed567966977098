// The league record and its league information file (.LG), the team record
// and its team file (.TM): the records, the reading of the files' bytes
// into them and the files' text as written from them.  The files on disk
// are read and written in leaguefile.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr int MAX_DIVISIONS = 8;
constexpr int MAX_TEAMS_PER_DIVISION = 12;
constexpr int MAX_ROSTER_SIZE = 40;

// A league: names, sizes, division names and team abbreviations.  Texts
// are zero-terminated within their fields.
struct LEAGUE {
    char short_name[9] = {};
    char long_name[31] = {};
    char file_name[9] = {};
    std::uint8_t division_count = 0;
    std::uint8_t teams_per_division = 0;
    std::uint8_t roster_size = 0;
    std::uint8_t active_roster_size = 0;
    char division_names[MAX_DIVISIONS][9] = {};
    char abbreviations[MAX_DIVISIONS][MAX_TEAMS_PER_DIVISION][4] = {};
};
static_assert(sizeof(LEAGUE) == 509);

// A team: the fifteen lines of its team file.
struct TEAM {
    char city[37] = {};
    char manager[32] = {};
    char line3[32] = {};
    char line4[32] = {};
    char line5[32] = {};
    char line6[12] = {};
    char manager_file[10] = {};
    char nickname[32] = {};
    char park[32] = {};
    char lf_wall[32] = {};
    char lf_bleachers[32] = {};
    char cf_wall[32] = {};
    char cf_bleachers[32] = {};
    char rf_wall[32] = {};
    char rf_bleachers[32] = {};
};
static_assert(sizeof(TEAM) == 443);

// One queued injury.
struct INJREC {
    std::uint8_t days = 0;  // injury days plus one
    std::int32_t id = 0;     // the player's id
    INJREC* next = nullptr;
};

// Why a league information file was refused.
enum class LeagueRefusal {
    none,
    ends_early,
    bad_division_count,  // not 1..8
    bad_team_count,      // not 1..12
    bad_roster_size,     // over 40
    bad_short_name,
    bad_abbreviation,
};

struct LEAGUE_READ {
    LeagueRefusal refusal = LeagueRefusal::none;
    int value = 0;       // the refused count
    std::string name;    // the refused name
};

// The message of a league information file that is missing or refused.
extern const char* const league_file_error;  // "**** E1 Error opening league info file ****"

// Reads the bytes of a league information file into the league.  The two
// name lines are read to their line feed, a carriage return before it
// dropped, and their first 8 and 30 characters kept; then the four count
// bytes; then per division its 8-byte name field (cut after a line feed)
// and per team its 3-byte abbreviation (cut at a zero, trailing blanks
// cleared; an empty one is a slot without a team).  A refused file leaves
// the league unchanged.
LEAGUE_READ parse_league_file(std::string_view bytes, LEAGUE& league);

// The line under the error message: the file and the cause.
std::string league_refusal_line(std::string_view file, const LEAGUE_READ& read);

// The file's bytes for the league: the name lines ended by CR LF (crlf) or
// LF, the counts, then each division's name field as held and its teams'
// abbreviations padded with blanks to 3 (an empty slot as three zeros).
std::string format_league_file(const LEAGUE& league, bool crlf);

// The league name from a name the league picker returned: cut at its
// first '.', at most 8 characters, in upper case.  The caller still checks
// it as a name.
std::string picked_league_name(std::string_view picked);

// A line's limit for each team file field: at most its size - 1
// characters (the city at most 31).
std::size_t team_line_limit(int line);  // line 1..15

// The text's lines without their line ends: split at each line feed, a
// carriage return before it dropped, ended by Ctrl-Z.  A last line without
// a line feed counts.
std::vector<std::string> split_text_lines(std::string_view text);

// Fills the team's fields in order from the lines, each cut at its limit;
// fields without a line keep what they held.
void parse_team_lines(const std::vector<std::string>& lines, TEAM& team);

// The team file's text: the fifteen fields, one a line, each ended by
// CR LF (crlf) or LF.
std::string format_team_file(const TEAM& team, bool crlf);
