/*
 * Converts a team's roster places between IDXENTRY structures and fixed 30-byte records, and
 * searches and updates them in memory. decode_team_index and encode_team_index walk a whole index
 * and leave each record to decode_idx_entry and encode_idx_entry, which share the offsets below.
 * The lookups and daily updates take no array length: they run over the league's roster size, so
 * the caller's array must hold at least that many entries.
 */
#include "common/records/teamindex.h"

#include <algorithm>
#include <cstring>

#include "common/records/codec.h"
#include "common/dialog/help.h"
#include "common/records/league.h"
#include "common/screen/window.h"

namespace {

constexpr std::size_t kind_offset = 20;
constexpr std::size_t id_offset = 21;
// The id takes bytes 21 to 24, and the five day bytes, 25 to 29, end the 30-byte record exactly.
constexpr std::size_t day_offset = 25;  // status, rest, the two workloads, injury

int roster(const LEAGUE& league) { return league.roster_size; }

}  // namespace

std::string entry_name(const IDXENTRY& entry) {
    return std::string(entry.name, strnlen(entry.name, IDX_NAME_SIZE));
}

void decode_idx_entry(std::span<const std::uint8_t, IDX_RECORD_SIZE> record, IDXENTRY& entry) {
    std::memcpy(entry.name, record.data(), IDX_NAME_SIZE);
    // Stopping at index 18 keeps the look at the following byte inside the 20-byte name. A name of
    // "Lee", two blanks and "Jr" is cut at index 3.
    for (std::size_t i = 0; i + 1 < IDX_NAME_SIZE; ++i) {
        if (entry.name[i] == ' ' && entry.name[i + 1] == ' ') {
            std::memset(entry.name + i, 0, IDX_NAME_SIZE - i);
            break;
        }
    }
    // A name padded with a single blank loses it too.
    for (std::size_t n = strnlen(entry.name, IDX_NAME_SIZE); n > 0 && entry.name[n - 1] == ' '; --n)
        entry.name[n - 1] = '\0';
    entry.kind = record[kind_offset];
    entry.id = get_i32(record.data() + id_offset);
    const std::uint8_t* day = record.data() + day_offset;
    entry.status = day[0];
    entry.rest = day[1];
    entry.work_outs = day[2];
    entry.work_games = day[3];
    entry.injury = day[4];
}

std::array<std::uint8_t, IDX_RECORD_SIZE> encode_idx_entry(const IDXENTRY& entry) {
    std::array<std::uint8_t, IDX_RECORD_SIZE> out{};
    std::memcpy(out.data(), entry.name, IDX_NAME_SIZE);
    out[kind_offset] = entry.kind;
    put_i32(out.data() + id_offset, entry.id);
    const std::uint8_t days[] = {entry.status, entry.rest, entry.work_outs, entry.work_games, entry.injury};
    std::memcpy(out.data() + day_offset, days, sizeof days);
    return out;
}

INDEX_READ decode_team_index(std::span<const std::uint8_t> bytes, std::span<IDXENTRY> entries) {
    INDEX_READ read;
    const std::size_t records = bytes.size() / IDX_RECORD_SIZE;
    const std::size_t count = std::min(records, entries.size());
    for (std::size_t i = 0; i < count; ++i)
        decode_idx_entry(bytes.subspan(i * IDX_RECORD_SIZE).first<IDX_RECORD_SIZE>(), entries[i]);
    read.count = static_cast<int>(count);
    // With 65 bytes and three places, two records are filled and the 5 bytes left set `partial`.
    // With one place, 65 exceeds 30, so `more` is set and `partial` stays false.
    read.more = bytes.size() > entries.size() * IDX_RECORD_SIZE;
    read.partial = !read.more && bytes.size() % IDX_RECORD_SIZE != 0;
    return read;
}

std::string partial_index_message(const std::string& abbr) {
    return "*** Index for team " + abbr.substr(0, 3) + " ends in an incomplete entry: ignored";
}

std::vector<std::uint8_t> encode_team_index(std::span<const IDXENTRY> entries) {
    std::vector<std::uint8_t> out;
    out.reserve(entries.size() * IDX_RECORD_SIZE);
    for (const IDXENTRY& e : entries) {
        const auto record = encode_idx_entry(e);
        out.insert(out.end(), record.begin(), record.end());
    }
    return out;
}

// An unfilled place has id 0, so lookup_index_entry given 0 can return such a place; this wrapper
// rules that out.
IDXENTRY* find_index_entry(const LEAGUE& league, IDXENTRY* entries, std::int32_t id) {
    return id == 0 ? nullptr : lookup_index_entry(league, entries, id);
}

IDXENTRY* lookup_index_entry(const LEAGUE& league, IDXENTRY* entries, std::int32_t id) {
    if (!entries) return nullptr;
    for (int i = 0; i < roster(league); ++i)
        if (entries[i].id == id) return &entries[i];
    return nullptr;
}

void mark_in_game(const LEAGUE& league, std::int32_t id, IDXENTRY* entries) {
    if (IDXENTRY* e = lookup_index_entry(league, entries, id)) e->status |= IDX_IN_GAME;
}

void unmark_in_game(const LEAGUE& league, std::int32_t id, IDXENTRY* entries) {
    if (IDXENTRY* e = lookup_index_entry(league, entries, id))
        e->status = static_cast<std::uint8_t>(e->status & ~IDX_IN_GAME);
}

int is_in_game(const LEAGUE& league, std::int32_t id, const IDXENTRY* entries) {
    // The cast only lets the shared lookup be reused; the entry is read, not changed.
    const IDXENTRY* e = lookup_index_entry(league, const_cast<IDXENTRY*>(entries), id);
    return e && (e->status & IDX_IN_GAME) ? 1 : 0;
}

int find_index_by_name(const LEAGUE& league, const char* name, IDXENTRY* entries, int mark) {
    if (!entries || !name) return -1;
    for (int i = 0; i < roster(league); ++i) {
        // Counting the terminator makes the match exact: "Smith" compares 6 bytes, so it does not
        // match "Smithson". A full 20-byte name has no terminator, so only its 20 bytes are
        // compared and a longer search name with the same start matches.
        const std::size_t n = std::min(strnlen(entries[i].name, IDX_NAME_SIZE) + 1, IDX_NAME_SIZE);
        if (std::strncmp(name, entries[i].name, n) != 0) continue;
        if (mark) entries[i].rest = 1;
        return i;
    }
    return -1;
}

PLAYER* find_player_by_name(const LEAGUE& league, const char* name, IDXENTRY* entries, int mark) {
    const int found = find_index_by_name(league, name, entries, mark);
    if (found >= 0) return entries[found].player;
    if (name && name[0]) {
        // With screen output off, open_window returns null and close_window accepts that, while
        // print_failure still writes both lines to the failure log if one is set.
        WINDOW* w = open_window(20, 5, 40, 3, 1);
        print_failure(1, "%s", "***WARNING***");
        print_failure(1, "%s not found in team index", name);
        wait_for_enter();
        close_window(w);
    }
    return nullptr;
}

void pass_team_day(const LEAGUE& league, IDXENTRY* entries, int off_day) {
    if (!entries) return;
    for (int i = 0; i < roster(league); ++i) {
        IDXENTRY& e = entries[i];
        // Each counter stops at 0, since an unsigned byte would otherwise wrap to 255. An injury
        // of 3 reaches 0 after three calls.
        if (e.rest) --e.rest;
        if (e.injury) --e.injury;
        // The workloads survive a playing day and are cleared only by an off day.
        if (off_day) e.work_outs = e.work_games = 0;
    }
}

void clear_day_counters(const LEAGUE& league, IDXENTRY* entries) {
    if (!entries) return;
    for (int i = 0; i < roster(league); ++i) {
        IDXENTRY& e = entries[i];
        e.rest = e.work_outs = e.work_games = e.injury = 0;
    }
}
