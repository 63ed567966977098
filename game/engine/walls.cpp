/*
 * Gives the narration a name for the outfield wall or the seats behind a field, taken from the
 * home team's record. Both public functions go through one lookup, which picks the field's text,
 * copies it with a terminator and falls back to a general word. The result is never null.
 */
#include "game/engine/walls.h"

#include <cstring>

#include "common/records/league.h"
#include "game/engine/context.h"

namespace {

constexpr int kTextSize = 32;

// One text of the home team's record, read within its 32 bytes (a full
// field holds no terminator), into a buffer of its own.
const char* park_text(const char* field, char (&buffer)[kTextSize + 1], const char* fallback) {
    if (!field) return fallback;
    std::size_t length = strnlen(field, kTextSize);
    if (length == 0) return fallback;
    std::memcpy(buffer, field, length);
    buffer[length] = '\0';
    return buffer;
}

const char* outfield_text(int field, bool wall) {
    // One buffer per kind and field, so names for different fields can be used in the same line. A
    // later call for the same kind and field overwrites its buffer.
    static char buffers[2][3][kTextSize + 1];
    const char* fallback = wall ? "the wall" : "the bleachers";
    if (field < 7 || field > 9 || !home_team_facts) return fallback;
    const TEAM& team = *home_team_facts;
    const char* text = nullptr;
    switch (field) {
    case 7: text = wall ? team.lf_wall : team.lf_bleachers; break;
    case 8: text = wall ? team.cf_wall : team.cf_bleachers; break;
    default: text = wall ? team.rf_wall : team.rf_bleachers; break;
    }
    return park_text(text, buffers[wall ? 0 : 1][field - 7], fallback);
}

}  // namespace

const char* wall_name(int field) { return outfield_text(field, true); }
const char* seats_name(int field) { return outfield_text(field, false); }
