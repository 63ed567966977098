// The substitution operations with the screen off, on the harness sides
// with an index of each team (the ring's nine and a bench).

#include "game/control/substitution.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/files/roster.h"
#include "common/records/league.h"
#include "common/records/teamindex.h"
#include "common/screen/envflags.h"
#include "common/screen/narration.h"
#include "common/screen/window.h"
#include "game/control/pitcher_condition.h"
#include "game/control/startpitcher.h"
#include "platform/console.h"
#include "support/harness.h"

using namespace gxtest;

namespace {

// The nine starters and six bench players fill 15 of these entries in each index; build_index
// leaves the last one alone.
constexpr int kPlaces = 16;
constexpr int kBench = 6;  // ids base + 10 .. base + 15

// Bench players by their place: 0 pitcher, 1 pitcher, 2 catcher, 3 left
// fielder, 4 shortstop, 5 center fielder.
constexpr int kBenchPositions[kBench] = {1, 1, 2, 7, 6, 8};
// Name, position and index place run in parallel with kBenchPositions: place 3 of the home side is
// Dunleavy, a left fielder with id 100 + 10 + 3 = 113. The rows choose players by place, so a
// change of order here changes what they test.
constexpr const char* kHomeBench[kBench] = {"Ashgrove", "Birchley", "Coldwell", "Dunleavy", "Eskdale", "Fenwright"};
constexpr const char* kRoadBench[kBench] = {"Gorsey", "Holloway", "Inchley", "Jessop", "Kilbride", "Lowther"};

// Puts an index, a loaded roster and bench players on top of the harness sides. The substitution
// code works on globals, so the constructor points them at this object and the destructor clears
// them; only one Subs may be alive at a time.
class Subs {
public:
    Subs() {
        league.roster_size = kPlaces;
        build_index(fx.home, home_index, kHomeBench, 100);
        build_index(fx.road, road_index, kRoadBench, 200);
        home_team_index = fielding_team_index = home_index;
        road_team_index = batting_team_index = road_index;
        // Two finished cells on each sheet let a row see what a substitution carries over: a
        // player who moves keeps "[07]|K|" and adds to it, while a substitute starts with blank
        // cells for the same innings.
        for (Team* t : {&fx.home, &fx.road})
            for (int k = 1; k <= 9; ++k) std::snprintf(t->slot(k)->scoresheet, kScoresheetSize, "[%02d]|K|", k);
    }
    // Runs before the members are destroyed, so the rings of fx can still be walked here. A
    // pitcher's lineup may be listed in starting_pitcher_lineups and also stand on a ring, so the
    // ring nodes are collected first to tell the two cases apart.
    ~Subs() {
        std::set<LINEUP*> on_rings;
        for (Team* t : {&fx.home, &fx.road}) {
            // The rings are circular and have no null end; the walk tests for the start only after
            // it has taken the first node, otherwise it would stop at once.
            LINEUP* at = t->ring;
            do {
                on_rings.insert(at);
                at = at->next;
            } while (at != t->ring);
        }
        // Only lineups off both rings are freed here. Deleting one that has taken a batting slot
        // would leave its neighbor on the ring pointing at freed memory.
        for (LINEUP* own : starting_pitcher_lineups())
            if (!on_rings.count(own)) {
                delete[] own->scoresheet;
                delete own;
            }
        starting_pitcher_lineups().clear();
        // The roster nodes are separate from the ring nodes and share their players, so the node
        // and its sheet go but the player stays. The link is read before the delete.
        for (LINEUP* node = loaded_roster; node;) {
            LINEUP* next = node->next;
            delete[] node->scoresheet;
            delete node;
            node = next;
        }
        loaded_roster = nullptr;
        // These point into arrays inside this object and would dangle for the next row's code.
        home_team_index = road_team_index = batting_team_index = fielding_team_index = nullptr;
    }

    // The bench follows the nine in the index, so place 0 is entry 9. The test is only for the
    // home side; another Team would be taken as the road.
    IDXENTRY* bench(Team& team, int place) { return &(&team == &fx.home ? home_index : road_index)[9 + place]; }
    IDXENTRY* entry_of(Team& team, int k) { return &(&team == &fx.home ? home_index : road_index)[k - 1]; }

    // The home side's pitcher does not bat: the slot-1 player is the
    // designated hitter and a pitcher of the bench (place 1) started.
    void use_dh() {
        // Position 10 is the designated hitter, and fielders[10] has to name the same lineup as
        // the slot. Call this before bringing in a pitcher. It uses up bench place 1, so the rows
        // that follow it bring in place 0.
        LINEUP* dh = fx.home.slot(1);
        dh->position = 10;
        fielders[10] = dh;
        IDXENTRY* starter = bench(fx.home, 1);
        mark_in_game(league, starter->id, home_index);
        // The starter's lineup stays off the ring because he has no batting slot. Listing it in
        // starting_pitcher_lineups is what lets the destructor find and free it.
        LINEUP* own = alloc_lineup();
        own->player = starter->player;
        own->position = 1;
        starting_pitcher_lineups().push_back(own);
        fielders[1] = own;
        // The pitcher record must name the same player as fielders[1], since it was set up for the
        // slot-1 player who is now the designated hitter.
        fx.home.pitchers->player = starter->player;
    }

    // The side takes the field: each active slot in its position's entry.
    void field(Team& team, std::uint8_t half) {
        // Used when a row has to turn the sides round in the middle, as with a pinch hitter whose
        // side then goes out to field.
        status->half = half;
        // Cleared first, so that no lineup of the side that was fielding remains in a position the
        // new side does not fill.
        for (LINEUP*& f : fielders) f = nullptr;
        LINEUP* at = team.ring;
        do {
            // Players who have left stay on the ring with state 1 and are passed over. The range
            // also drops 0 (no position), 11 (pinch hitter) and 12 (pinch runner), which have no
            // entry in fielders.
            if (at->state != 1 && at->position >= 1 && at->position <= 10) fielders[at->position] = at;
            at = at->next;
        } while (at != team.ring);
        pitcher_now_pitching = half == kHalfTop ? home_current_pitcher : road_current_pitcher;
        fielding_team_index = half == kHalfTop ? home_index : road_index;
        batting_team_index = half == kHalfTop ? road_index : home_index;
        current_batter = (half == kHalfTop ? fx.road : fx.home).ring;
    }

    // Declared first, so it is built before the constructor body reads its teams and is destroyed
    // after the index arrays.
    Fixture fx;
    LEAGUE league{};
    IDXENTRY home_index[kPlaces];
    IDXENTRY road_index[kPlaces];

private:
    // Fills one side's index and adds a roster node for each player to the single loaded_roster
    // list, the home side's nodes first because the constructor builds that side first.
    void build_index(Team& team, IDXENTRY* index, const char* const names[kBench], int base) {
        team.index = index;
        team.league = &league;
        // Starts out null for each side, which is how add knows that a node is this side's first.
        LINEUP* last = nullptr;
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
                // Reached once, for the first road node: the list already holds the 15 home nodes,
                // and the new one has to go behind them rather than replace the head.
                LINEUP* end = loaded_roster;
                while (end->next) end = end->next;
                end->next = node;
            }
            last = node;
        };
        // The nine start marked as in the game, with ids 101 to 109 at home and 201 to 209 on the
        // road. The bench lacks the mark, and bring_in_pitcher treats the two kinds differently.
        for (int k = 1; k <= 9; ++k) {
            add(index[k - 1], team.player(k), base + k);
            index[k - 1].status |= IDX_IN_GAME;
            // Here last is the node that add has just appended, so the claim goes on this player's
            // node.
            last->slot_number = 1;  // claimed
        }
        for (int i = 0; i < kBench; ++i) {
            PLAYER* p = make_player(names[i], kBenchPositions[i]);
            // The team's list keeps the bench player beside the nine; the destructor above frees
            // his roster node but not him.
            team.players.push_back(p);
            add(index[9 + i], p, base + 10 + i);
        }
    }
};

// A replaced lineup stays on the ring with its old slot number, so the number alone can match
// several nodes. The state picks the one still playing; a full lap without a match gives null.
LINEUP* active_slot(Team& team, int number) {
    LINEUP* at = team.ring;
    do {
        if (at->state != 1 && at->slot_number == number) return at;
        at = at->next;
    } while (at != team.ring);
    return nullptr;
}

// One case of a table. In the test of fatal stops the name is also the condition text expected
// from the stop, so there it is part of the check and not just a label.
struct SubRow {
    const char* name;
    std::function<void(Subs&)> run;
};

// Each row gets its own Subs, so no substitution carries over to the next. The checks inside a row
// cover what that operation changes, and the harness check afterwards covers the state as a whole.
TEST(Substitutions, EachKeepsRingsFieldersAndMarks) {
    const std::vector<SubRow> rows = {
        {"pinch hitter", [](Subs& s) {
             s.fx.set_batter(4);
             // Kept because current_batter moves on. The replaced lineup is not unlinked: it gets
             // state 1 and the new one is inserted directly behind it, which is why old->next is
             // the pinch hitter.
             LINEUP* old = current_batter;
             pinch_hit(s.league, s.bench(s.fx.road, 4), s.road_index);
             EXPECT_EQ(current_batter, old->next);
             EXPECT_EQ(current_batter->position, 11);
             EXPECT_EQ(current_batter->player, s.bench(s.fx.road, 4)->player);
             EXPECT_EQ(old->state, 1);
             // One blank cell for each of the two cells in "[04]|K|", so the new sheet lines up
             // with the old one.
             EXPECT_STREQ(current_batter->scoresheet, " | |");
             EXPECT_EQ(status->at_bat_continues, 1);
             EXPECT_EQ(status->pinch_hitter, 1);
             EXPECT_EQ(current_batter->player->order, 4);
         }},
        {"pinch hitter for the designated hitter", [](Subs& s) {
             // With the designated hitter replaced, the new batter takes over position 10 instead
             // of becoming a pinch hitter with 11.
             s.fx.road.slot(4)->position = 10;
             s.fx.set_batter(4);
             pinch_hit(s.league, s.bench(s.fx.road, 3), s.road_index);
             EXPECT_EQ(current_batter->position, 10);
         }},
        {"pinch hitter against a left-hander", [](Subs& s) {
             // The value 1 makes the pitcher left-handed, and the batter's current statistics must
             // then point at his split against left-handers.
             s.fx.pitcher()->facts->throws() = 1;
             s.fx.set_batter(2);
             pinch_hit(s.league, s.bench(s.fx.road, 5), s.road_index);
             EXPECT_EQ(current_batter->player->stats, current_batter->player->stats_vs_left);
         }},
        {"pinch runner on each base", [](Subs& s) {
             // Slot and bench place are both base + 1, so each base has its own runner and
             // substitute: third base uses slot 4 and place 4, first base slot 2 and place 2.
             for (int base = 3; base >= 1; --base) {
                 const int k = base + 1;
                 s.fx.put_runner(base, k, 'C');
                 Base[base]->coached = 1;
                 // Cleared so that the later check can tell a flag taken over from the replaced
                 // runner from one freshly set; replace_lineup_slot by itself leaves the
                 // substitute with 1.
                 s.fx.road.player(k)->on_base_flag = 0;
                 LINEUP* replaced = pinch_run(s.league, s.bench(s.fx.road, base + 1), s.road_index, base);
                 EXPECT_EQ(replaced, s.fx.road.slot(k)) << base;
                 LINEUP* now = replaced->next;
                 EXPECT_EQ(Base[base]->player, now->player) << base;
                 EXPECT_EQ(now->position, 12) << base;
                 EXPECT_EQ(Base[base]->pinch_runner, 1) << base;
                 EXPECT_EQ(Base[base]->coached, 0) << base;
                 EXPECT_EQ(now->player->on_base_flag, 0) << base;  // the replaced runner's
                 // The two blank cells stand for the innings already played, and the star marks
                 // the run taken over on base.
                 EXPECT_STREQ(now->scoresheet, " | |*") << base;
             }
         }},
        {"pinch runner for the designated hitter", [](Subs& s) {
             s.fx.road.slot(6)->position = 10;
             s.fx.put_runner(2, 6);
             LINEUP* replaced = pinch_run(s.league, s.bench(s.fx.road, 5), s.road_index, 2);
             EXPECT_EQ(replaced->next->position, 10);
             EXPECT_EQ(Base[2]->player->on_base_flag, 1);
         }},
        {"bench player at short", [](Subs& s) {
             LINEUP* now = substitute_player(s.league, s.bench(s.fx.home, 4), s.fx.home.slot(6), 6);
             EXPECT_EQ(fielders[6], now);
             EXPECT_EQ(now->slot_number, 6);
             // The first cell stays blank and the position goes into the second. The figure after
             // the dot follows the inning: 3 here, and 1 in the release test, which sets the first
             // inning.
             EXPECT_STREQ(now->scoresheet, " | [ss.3]|");
             EXPECT_EQ(now->player->fstats->pos(), 6);
             EXPECT_EQ(now->player->stats, now->player->stats_vs_right);
         }},
        {"unrated catcher", [](Subs& s) {
             // Bench place 3 is a left fielder with no rating as a catcher, so going behind the
             // plate gives him the arm value 5. The next row shows that an existing rating of -2
             // is not overwritten.
             LINEUP* now = substitute_player(s.league, s.bench(s.fx.home, 3), s.fx.home.slot(2), 2);
             EXPECT_EQ(now->player->defense(2)->arm(), 5);
             EXPECT_EQ(fielders[2], now);
         }},
        {"rated catcher keeps his arm", [](Subs& s) {
             s.bench(s.fx.home, 2)->player->defense(2)->arm() = -2;
             LINEUP* now = substitute_player(s.league, s.bench(s.fx.home, 2), s.fx.home.slot(2), 2);
             EXPECT_EQ(now->player->defense(2)->arm(), -2);
         }},
        {"left and center fielders change places", [](Subs& s) {
             // Both lineups are held by pointer before the first move, because that move takes the
             // center fielder out of his entry and leaves him at position 0 until the second move
             // places him.
             LINEUP* left = s.fx.home.slot(7);
             LINEUP* center = s.fx.home.slot(8);
             move_to_position(left, 8);
             EXPECT_EQ(center->position, 0);
             move_to_position(center, 7);
             EXPECT_EQ(fielders[8], left);
             EXPECT_EQ(fielders[7], center);
             // A move keeps the player's own cells and appends the new position; no blank cells
             // are added, since he is the same player.
             EXPECT_STREQ(left->scoresheet, "[07]|K|[cf.3]");
             EXPECT_EQ(left->player->fstats->pos(), 8);
             // The record for the new position goes to the front of the list with no outs yet, and
             // the one for left field stays behind it, so the fielding of each position is counted
             // apart.
             ASSERT_NE(left->player->fstats->next, nullptr);
             EXPECT_EQ(left->player->fstats->next->pos(), 7);
             EXPECT_EQ(left->player->fstats->outs(), 0);
         }},
        {"the pitcher bats for the designated hitter", [](Subs& s) {
             s.use_dh();
             // The pitcher had no batting slot until now. Taking the slot of the designated hitter
             // ends that role, so fielders[10] must become empty as well.
             current_pitcher_bats(s.fx.home.slot(1));
             LINEUP* now = active_slot(s.fx.home, 1);
             EXPECT_EQ(now->player, s.fx.pitcher());
             EXPECT_EQ(now->position, 1);
             EXPECT_EQ(fielders[1], now);
             EXPECT_EQ(fielders[10], nullptr);
             EXPECT_EQ(s.fx.pitcher()->slot, now);
         }},
        {"the pitcher bats in a fielder's slot", [](Subs& s) {
             s.use_dh();
             current_pitcher_bats(s.fx.home.slot(7));
             // The designated hitter loses his position even though the pitcher bats in slot 7 and
             // not in his.
             EXPECT_EQ(s.fx.home.slot(1)->position, 0);  // the designated hitter ended
             EXPECT_EQ(fielders[10], nullptr);
             EXPECT_EQ(s.fx.pitcher()->order, 7);
         }},
        {"a new pitcher takes the designated hitter's slot", [](Subs& s) {
             s.use_dh();
             // A change of pitcher takes two steps: bring_in_pitcher makes the new man the current
             // pitcher and returns his lineup, then pitcher_into_slot or place_relief_pitcher
             // settles where he bats.
             LINEUP* lineup = bring_in_pitcher(s.league, s.home_index, s.bench(s.fx.home, 0));
             pitcher_into_slot(s.fx.home.slot(1), lineup);
             EXPECT_EQ(active_slot(s.fx.home, 1), lineup);
             EXPECT_EQ(fielders[1], lineup);
             EXPECT_EQ(fielders[10], nullptr);
             EXPECT_EQ(pitcher_now_pitching->player, lineup->player);
         }},
        {"bullpen pitcher takes the batting pitcher's slot", [](Subs& s) {
             // Has to be read before bring_in_pitcher, which replaces pitcher_now_pitching;
             // place_relief_pitcher needs the man who is leaving.
             PITCHER* old = pitcher_now_pitching;
             LINEUP* lineup = bring_in_pitcher(s.league, s.home_index, s.bench(s.fx.home, 0));
             // Between the two steps nobody stands on the mound: the lineup has no position yet
             // and entry 1 is empty.
             EXPECT_EQ(lineup->position, 0);
             EXPECT_EQ(fielders[1], nullptr);
             place_relief_pitcher(old, lineup);
             EXPECT_EQ(active_slot(s.fx.home, 1), lineup);
             EXPECT_EQ(fielders[1], lineup);
             EXPECT_EQ(old->next, pitcher_now_pitching);
             EXPECT_EQ(home_current_pitcher, pitcher_now_pitching);
             EXPECT_STREQ(lineup->scoresheet, " | [p .3]|");
         }},
        {"fielder to the mound, the pitcher batting", [](Subs& s) {
             PITCHER* old = pitcher_now_pitching;
             LINEUP* left = s.fx.home.slot(7);
             // The left fielder is already in the game, so his lineup on the ring is returned
             // instead of a new one.
             LINEUP* lineup = bring_in_pitcher(s.league, s.home_index, s.entry_of(s.fx.home, 7));
             EXPECT_EQ(lineup, left);
             place_relief_pitcher(old, lineup);
             EXPECT_EQ(left->position, 1);
             EXPECT_EQ(fielders[7], nullptr);
             // The former pitcher keeps his slot with state 0 but has no position. He is still in
             // the game, which lets the left fielder's replacement take slot 1.
             EXPECT_EQ(s.fx.home.slot(1)->position, 0);
             EXPECT_EQ(s.fx.home.slot(1)->state, 0);
             // Left field is filled again.
             substitute_player(s.league, s.bench(s.fx.home, 3), s.fx.home.slot(1), 7);
         }},
        {"fielder to the mound, a designated hitter batting", [](Subs& s) {
             s.use_dh();
             PITCHER* old = pitcher_now_pitching;
             LINEUP* lineup = bring_in_pitcher(s.league, s.home_index, s.entry_of(s.fx.home, 8));
             pitcher_into_slot(s.fx.home.slot(1), lineup);
             EXPECT_EQ(old->next, pitcher_now_pitching);
             EXPECT_EQ(fielders[8], nullptr);
             EXPECT_EQ(s.fx.home.slot(1)->position, 0);  // the designated hitter ended
             EXPECT_EQ(s.fx.home.slot(1)->state, 0);
             // The former designated hitter goes to center, the position left open when its
             // fielder took the mound.
             move_to_position(s.fx.home.slot(1), 8);
         }},
        {"pinch hitter, then a defensive replacement in his slot", [](Subs& s) {
             s.fx.set_batter(5);
             pinch_hit(s.league, s.bench(s.fx.road, 4), s.road_index);
             LINEUP* hitter = current_batter;
             // The batting side goes out to the field here. The pinch hitter has position 11 and
             // so gets no entry, which leaves third base open for his replacement.
             s.field(s.fx.road, kHalfBottom);
             LINEUP* now = substitute_player(s.league, s.bench(s.fx.road, 2), hitter, 5);
             EXPECT_EQ(hitter->state, 1);
             // Slot 5 now has three lineups on the ring: the starter, the pinch hitter and this
             // one. Only the last is active.
             EXPECT_EQ(active_slot(s.fx.road, 5), now);
             EXPECT_EQ(now->player->defense(2)->arm(), 0);
             EXPECT_EQ(fielders[5], now);
         }},
        {"double switch", [](Subs& s) {
             // The new pitcher bats seventh in place of the left fielder, and the new left fielder
             // takes the old pitcher's first slot, so the two batting places are exchanged.
             LINEUP* lineup = bring_in_pitcher(s.league, s.home_index, s.bench(s.fx.home, 1));
             pitcher_into_slot(s.fx.home.slot(7), lineup);
             EXPECT_EQ(lineup->player->order, 7);
             EXPECT_EQ(s.fx.home.slot(1)->position, 0);
             LINEUP* left = substitute_player(s.league, s.bench(s.fx.home, 3), s.fx.home.slot(1), 7);
             EXPECT_EQ(left->player->order, 1);
             EXPECT_EQ(fielders[7], left);
         }},
        {"a reliever under the designated hitter: an empty sheet", [](Subs& s) {
             s.use_dh();
             PITCHER* old = pitcher_now_pitching;
             LINEUP* lineup = bring_in_pitcher(s.league, s.home_index, s.bench(s.fx.home, 0));
             place_relief_pitcher(old, lineup);
             // With no batting slot taken over there are no earlier cells to blank out; compare "
             // | [p .3]|" for the reliever who replaces a batting pitcher.
             EXPECT_STREQ(lineup->scoresheet, "[p .3]|");
             EXPECT_EQ(lineup->next, nullptr);
             EXPECT_EQ(fielders[1], lineup);
             // Off the ring, the lineup can be reached for freeing only through this list.
             EXPECT_EQ(starting_pitcher_lineups().back(), lineup);
         }},
    };
    for (const SubRow& row : rows) {
        SCOPED_TRACE(row.name);
        Subs s;
        row.run(s);
        s.fx.check();
    }
}

// Each row breaks one precondition and expects the stop to carry the exact condition text and the
// module name.
TEST(Substitutions, WhatIsNotFoundStopsTheGame) {
    const std::vector<SubRow> rows = {
        {"slot != NULL", [](Subs& s) {
             // Marked in the game but on no slot of the fielding order.
             s.bench(s.fx.home, 0)->status |= IDX_IN_GAME;
             // The mark makes the code look for him among the lineups on the field instead of
             // making a new one, and that search finds nothing.
             bring_in_pitcher(s.league, s.home_index, s.bench(s.fx.home, 0));
         }},
        {"index entry != NULL", [](Subs& s) {
             IDXENTRY stranger = *s.bench(s.fx.road, 0);
             // The entry is a copy with a real player, but the road ids run from 201 to 215, so
             // 999 matches none in the index.
             stranger.id = 999;
             pinch_hit(s.league, &stranger, s.road_index);
         }},
        {"new->next == NULL", [](Subs& s) { replace_lineup_slot(s.fx.home.slot(1), s.fx.home.slot(4)); }},
        {"Base[base]->player != NULL", [](Subs& s) { pinch_run(s.league, s.bench(s.fx.road, 0), s.road_index, 2); }},
        {"slot != NULL", [](Subs& s) {
             // Every slot of order 4 has left.
             s.fx.home.slot(4)->state = 1;
             // The search starts at slot 6 and has to end after one lap; with slot 4 gone it would
             // otherwise go round forever.
             find_batting_slot(s.fx.home.slot(6), 4);
         }},
        {"index entry != NULL", [](Subs& s) { own_index_entry(s.league, s.home_index, 999); }},
        {"index entry != NULL", [](Subs& s) { own_index_entry(s.league, s.home_index, 0); }},
    };
    for (const SubRow& row : rows) {
        // Built outside the try block, so its cleanup runs after the stop has been caught,
        // whatever the operation had changed by then.
        Subs s;
        try {
            row.run(s);
            ADD_FAILURE() << row.name << ": no stop";
        } catch (const FatalStop& stop) {
            EXPECT_EQ(stop.condition, row.name);
            EXPECT_EQ(stop.module, "GXSUBST");
        }
    }
}

TEST(Substitutions, BattingSlotFoundOnceRoundFromAnySlot) {
    Subs s;
    EXPECT_EQ(find_batting_slot(s.fx.home.slot(6), 4), s.fx.home.slot(4));
    EXPECT_EQ(find_batting_slot(s.fx.home.slot(4), 4), s.fx.home.slot(4));
    LINEUP* now = substitute_player(s.league, s.bench(s.fx.home, 3), s.fx.home.slot(7), 7);
    // Slot 7 now has two lineups with the same number; the search must return the substitute
    // behind the one that left.
    EXPECT_EQ(find_batting_slot(s.fx.home.slot(2), 7), now);  // the slot that left is skipped
    EXPECT_EQ(own_index_entry(s.league, s.home_index, now->player->id), s.bench(s.fx.home, 3));
    s.fx.check();
}

TEST(Substitutions, ReplacingASlotCopiesOnePlayedCellPerCell) {
    struct Row {
        const char* old_sheet;
        const char* new_sheet;
    };
    // The expected sheets have one blank cell for each bar, less one for each "=": "[lf]|K|=|8|"
    // has four bars and one "=", giving three cells, and "[c ]|=" has one of each, giving none.
    for (Row row : {Row{"", ""}, Row{"[lf]|", " |"}, Row{"[lf]|K|=|8|", " | | |"}, Row{"[c ]|=", ""}}) {
        Subs s;
        LINEUP* old = s.fx.road.slot(3);
        std::snprintf(old->scoresheet, kScoresheetSize, "%s", row.old_sheet);
        LINEUP* now = alloc_lineup();
        now->player = s.bench(s.fx.road, 3)->player;
        replace_lineup_slot(old, now);
        EXPECT_STREQ(now->scoresheet, row.new_sheet) << row.old_sheet;
        EXPECT_EQ(now->substitute, 1);
        EXPECT_EQ(now->player->on_base_flag, 1);
        // Replacing a lineup with itself returns it unchanged. It is linked by now, so without
        // this case it would hit the stop for a new lineup that already has a successor.
        EXPECT_EQ(replace_lineup_slot(now, now), now);
        // The function is given only the two lineups and not the index, so the mark is set by hand
        // before the harness check.
        s.bench(s.fx.road, 3)->status |= IDX_IN_GAME;
        s.fx.check();
    }
}

TEST(Relief, EnduranceByInningAndSave) {
    struct Row {
        int inning;
        bool save;
        int start, relief, save_relief;
        int endurance, save_flag;
    };
    // In innings 1 and 2 the starting value counts if there is one (6), otherwise the relief value
    // (2). From the 3rd, relief counts, or the save value in a save, which also sets the flag. In
    // the 10th, 1 and 2 are raised to 3; a 5 stays 5 in the 11th.
    for (Row r : {Row{1, false, 6, 2, 1, 6, 0}, Row{2, true, 6, 2, 1, 6, 0}, Row{2, false, 0, 2, 1, 2, 0},
                  Row{3, false, 6, 2, 1, 2, 0}, Row{9, true, 6, 2, 1, 1, 1}, Row{10, false, 0, 1, 1, 3, 0},
                  Row{10, false, 0, 2, 1, 3, 0}, Row{10, true, 0, 5, 2, 3, 1}, Row{11, false, 0, 5, 1, 5, 0}}) {
        PLAYER* p = make_player("Quillan", 1);
        p->facts->endurance() = static_cast<std::uint8_t>(r.start);
        p->facts->relief() = static_cast<std::uint8_t>(r.relief);
        p->facts->save_relief() = static_cast<std::uint8_t>(r.save_relief);
        const Endurance e = relief_endurance(p, r.inning, r.save);
        EXPECT_EQ(e.endurance, r.endurance) << r.inning << " " << r.save;
        EXPECT_EQ(e.save_situation, r.save_flag) << r.inning << " " << r.save;
        free_player(p);
    }
}

TEST(Relief, SaveOpportunity) {
    struct Row {
        int lead, inning, outs, runners;
        bool opportunity;
    };
    // The rows fit three ways to qualify. Nine outs left will do: 5 runs up in the 7th with none
    // out, but not with one out. So will a lead of 3 with three outs left. Otherwise the lead may
    // be at most the runners plus 2: with two on, 4 qualifies and 5 does not.
    for (Row r : {Row{5, 6, 2, 0, true}, Row{0, 6, 0, 0, false}, Row{-1, 9, 0, 3, false}, Row{9, 5, 0, 0, false},
                  Row{5, 7, 0, 0, true}, Row{5, 7, 1, 0, false}, Row{3, 7, 2, 0, true}, Row{3, 8, 2, 0, true},
                  Row{3, 9, 0, 0, true}, Row{3, 9, 1, 0, false}, Row{2, 9, 2, 0, true}, Row{4, 9, 1, 2, true},
                  Row{5, 9, 1, 2, false}, Row{5, 8, 2, 3, true}, Row{4, 12, 2, 1, false}}) {
        EXPECT_EQ(save_opportunity(r.lead, r.inning, r.outs, r.runners), r.opportunity)
            << r.lead << " " << r.inning << " " << r.outs << " " << r.runners;
    }
}

TEST(Relief, KnuckleballerByPassedBallResults) {
    struct Row {
        int column;
        std::int16_t value;
        int flag;
    };
    // A value from 100 to 109 in column 7 or 8 sets the flag. The rows at 99 and 110 hold both
    // ends of the range, and the one in column 3 shows that the value alone is not enough.
    for (Row r : {Row{7, 104, 1}, Row{8, 100, 1}, Row{8, 109, 1}, Row{7, 110, 0}, Row{7, 99, 0}, Row{3, 104, 0}}) {
        PLAYER* p = make_player("Ruddock", 1);
        p->card->set_cell(r.column, 13, r.value);
        PITCHER pitcher{};
        pitcher.player = p;
        EXPECT_EQ(is_knuckleballer(&pitcher), r.flag) << r.column << " " << r.value;
        free_player(p);
    }
    // A missing pitcher is allowed and counts as no knuckleballer.
    EXPECT_EQ(is_knuckleballer(nullptr), 0);
}

TEST(Relief, TheNewPitcherInTheGameRecords) {
    Subs s;
    s.fx.put_runner(1, 2);
    s.fx.put_runner(3, 4);
    // The flags and the three counters below start at values the change must overwrite; otherwise
    // the checks would pass even if nothing were done.
    s.fx.road.player(2)->on_base_flag = 0;
    s.fx.road.player(4)->on_base_flag = 0;
    status->fatigue_count = 4;
    status->consecutive_reached = 3;
    status->half_walks = 2;
    s.bench(s.fx.home, 0)->player->card->set_cell(8, 5, 102);
    // He bats left against a right-hander, so the new pitcher's current statistics must be his
    // split against left-handed batters.
    s.fx.batter()->facts->bats() = 2;  // a switch hitter against a right-hander
    PITCHER* old = pitcher_now_pitching;
    LINEUP* lineup = bring_in_pitcher(s.league, s.home_index, s.bench(s.fx.home, 0));
    place_relief_pitcher(old, lineup);
    PITCHER* p = pitcher_now_pitching;
    EXPECT_EQ(p->player, s.bench(s.fx.home, 0)->player);
    EXPECT_EQ(p->player->pstats, p->player->pstats_vs_left);
    EXPECT_EQ(p->player->pstats->gr(), 1);
    EXPECT_EQ(p->inning_entered, 3);
    EXPECT_EQ(p->knuckleballer, 1);
    EXPECT_EQ(status->fatigue_count + status->consecutive_reached + status->half_walks, 0);
    EXPECT_EQ(s.fx.road.player(2)->on_base_flag, 1);
    EXPECT_EQ(s.fx.road.player(4)->on_base_flag, 1);
    // The change is also noted on the sheet of the batter at the plate, behind his finished cells,
    // with the inning in which it happened.
    EXPECT_EQ(std::string(current_batter->scoresheet), "[01]|K|{p.3}");
    EXPECT_NE(s.bench(s.fx.home, 0)->status & IDX_IN_GAME, 0);
    s.fx.check();
}

TEST(Relief, PitcherOfRecordWhenTheStarterLeavesEarlyWithALead) {
    struct Row {
        const char* name;
        int inning;
        int home_runs, road_runs, half_runs;
        bool second_change;
        bool recorded;
    };
    // The reliever becomes pitcher of record only in the first row. The others change one thing
    // each: a later inning, a lead lost in this half, or a departing pitcher who is not the
    // starter.
    for (Row r : {Row{"leading in the 4th", 4, 3, 1, 0, false, true},
                  Row{"leading in the 6th", 6, 3, 1, 0, false, false},
                  Row{"level after this half's runs", 5, 3, 1, 2, false, false},
                  Row{"a second reliever", 4, 3, 1, 0, true, false}}) {
        Subs s;
        status->inning = static_cast<std::uint8_t>(r.inning);
        s.fx.give_runs(true, r.home_runs);
        s.fx.give_runs(false, r.road_runs);
        status->half_runs = static_cast<std::uint8_t>(r.half_runs);
        // Runs of this half go to a batter and to the home pitcher alike, so the two sides of the
        // score agree. In the third row the road has 1 + 2 = 3 against 3, and the lead is gone.
        s.fx.road.player(5)->stats->r() = static_cast<std::uint8_t>(s.fx.road.player(5)->stats->r() + r.half_runs);
        s.fx.home.player(1)->pstats->r() = static_cast<std::uint8_t>(s.fx.home.player(1)->pstats->r() + r.half_runs);
        PLAYER* before = status->home_pitcher_of_record;
        if (r.second_change) {
            PITCHER* old = pitcher_now_pitching;
            place_relief_pitcher(old, bring_in_pitcher(s.league, s.home_index, s.bench(s.fx.home, 1)));
            // Restored after the first change, so that the check at the end shows the effect of
            // the second reliever alone.
            status->home_pitcher_of_record = before;
        }
        PITCHER* old = pitcher_now_pitching;
        place_relief_pitcher(old, bring_in_pitcher(s.league, s.home_index, s.bench(s.fx.home, 0)));
        EXPECT_EQ(status->home_pitcher_of_record == pitcher_now_pitching->player, r.recorded) << r.name;
        if (!r.recorded) {
            EXPECT_EQ(status->home_pitcher_of_record, before) << r.name;
        }
    }
}

TEST(Relief, ThePitcherFacesOneBatterOrFinishesTheInning) {
    struct Row {
        const char* name;
        int bf_left, bf_right, outs_recorded;
        int outs;
        bool runner;
        int may_leave;
    };
    // One batter faced from either side is enough. Without one, the pitcher needs an out to his
    // name and the inning must be over, which shows as no outs and empty bases; the rows with a
    // runner on or one out fail that.
    for (Row r : {Row{"faced nobody, mid-inning", 0, 0, 0, 1, false, 0},
                  Row{"faced one left-hander", 1, 0, 0, 1, true, 1},
                  Row{"faced one right-hander", 0, 1, 0, 2, false, 1},
                  Row{"an out (a pickoff), the next inning", 0, 0, 1, 0, false, 1},
                  Row{"an out, a runner still on", 0, 0, 1, 0, true, 0},
                  Row{"an out, mid-inning", 0, 0, 1, 1, false, 0},
                  Row{"no out, the next inning", 0, 0, 0, 0, false, 0}}) {
        Subs s;
        PLAYER* p = s.fx.pitcher();
        // Batters faced are kept in two splits, so the rows fill one side at a time to prove that
        // both are counted.
        p->pstats_vs_left->bf() = static_cast<std::uint16_t>(r.bf_left);
        p->pstats_vs_right->bf() = static_cast<std::uint16_t>(r.bf_right);
        p->pstats_vs_right->outs() = static_cast<std::int16_t>(r.outs_recorded);
        status->outs = static_cast<std::uint8_t>(r.outs);
        if (r.runner) s.fx.put_runner(2, 3);
        EXPECT_EQ(pitcher_may_leave(pitcher_now_pitching), r.may_leave) << r.name;
    }
}

TEST(Relief, OnlyAPitcherBroughtInPitchesWithoutRest) {
    Subs s;
    pitcher_now_pitching->condition = kConditionRemoved;
    pitch_without_rest(nullptr);  // no choice on the emergency list
    EXPECT_EQ(pitcher_now_pitching->condition, kConditionRemoved);
    EXPECT_EQ(pitcher_now_pitching->needs_rest, 0);
    PITCHER* old = pitcher_now_pitching;
    LINEUP* lineup = bring_in_pitcher(s.league, s.home_index, s.bench(s.fx.home, 0));
    // Must come after bring_in_pitcher, when the current pitcher is already the new man. Before
    // that call it would mark the one who is leaving, whose condition is checked below.
    pitch_without_rest(lineup);
    place_relief_pitcher(old, lineup);
    EXPECT_EQ(pitcher_now_pitching->condition, kConditionNoRest);
    EXPECT_EQ(pitcher_now_pitching->needs_rest, 1);
    EXPECT_EQ(old->condition, kConditionRemoved);
    s.fx.check();
}

// The script and the screen of the narration and notes.
class Texts {
public:
    // Turns on both outputs, the console and the script file, by setting globals that the
    // destructor puts back. The script is a temporary file that disappears when it is closed.
    Texts() {
        platform::con_reset();
        screen_output = 1;
        flags.bytes[1] = 1;
        envflags = &flags;
        script_file = std::tmpfile();
    }
    ~Texts() {
        std::fclose(script_file);
        script_file = nullptr;
        // The pointer refers to a member of this object and must not outlive it.
        envflags = nullptr;
        screen_output = 0;
    }
    // Reads the whole script from the start through the stream it was written to, hence the flush
    // and rewind. The character is held in an int so that EOF stays distinct from the data.
    std::string script() {
        std::fflush(script_file);
        std::rewind(script_file);
        std::string s;
        for (int c; (c = std::fgetc(script_file)) != EOF;) s += static_cast<char>(c);
        return s;
    }
    ENVFLAGS flags{};
};

TEST(SubstitutionTexts, PinchRunnerNarratedReplacementOnlyInTheScript) {
    Subs s;
    Texts t;
    announce_pinch_runner(s.bench(s.fx.road, 5)->player, s.fx.road.player(4), 4);
    EXPECT_EQ(platform::con_row_text(1), "Lowther is running for Brodde in slot 4");
    // Clears only the screen, so an empty row 1 afterwards proves the replacement note was not
    // shown. The script keeps both lines.
    platform::con_reset();
    note_defensive_replacement("Dunleavy", "Dunmore", 7);
    EXPECT_EQ(platform::con_row_text(1), "");
    EXPECT_EQ(t.script(), "Lowther is running for Brodde in slot 4\nDunleavy replacing Dunmore as left fielder\n");
}

TEST(SubstitutionTexts, TheAnnouncementOfTheNewPitcher) {
    Subs s;
    Texts t;
    // With the screen off, the announcement must still reach the script and must leave the switch
    // as it was.
    screen_output = 0;
    PITCHER* old = pitcher_now_pitching;
    s.bench(s.fx.home, 0)->player->facts->relief() = 3;
    place_relief_pitcher(old, bring_in_pitcher(s.league, s.home_index, s.bench(s.fx.home, 0)));
    EXPECT_EQ(screen_output, 0);
    // Worked out after the change, so it is the new pitcher's figure. Values above 10 are printed
    // as a dash: 10 gives "10", 11 gives "-".
    const int points = compute_current_pitcher_condition();
    const std::string figure = points > 10 ? "-" : std::to_string(points);
    EXPECT_EQ(t.script(), "Announcing: Now pitching... Ashgrove Rating: 3 \n Points: " + figure + "\n");
}

}  // namespace
