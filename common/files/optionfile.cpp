/*
 * Moves the option records between disk and memory. Reads go through read_option_file, which hands
 * back raw bytes for a decoder or the merge, and writes go through write_record, which takes the
 * fixed-size array an encoder returns. A file that does not open comes back as nullopt, not as
 * defaults, so callers can tell it from a short one.
 */
#include "common/files/optionfile.h"

#include "common/files/filebytes.h"

const char* const environ_file_name = "environ.opt";
const char* const series_file_name = "series.opt";
const char* const suite_flags_name = "baseball.opt";

namespace {

template <std::size_t N>
platform::FileResult write_record(std::string_view dos_path, const std::array<std::uint8_t, N>& bytes) {
    return write_file_bytes(dos_path, std::string_view(reinterpret_cast<const char*>(bytes.data()), N));
}

}  // namespace

std::optional<std::vector<std::uint8_t>> read_option_file(std::string_view dos_path, std::size_t size) {
    const std::optional<std::string> bytes = read_file_bytes(dos_path, size);
    if (!bytes) return std::nullopt;
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

std::optional<SERIES> read_series_file() {
    const auto bytes = read_option_file(series_file_name, SERIES_SIZE);
    if (!bytes) return std::nullopt;
    return decode_series(*bytes);
}

OPTION_FILES read_option_files(const LEAGUEPATHS& home_league, const TEAMPATHS& home_team) {
    OPTION_FILES files;
    files.team = read_option_file(home_team.opt, FLAGS_SIZE);
    files.league = read_option_file(home_league.opt, FLAGS_SIZE);
    // baseball.opt stands in for the whole league file: a league file that opens but is short
    // still keeps it from being read.
    if (!files.league) files.suite = read_option_file(suite_flags_name, FLAGS_SIZE);
    return files;
}

platform::FileResult write_series_file(const SERIES& series) {
    return write_record(series_file_name, encode_series(series));
}

platform::FileResult write_envflags_file(const ENVFLAGS& env) {
    return write_record(environ_file_name, encode_envflags(env));
}

platform::FileResult write_flags_file(std::string_view dos_path, const FLAGS& flags) {
    return write_record(dos_path, encode_flags(flags));
}
