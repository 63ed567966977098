// The rating card: eight columns of twenty signed 16-bit cells, column by
// column.  Columns 1..6 are the batting chart (card results), columns 7 and
// 8 the pitching card (pitching values) or, for a batter, the columns his
// chart's " X " and " Y " send him to.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/records/codec.h"

struct PLAYER;

inline constexpr int kCardColumns = 8;
inline constexpr int kCardRows = 20;

// Byte offset of a cell: column 1..8, row 0..19.
inline constexpr std::size_t card_cell_offset(int column, int row) {
    return static_cast<std::size_t>(40 * (column - 1) + 2 * row);
}

struct CARD {
    std::uint8_t bytes[320];

    // A cell outside the card reads 0; writing one changes nothing.
    std::int16_t cell(int column, int row) const {
        return in_card(column, row) ? get_i16(bytes + card_cell_offset(column, row)) : 0;
    }
    void set_cell(int column, int row, std::int16_t value) {
        if (in_card(column, row)) put_i16(bytes + card_cell_offset(column, row), value);
    }
    static bool in_card(int column, int row) {
        return column >= 1 && column <= kCardColumns && row >= 0 && row < kCardRows;
    }
};
static_assert(sizeof(CARD) == 320);

// A batting-chart cell: result kind in bits 0..7, fielder position in bits
// 8..11, injury mark in bit 12.
inline constexpr std::int16_t kInjuryMark = 0x1000;
inline int card_result_kind(std::int16_t result) { return result & 0xFF; }
inline int card_result_fielder(std::int16_t result) { return (result >> 8) & 0x0F; }
inline bool card_result_injury(std::int16_t result) { return (result & kInjuryMark) != 0; }

// Cell printers of the player card, into the current window.
void print_card_result(std::int16_t result);                       // 3 characters + 3
void print_pitching_value(const PLAYER* player, std::int16_t value);  // up to 5 + 2
// A negative pitching value: the hand split, by the pitcher's throwing hand.
void print_split_value(const PLAYER* player, std::int16_t value);
