// The game start: the seed and its file, the switches, the start state of
// a computer game loaded from a small suite on disk, the starting
// pitcher's records, the welcome, the counter in series.opt, and the
// release of a game's records.

#include "game/control/gamestart.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/screen/envflags.h"
#include "common/records/gamestate.h"
#include "common/dialog/help.h"
#include "common/screen/narration.h"
#include "common/files/optionload.h"
#include "common/records/options.h"
#include "common/files/roster.h"
#include "common/records/teamindex.h"
#include "common/screen/window.h"
#include "game/control/gamedata.h"
#include "game/control/gamemain.h"
#include "game/control/play.h"
#include "game/control/runner_instruction.h"
#include "game/control/startpitcher.h"
#include "game/control/welcome.h"
#include "game/engine/die.h"
#include "game/engine/fatal.h"
#include "platform/console.h"
#include "platform/fileseam.h"
#include "platform/random.h"
#include "support/tempdir.h"
#include "support/start_support.h"

namespace {

using gxtest::read_file;
using gxtest::TempDir;
using gxtest::write_file;
using gxtest::StartManager;
using gxtest::Suite;
using gxtest::entries;
using gxtest::run_start;
namespace fs = std::filesystem;

// Starts without /seed take their seed under this clock, and the tests below expect 64925 for it.
// Changing the time means working out that number again.
constexpr const char* kClock = "2026-03-01T12:00:00";

// Reads the counter from the raw bytes, low byte first, so the check does not depend on the loader
// under test. The casts to unsigned keep a byte of 0x80 or more from spreading its sign into the
// high half. A file that is too short gives -999, which no test expects.
std::int16_t counter_on_disk(const fs::path& dir) {
    std::string bytes = read_file(dir / "series.opt");
    if (bytes.size() < SERIES_SIZE) return -999;
    return static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[855]) | (static_cast<std::uint8_t>(bytes[856]) << 8));
}

// A game started in-process in its own suite directory.
class GameStart : public gxtest::SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        setenv("GX_CLOCK", kClock, 1);
    }
    void TearDown() override {
        SuiteTest::TearDown();
        unsetenv("GX_CLOCK");
    }
    // Writes the suite, makes its directory the current one and runs the start in the test's own
    // process, so the globals it fills can be examined afterwards. A test that expects the process
    // to end, or that feeds keys, uses run_child instead.
    void start(const Suite& suite, std::vector<std::string> args = {}) {
        gxtest::write_suite(dir_.path(), suite);
        fs::current_path(dir_.path());
        run_start(std::move(args));
    }
    // Collects the slots from the given one round to itself. The ring must not be null, as the
    // first slot is taken before any check. The limit of 20 ends the walk when the links never
    // return to the start, and the caller's check for nine slots then fails instead of the test
    // hanging.
    std::vector<LINEUP*> ring_slots(LINEUP* ring) {
        std::vector<LINEUP*> slots;
        LINEUP* s = ring;
        do {
            slots.push_back(s);
            s = s->next;
        } while (s != ring && slots.size() < 20);
        return slots;
    }
};

// The seed grows by slightly more than 2 for each step of the draw: 0 gives 1, 1 gives 3, and
// 16384 gives 32884 where plain doubling plus one would give 32769. It passes 65535 between 32652
// and 32653 and starts again at 1, so 32700, which is 47 steps later, gives 1 + 94 = 95.
TEST(GameSeed, FormulaOverTheWholeDraw) {
    struct Case {
        int r;
        unsigned seed;
    };
    const Case cases[] = {{0, 1}, {1, 3}, {16384, 32884}, {32652, 65535}, {32653, 1}, {32700, 95}, {32767, 229}};
    for (const Case& c : cases) EXPECT_EQ(seed_from_draw(c.r), c.seed) << c.r;
}

TEST(GameSeed, FileText) {
    // The fields are filled without a closing zero, and LONGNAME takes all eight characters, so
    // the text has to be built by field width. Shorter league names are padded on the left to
    // eight, which puts two blanks before TESTLG.
    SERIES series;
    std::memcpy(series.home_league, "TESTLG", 6);
    std::memcpy(series.home_team, "HOM", 3);
    std::memcpy(series.road_league, "LONGNAME", 8);
    std::memcpy(series.road_team, "ROA", 3);
    // An empty date leaves its two surrounding blanks standing, and a game number that was not
    // given is printed as -1.
    EXPECT_EQ(seed_file_text(229, "", -1, -1, series),
              "229 --  Home Game #-1  Road Game #-1\nHome Team: HOM (  TESTLG) Road Team: ROA (LONGNAME)");
    EXPECT_EQ(seed_file_text(65535, "7/4/96", 12, 3, series),
              "65535 -- 7/4/96 Home Game #12  Road Game #3\nHome Team: HOM (  TESTLG) Road Team: ROA (LONGNAME)");
}

TEST(GameSwitches, ReadAsTheStartReadsThem) {
    struct Case {
        std::vector<std::string> args;
        bool mono, script, seed_given;
        unsigned seed;
        int home, road, home_rest, road_rest;
    };
    // What the rows fix: game numbers default to -1 and rest to 1; a seed above 65535 is held at
    // 65535; text that is no number reads as 0, yet /seed still counts as given; a negative game
    // number is kept; and switches are matched in lower case only, so /MONO does nothing.
    const Case cases[] = {
        {{}, false, false, false, 0, -1, -1, 1, 1},
        {{"/mono", "/script"}, true, true, false, 0, -1, -1, 1, 1},
        {{"/seed", "12345", "/home", "7", "/road", "9"}, false, false, true, 12345, 7, 9, 1, 1},
        {{"/homerest", "0", "/roadrest", "3"}, false, false, false, 0, -1, -1, 0, 3},
        {{"/seed", "65535"}, false, false, true, 65535, -1, -1, 1, 1},
        {{"/seed", "70000"}, false, false, true, 65535, -1, -1, 1, 1},
        {{"/seed", "abc"}, false, false, true, 0, -1, -1, 1, 1},
        {{"/seed"}, false, false, true, 0, -1, -1, 1, 1},
        {{"/home", "x12"}, false, false, false, 0, 0, -1, 1, 1},
        {{"/road", "-4"}, false, false, false, 0, -1, -4, 1, 1},
        {{"/MONO", "/home"}, false, false, false, 0, 0, -1, 1, 1},
        // The argument a number switch takes is its number, never a switch:
        // "5" is then an argument of no switch.
        {{"/seed", "/home", "5"}, false, false, true, 0, -1, -1, 1, 1},
        {{"/home", "/seed", "5"}, false, false, false, 0, 0, -1, 1, 1},
        {{"/seed", "7", "/mono"}, true, false, true, 7, -1, -1, 1, 1},
        {{"/home", "/mono"}, false, false, false, 0, 0, -1, 1, 1},
        // A number switch at the end takes nothing.
        {{"/script", "/roadrest"}, false, true, false, 0, -1, -1, 1, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        // The program name goes in before the pointers are taken, because an insertion moves the
        // strings and would leave earlier pointers dangling. The pointer list has no closing null,
        // so the count is the reader's only bound.
        args.insert(args.begin(), "gxv30");
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        START_OPTIONS o = read_start_switches(static_cast<int>(args.size()), argv.data());
        std::string name = c.args.empty() ? "(none)" : "";
        for (const std::string& a : c.args) name += (name.empty() ? "" : " ") + a;
        EXPECT_EQ(o.mono, c.mono) << name;
        EXPECT_EQ(o.script, c.script) << name;
        EXPECT_EQ(o.seed_given, c.seed_given) << name;
        EXPECT_EQ(o.seed, c.seed) << name;
        EXPECT_EQ(o.home_game, c.home) << name;
        EXPECT_EQ(o.road_game, c.road) << name;
        EXPECT_EQ(o.home_rest, c.home_rest) << name;
        EXPECT_EQ(o.road_rest, c.road_rest) << name;
    }
}

// The generator must stand on the same number that seed.gxg records, or the game could not be
// played again from the file. The road game number was not given and appears as -1.
TEST_F(GameStart, SeedFileUnderTheFixedClock) {
    game_date = "3/1/126";
    start(Suite{}, {"/date", "3/1/126", "/home", "4"});
    EXPECT_EQ(read_file(dir_.path() / "seed.gxg"),
              "64925 -- 3/1/126 Home Game #4  Road Game #-1\nHome Team: HOM (  TESTLG) Road Team: ROA (  TESTLG)");
    // A silent game draws nothing before the first step.
    EXPECT_EQ(platform::gen_state(), 64925u);
}

TEST_F(GameStart, SeedFileWithoutDateOrGameNumbers) {
    start(Suite{});
    EXPECT_EQ(read_file(dir_.path() / "seed.gxg"),
              "64925 --  Home Game #-1  Road Game #-1\nHome Team: HOM (  TESTLG) Road Team: ROA (  TESTLG)");
}

// With /seed nothing is drawn and nothing is recorded: the seed file of an earlier game keeps its
// text, and the generator starts from the given number itself.
TEST_F(GameStart, GivenSeedLeavesTheSeedFile) {
    write_file(dir_.path() / "seed.gxg", "an earlier game");
    start(Suite{}, {"/seed", "54321"});
    EXPECT_EQ(read_file(dir_.path() / "seed.gxg"), "an earlier game");
    EXPECT_EQ(platform::gen_state(), 54321u);
}

// Passed to run_main as the game's step. Its result of 1 ends the game at the first call, so the
// test runs through start and finish without any play.
std::int16_t game_over_at_once() { return 1; }

TEST_F(GameStart, SeedFileThatCannotBeWrittenIsLoggedAndTheGameGoesOn) {
    gxtest::write_suite(dir_.path(), Suite{});
    // A directory under the file's name makes the write fail without touching permissions.
    fs::create_directory(dir_.path() / "seed.gxg");
    gxtest::ChildRun run = gxtest::run_child(dir_.path(), "", [this]() -> std::string {
        install_computer_manager(&manager_);
        gxtest::run_main({}, game_over_at_once);
    });
    EXPECT_EQ(run.exit_code, 1) << run.err;  // no runs: the road team's
    const std::string log = read_file(dir_.path() / "gxv30.err");
    EXPECT_NE(log.find("Cannot write seed.gxg"), std::string::npos) << log;
    EXPECT_TRUE(fs::is_directory(dir_.path() / "seed.gxg"));
    // The statistics file and the raised counter show that the game really went on after the
    // failed seed file, through its start and to its end.
    EXPECT_TRUE(fs::is_regular_file(dir_.path() / "SER01.STG"));
    EXPECT_EQ(counter_on_disk(dir_.path()), 7);
    // rfind from position 0 can match only at the front, so this looks for names that begin with
    // .gx, which would be temporary files left by the failed write.
    for (const std::string& name : entries(dir_.path())) EXPECT_NE(name.rfind(".gx", 0), 0u) << name;
}

// The counter is raised on disk during the start, not at the end of the game. A game given up
// halfway has thus used its number, and the file and the record in memory agree on it.
TEST_F(GameStart, CounterRaisedOnDiskBeforeTheFirstStep) {
    start(Suite{});
    EXPECT_EQ(counter_on_disk(dir_.path()), 7);
    EXPECT_EQ(current_series->game_counter, 7);
    // Nothing but the suite's files, the seed and nothing temporary.
    EXPECT_EQ(entries(dir_.path()),
              (std::vector<std::string>{"TESTLG", "TESTLG.LG", "environ.opt", "players", "seed.gxg", "series.opt"}));
    // The game is then abandoned: the counter stays.
    EXPECT_EXIT(
        {
            set_quit_hook(game_quit_program);
            quit_program();
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(counter_on_disk(dir_.path()), 7);
}

// The files on disk say colour and no script, the switches say the opposite. The switches have to
// win after the options have been loaded, and the script file must already be open as a result.
TEST_F(GameStart, OverridesOverEveryLoad) {
    Suite suite;
    suite.colour = true;
    suite.script = false;
    start(suite, {"/mono", "/script", "/seed", "1"});
    ASSERT_NE(envflags, nullptr);
    EXPECT_FALSE(envflags->color());
    EXPECT_TRUE(envflags->script());
    EXPECT_TRUE(fs::exists(dir_.path() / "SER01A.PBP"));
}

TEST_F(GameStart, StartStateOfAComputerGame) {
    start(Suite{});
    ASSERT_NE(status, nullptr);
    // Three outs in the bottom of inning 0 is the state of a half-inning that is over before any
    // play. It fits the checks after the loop, where the home totals are the batting ones and the
    // road team is in the field.
    EXPECT_EQ(status->inning, 0);
    EXPECT_EQ(status->outs, 3);
    EXPECT_EQ(status->half, kHalfBottom);
    EXPECT_EQ(status->new_batter, 1);
    EXPECT_EQ(status->at_bat_continues, 0);
    EXPECT_EQ(status->trace_on, 0);  // not watched
    EXPECT_EQ(envflags->message_delay(), 0);
    // The order matters: the manager's load comes before any choice, and both starters are named
    // before either lineup is made.
    EXPECT_EQ(manager_.calls, (std::vector<std::string>{"free", "load", "starter home", "starter road", "lineup home",
                                                        "lineup road"}));

    for (bool home : {true, false}) {
        SCOPED_TRACE(home ? "home" : "road");
        LINEUP* ring = home ? home_batting_ring : road_batting_ring;
        PITCHER* starter = home ? home_starter : road_starter;
        LINEUP** saved = home ? home_saved_fielders : road_saved_fielders;
        ASSERT_NE(ring, nullptr);
        // Each ring stands on its ninth slot.
        EXPECT_EQ(ring->slot_number, 9);
        // Beginning one past the ninth slot puts slot 1 first, so the index i belongs to slot i +
        // 1 from here on.
        std::vector<LINEUP*> slots = ring_slots(ring->next);
        ASSERT_EQ(slots.size(), 9u);
        // Marks for a batting order that runs through positions 2 to 9 and ends with the pitcher,
        // position 1. A one-letter position is padded to two characters so that every cell has the
        // same width.
        const char* cells[9] = {"[c ]|", "[1b]|", "[2b]|", "[3b]|", "[ss]|", "[lf]|", "[cf]|", "[rf]|", "[p ]|"};
        for (int i = 0; i < 9; ++i) {
            LINEUP* s = slots[i];
            EXPECT_EQ(s->slot_number, i + 1);
            EXPECT_EQ(s->player->order, i + 1);
            EXPECT_EQ(s->player->slot, s);
            EXPECT_STREQ(s->scoresheet, cells[i]);
            EXPECT_EQ(s->player->fstats->pos(), s->position);
            // The saved fielders are indexed by position, not by batting slot, and hold the very
            // slots of the ring rather than copies.
            EXPECT_EQ(saved[s->position], s);
        }
        ASSERT_NE(starter, nullptr);
        EXPECT_EQ(starter, home ? home_current_pitcher : road_current_pitcher);
        // The game and the start are entered in the record against right-handers only. With zeros
        // in the other one, the two together hold a single start.
        EXPECT_EQ(starter->player->pstats_vs_right->g(), 1);
        EXPECT_EQ(starter->player->pstats_vs_right->gs(), 1);
        EXPECT_EQ(starter->player->pstats_vs_left->g(), 0);
        EXPECT_EQ(starter->player->pstats_vs_left->gs(), 0);
        EXPECT_EQ(starter->player->fstats->pos(), 1);
        EXPECT_EQ(home ? status->home_pitcher_of_record : status->road_pitcher_of_record, starter->player);
    }
    // Index 0 is no position, so the comparison runs from 1 to 9.
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(fielders[i], road_saved_fielders[i]) << i;
    // These two do not name the same side: current_batter is the home ring's ninth slot, while the
    // batter's place on the bases holds the player in the road ring's ninth slot.
    EXPECT_EQ(current_batter, home_batting_ring);
    EXPECT_EQ(Base[kBaseBatter]->player, road_batting_ring->player);
    EXPECT_EQ(pitcher_now_pitching, road_starter);
    ASSERT_NE(home_batting_totals, nullptr);
    ASSERT_NE(road_fielding_totals, nullptr);
    EXPECT_EQ(batting_team_totals, home_batting_totals);
    EXPECT_EQ(fielding_team_totals, road_fielding_totals);
    EXPECT_STREQ(home_team_record->nickname, "Gulls");
}

TEST_F(GameStart, StartStateFromTheSampleLeague) {
    ASSERT_TRUE(gxtest::write_sample_league(dir_.path()));
    fs::current_path(dir_.path());
    run_start({});
    // The sample league's counter is not fixed here, so the number on disk is compared with the
    // record in memory instead of with a constant.
    EXPECT_EQ(counter_on_disk(dir_.path()), current_series->game_counter);
    // Nine characters cover the five digits, the two dashes and the blanks around them, and leave
    // out the date and the teams.
    EXPECT_EQ(read_file(dir_.path() / "seed.gxg").substr(0, 9), "64925 -- ");
    for (LINEUP* ring : {home_batting_ring, road_batting_ring}) {
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->slot_number, 9);
        EXPECT_EQ(ring->next->slot_number, 1);
        EXPECT_EQ(ring->next->player->order, 1);
    }
    EXPECT_STREQ(home_team_paths.abbr.c_str(), "QUA");
    EXPECT_EQ(pitcher_now_pitching, road_starter);
    EXPECT_EQ(home_starter->player->pstats_vs_right->gs(), 1);
}

// With a designated hitter the pitcher is not in the batting ring. He gets a slot of his own with
// number 0, which can be reached only through entry 1 of the saved fielders, and the hitter takes
// entry 10. The saved arrays therefore need room for eleven entries.
TEST_F(GameStart, DesignatedHitterFindsThePitcherThroughHisSlot) {
    manager_.designated_hitter = true;
    start(Suite{});
    for (bool home : {true, false}) {
        SCOPED_TRACE(home ? "home" : "road");
        LINEUP** saved = home ? home_saved_fielders : road_saved_fielders;
        PITCHER* starter = home ? home_starter : road_starter;
        LINEUP* own = saved[1];
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->player, starter->player);
        EXPECT_EQ(own->position, 1);
        EXPECT_EQ(own->slot_number, 0);
        EXPECT_EQ(starter->player->fstats->pos(), 1);
        LINEUP* ring = home ? home_batting_ring : road_batting_ring;
        EXPECT_STREQ(ring->scoresheet, "[dh]|");
        EXPECT_EQ(saved[10], ring);
    }
}

TEST_F(GameStart, StartingPitcherRecords) {
    struct Case {
        const char* name;
        std::uint8_t endurance_rating;
        bool rest_rules;
        std::uint8_t rest;
        int endurance;
        int condition;
    };
    // A rating of 0 is replaced by an endurance of 4. The condition leaves 0 only when the rest
    // rules are on and the pitcher still needs rest; either one alone changes nothing, as the
    // third and the last case show.
    const Case cases[] = {
        {"rated", 6, false, 0, 6, 0},
        {"no rating", 0, false, 0, 4, 0},
        {"rest rules, rested", 6, true, 0, 6, 0},
        {"rest rules, needs rest", 6, true, 2, 6, -120},
        {"no rest rules, needs rest", 6, false, 2, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Suite suite;
        suite.starter_endurance = c.endurance_rating;
        suite.rest_rules = c.rest_rules;
        suite.starter_rest = c.rest;
        gxtest::write_suite(dir_.path(), suite);
        fs::current_path(dir_.path());
        // Each round loads again over the previous case; the load first releases the game that is
        // still there, so no clean-up is needed between cases.
        load_game_data();
        PITCHER* p = make_starting_pitcher(*home_league, &home_team_index[0], home_team_index);
        home_current_pitcher = p;
        EXPECT_EQ(p->endurance, c.endurance);
        EXPECT_EQ(p->condition, c.condition);
        EXPECT_EQ(p->inning_entered, 1);
        EXPECT_EQ(status->fatigue_count, 0);
        EXPECT_EQ(fielders[1]->player, p->player);
        // The starter gets a slot with number 0 at position 1 before any batting order exists, so
        // the fielder table can already find him.
        EXPECT_EQ(fielders[1]->position, 1);
        EXPECT_EQ(fielders[1]->slot_number, 0);
        // The current statistics are pointers to the record against right-handers, not a third set
        // of numbers, so what is counted through them lands in that record.
        EXPECT_EQ(p->player->stats, p->player->stats_vs_right);
        EXPECT_EQ(p->player->pstats, p->player->pstats_vs_right);
        EXPECT_EQ(p->player->pstats_vs_right->gs(), 1);
        EXPECT_EQ(p->player->pstats_vs_left->gs(), 0);
        EXPECT_TRUE(is_in_game(*home_league, p->player->id, home_team_index));
    }
}

// Which loaded players have claimed their data.
std::vector<std::int32_t> claimed_ids() {
    std::vector<std::int32_t> ids;
    for (LINEUP* n = loaded_roster; n && n->player; n = n->next)
        if (n->slot_number) ids.push_back(n->player->id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST_F(GameStart, PreparedOrdersClaimEveryPlayerOnce) {
    start(Suite{});
    std::vector<std::int32_t> expected;
    for (bool home : {true, false})
        for (int k : {0, 3, 4, 5, 6, 7, 8, 9, 10}) expected.push_back(gxtest::player_id(home, k));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(claimed_ids(), expected);
}

TEST_F(GameStart, PreparationSetsPositionsAndSkipsThePitchersClaim) {
    gxtest::write_suite(dir_.path(), Suite{});
    fs::current_path(dir_.path());
    load_game_data();
    LINEUP* ring = alloc_batting_order();
    LINEUP* s = ring;
    // The pitcher, index 0, bats last. The positions set in the loop follow from this: entries 0
    // to 7 become positions 2 to 9, and entry 8 becomes position 1.
    const int places[9] = {3, 4, 5, 6, 7, 8, 9, 10, 0};
    for (int i = 0; i < 9; ++i, s = s->next) {
        s->player = home_team_index[places[i]].player;
        s->kind = home_team_index[places[i]].kind;
        s->position = static_cast<std::uint8_t>(i < 8 ? i + 2 : 1);
    }
    home_batting_ring = ring;
    // The call is given the third slot, not the first. All nine players must still get their
    // positions, so the preparation has to go right round the ring from wherever it is started.
    prepare_lineup_for_game(*home_league, home_team_index, ring->next->next);
    s = ring;
    for (int i = 0; i < 9; ++i, s = s->next) EXPECT_EQ(s->player->fstats->pos(), s->position) << i;
    // The pitcher at index 0 is left out: preparing the order sets his position but does not claim
    // his data. In the full start of the test above he is claimed as well.
    std::vector<std::int32_t> expected;
    for (int k = 3; k <= 10; ++k) expected.push_back(gxtest::player_id(true, k));
    EXPECT_EQ(claimed_ids(), expected);
}

// The injured player is taken off the active list but keeps his loaded record, so his place in the
// team index stays valid. His neighbour at place 4 shows that no one else is struck by mistake.
TEST_F(GameStart, InjuredPlayersLeaveTheActiveRosterWhenInjuriesCarry) {
    Suite suite;
    suite.injured_place = 5;
    suite.injuries_carry = true;
    gxtest::write_suite(dir_.path(), suite);
    fs::current_path(dir_.path());
    load_game_data();
    EXPECT_FALSE(is_active(home_team_index[5]));
    EXPECT_TRUE(is_active(home_team_index[4]));
    EXPECT_NE(home_team_index[5].player, nullptr);  // still loaded
}

TEST_F(GameStart, ReleasedAfterAGameAndAtTheNextLoad) {
    start(Suite{});
    // The next load releases the whole game first.
    load_game_data();
    EXPECT_EQ(home_batting_ring, nullptr);
    EXPECT_EQ(home_starter, nullptr);
    EXPECT_EQ(fielders[1], nullptr);
    // The second load has released the first game's records and then made a new status of its own,
    // while the rings and the starters wait for the next start.
    EXPECT_NE(status, nullptr);
    free_game_data();
    EXPECT_EQ(status, nullptr);
    EXPECT_EQ(loaded_roster, nullptr);
    EXPECT_EQ(home_team_index, nullptr);
    // Releasing twice has to be harmless, which requires that each pointer is cleared when its
    // record is freed.
    free_game_data();  // nothing left to release
}

TEST_F(GameStart, UnwritableSeriesFileEndsForAReplay) {
    gxtest::write_suite(dir_.path(), Suite{});
    const std::string before = read_file(dir_.path() / "series.opt");
    gxtest::ChildRun run = gxtest::run_child(dir_.path(), "\r", [this]() -> std::string {
        install_computer_manager(&manager_);
        // /seed keeps the start from writing seed.gxg, so the first rename of the run is the one
        // that puts the new series.opt in place.
        platform::seam_fail_nth(platform::SeamOp::rename, 1);
        run_start({"/seed", "3"});
        return "started";
    });
    EXPECT_EQ(run.exit_code, 125) << run.err;
    // The function's "started" never comes back, because the process ends inside run_start. The
    // Enter in the input is for the error message.
    EXPECT_EQ(run.result, "");
    EXPECT_NE(read_file(dir_.path() / "screen.out").find("**** Error writing series.opt ****"), std::string::npos);
    EXPECT_EQ(read_file(dir_.path() / "series.opt"), before);
    // No seed file and no temporary file may be left: apart from the screen dump, the directory is
    // as it was before the start, and the replay finds the old counter.
    EXPECT_EQ(entries(dir_.path()),
              (std::vector<std::string>{"TESTLG", "TESTLG.LG", "environ.opt", "players", "screen.out", "series.opt"}));
}

TEST_F(GameStart, ScriptFileThatCannotBeCreated) {
    gxtest::write_suite(dir_.path(), Suite{});
    fs::create_directory(dir_.path() / "SER01A.PBP");
    gxtest::ChildRun run = gxtest::run_child(dir_.path(), "\r", [this]() -> std::string {
        install_computer_manager(&manager_);
        run_start({"/script", "/seed", "3"});
        // The flag and the open file are reported together, as they must agree. A start that left
        // the flag on without a file would have later narration written to nothing.
        return std::string(envflags->script() ? "script" : "no script") + (script_file ? " open" : "");
    });
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.result, "no script");
    const std::string screens = read_file(dir_.path() / "screen.out");
    EXPECT_NE(screens.find("Failed to open script file"), std::string::npos) << screens;
    EXPECT_NE(screens.find("Will continue."), std::string::npos);
}

TEST_F(GameStart, OrderFormShownWholeLineByLine) {
    Suite suite;
    suite.watch = true;
    gxtest::write_suite(dir_.path(), suite);
    // 90 characters are one full row of 77 and a rest of 13. The first line of the form ends in a
    // carriage return as well, which must not be shown.
    const std::string long_line(90, 'x');
    write_file(dir_.path() / "orderfrm.txt", "Order your season cards\r\nfrom the club office.\n" + long_line + "\n");
    // Title, the form, its box, the welcome.
    gxtest::ChildRun run = gxtest::run_child(dir_.path(), "\r\r\r\r", [this]() -> std::string {
        install_computer_manager(&manager_);
        run_start({"/seed", "3"});
        return "started";
    });
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.result, "started");
    const std::string screens = read_file(dir_.path() / "screen.out");
    EXPECT_NE(screens.find("\nOrder your season cards\n"), std::string::npos) << screens;
    EXPECT_NE(screens.find("\nfrom the club office.\n"), std::string::npos);
    // A longer line goes on in pieces of 77.
    EXPECT_NE(screens.find("\n" + std::string(77, 'x') + "\n" + std::string(13, 'x') + "\n"), std::string::npos);
    EXPECT_NE(screens.find("Form is in ORDERFRM.TXT"), std::string::npos);
}

TEST_F(GameStart, OrderFormLinesAroundTheRowWidth) {
    struct Case {
        std::size_t length;
        const char* end;
        std::vector<std::size_t> rows;
    };
    // The lengths lie on both sides of one and two full rows. Exactly 77 or 154 characters must
    // not be followed by an empty row, and one character more makes a row of length 1. The same
    // lengths with a carriage return check that it is not counted: 77 characters and \r\n are
    // still one row.
    const Case cases[] = {
        {76, "\n", {76}},          {77, "\n", {77}},          {78, "\n", {77, 1}},
        {154, "\n", {77, 77}},     {155, "\n", {77, 77, 1}},  {76, "\r\n", {76}},
        {77, "\r\n", {77}},        {78, "\r\n", {77, 1}},     {154, "\r\n", {77, 77}},
        {155, "\r\n", {77, 77, 1}},
    };
    // Each line of its own letter; all rows fit the page at once.
    std::string form, rows;
    // A letter for each line lets the search below tell the rows apart; with one letter
    // throughout, a lost or doubled row could go unseen.
    char letter = 'a';
    for (const Case& c : cases) {
        form += std::string(c.length, letter) + c.end;
        for (std::size_t n : c.rows) rows += std::string(n, letter) + "\n";
        ++letter;
    }
    Suite suite;
    suite.watch = true;
    gxtest::write_suite(dir_.path(), suite);
    write_file(dir_.path() / "orderfrm.txt", form);
    gxtest::ChildRun run = gxtest::run_child(dir_.path(), "\r\r\r\r", [this]() -> std::string {
        install_computer_manager(&manager_);
        run_start({"/seed", "3"});
        return "started";
    });
    EXPECT_EQ(run.exit_code, 0) << run.err;
    const std::string screens = read_file(dir_.path() / "screen.out");
    // The rows are searched for as one block, so an extra blank row or a break at another column
    // fails the test even when all the text is there.
    EXPECT_NE(screens.find("\n" + rows), std::string::npos) << screens;
}

// A scripted die for the one d20 of the welcome.
class WeatherDie : public DieSource {
public:
    explicit WeatherDie(int face) : face_(face) {}
    // Returns the smallest draw r for which r * n / 32768, rounded down, is the face less one. For
    // face 18 of a d20 that is (17 * 32768 + 19) / 20 = 27853, and 27853 * 20 / 32768 gives 17
    // again. Adding n - 1 rounds the division up; rounded down, the draw could fall just short and
    // show the face below.
    int next(std::uint32_t n) override { return static_cast<int>(((face_ - 1) * 32768 + n - 1) / n); }

private:
    int face_;
};

TEST(GameWelcome, WeatherByTheDie) {
    struct Case {
        int roll;
        int season;
        const char* first;  // null: none
    };
    // Rolls of 18 and more bring a line in the seasons tried here. A 17 does so only from season
    // 91 on, as 90 gives null, and 16 or less gives none.
    const Case cases[] = {
        {20, 100, "the rain has stopped"}, {19, 100, "the skies are threatening"},
        {18, 100, "it's great baseball weather"}, {17, 91, "the weather couldn't be better"},
        {17, 90, nullptr}, {16, 100, nullptr}, {1, 100, nullptr},
    };
    for (const Case& c : cases) {
        const char* const* lines = weather_lines(c.roll, c.season);
        if (!c.first) {
            EXPECT_EQ(lines, nullptr) << c.roll;
        } else {
            ASSERT_NE(lines, nullptr) << c.roll;
            EXPECT_STREQ(lines[0], c.first) << c.roll;
        }
    }
    EXPECT_STREQ(weather_lines(17, 91)[2], "let's play two!");
}

TEST(GameWelcome, PitcherDescriptions) {
    struct Case {
        const char* name;
        bool knuckle;
        int so, ip;
        bool extra_k;
        const char* era;
        const char* expected;
    };
    // The first rule that fits wins. A knuckleballer is named before his strikeouts are looked at.
    // Hard throwing needs more than 88 strikeouts per 100 innings, so 177 in 200 passes and 176
    // does not, or else the extra strikeout mark. Crafty needs fewer strikeouts than half the
    // innings and an average below 3: 99 in 200 at 2.95 passes, 100 does not. The average is text,
    // and "12.0" must not pass for low because it begins with a 1.
    const Case cases[] = {
        {"knuckleball first", true, 250, 200, false, "2.10", "knuckleballer "},
        {"strikeouts over 88 per 100 innings", false, 177, 200, false, "4.00", "hard throwing "},
        {"exactly 88 per 100", false, 176, 200, false, "4.00", ""},
        {"strikeout mark", false, 10, 200, true, "4.00", "hard throwing "},
        {"few strikeouts, low average", false, 99, 200, false, "2.95", "crafty "},
        {"few strikeouts, average of 3", false, 99, 200, false, "3.00", ""},
        {"two-digit average", false, 99, 200, false, "12.0", ""},
        {"half the innings", false, 100, 200, false, "2.50", ""},
    };
    for (const Case& c : cases) {
        PLAYER* player = alloc_player();
        player->mlpstats->so() = static_cast<std::uint8_t>(c.so);
        player->mlpstats->ip() = static_cast<std::int16_t>(c.ip);
        // The average is four characters inside the raw record, copied without a closing zero,
        // since the bytes after it belong to other fields.
        std::memcpy(player->mlpstats->bytes + 3, c.era, 4);
        if (c.extra_k) player->facts->marks() = kMarkExtraStrikeouts;
        PITCHER pitcher{};
        pitcher.player = player;
        pitcher.knuckleballer = c.knuckle ? 1 : 0;
        EXPECT_STREQ(pitcher_description(pitcher), c.expected) << c.name;
        // The pitcher record on the stack only borrows the player, so the test frees him itself.
        // The check above does not stop the test when it fails, so this is reached for each case.
        free_player(player);
    }
}

// A watched computer game: the title and the welcome wait for Enter; the
// script holds the narration lines, the screen dump what was shown.
struct Watched {
    std::string script;
    std::string screens;
    std::string result;
};

// Plays the start of a watched game in a child process, which gets its own manager and die, and
// brings back what it left on disk. The die is set before the start because the welcome rolls it
// there. The files are read while the temporary directory still exists, that is, before dir goes
// out of scope.
Watched watched_game(const Suite& suite, int face, bool knuckle) {
    TempDir dir;
    gxtest::write_suite(dir.path(), suite);
    gxtest::ChildRun run = gxtest::run_child(dir.path(), "\r\r", [&]() -> std::string {
        StartManager manager;
        manager.knuckleballer = knuckle;
        install_computer_manager(&manager);
        WeatherDie die(face);
        set_die_source(&die);
        run_start({"/script", "/seed", "9"});
        return "trace " + std::to_string(status->trace_on);
    });
    EXPECT_EQ(run.exit_code, 0) << run.err;
    return {read_file(dir.path() / "SER01A.PBP"), read_file(dir.path() / "screen.out"), run.result};
}

std::string watched_script(const Suite& suite, int face, bool knuckle) { return watched_game(suite, face, knuckle).script; }

TEST(GameWelcome, ScriptOfAWatchedGame) {
    Suite suite;
    suite.watch = true;
    Watched game = watched_game(suite, 18, false);
    EXPECT_EQ(game.script,
              "Welcome to Harbor Field\n"
              "where today, the Port Elsby Gulls\n"
              "host the Varrow Foxes\n"
              "today's game features a match-up between\n"
              "Abel Hasker0 and\n"
              "Abel Rudmoor0\n"
              "it's great baseball weather\n"
              "so let's play ball\n"
              "this broadcast comes to you from Pellmore's Lemonade\n"
              "and the good people at the Orrin Valley Bakery\n");
    EXPECT_EQ(game.result, "trace 1");  // roll traces in a watched game
    EXPECT_NE(game.screens.find("Hello, sports fans!"), std::string::npos);
    // The dots stand before the line on the screen only; the script above has the same line
    // without them.
    EXPECT_NE(game.screens.find("...Welcome to Harbor Field"), std::string::npos);
    EXPECT_NE(game.screens.find("version 3.24"), std::string::npos);
}

TEST(GameWelcome, WeatherAndParkVariants) {
    struct Case {
        const char* name;
        bool grass;
        const char* park;
        std::uint8_t season;
        int face;
        const char* contains;
        const char* absent;
    };
    // An empty park name changes the opening to "welcome to today's game". The last two rows look
    // for a missing line: season 90 is too early for the 17, and on turf even a 20, which brings
    // the rain lines on grass, leaves the weather out.
    const Case cases[] = {
        {"after rain", true, "", 100, 20, "welcome to today's game\nbetween the Port Elsby Gulls\nand the Varrow Foxes\n"
                                          "today's game features a match-up between\nAbel Hasker0 and\nAbel Rudmoor0\n"
                                          "the rain has stopped\nthe grounds crew has worked hard\n"
                                          "and we're ready to play\n", nullptr},
        {"threatening", true, "Harbor Field", 100, 19, "the skies are threatening\n", nullptr},
        {"two", true, "Harbor Field", 91, 17, "the weather couldn't be better\n", nullptr},
        {"two needs a late season", true, "Harbor Field", 90, 17, nullptr, "weather"},
        {"turf", false, "Harbor Field", 100, 20, nullptr, "rain"},
    };
    for (const Case& c : cases) {
        Suite suite;
        suite.watch = true;
        suite.grass = c.grass;
        suite.home_park = c.park;
        suite.home_season = c.season;
        std::string script = watched_script(suite, c.face, false);
        if (c.contains) {
            EXPECT_NE(script.find(c.contains), std::string::npos) << c.name << "\n" << script;
        }
        if (c.absent) {
            EXPECT_EQ(script.find(c.absent), std::string::npos) << c.name << "\n" << script;
        }
        // The table has one text for each case, so the closing line that belongs to the 17 is
        // checked here on its own.
        if (std::strcmp(c.name, "two") == 0) {
            EXPECT_NE(script.find("let's play two!\n"), std::string::npos);
        }
    }
}

// A face of 1 brings no weather, which leaves the pitchers as the point of the test. The
// description is put before the name on the screen, while the script has to keep the bare names,
// so the two texts are not copies of each other.
TEST(GameWelcome, DescriptionsOnTheScreenOnly) {
    Suite suite;
    suite.watch = true;
    Watched game = watched_game(suite, 1, true);
    EXPECT_EQ(game.script.find("knuckleballer"), std::string::npos);
    EXPECT_NE(game.script.find("Abel Hasker0 and\nAbel Rudmoor0\n"), std::string::npos);
    EXPECT_NE(game.screens.find("...knuckleballer Abel Hasker0 and"), std::string::npos) << game.screens;
    EXPECT_NE(game.screens.find("...knuckleballer Abel Rudmoor0"), std::string::npos);
}

}  // namespace
