// The harness sides with an index of each team for the substitution
// tests: the ring's nine of each side marked in the game and a bench of
// six, all on the loaded-roster list.
#pragma once

#include <cstdio>
#include <set>

#include "common/files/roster.h"
#include "common/records/league.h"
#include "common/records/teamindex.h"
#include "game/control/startpitcher.h"
#include "support/harness.h"

namespace gxtest {

// Extends the two-team fixture with the roster data a substitution needs: an index per team and
// one list node per indexed player, home players ahead of road players. The constructor points the
// game's global index and roster pointers at this object, and the destructor frees the nodes and
// clears those pointers. Between the two, field() sets the globals for one half inning, and
// use_dh() changes the home side so that its pitcher stands outside the batting ring. field()
// rebuilds the fielder table from the ring alone, so the pitcher entered by use_dh() stays in it
// only when use_dh() runs afterwards.
inline constexpr int kPlaces = 16;
inline constexpr int kBench = 6;  // ids base + 10 .. base + 15

// Bench players by their place: 0 pitcher, 1 pitcher, 2 catcher, 3 left
// fielder, 4 shortstop, 5 center fielder.
inline constexpr int kBenchPositions[kBench] = {1, 1, 2, 7, 6, 8};
inline constexpr const char* kHomeBench[kBench] = {"Ashgrove", "Birchley", "Coldwell", "Dunleavy", "Eskdale", "Fenwright"};
inline constexpr const char* kRoadBench[kBench] = {"Gorsey", "Holloway", "Inchley", "Jessop", "Kilbride", "Lowther"};

class Subs {
public:
    Subs() {
        league.roster_size = kPlaces;
        build_index(fx.home, home_index, kHomeBench, 100);
        build_index(fx.road, road_index, kRoadBench, 200);
        home_team_index = fielding_team_index = home_index;
        road_team_index = batting_team_index = road_index;
        // Gives each batting slot a known scoresheet text, so slot 3 starts as "[03]|K|" and
        // anything appended later shows up behind it.
        for (Team* t : {&fx.home, &fx.road})
            for (int k = 1; k <= 9; ++k) std::snprintf(t->slot(k)->scoresheet, kScoresheetSize, "[%02d]|K|", k);
    }
    ~Subs() {
        // Ring nodes are collected first because a starting pitcher's lineup may also be one of
        // them; only those outside both rings are deleted here. The fixture is a member, so its
        // rings still exist while this body runs.
        std::set<LINEUP*> on_rings;
        for (Team* t : {&fx.home, &fx.road}) {
            LINEUP* at = t->ring;
            do {
                on_rings.insert(at);
                at = at->next;
            } while (at != t->ring);
        }
        for (LINEUP* own : starting_pitcher_lineups())
            if (!on_rings.count(own)) {
                delete[] own->scoresheet;
                delete own;
            }
        starting_pitcher_lineups().clear();
        for (LINEUP* node = loaded_roster; node;) {
            // The link is read before the node that holds it is deleted.
            LINEUP* next = node->next;
            delete[] node->scoresheet;
            delete node;
            node = next;
        }
        loaded_roster = nullptr;
        // The index arrays live inside this object, so these globals would dangle once it is gone.
        home_team_index = road_team_index = batting_team_index = fielding_team_index = nullptr;
    }

    // Bench places count from 0 and follow the nine starters: place 2 of the home side is index
    // entry 11, id 112.
    IDXENTRY* bench(Team& team, int place) { return &(&team == &fx.home ? home_index : road_index)[9 + place]; }
    IDXENTRY* entry_of(Team& team, int k) { return &(&team == &fx.home ? home_index : road_index)[k - 1]; }

    // The home side's pitcher does not bat: the slot-1 player is the
    // designated hitter and a pitcher of the bench (place 1) started.
    void use_dh() {
        LINEUP* dh = fx.home.slot(1);
        dh->position = 10;
        fielders[10] = dh;
        IDXENTRY* starter = bench(fx.home, 1);
        mark_in_game(league, starter->id, home_index);
        // This lineup is in no ring; the starting-pitcher list is what lets the destructor find
        // and free it.
        LINEUP* own = alloc_lineup();
        own->player = starter->player;
        own->position = 1;
        starting_pitcher_lineups().push_back(own);
        fielders[1] = own;
        fx.home.pitchers->player = starter->player;
    }

    // The side takes the field: each active slot in its position's entry.
    void field(Team& team, std::uint8_t half) {
        status->half = half;
        // Cleared first, so that no fielder of the other side remains at a position this ring does
        // not fill.
        for (LINEUP*& f : fielders) f = nullptr;
        LINEUP* at = team.ring;
        do {
            if (at->state != 1 && at->position >= 1 && at->position <= 10) fielders[at->position] = at;
            at = at->next;
        } while (at != team.ring);
        // In the top half the home side fields and the road side bats; the four choices below must
        // agree on that.
        pitcher_now_pitching = half == kHalfTop ? home_current_pitcher : road_current_pitcher;
        fielding_team_index = half == kHalfTop ? home_index : road_index;
        batting_team_index = half == kHalfTop ? road_index : home_index;
        current_batter = (half == kHalfTop ? fx.road : fx.home).ring;
    }

    Fixture fx;
    LEAGUE league{};
    IDXENTRY home_index[kPlaces];
    IDXENTRY road_index[kPlaces];

private:
    void build_index(Team& team, IDXENTRY* index, const char* const names[kBench], int base) {
        team.index = index;
        team.league = &league;
        LINEUP* last = nullptr;
        // Fills one index entry and appends a matching roster node. The first node of the home
        // side becomes the list head; the first of the road side finds a list already there and is
        // hung on its end.
        auto add = [&](IDXENTRY& e, PLAYER* p, int id) {
            p->id = id;
            e.id = id;
            e.player = p;
            e.status = IDX_ACTIVE;
            std::snprintf(e.name, IDX_NAME_SIZE, "%s", p->ptext->name);
            LINEUP* node = alloc_lineup();
            node->player = p;
            if (last) last->next = node;
            else if (!loaded_roster) loaded_roster = node;
            else {
                LINEUP* end = loaded_roster;
                while (end->next) end = end->next;
                end->next = node;
            }
            last = node;
        };
        for (int k = 1; k <= 9; ++k) {
            add(index[k - 1], team.player(k), base + k);
            // Only the nine starters get this flag; bench entries keep IDX_ACTIVE alone, which
            // leaves them available.
            index[k - 1].status |= IDX_IN_GAME;
            last->slot_number = 1;  // claimed
        }
        for (int i = 0; i < kBench; ++i) {
            PLAYER* p = make_player(names[i], kBenchPositions[i]);
            team.players.push_back(p);
            add(index[9 + i], p, base + 10 + i);
        }
    }
};

// Walks the ring once and skips nodes in state 1, so among nodes sharing a number the first other
// one is returned, or null if there is none.
inline LINEUP* active_slot(Team& team, int number) {
    LINEUP* at = team.ring;
    do {
        if (at->state != 1 && at->slot_number == number) return at;
        at = at->next;
    } while (at != team.ring);
    return nullptr;
}

}  // namespace gxtest
