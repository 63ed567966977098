// Player data file records: decoding, encoding, loading and writing.

#include "common/files/playerfile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "common/dialog/help.h"
#include "common/records/player.h"
#include "common/records/recalloc.h"
#include "common/records/teamindex.h"
#include "common/screen/window.h"

namespace {

constexpr const char* kTerminating = "Terminating program";

// A zero-filled text buffer, or the failure path.
char* alloc_text(std::size_t size, const char* message) {
    // The empty parentheses zero the buffer, so text copied in without a terminator still ends in
    // a zero as long as it leaves a byte free.
    char* text = new (std::nothrow) char[size]();
    if (!text) record_alloc_failure(message, kTerminating);
    return text;
}

// The field's own array size sets the copy length, so each sub-record has to match its slot in the
// layout: CARD starts at 97 and takes 320 bytes, ending at 417, where MLSTATS begins.
template <std::size_t N>
void take_bytes(std::uint8_t (&field)[N], PlayerRecord record, std::size_t offset) {
    std::memcpy(field, record.data() + offset, N);
}

template <std::size_t N>
void put_bytes(const std::uint8_t (&field)[N], std::span<std::uint8_t, kPlayerRecordSize> record,
               std::size_t offset) {
    std::memcpy(record.data() + offset, field, N);
}

bool chart_holds_pinch_single(const CARD& card) {
    for (int column = 1; column <= 6; ++column)
        for (int row = 0; row < kCardRows; ++row)
            if (card.cell(column, row) == kPinchSingleCell) return true;
    return false;
}

// A record that cannot be read whole is never loaded: the program ends.
[[noreturn]] void record_unreadable(const IDXENTRY& entry) {
    print_failure(1, "%s", "**** Error reading player data file ****");
    print_failure(1, "Player: %.20s   Id: %ld", entry.name, static_cast<long>(entry.id));
    wait_for_enter();
    // This must not return: the function is declared noreturn, and load_player would go on to
    // decode a buffer that was never filled.
    quit_program();
}

}  // namespace

void decode_player_record(PlayerRecord record, PLAYER& player) {
    take_bytes(player.facts->bytes, record, kRecordFacts);
    for (int pos = 0; pos < kDefensePositions; ++pos)
        take_bytes(player.defenses[pos]->bytes, record, kRecordDefense + 6 * static_cast<std::size_t>(pos));
    take_bytes(player.card->bytes, record, kRecordCard);
    // Needs both the facts and the card in place: set any earlier, the flag would be overwritten
    // by the facts copy. It is only ever set here, so a flag already in the record survives a
    // chart without the cell.
    if (chart_holds_pinch_single(*player.card)) player.facts->pinch_single() = 1;
    take_bytes(player.mlstats->bytes, record, kRecordMlstats);
    take_bytes(player.mlpstats->bytes, record, kRecordMlpstats);
}

// The chart is not looked at again, so a record decoded and written back can differ from its
// source in FACTS byte 31.
void encode_player_record(const PLAYER& player, std::span<std::uint8_t, kPlayerRecordSize> record) {
    put_bytes(player.facts->bytes, record, kRecordFacts);
    for (int pos = 0; pos < kDefensePositions; ++pos)
        put_bytes(player.defenses[pos]->bytes, record, kRecordDefense + 6 * static_cast<std::size_t>(pos));
    put_bytes(player.card->bytes, record, kRecordCard);
    put_bytes(player.mlstats->bytes, record, kRecordMlstats);
    put_bytes(player.mlpstats->bytes, record, kRecordMlpstats);
}

platform::BinaryFile open_player_file(std::string_view dos_path) {
    platform::BinaryFile file;
    if (!dos_path.empty()) file = platform::BinaryFile::open(dos_path, platform::FileMode::read);
    if (!file) {
        print_failure(1, "%s", "**** Error opening player data file **** ");
        wait_for_enter();
        quit_program();
    }
    return file;
}

PLAYER* load_player(IDXENTRY* entry, platform::BinaryFile& file) {
    std::uint8_t record[kPlayerRecordSize];
    // The tests run in order, so a negative id never reaches seek. An id with fewer than 459 bytes
    // after it in the file fails at the exact read.
    if (entry->id < 0 || !file.seek(entry->id) || !file.read_exact(record, sizeof record))
        record_unreadable(*entry);

    PLAYER* player = alloc_player();
    entry->player = player;
    decode_player_record(PlayerRecord(record), *player);

    char* name = alloc_text(kNameSize, "Failure to allocate space for name");
    // The index name may fill its field with no terminator, so the length is bounded by the field
    // size.
    const std::size_t length = strnlen(entry->name, IDX_NAME_SIZE);
    std::memcpy(name, entry->name, length);
    player->ptext->name = name;
    player->ptext->last_name = extract_last_name(player);

    player->ptext->mlteam = alloc_text(kMlteamSize, "Failure to allocate space for mlteam");
    format_mlteam(*player->facts, player->ptext->mlteam);

    player->id = entry->id;
    return player;
}

bool player_file_bytes(std::span<const PLAYER* const> players, std::string& bytes, std::string& error) {
    // A sorted copy leaves the caller's order alone and lets one comparison with the end of the
    // bytes so far catch any overlap.
    std::vector<const PLAYER*> order(players.begin(), players.end());
    std::sort(order.begin(), order.end(), [](const PLAYER* a, const PLAYER* b) { return a->id < b->id; });
    bytes.clear();
    for (const PLAYER* player : order) {
        char text[80];
        if (player->id < 0) {
            std::snprintf(text, sizeof text, "player id %ld is negative", static_cast<long>(player->id));
            error = text;
            return false;
        }
        const auto at = static_cast<std::size_t>(player->id);
        // The size is the end of the record before. After a record at 0 it is 459, so id 459 is
        // accepted while 458, or a second 0, is refused.
        if (at < bytes.size()) {
            std::snprintf(text, sizeof text, "player id %ld overlaps the record before it",
                          static_cast<long>(player->id));
            error = text;
            return false;
        }
        // Fills the gap up to this id with zeros: after a record at 0, id 918 leaves 459 zero
        // bytes between the two.
        bytes.resize(at, '\0');
        std::uint8_t record[kPlayerRecordSize];
        encode_player_record(*player, std::span<std::uint8_t, kPlayerRecordSize>(record));
        bytes.append(reinterpret_cast<const char*>(record), sizeof record);
    }
    return true;
}

platform::FileResult write_player_file(std::string_view dos_path, std::span<const PLAYER* const> players) {
    std::string bytes;
    std::string error;
    // The bytes are built whole in memory first, so a refused set of players leaves the file on
    // disk untouched.
    if (!player_file_bytes(players, bytes, error)) return {false, error};
    return platform::atomic_replace(dos_path, bytes);
}
