// The end of a game started from a small suite on disk: the winner and
// the pitchers' decisions, the game's statistics file read back, the
// balance check, a file that cannot be written, the line score, the end
// menu and the exit codes of the whole sequence.

#include "game/control/endgame.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "common/gamestate.h"
#include "common/help.h"
#include "common/optionload.h"
#include "common/statstream.h"
#include "common/teamindex.h"
#include "common/window.h"
#include "game/control/gamedata.h"
#include "game/control/gamemain.h"
#include "game/control/gamestart.h"
#include "game/control/play.h"
#include "game/control/runner_instruction.h"
#include "game/engine/fatal.h"
#include "game/engine/runners.h"
#include "platform/console.h"
#include "platform/dosfile.h"
#include "platform/tempdir.h"
#include "play_game.h"
#include "start_support.h"
#include "common/roster.h"

namespace {

using gxtest::read_file;
using gxtest::TempDir;
using starttest::FakeManager;
using starttest::Suite;
using starttest::entries;
using starttest::run_start;
namespace fs = std::filesystem;

bool has_temporary(const fs::path& dir) {
    for (const std::string& name : entries(dir))
        if (name.rfind(".gx", 0) == 0) return true;
    return false;
}

// A reliever behind the team's starter, from index place `place`.
PITCHER* add_reliever(bool home, int place) {
    IDXENTRY* index = home ? home_team_index : road_team_index;
    PITCHER* starter = home ? home_starter : road_starter;
    PITCHER* reliever = alloc_pitcher();
    reliever->player = index[place].player;
    starter->next = reliever;
    (home ? home_current_pitcher : road_current_pitcher) = reliever;
    return reliever;
}

class EndGame : public starttest::SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        starttest::write_suite(dir_.path(), Suite{});
        fs::current_path(dir_.path());
    }
    // A file of an earlier case would be asked about.
    void start() {
        free_game_data();
        fs::remove(dir_.path() / "SER01.STG");
        run_start({"/seed", "5"});
    }
    std::string stg() { return (dir_.path() / "SER01.STG").string(); }
};

TEST_F(EndGame, DecisionsOfTheWinnerAndLoser) {
    struct Case {
        const char* name;
        int home_runs, road_runs;
        bool home_reliever;        // a home reliever finishes
        bool reliever_of_record;   // and is the home pitcher of record
        bool save_opportunity;
        int result;
    };
    const Case cases[] = {
        {"tie goes to the road team", 3, 3, false, false, false, 1},
        // Quit in mid-half: only completed halves count (the half's own
        // runs are set below for every case).
        {"home runs of an unfinished half", 2, 3, false, false, false, 1},
        {"home shutout by the starter", 2, 0, false, false, false, 10},
        {"road win over a home starter", 1, 4, false, false, false, 1},
        {"home save by a reliever", 5, 4, true, false, true, 10},
        {"no save without the opportunity", 5, 4, true, false, false, 10},
        {"relief win", 5, 4, true, true, true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        status->home_runs = static_cast<std::uint8_t>(c.home_runs);
        status->road_runs = static_cast<std::uint8_t>(c.road_runs);
        status->half_runs = 4;
        PLAYER* home_sp = home_starter->player;
        PLAYER* road_sp = road_starter->player;
        home_sp->pstats_vs_right->outs() = 18;
        home_sp->pstats_vs_right->r() = static_cast<std::uint8_t>(c.road_runs);
        PITCHER* reliever = nullptr;
        if (c.home_reliever) {
            reliever = add_reliever(true, 1);
            reliever->save_opportunity = c.save_opportunity ? 1 : 0;
            reliever->player->pstats = reliever->player->pstats_vs_right;
            if (c.reliever_of_record) status->home_pitcher_of_record = reliever->player;
        }
        EXPECT_EQ(decide_winner(), c.result);
        PLAYER* home_record = status->home_pitcher_of_record;
        const bool home_won = c.result == 10;
        EXPECT_EQ(home_record->pstats_vs_right->w(), home_won ? 1 : 0);
        EXPECT_EQ(home_record->pstats_vs_right->l(), home_won ? 0 : 1);
        EXPECT_EQ(road_sp->pstats_vs_right->w(), home_won ? 0 : 1);
        EXPECT_EQ(road_sp->pstats_vs_right->l(), home_won ? 1 : 0);
        EXPECT_EQ(home_sp->pstats->rs(), c.home_runs);
        EXPECT_EQ(road_sp->pstats->rs(), c.road_runs);
        EXPECT_EQ(home_sp->pstats->qs(), c.road_runs < 4 ? 1 : 0);
        EXPECT_EQ(road_sp->pstats->qs(), 0);  // no outs recorded
        if (!c.home_reliever) {
            EXPECT_EQ(home_sp->pstats->cg(), 1);
            EXPECT_EQ(home_sp->pstats->sho(), c.road_runs == 0 ? 1 : 0);
            EXPECT_EQ(home_sp->pstats->team_shutouts(), c.road_runs == 0 ? 1 : 0);
        } else {
            EXPECT_EQ(home_sp->pstats->cg(), 0);
            EXPECT_EQ(reliever->player->pstats_vs_right->sv(), c.save_opportunity && !c.reliever_of_record ? 1 : 0);
            EXPECT_EQ(reliever->player->pstats_vs_right->rw(), c.reliever_of_record ? 1 : 0);
        }
        EXPECT_EQ(road_sp->pstats->cg(), 1);
        EXPECT_EQ(road_sp->pstats->sho(), c.home_runs == 0 ? 1 : 0);
    }
}

// The kinds of the records of the file, in order.
std::string record_kinds(const std::string& path, std::vector<GAMENOTE>* notes = nullptr,
                         std::vector<STATS>* batting = nullptr) {
    platform::BinaryFile file = platform::BinaryFile::open(path, platform::FileMode::read);
    set_stat_stream(&file);
    std::string kinds;
    for (;;) {
        LINESCORE line{};
        GAMENOTE note{};
        STATS b{};
        PSTATS p{};
        FSTATS f{};
        const int kind = read_stat_record(&line, &note, &b, &p, &f);
        if (kind == kStatEnd) break;
        kinds += "?LBPFG"[kind];
        if (kind == kStatNote && notes) notes->push_back(note);
        if (kind == kStatBatting && batting) batting->push_back(b);
    }
    set_stat_stream(nullptr);
    return kinds;
}

std::string team_kinds(bool pitcher_fields) {
    std::string kinds;
    for (int i = 0; i < 9; ++i) kinds += "GBBF";
    kinds += pitcher_fields ? "GPPF" : "GPP";
    return kinds;
}

TEST_F(EndGame, StatisticsFileReadBackInWritingOrder) {
    start();
    // The home team's first batter of the order: one hit.
    LINEUP* leadoff = home_batting_ring->next;
    leadoff->player->stats_vs_right->h() = 1;
    road_starter->player->pstats_vs_right->h() = 1;
    write_game_stat_file();
    std::vector<GAMENOTE> notes;
    std::vector<STATS> batting;
    EXPECT_EQ(record_kinds(stg(), &notes, &batting), "L" + team_kinds(false) + team_kinds(false));
    ASSERT_EQ(notes.size(), 20u);
    EXPECT_EQ(notes[0].order(), 1);
    EXPECT_STREQ(notes[0].text, "[c ]|");
    EXPECT_EQ(notes[9].order(), 0);  // the home starter's note
    ASSERT_FALSE(batting.empty());
    EXPECT_EQ(std::memcmp(batting[0].bytes, leadoff->player->stats_vs_right->bytes, sizeof batting[0].bytes), 0);
    EXPECT_EQ(batting[0].h(), 1);
    EXPECT_EQ(leadoff->player->stats_vs_right->g(), 1);
    EXPECT_FALSE(has_temporary(dir_.path()));
}

TEST_F(EndGame, DesignatedHitterGameGivesThePitcherHisFieldingRecord) {
    manager_.designated_hitter = true;
    start();
    write_game_stat_file();
    EXPECT_EQ(record_kinds(stg()), "L" + team_kinds(true) + team_kinds(true));
}

TEST_F(EndGame, LineScoreRecord) {
    struct Case {
        const char* name;
        int inning, half;
        int innings;  // byte 116 and the inning afterwards
    };
    const Case cases[] = {
        {"ended in the bottom of the 9th", 10, kHalfTop, 9},
        {"walk-off in the 10th", 10, kHalfBottom, 10},
        {"past 35 innings", 40, kHalfBottom, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        status->inning = static_cast<std::uint8_t>(c.inning);
        status->half = static_cast<std::uint8_t>(c.half);
        for (int i = 0; i < kLineInnings; ++i) {
            status->home_line[i] = static_cast<std::uint8_t>(i % 3);
            status->road_line[i] = static_cast<std::uint8_t>(i % 2);
        }
        status->home_runs = 4;
        status->road_runs = 2;
        const int counter = current_series->game_counter;
        write_game_stat_file();
        const std::string bytes = read_file(stg());
        ASSERT_GE(bytes.size(), 143u);
        auto at = [&](int i) { return static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(i)]); };
        EXPECT_EQ(at(0), 3);
        EXPECT_EQ(at(1), 'L');
        EXPECT_EQ(at(20) | (at(21) << 8), counter);  // as the start raised it
        EXPECT_EQ(bytes.substr(22, 8), std::string("TESTLG\0\0", 8));
        EXPECT_EQ(bytes.substr(38, 6), "HOMROA");
        EXPECT_EQ(at(116), c.innings);
        EXPECT_EQ(status->inning, c.innings);
        const int last = std::min(c.innings, 35);
        for (int i = 0; i < 36; ++i) {
            EXPECT_EQ(at(44 + i), i <= last ? i % 3 : 0) << i;
            EXPECT_EQ(at(80 + i), i <= last ? i % 2 : 0) << i;
        }
        EXPECT_EQ(at(117), 4);
        EXPECT_EQ(at(120), 2);
        std::int32_t home_id = at(123) | (at(124) << 8) | (at(125) << 16) | (at(126) << 24);
        std::int32_t winner = at(131) | (at(132) << 8) | (at(133) << 16) | (at(134) << 24);
        EXPECT_EQ(home_id, starttest::player_id(true, 0));
        EXPECT_EQ(winner, starttest::player_id(true, 0));
    }
}

// Sets the counter of a cause on one batter of a team: the pitchers keep 0.
void inject(int cause) {
    PLAYER* batter = (cause < 20 ? home_batting_ring : road_batting_ring)->player;
    STATS* s = batter->stats_vs_left;
    switch (cause % 10) {
        case 1: s->r() = 1; break;
        case 2: s->h() = 1; break;
        case 3: s->hr() = 1; break;
        case 4: s->walks() = 1; break;
        case 5: s->so() = 1; break;
    }
}

TEST_F(EndGame, EachCauseOfAnImbalanceEndsForAReplay) {
    for (int cause : {11, 12, 13, 14, 15, 21, 22, 23, 24, 25}) {
        SCOPED_TRACE(cause);
        fs::remove(dir_.path() / "screen.out");
        starttest::ChildRun run = starttest::run_child(dir_.path(), "\r", [&]() -> std::string {
            install_computer_manager(&manager_);
            run_start({"/seed", "5"});
            inject(cause);
            write_game_stat_file();
            return "written";
        });
        EXPECT_EQ(run.exit_code, 125) << run.err;
        EXPECT_EQ(run.result, "");
        const std::string screens = read_file(dir_.path() / "screen.out");
        EXPECT_NE(screens.find("Stats do not balance"), std::string::npos);
        EXPECT_NE(screens.find("ROA @ HOM"), std::string::npos);
        EXPECT_NE(screens.find("Cause: " + std::to_string(cause)), std::string::npos) << screens;
        EXPECT_FALSE(fs::exists(stg()));
        EXPECT_FALSE(has_temporary(dir_.path()));
    }
}

TEST_F(EndGame, BalancedSumsWrapAtTheCountersWidths) {
    start();
    // 300 batting strikeouts held in 8 bits against 300 pitching strikeouts
    // in 16: the home batters' 44 do not match.
    home_batting_ring->player->stats_vs_right->so() = 200;
    home_batting_ring->next->player->stats_vs_right->so() = 100;
    road_starter->player->pstats_vs_right->so() = 300;
    EXPECT_EQ(balance_cause(), 15);
    road_starter->player->pstats_vs_right->so() = 44;
    EXPECT_EQ(balance_cause(), 0);
}

TEST_F(EndGame, FileThatCannotBeWrittenEndsForAReplay) {
    struct Case {
        const char* name;
        bool directory;  // the file's name is taken by a directory
        bool write_limit;
    };
    const Case cases[] = {{"name taken", true, false}, {"failing write", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_.path() / "SER01.STG");
        fs::remove(dir_.path() / "screen.out");
        if (c.directory) fs::create_directory(dir_.path() / "SER01.STG");
        starttest::ChildRun run = starttest::run_child(dir_.path(), "\r", [&]() -> std::string {
            install_computer_manager(&manager_);
            schedule_mode = 1;  // no question about the left-over file
            run_start({"/seed", "5"});
            if (c.write_limit) {
                std::signal(SIGXFSZ, SIG_IGN);
                rlimit limit{100, 100};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            write_game_stat_file();
            return "written";
        });
        EXPECT_EQ(run.exit_code, 125) << run.err << read_file(dir_.path() / "gxv30.err");
        // Under the size limit the screen dump cannot grow either.
        if (!c.write_limit) {
            const std::string screens = read_file(dir_.path() / "screen.out");
            EXPECT_NE(screens.find("**** PROBLEM OPENING STAT FILE ****"), std::string::npos) << screens;
            EXPECT_NE(screens.find("DOS Error code: 17"), std::string::npos) << screens;  // the name exists
        }
        EXPECT_EQ(fs::is_regular_file(dir_.path() / "SER01.STG"), false);
        EXPECT_FALSE(has_temporary(dir_.path()));
    }
}

TEST_F(EndGame, EndMenuKeys) {
    struct Case {
        std::string keys;
        bool schedule;
        int result;
    };
    const Case cases[] = {
        {"q", false, 0}, {"sgq", false, 0},  {"e", false, 100},
        {"xe", true, 100}, {"\x1b", false, 0}, {std::string("\0D", 2), false, 0},  // Esc, F10
    };
    for (const Case& c : cases) {
        const std::string& keys = c.keys;
        SCOPED_TRACE(keys);
        fs::remove(dir_.path() / "screen.out");
        starttest::ChildRun run = starttest::run_child(dir_.path(), keys, [&]() -> std::string {
            schedule_mode = c.schedule ? 1 : 0;
            return std::to_string(end_game_menu());
        });
        EXPECT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(run.result, std::to_string(c.result));
        const std::string screens = read_file(dir_.path() / "screen.out");
        EXPECT_NE(screens.find(c.schedule ? "<q> Quit game and Return to Schedule" : "<q> Quit (Return to MAIN MENU)"),
                  std::string::npos);
        EXPECT_EQ(screens.find("<e> End Replay") != std::string::npos, c.schedule);
    }
    screen_output = 0;
    EXPECT_EQ(end_game_menu(), 0);  // a silent game shows no menu
    screen_output = 1;
}

// The whole sequence in-process: start, a step that ends the game with a
// given score, the end.
struct Score {
    int home = 0;
    int road = 0;
};
Score final_score;

std::int16_t step_to_final() {
    status->home_runs = static_cast<std::uint8_t>(final_score.home);
    status->road_runs = static_cast<std::uint8_t>(final_score.road);
    return 1;
}

TEST_F(EndGame, ExitCodesOfTheWholeSequence) {
    struct Case {
        const char* name;
        Score score;
        bool watch;
        std::string keys;
        int code;
    };
    const Case cases[] = {
        {"road win", {1, 2}, false, "", 1},
        {"home win", {3, 2}, false, "", 10},
        {"tie", {2, 2}, false, "", 1},
        {"silent, key typed ahead", {3, 2}, false, "\xFF" "a", 110},
        {"end replay after a home win", {3, 2}, true, "\r\r\re", 110},
        {"quit after a road win", {0, 2}, true, "\r\r\rq", 1},
        {"end replay after a road win", {0, 2}, true, "\r\r\re", 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Suite suite;
        suite.watch = c.watch;
        starttest::write_suite(dir_.path(), suite);
        fs::remove(dir_.path() / "SER01.STG");
        final_score = c.score;
        starttest::ChildRun run = starttest::run_child(dir_.path(), c.keys, [&]() -> std::string {
            install_computer_manager(&manager_);
            starttest::run_main({"/seed", "5"}, step_to_final);
        });
        EXPECT_EQ(run.exit_code, c.code) << run.err;
        EXPECT_TRUE(fs::is_regular_file(dir_.path() / "SER01.STG"));
        EXPECT_EQ(manager_.calls.size(), 0u);  // the child's calls stay there
    }
}

// A runner moved from an empty base: the check ends the game for a replay.
std::int16_t step_moving_nobody() {
    move_runner(1, 2, 1);
    return 1;
}

TEST_F(EndGame, FailedCheckDuringTheGameAsksForAReplay) {
    starttest::ChildRun run = starttest::run_child(dir_.path(), "", [&]() -> std::string {
        install_computer_manager(&manager_);
        starttest::run_main({"/seed", "5"}, step_moving_nobody);
    });
    EXPECT_EQ(run.exit_code, 125) << run.err;
    EXPECT_NE(read_file(dir_.path() / "gxv30.err").find("Assertion failed: Base[source]->player != NULL, file GXRUNNER"),
              std::string::npos)
        << read_file(dir_.path() / "gxv30.err");
    EXPECT_FALSE(fs::exists(stg()));
}

TEST_F(EndGame, SameSeedGivesTheSameFiles) {
    Suite suite;
    suite.watch = true;
    starttest::write_suite(dir_.path(), suite);
    const std::string series = read_file(dir_.path() / "series.opt");
    final_score = {3, 1};
    std::string first_stg, first_pbp;
    for (int run_number = 0; run_number < 2; ++run_number) {
        gxtest::write_file(dir_.path() / "series.opt", series);
        fs::remove(dir_.path() / "SER01.STG");
        starttest::ChildRun run = starttest::run_child(dir_.path(), "\r\r\rq", [&]() -> std::string {
            install_computer_manager(&manager_);
            starttest::run_main({"/seed", "777", "/script"}, step_to_final);
        });
        EXPECT_EQ(run.exit_code, 10) << run.err;
        const std::string stg_bytes = read_file(dir_.path() / "SER01.STG");
        const std::string pbp = read_file(dir_.path() / "SER01A.PBP");
        EXPECT_FALSE(stg_bytes.empty());
        EXPECT_NE(pbp.find("today's game features a match-up between"), std::string::npos);
        if (run_number == 0) {
            first_stg = stg_bytes;
            first_pbp = pbp;
        } else {
            EXPECT_EQ(stg_bytes, first_stg);
            EXPECT_EQ(pbp, first_pbp);
        }
    }
}

// Every loaded player's card made alike: one home-run row, five singles,
// the rest strikeouts, as the play-loop tests' routines know them.
void uniform_cards() {
    for (LINEUP* n = loaded_roster; n && n->player; n = n->next) {
        for (int row = 0; row < kCardRows; ++row) {
            n->player->card->set_cell(7, row, 1);
            n->player->card->set_cell(1, row,
                                      row < 1   ? playtest::PlayGame::kHomeRun
                                      : row < 6 ? playtest::PlayGame::kSingle
                                                : playtest::PlayGame::kStrikeout);
        }
    }
}

TEST_F(EndGame, WholeGameInProcessWritesABalancedFile) {
    starttest::ChildRun run = starttest::run_child(dir_.path(), "", [&]() -> std::string {
        install_computer_manager(&manager_);
        run_start({"/seed", "5"});
        uniform_cards();
        playtest::install_test_plays(nullptr);
        int steps = 0;
        while (run_play_step() == 0)
            if (++steps > 5000) return "endless";
        const int innings = status->inning;
        const std::int16_t result = end_game();
        return std::to_string(result) + " " + std::to_string(innings) + " " + record_kinds(stg());
    });
    EXPECT_EQ(run.exit_code, 0) << run.err << read_file(dir_.path() / "gxv30.err");
    const std::size_t first = run.result.find(' ');
    const std::size_t second = run.result.find(' ', first + 1);
    ASSERT_NE(second, std::string::npos) << run.result;
    const std::string result = run.result.substr(0, first);
    EXPECT_TRUE(result == "1" || result == "10") << result;
    EXPECT_GE(std::stoi(run.result.substr(first + 1, second - first - 1)), 9);
    EXPECT_EQ(run.result.substr(second + 1), "L" + team_kinds(false) + team_kinds(false));
}

}  // namespace
