// The home ballpark's wall and seat names.

#include "game/engine/ballpark.h"

#include <cstring>

#include "common/records/league.h"
#include "game/engine/context.h"

namespace {

// The text of a 32-byte field (no terminator when full), or the default.
std::string park_text(const char (&field)[32], const char* fallback) {
    // The count stops at the field's size, so a name filling all 32 bytes is taken whole and
    // nothing past it is read.
    std::size_t length = strnlen(field, sizeof field);
    return length ? std::string(field, length) : std::string(fallback);
}

// The pointer is to the whole array, which keeps the size of 32 in the type for park_text. It is
// null without a home record or for a field other than 7, 8 or 9, and park_name then uses the
// default.
const char (*field_text(int field, bool wall))[32] {
    const TEAM* home = home_team_facts;
    if (!home) return nullptr;
    switch (field) {
    case 7: return wall ? &home->lf_wall : &home->lf_bleachers;
    case 8: return wall ? &home->cf_wall : &home->cf_bleachers;
    case 9: return wall ? &home->rf_wall : &home->rf_bleachers;
    default: return nullptr;
    }
}

std::string park_name(int field, bool wall) {
    const char* fallback = wall ? "the wall" : "the bleachers";
    const char (*text)[32] = field_text(field, wall);
    return text ? park_text(*text, fallback) : std::string(fallback);
}

}  // namespace

std::string wall_name(int field) { return park_name(field, true); }
std::string seats_name(int field) { return park_name(field, false); }
