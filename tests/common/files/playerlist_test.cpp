// Selection lists: who the builders list (silently), their lines, the
// page display and the picker.

#include "common/files/playerlist.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/files/optionload.h"
#include "common/input/keys.h"
#include "common/records/gamestate.h"
#include "common/records/league.h"
#include "common/records/options.h"
#include "common/records/player.h"
#include "common/screen/window.h"
#include "platform/console.h"
#include "support/harness.h"
#include "support/keys_script.h"
#include "support/scoped_common.h"
#include "support/sides.h"

namespace {

using namespace std::string_literals;
using gxtest::Fixture;

// A team index of `places` places and the players loaded into it.
struct Club {
    // The builders look at roster_size places, so it is set to the length of the index. The index
    // is sized once and does not grow, so addresses of its entries stay valid.
    explicit Club(int places) : index(static_cast<std::size_t>(places)) {
        league.roster_size = static_cast<std::uint8_t>(places);
    }
    // Frees the players that add() made. Players of the fixture that a test puts into the index by
    // at() are not in this list, so they are not freed here.
    ~Club() {
        for (PLAYER* p : players) free_player(p);
    }
    // A copy would hold the same player pointers and free them a second time.
    Club(const Club&) = delete;
    Club& operator=(const Club&) = delete;

    // An active player at `place`, rated at `position` (1: a pitcher with a
    // real-season line of one start in ten games and a relief rating).
    PLAYER* add(int place, const char* name, int position) {
        PLAYER* p = gxtest::make_player(name, position);
        p->id = 1000 + place;
        // With hits allowed, more games than starts and a relief rating, a pitcher passes the
        // eligibility tests until a case changes one of these.
        if (position == 1) {
            p->mlpstats->g() = 10;
            p->mlpstats->gs() = 1;
            p->mlpstats->h() = 40;
            p->facts->relief() = 3;
        }
        players.push_back(p);
        IDXENTRY& e = index[static_cast<std::size_t>(place)];
        // The entries start as zeros and the copy stops one short of the field, so the name stays
        // terminated.
        std::strncpy(e.name, name, IDX_NAME_SIZE - 1);
        e.id = p->id;
        e.kind = 7;
        e.status = IDX_ACTIVE;
        e.player = p;
        return p;
    }
    IDXENTRY& at(int place) { return index[static_cast<std::size_t>(place)]; }

    LEAGUE league;
    std::vector<IDXENTRY> index;
    std::vector<PLAYER*> players;
};

// The game options with the rest rules and the every-reliever option.
class ScopedFlags {
public:
    // Saves the current options pointer before pointing it at the member record; the destructor
    // puts it back, so a row's options end with its scope. Byte 11 switches the rest rules and
    // byte 12 the listing of every reliever.
    ScopedFlags(bool rest_rules, bool all_relievers) : replaced_(current_flags) {
        flags_.bytes[11] = rest_rules ? 1 : 0;
        flags_.bytes[12] = all_relievers ? 1 : 0;
        current_flags = &flags_;
    }
    ~ScopedFlags() { current_flags = replaced_; }
    ScopedFlags(const ScopedFlags&) = delete;
    ScopedFlags& operator=(const ScopedFlags&) = delete;

private:
    FLAGS flags_;
    FLAGS* replaced_;
};

class ScopedScreen {
public:
    // Keeps the old switch and restores it on leaving the scope, so a failed ASSERT that returns
    // early does not leave the screen on for later tests.
    explicit ScopedScreen(int on) : replaced_(screen_output) { screen_output = static_cast<std::int16_t>(on); }
    ~ScopedScreen() { screen_output = replaced_; }
    ScopedScreen(const ScopedScreen&) = delete;
    ScopedScreen& operator=(const ScopedScreen&) = delete;

private:
    std::int16_t replaced_;
};

// A silent builder reads no key.
std::int16_t no_key(int) {
    // The failure is recorded but the call goes on; answering Esc gives a loop that waits for a
    // key a way out.
    ADD_FAILURE() << "a key was read";
    return KEY_ESC;
}

// A fresh list made current for one build.
struct Listing {
    Listing() : list(alloc_player_list()), current(list.get()) {}
    // Member order matters: the list is made before it becomes current, and in destruction the
    // scope of the current list ends before the list itself is freed.
    PlayerListHandle list;
    ScopedCurrentList current;
    std::vector<std::int32_t> ids() const {
        std::vector<std::int32_t> out;
        for (int i = 0; i < list->count; ++i) out.push_back(list->entries[i].id);
        return out;
    }
};

// ---------------------------------------------------------------------
// Eligibility, screen off: entries only.

TEST(BullpenEligibility, ScreenOff) {
    struct Row {
        const char* what;
        bool rules, all_relievers, starter, allow_tired, waived;
        int rest, work_outs, h, g, gs, relief;
        std::uint8_t status;
        // Hits of 0 keep a pitcher off the list even with the rest waived; with no games, the
        // relief rating decides, 2 listed and 0 not.
        bool listed;
    };
    const std::uint8_t A = IDX_ACTIVE, G = IDX_IN_GAME;
    // Columns after the name: rest rules, every reliever, starter mode, tired allowed, rest
    // waived, then rest, outs of work, hits, games, starts, relief rating, status and the expected
    // answer. Under the rules a starter may have rest 1 but not 2, and a reliever 2 but not 3.
    const Row rows[] = {
        {"rules off: any rest, relief mode", false, false, false, false, false, 5, 6, 40, 10, 1, 3, A, true},
        {"rules off: any rest, starter mode", false, false, true, false, false, 5, 6, 40, 10, 10, 0, A, true},
        {"rules off: a pure starter in relief mode", false, false, false, false, false, 0, 0, 40, 10, 10, 0, A,
         true},
        {"inactive", false, false, false, false, false, 0, 0, 40, 10, 1, 3, 0, false},
        {"in this game", false, false, false, false, false, 0, 0, 40, 10, 1, 3, A | G, false},
        {"no real-season hits allowed", false, false, false, false, false, 0, 0, 0, 10, 1, 3, A, false},
        {"starter: rest 1, no work", true, false, true, false, false, 1, 0, 40, 10, 5, 3, A, true},
        {"starter: rest 2", true, false, true, false, false, 2, 0, 40, 10, 5, 3, A, false},
        {"starter: worked today", true, false, true, false, false, 0, 1, 40, 10, 5, 3, A, false},
        {"starter: no real-season start", true, false, true, false, false, 0, 0, 40, 10, 0, 3, A, false},
        {"relief: rest 2", true, false, false, false, false, 2, 0, 40, 10, 1, 3, A, true},
        {"relief: rest 3", true, false, false, false, false, 3, 0, 40, 10, 1, 3, A, false},
        {"relief: rest and work, not tired allowed", true, false, false, false, false, 1, 2, 40, 10, 1, 3, A,
         false},
        {"relief: rest and work, tired allowed", true, false, false, true, false, 1, 2, 40, 10, 1, 3, A, true},
        {"relief: work without rest", true, false, false, false, false, 0, 2, 40, 10, 1, 3, A, true},
        {"relief: G equal to GS", true, false, false, false, false, 0, 0, 40, 10, 10, 3, A, false},
        {"relief: G equal to GS, every reliever listed", true, true, false, false, false, 0, 0, 40, 10, 10, 0, A,
         true},
        {"relief: no G but a relief rating", true, false, false, false, false, 0, 0, 40, 0, 0, 2, A, true},
        {"relief: no G and no relief rating", true, false, false, false, false, 0, 0, 40, 0, 0, 0, A, false},
        {"relief: rest waived, rest 9 and work", true, false, false, false, true, 9, 5, 40, 10, 1, 3, A, true},
        {"relief: rest waived, a pure starter", true, false, false, false, true, 9, 0, 40, 10, 10, 0, A, true},
        {"relief: rest waived, still no hits allowed", true, false, false, false, true, 0, 0, 0, 10, 1, 3, A,
         false},
    };
    for (const Row& row : rows) {
        Fixture f;
        gxtest::ScopedKeyHook keys(no_key);
        ScopedFlags flags(row.rules, row.all_relievers);
        Club club(3);
        // Places 0 and 2 stay empty, so a count of 1 can come from this pitcher alone.
        PLAYER* p = club.add(1, "Wendell Parr", 1);
        IDXENTRY& e = club.at(1);
        e.rest = static_cast<std::uint8_t>(row.rest);
        e.work_outs = static_cast<std::uint8_t>(row.work_outs);
        e.status = row.status;
        p->mlpstats->h() = static_cast<std::int16_t>(row.h);
        p->mlpstats->g() = static_cast<std::uint8_t>(row.g);
        p->mlpstats->gs() = static_cast<std::uint8_t>(row.gs);
        p->facts->relief() = static_cast<std::uint8_t>(row.relief);
        Listing l;
        // The null batting order leaves the fielders out; they have their own test below.
        build_bullpen_list(club.league, club.index.data(), nullptr, row.starter, row.allow_tired, row.waived);
        ASSERT_EQ(l.list->count, row.listed ? 1 : 0) << row.what;
        if (!row.listed) continue;
        const IDXENTRY& copy = l.list->entries[0];
        EXPECT_STREQ(copy.name, "Wendell Parr") << row.what;
        EXPECT_EQ(copy.id, p->id) << row.what;
        EXPECT_EQ(copy.kind, 7) << row.what;
        EXPECT_EQ(copy.player, p) << row.what;
        // A bullpen pitcher keeps his own rest figure, 9 in one of the waived rows; a fielder who
        // comes in to pitch gets 255 instead.
        EXPECT_EQ(copy.rest, row.rest) << row.what;
        EXPECT_EQ(copy.status & IDX_IN_GAME, 0) << row.what;
        EXPECT_EQ(l.list->line(0)[0], 0) << row.what << ": no line text with the screen off";
    }
}

// The fielders in the batting order who can come in to pitch.
TEST(BullpenEligibility, FieldersWhoCanPitch) {
    struct Row {
        const char* what;
        bool rules, waived, starter;
        int rest, work_outs, state, position;
        bool indexed, listed;
    };
    const Row rows[] = {
        {"rested fielder", true, false, false, 0, 0, 0, 5, true, true},
        {"rules off, tired fielder", false, false, false, 4, 3, 0, 5, true, true},
        {"rest 3", true, false, false, 3, 0, 0, 5, true, false},
        {"rest and work", true, false, false, 1, 1, 0, 5, true, false},
        {"rest waived", true, true, false, 4, 3, 0, 5, true, true},
        {"left the game", false, false, false, 0, 0, 1, 5, true, false},
        {"playing pitcher", false, false, false, 0, 0, 0, 1, true, false},
        {"not in the index", false, false, false, 0, 0, 0, 5, false, false},
        {"starter mode lists no fielder", false, false, true, 0, 0, 0, 5, true, false},
    };
    for (const Row& row : rows) {
        Fixture f;
        gxtest::ScopedKeyHook keys(no_key);
        ScopedFlags flags(row.rules, false);
        Club club(4);
        LINEUP* slot = f.home.slot(5);
        PLAYER* fielder = slot->player;
        fielder->id = 5005;
        // Hits allowed, a game and a relief rating are what lets a fielder pass; player 7 below
        // has the rating without the hits and must stay off in every row.
        fielder->mlpstats->h() = 3;
        fielder->facts->relief() = 1;
        fielder->mlpstats->g() = 1;
        slot->state = static_cast<std::uint8_t>(row.state);
        slot->position = static_cast<std::uint8_t>(row.position);
        // Another fielder with a relief rating but no pitching line.
        f.home.player(7)->facts->relief() = 2;
        f.home.player(7)->id = 5007;
        // A fielder is found in the index by his id, so with his entry left out he cannot be
        // listed.
        if (row.indexed) {
            IDXENTRY& e = club.at(3);
            std::strncpy(e.name, "Selden", IDX_NAME_SIZE - 1);
            e.id = fielder->id;
            // Already in the game, which would rule out a bullpen pitcher; for a fielder in the
            // order it does not.
            e.status = IDX_ACTIVE | IDX_IN_GAME;
            e.rest = static_cast<std::uint8_t>(row.rest);
            e.work_outs = static_cast<std::uint8_t>(row.work_outs);
            e.work_games = 2;
            e.player = fielder;
        }
        IDXENTRY& other = club.at(2);
        std::strncpy(other.name, "Greaves", IDX_NAME_SIZE - 1);
        other.id = 5007;
        other.status = IDX_ACTIVE | IDX_IN_GAME;
        other.player = f.home.player(7);
        Listing l;
        build_bullpen_list(club.league, club.index.data(), f.home.slot(3), row.starter, 0, row.waived);
        ASSERT_EQ(l.list->count, row.listed ? 1 : 0) << row.what;
        if (!row.listed) continue;
        const IDXENTRY& copy = l.list->entries[0];
        EXPECT_EQ(copy.id, 5005) << row.what;
        EXPECT_EQ(copy.player, fielder) << row.what;
        EXPECT_NE(copy.status & IDX_IN_GAME, 0) << row.what;
        // Rest 255 is the mark that tells a fielder offered as a pitcher from a man already in the
        // game: the in-game bit is set, yet listed_in_game() answers false.
        EXPECT_EQ(copy.rest, 255) << row.what;
        EXPECT_FALSE(listed_in_game(copy)) << row.what << ": the picker takes him";
    }
}

TEST(BenchEligibility, PurposesAndDefense) {
    Fixture f;
    gxtest::ScopedKeyHook keys(no_key);
    ScopedFlags flags(true, false);
    Club club(10);
    // Ids are 1000 plus the place, so the expected lists further down can be read as places: 1003
    // is Speedy Arm at place 3.
    club.add(0, "Fielder", 4);
    club.add(1, "Reliever", 1);
    club.add(2, "Pinch Mark", 1)->facts->pinch_hitter_mark() = 1;
    club.add(3, "Speedy Arm", 1)->facts->speed() = 4;
    club.add(4, "No Relief", 1)->facts->relief() = 0;
    club.add(5, "In Game", 6);
    // Adding the bit leaves the player active, so being in the game is the one thing that keeps
    // him out.
    club.at(5).status |= IDX_IN_GAME;
    club.add(6, "Inactive", 7);
    club.at(6).status = 0;
    club.add(7, "", 8);
    club.add(8, "Unloaded", 9);
    // An active entry whose player is null must be passed over; Club still frees the player
    // through its own list.
    club.at(8).player = nullptr;
    // No relief rating but a rest rating: he can still pinch-hit and run, while the defence lists
    // leave him out, unlike No Relief, for whom no rest rating is set here.
    PLAYER* rested = club.add(9, "Rest Rating", 1);
    rested->facts->relief() = 0;
    rested->facts->rest() = 4;
    const std::int32_t fielder = 1000, pinch = 1002, speedy = 1003, no_relief = 1004, inactive = 1006,
                       rest_rating = 1009;
    struct Row {
        const char* what;
        int kind;  // 0, 1: bench purpose; 2, 3: defence without / with inactive
        std::vector<std::int32_t> ids;
    };
    const Row rows[] = {
        {"pinch hitters", 0, {fielder, pinch, no_relief, rest_rating}},
        {"pinch runners", 1, {fielder, speedy, no_relief, rest_rating}},
        {"defence", 2, {fielder, no_relief}},
        {"defence with the inactive", 3, {fielder, no_relief, inactive}},
    };
    for (const Row& row : rows) {
        Listing l;
        if (row.kind < 2)
            build_bench_list(club.league, club.index.data(), row.kind);
        else
            build_defense_list(club.league, club.index.data(), row.kind == 3);
        EXPECT_EQ(l.ids(), row.ids) << row.what;
        for (int i = 0; i < l.list->count; ++i) {
            EXPECT_EQ(l.list->entries[i].status & IDX_IN_GAME, 0) << row.what;
            EXPECT_EQ(l.list->line(i)[0], 0) << row.what;
        }
    }
}

TEST(LineupList, FromOrderOneSkippingSlotsThatLeft) {
    Fixture f;
    gxtest::ScopedKeyHook keys(no_key);
    Club club(12);
    for (int k = 1; k <= 9; ++k) {
        PLAYER* p = f.road.player(k);
        p->id = 700 + k;
        // Batter k sits at place k + 1, so his entry has to be found by id and not by his order
        // number.
        IDXENTRY& e = club.at(k + 1);
        std::strncpy(e.name, gxtest::kRoadNames[k - 1], IDX_NAME_SIZE - 1);
        e.id = p->id;
        e.kind = 3;
        e.status = IDX_ACTIVE | IDX_IN_GAME;
        e.rest = 9;
        e.player = p;
    }
    f.road.slot(4)->state = 1;
    Listing l;
    // The index entries have both status bits set, so a 0 that survives the build shows that the
    // field was left alone.
    l.list->entries[0].status = 0;
    // The build is given slot 6, yet the list starts at order 1; slot 4 has left, so 704 is
    // missing and eight remain.
    build_lineup_list(club.league, club.index.data(), f.road.slot(6));
    const std::vector<std::int32_t> order = {701, 702, 703, 705, 706, 707, 708, 709};
    EXPECT_EQ(l.ids(), order);
    EXPECT_STREQ(l.list->entries[0].name, "Orvell");
    EXPECT_EQ(l.list->entries[0].kind, 3);
    EXPECT_EQ(l.list->entries[0].status, 0) << "status is not written";
    EXPECT_EQ(l.list->entries[0].rest, 0) << "rest is not written";
}

// ---------------------------------------------------------------------
// More eligible players than a list holds.

TEST(ListPlaces, FortyListedNothingPast) {
    struct Row {
        const char* what;
        int kind;  // 0 bench, 1 defence, 2 bullpen, 3 bullpen with fielders
    };
    const Row rows[] = {{"bench", 0}, {"defence", 1}, {"bullpen", 2}, {"bullpen and fielders", 3}};
    for (const Row& row : rows) {
        Fixture f;
        ScopedScreen screen(1);
        ScopedFlags flags(false, false);
        // 45 places against the 40 a list holds, so five players too many are on offer.
        Club club(45);
        for (int i = 0; i < 45; ++i) {
            char name[21];
            std::snprintf(name, sizeof name, "Player Number %02d", i);
            PLAYER* p = club.add(i, name, row.kind >= 2 ? 1 : 2);
            for (int pos = 2; pos <= 9; ++pos) {
                // Rating and mark at positions 2 to 9 fill the position columns of the line, so a
                // full line is checked against the length limit.
                p->defenses[pos]->rated() = static_cast<std::uint8_t>(pos | 0x80);
                p->defenses[pos]->range() = 5;
            }
        }
        if (row.kind == 3) {
            // Listed pitchers fill 38 places; the fielders of the order
            // could take more.
            for (int i = 38; i < 45; ++i) club.at(i).status = 0;
            // The seven fielders take places 38 to 44 with ids 802 to 808. After 38 pitchers two
            // places are free, for 802 and 803, which is why the last entry must be 803.
            for (int k = 2; k <= 8; ++k) {
                PLAYER* p = f.home.player(k);
                p->id = 800 + k;
                p->mlpstats->h() = 1;
                p->facts->relief() = 1;
                IDXENTRY& e = club.at(36 + k);
                // The pitcher's entry is cleared for reuse; the pitcher himself is still freed by
                // Club.
                e = IDXENTRY{};
                std::strncpy(e.name, "Fielder", IDX_NAME_SIZE - 1);
                e.id = p->id;
                e.status = IDX_IN_GAME;
                e.player = p;
            }
        }
        Listing l;
        // The text area is filled with x so that a write beyond the 40th line would show in its
        // last byte.
        std::memset(l.list->lines, 'x', sizeof l.list->lines);
        switch (row.kind) {
            case 0: build_bench_list(club.league, club.index.data(), 0); break;
            case 1: build_defense_list(club.league, club.index.data(), 0); break;
            default: build_bullpen_list(club.league, club.index.data(), f.home.ring, 0, 0, 0); break;
        }
        ASSERT_EQ(l.list->count, kListPlaces) << row.what;
        for (int i = 0; i < kListPlaces; ++i) {
            const char* line = l.list->line(i);
            // strnlen stops at the stride, so a line that lost its terminator is measured no
            // further than its own place.
            EXPECT_LE(strnlen(line, kListLineStride), static_cast<std::size_t>(kListLineLength)) << row.what << i;
        }
        EXPECT_EQ(l.list->lines[kListTextSize - 1], 'x') << row.what << ": nothing written past the 40th line";
        if (row.kind == 3) {
            EXPECT_EQ(l.list->entries[39].id, 803) << row.what;
        }
    }
}

// ---------------------------------------------------------------------
// Line layouts.

void set_era(PLAYER* p, const char* era) { std::memcpy(p->mlpstats->bytes + 3, era, std::strlen(era) + 1); }

void set_real_season(PLAYER* p, int g, int gs, int ip, int h, int hr, int walks, int so) {
    // The ERA is kept as text in the bytes from 3 on, terminator included; walks and strikeouts
    // are single bytes, so 256 and more need the mark bits tested below.
    set_era(p, "3.41");
    p->mlpstats->g() = static_cast<std::uint8_t>(g);
    p->mlpstats->gs() = static_cast<std::uint8_t>(gs);
    p->mlpstats->ip() = static_cast<std::int16_t>(ip);
    p->mlpstats->h() = static_cast<std::int16_t>(h);
    p->mlpstats->hr() = static_cast<std::uint8_t>(hr);
    p->mlpstats->walks() = static_cast<std::uint8_t>(walks);
    p->mlpstats->so() = static_cast<std::uint8_t>(so);
}

TEST(RealSeasonLine, WalksAndStrikeoutsWithTheirNinthBit) {
    struct Row {
        std::uint8_t marks;
        int walks, strikeouts;
    };
    // A mark adds 256 to its one-byte count: 44 + 256 = 300 and 120 + 256 = 376. The endurance
    // mark in the last row must not disturb either.
    const Row rows[] = {{0, 44, 120},
                        {kMarkExtraWalks, 300, 120},
                        {kMarkExtraStrikeouts, 44, 376},
                        {kMarkExtraWalks | kMarkExtraStrikeouts | kMarkEnduranceB, 300, 376}};
    for (const Row& row : rows) {
        PLAYER* p = gxtest::make_player("Mark Test", 1);
        p->mlpstats->walks() = 44;
        p->mlpstats->so() = 120;
        p->facts->marks() = row.marks;
        EXPECT_EQ(real_season_walks(p), row.walks) << int(row.marks);
        EXPECT_EQ(real_season_strikeouts(p), row.strikeouts) << int(row.marks);
        free_player(p);
    }
    EXPECT_EQ(real_season_walks(nullptr), 0);
}

// Stands in the line where the real-season figures would be, so the columns behind them keep their
// place.
const std::string kNoSeason(35, ' ');

TEST(ListLines, Bullpen) {
    struct Row {
        const char* what;
        // The rest rules also decide the status word: with rest 1 a starter reads Shaky under them
        // and Fresh without them.
        bool rules, starter;
        int inning, home_runs, road_runs;
        int throws, endurance, relief, save_relief, rest_rating;
        std::uint8_t marks;
        bool season;
        // Work is stored in outs and shown as innings and thirds: 7 outs are 2.1, 2 outs are 0.2,
        // with the games in brackets behind.
        int rest, work_outs, work_games;
        std::string line;
    };
    const std::string name = "Avery Quill         ";
    // In the relief rows the figure before the slash changes with the inning: 6, the starting
    // endurance, in the 2nd; 2B, the relief rating with its mark, in the 5th; and 3 in the 10th,
    // where the rating of 1 is raised and its mark dropped.
    const Row rows[] = {
        {"starter, rest under the rules", true, true, 1, 0, 0, 0, 7, 3, 4, 4,
         kMarkExtraWalks | kMarkEnduranceB, true, 1, 0, 0,
         name + "RHP  3.41  30  28 190 170 15 300 120   7B   4  Shaky"},
        {"starter, rest without the rules", false, true, 1, 0, 0, 1, 7, 3, 4, 4,
         kMarkExtraStrikeouts | kMarkEnduranceB, true, 1, 0, 0,
         name + "LHP  3.41  30  28 190 170 15  44 376   7B   4  Fresh"},
        {"starter, rested", true, true, 1, 0, 0, 0, 12, 3, 4, 0, 0, false, 0, 0, 0,
         name + "RHP" + kNoSeason + " 12   0  Fresh"},
        {"relief, 10th inning: at least 3, no second figure", false, false, 10, 0, 0, 1, 6, 1, 4, 4,
         kMarkReliefB | kMarkSaveReliefB, false, 0, 7, 3, name + "LHP" + kNoSeason + " 3/    2.1(3)"},
        {"relief, 5th inning, B marks", false, false, 5, 0, 0, 0, 6, 2, 4, 4,
         kMarkReliefB | kMarkSaveReliefB, false, 0, 0, 0, name + "RHP" + kNoSeason + "2B/4B  0.0(0)"},
        {"relief, 2nd inning: the starting endurance", false, false, 2, 0, 0, 0, 6, 2, 4, 4, 0, false, 0, 2, 1,
         name + "RHP" + kNoSeason + " 6/4   0.2(1)"},
        {"relief, 2nd inning without a starting endurance", false, false, 2, 0, 0, 0, 0, 2, 4, 4, 0, false, 0, 0,
         0, name + "RHP" + kNoSeason + " 2/4   0.0(0)"},
        {"relief in a save situation: no first figure", false, false, 9, 3, 2, 0, 6, 2, 4, 4, 0, false, 0, 0, 0,
         name + "RHP" + kNoSeason + "   4   0.0(0)"},
    };
    for (const Row& row : rows) {
        Fixture f;
        ScopedScreen screen(1);
        ScopedFlags flags(row.rules, true);
        status->inning = static_cast<std::uint8_t>(row.inning);
        // 3 to 2 in the 9th makes a save situation, which blanks the figure before the slash and
        // leaves the save relief of 4.
        status->home_runs = static_cast<std::uint8_t>(row.home_runs);
        status->road_runs = static_cast<std::uint8_t>(row.road_runs);
        Club club(1);
        PLAYER* p = club.add(0, "Avery Quill", 1);
        p->facts->throws() = static_cast<std::uint8_t>(row.throws);
        p->facts->endurance() = static_cast<std::uint8_t>(row.endurance);
        p->facts->relief() = static_cast<std::uint8_t>(row.relief);
        p->facts->save_relief() = static_cast<std::uint8_t>(row.save_relief);
        p->facts->rest() = static_cast<std::uint8_t>(row.rest_rating);
        p->facts->marks() = row.marks;
        // Zeroing the games alone blanks the season figures, while the hits set by add() still
        // make the pitcher eligible.
        if (row.season)
            set_real_season(p, 30, 28, 190, 170, 15, 44, 120);
        else
            p->mlpstats->g() = 0;
        club.at(0).rest = static_cast<std::uint8_t>(row.rest);
        club.at(0).work_outs = static_cast<std::uint8_t>(row.work_outs);
        club.at(0).work_games = static_cast<std::uint8_t>(row.work_games);
        Listing l;
        build_bullpen_list(club.league, club.index.data(), nullptr, row.starter, 1, 0);
        ASSERT_EQ(l.list->count, 1) << row.what;
        EXPECT_EQ(std::string(l.list->line(0)), row.line) << row.what;
    }
}

TEST(ListLines, BenchDefenseAndLineup) {
    Fixture f;
    ScopedScreen screen(1);
    Club club(3);
    PLAYER* p = club.add(0, "Dale Orrin", 2);
    // Bats 2 prints as B on the bench line but as S on the defence line; 0 prints as R on both.
    p->facts->bats() = 2;
    p->facts->speed() = 5;
    p->facts->goes() = 12;
    p->facts->steals() = 9;
    p->facts->relief() = 0;
    // With games on record the averages are printed; Neil Stroud has none set, and 14 blanks stand
    // in their place.
    p->mlstats->g() = 100;
    std::memcpy(p->mlstats->bytes, ".285", 5);
    std::memcpy(p->mlstats->bytes + 5, ".440", 5);
    std::memcpy(p->mlstats->bytes + 10, ".350", 5);
    p->defenses[2]->range() = 1;
    // The low bits name the position and 0x80 adds the character 0x10, so range 5 at second base
    // prints marked and range 3 at short, without the bit, prints bare.
    p->defenses[4]->rated() = 4 | 0x80;
    p->defenses[4]->range() = 5;
    p->defenses[6]->rated() = 6;
    p->defenses[6]->range() = 3;
    PLAYER* q = club.add(1, "Neil Stroud", 9);
    q->facts->bats() = 0;
    q->defenses[9]->rated() = 9 | 0x80;
    q->defenses[9]->range() = 2;
    LINEUP slot{};
    // Position 11 puts ph in the column where the other line shows the speed.
    slot.position = 11;
    q->slot = &slot;

    Listing bench;
    build_bench_list(club.league, club.index.data(), 0);
    ASSERT_EQ(bench.list->count, 2);
    EXPECT_EQ(std::string(bench.list->line(0)),
              "Dale Orrin          B    5 .285 .440 .350 12/9   1|   \x10 5     3|         ");
    EXPECT_EQ(std::string(bench.list->line(1)), "Neil Stroud         R   ph " + std::string(14, ' ') +
                                                     "  0/0    |           |      \x10 2 ");
    // Clears the borrowed pointer, since the slot is a local that goes before Club does.
    q->slot = nullptr;

    Listing defense;
    build_defense_list(club.league, club.index.data(), 0);
    ASSERT_EQ(defense.list->count, 2);
    EXPECT_EQ(std::string(defense.list->line(0)), "Dale Orrin           S   1|   \x10 5     3|         ");
    EXPECT_EQ(std::string(defense.list->line(1)), "Neil Stroud          R    |           |      \x10 2 ");
}

TEST(ListLines, LineupMarksTheNextBatter) {
    Fixture f;
    ScopedScreen screen(1);
    Club club(9);
    for (int k = 1; k <= 9; ++k) {
        PLAYER* p = f.road.player(k);
        p->id = 700 + k;
        IDXENTRY& e = club.at(k - 1);
        std::strncpy(e.name, gxtest::kRoadNames[k - 1], IDX_NAME_SIZE - 1);
        e.id = p->id;
        e.player = p;
    }
    Listing l;
    build_lineup_list(club.league, club.index.data(), f.road.slot(4));
    ASSERT_EQ(l.list->count, 9);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(l.list->line(i)[21], i == 3 ? kNextBatterMarker : ' ') << i;
    EXPECT_EQ(std::string(l.list->line(3)).substr(0, 27), "Brodde              R\x11  2b ");
}

TEST(ShowLists, HeadersNoteAndOrderNumbers) {
    Fixture f;
    Club club(9);
    for (int k = 1; k <= 9; ++k) {
        PLAYER* p = f.road.player(k);
        p->id = 700 + k;
        IDXENTRY& e = club.at(k - 1);
        std::strncpy(e.name, gxtest::kRoadNames[k - 1], IDX_NAME_SIZE - 1);
        e.id = p->id;
        e.status = IDX_ACTIVE;
        e.player = p;
    }
    PlayerListHandle list = alloc_player_list();
    ScopedCurrentList current(list.get());
    platform::con_reset();
    {
        ScopedScreen off(0);
        show_bench(club.league, club.index.data(), 0);
        EXPECT_EQ(list->count, 9) << "the screen off still lists";
    }
    EXPECT_EQ(platform::con_row_text(1), "") << "nothing drawn with the screen off";

    ScopedScreen on(1);
    platform::con_reset();
    current_window = nullptr;
    show_bench(club.league, club.index.data(), 0);
    EXPECT_EQ(platform::con_row_text(1), std::string(19, ' ') + "Bat  Sp BAVG SLUG  OBP Go/St  C 1B 2B 3B SS LF CF RF");
    EXPECT_EQ(platform::con_row_text(3).substr(0, 6), "Orvell");
    show_defense_list(club.league, club.index.data());
    EXPECT_EQ(platform::con_row_text(1), std::string(19, ' ') + " Bat  C 1B 2B 3B SS LF CF RF");
    // The fourth argument chooses the mode, and the headers differ at the end: DST RST STATUS for
    // starters, RAT and IP(G) for relief.
    show_bullpen(club.league, club.index.data(), nullptr, 1, 0, 0);
    EXPECT_EQ(platform::con_row_text(1),
              std::string(19, ' ') + "       ERA  G   GS  IP  H  HR  W   K   DST RST STATUS");
    show_bullpen(club.league, club.index.data(), nullptr, 0, 0, 0);
    EXPECT_EQ(platform::con_row_text(1), std::string(19, ' ') + "       ERA  G   GS  IP  H  HR  W   K    RAT   IP(G)");
    show_lineup_list(club.league, club.index.data(), f.road.slot(2));
    EXPECT_EQ(platform::con_row_text(1), std::string(19, ' ') + "Bat Pos BAVG SLUG  OBP Go/St  C 1B 2B 3B SS LF CF RF");
    // The list starts at row 3, so the second batter is on row 4. Character 0x11 comes back from
    // the console as the three UTF-8 bytes of its glyph.
    EXPECT_EQ(platform::con_row_text(4).substr(0, 24), "Tamsin              R\xE2\x97\x84");
    EXPECT_EQ(platform::con_row_text(14), "");
    EXPECT_EQ(platform::con_row_text(15), "");
    EXPECT_EQ(platform::con_row_text(16), "Note: Next batter marked by \xE2\x97\x84 near his batting side");

    platform::con_reset();
    current_window = nullptr;
    WINDOW* numbers = open_order_numbers(1);
    // The numbers run down rows 2 to 10, in column 60 for argument 1 and in column 19 for argument
    // 0.
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(platform::con_cell(60, 1 + k).ch, '0' + k) << k;
    close_window(numbers);
    numbers = open_order_numbers(0);
    EXPECT_EQ(platform::con_cell(19, 2).ch, '1');
    EXPECT_EQ(platform::con_cell(19, 10).ch, '9');
    close_window(numbers);
}

// ---------------------------------------------------------------------
// The page display and the picker, on the screen of a child.

const std::string kUp = "\0H"s, kDown = "\0P"s, kPgUp = "\0I"s, kPgDn = "\0Q"s, kHome = "\0G"s, kEnd = "\0O"s,
                  kF8 = "\0B"s, kF9 = "\0C"s, kF10 = "\0D"s, kEnter = "\r", kEsc = "\x1B";

// Abel and Abbott share a first letter with baxter and Carter between them, so the letter search
// can be seen to step on and wrap; baxter in lower case tests that case is ignored.
const char* const kPickNames[6] = {"Abel", "baxter", "Carter", "Abbott", "Dunn", "Evers"};

// A list of the six names (Carter already in the game, Evers a fielder
// offered as a pitcher) in a window of 14 rows.
void fill_pick_list(PLAYERLIST* list) {
    for (int i = 0; i < 6; ++i) {
        std::strncpy(list->entries[i].name, kPickNames[i], IDX_NAME_SIZE - 1);
        std::snprintf(list->line(i), kListLineStride, "%-20s line %d", kPickNames[i], i);
    }
    // The literal is split because a hex escape takes in the hex digits that follow: \x1012 would
    // be one escape and not the mark followed by 12.
    std::snprintf(list->line(0), kListLineStride, "%-20s \x10" "12 ok", kPickNames[0]);
    std::snprintf(list->line(1), kListLineStride, "%-20s \x11 line 1", kPickNames[1]);
    list->entries[2].status = IDX_IN_GAME;
    list->entries[5].status = IDX_IN_GAME;
    // Evers carries the in-game bit as Carter does, but rest 255 makes him pickable.
    list->entries[5].rest = 255;
    list->count = 6;
}

gxtest::Run run_pick(const std::string& keys, int confirm, int start, int count = 6) {
    return gxtest::run_script(keys, [=] {
        set_key_hook(gxtest::snapshot_hook);
        PlayerListHandle list = alloc_player_list();
        ScopedCurrentList current(list.get());
        fill_pick_list(list.get());
        list->count = static_cast<std::uint8_t>(count);
        WINDOW* w = open_window(1, 1, 80, 10, 0);
        const int picked = pick_player(3, confirm, start);
        close_window(w);
        // Choice and exit key are joined into the returned text, as list_exit_key is set in the
        // child.
        return std::to_string(picked) + " " + std::to_string(list_exit_key);
    });
}

TEST(PickPlayer, Keys) {
    struct Case {
        const char* what;
        std::string keys;
        int confirm, start;
        std::string result;
    };
    // Pages are 3 entries: PgDn goes from 0 to 3 and then stops at 5, not 6; PgUp goes from 4 to
    // 1, and from 1 it stops at 0. Up and Down wrap round instead. F8 and F9 end the pick and
    // leave a non-zero exit key; a refused confirmation answers -1 like Esc.
    const Case cases[] = {
        {"Enter", kEnter, 0, 0, "0 0"},
        {"Up on the first wraps to the last", kUp + kEnter, 0, 0, "5 0"},
        {"Down on the last wraps to the first", kDown + kEnter, 0, 5, "0 0"},
        {"PgDn", kPgDn + kEnter, 0, 0, "3 0"},
        {"PgDn stops at the last", kPgDn + kPgDn + kEnter, 0, 0, "5 0"},
        {"PgUp", kPgUp + kEnter, 0, 4, "1 0"},
        {"PgUp stops at the first", kPgUp + kEnter, 0, 1, "0 0"},
        {"End", kEnd + kEnter, 0, 1, "5 0"},
        {"Home", kEnd + kHome + kEnter, 0, 1, "0 0"},
        {"a letter finds the next name", "a" + kEnter, 0, 0, "3 0"},
        {"the search wraps to the first", "aa" + kEnter, 0, 0, "0 0"},
        {"the search ignores case", "B" + kEnter, 0, 0, "1 0"},
        {"a letter no name begins with", "z" + kEnter, 0, 4, "4 0"},
        {"F8 kept", kF8, 0, 4, "4 148"},
        {"F9 kept", kDown + kF9, 0, 0, "1 149"},
        {"F10", kF10, 0, 0, "-1 0"},
        {"Esc", kEsc, 0, 0, "-1 0"},
        {"a fielder offered as a pitcher is taken", kEnter, 0, 5, "5 0"},
        {"confirmed", kEnter + "y", 1, 0, "0 0"},
        {"not confirmed", kEnter + "n", 1, 0, "-1 0"},
        {"F8 on an entry in the game is not asked", kF8, 1, 2, "2 148"},
    };
    for (const Case& c : cases) {
        const gxtest::Run run = run_pick(c.keys, c.confirm, c.start);
        EXPECT_EQ(run.exit_code, 0) << c.what;
        EXPECT_EQ(run.result, c.result) << c.what;
    }
}

TEST(PickPlayer, EmptyListReadsNoKey) {
    // There are no keys in the script, so a read would end the run with 250 instead of answering
    // -1.
    const gxtest::Run run = run_pick("", 1, 0, 0);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.result, "-1 0");
    EXPECT_TRUE(run.screens.empty());
}

TEST(PickPlayer, EndOfKeysEndsTheProgram) {
    // Down moves the choice but does not end the pick, so the picker asks for another key and the
    // exhausted script ends the run with code 250.
    const gxtest::Run run = run_pick(kDown, 0, 0);
    EXPECT_EQ(run.exit_code, 250);
}

TEST(PickPlayer, PagesAndBoxes) {
    const gxtest::Run run = run_pick(kDown + kEnter + "y", 1, 2);
    ASSERT_EQ(run.result, "3 0");
    // One snapshot per key read: before Down, before Enter, and at the question before y.
    ASSERT_EQ(run.screens.size(), 3u);
    const gxtest::Screen& first = run.screens[0];
    EXPECT_EQ(first.row(2), "") << "no MORE above the first page";
    EXPECT_EQ(first.row(3), "Abel                 12 ok") << "the mark byte is not drawn";
    EXPECT_EQ(first.row(4), "baxter               \x11 line 1") << "character 17 as its glyph";
    EXPECT_EQ(first.row(5), "Carter               line 2");
    EXPECT_EQ(first.text(1, 6, 16), " **** MORE **** ");
    EXPECT_EQ(first.attr_at(1, 5), 0x70) << "the current name in reverse video";
    EXPECT_NE(first.attr_at(1, 3), 0x70);
    // Moving from entry 2 to entry 3 shifts the page by one line and not by a whole page, so
    // entries 1 to 3 are shown and the choice stays on the bottom line.
    const gxtest::Screen& scrolled = run.screens[1];
    EXPECT_EQ(scrolled.text(1, 2, 16), " **** MORE **** ");
    EXPECT_EQ(scrolled.row(3), "baxter               \x11 line 1");
    EXPECT_EQ(scrolled.row(5), "Abbott               line 3");
    EXPECT_EQ(scrolled.text(1, 6, 16), " **** MORE **** ");
    EXPECT_EQ(scrolled.attr_at(1, 5), 0x70);
    EXPECT_NE(run.screens[2].row(20).find("Abbott entering the game.  Is that what you want?"), std::string::npos)
        << run.screens[2].row(20);

    // The first Enter picks Carter, who is in the game; the message then waits, and the wait
    // throws away the second Enter, so the script has nothing left.
    const gxtest::Run refused = run_pick(kEnter + kEnter, 0, 2);
    EXPECT_EQ(refused.exit_code, 250) << "the wait drains the keys typed ahead; then the keys end";
    ASSERT_GE(refused.screens.size(), 2u);
    EXPECT_NE(refused.screens[1].row(9).find("Carter is already in the game"), std::string::npos)
        << refused.screens[1].row(9);
}

TEST(ShowListPage, LastPageAndEmptyList) {
    const gxtest::Run run = gxtest::run_script("", [] {
        PlayerListHandle list = alloc_player_list();
        ScopedCurrentList current(list.get());
        fill_pick_list(list.get());
        // Entries 3 to 5 fill the page exactly: a mark above on row 2, Evers on row 5 and nothing
        // on row 6.
        show_list_page(3, 3);
        std::string rows = platform::con_row_text(2) + "|" + platform::con_row_text(5) + "|" +
                           platform::con_row_text(6) + "|";
        // With no entries the second call also has to wipe what the first drew, so its three rows
        // come back empty.
        list->count = 0;
        show_list_page(0, 3);
        rows += platform::con_row_text(2) + "|" + platform::con_row_text(3) + "|" + platform::con_row_text(6);
        return rows;
    });
    EXPECT_EQ(run.result, " **** MORE ****|Evers                line 5||||");
}

}  // namespace
