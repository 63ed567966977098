// The stream handle, the record head and the record writers.

#include <cstring>
#include <string>

#include "common/files/optionload.h"
#include "common/files/statstream.h"

namespace {

// Turns game results into typed records and writes them to a stream that is borrowed, not owned. A
// caller sets the stream and makes a head whose letter is still 0; each writer then copies that
// head into a block, sets the record's letter and writes the block whole. Player blocks keep the
// stamp, and the pitching writer later reads it back to avoid writing a pitcher twice.
platform::BinaryFile* stream = nullptr;

bool write_bytes(const void* data, std::size_t size) { return stream && stream->write(data, size); }

// Copies the head into a block's front and sets its letter.
void stamp(std::uint8_t* block, const STATHEAD& head, std::uint8_t letter) {
    std::memcpy(block, head.bytes, kStatHeadSize);
    // Must follow the copy, which overwrites byte 1 with the head's own letter.
    block[1] = letter;
}

std::uint8_t injury_letter(const PLAYER* player) {
    return player && player->facts ? player->facts->injury_letter() : 0;
}

// The needs-rest note of a pitcher's game note: he must rest, or he is the
// last pitcher of his side, did not start, pitched in a save situation and
// has the "B" mark on his save relief figure or no such figure at all.
std::uint8_t needs_rest_note(const PITCHER& pitcher) {
    if (pitcher.needs_rest) return 1;
    const PLAYER* p = pitcher.player;
    // A non-null `next` means another pitcher followed him, so he was not the last.
    if (pitcher.next || !pitcher.save_situation || !p) return 0;
    if (p->pstats_vs_right && p->pstats_vs_right->gs() != 0) return 0;
    if (!p->facts) return 0;
    return (p->facts->marks() & kMarkSaveReliefB) || p->facts->save_relief() == 0 ? 1 : 0;
}

// The split-0 block (against right-handers), then the split-1 block.
template <typename Block>
bool write_split_pair(const STATHEAD& head, std::uint8_t letter, Block* right, Block* left) {
    std::uint8_t split = 0;
    for (Block* block : {right, left}) {
        if (block) {
            stamp(block->bytes, head, letter);
            block->split() = split;
            if (!write_bytes(block->bytes, sizeof block->bytes)) return false;
        }
        // Counts a missing block too: with no right block, the left one is still written as split
        // 1.
        ++split;
    }
    return true;
}

}  // namespace

platform::BinaryFile* set_stat_stream(platform::BinaryFile* file) {
    platform::BinaryFile* replaced = stream;
    stream = file;
    return replaced;
}
platform::BinaryFile* stat_stream() { return stream; }

STATHEAD make_stat_head(int home, std::int32_t player_id, const TEAMPATHS& own, const TEAMPATHS& opponent) {
    STATHEAD head{};
    head.version() = kStatVersion;
    head.player_id() = player_id;
    if (current_series) {
        head.set_series_id(series_text(*current_series, SeriesField::series_id));
        head.game_letter() = static_cast<std::uint8_t>(current_series->game_letter[0]);
    }
    head.set_team(own.abbr);
    head.set_opponent(opponent.abbr);
    head.home() = home ? 1 : 0;
    return head;
}

bool write_linescore(const STATHEAD& head, LINESCORE& line) {
    stamp(line.bytes, head, kLetterLine);
    return write_bytes(line.bytes, sizeof line.bytes);
}

bool write_gamenote(const LINEUP* slot, const PITCHER* pitcher, const STATHEAD& head) {
    GAMENOTE note{};
    stamp(note.bytes, head, kLetterNote);
    std::string line;
    if (slot) {
        if (slot->injured) note.injury() = injury_letter(slot->player);
        note.order() = slot->player ? slot->player->order : 0;
        note.substitute() = slot->substitute;
        if (!pitcher) {
            // A nonzero marker makes the reader expect a text line, so the line feed below is
            // added even when there is no score sheet.
            note.text_marker() = 1;
            if (slot->scoresheet) line.assign(slot->scoresheet, strnlen(slot->scoresheet, kScoresheetSize - 1));
            line += '\n';
        }
    }
    if (pitcher) {
        // With both a slot and a pitcher given, an injured pitcher's letter replaces the slot's.
        if (pitcher->injured) note.injury() = injury_letter(pitcher->player);
        note.needs_rest() = needs_rest_note(*pitcher);
    }
    // The explicit length keeps the zero bytes of the record, and joining the text to it lets both
    // go out in a single write.
    std::string record(reinterpret_cast<const char*>(note.bytes), sizeof note.bytes);
    record += line;
    return write_bytes(record.data(), record.size());
}

bool write_batting_stats(const STATHEAD& head, LINEUP* slot) {
    PLAYER* p = slot ? slot->player : nullptr;
    return !p || write_split_pair(head, kLetterBatting, p->stats_vs_right, p->stats_vs_left);
}

bool write_pitching_stats(const STATHEAD& head, PITCHER* pitcher) {
    PLAYER* p = pitcher ? pitcher->player : nullptr;
    if (!p) return true;
    // The first call stamps 'P' into this block, so a later call for the same player returns true
    // and writes nothing.
    if (p->pstats_vs_right && p->pstats_vs_right->bytes[1] == kLetterPitching) return true;
    return write_split_pair(head, kLetterPitching, p->pstats_vs_right, p->pstats_vs_left);
}

bool write_fielding_stats(const STATHEAD& head, PLAYER* player) {
    if (!player) return true;
    for (FSTATS* block = player->fstats; block; block = block->next) {
        stamp(block->bytes, head, kLetterFielding);
        std::memset(block->bytes + 40, 0, 4);
        // Stops at the first failed write; blocks before it are already in the stream.
        if (!write_bytes(block->bytes, sizeof block->bytes)) return false;
    }
    return true;
}
