// The end of a half-inning: the opening call, game over, the summary and
// the change of sides.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/records/gamestate.h"
#include "common/records/league.h"
#include "common/screen/window.h"
#include "game/control/game_teams.h"
#include "game/control/halfinning.h"
#include "support/play_game.h"

namespace {

using gxtest::Fixture;

// Three outs in the given half, the batter of slot 4 up.
struct HalfEnd {
    // The score, inning and outs are written after set_inning_zero, so that they replace what it
    // set; the order matters. Only a top half gets its defence and pitcher here. A bottom half
    // keeps the fielders and pitcher that set_inning_zero left and changes just the batter.
    // half_runs are the runs of the half in progress, not yet counted in home or road.
    HalfEnd(int half, int inning, int home, int road, int half_runs = 0) {
        gxtest::set_inning_zero(f, env);
        status->inning = static_cast<std::uint8_t>(inning);
        status->half = static_cast<std::uint8_t>(half);
        status->outs = 3;
        status->home_runs = static_cast<std::uint8_t>(home);
        status->road_runs = static_cast<std::uint8_t>(road);
        status->half_runs = static_cast<std::uint8_t>(half_runs);
        if (half == kHalfTop) {
            for (int k = 1; k <= 9; ++k) fielders[k] = f.home.slot(k);
            current_batter = f.road.slot(4);
            pitcher_now_pitching = home_starter;
        } else {
            current_batter = f.home.slot(4);
        }
    }
    // These globals outlive the test, while env is a member and the TEAM records are locals of a
    // test, so the pointers are cleared before a later test can follow them. This body runs before
    // f and env are destroyed.
    ~HalfEnd() {
        screen_output = 0;
        envflags = nullptr;
        home_team_record = road_team_record = nullptr;
    }
    // A watched screen: the summary is spoken, the waits pass by themselves.
    void watch() {
        screen_output = 1;
        current_window = nullptr;
    }
    Fixture f;
    ENVFLAGS env;
};

// The bottom of inning zero is the state before the first pitch. One call moves from there to the
// top of the 1st and sets up defence, pitcher, batter and team totals.
TEST(HalfInningEnd, TheFirstCallOpensTheGame) {
    HalfEnd h(kHalfBottom, 0, 0, 0);
    current_batter = home_batting_ring;
    h.watch();
    EXPECT_EQ(end_half_inning(), 0);
    // The screen is watched, yet this call tells nothing: inning zero gets no summary.
    EXPECT_TRUE(h.f.sink.lines.empty());
    EXPECT_EQ(status->inning, 1);
    EXPECT_EQ(status->half, kHalfTop);
    EXPECT_EQ(status->outs, 0);
    EXPECT_EQ(status->home_line[0], 0);
    EXPECT_EQ(pitcher_now_pitching, home_starter);
    EXPECT_EQ(road_current_pitcher, road_starter);
    // current_batter rests on the man before the one due up, so it is his next that must be slot
    // 1.
    EXPECT_EQ(current_batter->next, h.f.road.slot(1));  // the road leadoff man is due up
    EXPECT_EQ(fielders[1], h.f.home.slot(1));
    EXPECT_EQ(road_saved_fielders[5], h.f.road.slot(5));
    EXPECT_EQ(batting_team_totals, road_batting_totals);
    EXPECT_EQ(fielding_team_totals, home_fielding_totals);
    EXPECT_EQ(road_starter->inning_entered, 1);  // faced nobody
}

// A return of 1 means the game is over. From the 9th on that happens after a top half if the home
// team leads, and after a bottom half if the road team does. The runs of the half count first: in
// the second row the road team has 2 + 1 = 3 against 3, so play goes on. Inning and half advance
// even when the game is over, as in the third row, which ends on the top of the 10th with the
// extra-innings flag set.
TEST(HalfInningEnd, GameOver) {
    struct Row {
        const char* what;
        int half, inning, home, road, half_runs;
        int over, inning_after, half_after, extra;
    };
    const Row rows[] = {
        {"home ahead after the top of the 9th", kHalfTop, 9, 3, 2, 0, 1, 9, kHalfBottom, 0},
        {"road ties it in the top of the 9th", kHalfTop, 9, 3, 2, 1, 0, 9, kHalfBottom, 0},
        {"road ahead after the bottom of the 9th", kHalfBottom, 9, 2, 3, 0, 1, 10, kHalfTop, 1},
        {"tied after nine", kHalfBottom, 9, 2, 2, 0, 0, 10, kHalfTop, 1},
        {"road ahead after the bottom of the 10th", kHalfBottom, 10, 2, 4, 0, 1, 11, kHalfTop, 1},
        {"home ahead after the top of the 8th", kHalfTop, 8, 5, 0, 0, 0, 8, kHalfBottom, 0},
        {"road ahead after the bottom of the 8th", kHalfBottom, 8, 0, 5, 0, 0, 9, kHalfTop, 0},
        {"home ahead after the top of the 12th", kHalfTop, 12, 3, 2, 0, 1, 12, kHalfBottom, 1},
    };
    for (const Row& row : rows) {
        HalfEnd h(row.half, row.inning, row.home, row.road, row.half_runs);
        status->extra_innings = row.inning > 9;
        // Both starters are set low so that the check below can see a change: in the one row that
        // goes on into extra innings, the man pitching next must have at least 3.
        home_starter->endurance = road_starter->endurance = 1;
        EXPECT_EQ(end_half_inning(), row.over) << row.what;
        EXPECT_EQ(status->inning, row.inning_after) << row.what;
        EXPECT_EQ(status->half, row.half_after) << row.what;
        EXPECT_EQ(status->extra_innings, row.extra) << row.what;
        if (!row.over && row.extra) {
            EXPECT_GE(pitcher_now_pitching->endurance, 3) << row.what;
        }
        if (!row.over) {
            EXPECT_EQ(status->half_runs, 0) << row.what;
        }
    }
}

// The line score is indexed by the inning number itself, so the 35th goes to entry 35. A run in
// the 36th still reaches the total, 2 + 1 = 3, but leaves every column at 0.
TEST(HalfInningEnd, RunsBeyondTheLineScoreStayInTheTotal) {
    {
        // The inner block ends this HalfEnd before the next one is built, since both write the
        // same globals.
        HalfEnd h(kHalfTop, 36, 2, 2, 1);
        EXPECT_EQ(end_half_inning(), 0);
        EXPECT_EQ(status->road_runs, 3);
        for (std::uint8_t runs : status->road_line) EXPECT_EQ(runs, 0);
    }
    HalfEnd h(kHalfTop, 35, 2, 2, 1);
    end_half_inning();
    EXPECT_EQ(status->road_line[35], 1);
}

// The score line counts the runs of the half: in the second row the visitors have 1 + 2 = 3. The
// leader is named first, and a tie puts the visitors first. After the top of the 1st the home team
// is told as coming up to bat instead of by its score. When the game is over there is no score
// line.
TEST(HalfInningEnd, Summary) {
    struct Row {
        const char* what;
        // d2 is the roll of a two-sided die that picks the wording when several runs are all
        // unearned: 1 gives "all unearned", 2 gives "none earned". 0 means that no roll is
        // expected, as with a single unearned run.
        int half, inning, home, road, runs, earned, hits, errors, on_base, d2;
        std::vector<std::string> lines;
    };
    const Row rows[] = {
        {"first half inning", kHalfTop, 1, 0, 0, 1, 1, 2, 0, 1, 0,
         {"For the visitors: ", "...one run", "...two hits", "...no errors", "...and one man left on base",
          "After a half inning, the score is", "the visitors 1", "the home team coming up to bat"}},
        {"two unearned, all", kHalfTop, 3, 4, 1, 2, 0, 1, 1, 0, 1,
         {"For the visitors: ", "...two runs", "...all unearned", "...one hit", "...one error",
          "...and nobody left on base", "After two and a half, the score is", "the home team 4", "the visitors 3"}},
        {"two unearned, none", kHalfTop, 3, 4, 1, 2, 0, 1, 1, 0, 2,
         {"For the visitors: ", "...two runs", "...none earned", "...one hit", "...one error",
          "...and nobody left on base", "After two and a half, the score is", "the home team 4", "the visitors 3"}},
        {"some earned, tie goes road first", kHalfBottom, 5, 1, 4, 3, 1, 3, 2, 3, 0,
         {"For the home team: ", "...three runs", "...one earned", "...three hits", "...two errors",
          "...and three men left on base", "After five, the score is", "the visitors 4", "the home team 4"}},
        {"one unearned run", kHalfBottom, 2, 0, 0, 1, 0, 1, 1, 2, 0,
         {"For the home team: ", "...one run", "...it's unearned", "...one hit", "...one error",
          "...and two men left on base", "After two, the score is", "the home team 1", "the visitors 0"}},
        {"home ahead after the top of the 9th: no score line", kHalfTop, 9, 3, 1, 0, 0, 0, 0, 0, 0,
         {"For the visitors: ", "...no runs", "...no hits", "...no errors", "...and nobody left on base"}},
        {"road ahead after the bottom of the 10th: no score line", kHalfBottom, 10, 1, 3, 0, 0, 0, 0, 0, 0,
         {"For the home team: ", "...no runs", "...no hits", "...no errors", "...and nobody left on base"}},
        {"a long game", kHalfBottom, 37, 40, 40, 0, 0, 0, 0, 0, 0,
         {"For the home team: ", "...no runs", "...no hits", "...no errors", "...and nobody left on base",
          "After 37, the score is", "the visitors 40", "the home team 40"}},
    };
    for (const Row& row : rows) {
        HalfEnd h(row.half, row.inning, row.home, row.road, row.runs);
        h.watch();
        status->half_earned_runs = static_cast<std::uint8_t>(row.earned);
        status->half_hits = static_cast<std::uint8_t>(row.hits);
        status->half_errors = static_cast<std::uint8_t>(row.errors);
        // The number left on base is not handed over as a count; the summary has to find it from
        // the bases, which are filled from first upward.
        for (int b = 1; b <= row.on_base; ++b) h.f.put_runner(b, b);
        if (row.d2) h.f.die.push_d(2, static_cast<std::uint32_t>(row.d2));
        narrate_inning_summary();
        EXPECT_EQ(h.f.sink.texts(), row.lines) << row.what;
        // An empty die shows that the roll pushed for this row was really taken.
        EXPECT_TRUE(h.f.die.empty()) << row.what;
        // None of the three counters can be negative, so a sum of 0 means that each one was
        // cleared.
        EXPECT_EQ(status->half_hits + status->half_errors + status->half_earned_runs, 0) << row.what;
    }
}

TEST(HalfInningEnd, SummaryNamesTheCities) {
    HalfEnd h(kHalfTop, 1, 0, 0, 0);
    TEAM home{};
    TEAM road{};
    std::snprintf(home.city, sizeof home.city, "%s", "Tarnville");
    std::snprintf(road.city, sizeof road.city, "%s", "Ost Marrow");
    // home and road are declared after h and so go out of scope before it; the destructor of h
    // then clears these two pointers.
    home_team_record = &home;
    road_team_record = &road;
    h.watch();
    narrate_inning_summary();
    const std::vector<std::string> lines = h.f.sink.texts();
    // With fewer than three lines, lines.end() - 3 would lie before the start of the vector, so
    // the test has to stop here and not merely record a failure.
    ASSERT_GE(lines.size(), 3u);
    const std::vector<std::string> tail(lines.end() - 3, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"After a half inning, the score is", "Ost Marrow 0",
                                              "Tarnville coming up to bat"}));
}

// Without watch() nothing is spoken, but the counters must be cleared all the same, or the hits of
// this half would be counted in the next.
TEST(HalfInningEnd, SilentSummaryOnlyClearsTheCounters) {
    HalfEnd h(kHalfTop, 4, 0, 0, 2);
    status->half_hits = 3;
    narrate_inning_summary();
    EXPECT_TRUE(h.f.sink.lines.empty());
    EXPECT_EQ(status->half_hits, 0);
}

// A pitcher who faced fewer than two batters is entered anew for the following inning: in the 4th,
// 1 batter gives 4 + 1 = 5, while 2 batters leave his entry at 2. The rule is the same in both
// halves.
TEST(HalfInningEnd, ReliefWithFewerThanTwoBattersStartsWithTheNextInning) {
    struct Row {
        int half, bf, entered_after;
    };
    for (Row row : {Row{kHalfTop, 1, 5}, Row{kHalfTop, 2, 2}, Row{kHalfBottom, 1, 5}, Row{kHalfBottom, 0, 5},
                    Row{kHalfBottom, 3, 2}}) {
        HalfEnd h(row.half, 4, 1, 2);
        // Taken before the call, because the change of sides puts the other team's pitcher in
        // pitcher_now_pitching.
        PITCHER* just_pitched = pitcher_now_pitching;
        just_pitched->inning_entered = 2;
        just_pitched->player->pstats_vs_left->bf() = static_cast<std::uint16_t>(row.bf);
        end_half_inning();
        EXPECT_EQ(just_pitched->inning_entered, row.entered_after) << row.half << " bf " << row.bf;
    }
}

// After the bottom of the 4th the home starter goes back to the mound. A condition of 1 or 2
// becomes 5 at that moment, and the line about it is spoken in both cases.
TEST(HalfInningEnd, FadingPitcherIsTiredInTheNewHalf) {
    for (int condition : {1, 2}) {
        HalfEnd h(kHalfBottom, 4, 1, 2);
        h.watch();
        decision->batting_mode = decision->fielding_mode = 2;
        home_starter->condition = static_cast<std::int8_t>(condition);
        EXPECT_EQ(end_half_inning(), 0);
        EXPECT_EQ(pitcher_now_pitching, home_starter);
        EXPECT_EQ(home_starter->condition, 5);
        EXPECT_TRUE(h.f.sink.has("Marrick is tired")) << condition;
    }
}

// The half ends in the middle of an at-bat, so slot 4 must lead off next time. The ring pointer
// has to stand before him, and because slot 3 has state 1 it goes back past that entry to slot 2.
TEST(HalfInningEnd, PickoffKeepsTheBatterForHisTeamsNextInning) {
    HalfEnd h(kHalfTop, 4, 1, 2);
    status->at_bat_continues = 1;
    h.f.road.slot(3)->state = 1;  // pinch-hit for earlier
    end_half_inning();
    EXPECT_EQ(status->at_bat_continues, 0);
    EXPECT_EQ(road_batting_ring, h.f.road.slot(2));
    // Replaced men stay linked in the ring, so the search for the batter due must step over state
    // 1: from 2 past 3 to 4.
    LINEUP* due = road_batting_ring->next;
    while (due->state == 1) due = due->next;
    EXPECT_EQ(due, h.f.road.slot(4));
}

TEST(HalfInningEnd, CellsClosedPositionsResetLeftOnBase) {
    HalfEnd h(kHalfTop, 4, 1, 2);
    // An open cell gets a closing bar, a cell that ends in a brace gets an equals sign, and one
    // that already ends in a bar, like those of slots 6 and 1, stays as it is.
    std::snprintf(h.f.road.slot(4)->scoresheet, kScoresheetSize, "%s", "[ 4]|K#");
    std::snprintf(h.f.road.slot(5)->scoresheet, kScoresheetSize, "%s", "[ 5]|{p.2}");
    std::snprintf(h.f.road.slot(6)->scoresheet, kScoresheetSize, "%s", "[ 6]|S7|");
    // Two men are on when the half ends, so the last batter, slot 4, is charged with 2 left on
    // base and the bases are emptied.
    h.f.put_runner(2, 7);
    h.f.put_runner(3, 8);
    // Written through fielders but read back through the home slot, because after the call
    // fielders holds the other side.
    fielders[5]->player->defenses[5]->positioning() = 1;
    errinfo->shadow_runners = {2, 3};
    errinfo->shadow_pitchers = {nullptr, nullptr};
    errinfo->shadow_count = 2;
    end_half_inning();
    EXPECT_STREQ(h.f.road.slot(4)->scoresheet, "[ 4]|K#|");
    EXPECT_STREQ(h.f.road.slot(5)->scoresheet, "[ 5]|{p.2}=");
    EXPECT_STREQ(h.f.road.slot(6)->scoresheet, "[ 6]|S7|");
    EXPECT_STREQ(h.f.road.slot(1)->scoresheet, "[ 1]|");
    EXPECT_EQ(h.f.home.slot(5)->player->defenses[5]->positioning(), 0);
    EXPECT_EQ(h.f.road.player(4)->stats_vs_right->lob(), 2);
    EXPECT_EQ(Base[2]->player, nullptr);
    EXPECT_EQ(errinfo->shadow_count, 0);
    EXPECT_TRUE(errinfo->shadow_runners.empty());
}

// A full sheet takes no closing mark, at the half-inning end nor at the
// end-of-inning mark of the last batter's cell.
TEST(HalfInningEnd, FullSheetsStayFull) {
    HalfEnd h(kHalfTop, 4, 1, 2);
    const std::string full(kScoresheetSize - 1, 'x');
    for (int k : {4, 5}) std::snprintf(h.f.road.slot(k)->scoresheet, kScoresheetSize, "%s", full.c_str());
    // Replaces the last character and its terminator, so that the sheet of slot 5 is full and
    // still ends in the brace that would otherwise draw the end-of-inning mark.
    std::snprintf(h.f.road.slot(5)->scoresheet + kScoresheetSize - 2, 2, "%s", "}");
    end_half_inning();
    for (int k : {4, 5}) EXPECT_EQ(std::strlen(h.f.road.slot(k)->scoresheet), full.size()) << k;
}

// The change of sides exchanges entries 1..10 of the fielders table (the
// tenth, the designated hitter, too); entry 0 is not one of them.
TEST(HalfInningEnd, FieldersTablesExchangeTenEntries) {
    for (int half : {kHalfTop, kHalfBottom}) {
        HalfEnd h(half, 4, 1, 2);
        gxtest::Team& fielding = half == kHalfTop ? h.f.home : h.f.road;
        gxtest::Team& batting = half == kHalfTop ? h.f.road : h.f.home;
        // keeps is the saved table that receives the side leaving the field; gives is the one that
        // supplies the side taking it.
        LINEUP** keeps = half == kHalfTop ? home_saved_fielders : road_saved_fielders;
        LINEUP** gives = half == kHalfTop ? road_saved_fielders : home_saved_fielders;
        for (int k = 1; k <= 9; ++k) {
            fielders[k] = fielding.slot(k);
            gives[k] = batting.slot(k);
        }
        // The two sides use different slots here, 9 and 8, so that a tenth entry left out of the
        // exchange would show.
        fielders[10] = fielding.slot(9);
        gives[10] = batting.slot(8);
        fielders[0] = keeps[0] = gives[0] = nullptr;
        end_half_inning();
        for (int k = 1; k <= 9; ++k) {
            EXPECT_EQ(keeps[k], fielding.slot(k)) << half << " " << k;
            EXPECT_EQ(fielders[k], batting.slot(k)) << half << " " << k;
        }
        EXPECT_EQ(keeps[10], fielding.slot(9)) << half;
        EXPECT_EQ(fielders[10], batting.slot(8)) << half;
        EXPECT_EQ(fielders[0], nullptr);
        // These tables are globals, while the lineup slots belong to the fixture, which ends with
        // this pass of the loop.
        fielders[10] = home_saved_fielders[10] = road_saved_fielders[10] = nullptr;
    }
}

TEST(HalfInningEnd, TiedScoreRefreshesThePitchersOfRecord) {
    HalfEnd h(kHalfTop, 4, 2, 2);
    status->home_pitcher_of_record = nullptr;
    status->road_pitcher_of_record = nullptr;
    end_half_inning();
    EXPECT_EQ(status->home_pitcher_of_record, home_starter->player);
    EXPECT_EQ(status->road_pitcher_of_record, road_starter->player);
}

// Number words go up to thirty-six; 37 comes back in digits.
TEST(HalfInningEnd, NumberWordsAndTheLastInningColumn) {
    EXPECT_STREQ(number_word(0), "no");
    EXPECT_STREQ(number_word(21), "twenty-one");
    EXPECT_STREQ(number_word(36), "thirty-six");
    EXPECT_STREQ(number_word(37), "37");
    // The column belongs to the last inning completed, which in a top half is the one before. It
    // starts at 1, grows by 3 an inning and begins again after nine: the top of the 14th means
    // inning 13, the fourth of its block, so 1 + 3 * 3 = 10.
    struct Row {
        int inning, half, column;
    };
    for (Row row : {Row{9, kHalfBottom, 25}, Row{10, kHalfTop, 25}, Row{11, kHalfTop, 1}, Row{10, kHalfBottom, 1},
                    Row{18, kHalfBottom, 25}, Row{14, kHalfTop, 10}, Row{12, kHalfBottom, 7}})
        EXPECT_EQ(last_inning_column(row.inning, row.half), row.column) << row.inning << "/" << row.half;
}

}  // namespace
