// Allocation and release of player records.

#include "common/records/player.h"

#include <cstdio>
#include <iterator>

#include "common/records/recalloc.h"

namespace {

// Second line of the failure report; the statistics blocks use the other text, which tells a
// failure there from one in alloc_player.
constexpr const char* kPlayerSite = "Program failure";
constexpr const char* kStatsSite = "Program failure in I1a";

// Indexed by FACTS::real_team, a byte read from the player data file, so the order is part of the
// data: 0 is Baltimore, 42 is Negro League. Moving or inserting an entry would give stored players
// the wrong city.
const char* const kRealTeams[] = {
    "Baltimore",      "Boston",         "California",      "Cleveland",       "Chicago AL",
    "Detroit",        "Kansas City",    "Milwaukee",       "Minnesota",       "New York AL",
    "Oakland",        "Seattle",        "Texas",           "Toronto",         "Atlanta",
    "Chicago NL",     "Cincinnati",     "Houston",         "Los Angeles",     "Montreal",
    "New York NL",    "Philadelphia",   "Pittsburgh",      "St. Louis",       "San Diego",
    "San Francisco",  "Los Angeles AL", "Washington",      "Los Angeles NL",  "Saint Louis",
    "Saint Louis AL", "Saint Louis NL", "Boston AL",       "Boston NL",       "Brooklyn",
    "Philadelphia AL", "Philadelphia NL", "New York",      "St. Louis AL",    "St. Louis NL",
    "Colorado",       "Florida",        "Negro League",
};
static_assert(std::size(kRealTeams) == 43);

// Shared by free_player and free_player_ratings. Each pointer is cleared after its release, so
// running this twice on one player is harmless: free_record ignores null.
void free_ratings(PLAYER* player) {
    free_record(RecordAlloc::card, player->card);
    free_record(RecordAlloc::mlstats, player->mlstats);
    free_record(RecordAlloc::mlpstats, player->mlpstats);
    player->card = nullptr;
    player->mlstats = nullptr;
    player->mlpstats = nullptr;
    for (DEFENSE*& block : player->defenses) {
        free_record(RecordAlloc::defense, block);
        block = nullptr;
    }
}

}  // namespace

// Needs no null checks, since alloc_record does not return on failure. The records come
// zero-filled, so the statistics pointers and the three texts in ptext start out null.
PLAYER* alloc_player() {
    auto* player = alloc_record<PLAYER>(RecordAlloc::player, "Error allocating player structure", kPlayerSite);
    player->facts = alloc_record<FACTS>(RecordAlloc::facts, "Error allocating player facts structure", kPlayerSite);
    player->ptext = alloc_record<PTEXT>(RecordAlloc::ptext, "Error allocating player text structure", kPlayerSite);
    player->card = alloc_record<CARD>(RecordAlloc::card, "Error allocating player card structure", kPlayerSite);
    player->mlstats =
        alloc_record<MLSTATS>(RecordAlloc::mlstats, "Error allocating player ML stats structure", kPlayerSite);
    player->mlpstats = alloc_record<MLPSTATS>(RecordAlloc::mlpstats,
                                              "Error allocating player ML pitcher stats structure", kPlayerSite);
    for (DEFENSE*& block : player->defenses)
        block = alloc_record<DEFENSE>(RecordAlloc::defense, "Error allocating player defense structure", kPlayerSite);
    return player;
}

// Expects a player without statistics blocks, as the old pointers are overwritten and not
// released. stats and pstats are not set here; they have to be pointed at a split block
// separately.
void alloc_player_stats(PLAYER* player) {
    const char* stats_text = "Error allocating player stats structure";
    const char* pstats_text = "Error allocating pitcher stats structure";
    player->stats_vs_left = alloc_record<STATS>(RecordAlloc::stats, stats_text, kStatsSite);
    player->stats_vs_right = alloc_record<STATS>(RecordAlloc::stats, stats_text, kStatsSite);
    player->pstats_vs_left = alloc_record<PSTATS>(RecordAlloc::pstats, pstats_text, kStatsSite);
    player->pstats_vs_right = alloc_record<PSTATS>(RecordAlloc::pstats, pstats_text, kStatsSite);
    player->fstats = alloc_record<FSTATS>(RecordAlloc::fstats, "Error allocating fielding stats structure", kStatsSite);
}

void free_player(PLAYER* player) {
    if (!player) return;
    // stats and pstats normally point at a split block; a summing display
    // gives them a block of their own, which goes here too.
    if (player->stats != player->stats_vs_left && player->stats != player->stats_vs_right)
        free_record(RecordAlloc::stats, player->stats);
    // Without this test a shared block would be deleted twice, here and again with its split
    // below.
    if (player->pstats != player->pstats_vs_left && player->pstats != player->pstats_vs_right)
        free_record(RecordAlloc::pstats, player->pstats);
    free_record(RecordAlloc::stats, player->stats_vs_left);
    free_record(RecordAlloc::stats, player->stats_vs_right);
    free_record(RecordAlloc::pstats, player->pstats_vs_left);
    free_record(RecordAlloc::pstats, player->pstats_vs_right);
    for (FSTATS* block = player->fstats; block;) {
        // The link is read before the release, because the block holding it is gone afterwards.
        FSTATS* older = block->next;
        free_record(RecordAlloc::fstats, block);
        block = older;
    }
    // The texts go before the record that holds their pointers. They are released with delete[],
    // so they must come from new[].
    if (player->ptext) {
        free_record_array(RecordAlloc::text, player->ptext->name);
        free_record_array(RecordAlloc::text, player->ptext->last_name);
        free_record_array(RecordAlloc::text, player->ptext->mlteam);
        free_record(RecordAlloc::ptext, player->ptext);
    }
    free_record(RecordAlloc::facts, player->facts);
    free_ratings(player);
    free_record(RecordAlloc::player, player);
}

// Keeps the player, his facts, texts and statistics. The real-season totals below return 0
// afterwards, since mlpstats is then null.
void free_player_ratings(PLAYER* player) {
    if (player) free_ratings(player);
}

namespace {

// Rebuilds a nine-bit total from its stored low byte: 45 with the mark set gives 301, without it
// 45. A player without facts counts as unmarked.
int with_mark(const PLAYER* player, std::uint8_t low, std::uint8_t mark) {
    const bool marked = player->facts && (player->facts->marks() & mark) != 0;
    return low + (marked ? 256 : 0);
}

}  // namespace

int real_season_walks(const PLAYER* player) {
    if (!player || !player->mlpstats) return 0;
    return with_mark(player, player->mlpstats->walks(), kMarkExtraWalks);
}

int real_season_strikeouts(const PLAYER* player) {
    if (!player || !player->mlpstats) return 0;
    return with_mark(player, player->mlpstats->so(), kMarkExtraStrikeouts);
}

const char* real_team_city(std::uint8_t index) { return index < std::size(kRealTeams) ? kRealTeams[index] : ""; }

// Season 100 with real team 1 gives "1975 Boston"; an index outside the table leaves the year and
// a blank. The longest result, a four-digit year with "Philadelphia AL", takes 21 bytes with its
// zero.
void format_mlteam(const FACTS& facts, char* buffer) {
    std::snprintf(buffer, kMlteamSize, "%d %s", facts.season() + 1875, real_team_city(facts.real_team()));
}
