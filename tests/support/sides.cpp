// Sides and game records for test games.

#include "support/sides.h"

#include <cstdio>
#include <set>

#include "common/screen/window.h"
#include "game/control/runner_instruction.h"
#include "game/engine/context.h"

namespace gxtest {

// Walks k - 1 links from the ring's head: slot(1) is the head itself, slot(3) is two links on.
LINEUP* Team::slot(int k) const {
    LINEUP* at = ring;
    for (int i = 1; i < k; ++i) at = at->next;
    return at;
}

void uniform_column(PLAYER* player, int column, std::int16_t value) {
    for (int row = 0; row < kCardRows; ++row) player->card->set_cell(column, row, value);
}

namespace {

// The buffer is zero-filled and always kNameSize long; longer text is cut to kNameSize - 1
// characters. It comes from new[], so it must be released with delete[].
char* copy_text(const char* text) {
    char* out = new char[kNameSize]();
    std::snprintf(out, kNameSize, "%s", text);
    return out;
}

}  // namespace

PLAYER* make_player(const char* name, int position) {
    PLAYER* p = alloc_player();
    alloc_player_stats(p);
    // The left split is marked 1, and the current statistics pointers start on the right split.
    p->stats_vs_left->split() = 1;
    p->pstats_vs_left->split() = 1;
    p->stats = p->stats_vs_right;
    p->pstats = p->pstats_vs_right;
    p->fstats->pos() = static_cast<std::uint8_t>(position);
    // The text record may already exist with strings of its own, so these are released before the
    // new ones replace them.
    if (!p->ptext) p->ptext = new PTEXT{};
    delete[] p->ptext->name;
    delete[] p->ptext->last_name;
    delete[] p->ptext->mlteam;
    p->ptext->name = copy_text(name);
    p->ptext->last_name = copy_text(name);
    p->ptext->mlteam = copy_text("1990 Test");
    // Seasons are stored as years since 1875, so 1990 becomes 115.
    p->facts->season() = 1990 - 1875;
    p->defenses[position]->rated() = static_cast<std::uint8_t>(position);
    p->defenses[2]->range() = 0;
    // Columns 1 to 6 get 30 in the low byte and 8 in the high byte, 2078 as one number.
    for (int column = 1; column <= 8; ++column) uniform_column(p, column, column <= 6 ? 30 | (8 << 8) : 1);
    return p;
}

void build_team(Team& team, const char* const names[9]) {
    team.ring = alloc_batting_order();
    LINEUP* slot = team.ring;
    for (int k = 1; k <= 9; ++k, slot = slot->next) {
        PLAYER* p = make_player(names[k - 1], k);
        slot->player = p;
        slot->position = static_cast<std::uint8_t>(k);
        slot->slot_number = static_cast<std::uint8_t>(k);
        // Slot and player point at each other, so a substitution has to change both sides.
        p->slot = slot;
        p->order = static_cast<std::uint8_t>(k);
        team.players.push_back(p);
    }
    team.pitchers = alloc_pitcher();
    // The starter shares his PLAYER with slot 1; the PITCHER node is only a second reference to
    // him.
    team.pitchers->player = team.ring->player;
    team.batting_totals = new STATS{};
    team.fielding_totals = new FSTATS{};
}

// Needs a built ring, since the loop reads the first slot before testing it. A player can be both
// in the players list and in the ring, so the set makes sure he is freed once. Slots are collected
// before any is deleted, because the walk still needs their links.
void free_team(Team& team) {
    for (PITCHER* p = team.pitchers; p;) {
        PITCHER* next = p->next;
        delete p;
        p = next;
    }
    std::set<PLAYER*> players(team.players.begin(), team.players.end());
    LINEUP* at = team.ring;
    std::vector<LINEUP*> slots;
    do {
        slots.push_back(at);
        if (at->player) players.insert(at->player);
        at = at->next;
    } while (at && at != team.ring);
    for (LINEUP* s : slots) {
        delete[] s->scoresheet;
        delete s;
    }
    for (PLAYER* p : players) free_player(p);
    delete team.batting_totals;
    delete team.fielding_totals;
}

// The game's pointers only borrow these records; the Team stays the owner, so it must outlive
// their use.
void link_sides(Team& home, Team& road) {
    home_starter = home_current_pitcher = home.pitchers;
    road_starter = road_current_pitcher = road.pitchers;
    home_batting_totals = home.batting_totals;
    road_batting_totals = road.batting_totals;
    home_fielding_totals = home.fielding_totals;
    road_fielding_totals = road.fielding_totals;
}

void alloc_game_records() {
    screen_output = 0;
    status = alloc_status();
    decision = alloc_decision();
    errinfo = alloc_errinfo();
    // The reference lets the loop store each new record in the global array itself.
    for (BASE*& b : Base) {
        b = alloc_base();
        b->earned = 1;
    }
    batter_record = alloc_base();
}

// Deletes only what alloc_game_records made. The pointers into the teams are merely cleared, since
// free_team releases what they point to. Clearing them keeps the next game from reaching records
// of this one.
void free_game_records() {
    for (BASE*& b : Base) {
        delete b;
        b = nullptr;
    }
    delete batter_record;
    batter_record = nullptr;
    delete status;
    delete decision;
    delete errinfo;
    status = nullptr;
    decision = nullptr;
    errinfo = nullptr;
    current_batter = nullptr;
    home_batting_ring = road_batting_ring = nullptr;
    for (LINEUP*& f : fielders) f = nullptr;
    pitcher_now_pitching = home_current_pitcher = road_current_pitcher = home_starter = road_starter = nullptr;
    home_batting_totals = road_batting_totals = batting_team_totals = nullptr;
    home_fielding_totals = road_fielding_totals = fielding_team_totals = nullptr;
    home_team_facts = road_team_facts = nullptr;
    home_team_abbreviation = road_team_abbreviation = nullptr;
    trace_window = nullptr;
    set_runner_thresholds(nullptr);
}

}  // namespace gxtest
