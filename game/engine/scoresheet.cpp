// The score sheet of each lineup slot and the statistics guards.

#include "game/engine/scoresheet.h"

#include <cstring>

#include "common/records/gamestate.h"
#include "game/engine/fatal.h"

namespace {

constexpr const char* kModule = "GXSTRCON";

// Adds as much of the string as fits and always ends the sheet with a zero byte. With 97
// characters used there is room for 2, so "///" leaves two slashes; a full sheet stays unchanged.
// A null sheet is skipped.
void append_bounded(char* sheet, const char* string) {
    if (!sheet) return;
    std::size_t used = strnlen(sheet, kScoresheetSize - 1);
    std::size_t room = kScoresheetSize - 1 - used;
    std::size_t add = strnlen(string, room);
    std::memcpy(sheet + used, string, add);
    sheet[used + add] = '\0';
}

}  // namespace

void append_lineup_scoresheet(LINEUP* lineup, const char* string) {
    GX_CHECK(lineup != nullptr, "lineup != NULL", kModule);
    GX_CHECK(string != nullptr, "string != NULL", kModule);
    append_bounded(lineup->scoresheet, string);
}

void replace_last_lineup_scoresheet(LINEUP* lineup, const char* string) {
    GX_CHECK(lineup != nullptr, "lineup != NULL", kModule);
    GX_CHECK(string != nullptr, "string != NULL", kModule);
    char* sheet = lineup->scoresheet;
    if (!sheet) return;
    std::size_t used = strnlen(sheet, kScoresheetSize - 1);
    // Cutting the last character first makes room even on a full sheet: 99 becomes 98, and one new
    // character fits. An empty string just removes the last mark.
    if (used > 0) sheet[used - 1] = '\0';
    append_bounded(sheet, string);
}

void append_base_scoresheet(BASE* base, const char* string) {
    GX_CHECK(base != nullptr && base->player != nullptr, "base->player != NULL", kModule);
    GX_CHECK(string != nullptr, "string != NULL", kModule);
    // The base has to hold a player, so marks are written before clear_base; a player without a
    // slot is passed over.
    if (base->player->slot) append_bounded(base->player->slot->scoresheet, string);
}

void append_player_scoresheet(PLAYER* player, const char* string) {
    GX_CHECK(player != nullptr, "player != NULL", kModule);
    GX_CHECK(string != nullptr, "string != NULL", kModule);
    if (player->slot) append_bounded(player->slot->scoresheet, string);
}

// Checks each link in order, so the message names the first one missing, and the caller gets a
// block it can change without a null test.
STATS* check_batter_stats(LINEUP* lineup) {
    GX_CHECK(lineup != nullptr, "lineup != NULL", kModule);
    GX_CHECK(lineup->player != nullptr, "lineup->player != NULL", kModule);
    GX_CHECK(lineup->player->stats != nullptr, "lineup->player->stats != NULL", kModule);
    return lineup->player->stats;
}

PSTATS* check_pitcher_stats(PITCHER* pitcher) {
    GX_CHECK(pitcher != nullptr, "pitcher != NULL", kModule);
    GX_CHECK(pitcher->player != nullptr, "pitcher->player != NULL", kModule);
    GX_CHECK(pitcher->player->pstats != nullptr, "pitcher->player->pstats != NULL", kModule);
    return pitcher->player->pstats;
}
