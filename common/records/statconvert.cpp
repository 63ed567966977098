// Conversion of old-layout statistics records, as tables of byte moves.

#include "common/records/statconvert.h"

#include <cstring>

#include "common/records/codec.h"
#include "common/records/statrecords.h"

namespace {

// count bytes from old offset `from` to current offset `to`.
struct Move {
    std::size_t from;
    std::size_t to;
    std::size_t count;
};

struct Layout {
    std::uint8_t letter;
    std::size_t current_size;
    std::size_t old_size;
    const Move* moves;  // the bytes after the head
    std::size_t move_count;
};

constexpr Move line_moves[] = {{19, 20, 123}};
constexpr Move note_moves[] = {{19, 20, 4}};  // the text marker is handled apart
constexpr Move batting_moves[] = {
    {19, 20, 23},  // split, G, AB, R, H, RBI .. PH
    {42, 44, 1},   // LOB
};
constexpr Move pitching_moves[] = {
    {19, 20, 7},  // split, G, GS, GR, CG, SHO, side shutouts
    {26, 27, 2},  // OUTS
    {30, 29, 2},  // H
    {32, 31, 9},  // R .. HB
    {41, 40, 2},  // SO
    {43, 42, 6},  // W, L, RW, RL, SV, BS
    {50, 48, 1},  // WP
    {51, 49, 1},  // BK
    {52, 50, 2},  // BF
    {54, 52, 2},  // AB
    {56, 54, 1},  // DP
    {57, 55, 1},  // SH
    {58, 56, 1},  // SF
    {60, 57, 4},  // SBA, CS, RS, QS
};
constexpr Move fielding_moves[] = {{19, 20, 19}};  // POS .. PKO

template <std::size_t N>
constexpr Layout layout(std::uint8_t letter, std::size_t current, std::size_t old, const Move (&moves)[N]) {
    return {letter, current, old, moves, N};
}

constexpr Layout layouts[] = {
    layout(kLetterLine, kLineRecordSize, 142, line_moves),
    layout(kLetterNote, kNoteRecordSize, 27, note_moves),
    layout(kLetterBatting, kBattingRecordSize, 43, batting_moves),
    layout(kLetterPitching, kPitchingRecordSize, 64, pitching_moves),
    layout(kLetterFielding, kFieldingRecordSize, 42, fielding_moves),
};

const Layout* find_layout(std::uint8_t letter) {
    for (const Layout& l : layouts)
        if (l.letter == letter) return &l;
    return nullptr;
}

// Old head: letter 0, id 1..4, series 5..10, game letter 11, team 12..14,
// opponent 15..17, home flag 18.
void convert_head(const std::uint8_t* old, std::uint8_t* current) {
    current[0] = kStatVersion;
    current[1] = old[0];
    std::memcpy(current + 2, old + 1, 4);
    put_record_text(current + 6, kSeriesIdWidth, record_text(old + 5, kSeriesIdWidth));
    current[12] = old[11];
    put_record_text(current + 13, kAbbrWidth, record_text(old + 12, kAbbrWidth));
    put_record_text(current + 16, kAbbrWidth, record_text(old + 15, kAbbrWidth));
    current[19] = old[18];
}

}  // namespace

std::size_t stat_record_size(std::uint8_t letter) {
    const Layout* l = find_layout(letter);
    return l ? l->current_size : 0;
}

std::size_t old_stat_record_size(std::uint8_t letter) {
    const Layout* l = find_layout(letter);
    return l ? l->old_size : 0;
}

void convert_old_stat_record(const std::uint8_t* old, std::uint8_t* current) {
    const Layout* l = find_layout(old[0]);
    if (!l) return;
    std::memset(current, 0, l->current_size);
    convert_head(old, current);
    for (std::size_t i = 0; i < l->move_count; ++i)
        std::memcpy(current + l->moves[i].to, old + l->moves[i].from, l->moves[i].count);
    if (l->letter == kLetterNote) put_u32(current + 24, get_u32(old + 23) != 0 ? 1 : 0);
}
