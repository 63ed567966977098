// Play-code dispatch, the pitch-level events, the walk-off rule and the
// hit and run.

#include "game/engine/dispatch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "common/records/league.h"
#include "game/engine/booking.h"
#include "game/engine/context.h"
#include "game/engine/scoresheet.h"
#include "support/harness.h"

using namespace gxtest;

namespace {

// One row of the routing table: a play code with a fielder, and the entry narrate_play must call
// for the pair. The tests below replace the entries with recorders, so they check which routine is
// reached, with which argument and in what order, without running its narration.
struct Route {
    int code;
    int fielder;
    const char* entry;  // null: nothing is run
};

// Codes 20 and 27 appear twice because the fielder picks the entry: 3 leads to the variant at
// first base, another infielder to the general one. A number in parentheses is the argument the
// entry receives. Rows with a null entry are known codes that run nothing, unlike unknown codes,
// which become foul balls.
const std::vector<Route> kRoutes = {
    {8, 0, "narrate_wild_pitch"},
    {9, 0, "narrate_balk"},
    {10, 0, "narrate_passed_ball"},
    {14, 0, "narrate_ball_in_dirt"},
    {15, 4, "narrate_pop_up"},
    {16, 0, "narrate_picked_off"},
    {18, 6, "narrate_line_drive_out"},
    {20, 3, "narrate_grounder_to_first"},
    {20, 6, "narrate_grounder"},
    {22, 5, "narrate_grounder_runners_advance"},
    {26, 5, "narrate_grounder_runner_held"},
    {27, 3, "narrate_range_grounder_to_first"},
    {27, 4, "narrate_range_grounder"},
    {28, 4, "narrate_force_grounder"},
    {30, 8, "narrate_fly_out"},
    {31, 7, "narrate_deep_fly_out"},
    {32, 9, "narrate_medium_fly_out"},
    {33, 8, "narrate_sacrifice_fly"},
    {34, 7, "narrate_wall_fly_out"},
    {37, 8, "narrate_range_long_fly"},
    {38, 9, "narrate_range_deep_fly"},
    {50, 1, "choose_plate_or_double_play"},
    {55, 6, "narrate_double_play(1)"},
    {56, 2, "narrate_home_to_first_double_play"},
    {57, 1, "narrate_play_at_plate"},
    {80, 0, "narrate_strikeout"},
    {84, 0, "narrate_hit_by_pitch"},
    {85, 0, "narrate_walk"},
    {86, 0, "narrate_walk"},
    {87, 0, "narrate_intentional_walk"},
    {92, 9, "narrate_single_past_held_runner"},
    {93, 9, "narrate_pinch_hit_single"},
    {97, 6, "narrate_single_through_infield"},
    {98, 7, "narrate_single_to_outfield"},
    {103, 5, "narrate_infield_hit"},
    {104, 7, "narrate_single"},
    {105, 8, "narrate_single_through"},
    {106, 9, "narrate_single_in_gap"},
    {108, 8, "narrate_two_base_single"},
    {109, 6, "narrate_infield_single"},
    {111, 8, "narrate_line_single"},
    {115, 7, "narrate_gap_double"},
    {116, 8, "narrate_drive_over_head"},
    {117, 9, "narrate_walk_off_drive"},
    {118, 7, "narrate_drive_off_wall"},
    {119, 8, "narrate_double"},
    {120, 9, "narrate_triple"},
    {125, 7, "narrate_home_run"},
    {130, 8, "narrate_single_up_the_middle"},
    {131, 5, "narrate_single_past_corner"},
    {0, 0, nullptr},
    {13, 0, nullptr},
    {19, 0, nullptr},
    {23, 0, nullptr},
    {39, 0, nullptr},
    {40, 0, nullptr},
    {44, 0, nullptr},
    {54, 0, nullptr},
    {88, 0, nullptr},
    {90, 0, nullptr},
    {110, 0, nullptr},
    {113, 0, nullptr},
    {140, 0, nullptr},
    {141, 0, nullptr},
    {150, 0, nullptr},
    {209, 0, nullptr},
};

// Codes that skip the narration before the pitch. They are the codes with a null entry in kRoutes
// plus 16 and 87, which do have an entry but start without that narration. A new code of either
// kind has to be added here as well.
const std::vector<int> kNoPrePitch = {0, 13, 16, 19, 23, 39, 40, 44, 54, 87, 88, 90, 110, 113, 140, 141, 150, 209};

// The expectation is kept apart from the engine's skips_pre_pitch, so that the two can be compared
// code by code further down.
bool excluded(int code) {
    for (int c : kNoPrePitch)
        if (c == code) return true;
    return false;
}

// Each route gets a new fixture, as calls and play state would otherwise carry over. The wanted
// calls are built in order, the narration before the pitch first and the entry second, and
// comparing the whole vector also catches an extra call.
TEST(Dispatch, EveryListedCodeReachesItsEntry) {
    for (const Route& route : kRoutes) {
        Fixture fx;
        fx.record_entries();
        status->play_code = static_cast<std::int16_t>(route.code);
        status->play_fielder = static_cast<std::int16_t>(route.fielder);
        narrate_play();
        std::vector<std::string> want;
        if (!excluded(route.code)) want.push_back("narrate_before_pitch");
        if (route.entry) want.push_back(route.entry);
        EXPECT_EQ(fx.calls, want) << route.code;
        // The recorders print nothing, so a line here would come from the dispatcher itself, for
        // instance from its foul ball fallback.
        EXPECT_TRUE(fx.sink.lines.empty()) << route.code;
    }
    // The set folds the double rows of 20 and 27 into one each, leaving 64 codes. With the pitch
    // events -1, -2 and -3 that makes 67, so a row dropped from the table is noticed.
    std::set<int> codes;
    for (const Route& route : kRoutes) codes.insert(route.code);
    EXPECT_EQ(codes.size() + 3, 67u);  // with the three pitch events
}

// Two kinds of input end in the fallback: codes without a route, such as 70, and known codes with
// a fielder that does not fit, such as 30 with 0 or 104 with 12. Both are told as a foul ball,
// followed by a line that names the code and position.
TEST(Dispatch, UnknownCodesAndMissingFieldersAreFoulBalls) {
    struct Row {
        int code, fielder;
        bool pre_pitch;
    };
    const Row rows[] = {{70, 0, true}, {4, 0, true}, {30, 0, true}, {104, 12, true}, {55, 10, true}, {96, 5, true}, {1, 2, true}};
    for (const Row& row : rows) {
        Fixture fx;
        fx.record_entries();
        status->play_code = static_cast<std::int16_t>(row.code);
        status->play_fielder = static_cast<std::int16_t>(row.fielder);
        // Picks scene 0 of the 13 foul ball scenes, which is one line long and draws no further
        // number. The check for an empty die at the end confirms that this was the single draw.
        fx.die.push_roll(13, 0);
        narrate_play();
        std::vector<std::string> want = {"narrate_before_pitch"};
        EXPECT_EQ(fx.calls, want) << row.code;
        EXPECT_EQ(fx.sink.texts(), (std::vector<std::string>{"Fouled straight back to the screen",
                                                             "[Play: " + std::to_string(row.code) +
                                                                 "  Position: " + std::to_string(row.fielder) + "]"}))
            << row.code;
        // The fallback must leave the same batter at the plate: the at bat goes on and no new
        // batter is called.
        EXPECT_EQ(status->at_bat_continues, 1);
        EXPECT_EQ(status->new_batter, 0);
        EXPECT_TRUE(fx.die.empty());
    }
}

// The foul ball as the pitch event of its own: the scene without the
// fallback line.
TEST(Dispatch, FoulBallEventHasNoFallbackLine) {
    Fixture fx;
    fx.record_entries();
    status->play_code = -1;
    fx.die.push_roll(13, 0);
    narrate_play();
    EXPECT_EQ(fx.calls, std::vector<std::string>{"narrate_before_pitch"});
    EXPECT_EQ(fx.sink.texts(), std::vector<std::string>{"Fouled straight back to the screen"});
    EXPECT_EQ(status->at_bat_continues, 1);
    EXPECT_EQ(status->new_batter, 0);
    EXPECT_TRUE(fx.die.empty());
}

TEST(Dispatch, AnUnfilledEntryStopsNamingIt) {
    Fixture fx;
    // The narration before the pitch runs first for code 15, so it gets an empty stub. Without it
    // the stop would name that entry instead of narrate_pop_up.
    set_routine(Routine::narrate_before_pitch, [](int) {});
    status->play_code = 15;
    status->play_fielder = 6;
    try {
        narrate_play();
        // Reached only when narrate_play returns normally, which means that the missing entry went
        // unnoticed.
        ADD_FAILURE() << "no stop";
    } catch (const FatalStop& stop) {
        EXPECT_EQ(stop.condition, "narrate_pop_up != NULL");
        EXPECT_EQ(stop.module, "GXENGINE");
    }
}

TEST(Dispatch, ExclusionListOfThePrePitchNarration) {
    // The sweep starts at -3 to take in the three pitch events, which do get the narration before
    // the pitch, and runs past 209, the highest code listed.
    for (int code = -3; code <= 220; ++code) EXPECT_EQ(skips_pre_pitch(code), excluded(code)) << code;
}

// Home half of the ninth, code and bases -> code after the rule.
struct WalkOff {
    // How many runs the home side is behind: 0 is a tie and -1 a lead of one.
    int trailing;
    // A bit mask of occupied bases: 1 is first, 2 second and 4 third, so 6 means second and third.
    int bases;
    int code;
    int after;
};

// A hit is cut down to what wins the game. In a tie with a runner on third, the singles and
// doubles listed become 104; with the winning run on second, doubles such as 115 and 119 become
// 117. One run down, the same change needs both second and third occupied. A code stays as it is
// when the hit could not win that way, when the home side already leads, and for the home run 125.
TEST(Dispatch, WalkOffRule) {
    const std::vector<WalkOff> rows = {
        {0, 4, 105, 104}, {0, 4, 98, 104},  {0, 4, 131, 104}, {0, 2, 105, 105}, {0, 5, 111, 104},
        {0, 4, 115, 104}, {0, 5, 115, 104}, {0, 2, 115, 117}, {0, 3, 119, 117}, {0, 1, 120, 120},
        {0, 0, 116, 116}, {0, 4, 125, 125}, {0, 4, 104, 104}, {0, 6, 114, 104}, {1, 6, 115, 117},
        {1, 7, 118, 117}, {1, 2, 115, 115}, {1, 4, 119, 119}, {1, 6, 105, 105}, {2, 6, 115, 115},
        {2, 7, 120, 120}, {2, 4, 105, 105}, {-1, 4, 105, 105},
    };
    for (const WalkOff& row : rows) {
        Fixture fx;
        fx.set_half(kHalfBottom);
        status->inning = 9;
        status->road_runs = 4;
        // One run of the deficit is held in half_runs, so the rule has to count the half in
        // progress. With trailing 0 the home side has 3 + 1 against 4, a tie; with trailing 1 it
        // has 2 + 1 and is one behind.
        status->home_runs = static_cast<std::uint8_t>(4 - row.trailing - 1);
        status->half_runs = 1;
        for (int b = 1; b <= 3; ++b)
            if (row.bases & (1 << (b - 1))) fx.put_runner(b, b + 1);
        status->play_code = static_cast<std::int16_t>(row.code);
        // Set beforehand so that clearing it can be seen. The flag is dropped when 111 turns into
        // 104 and must survive in the other rows.
        status->caught_stretching = 1;
        apply_walk_off_rule();
        EXPECT_EQ(status->play_code, row.after) << row.trailing << " " << row.bases << " " << row.code;
        EXPECT_EQ(status->caught_stretching, row.code == 111 && row.after == 104 ? 0 : 1);
    }
}

// Runs through narrate_play to show that the rule is applied during dispatch and that play_code
// itself is rewritten. Code 115 with a runner on second turns into 117 in the home half of the
// ninth and twelfth, but stays in the eighth and in the top of the ninth.
TEST(Dispatch, WalkOffRuleOnlyInTheHomeNinthAndLater) {
    struct Row {
        int inning, half, after;
    };
    for (Row row : {Row{8, kHalfBottom, 115}, Row{9, kHalfTop, 115}, Row{9, kHalfBottom, 117}, Row{12, kHalfBottom, 117}}) {
        Fixture fx;
        fx.record_entries();
        fx.set_half(row.half);
        status->inning = static_cast<std::uint8_t>(row.inning);
        fx.put_runner(2, 3);
        status->play_code = 115;
        status->play_fielder = 8;
        narrate_play();
        EXPECT_EQ(status->play_code, row.after) << row.inning;
    }
}

// Hit and run: code and rating -> code after, fielder after, the calls
// and the lines.
struct HitAndRun {
    int code;
    int fielder;
    // The batter's own hit and run rating. 0, 1 and 2 select an outcome; the higher values in the
    // table leave the play as it was.
    int rating;
    int code_after;
    int fielder_after;
    std::vector<std::string> calls;
    const char* line;  // null: none of our own
    // The expected at_bat_continues: 1 where the pitch is used up on the running play and the
    // batter stays at the plate.
    int continues;
};

// The hit and run replaces the play code before dispatch. Double plays 50 and 55 become 20 with
// rating 1 and 22 with rating 2, a walk 85 becomes the grounder 22 to fielder 4, and 104 moves up
// to 105. Strikeouts and walks may instead end in send_runners_on_hit_and_run, with an argument
// that depends on code and rating. Code 30 shows a play that passes through untouched.
TEST(Dispatch, HitAndRunTable) {
    const std::vector<HitAndRun> rows = {
        {8, 0, 2, 14, 0, {"narrate_before_pitch", "narrate_ball_in_dirt"}, nullptr, 0},
        {8, 0, 1, 8, 0, {"narrate_before_pitch", "narrate_wild_pitch"}, nullptr, 0},
        {8, 0, 0, 8, 0, {"narrate_before_pitch", "narrate_wild_pitch"}, nullptr, 0},
        {8, 0, 9, 8, 0, {"narrate_before_pitch", "narrate_wild_pitch"}, nullptr, 0},
        {50, 1, 0, 50, 1, {"narrate_before_pitch", "choose_plate_or_double_play"}, nullptr, 0},
        {50, 1, 1, 20, 1, {"narrate_before_pitch", "narrate_grounder"}, nullptr, 0},
        {50, 1, 2, 22, 1, {"narrate_before_pitch", "narrate_grounder_runners_advance"}, nullptr, 0},
        {50, 1, 3, 50, 1, {"narrate_before_pitch", "choose_plate_or_double_play"}, nullptr, 0},
        {55, 6, 1, 20, 6, {"narrate_before_pitch", "narrate_grounder"}, nullptr, 0},
        {55, 6, 2, 22, 6, {"narrate_before_pitch", "narrate_grounder_runners_advance"}, nullptr, 0},
        {55, 6, 0, 55, 6, {"narrate_before_pitch", "narrate_double_play(1)"}, nullptr, 0},
        {55, 6, 3, 55, 6, {"narrate_before_pitch", "narrate_double_play(1)"}, nullptr, 0},
        {80, 0, 0, 80, 0, {"narrate_strikeout", "send_runners_on_hit_and_run(-5)"}, nullptr, 0},
        {80, 0, 1, 80, 0, {"send_runners_on_hit_and_run(-5)"}, "Swing and a miss", 1},
        {80, 0, 2, 80, 0, {"send_runners_on_hit_and_run(-4)"}, "Swing and a miss", 1},
        {80, 0, 7, 80, 0, {"narrate_before_pitch", "narrate_strikeout"}, nullptr, 0},
        {85, 0, 0, 85, 0, {"send_runners_on_hit_and_run(-8)"}, "It's way outside", 1},
        {85, 0, 1, 22, 4, {"narrate_before_pitch", "narrate_grounder_runners_advance"}, nullptr, 0},
        {85, 0, 2, 22, 4, {"narrate_before_pitch", "narrate_grounder_runners_advance"}, nullptr, 0},
        {85, 0, 3, 85, 0, {"narrate_before_pitch", "narrate_walk"}, nullptr, 0},
        {86, 0, 0, 86, 0, {"send_runners_on_hit_and_run(-8)"}, "It's way outside", 1},
        {86, 0, 1, 86, 0, {"send_runners_on_hit_and_run(-5)"}, "It's way outside", 1},
        {86, 0, 2, 86, 0, {"send_runners_on_hit_and_run(-4)"}, "It's way outside", 1},
        {86, 0, 5, 86, 0, {"narrate_before_pitch", "narrate_walk"}, nullptr, 0},
        {104, 7, 0, 105, 7, {"narrate_before_pitch", "narrate_single_through"}, nullptr, 0},
        {105, 8, 1, 108, 8, {"narrate_before_pitch", "narrate_two_base_single"}, nullptr, 0},
        {106, 9, 2, 108, 9, {"narrate_before_pitch", "narrate_two_base_single"}, nullptr, 0},
        {115, 7, 0, 116, 7, {"narrate_before_pitch", "narrate_drive_over_head"}, nullptr, 0},
        {125, 7, 0, 115, 7, {"narrate_before_pitch", "narrate_gap_double"}, nullptr, 0},
        {125, 7, 1, 115, 7, {"narrate_before_pitch", "narrate_gap_double"}, nullptr, 0},
        {125, 7, 2, 125, 7, {"narrate_before_pitch", "narrate_home_run"}, nullptr, 0},
        {130, 8, 0, 108, 9, {"narrate_before_pitch", "narrate_two_base_single"}, nullptr, 0},
        {30, 8, 2, 30, 8, {"narrate_before_pitch", "narrate_fly_out"}, nullptr, 0},
    };
    for (const HitAndRun& row : rows) {
        Fixture fx;
        fx.record_entries();
        fx.put_runner(1, 2);
        status->hit_and_run = 1;
        // The rating is read from the current batter's facts, not from the play state, so it has
        // to be set on the player himself.
        fx.batter()->facts->hit_and_run() = static_cast<std::uint8_t>(row.rating);
        status->play_code = static_cast<std::int16_t>(row.code);
        status->play_fielder = static_cast<std::int16_t>(row.fielder);
        resolve_hit_and_run_play();
        std::string label = std::to_string(row.code) + " r" + std::to_string(row.rating);
        EXPECT_EQ(status->play_code, row.code_after) << label;
        EXPECT_EQ(status->play_fielder, row.fielder_after) << label;
        EXPECT_EQ(fx.calls, row.calls) << label;
        EXPECT_EQ(status->at_bat_continues, row.continues) << label;
        // A row with a line of its own must print just that line; the others print nothing, since
        // their narration goes to the recorders.
        if (row.line) EXPECT_EQ(fx.sink.texts(), std::vector<std::string>{row.line}) << label;
        else EXPECT_TRUE(fx.sink.lines.empty()) << label;
        // The mark "K|" is written by the hit and run code itself, as the recorded strikeout
        // leaves the scoresheet alone. It belongs to the strikeout with rating 0, the one case
        // where code 80 both counts as an out and sends the runners.
        EXPECT_STREQ(current_batter->scoresheet, row.code == 80 && row.rating == 0 ? "K|" : "") << label;
    }
}

// After the third out there is no play left on the bases. The strikeout is still called and
// marked, but send_runners_on_hit_and_run must not follow.
TEST(Dispatch, HitAndRunStrikeoutForTheThirdOutSendsNobody) {
    Fixture fx;
    fx.record_entries();
    fx.put_runner(1, 2);
    status->outs = 2;
    status->hit_and_run = 1;
    fx.batter()->facts->hit_and_run() = 0;
    // The plain recorder would not count the out. This replacement raises outs from 2 to 3 and
    // writes "#" as a strikeout would, so the code after it sees the inning over and the order of
    // the marks can be checked.
    set_routine(Routine::narrate_strikeout, [&](int) {
        fx.calls.push_back("narrate_strikeout");
        append_lineup_scoresheet(current_batter, "#");
        ++status->outs;
    });
    status->play_code = 80;
    resolve_hit_and_run_play();
    // A single call: neither the narration before the pitch nor the sending of the runners may
    // appear next to it.
    EXPECT_EQ(fx.calls, std::vector<std::string>{"narrate_strikeout"});
    // "#" comes before "K|" because the hit and run mark is added after the strikeout routine has
    // returned.
    EXPECT_STREQ(current_batter->scoresheet, "#K|");
}

// The swing at what would have been ball four: scene, strikes before ->
// strikes after, strike three or not.
TEST(Dispatch, SwingAtBallFour) {
    // Scenes 0 and 1 add a strike, so a count of 2 becomes strike three; scene 2 leaves the count
    // alone, even at 2. The d10 is independent of the scene and adds a remark about the batter
    // when it is above 8.
    struct Row {
        int scene, strikes, d10;
        int strikes_after;
        bool strike_three;
        const char* first;
    };
    const Row rows[] = {
        {0, 1, 1, 2, false, "Orvell swings at a terrible pitch"},
        {0, 2, 1, 3, true, "Orvell swings at a terrible pitch"},
        {1, 2, 9, 3, true, "Check swing"},
        {2, 2, 1, 2, false, "He swings"},
        {2, 0, 9, 0, false, "He swings"},
    };
    for (const Row& row : rows) {
        Fixture fx;
        fx.record_entries();
        status->strikes = static_cast<std::uint8_t>(row.strikes);
        // Starts at 1 so that both outcomes show: an at bat that goes on clears it, while strike
        // three leaves it set.
        status->full_batter_intro = 1;
        status->play_code = -3;
        // The draws are consumed in this order, first the scene out of 3, then the d10 for the
        // remark.
        fx.die.push_roll(3, static_cast<std::uint32_t>(row.scene));
        fx.die.push_d(10, static_cast<std::uint32_t>(row.d10));
        narrate_play();
        fx.check();
        std::string label = std::to_string(row.scene) + "/" + std::to_string(row.strikes);
        ASSERT_FALSE(fx.sink.lines.empty());
        EXPECT_EQ(fx.sink.lines[0].text, row.first) << label;
        EXPECT_EQ(fx.sink.lines[0].kind, TellKind::first);
        EXPECT_EQ(fx.sink.lines[1].kind, TellKind::cont);
        EXPECT_EQ(status->strikes, row.strikes_after) << label;
        EXPECT_EQ(fx.sink.has("there aren't too many pitches Orvell doesn't like"), row.d10 > 8) << label;
        if (row.strike_three) {
            // The pitch event -3 has turned into the strikeout code 80, and the out, the at bat
            // and the strikeouts of batter and pitcher are booked within the same call.
            EXPECT_EQ(status->play_code, 80);
            EXPECT_EQ(status->outs, 1);
            EXPECT_EQ(fx.batter()->stats->ab(), 1);
            EXPECT_EQ(fx.batter()->stats->so(), 1);
            EXPECT_EQ(fx.pitcher()->pstats->so(), 1);
            EXPECT_TRUE(fx.sink.has("strikeout number 1 for Marrick"));
            EXPECT_STREQ(current_batter->scoresheet, "#");
            EXPECT_EQ(fx.sink.tags, std::vector<std::string>{"[K]"});
            EXPECT_EQ(status->full_batter_intro, 1);
            EXPECT_EQ(status->handled[2], 1);
        } else {
            // Without a third strike the code stays -3, no out is tagged, and the same batter goes
            // on without a full introduction.
            EXPECT_EQ(status->play_code, -3);
            EXPECT_EQ(status->at_bat_continues, 1);
            EXPECT_EQ(status->new_batter, 0);
            EXPECT_EQ(status->full_batter_intro, 0);
            EXPECT_TRUE(fx.sink.tags.empty());
        }
        EXPECT_TRUE(fx.die.empty());
    }
}

// The number announced is the pitcher's total against left-handed and right-handed batters plus
// the strikeout just made: 4 + 2 + 1 = 7. Reading a single split would give a smaller number.
TEST(Dispatch, StrikeoutCountSumsBothSplits) {
    Fixture fx;
    fx.record_entries();
    fx.pitcher()->pstats_vs_left->so() = 4;
    fx.pitcher()->pstats_vs_right->so() = 2;
    fx.pitcher()->pstats_vs_left->bf() = 4;
    fx.pitcher()->pstats_vs_left->ab() = 4;
    fx.road.player(9)->stats_vs_left->so() = 6;
    fx.road.player(9)->stats_vs_left->ab() = 6;
    fx.pitcher()->pstats_vs_right->bf() = 2;
    fx.pitcher()->pstats_vs_right->ab() = 2;
    fx.road.player(9)->stats_vs_right->ab() = 2;
    status->outs = 0;
    // Two strikes and scene 1 make the next swing strike three, and the d10 of 1 keeps the extra
    // remark out.
    status->strikes = 2;
    status->play_code = -3;
    fx.die.push_roll(3, 1);
    fx.die.push_d(10, 1);
    narrate_play();
    EXPECT_TRUE(fx.sink.has("strikeout number 7 for Marrick"));
}

// Event -2 draws one of three scenes. The wording follows the ball count already in status, so
// each row sets the count that its lines speak of. The visit leaves the at bat open, and the
// narration before the pitch still runs first.
TEST(Dispatch, CatcherVisitScenes) {
    struct Row {
        int scene, balls;
        std::vector<std::string> lines;
    };
    const std::vector<Row> rows = {
        {0, 2, {"Ball two", "the catcher Selden calls time", "he's headed for the mound",
                "he's telling Marrick to just throw strikes", "there's no where to put Orvell",
                "the umpire breaks up the conference", "and we're ready to go"}},
        {1, 3, {"Way outside", "nice play by Selden", "he calls time", "with three balls on the batter",
                "he wants Marrick to bear down", "after a brief chat", "we're ready to play ball"}},
        {2, 2, {"In the dirt", "blocked nicely by Selden", "but it's still ball two", "he's motioning to Marrick",
                "he wants him to follow through"}},
    };
    for (const Row& row : rows) {
        Fixture fx;
        fx.record_entries();
        status->balls = static_cast<std::uint8_t>(row.balls);
        status->play_code = -2;
        fx.die.push_roll(3, static_cast<std::uint32_t>(row.scene));
        narrate_play();
        EXPECT_EQ(fx.sink.texts(), row.lines);
        EXPECT_EQ(status->at_bat_continues, 1);
        EXPECT_EQ(status->new_batter, 0);
        EXPECT_EQ(fx.calls, std::vector<std::string>{"narrate_before_pitch"});
    }
}

// Calls narrate_foul_ball directly, so no dispatch and no narration before the pitch take part.
// The first draw, out of 13, picks the scene, and some scenes draw again for their details.
TEST(Dispatch, FoulBallScenes) {
    struct Row {
        // Pairs of the number of sides and the value drawn, in the order the scene uses them. In
        // scene 10 the second draw picks the corner, 4 for right and 5 for left, and the third
        // decides whether the man in the home team's jacket appears, as he does on 9 but not on 7.
        std::vector<std::pair<int, int>> draws;
        // The season on the batter's facts matters to scene 9: 111 gives the souvenir line, 112
        // the one about the TV booth.
        int season;
        std::vector<std::string> lines;
    };
    const std::vector<Row> rows = {
        {{{13, 1}}, 115, {"Swing and a miss", "no, the umpire says foul ball", "and the catcher Selden couldn't hold on"}},
        {{{13, 7}, {4, 3}}, 115, {"Popped foul and out of play", "great catch by a 13-year old down there",
                                   "and the crowd gives him a nice hand"}},
        {{{13, 8}, {10, 8}}, 115, {"Fouled straight back this", "LOOK OUT!", "sorry, fans",
                                    "that one was too close for comfort"}},
        {{{13, 9}}, 111, {"Fouled straight back this way", "a souvenir for yours truly"}},
        {{{13, 9}}, 112, {"Fouled straight back this way", "someone in the TV booth",
                          "made a nice play with a fishing net"}},
        {{{13, 10}, {10, 4}, {10, 9}}, 115, {"Long fly ball", "headed for the right field corner", "no play on this one",
                                              "the fans scramble for it", "a fat man in a Gulls jacket",
                                              "spilled his 'lemonade' but he made the play"}},
        {{{13, 10}, {10, 5}, {10, 7}}, 115, {"Long fly ball", "headed for the left field corner", "no play on this one",
                                              "the fans scramble for it"}},
        {{{13, 12}}, 115, {"Down goes Orvell", "a little chin music", "that was close", "but no harm done"}},
    };
    for (const Row& row : rows) {
        Fixture fx;
        TEAM home_team{};
        // Five letters without a terminator are enough, because home_team is zeroed and the rest
        // of the field ends the name.
        std::memcpy(home_team.nickname, "Gulls", 5);
        // The global keeps a bare pointer to this local, so the scene has to be told while
        // home_team is still in scope.
        home_team_facts = &home_team;
        fx.batter()->facts->season() = static_cast<std::uint8_t>(row.season);
        status->full_batter_intro = 1;
        for (auto [n, k] : row.draws) fx.die.push_roll(static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(k));
        narrate_foul_ball();
        EXPECT_EQ(fx.sink.texts(), row.lines);
        EXPECT_EQ(status->full_batter_intro, 0);
        // Telling a foul ball does not count the strike; the count stays at the 0 it started from.
        EXPECT_EQ(status->strikes, 0);
        // Scenes differ in how many numbers they draw, so an empty die shows that the scene used
        // exactly the draws listed.
        EXPECT_TRUE(fx.die.empty());
    }
}

}  // namespace
