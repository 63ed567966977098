// The records of the statistics record stream that are not a player's
// statistics blocks: the 20-byte record head, the game's line score ('L')
// and the game note ('G').  Like the blocks of stats.h each is the exact
// byte image of its record, fields at fixed offsets, little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/records/fieldref.h"
#include "common/records/stats.h"

// The layout version byte of every current record.
inline constexpr std::uint8_t kStatVersion = 3;

// Record letters.
inline constexpr std::uint8_t kLetterLine = 'L';
inline constexpr std::uint8_t kLetterNote = 'G';
inline constexpr std::uint8_t kLetterBatting = 'B';
inline constexpr std::uint8_t kLetterPitching = 'P';
inline constexpr std::uint8_t kLetterFielding = 'F';

// Sizes of the current records.
inline constexpr std::size_t kLineRecordSize = 143;
inline constexpr std::size_t kNoteRecordSize = 28;
inline constexpr std::size_t kBattingRecordSize = sizeof(STATS::bytes);
inline constexpr std::size_t kPitchingRecordSize = sizeof(PSTATS::bytes);
inline constexpr std::size_t kFieldingRecordSize = sizeof(FSTATS::bytes);

// Widths of the text fields of the head.
inline constexpr std::size_t kSeriesIdWidth = 6;
inline constexpr std::size_t kAbbrWidth = 3;
inline constexpr std::size_t kLeagueNameWidth = 8;

// A fixed text field: its characters up to the first zero, at most `width`.
inline std::string record_text(const std::uint8_t* field, std::size_t width) {
    std::size_t n = 0;
    while (n < width && field[n] != 0) ++n;
    return std::string(reinterpret_cast<const char*>(field), n);
}

// Stores at most `width` characters of the text (up to a zero in it) and
// zero-pads the rest of the field; a full field has no terminator.
inline void put_record_text(std::uint8_t* field, std::size_t width, std::string_view text) {
    std::size_t i = 0;
    for (; i < width && i < text.size() && text[i] != '\0'; ++i) field[i] = static_cast<std::uint8_t>(text[i]);
    for (; i < width; ++i) field[i] = 0;
}

// The head every record starts with.
struct STATHEAD {
    std::uint8_t bytes[kStatHeadSize];

    GX_FIELD(std::uint8_t, version, 0)
    GX_FIELD(std::uint8_t, letter, 1)
    GX_FIELD(std::int32_t, player_id, 2)  // 0 in a line score
    GX_FIELD(std::uint8_t, game_letter, 12)
    GX_FIELD(std::uint8_t, home, 19)      // 1: the record's team is the home team

    std::string series_id() const { return record_text(bytes + 6, kSeriesIdWidth); }
    void set_series_id(std::string_view id) { put_record_text(bytes + 6, kSeriesIdWidth, id); }
    std::string team() const { return record_text(bytes + 13, kAbbrWidth); }
    void set_team(std::string_view abbr) { put_record_text(bytes + 13, kAbbrWidth, abbr); }
    std::string opponent() const { return record_text(bytes + 16, kAbbrWidth); }
    void set_opponent(std::string_view abbr) { put_record_text(bytes + 16, kAbbrWidth, abbr); }
};
static_assert(sizeof(STATHEAD) == kStatHeadSize);

// One game's line score, letter 'L'.  The head names the home team as the
// team and the road team as the opponent.
struct LINESCORE {
    std::uint8_t bytes[kLineRecordSize];

    GX_FIELD(std::int16_t, game_counter, 20)
    GX_FIELD(std::uint8_t, innings, 116)
    GX_FIELD(std::uint8_t, home_r, 117)
    GX_FIELD(std::uint8_t, home_h, 118)
    GX_FIELD(std::uint8_t, home_e, 119)
    GX_FIELD(std::uint8_t, road_r, 120)
    GX_FIELD(std::uint8_t, road_h, 121)
    GX_FIELD(std::uint8_t, road_e, 122)
    GX_FIELD(std::int32_t, home_starter, 123)
    GX_FIELD(std::int32_t, road_starter, 127)
    GX_FIELD(std::int32_t, winner, 131)
    GX_FIELD(std::int32_t, loser, 135)
    GX_FIELD(std::int32_t, saver, 139)  // 0 when no save was credited

    std::string home_league() const { return record_text(bytes + 22, kLeagueNameWidth); }
    void set_home_league(std::string_view name) { put_record_text(bytes + 22, kLeagueNameWidth, name); }
    std::string road_league() const { return record_text(bytes + 30, kLeagueNameWidth); }
    void set_road_league(std::string_view name) { put_record_text(bytes + 30, kLeagueNameWidth, name); }
    std::string home_team() const { return record_text(bytes + 38, kAbbrWidth); }
    void set_home_team(std::string_view abbr) { put_record_text(bytes + 38, kAbbrWidth, abbr); }
    std::string road_team() const { return record_text(bytes + 41, kAbbrWidth); }
    void set_road_team(std::string_view abbr) { put_record_text(bytes + 41, kAbbrWidth, abbr); }

    // Runs by inning: entry i (1..35) is inning i; entry 0 stays 0.
    static constexpr int kInningEntries = 36;
    std::uint8_t* home_line() { return bytes + 44; }
    const std::uint8_t* home_line() const { return bytes + 44; }
    std::uint8_t* road_line() { return bytes + 80; }
    const std::uint8_t* road_line() const { return bytes + 80; }
};
static_assert(sizeof(LINESCORE) == kLineRecordSize);

// Characters of a note's text line kept by the reader.
inline constexpr std::size_t kNoteTextChars = 127;

// The note of one player who appeared, letter 'G'.  A batter's note is
// followed in the stream by his score-sheet text and a line feed; the
// reader keeps that text in `text`, beside the record's bytes.
struct GAMENOTE {
    std::uint8_t bytes[kNoteRecordSize];
    char text[kNoteTextChars + 1];  // the text line without its line feed; "" when none

    GX_FIELD(std::uint8_t, order, 20)       // batting-order position; 0 in a pitcher's note
    GX_FIELD(std::uint8_t, substitute, 21)
    GX_FIELD(std::uint8_t, injury, 22)      // injury letter, or 0
    GX_FIELD(std::uint8_t, needs_rest, 23)
    GX_FIELD(std::uint32_t, text_marker, 24)  // non-zero: a text line follows

    bool has_text() const { return text_marker() != 0; }
};
