// The game's seed, the switches the start reads and the seed file.

#include <cctype>
#include <cstdio>
#include <cstring>

#include "common/records/options.h"
#include "common/input/parseint.h"
#include "game/control/gamestart.h"

START_OPTIONS start_options;

namespace {

constexpr std::uint64_t kSeedSpan = 65767;
constexpr std::uint64_t kDrawRange = 32768;

// The number after a switch at argv[i]; the index moves onto it.
const char* take_number(int argc, char** argv, int& i) {
    // With nothing left the index stays put and null is returned, which parse_seed turns into 0.
    if (i + 1 >= argc) return nullptr;
    return argv[++i];
}

}  // namespace

// For example "+12x" gives 12, "70000" gives 65535, and "-5" as well as null gives 0.
std::uint16_t parse_seed(const char* text) {
    if (!text) return 0;
    while (std::isspace(static_cast<unsigned char>(*text))) ++text;
    bool negative = *text == '-';
    if (*text == '+' || *text == '-') ++text;
    // The digit loop stops once the value passes 65535, so it never exceeds 655359 and cannot
    // overflow a long however many digits follow.
    long value = 0;
    while (std::isdigit(static_cast<unsigned char>(*text)) && value <= 65535) value = value * 10 + (*text++ - '0');
    if (negative) return 0;
    return static_cast<std::uint16_t>(value > 65535 ? 65535 : value);
}

START_OPTIONS read_start_switches(int argc, char** argv) {
    START_OPTIONS o;
    for (int i = 1; i < argc; ++i) {
        // One scan from the left: the argument a number switch takes is its
        // number whatever it reads, and is never a switch itself.
        const char* arg = argv[i];
        if (std::strcmp(arg, "/mono") == 0) {
            o.mono = true;
        } else if (std::strcmp(arg, "/script") == 0) {
            o.script = true;
        } else if (std::strcmp(arg, "/seed") == 0) {
            // Set even when the number is missing, so a bare "/seed" at the end plays with seed 0
            // instead of drawing one.
            o.seed_given = true;
            o.seed = parse_seed(take_number(argc, argv, i));
        } else if (std::strcmp(arg, "/home") == 0) {
            o.home_game = parse_int(take_number(argc, argv, i));
        } else if (std::strcmp(arg, "/road") == 0) {
            o.road_game = parse_int(take_number(argc, argv, i));
        } else if (std::strcmp(arg, "/homerest") == 0) {
            o.home_rest = parse_int(take_number(argc, argv, i));
        } else if (std::strcmp(arg, "/roadrest") == 0) {
            o.road_rest = parse_int(take_number(argc, argv, i));
        }
    }
    return o;
}

// The product is formed in 64 bits because 32767 * 65767 is 2154987289, too large for a 32-bit
// int. A draw of 0 gives 1, and 16384 gives 1 + 32883 = 32884.
std::uint16_t seed_from_draw(int r) {
    return static_cast<std::uint16_t>(1 + static_cast<std::uint64_t>(r) * kSeedSpan / kDrawRange);
}

std::string seed_file_text(unsigned seed, const std::string& date, std::int16_t home_game, std::int16_t road_game,
                           const SERIES& series) {
    const std::string home_team = series_text(series, SeriesField::home_team);
    const std::string home_league = series_text(series, SeriesField::home_league);
    const std::string road_team = series_text(series, SeriesField::road_team);
    const std::string road_league = series_text(series, SeriesField::road_league);
    // Apart from the date the text needs at most 103 characters and a terminator, because the
    // precisions cut the team names to 3 and the league names to 8; 128 spare bytes therefore
    // suffice.
    std::string text(date.size() + 128, '\0');
    int n = std::snprintf(text.data(), text.size(),
                          "%u -- %s Home Game #%d  Road Game #%d\nHome Team: %3.3s (%8.8s) Road Team: %3.3s (%8.8s)", seed, date.c_str(), home_game, road_game,
                          home_team.c_str(), home_league.c_str(), road_team.c_str(), road_league.c_str());
    // Cuts the unused zero bytes off the buffer; a formatting error gives an empty text.
    text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return text;
}
