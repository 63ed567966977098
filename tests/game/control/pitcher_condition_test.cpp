// Condition points, fatigue steps and the removal rule.

#include <gtest/gtest.h>

#include "common/records/gamestate.h"
#include "common/screen/window.h"
#include "game/control/pitcher_condition.h"
#include "support/harness.h"
#include "support/tempdir.h"
#include "support/start_support.h"

namespace {

using gxtest::Fixture;

// The home starter pitches in the top half of the fixture's inning.
PITCHER* now() { return pitcher_now_pitching; }

// The season is kept in one byte as years since 1875, so 1990 is stored as 115 and 1948 as 73. The
// byte covers 1875 to 2130; a year outside that would wrap in the cast.
void season(PITCHER* p, int year) { p->player->facts->season() = static_cast<std::uint8_t>(year - 1875); }

// Pins the table at its edges. Endurance 5 gives 99 points through 2 innings, then 9, 5, 4, 1 and
// -1. Endurance 10 levels off at 2 points, the same after 9 innings as after 20. Endurance 0 and a
// negative inning count still give a value, 9 in both rows.
TEST(PitcherCondition, TableLookups) {
    struct Row {
        int endurance, innings, points;
    };
    for (Row row : {Row{5, 0, 99}, Row{5, 2, 99}, Row{5, 3, 9}, Row{5, 4, 5}, Row{5, 5, 4}, Row{5, 6, 1},
                    Row{5, 7, -1}, Row{1, 0, 9}, Row{1, 1, 1}, Row{1, 2, -1}, Row{10, 7, 9}, Row{10, 8, 5},
                    Row{10, 9, 2}, Row{10, 20, 2}, Row{14, 8, 5}, Row{0, 0, 9}, Row{3, -2, 9}, Row{8, 9, 1}})
        EXPECT_EQ(fatigue_table(row.endurance, row.innings), row.points) << row.endurance << "/" << row.innings;
}

// A reliever (not a starter) with endurance 5 who entered in the 1st.
TEST(PitcherCondition, PointsByInningsSinceEntering) {
    struct Row {
        int inning, points;
    };
    for (Row row : {Row{1, 99}, Row{3, 99}, Row{4, 9}, Row{5, 5}, Row{6, 4}, Row{7, 1}, Row{8, -1}, Row{9, -1}}) {
        Fixture f;
        // The fixture's pitcher is the home starter, so clearing this pointer is what turns him
        // into a reliever.
        home_starter = nullptr;
        now()->endurance = 5;
        // Innings worked are the current inning less the inning entered: in the 4th that is 4 - 1
        // = 3, and the table gives 9 for endurance 5. In the 8th it is 7, which gives -1.
        now()->inning_entered = 1;
        status->inning = static_cast<std::uint8_t>(row.inning);
        EXPECT_EQ(compute_current_pitcher_condition(), row.points) << row.inning;
    }
}

// Endurance 5 in the 7th has 1 point left after 6 innings; a 1948 season adds 4 and a scoreless
// opponent 2 more, making 7. A spent starter (-1) who has allowed no hit gets 2 instead, and the
// shutout bonus then makes it 4. Condition 3 gives -1 after a single inning despite endurance 10.
TEST(PitcherCondition, SeasonShutoutAndNoHitterBonuses) {
    struct Row {
        const char* what;
        int year, endurance, inning, road_runs, gs, hits, fatigue, condition, points;
    };
    const Row rows[] = {
        {"1990 starter, runs against", 1990, 5, 7, 1, 1, 1, 0, 0, 1},
        {"1948 card set", 1948, 5, 7, 1, 1, 1, 0, 0, 5},
        {"1948 card set, opponent scoreless", 1948, 5, 7, 0, 1, 1, 0, 0, 7},
        {"10th inning, 1985 card loses the shutout bonus", 1985, 10, 10, 0, 1, 1, 0, 0, 2},
        {"10th inning, 1975 card keeps it", 1975, 10, 10, 0, 1, 1, 0, 0, 4},
        {"spent, no hit allowed", 1990, 1, 5, 1, 1, 0, 1, 0, 2},
        {"spent, no hit, shutout bonus follows", 1990, 1, 5, 0, 1, 0, 1, 0, 4},
        {"spent, a hit allowed", 1990, 1, 5, 1, 1, 1, 1, 0, -1},
        {"spent, never started", 1990, 1, 5, 1, 0, 0, 1, 0, -1},
        {"tired", 1990, 10, 2, 0, 1, 0, 0, 3, -1},
        {"pitching without rest", 1990, 10, 2, 1, 1, 1, 0, -120, 99},
        {"no endurance", 1990, 0, 5, 1, 1, 1, 0, 0, 1},
    };
    for (const Row& row : rows) {
        Fixture f;
        season(now(), row.year);
        now()->endurance = static_cast<std::uint8_t>(row.endurance);
        now()->inning_entered = 1;
        now()->condition = static_cast<std::int8_t>(row.condition);
        status->inning = static_cast<std::uint8_t>(row.inning);
        status->road_runs = static_cast<std::uint8_t>(row.road_runs);
        status->fatigue_count = static_cast<std::uint8_t>(row.fatigue);
        // The start goes into one split and the hits into the other, so the spent rows come out
        // right only when both splits are read: without the start, or with the hit, the 2 points
        // fall back to -1.
        now()->player->pstats_vs_right->gs() = static_cast<std::uint8_t>(row.gs);
        now()->player->pstats_vs_left->h() = static_cast<std::int16_t>(row.hits);
        EXPECT_EQ(compute_current_pitcher_condition(), row.points) << row.what;
    }
}

// The bonuses of the other pitcher's points follow the pitcher now pitching.
TEST(PitcherCondition, OtherPitcherJudgedByThePitcherNowPitching) {
    // The road starter's own points are 5: endurance 5 with 5 - 1 = 4 innings since he entered.
    // The bonuses lift them to 9 and then 11, but his own condition still overrides the sum, so 1
    // brings -1.
    Fixture f;
    PITCHER* other = road_starter;
    other->endurance = 5;
    other->inning_entered = 1;
    status->road_runs = 1;
    status->home_runs = 1;
    EXPECT_EQ(compute_pitcher_condition(other, 5), 5);
    season(now(), 1948);  // the home starter now pitching is an old card
    EXPECT_EQ(compute_pitcher_condition(other, 5), 9);
    status->road_runs = 0;  // the home starter's shutout, not the road starter's
    EXPECT_EQ(compute_pitcher_condition(other, 5), 11);
    other->condition = 1;
    EXPECT_EQ(compute_pitcher_condition(other, 5), -1);
}

// The limit is 7 runs in the 2nd and 8 in the 3rd, but 10 in the 3rd for a 1949 or a 1994 season.
// Eight batters reaching in a row also force the change, seven do not. In extra innings he stays
// in, even with 12 runs and 9 reached.
TEST(PitcherCondition, MustRemovePitcher) {
    struct Row {
        int year, inning, runs, reached, extra, result;
    };
    const Row rows[] = {
        {1990, 2, 7, 0, 0, 1}, {1990, 2, 6, 0, 0, 0}, {1990, 3, 7, 0, 0, 0}, {1990, 3, 8, 0, 0, 1},
        {1949, 3, 9, 0, 0, 0}, {1949, 3, 10, 0, 0, 1}, {1994, 3, 9, 0, 0, 0}, {1994, 3, 10, 0, 0, 1},
        {1993, 3, 8, 0, 0, 1}, {1950, 3, 8, 0, 0, 1}, {1949, 2, 7, 0, 0, 1}, {1990, 5, 0, 8, 0, 1},
        {1990, 9, 0, 7, 0, 0}, {1990, 10, 12, 9, 1, 0},
    };
    for (const Row& row : rows) {
        Fixture f;
        season(now(), row.year);
        status->inning = static_cast<std::uint8_t>(row.inning);
        // The runs are shared between the splits, 7 as 3 and 4, so neither half reaches the limit
        // and only the sum can.
        now()->player->pstats_vs_right->r() = static_cast<std::uint8_t>(row.runs / 2);
        now()->player->pstats_vs_left->r() = static_cast<std::uint8_t>(row.runs - row.runs / 2);
        status->consecutive_reached = static_cast<std::uint8_t>(row.reached);
        status->extra_innings = static_cast<std::uint8_t>(row.extra);
        EXPECT_EQ(must_remove_pitcher(), row.result) << row.year << " inning " << row.inning << " runs " << row.runs;
    }
}

// A watched game of two computer sides: the notices show and pass.
struct Watched {
    // Make this after the Fixture, because it writes through decision. Mode 2 on both sides is
    // what lets a notice pass without Enter.
    Watched() {
        screen_output = 1;
        current_window = nullptr;
        decision->batting_mode = decision->fielding_mode = 2;
    }
    // As the later local it is destroyed before the Fixture, and it turns the screen off even when
    // a test leaves early.
    ~Watched() { screen_output = 0; }
};

// Two trouble marks against 1 point are enough to tire him, but his relief rating is asked first.
// With 4 batters faced on a rating of 4 he stays fresh and the count drops to 1; the 5th batter
// takes him past the rating and condition becomes 1.
TEST(PitcherFatigue, ReliefRatingFirstRequiresRestThenFades) {
    Fixture f;
    Watched watched;
    home_starter = nullptr;
    now()->endurance = 1;
    now()->inning_entered = 2;  // 1 point in the 3rd
    now()->player->facts->relief() = 4;
    now()->player->pstats_vs_right->bf() = 4;
    status->fatigue_count = 2;
    check_pitcher_fatigue();
    EXPECT_EQ(now()->condition, 0);
    EXPECT_EQ(status->fatigue_count, 1);
    EXPECT_FALSE(f.sink.has("Marrick is fading"));
    now()->player->pstats_vs_right->bf() = 5;
    // The first check set the count back to 1. Raising it again leaves the batters faced as the
    // difference between the two checks.
    status->fatigue_count = 2;
    check_pitcher_fatigue();
    EXPECT_EQ(now()->condition, 1);
    EXPECT_EQ(now()->needs_rest, 0);
    EXPECT_TRUE(f.sink.has("Marrick is fading"));
}

// The notice itself, on a screen that waits for the manager's Enter: his
// trouble count starts again and he stays fresh.
TEST(PitcherFatigue, RequireRestNoticeWaitsForEnter) {
    gxtest::TempDir dir;
    // The lambda runs in the child, so the values it sees come back as text. The Enter is its
    // whole input, and what it draws is read from screen.out afterwards, so dir must live until
    // then.
    gxtest::ChildRun run = gxtest::run_child(dir.path(), "\r", [] {
        Fixture f;
        // The screen is turned on without Watched, whose computer-managed sides would let the
        // notice pass without waiting for the key.
        screen_output = 1;
        current_window = nullptr;
        home_starter = nullptr;
        now()->endurance = 1;
        now()->inning_entered = 2;
        now()->player->facts->relief() = 4;
        now()->player->pstats_vs_right->bf() = 4;
        status->fatigue_count = 2;
        check_pitcher_fatigue();
        return std::to_string(now()->condition) + " " + std::to_string(status->fatigue_count);
    });
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.result, "0 1");
    const std::string screens = gxtest::read_file(dir.path() / "screen.out");
    EXPECT_NE(screens.find("Marrick will require rest"), std::string::npos);
    EXPECT_NE(screens.find("with next base runner"), std::string::npos);
}

// Shows both sides of the comparison: 9 marks against 99 points leave him fresh, while 1 mark
// against 1 point tires him, so reaching the points is enough.
TEST(PitcherFatigue, FreshEnoughStaysFresh) {
    Fixture f;
    now()->endurance = 5;
    now()->inning_entered = 1;
    status->fatigue_count = 9;  // 99 points in the 3rd
    check_pitcher_fatigue();
    EXPECT_EQ(now()->condition, 0);
    now()->endurance = 0;  // 1 point
    // A run against him keeps the shutout bonus out, so the points stay at 1 and a count of 1
    // reaches them.
    status->road_runs = 1;
    now()->player->pstats_vs_right->bf() = 1;  // beyond his relief rating of 0
    status->fatigue_count = 1;
    check_pitcher_fatigue();
    EXPECT_EQ(now()->condition, 1);
    EXPECT_EQ(now()->needs_rest, 1);
}

// A tired pitcher's condition climbs one step per check and stops at 3; higher values such as 5
// and 99 are left alone. A negative condition counts up towards 0, so -120 becomes -119.
TEST(PitcherFatigue, FadingStepsAndNoRestCountingUp) {
    struct Row {
        int before, after;
    };
    for (Row row : {Row{1, 2}, Row{2, 3}, Row{3, 3}, Row{5, 5}, Row{99, 99}, Row{-120, -119}, Row{-3, -2}}) {
        Fixture f;
        now()->endurance = 10;
        now()->inning_entered = 1;
        now()->condition = static_cast<std::int8_t>(row.before);
        check_pitcher_fatigue();
        EXPECT_EQ(now()->condition, row.after) << row.before;
    }
}

// A mark takes condition straight to 3 without the steps between. The starting mark acts in the
// 9th, not the 8th or 10th, and needs a hit allowed; the relief mark needs an earlier inning of
// entry and no save situation.
TEST(PitcherFatigue, RatingMarksTireAtOnce) {
    struct Row {
        const char* what;
        int marks, inning, entered, gs, hits, save, condition;
    };
    const Row rows[] = {
        {"starting B mark, 9th, hit allowed", kMarkEnduranceB, 9, 1, 1, 1, 0, 3},
        {"starting B mark, 8th", kMarkEnduranceB, 8, 1, 1, 1, 0, 0},
        {"starting B mark, no hit", kMarkEnduranceB, 9, 1, 1, 0, 0, 0},
        {"starting B mark, 10th", kMarkEnduranceB, 10, 1, 1, 1, 0, 0},
        {"relief B mark, entered earlier", kMarkReliefB, 5, 4, 0, 0, 0, 3},
        {"relief B mark, save situation", kMarkReliefB, 5, 4, 0, 0, 1, 0},
        {"relief B mark, entered this inning", kMarkReliefB, 5, 5, 0, 0, 0, 0},
    };
    for (const Row& row : rows) {
        Fixture f;
        now()->endurance = 10;
        now()->inning_entered = static_cast<std::uint8_t>(row.entered);
        now()->player->facts->marks() = static_cast<std::uint8_t>(row.marks);
        now()->player->pstats_vs_right->gs() = static_cast<std::uint8_t>(row.gs);
        now()->player->pstats_vs_right->h() = static_cast<std::int16_t>(row.hits);
        now()->save_situation = static_cast<std::uint8_t>(row.save);
        status->inning = static_cast<std::uint8_t>(row.inning);
        // At 1-1 no row is a shutout and neither side leads, so the mark alone decides.
        status->home_runs = status->road_runs = 1;
        check_pitcher_fatigue();
        EXPECT_EQ(now()->condition, row.condition) << row.what;
    }
}

TEST(PitcherFatigue, NothingWhileTheHomeTeamLeadsLate) {
    Fixture f;
    f.set_half(kHalfBottom);
    status->inning = 9;
    status->road_runs = 2;
    status->home_runs = 2;
    // Runs of the current half are not yet in home_runs, so the home team leads 2 + 1 to 2.
    // Without that lead, condition 1 would step to 2.
    status->half_runs = 1;
    now()->condition = 1;
    check_pitcher_fatigue();
    EXPECT_EQ(now()->condition, 1);
}

// A result of 1 means he must be replaced. Each cause is cleared before the next is set, so each
// is judged alone. With argument 1 the answer is 0 even for a removed or signalled pitcher.
TEST(PitcherStatus, RemovedOrInjuredPitcherMustBeReplaced) {
    Fixture f;
    EXPECT_EQ(show_pitcher_status(0), 0);
    now()->player->slot->state = 1;
    EXPECT_EQ(show_pitcher_status(0), 1);
    EXPECT_EQ(show_pitcher_status(1), 0);
    now()->player->slot->state = 2;
    EXPECT_EQ(show_pitcher_status(0), 1);
    now()->player->slot->state = 0;
    now()->injured = 1;
    EXPECT_EQ(show_pitcher_status(0), 1);
    now()->injured = 0;
    now()->condition = 98;
    EXPECT_EQ(show_pitcher_status(0), 0);
    now()->condition = 99;  // the bullpen signal
    EXPECT_EQ(show_pitcher_status(0), 1);
    EXPECT_EQ(show_pitcher_status(1), 0);
}

// The save situation is refreshed only on a watched screen.
TEST(PitcherStatus, CriticalSituationOnlyWithTheScreenOn) {
    Fixture f;
    status->inning = 9;
    // The home pitcher holds a 3-1 lead in the top of the 9th, so the score already qualifies
    // before the screen is on; the first call still leaves the flag at 0.
    status->home_runs = 3;
    status->road_runs = 1;
    EXPECT_EQ(show_pitcher_status(0), 0);
    EXPECT_EQ(now()->save_situation, 0);
    Watched watched;
    EXPECT_EQ(show_pitcher_status(0), 0);
    EXPECT_EQ(now()->save_situation, 1);
}

}  // namespace
