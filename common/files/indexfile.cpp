/*
 * Loads and saves a team's index as an array of entries, sized by the league's roster when loaded
 * whole or saved. Both ways of loading go through read_index, which fetches the raw bytes and has
 * decode_team_index fill the caller's entries. Saving runs the other way, through
 * encode_team_index and an atomic replacement of the file.
 */
#include "common/files/indexfile.h"

#include "common/files/filebytes.h"
#include "common/records/recalloc.h"
#include "common/screen/window.h"

namespace {

void show_index_error(const TEAMPATHS& paths) {
    print_failure(1, "*** Error opening index for team: %.3s", paths.abbr.c_str());
}

// Reads the index into the places; nothing when the file does not open.
std::optional<INDEX_READ> read_index(std::span<IDXENTRY> entries, const TEAMPATHS& paths) {
    // One byte past the places shows that the file holds more.
    const std::optional<std::string> bytes = read_file_bytes(paths.idx, entries.size() * IDX_RECORD_SIZE + 1);
    if (!bytes) return std::nullopt;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    const INDEX_READ read = decode_team_index(std::span(data, bytes->size()), entries);
    // A partial index is reported but not refused: the result is still returned, so callers treat
    // the read as done.
    if (read.partial) print_failure(1, "%s", partial_index_message(paths.abbr).c_str());
    return read;
}

}  // namespace

IDXENTRY* load_team_index(const LEAGUE& league, const TEAMPATHS& paths) {
    auto* entries = alloc_record_array<IDXENTRY>(RecordAlloc::team_index, league.roster_size,
                                                 "Failure to allocate index in I8", "Program terminating");
    // The array is returned even when the file did not open, so the caller has to free it in
    // either case.
    if (!read_index(std::span(entries, league.roster_size), paths)) show_index_error(paths);
    return entries;
}

void free_team_index(IDXENTRY* entries) { delete[] entries; }

// A file that does not open is not reported here, unlike in load_team_index.
int read_team_index(std::span<IDXENTRY> entries, const TEAMPATHS& paths) {
    const std::optional<INDEX_READ> read = read_index(entries, paths);
    return read ? read->count : 0;
}

bool save_team_index(const IDXENTRY* entries, const TEAMPATHS& paths, const LEAGUE& league) {
    if (!entries) return false;
    const std::vector<std::uint8_t> bytes = encode_team_index(std::span(entries, league.roster_size));
    const platform::FileResult written =
        write_file_bytes(paths.idx, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (written) return true;
    show_index_error(paths);
    print_failure(1, "%s", written.error.c_str());
    return false;
}
