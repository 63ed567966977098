// The parts of a play-loop step: notation, the reached-in-a-row count,
// the after-play bookkeeping, positioning, runners and the batter.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/screen/envflags.h"
#include "common/records/gamestate.h"
#include "common/files/optionload.h"
#include "common/records/options.h"
#include "common/screen/window.h"
#include "support/fake_manager.h"
#include "game/control/playstep.h"
#include "game/control/runner_instruction.h"
#include "support/harness.h"
#include "platform/console.h"
#include "support/blank_screen.h"

namespace {

using gxtest::FatalStop;
using gxtest::Fixture;

// The casts keep the tables in plain int while the call gets the 16-bit values it takes; 32767 and
// -32768 below are the ends of that range.
std::string notation(int code, int fielder) {
    return play_notation(static_cast<std::int16_t>(code), static_cast<std::int16_t>(fielder));
}

TEST(PlayNotation, EveryFamily) {
    struct Row {
        int code;
        const char* text;  // with fielder 6
    };
    const Row rows[] = {
        {20, "G6"},   {22, "G6"},  {28, "G6"},  {57, "G6"},  {15, "F6"},  {30, "F6"},  {34, "F6"},  {38, "F6"},
        {39, "F6"},   {18, "LD6"}, {19, "LD6"}, {37, "SF6"}, {40, "SF6"}, {54, "DP6"}, {56, "DP6"}, {58, "DP6"},
        {60, "DP6"},  {44, "TP6"}, {92, "S6"},  {94, "S6"},  {97, "S6"},  {99, "S6"},  {104, "S6"}, {106, "S6"},
        {108, "S6"},  {111, "S6"}, {103, "IH"}, {113, "D6"}, {115, "D6"}, {119, "D6"}, {120, "T6"}, {125, "HR6"},
        {90, "E6"},   {91, "E6"},  {80, "K"},   {84, "HB"},  {85, "W"},   {86, "W"},   {87, "IW"},  {8, "wp"},
        {9, "bk"},    {209, "bk"}, {10, "pb"},  {13, "pb"},  {140, "sb"}, {141, "cs"}, {16, "pk"},  {150, "pk"},
        {0, "SAC"},   {21, "??6"}, {29, "??6"}, {35, "??6"}, {53, "??6"}, {95, "??6"}, {107, "??6"}, {112, "??6"},
        {114, "??6"}, {-1, "??6"}, {32767, "??6"},
    };
    for (const Row& row : rows) EXPECT_EQ(notation(row.code, 6), row.text) << row.code;
    // The escaped question mark keeps the compiler from reading the two marks and the minus sign
    // as a trigraph. The result is 8 characters, the two marks and the longest 16-bit number.
    EXPECT_EQ(notation(999, -32768), "?\?-32768");  // at most 19 characters
}

// Outs set the count to 0, and hits, walks, errors and a hit batter add one. The intentional walk
// 87 leaves it alone, and so do 94 and 97, although they are written as singles. While the at-bat
// continues nothing counts: neither the strikeout 80 nor the home run 125 changes the 4.
TEST(ConsecutiveReached, ByPlayCode) {
    struct Row {
        int code, before, after, continues;
    };
    const Row rows[] = {
        {80, 4, 0, 0},  {15, 4, 0, 0},  {20, 4, 0, 0},  {28, 4, 0, 0},  {34, 4, 0, 0},  {44, 4, 0, 0},
        {54, 4, 0, 0},  {60, 4, 0, 0},  {37, 4, 0, 0},  {84, 4, 5, 0},  {86, 4, 5, 0},  {90, 4, 5, 0},
        {93, 4, 5, 0},  {98, 4, 5, 0},  {103, 4, 5, 0}, {111, 4, 5, 0}, {113, 4, 5, 0}, {120, 4, 5, 0},
        {125, 4, 5, 0}, {94, 4, 4, 0},  {97, 4, 4, 0},  {87, 4, 4, 0},  {141, 4, 4, 0}, {0, 4, 4, 0},
        {80, 4, 4, 1},  {125, 4, 4, 1}, {107, 4, 4, 0}, {36, 4, 4, 0},
    };
    for (const Row& row : rows) {
        Fixture f;
        status->play_code = static_cast<std::int16_t>(row.code);
        status->consecutive_reached = static_cast<std::uint8_t>(row.before);
        status->at_bat_continues = static_cast<std::uint8_t>(row.continues);
        count_consecutive_reached();
        EXPECT_EQ(status->consecutive_reached, row.after) << row.code;
    }
}

// Text longer than the sheet is cut at kScoresheetSize - 1 characters and still terminated, so a
// test can fill a sheet to the brim.
void sheet(LINEUP* slot, const char* text) { std::snprintf(slot->scoresheet, kScoresheetSize, "%s", text); }

// A single to the shortstop driving in two: the batter's open cell gets the
// notation and the carets, the scorers' cells are closed.
TEST(AfterPlay, NotationWalk) {
    // The end of each sheet decides what happens. Slot 4 ends in a slash and gets S6 plus one
    // caret per run batted in; slots 2 and 3 end in a backslash and get S6 and a closing bar; slot
    // 5 is already closed and stays as it was. The runs batted in go to the batter's stats and are
    // then cleared, so the next play cannot count them again.
    Fixture f;
    f.set_batter(4);
    sheet(f.road.slot(4), "[ 4]|/");
    sheet(f.road.slot(2), "[ 2]|W//\\");
    sheet(f.road.slot(3), "[ 3]|S8/\\");
    sheet(f.road.slot(5), "[ 5]|K#|");
    sheet(f.road.slot(6), "[ 6]|#");
    f.road.slot(6)->state = 1;  // left the game: not walked
    status->play_code = 98;
    status->play_fielder = 6;
    status->play_rbi = 2;
    EXPECT_EQ(after_play(), 0);
    EXPECT_STREQ(f.road.slot(4)->scoresheet, "[ 4]|/S6^^");
    EXPECT_STREQ(f.road.slot(2)->scoresheet, "[ 2]|W//\\S6|");
    EXPECT_STREQ(f.road.slot(3)->scoresheet, "[ 3]|S8/\\S6|");
    EXPECT_STREQ(f.road.slot(5)->scoresheet, "[ 5]|K#|");
    EXPECT_STREQ(f.road.slot(6)->scoresheet, "[ 6]|#");
    EXPECT_EQ(f.road.player(4)->stats->rbi(), 2);
    EXPECT_EQ(status->play_rbi, 0);
}

TEST(AfterPlay, AtMostFourCaretsAndAFullCell) {
    {
        Fixture f;
        f.set_batter(4);
        // With the slash the sheet holds kScoresheetSize - 2 characters, which leaves room for one
        // more before the terminator. The notation is cut there, and the length must come out at
        // exactly kScoresheetSize - 1.
        std::string full(kScoresheetSize - 3, 'x');
        sheet(f.road.slot(4), (full + "/").c_str());
        status->play_code = 125;
        status->play_fielder = 8;
        status->play_rbi = 6;
        after_play();
        EXPECT_EQ(std::strlen(f.road.slot(4)->scoresheet), static_cast<std::size_t>(kScoresheetSize - 1));
    }
    // The block above has ended its Fixture before this one is made, so the two never share the
    // global records. Here there is room, and 6 runs batted in still give only four carets.
    Fixture g;
    g.set_batter(4);
    sheet(g.road.slot(4), "/");
    status->play_code = 125;
    status->play_fielder = 8;
    status->play_rbi = 6;
    after_play();
    EXPECT_STREQ(g.road.slot(4)->scoresheet, "/HR8^^^^");
}

// When the third out is made on the bases (141, 16, 150) the mark goes to the last man before the
// batter who is still in the game: slot 3 has left, so slot 2 gets it. For the other codes the
// batter in slot 4 is marked.
TEST(AfterPlay, EndOfInningMark) {
    struct Row {
        int code;
        int marked;  // slot
    };
    for (Row row : {Row{141, 2}, Row{16, 2}, Row{150, 2}, Row{80, 4}, Row{30, 4}, Row{140, 4}}) {
        Fixture f;
        f.set_batter(4);
        f.road.slot(3)->state = 1;
        status->outs = 3;
        status->inning = 7;
        status->play_code = static_cast<std::int16_t>(row.code);
        status->play_fielder = 2;
        after_play();
        // Looking at all nine slots proves that the mark is in the right place and in no other.
        for (int k = 1; k <= 9; ++k)
            EXPECT_EQ(std::string(f.road.slot(k)->scoresheet).find("==7|") != std::string::npos, k == row.marked)
                << row.code << " slot " << k;
    }
    // The same caught stealing with only two out ends nothing, so no sheet may carry a mark.
    Fixture f;
    f.set_batter(4);
    status->outs = 2;
    status->play_code = 141;
    after_play();
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(std::strstr(f.road.slot(k)->scoresheet, "=="), nullptr);
}

TEST(AfterPlay, EndOfInningMarkOnAFullSheet) {
    Fixture f;
    f.set_batter(4);
    // The sheet has no room for even one more character, so the mark must be dropped whole and the
    // text left as it was.
    const std::string full(kScoresheetSize - 1, 'x');
    sheet(f.road.slot(4), full.c_str());
    status->outs = 3;
    status->inning = 7;
    status->play_code = 80;
    after_play();
    EXPECT_EQ(std::string(f.road.slot(4)->scoresheet), full);
}

// Two outs on one play credit the pitcher, the team count kept with the man at position 2, and
// each fielder whose handled entry is set; the shortstop, who did not touch the ball, gets
// nothing. The entries are cleared afterwards so that they do not leak into the next play.
TEST(AfterPlay, DoublePlayCredit) {
    {
        Fixture f;
        status->play_outs = 2;
        status->handled[4] = 1;
        status->handled[3] = 1;
        after_play();
        EXPECT_EQ(f.pitcher()->pstats->dp(), 1);
        EXPECT_EQ(fielders[2]->player->fstats->team_dp(), 1);
        EXPECT_EQ(fielders[4]->player->fstats->dp(), 1);
        EXPECT_EQ(fielders[3]->player->fstats->dp(), 1);
        EXPECT_EQ(fielders[6]->player->fstats->dp(), 0);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(status->handled[i], 0);
    }
    // One out gives no credit, but the handled entry must be cleared all the same.
    Fixture g;
    status->play_outs = 1;
    status->handled[5] = 1;
    after_play();
    EXPECT_EQ(fielders[5]->player->fstats->dp(), 0);
    EXPECT_EQ(status->handled[5], 0);
}

// The result is 0 while the game goes on and 1 when it is over. Two runs raise half_runs to 2 and
// the fatigue count from 3 to 5; the out adds nothing to it. The play's own counters go back to 0,
// ready for the next play.
TEST(AfterPlay, RunsAndTheWalkOff) {
    {
        Fixture f;
        status->play_runs = 2;
        status->play_outs = 1;
        status->fatigue_count = 3;
        EXPECT_EQ(after_play(), 0);
        EXPECT_EQ(status->half_runs, 2);
        EXPECT_EQ(status->fatigue_count, 5);
        EXPECT_EQ(status->play_runs, 0);
        EXPECT_EQ(status->play_outs, 0);
    }
    Fixture f;
    f.set_half(kHalfBottom);
    status->inning = 10;
    status->road_runs = 3;
    status->home_runs = 3;
    // One run breaks the 3-3 tie in the bottom of the 10th. Since no change of sides follows,
    // after_play itself has to enter the half's run in the line score and the total.
    status->play_runs = 1;
    EXPECT_EQ(after_play(), 1);
    EXPECT_EQ(status->home_line[10], 1);
    EXPECT_EQ(status->home_runs, 4);
}

// A walk-off past the line score's last column still counts in the total.
TEST(AfterPlay, WalkOffPastTheLineScore) {
    for (int inning : {35, 36, 40}) {
        Fixture f;
        f.set_half(kHalfBottom);
        status->inning = static_cast<std::uint8_t>(inning);
        status->road_runs = 3;
        status->home_runs = 3;
        status->play_runs = 2;
        EXPECT_EQ(after_play(), 1) << inning;
        EXPECT_EQ(status->home_runs, 5) << inning;
        int written = 0;
        // Adding up the whole line shows more than one column would: for innings 36 and 40 the sum
        // must be 0, so the runs were not put in some other column either.
        for (std::uint8_t runs : status->home_line) written += runs;
        EXPECT_EQ(written, inning <= 35 ? 2 : 0) << inning;
        // Column 35 is the last one, so it is read only for the inning that belongs to it.
        if (inning == 35) {
            EXPECT_EQ(status->home_line[35], 2);
        }
    }
}

// The pitcher's injury mark stands by a die of his real-season innings.
TEST(AfterPlay, InjuryMarkDie) {
    // The die has innings / 50 + 1 faces, at most 6: 99 innings give 2, 100 give 3, 249 give 5,
    // and 900 still 6. Below 50 innings no die is rolled and the mark stands. Otherwise it stands
    // on a 1 and is dropped on the other rolls shown.
    struct Row {
        int innings;
        int faces;  // 0: no die
        int roll;
        bool stands;
    };
    const Row rows[] = {
        {0, 0, 0, true},    {49, 0, 0, true},   {50, 2, 1, true},  {99, 2, 2, false}, {100, 3, 1, true},
        {150, 4, 3, false}, {249, 5, 1, true},  {250, 6, 1, true}, {250, 6, 6, false}, {900, 6, 2, false},
    };
    FLAGS flags{};
    // This byte switches injuries on; the last loop uses a zeroed record to show them off.
    flags.bytes[10] = 1;
    for (const Row& row : rows) {
        Fixture f;
        current_flags = &flags;
        f.pitcher()->mlpstats->ip() = static_cast<std::int16_t>(row.innings);
        status->pitcher_injury_mark = 1;
        // The roll is queued with its number of faces before the play. The queue must be empty
        // afterwards, which shows that the die was really thrown.
        if (row.faces) f.die.push_d(static_cast<std::uint32_t>(row.faces), static_cast<std::uint32_t>(row.roll));
        bool injured = false;
        try {
            after_play();
        } catch (const FatalStop& stop) {
            // Going on to the injury ends in this stop, so catching it with this condition is the
            // sign that the mark stood. A stop with another condition leaves injured false.
            injured = stop.condition == "injure_players != NULL";
        }
        EXPECT_EQ(injured, row.stands) << row.innings;
        EXPECT_TRUE(f.die.empty()) << row.innings;
        EXPECT_EQ(status->pitcher_injury_mark, row.stands ? 1 : 0);  // the injury takes it from here
        current_flags = nullptr;
    }
    // In extra innings, or with the switch off, both marks are dropped without an injury and no
    // die is queued. The pointer is reset in each pass because the record off lives only that
    // long.
    for (bool extra : {true, false}) {
        Fixture f;
        FLAGS off{};
        current_flags = extra ? &flags : &off;
        status->extra_innings = extra;
        status->pitcher_injury_mark = 1;
        status->batter_injury_mark = 1;
        EXPECT_NO_THROW(after_play());
        EXPECT_EQ(status->pitcher_injury_mark + status->batter_injury_mark, 0);
        current_flags = nullptr;
    }
}

// With fewer than two out a runner on first brings 2 at positions 4 and 6, and the outfield is
// left alone; with two out those two go to 0 and the outfield is set as well. Position 3 gets 4
// only for a runner who steals with second base empty. Position 5 gets 1 against a bunter: with a
// runner on first and fewer than two out, or with nobody on if he has speed 7. A batting pitcher
// needs less: with a threshold of 9, sacrifice 4 is enough and 3 is not.
TEST(DefaultPositioning, BySituation) {
    struct Row {
        const char* what;
        int outs;
        int first_steals;  // -1 nobody on first
        bool second;
        int sacrifice, speed, pitcher_bats, threshold;
        const char* expected;  // positioning of 3..9; '.' unchanged
    };
    const Row rows[] = {
        {"nobody on", 0, -1, false, 0, 0, 0, 9, "0000..."},
        {"two out, nobody on", 2, -1, false, 0, 0, 0, 9, "0000000"},
        {"runner on first, steals", 1, 2, false, 0, 0, 0, 9, "4202..."},
        {"runner on first, Steals 0", 1, 0, false, 0, 0, 0, 9, "0202..."},
        {"first and second", 0, 2, true, 0, 0, 0, 9, "0202..."},
        {"runner on first, two out", 2, 2, false, 0, 0, 0, 9, "4000000"},
        {"bunter with a runner on first", 0, 0, false, 9, 0, 0, 9, "0212..."},
        {"bunter, two out", 2, 0, false, 9, 0, 0, 9, "0000000"},
        {"fast bunter, nobody on", 2, -1, false, 9, 7, 0, 9, "0010000"},
        {"speed 6 bunter, nobody on", 2, -1, false, 9, 6, 0, 9, "0000000"},
        {"pitcher bunts, runner on first", 0, 0, false, 4, 0, 1, 9, "0212..."},
        {"pitcher below the lowered threshold", 0, 0, false, 3, 0, 1, 9, "0202..."},
        {"fast pitcher, nobody on", 0, -1, false, 9, 9, 1, 9, "0000..."},
    };
    for (const Row& row : rows) {
        Fixture f;
        FLAGS flags{};
        flags.bytes[9] = static_cast<std::uint8_t>(row.threshold);  // the home third baseman
        current_flags = &flags;
        // 9 is a value that the defaults do not use, so a position still at 9 was not touched and
        // shows as a dot in the result.
        for (int pos = 3; pos <= 9; ++pos) fielders[pos]->player->defenses[pos]->positioning() = 9;
        status->outs = static_cast<std::uint8_t>(row.outs);
        int batter = row.pitcher_bats ? 1 : 5;
        f.set_batter(batter);
        f.batter()->facts->sacrifice() = static_cast<std::uint8_t>(row.sacrifice);
        f.batter()->facts->speed() = static_cast<std::uint8_t>(row.speed);
        if (row.first_steals >= 0) {
            f.put_runner(1, 7);
            f.road.player(7)->facts->steals() = static_cast<std::uint8_t>(row.first_steals);
        }
        if (row.second) f.put_runner(2, 8);
        reset_for_new_batter();
        std::string got;
        for (int pos = 3; pos <= 9; ++pos) {
            int v = fielders[pos]->player->defenses[pos]->positioning();
            got += v == 9 ? '.' : static_cast<char>('0' + v);
        }
        EXPECT_EQ(got, row.expected) << row.what;
        current_flags = nullptr;
    }
}

// With new_batter at 0 the manager's positioning must survive, yet the steal and advance decisions
// are cleared on every base, since they belong to the play just finished.
TEST(DefaultPositioning, OnlyAfterAFinishedPlateAppearance) {
    Fixture f;
    for (BASE* b : Base) b->steal = b->advance_decision = 1;
    fielders[5]->player->defenses[5]->positioning() = 9;
    status->new_batter = 0;
    reset_for_new_batter();
    EXPECT_EQ(fielders[5]->player->defenses[5]->positioning(), 9);
    for (BASE* b : Base) EXPECT_EQ(b->steal + b->advance_decision, 0);
}

// Speed is held against the thresholds 3 and 6: 2 gives C, 3 gives N and 6 gives A. With two out
// the letters come out as if speed were 3 higher: 0 and 2 give N, and 3 already gives A.
TEST(DisabledRunners, LettersForEveryRunner) {
    struct Row {
        int outs, speed;
        char letter;
    };
    FLAGS flags{};
    flags.bytes[6] = 3;  // road: below 3 'C', below 6 'N'
    flags.bytes[7] = 6;
    for (Row row : {Row{0, 2, 'C'}, Row{0, 3, 'N'}, Row{0, 6, 'A'}, Row{2, 0, 'N'}, Row{2, 2, 'N'}, Row{2, 3, 'A'}}) {
        Fixture f;
        set_runner_thresholds(&flags);
        status->outs = static_cast<std::uint8_t>(row.outs);
        for (int b = 1; b <= 3; ++b) {
            // The X is not one of the three letters, so a runner passed over by the call would
            // show.
            f.put_runner(b, b + 4, 'X');
            f.road.player(b + 4)->facts->speed() = static_cast<std::uint8_t>(row.speed);
        }
        status->at_bat_continues = 1;
        replace_disabled_runners();
        for (int b = 1; b <= 3; ++b) EXPECT_EQ(Base[b]->instruction, row.letter) << row.outs << "/" << row.speed;
        EXPECT_EQ(status->at_bat_continues, 0);
    }
}

// A computer side whose manager leaves the disabled player in place
// would be asked for ever: the game ends for a replay.
TEST(LoopGuards, ManagerThatChangesNothingEndsTheGame) {
    // The threadsafe style starts the test program afresh for the child instead of going on from a
    // bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* name;
        void (*disable)(Fixture&);  // the player the manager leaves in place
        void (*step)();
    } cases[] = {
        {"ejected batter",
         [](Fixture& f) {
             // The batter is set one slot early, because the step moves on from slot 3 and so
             // meets the disabled man in slot 4.
             f.set_batter(3);
             f.road.slot(4)->state = 2;
         },
         bring_up_next_batter},
        {"injured batter",
         [](Fixture& f) {
             f.set_batter(3);
             f.road.slot(4)->injured = 1;
         },
         bring_up_next_batter},
        {"injured runner",
         [](Fixture& f) {
             f.put_runner(2, 6);
             f.road.slot(6)->injured = 1;
         },
         replace_disabled_runners},
    };
    for (const Case& c : cases) {
        // The Fixture and the fake manager are built inside the statement, so they exist in the
        // child that exits and the parent's globals stay untouched.
        EXPECT_EXIT(
            {
                Fixture f;
                gxtest::FakeManager manager;
                decision->batting_mode = 2;
                c.disable(f);
                c.step();
            },
            ::testing::ExitedWithCode(125), "")
            << c.name;
    }
}

TEST(BringUpNextBatter, ComputerReplacementIsLookedAtAgain) {
    Fixture f;
    gxtest::FakeManager manager;
    decision->batting_mode = 2;
    f.set_batter(3);
    f.road.slot(4)->state = 2;
    // The callback changes the slot's state from 2 to 1, and that change lets the step go on: it
    // looks at the slot again, finds that the man has left the game and moves to slot 5. The
    // manager is therefore asked only once.
    manager.on_replace_disabled_batter = [&] {
        // The manager's pinch hitter: the ejected slot leaves the game.
        f.road.slot(4)->state = 1;
        return std::int16_t{40};
    };
    bring_up_next_batter();
    EXPECT_EQ(manager.count("am_replace_disabled_batter"), 1);
    EXPECT_EQ(current_batter, f.road.slot(5));
    EXPECT_EQ(Base[0]->player, f.road.player(5));
}

// The pitcher's throwing hand picks the split for the batter and also for the runner already on
// base. The batter's side picks the pitcher's split, and bats 2 takes the side opposite to the
// throwing hand: vs_left against throws 0, vs_right against throws 1.
TEST(BringUpNextBatter, SplitsAndTheSameBatterAgain) {
    struct Row {
        int throws, bats;
        bool batter_vs_left, pitcher_vs_left;
    };
    for (Row row : {Row{0, 0, false, false}, Row{0, 1, false, true}, Row{0, 2, false, true}, Row{1, 0, true, false},
                    Row{1, 1, true, true}, Row{1, 2, true, false}}) {
        Fixture f;
        f.set_batter(2);
        f.put_runner(1, 8);
        f.pitcher()->facts->throws() = static_cast<std::uint8_t>(row.throws);
        f.road.player(3)->facts->bats() = static_cast<std::uint8_t>(row.bats);
        status->balls = 2;
        bring_up_next_batter();
        EXPECT_EQ(Base[0]->player, f.road.player(3));
        EXPECT_EQ(status->balls, 0);
        PLAYER* b = f.road.player(3);
        EXPECT_EQ(b->stats, row.batter_vs_left ? b->stats_vs_left : b->stats_vs_right);
        PLAYER* runner = f.road.player(8);
        EXPECT_EQ(runner->stats, row.batter_vs_left ? runner->stats_vs_left : runner->stats_vs_right);
        PLAYER* p = f.pitcher();
        EXPECT_EQ(p->pstats, row.pitcher_vs_left ? p->pstats_vs_left : p->pstats_vs_right);
        EXPECT_EQ(Base[0]->responsible_pitcher, p);
    }
    // When the at-bat continues, the same batter stays up and the count of 2 balls is kept. The
    // hit-and-run is dropped, and the flag itself is cleared so that the next call moves on.
    Fixture f;
    f.set_batter(2);
    status->at_bat_continues = 1;
    status->balls = 2;
    status->hit_and_run = 1;
    bring_up_next_batter();
    EXPECT_EQ(current_batter, f.road.slot(2));
    EXPECT_EQ(status->balls, 2);
    EXPECT_EQ(status->hit_and_run, 0);
    EXPECT_EQ(status->at_bat_continues, 0);
}

// Positions 0, 11 and 12 count as having no place in the field, 4 and 10 do not. A man with state
// 1 is passed over even at position 0, while state 2 still counts.
TEST(FieldingSlotWithoutPosition, PinchPlayersAndEmptyPositions) {
    struct Row {
        int position, state, found;
    };
    for (Row row : {Row{4, 0, 0}, Row{0, 0, 1}, Row{11, 0, 1}, Row{12, 0, 1}, Row{10, 0, 0}, Row{0, 1, 0},
                    Row{11, 2, 1}}) {
        Fixture f;
        // The ring starts at slot 3 and the altered man is in slot 6, so looking at the first slot
        // alone would not find him.
        home_batting_ring = f.home.slot(3);
        f.home.slot(6)->position = static_cast<std::uint8_t>(row.position);
        f.home.slot(6)->state = static_cast<std::uint8_t>(row.state);
        EXPECT_EQ(fielding_slot_without_position(), row.found) << row.position << "/" << row.state;
    }
}

// The runner panels on a watched colour screen (panels the test opens
// where the game screen has them): the name in the batting side's colour,
// the figures in 7, and a base emptied by the play is blank afterwards.
TEST(RunnerPanels, ColoursAndAnEmptiedBase) {
    struct Row {
        int half;
        int name_colour;
    };
    for (const Row row : {Row{kHalfBottom, 11}, Row{kHalfTop, 10}}) {
        Fixture f;
        f.set_half(row.half);
        ENVFLAGS env{};
        env.bytes[0] = 1;  // colour
        envflags = &env;
        gxtest::blank_screen();
        // Each panel is 12 columns wide and 2 rows high: third base on the left, second higher up
        // in the middle and first on the right.
        runner_panels[3] = open_window(22, 20, 12, 2, 0);
        runner_panels[2] = open_window(35, 17, 12, 2, 0);
        runner_panels[1] = open_window(48, 20, 12, 2, 0);
        f.put_runner(1, 4, 'N');
        f.put_runner(2, 5, 'N');
        show_runner_panels();
        const std::string name = f.batting().player(5)->ptext->last_name;
        // The row text counts from 0 and the cells from 1, so index 34 is column 35, the panel's
        // blank first column, and the name starts in column 36.
        EXPECT_EQ(platform::con_row_text(17).substr(34, 1 + name.size()), " " + name) << row.half;
        // The low four bits of the attribute are the text colour; the mask leaves out the
        // background.
        EXPECT_EQ(platform::con_cell(36, 17).attr & 0x0F, row.name_colour) << row.half;
        EXPECT_NE(platform::con_cell(35, 18).ch, ' ') << row.half;
        EXPECT_EQ(platform::con_cell(35, 18).attr & 0x0F, 7) << row.half;

        // Only the runner is taken off here. The redraw inside after_play has to blank all 12
        // columns, 35 to 46, while the panel for first base keeps its name.
        Base[2]->player = nullptr;  // the runner on second scored
        EXPECT_EQ(after_play(), 0);
        for (int x = 35; x < 47; ++x) EXPECT_EQ(platform::con_cell(x, 17).ch, ' ') << row.half << " column " << x;
        EXPECT_EQ(platform::con_cell(48 + 1, 20).ch, static_cast<unsigned char>(f.batting().player(4)->ptext->last_name[0]))
            << row.half;

        for (int base = 1; base <= 3; ++base) {
            close_window(runner_panels[base]);
            runner_panels[base] = nullptr;
        }
        screen_output = 0;
        // env lives only for this pass of the loop, and the Fixture is destroyed after it, so the
        // global must let go of it first.
        envflags = nullptr;
    }
}

}  // namespace
