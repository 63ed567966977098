// The record reader: current and old-layout records, note text lines,
// and the stop at an unknown letter or a record cut short.

#include <cstring>

#include "common/records/codec.h"
#include "common/dialog/help.h"
#include "common/records/statconvert.h"
#include "common/files/statstream.h"
#include "common/screen/window.h"

namespace {

constexpr std::size_t kUnknownDropped = 127;  // bytes dropped from an unknown letter on
constexpr std::size_t kOldHeadSize = 19;
constexpr const char* kTruncated = "Truncated record found.";

// The framed box that tells why the reading stops; 0 for the caller.
int stop_reading(const char* what, int letter) {
    WINDOW* w = open_window(10, 7, 60, 5, 1);
    print_window(1, "%s", what);
    print_window(1, "Record type: %c", letter);
    wait_for_enter();
    close_window(w);
    return kStatEnd;
}

// The text line after a note, up to its line feed: the first 127
// characters are kept, the rest of a longer line is dropped.  False when
// the file ends before the line feed.
bool read_note_text(platform::BinaryFile& file, char* text) {
    std::size_t n = 0;
    for (;;) {
        const int c = file.read_byte();
        if (c < 0) return false;
        if (c == '\n') break;
        if (n < kNoteTextChars) text[n++] = static_cast<char>(c);
    }
    text[n] = '\0';
    return true;
}

// Hands a whole record to the buffer of its type and gives its kind.
int deliver(const std::uint8_t* record, const char* text, LINESCORE* line, GAMENOTE* note, STATS* batting,
            PSTATS* pitching, FSTATS* fielding) {
    switch (record[1]) {
        case kLetterLine:
            if (line) std::memcpy(line->bytes, record, sizeof line->bytes);
            return kStatLine;
        case kLetterBatting:
            if (batting) std::memcpy(batting->bytes, record, sizeof batting->bytes);
            return kStatBatting;
        case kLetterPitching:
            if (pitching) std::memcpy(pitching->bytes, record, sizeof pitching->bytes);
            return kStatPitching;
        case kLetterFielding:
            if (fielding) std::memcpy(fielding->bytes, record, sizeof fielding->bytes);
            return kStatFielding;
        default:
            if (note) {
                std::memcpy(note->bytes, record, sizeof note->bytes);
                std::memcpy(note->text, text, sizeof note->text);
            }
            return kStatNote;
    }
}

}  // namespace

int read_stat_record(LINESCORE* line, GAMENOTE* note, STATS* batting, PSTATS* pitching, FSTATS* fielding) {
    platform::BinaryFile* file = stat_stream();
    if (!file) return kStatEnd;
    const int first = file->read_byte();
    if (first < 0) return kStatEnd;

    const bool old = first != kStatVersion;
    int letter = first;
    if (!old) {
        letter = file->read_byte();
        if (letter < 0) return stop_reading(kTruncated, ' ');
    }
    const auto code = static_cast<std::uint8_t>(letter);
    const std::size_t size = old ? old_stat_record_size(code) : stat_record_size(code);
    if (size == 0) {
        std::uint8_t dropped[kUnknownDropped - 1];
        file->read(dropped, sizeof dropped);
        return stop_reading("Unknown record type found.", letter);
    }

    // The record's bytes as stored: the letter first in the old layout.
    std::uint8_t stored[kLineRecordSize] = {};
    std::uint8_t* rest = stored;
    if (!old) *rest++ = kStatVersion;
    *rest++ = code;
    if (!file->read_exact(rest, size - static_cast<std::size_t>(rest - stored))) return stop_reading(kTruncated, letter);

    char text[kNoteTextChars + 1] = {};
    if (code == kLetterNote) {
        const std::size_t marker = old ? kOldHeadSize + 4 : kStatHeadSize + 4;
        if (get_u32(stored + marker) != 0 && !read_note_text(*file, text))
            return stop_reading(kTruncated, letter);
    }

    std::uint8_t current[kLineRecordSize] = {};
    const std::uint8_t* record = stored;
    if (old) {
        convert_old_stat_record(stored, current);
        record = current;
    }
    return deliver(record, text, line, note, batting, pitching, fielding);
}
