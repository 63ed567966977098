// Runner moves, runs, earned runs and the group moves.

#include "game/engine/runners.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine/booking.h"
#include "common/records/options.h"
#include "game/control/runner_instruction.h"
#include "support/harness.h"

using namespace gxtest;

namespace {

// Each case builds a Fixture, places runners and sets outs, scores or flags in the shared game
// state, makes one or more calls into the runner code, and reads the result back. That state lies
// in globals such as Base, status, errinfo, batter_record and current_batter, so it is set after
// the Fixture is built and before the move. Base 0 stands for the batter, bases 1 to 3 hold
// runners, and a destination of 4 or more is home. Later groups of cases follow the reconstruction
// in errinfo, which decides whether a run is earned, and the functions that move several runners
// at once.
struct Move {
    int source, dest, earned, outs;
    const char* sheet;      // of the runner's (or batter's) slot
    int shadow;             // the runner's shadow base afterwards (on his new base)
    const char* line;       // null: none
    const char* highlight;
};

// The sheet gets one slash for each base reached and a backslash for home, so first to home writes
// two slashes and a backslash. The shadow base keeps up with the runner only when the move is
// earned: first to second with earned 1 gives 2, while first to third with earned 0 leaves it at
// 1. With three outs the batter's SAFE line is dropped, yet a runner's move from second to third
// is still told.
TEST(Runners, MoveTable) {
    const std::vector<Move> rows = {
        {0, 1, 1, 0, "/", 1, "Orvell is SAFE at first base", "SAFE "},
        {0, 2, 1, 1, "//", 2, "Orvell is SAFE at second base", "SAFE "},
        {0, 3, 0, 2, "///", 0, "Orvell is SAFE at third base", "SAFE "},
        {0, 1, 1, 3, "/", 1, nullptr, nullptr},
        {1, 2, 1, 0, "/", 2, "Tamsin goes from first to second", "first"},
        {1, 3, 0, 0, "//", 1, "Tamsin goes from first to third", "first"},
        {2, 3, 1, 3, "/", 3, "Tamsin goes from second to third", "second"},
        {2, 4, 1, 0, "/\\", -1, "Tamsin SCORES from second", "SCORES "},
        {3, 6, 1, 0, "\\", -1, "Tamsin SCORES from third", "SCORES "},
        {1, 5, 1, 0, "//\\", -1, "Tamsin SCORES from first", "SCORES "},
    };
    for (const Move& row : rows) {
        Fixture fx;
        status->outs = static_cast<std::uint8_t>(row.outs);
        // With source 0 the mover is the batter himself; for other sources he is replaced by the
        // runner just placed, read from the base before the move empties it.
        PLAYER* mover = fx.batter();
        if (row.source > 0) {
            fx.put_runner(row.source, 2);
            mover = Base[row.source]->player;
        }
        std::string label = std::to_string(row.source) + "->" + std::to_string(row.dest);
        move_runner(row.source, row.dest, row.earned);
        EXPECT_STREQ(mover->slot->scoresheet, row.sheet) << label;
        if (row.line) {
            ASSERT_EQ(fx.sink.lines.size(), 1u) << label;
            EXPECT_EQ(fx.sink.lines[0].text, row.line) << label;
            EXPECT_EQ(fx.sink.lines[0].kind, TellKind::cont) << label;
            EXPECT_EQ(fx.sink.lines[0].highlights, std::vector<std::string>{row.highlight}) << label;
        } else {
            EXPECT_TRUE(fx.sink.lines.empty()) << label;
        }
        // Destinations 5 and 6 are booked as home, so third to 6 must give the same single run as
        // third to 4.
        int dest = row.dest > 4 ? 4 : row.dest;
        if (dest < 4) {
            EXPECT_EQ(Base[dest]->player, mover) << label;
            EXPECT_EQ(Base[dest]->shadow_base, row.shadow) << label;
            // The earned argument becomes the batter's own flag when he reaches base. A runner
            // already on keeps the flag he had, here 1, even in the first to third row that passes
            // 0.
            EXPECT_EQ(Base[dest]->earned, row.source == 0 ? row.earned : 1) << label;
            EXPECT_EQ(Base[dest]->responsible_pitcher, fx.pitcher()) << label;
            EXPECT_NE(Base[dest]->instruction, 0) << label;
            EXPECT_EQ(mover->on_base_flag, 1) << label;
        } else {
            EXPECT_EQ(mover->stats->r(), 1) << label;
            EXPECT_EQ(status->play_runs, 1) << label;
        }
        // The base left behind must be empty and its earned flag back at 1, so that its next
        // occupant doesn't inherit an unearned mark. This holds for base 0 as well.
        EXPECT_EQ(Base[row.source]->player, nullptr) << label;
        EXPECT_EQ(Base[row.source]->earned, 1) << label;
        if (row.outs == 0) fx.check();
    }
}

TEST(Runners, ShadowBaseGrowsOnlyWhileTheBatterIsUnhelped) {
    Fixture fx;
    fx.put_runner(1, 2);
    batter_record->earned = 0;
    // The move itself is passed as earned, but batter_record says the plate appearance was helped
    // by an error. That alone keeps the shadow base at 1 although the runner stands on third.
    move_runner(1, 3, 1);
    EXPECT_EQ(Base[3]->shadow_base, 1);
}

TEST(Runners, StandingInstructionForTheNewRunner) {
    FLAGS options;
    options.bytes[4] = 2;  // home team: below 2 conservative, below 5 normal
    options.bytes[5] = 5;
    options.bytes[6] = 4;  // road team: below 4 conservative, below 7 normal
    options.bytes[7] = 7;
    struct Row {
        int half, speed, outs;
        char letter;
    };
    // The limits are exclusive. On the road side speed 3 is below 4 and gives C, 5 is below 7 and
    // gives N, and 7 gives A. Two outs make each tested runner one step bolder: 3 becomes N and 5
    // becomes A. The home side uses its own pair, so speed 5 is already A there and speed 0 with
    // two outs is N.
    for (Row row : {Row{kHalfTop, 3, 0, 'C'}, Row{kHalfTop, 5, 0, 'N'}, Row{kHalfTop, 7, 0, 'A'},
                    Row{kHalfTop, 3, 2, 'N'}, Row{kHalfTop, 5, 2, 'A'}, Row{kHalfBottom, 1, 0, 'C'},
                    Row{kHalfBottom, 3, 0, 'N'}, Row{kHalfBottom, 5, 0, 'A'}, Row{kHalfBottom, 0, 2, 'N'}}) {
        Fixture fx;
        set_runner_thresholds(&options);
        fx.set_half(row.half);
        status->outs = static_cast<std::uint8_t>(row.outs);
        fx.batter()->facts->speed() = static_cast<std::uint8_t>(row.speed);
        move_runner(0, 1, 1);
        EXPECT_EQ(Base[1]->instruction, row.letter) << row.half << " " << row.speed << " " << row.outs;
    }
    Fixture fx;
    fx.put_runner(2, 3, 'C');
    // A coached runner keeps the letter he was given, so C survives the call. Once the flag is
    // cleared, the same call works the letter out afresh and overwrites it with A.
    Base[2]->coached = 1;
    set_runner_instruction(Base[2]);
    EXPECT_EQ(Base[2]->instruction, 'C');
    Base[2]->coached = 0;
    set_runner_instruction(Base[2]);
    EXPECT_EQ(Base[2]->instruction, 'A');
}

// The text depends on the batter's season and on the scripted draw: season 111 draws on a die of 3
// and season 112 on a die of 5. The draw has to be queued before the move, because the trot is
// told from within move_runner.
TEST(Runners, HomeRunTrot) {
    struct Row {
        int season, die, k;
        std::vector<std::string> lines;
    };
    const std::vector<Row> rows = {
        {111, 3, 1, {"Orvell trots across the plate"}},
        {111, 3, 3, {"Orvell touches them all"}},
        {112, 5, 4, {"the on-deck batter Tamsin greets Orvell", "they exchange high fives"}},
        {112, 5, 5, {"Quaide greets Orvell with a forearm bash"}},
    };
    for (const Row& row : rows) {
        Fixture fx;
        fx.batter()->facts->season() = static_cast<std::uint8_t>(row.season);
        if (row.k == 5) {
            fx.road.slot(2)->state = 1;  // he left: the next slot is on deck
            // Changing the slot's state by hand leaves a breach that fx.check() reports, so it is
            // listed as expected before the check at the end of the row.
            fx.expected_breaches.push_back("Ring");
        }
        fx.die.push_d(static_cast<std::uint32_t>(row.die), static_cast<std::uint32_t>(row.k));
        status->play_code = 125;
        move_runner(0, 4, 1);
        EXPECT_EQ(fx.sink.texts(), row.lines);
        EXPECT_STREQ(current_batter->scoresheet, "///\\");
        EXPECT_EQ(fx.batter()->stats->r(), 1);
        // One earned run is booked in three places that must agree: the pitcher's line, the total
        // of the half-inning, and the fielder at index 2.
        EXPECT_EQ(fx.pitcher()->pstats->er(), 1);
        EXPECT_EQ(status->half_earned_runs, 1);
        EXPECT_EQ(fielders[2]->player->fstats->cer(), 1);
        fx.check();
    }
}

TEST(Runners, Stops) {
    struct Row {
        const char* condition;
        int source, dest;
        std::function<void(Fixture&)> set;
    };
    // The condition strings are compared with the text carried by the stop, so rewording a check
    // in the runner code also means changing its row here. The first two rows block the
    // destination, the third has no runner to move, and the last has no batter.
    const std::vector<Row> rows = {
        {"Base[dest]->player == NULL", 1, 2, [](Fixture& fx) { fx.put_runner(1, 2); fx.put_runner(2, 3); }},
        {"Base[dest]->player == NULL", 0, 3, [](Fixture& fx) { fx.put_runner(3, 3); }},
        {"Base[source]->player != NULL", 2, 3, [](Fixture&) {}},
        {"Lineup != NULL", 0, 1, [](Fixture&) { current_batter = nullptr; }},
    };
    for (const Row& row : rows) {
        Fixture fx;
        row.set(fx);
        // Read after the row's setup, so it holds the blocking runner where there is one. The
        // later comparison shows that a refused move leaves the destination as it was.
        PLAYER* on_dest = Base[row.dest]->player;
        try {
            move_runner(row.source, row.dest, 1);
            ADD_FAILURE() << "no stop for " << row.condition;
        } catch (const FatalStop& stop) {
            EXPECT_EQ(stop.condition, row.condition);
            EXPECT_EQ(stop.module, "GXRUNNER");
        }
        EXPECT_EQ(Base[row.dest]->player, on_dest);
    }
}

TEST(Runners, PitchersOfRecord) {
    struct Row {
        int half;
        int home_runs, road_runs;
        bool changes;
    };
    // Only the run that breaks a tie changes the pitchers of record. In the top half 2-2 becomes a
    // road lead and sets both, a road side with 1 run against 2 merely ties, and one with 3
    // against 2 was ahead already. The bottom half mirrors this with 3-3 and 3-4.
    for (Row row : {Row{kHalfTop, 2, 2, true}, Row{kHalfTop, 2, 1, false}, Row{kHalfTop, 2, 3, false},
                    Row{kHalfBottom, 3, 3, true}, Row{kHalfBottom, 3, 4, false}}) {
        Fixture fx;
        fx.set_half(row.half);
        status->home_runs = static_cast<std::uint8_t>(row.home_runs);
        status->road_runs = static_cast<std::uint8_t>(row.road_runs);
        fx.put_runner(3, 4);
        move_runner(3, 4, 1);
        PLAYER* fielding_pitcher = fx.pitcher();
        PLAYER* batting_pitcher = fx.batting().pitchers->player;
        // The pitcher of the fielding side is charged and the batting side's is credited, so the
        // two fields swap roles with the half.
        PLAYER* charged = row.half == kHalfTop ? status->home_pitcher_of_record : status->road_pitcher_of_record;
        PLAYER* credited = row.half == kHalfTop ? status->road_pitcher_of_record : status->home_pitcher_of_record;
        EXPECT_EQ(charged, row.changes ? fielding_pitcher : nullptr);
        EXPECT_EQ(credited, row.changes ? batting_pitcher : nullptr);
    }
}

TEST(Runners, BlownSave) {
    struct Row {
        int behind;
        int opportunity;
        int bs;
    };
    // The road side bats, behind by the first number. A blown save needs both an opportunity and a
    // run that ties the game: 4-3 becomes 4-4 and counts, 5-3 becomes 5-4 and doesn't, and 3-3 had
    // no lead to lose.
    for (Row row : {Row{1, 1, 1}, Row{2, 1, 0}, Row{1, 0, 0}, Row{0, 1, 0}}) {
        Fixture fx;
        status->home_runs = static_cast<std::uint8_t>(3 + row.behind);
        status->road_runs = 3;
        pitcher_now_pitching->save_opportunity = static_cast<std::uint8_t>(row.opportunity);
        fx.put_runner(2, 4);
        move_runner(2, 4, 1);
        EXPECT_EQ(fx.pitcher()->pstats->bs(), row.bs) << row.behind << " " << row.opportunity;
    }
}

// The home half of the tenth, tied: the first run ends the game, a second
// on the same play is not booked; on a home run every run counts.
TEST(Runners, WalkOffEndsTheBooking) {
    for (int code : {119, 125}) {
        Fixture fx;
        fx.set_half(kHalfBottom);
        status->inning = 10;
        fx.give_runs(true, 4);
        fx.give_runs(false, 4);
        status->play_code = static_cast<std::int16_t>(code);
        fx.put_runner(2, 3);
        fx.put_runner(3, 4);
        // The runner on third goes first, so his is the deciding fifth run. With code 119 the game
        // is then won and the runner from second gets no run; with code 125, the home run, both
        // are booked and game_won is still 0.
        move_runner(3, 4, 1);
        move_runner(2, 4, 1);
        EXPECT_EQ(status->game_won, code == 125 ? 0 : 1);
        EXPECT_EQ(status->play_runs, code == 125 ? 2 : 1);
        EXPECT_EQ(fx.home.player(3)->stats->r(), code == 125 ? 1 : 0);
        fx.check();
    }
}

TEST(Runners, RunsBattedInOnlyWhenAllowed) {
    for (int allowed : {0, 1}) {
        Fixture fx;
        status->rbi_allowed = static_cast<std::uint8_t>(allowed);
        fx.put_runner(3, 4);
        move_runner(3, 4, 1);
        // One run scores in each pass, so the expected count equals the flag itself.
        EXPECT_EQ(status->play_rbi, allowed);
    }
}

// Earned runs, told as half-innings.
TEST(EarnedRuns, RunnerWhoReachedOnAnErrorScoresUnearned) {
    Fixture fx;
    move_runner(0, 1, 0);  // on the error
    // Counted by hand, since the move to first only marks the batter unearned and doesn't add the
    // lost out to the reconstruction.
    ++errinfo->shadow_outs;  // the out the error took away
    fx.set_batter(2);
    // The move is passed as earned, but the runner carries the 0 he reached base with, and that
    // decides. The pitcher ends with two runs, of which only the batter's is earned.
    move_runner(1, 4, 1);  // he scores on the home run
    fx.die.push_d(5, 1);
    move_runner(0, 4, 1);
    EXPECT_EQ(fx.road.player(1)->stats->r(), 1);
    EXPECT_EQ(fx.road.player(2)->stats->r(), 1);
    EXPECT_EQ(fx.pitcher()->pstats->r(), 2);
    EXPECT_EQ(fx.pitcher()->pstats->er(), 1);
    EXPECT_EQ(status->half_earned_runs, 1);
    fx.check();
}

TEST(EarnedRuns, ShadowRunnerScoresOnALaterHit) {
    Fixture fx;
    fx.put_runner(2, 5);                 // earned, shadow base 2
    batter_record->earned = 0;           // an error helps this plate appearance
    // The runner himself is earned, so his run is not written off. He goes on the shadow list at
    // base 2 with the pitcher responsible, and no earned run is charged yet.
    move_runner(2, 4, 0);                // he scores on it
    EXPECT_EQ(fx.pitcher()->pstats->er(), 0);
    ASSERT_EQ(errinfo->shadow_count, 1);
    EXPECT_EQ(errinfo->shadow_runners[0], 2);
    EXPECT_EQ(errinfo->shadow_pitchers[0], fx.pitcher());
    move_runner(0, 1, 0);
    fx.check();

    fx.set_batter(2);
    // The hit is worth two bases, which takes the listed shadow runner from 2 to 4. He leaves the
    // list, and only now is the earned run charged to the pitcher, the half-inning and the fielder
    // at index 2.
    advance_runners_two_bases(1);        // a later hit moves everybody two bases
    move_runner(0, 2, 1);
    EXPECT_EQ(errinfo->shadow_count, 0);
    EXPECT_EQ(fx.pitcher()->pstats->er(), 1);
    EXPECT_EQ(status->half_earned_runs, 1);
    EXPECT_EQ(fielders[2]->player->fstats->cer(), 1);
    fx.check();
}

TEST(EarnedRuns, ShadowListGrowsPastFive) {
    Fixture fx;
    for (int i = 0; i < 7; ++i) {
        Base[3]->player = nullptr;
        // The last two arguments make him an earned runner whose shadow base is only 1, although
        // he stands on third.
        fx.put_runner(3, 1 + i % 9, 'N', 1, 1);
        batter_record->earned = 0;
        move_runner(3, 4, 0);
    }
    EXPECT_EQ(errinfo->shadow_count, 7);
    // All seven go from shadow base 1 to 2 and stay listed; two more bases bring them to 4, so the
    // list empties and seven earned runs are booked.
    advance_shadow_runners(1);
    EXPECT_EQ(errinfo->shadow_count, 7);
    EXPECT_EQ(errinfo->shadow_runners[6], 2);
    advance_shadow_runners(2);
    EXPECT_EQ(errinfo->shadow_count, 0);
    EXPECT_EQ(status->half_earned_runs, 7);
}

TEST(EarnedRuns, NothingEarnedOnceTheReconstructionHasThreeOuts) {
    Fixture fx;
    // With three outs in the reconstruction the half-inning would have been over. The run still
    // counts against the pitcher, but it is neither earned nor kept on the shadow list for later.
    errinfo->shadow_outs = 3;
    fx.put_runner(3, 4);
    move_runner(3, 4, 1);
    EXPECT_EQ(fx.pitcher()->pstats->r(), 1);
    EXPECT_EQ(fx.pitcher()->pstats->er(), 0);
    EXPECT_EQ(errinfo->shadow_count, 0);
}

TEST(EarnedRuns, RetiringRunners) {
    struct Row {
        int earned;
        int shadow_outs;
    };
    // The real out counts in both rows, but only an earned runner adds an out to the
    // reconstruction. The unearned one leaves it at 0.
    for (Row row : {Row{1, 1}, Row{0, 0}}) {
        Fixture fx;
        fx.put_runner(2, 3, 'N', row.earned);
        // Kept because the retirement empties the base, and the mark on his sheet is checked
        // afterwards.
        PLAYER* runner = Base[2]->player;
        retire_runner(2, 6);
        EXPECT_EQ(status->outs, 1);
        EXPECT_EQ(errinfo->shadow_outs, row.shadow_outs);
        EXPECT_STREQ(runner->slot->scoresheet, "#");
        EXPECT_EQ(Base[2]->player, nullptr);
        fx.check();
    }
}

TEST(EarnedRuns, FieldersChoiceHandsThePlaceToTheBatter) {
    struct Row {
        int code, runner_earned;
        int batter_earned, shadow_outs;
    };
    // With code 20 the batter takes over the retired runner's earned flag, 0 or 1, and the
    // reconstruction gains an out even if that runner was unearned. With code 104 the batter stays
    // earned despite the runner's 0, and no out is added. The responsible pitcher passes to base 0
    // in all three rows.
    for (Row row : {Row{20, 0, 0, 1}, Row{20, 1, 1, 1}, Row{104, 0, 1, 0}}) {
        Fixture fx;
        fx.put_runner(1, 3, 'N', row.runner_earned);
        PLAYER* other = fx.home.pitchers->player;
        Base[1]->responsible_pitcher = other;
        status->play_code = static_cast<std::int16_t>(row.code);
        retire_runner_on_fielders_choice(1, 4);
        EXPECT_EQ(Base[0]->earned, row.batter_earned) << row.code;
        EXPECT_EQ(Base[0]->responsible_pitcher, other);
        EXPECT_EQ(errinfo->shadow_outs, row.shadow_outs) << row.code;
    }
}

TEST(GroupMoves, Table) {
    struct Row {
        const char* name;
        std::function<void()> move;
        // Bit b-1 stands for base b, so 7 is loaded, 5 is first and third, and 6 is second and
        // third.
        int bases;                  // before
        std::vector<char> letters;  // of first, second, third
        int outs;
        int after;                  // bases after
        int runs;
    };
    // These functions leave the batter where he is, so first is empty after a loaded advance: 7
    // becomes 6 with one run. With three outs nobody moves. A force reaches only runners with no
    // empty base behind them, so from 5 the man on third stays. On a ground out forced runners go
    // whatever their letter, while an unforced C holds and also blocks the runner behind him.
    const std::vector<Row> rows = {
        {"one base", [] { advance_runners_one_base(1); }, 7, {'N', 'N', 'N'}, 0, 6, 1},
        {"one base, three out", [] { advance_runners_one_base(1); }, 7, {'N', 'N', 'N'}, 3, 7, 0},
        {"two bases", [] { advance_runners_two_bases(1); }, 7, {'N', 'N', 'N'}, 0, 4, 2},
        {"two bases, three out", [] { advance_runners_two_bases(1); }, 7, {'N', 'N', 'N'}, 3, 7, 0},
        {"three bases", [] { advance_runners_three_bases(1); }, 7, {'N', 'N', 'N'}, 0, 0, 3},
        {"forced, first and second", [] { force_runners_ahead(1); }, 3, {'N', 'N', 'N'}, 0, 6, 0},
        {"forced, first and third", [] { force_runners_ahead(1); }, 5, {'N', 'N', 'N'}, 0, 6, 0},
        {"forced, second only", [] { force_runners_ahead(1); }, 2, {'N', 'N', 'N'}, 0, 2, 0},
        {"ground out, loaded, all hold", [] { advance_runners_on_ground_out(1); }, 7, {'C', 'C', 'C'}, 0, 6, 1},
        {"ground out, third conservative", [] { advance_runners_on_ground_out(1); }, 6, {'N', 'N', 'C'}, 0, 6, 0},
        {"ground out, second and third go", [] { advance_runners_on_ground_out(1); }, 6, {'N', 'N', 'N'}, 0, 4, 1},
        {"ground out, second conservative", [] { advance_runners_on_ground_out(1); }, 2, {'N', 'C', 'N'}, 0, 2, 0},
        {"ground out, first and second", [] { advance_runners_on_ground_out(1); }, 3, {'C', 'C', 'N'}, 0, 6, 0},
    };
    for (const Row& row : rows) {
        Fixture fx;
        status->outs = static_cast<std::uint8_t>(row.outs);
        for (int b = 1; b <= 3; ++b)
            if (row.bases & (1 << (b - 1))) fx.put_runner(b, b + 1, row.letters[b - 1]);
        row.move();
        // Rebuilt with the same bit order as the starting mask, so the two can be compared
        // directly.
        int after = 0;
        for (int b = 1; b <= 3; ++b)
            if (runner_on(b)) after |= 1 << (b - 1);
        EXPECT_EQ(after, row.after) << row.name;
        EXPECT_EQ(status->play_runs, row.runs) << row.name;
        if (row.outs < 3) fx.check();
    }
}

}  // namespace
