// The end of a game started from a small suite on disk: the winner and
// the pitchers' decisions, the game's statistics file read back, the
// balance check, a file that cannot be written, the line score, the end
// menu and the exit codes of the whole sequence.

#include "game/control/endgame.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/records/gamestate.h"
#include "common/dialog/help.h"
#include "common/files/optionload.h"
#include "common/files/statstream.h"
#include "common/records/teamindex.h"
#include "common/screen/window.h"
#include "game/control/gamedata.h"
#include "game/control/gamemain.h"
#include "game/control/gamestart.h"
#include "game/control/play.h"
#include "game/control/runner_instruction.h"
#include "game/engine/fatal.h"
#include "game/engine/runners.h"
#include "platform/console.h"
#include "platform/dosfile.h"
#include "platform/fileseam.h"
#include "support/tempdir.h"
#include "support/play_game.h"
#include "support/start_support.h"
#include "common/files/roster.h"
#include "support/screen_helpers.h"

namespace {

using gxtest::read_file;
using gxtest::TempDir;
using gxtest::StartManager;
using gxtest::Suite;
using gxtest::entries;
using gxtest::run_start;
namespace fs = std::filesystem;

// rfind with start 0 can match at the first character only, so this is a test of the prefix:
// ".gx123" counts, "gxv30.err" and "seed.gxg" do not. The tests use it to show that a failed or
// finished write leaves no half-made file behind.
bool has_temporary(const fs::path& dir) {
    for (const std::string& name : entries(dir))
        if (name.rfind(".gx", 0) == 0) return true;
    return false;
}

// A reliever behind the team's starter, from index place `place`.
PITCHER* add_reliever(bool home, int place) {
    // Overwrites the starter's next and moves the current pitcher to the new end of the chain. A
    // second call for the same team would drop the first reliever; add_relievers builds longer
    // chains. Place 0 of the index is the starter's, so callers pass 1 or more.
    IDXENTRY* index = home ? home_team_index : road_team_index;
    PITCHER* starter = home ? home_starter : road_starter;
    PITCHER* reliever = alloc_pitcher();
    reliever->player = index[place].player;
    starter->next = reliever;
    (home ? home_current_pitcher : road_current_pitcher) = reliever;
    return reliever;
}

// Gives each test a default suite on disk and makes its directory the current one, because the
// game and several helpers name their files without a path. The base SetUp has to run first.
class EndGame : public gxtest::SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        gxtest::write_suite(dir_.path(), Suite{});
        fs::current_path(dir_.path());
    }
    // A file of an earlier case would be asked about.
    void start() {
        // Releases what an earlier start loaded, so that a test can start once per table row.
        // Pointers into the players or pitchers of the row before are dead after this call and
        // must be fetched again.
        free_game_data();
        fs::remove(dir_.path() / "SER01.STG");
        run_start({"/seed", "5"});
    }
    std::string stg() { return (dir_.path() / "SER01.STG").string(); }
};

// Expects 10 from decide_winner() for a home win and 1 for a road win. A tied score counts as a
// road win, so 3 to 3 gives 1.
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
        // If these runs were added to the home score, the row with 2 to 3 would become 6 to 3 and
        // return 10. The expected 1 shows that they are left out.
        status->half_runs = 4;
        PLAYER* home_sp = home_starter->player;
        PLAYER* road_sp = road_starter->player;
        // 18 outs are six innings. With fewer than four road runs they make a quality start for
        // the home starter, while the rows with four road runs expect none.
        home_sp->pstats_vs_right->outs() = 18;
        home_sp->pstats_vs_right->r() = static_cast<std::uint8_t>(c.road_runs);
        PITCHER* reliever = nullptr;
        if (c.home_reliever) {
            reliever = add_reliever(true, 1);
            reliever->save_opportunity = c.save_opportunity ? 1 : 0;
            // This reliever comes in without the game's own pitching change, so pstats is pointed
            // at one of his records by hand.
            reliever->player->pstats = reliever->player->pstats_vs_right;
            // Otherwise the pitcher of record stays the one the start put there. In the row of the
            // home save that is the starter, who gets the win while the reliever gets the save.
            if (c.reliever_of_record) status->home_pitcher_of_record = reliever->player;
        }
        EXPECT_EQ(decide_winner(), c.result);
        PLAYER* home_record = status->home_pitcher_of_record;
        const bool home_won = c.result == 10;
        EXPECT_EQ(home_record->pstats_vs_right->w(), home_won ? 1 : 0);
        EXPECT_EQ(home_record->pstats_vs_right->l(), home_won ? 0 : 1);
        EXPECT_EQ(road_sp->pstats_vs_right->w(), home_won ? 0 : 1);
        EXPECT_EQ(road_sp->pstats_vs_right->l(), home_won ? 1 : 0);
        // rs() takes the runs of the starter's own team, again without the four runs of the open
        // half.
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
            // A save needs the chance and a finisher who is not the pitcher of record. The row
            // "relief win" has the chance but expects rw() 1 and sv() 0.
            EXPECT_EQ(reliever->player->pstats_vs_right->sv(), c.save_opportunity && !c.reliever_of_record ? 1 : 0);
            EXPECT_EQ(reliever->player->pstats_vs_right->rw(), c.reliever_of_record ? 1 : 0);
        }
        EXPECT_EQ(road_sp->pstats->cg(), 1);
        EXPECT_EQ(road_sp->pstats->sho(), c.home_runs == 0 ? 1 : 0);
    }
}

// One record read back from the file: its kind and the buffers.
struct ReadRecord {
    int kind = kStatEnd;
    LINESCORE line{};
    GAMENOTE note{};
    STATS batting{};
    PSTATS pitching{};
    FSTATS fielding{};
};

// Every record of the file, in order.
void each_record(const std::string& path, const std::function<void(const ReadRecord&)>& visit) {
    // The reader takes its input from a stream that is set globally, so the file is hooked in here
    // and unhooked before it goes out of scope. A visitor must not call each_record itself: the
    // inner call would leave the outer one without a stream.
    platform::BinaryFile file = platform::BinaryFile::open(path, platform::FileMode::read);
    set_stat_stream(&file);
    for (;;) {
        // A fresh record for each read, so that buffers of the other kinds are zero and hold
        // nothing of the record before.
        ReadRecord r;
        r.kind = read_stat_record(&r.line, &r.note, &r.batting, &r.pitching, &r.fielding);
        if (r.kind == kStatEnd) break;
        visit(r);
    }
    set_stat_stream(nullptr);
}

// The kinds of the records of the file, in order.
std::string record_kinds(const std::string& path, std::vector<GAMENOTE>* notes = nullptr,
                         std::vector<STATS>* batting = nullptr) {
    std::string kinds;
    each_record(path, [&](const ReadRecord& r) {
        // The kind is an index into the literal: 1 gives L, 2 B, 3 P, 4 F and 5 G. A new kind
        // needs a letter here and in the other places that use this literal, or the index runs
        // past its end.
        kinds += "?LBPFG"[r.kind];
        if (r.kind == kStatNote && notes) notes->push_back(r.note);
        if (r.kind == kStatBatting && batting) batting->push_back(r.batting);
    });
    return kinds;
}

// The pattern of one team without substitutes. Each of the nine batters has a note, two batting
// records and a fielding record; the pitcher follows with a note and two pitching records. That is
// 9 * 4 + 3 = 39 letters, or 40 when he has a fielding record of his own.
std::string team_kinds(bool pitcher_fields) {
    std::string kinds;
    for (int i = 0; i < 9; ++i) kinds += "GBBF";
    kinds += pitcher_fields ? "GPPF" : "GPP";
    return kinds;
}

// Checks the order of the records, home team first, and that their contents survive the way to
// disk and back.
TEST_F(EndGame, StatisticsFileReadBackInWritingOrder) {
    start();
    // The home team's first batter of the order: one hit.
    LINEUP* leadoff = home_batting_ring->next;
    leadoff->player->stats_vs_right->h() = 1;
    // The hit has to stand on the road pitcher's side too, or the balance check would end the
    // process before the file is written.
    road_starter->player->pstats_vs_right->h() = 1;
    write_game_stat_file();
    std::vector<GAMENOTE> notes;
    std::vector<STATS> batting;
    EXPECT_EQ(record_kinds(stg(), &notes, &batting), "L" + team_kinds(false) + team_kinds(false));
    // Nine batters and one pitcher for each team make 20 notes, so index 9 is the home starter's.
    ASSERT_EQ(notes.size(), 20u);
    EXPECT_EQ(notes[0].order(), 1);
    EXPECT_STREQ(notes[0].text, "[c ]|");
    EXPECT_EQ(notes[9].order(), 0);  // the home starter's note
    ASSERT_FALSE(batting.empty());
    // Compares with the batter's record as it is after the write. Since g() is 1 there, the game
    // must have been counted before the record went out, not after it.
    EXPECT_EQ(std::memcmp(batting[0].bytes, leadoff->player->stats_vs_right->bytes, sizeof batting[0].bytes), 0);
    EXPECT_EQ(batting[0].h(), 1);
    EXPECT_EQ(leadoff->player->stats_vs_right->g(), 1);
    EXPECT_FALSE(has_temporary(dir_.path()));
}

// Without a designated hitter the pitcher's fielding is written with his place in the batting
// order. With one he has no such place, so an F follows his pitching records.
TEST_F(EndGame, DesignatedHitterGameGivesThePitcherHisFieldingRecord) {
    // Must be set before start(), which builds the lineups.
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
    // An inning whose top was merely opened does not count: inning 10 with the top half up means 9
    // innings played. With the bottom half up the inning stands as it is.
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
        // The two patterns differ, so that exchanged home and road lines would be noticed.
        for (int i = 0; i < kLineInnings; ++i) {
            status->home_line[i] = static_cast<std::uint8_t>(i % 3);
            status->road_line[i] = static_cast<std::uint8_t>(i % 2);
        }
        status->home_runs = 4;
        status->road_runs = 2;
        // Taken after the start, which has raised the counter, and before the write that is to
        // store it.
        const int counter = current_series->game_counter;
        write_game_stat_file();
        const std::string bytes = read_file(stg());
        // The fixed part of the file is 143 bytes long; an ASSERT is needed because at() does not
        // check its index.
        ASSERT_GE(bytes.size(), 143u);
        auto at = [&](int i) { return static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(i)]); };
        EXPECT_EQ(at(0), 3);
        EXPECT_EQ(at(1), 'L');
        // Numbers of more than one byte stand with the low byte first, here and in the ids further
        // down.
        EXPECT_EQ(at(20) | (at(21) << 8), counter);  // as the start raised it
        EXPECT_EQ(bytes.substr(22, 8), std::string("TESTLG\0\0", 8));
        EXPECT_EQ(bytes.substr(38, 6), "HOMROA");
        EXPECT_EQ(at(116), c.innings);
        EXPECT_EQ(status->inning, c.innings);
        // The record has 36 places per team, 0 to 35. After 9 innings places 0 to 9 are copied and
        // 10 to 35 are zero; after 40 innings the last place is 35, while byte 116 still says 40.
        const int last = std::min(c.innings, 35);
        for (int i = 0; i < 36; ++i) {
            EXPECT_EQ(at(44 + i), i <= last ? i % 3 : 0) << i;
            EXPECT_EQ(at(80 + i), i <= last ? i % 2 : 0) << i;
        }
        EXPECT_EQ(at(117), 4);
        EXPECT_EQ(at(120), 2);
        std::int32_t home_id = at(123) | (at(124) << 8) | (at(125) << 16) | (at(126) << 24);
        std::int32_t winner = at(131) | (at(132) << 8) | (at(133) << 16) | (at(134) << 24);
        EXPECT_EQ(home_id, gxtest::player_id(true, 0));
        // The home side leads 4 to 2 and nobody relieved its starter, so the winner's id equals
        // the starter's id at 123.
        EXPECT_EQ(winner, gxtest::player_id(true, 0));
    }
}

TEST_F(EndGame, RightsNoticeShowsAllEightLinesAtTheKeyRead) {
    gxtest::ChildRun run = gxtest::run_child(dir_.path(), "\r", [&]() -> std::string {
        std::string inside;
        // Looks at the screen while the notice waits for its key, since it need not be there any
        // more once show_rights_notice() returns. Only the first key read is kept.
        gxtest::observe_keys([&] {
            if (!inside.empty()) return;
            for (int row = 10; row <= 17; ++row) inside += gxtest::row_bytes(row, 20, 60) + "|";
        });
        show_rights_notice();
        return inside;
    });
    EXPECT_EQ(run.exit_code, 0) << run.err;
    const char* const lines[] = {
        "The accounts and descriptions of this", "game are the property of Korvanel",
        "Games.  They are meant for the",        "enjoyment of the players and may not",
        "be reproduced, broadcast or otherwise", "used without the express written",
        "consent of Korvanel Games.",            "",
    };
    std::string want;
    // Columns 20 to 60 are 41 cells, so each line is filled with blanks to 41. A text of more than
    // 41 characters would make the unsigned subtraction wrap round.
    for (const char* line : lines) want += std::string(line) + std::string(41 - std::strlen(line), ' ') + "|";
    EXPECT_EQ(run.result, want);
}

// Sets the counter of a cause on one batter of a team: the pitchers keep 0.
void inject(int cause) {
    // The tens of the cause choose the team and the last digit the counter: 24 is a walk of a road
    // batter. Nothing is booked on the opposing pitcher, and that alone upsets the balance.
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

// Each cause ends the process with 125, so every round needs its own child. The empty result shows
// that write_game_stat_file() did not return, and the checks at the end that neither the file nor
// a temporary one remained.
TEST_F(EndGame, EachCauseOfAnImbalanceEndsForAReplay) {
    for (int cause : {11, 12, 13, 14, 15, 21, 22, 23, 24, 25}) {
        SCOPED_TRACE(cause);
        // The dump of the round before would still hold its own cause and could satisfy the
        // searches below.
        fs::remove(dir_.path() / "screen.out");
        gxtest::ChildRun run = gxtest::run_child(dir_.path(), "\r", [&]() -> std::string {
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
    // Two batters are needed because one counter of 8 bits holds 255 at most. 200 + 100 = 300, and
    // 300 - 256 = 44.
    home_batting_ring->next->player->stats_vs_right->so() = 100;
    road_starter->player->pstats_vs_right->so() = 300;
    // 15 is the cause for the home batters' strikeouts, numbered as in inject().
    EXPECT_EQ(balance_cause(), 15);
    road_starter->player->pstats_vs_right->so() = 44;
    EXPECT_EQ(balance_cause(), 0);
}

// In the child: the working directory takes no new name, the screen dump
// still grows.  A superuser, whom no mode stops, becomes an ordinary user.
void make_directory_read_only() {
    // Created while the directory still takes new names, and opened to everyone because the
    // process may go on as another user.
    gxtest::write_file("screen.out", "");
    const fs::perms read_write = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                 fs::perms::group_write | fs::perms::others_read | fs::perms::others_write;
    fs::permissions("screen.out", read_write);
    const fs::perms read_only = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(".", read_only);
    if (geteuid() == 0) {
        // The group goes first: after setuid the process would no longer have the right to change
        // it. Exit code 93 keeps a failure here apart from the 125 the test waits for.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(93);
        // A change of user clears this flag, so it has to be set after setuid.
        prctl(PR_SET_DUMPABLE, 1);  // the leak check at exit still reads the process
    }
}

// Three ways to keep the file from being written, all with the same end: exit code 125, no
// statistics file and no temporary one.
TEST_F(EndGame, FileThatCannotBeWrittenEndsForAReplay) {
    struct Case {
        const char* name;
        bool directory;  // the file's name is taken by a directory
        bool write_limit;
        bool read_only;  // the directory allows no new name
        int error;       // the error number shown; 0: the screen dump cannot grow
    };
    const Case cases[] = {
        {"name taken", true, false, false, 17},
        {"failing write", false, true, false, 0},
        {"read-only directory", false, false, true, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all, since the first row leaves a directory under this name and not a file.
        fs::remove_all(dir_.path() / "SER01.STG");
        fs::remove(dir_.path() / "screen.out");
        if (c.directory) fs::create_directory(dir_.path() / "SER01.STG");
        gxtest::ChildRun run = gxtest::run_child(dir_.path(), "\r", [&]() -> std::string {
            install_computer_manager(&manager_);
            schedule_mode = 1;  // no question about the left-over file
            run_start({"/seed", "5"});
            if (c.write_limit) {
                // By default this signal would kill the process when a write passes the limit.
                // Ignored, it lets the write fail with an error that the game can handle.
                std::signal(SIGXFSZ, SIG_IGN);
                // 100 bytes are fewer than the 143 of the line score alone, so the write cannot
                // succeed. The limit is set after run_start, whose own files have to be written in
                // full, and only in the child, as it holds for the whole process.
                rlimit limit{100, 100};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            if (c.read_only) make_directory_read_only();
            write_game_stat_file();
            return "written";
        });
        // The mode belongs to the directory on disk and outlasts the child. The owner's rights are
        // given back so that later cases and the clean-up can work in it.
        fs::permissions(dir_.path(), fs::perms::owner_all, fs::perm_options::add);
        EXPECT_EQ(run.exit_code, 125) << run.err << read_file(dir_.path() / "gxv30.err");
        // Under the size limit the screen dump cannot grow either.
        if (c.error) {
            const std::string screens = read_file(dir_.path() / "screen.out");
            EXPECT_NE(screens.find("**** PROBLEM OPENING STAT FILE ****"), std::string::npos) << screens;
            EXPECT_NE(screens.find("DOS Error code: " + std::to_string(c.error)), std::string::npos) << screens;
        }
        // Asks for a regular file and not for mere existence, because in the first row the
        // directory of that name is still there.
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
    // Keys before the deciding one do not end the menu: "sgq" gives 0 like "q", and "xe" gives 100
    // like "e". The last row needs the explicit length 2, as its first byte is zero and would end
    // a plain C string.
    const Case cases[] = {
        {"q", false, 0}, {"sgq", false, 0},  {"e", false, 100},
        {"xe", true, 100}, {"\x1b", false, 0}, {std::string("\0D", 2), false, 0},  // Esc, F10
    };
    for (const Case& c : cases) {
        const std::string& keys = c.keys;
        SCOPED_TRACE(keys);
        fs::remove(dir_.path() / "screen.out");
        gxtest::ChildRun run = gxtest::run_child(dir_.path(), keys, [&]() -> std::string {
            // Schedule mode changes the text of the quit line and adds the End Replay line, but
            // the key e gives 100 in both modes.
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
    // Runs in this process, as no key is read. The flag is global and has to go back to 1 for the
    // tests that follow.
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
// A global, because the step is a plain function pointer and cannot capture anything. It must be
// set before run_child, so that the child starts with the value.
Score final_score;

// Sets the score and returns 1, which ends the game at its first step; 0 would ask for another
// one.
std::int16_t step_to_final() {
    status->home_runs = static_cast<std::uint8_t>(final_score.home);
    status->road_runs = static_cast<std::uint8_t>(final_score.road);
    return 1;
}

// The exit code is the winner's code plus what the end menu returns: 10 + 100 = 110 for e after a
// home win, 1 + 100 = 101 after a road win, and the bare 1 or 10 for q.
TEST_F(EndGame, ExitCodesOfTheWholeSequence) {
    struct Case {
        const char* name;
        Score score;
        bool watch;
        std::string keys;
        int code;
    };
    // The literal is split after \xFF because the a that follows would otherwise be read as a
    // third hex digit. In the watched rows the three returns answer the prompts before the menu,
    // and the last key is the menu's.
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
        gxtest::write_suite(dir_.path(), suite);
        fs::remove(dir_.path() / "SER01.STG");
        final_score = c.score;
        gxtest::ChildRun run = gxtest::run_child(dir_.path(), c.keys, [&]() -> std::string {
            install_computer_manager(&manager_);
            // Leaves through the exit code, so the lambda returns no string.
            gxtest::run_main({"/seed", "5"}, step_to_final);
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
    gxtest::ChildRun run = gxtest::run_child(dir_.path(), "", [&]() -> std::string {
        install_computer_manager(&manager_);
        gxtest::run_main({"/seed", "5"}, step_moving_nobody);
    });
    EXPECT_EQ(run.exit_code, 125) << run.err;
    // The failed condition is looked up in the log file, which also names the place of the check.
    EXPECT_NE(read_file(dir_.path() / "gxv30.err").find("Assertion failed: Base[source]->player != NULL, file GXRUNNER"),
              std::string::npos)
        << read_file(dir_.path() / "gxv30.err");
    EXPECT_FALSE(fs::exists(stg()));
}

TEST_F(EndGame, SameSeedGivesTheSameFiles) {
    Suite suite;
    suite.watch = true;
    gxtest::write_suite(dir_.path(), suite);
    // Kept because a run raises the game counter in series.opt. Without putting the old text back,
    // the second run would start from another counter and its files would differ.
    const std::string series = read_file(dir_.path() / "series.opt");
    final_score = {3, 1};
    std::string first_stg, first_pbp;
    for (int run_number = 0; run_number < 2; ++run_number) {
        gxtest::write_file(dir_.path() / "series.opt", series);
        fs::remove(dir_.path() / "SER01.STG");
        gxtest::ChildRun run = gxtest::run_child(dir_.path(), "\r\r\rq", [&]() -> std::string {
            install_computer_manager(&manager_);
            gxtest::run_main({"/seed", "777", "/script"}, step_to_final);
        });
        EXPECT_EQ(run.exit_code, 10) << run.err;
        const std::string stg_bytes = read_file(dir_.path() / "SER01.STG");
        const std::string pbp = read_file(dir_.path() / "SER01A.PBP");
        EXPECT_FALSE(stg_bytes.empty());
        // Makes sure that there is a real report, so that the comparison below is not one of two
        // empty texts.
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
    // The list ends at a null pointer or at a node without a player, so both are tested before the
    // card is touched.
    for (LINEUP* n = loaded_roster; n && n->player; n = n->next) gxtest::set_chart(n->player, 1, 5);
}

// Plays a game from start to end with simple plays. As write_game_stat_file() ends the process on
// any imbalance, a result string with the record kinds also shows that the totals agreed.
TEST_F(EndGame, WholeGameInProcessWritesABalancedFile) {
    gxtest::ChildRun run = gxtest::run_child(dir_.path(), "", [&]() -> std::string {
        install_computer_manager(&manager_);
        run_start({"/seed", "5"});
        // After run_start, because it changes the cards which that has loaded.
        uniform_cards();
        gxtest::install_test_plays(nullptr);
        int steps = 0;
        // 0 means that the game goes on. The limit of 5000 steps turns a game that never ends into
        // a failed test instead of a hanging one.
        while (run_play_step() == 0)
            if (++steps > 5000) return "endless";
        // Read before end_game(), which can set the inning back by one, as from the opened 10th to
        // 9. Either value meets the check for at least 9.
        const int innings = status->inning;
        const std::int16_t result = end_game();
        return std::to_string(result) + " " + std::to_string(innings) + " " + record_kinds(stg());
    });
    EXPECT_EQ(run.exit_code, 0) << run.err << read_file(dir_.path() / "gxv30.err");
    // The result has the form "10 9 LGBBF...". The two blanks part it into the winner's code, the
    // inning and the kinds.
    const std::size_t first = run.result.find(' ');
    const std::size_t second = run.result.find(' ', first + 1);
    ASSERT_NE(second, std::string::npos) << run.result;
    const std::string result = run.result.substr(0, first);
    EXPECT_TRUE(result == "1" || result == "10") << result;
    EXPECT_GE(std::stoi(run.result.substr(first + 1, second - first - 1)), 9);
    EXPECT_EQ(run.result.substr(second + 1), "L" + team_kinds(false) + team_kinds(false));
}

// Relievers behind a team's starter from index places 1, 2, ..., each with
// his save chance; the last one pitches now.  The team's pitchers, the
// starter first.
std::vector<PITCHER*> add_relievers(bool home, const std::vector<bool>& chances) {
    // Reliever k + 1 takes index place k + 1 and stands at the same place in the returned vector,
    // with the starter at 0. With no chances given the vector holds the starter alone, and he is
    // set as the current pitcher.
    IDXENTRY* index = home ? home_team_index : road_team_index;
    std::vector<PITCHER*> pitchers = {home ? home_starter : road_starter};
    for (std::size_t k = 0; k < chances.size(); ++k) {
        PITCHER* reliever = alloc_pitcher();
        reliever->player = index[k + 1].player;
        reliever->player->pstats = reliever->player->pstats_vs_right;
        reliever->save_opportunity = chances[k] ? 1 : 0;
        pitchers.back()->next = reliever;
        pitchers.push_back(reliever);
    }
    (home ? home_current_pitcher : road_current_pitcher) = pitchers.back();
    return pitchers;
}

// Puts a number together from four bytes, low byte first: 01 02 00 00 gives 0x0201, which is 513.
// The shifts are done unsigned, and the caller must see to it that four bytes are there.
std::int32_t int32_at(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(v);
}

// Follows decisions from the chain of pitchers into the file: first the counters of every pitcher,
// then the ids of winner, loser and saver in the line score.
TEST_F(EndGame, ReliefDecisionsAndTheSaverInTheLineScore) {
    struct Case {
        const char* name;
        int home_runs, road_runs;
        std::vector<bool> home_relief, road_relief;  // each reliever's save chance; the last finishes
        int home_record, road_record;                // pitcher of record: 0 the starter, k the k-th reliever
        bool saver_home;
        // With 0 nobody saves, and saver_home has no effect.
        int saver;                                   // the saving reliever, or 0
        int result;
    };
    const Case cases[] = {
        {"save by the last of two relievers", 5, 4, {false, true}, {}, 0, 0, true, 2, 10},
        {"an earlier reliever's chance is no save", 5, 4, {true, false}, {}, 0, 0, true, 0, 10},
        {"no save on the losing side", 5, 4, {}, {true}, 0, 0, false, 0, 10},
        {"relief loss", 5, 4, {}, {false}, 0, 1, false, 0, 10},
        {"road save", 2, 3, {}, {true}, 0, 0, false, 1, 1},
        {"relief win, save and shutout of the side by relievers", 0, 3, {}, {false, true}, 0, 1, false, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        status->home_runs = static_cast<std::uint8_t>(c.home_runs);
        status->road_runs = static_cast<std::uint8_t>(c.road_runs);
        const std::vector<PITCHER*> home = add_relievers(true, c.home_relief);
        const std::vector<PITCHER*> road = add_relievers(false, c.road_relief);
        // Place 0 is the starter, so a record of 1 names the first reliever. Set after the chains
        // are built, since the players come from them.
        status->home_pitcher_of_record = home[static_cast<std::size_t>(c.home_record)]->player;
        status->road_pitcher_of_record = road[static_cast<std::size_t>(c.road_record)]->player;
        ASSERT_EQ(decide_winner(), c.result);
        const bool home_won = c.result == 10;
        for (bool side : {true, false}) {
            const std::vector<PITCHER*>& pitchers = side ? home : road;
            const int record = side ? c.home_record : c.road_record;
            // True for the home side after a home win and for the road side after a road win.
            const bool won = side == home_won;
            // A side's pitchers shut the other out when the opponent has no runs, so the home side
            // looks at the road runs and the road side at the home runs.
            const bool shut_out = (side ? c.road_runs : c.home_runs) == 0;
            for (std::size_t k = 0; k < pitchers.size(); ++k) {
                SCOPED_TRACE((side ? "home pitcher " : "road pitcher ") + std::to_string(k));
                const PSTATS* right = pitchers[k]->player->pstats_vs_right;
                const bool of_record = static_cast<int>(k) == record;
                EXPECT_EQ(right->w(), of_record && won ? 1 : 0);
                EXPECT_EQ(right->l(), of_record && !won ? 1 : 0);
                // Relief wins and losses are counted beside the ordinary ones, and only from place
                // 1 on: a starter of record gets w() or l() alone.
                EXPECT_EQ(right->rw(), of_record && k > 0 && won ? 1 : 0);
                EXPECT_EQ(right->rl(), of_record && k > 0 && !won ? 1 : 0);
                // A chance counts for the last pitcher only. The row with the chances true, false
                // has its chance on the first reliever and expects no save.
                EXPECT_EQ(right->sv(), side == c.saver_home && static_cast<int>(k) == c.saver && c.saver ? 1 : 0);
                // The shutout of the side goes to whoever finishes. In the last row the home team
                // has no runs, so the second road reliever gets it, although the win is the first
                // reliever's.
                const bool finisher = k + 1 == pitchers.size();
                EXPECT_EQ(pitchers[k]->player->pstats->team_shutouts(), finisher && shut_out ? 1 : 0);
            }
            EXPECT_EQ(pitchers[0]->player->pstats->cg(), pitchers.size() == 1 ? 1 : 0);
        }
        write_game_stat_file();
        const std::string bytes = read_file(stg());
        ASSERT_GE(bytes.size(), 143u);
        const std::vector<PITCHER*>& winners = home_won ? home : road;
        const std::vector<PITCHER*>& losers = home_won ? road : home;
        const int winner_record = home_won ? c.home_record : c.road_record;
        const int loser_record = home_won ? c.road_record : c.home_record;
        // The three ids stand one after another: winner at 131, loser at 135 and saver at 139,
        // which is 0 when there is no save.
        EXPECT_EQ(int32_at(bytes, 131), winners[static_cast<std::size_t>(winner_record)]->player->id);
        EXPECT_EQ(int32_at(bytes, 135), losers[static_cast<std::size_t>(loser_record)]->player->id);
        const std::vector<PITCHER*>& savers = c.saver_home ? home : road;
        EXPECT_EQ(int32_at(bytes, 139), c.saver ? savers[static_cast<std::size_t>(c.saver)]->player->id : 0);
    }
}

TEST_F(EndGame, PitcherTwiceInTheChainCountsAndIsWrittenOnce) {
    start();
    // The starter moves to the field for a reliever and comes back to the
    // mound: his PITCHER stands twice in the list of pitchers used.
    const std::vector<PITCHER*> home = add_relievers(true, {false});
    // A second PITCHER for the same player, as he pitches twice. The chain is now starter,
    // reliever, starter, so code that walks it meets his counters two times.
    PITCHER* again = alloc_pitcher();
    again->player = home_starter->player;
    home.back()->next = again;
    home_current_pitcher = again;
    // One hit off him.
    road_batting_ring->next->player->stats_vs_right->h() = 1;
    home_starter->player->pstats_vs_right->h() = 1;
    // If his hit were added at both places, the two hits would not match the single one of the
    // road batters and a cause would come back.
    ASSERT_EQ(balance_cause(), 0);
    write_game_stat_file();
    const std::int32_t him = home_starter->player->id;
    std::string his_records;
    std::string home_pitching_kinds;  // after the home batting order, up to the road team's
    int count = 0;
    each_record(stg(), [&](const ReadRecord& r) {
        ++count;
        const std::uint8_t* head = r.kind == kStatNote       ? r.note.bytes
                                   : r.kind == kStatPitching ? r.pitching.bytes
                                                             : nullptr;
        // Both kinds of record hold the player's id in bytes 2 to 5, so the first six bytes are
        // enough. Batting and fielding records have a null head and are passed over.
        if (head && int32_at(std::string(reinterpret_cast<const char*>(head), 6), 2) == him)
            his_records += "?LBPFG"[r.kind];
        // The line score and 9 * 4 batting-order records come first, 37 in all. Records 38 to 44
        // are thus the home pitchers'; a starter written twice would push a third GPP into them.
        if (count > 1 + 9 * 4 && count <= 1 + 9 * 4 + 7) home_pitching_kinds += "?LBPFG"[r.kind];
    });
    EXPECT_EQ(his_records, "GGPP");  // his batting slot's note, then his pitching note and records
    EXPECT_EQ(home_pitching_kinds, "GPPGPPF");  // he, then the reliever
}

void put32(std::string& bytes, std::size_t at, std::int32_t value) {
    // The reverse of int32_at, low byte first. The string must already be long enough, as nothing
    // is appended.
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
}

// Compares the whole line score byte by byte, so that a shifted field or a stray value in a gap is
// noticed too.
TEST_F(EndGame, LineScoreRecordGoldenBytes) {
    struct Case {
        const char* name;
        int inning, half;
        int home_runs, road_runs;
        bool road_closer;         // a road reliever finishes with a save chance
        bool home_reliever_wins;  // a home reliever is the home pitcher of record
        int innings;              // byte 116 and the inning afterwards
    };
    const Case cases[] = {
        // The top of the 10th had been opened when the bottom of the 9th ended.
        {"road win after the bottom of the 9th", 10, kHalfTop, 2, 4, true, false, 9},
        {"home win in the bottom of the 40th", 40, kHalfBottom, 5, 4, false, true, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gxtest::write_suite(dir_.path(), Suite{});  // the counter from 6 again
        start();
        status->inning = static_cast<std::uint8_t>(c.inning);
        status->half = static_cast<std::uint8_t>(c.half);
        for (int i = 0; i < kLineInnings; ++i) {
            // These patterns begin with 1, 8, 5 and 2, 5, 8. They differ between the teams and are
            // not zero at place 0, so that a line shifted by one place shows.
            status->home_line[i] = static_cast<std::uint8_t>((i * 7 + 1) % 10);
            status->road_line[i] = static_cast<std::uint8_t>((i * 3 + 2) % 10);
        }
        status->home_runs = static_cast<std::uint8_t>(c.home_runs);
        status->road_runs = static_cast<std::uint8_t>(c.road_runs);
        // 300 - 256 = 44, the value expected at byte 118.
        home_batting_totals->h() = 300;  // the record keeps its low 8 bits
        home_fielding_totals->e() = 2;
        road_batting_totals->h() = 9;
        road_fielding_totals->e() = 1;
        if (c.road_closer) add_relievers(false, {true});
        // Element 0 of the returned vector is the starter, so element 1 is the new reliever.
        if (c.home_reliever_wins) status->home_pitcher_of_record = add_relievers(true, {false})[1]->player;
        decide_winner();
        write_game_stat_file();
        EXPECT_EQ(status->inning, c.innings);

        // Starts with zeros, so every byte not set below is expected to be 0, including the rest
        // of a name shorter than its field.
        std::string want(143, '\0');
        want[0] = 3;
        want[1] = 'L';
        want.replace(6, 5, "SER01");
        want[12] = 'A';
        want.replace(13, 6, "HOMROA");
        want[19] = 1;
        want[20] = 7;  // the counter of series.opt, 6, as the start raised it
        want.replace(22, 6, "TESTLG");
        want.replace(30, 6, "TESTLG");
        want.replace(38, 6, "HOMROA");
        for (int i = 0; i <= std::min(c.innings, 35); ++i) {
            // Only innings played are expected: places 0 to 9 in the first row and the full 0 to
            // 35 in the second.
            want[static_cast<std::size_t>(44 + i)] = static_cast<char>((i * 7 + 1) % 10);
            want[static_cast<std::size_t>(80 + i)] = static_cast<char>((i * 3 + 2) % 10);
        }
        want[116] = static_cast<char>(c.innings);
        want[117] = static_cast<char>(c.home_runs);
        want[118] = 44;
        want[119] = 2;
        want[120] = static_cast<char>(c.road_runs);
        want[121] = 9;
        want[122] = 1;
        put32(want, 123, gxtest::player_id(true, 0));
        put32(want, 127, gxtest::player_id(false, 0));
        if (c.road_closer) {
            // The road starter wins, the home starter loses and the road reliever, place 1 of the
            // index, has the save.
            put32(want, 131, gxtest::player_id(false, 0));
            put32(want, 135, gxtest::player_id(true, 0));
            put32(want, 139, gxtest::player_id(false, 1));
        } else {
            // The home reliever wins. There is no save, so bytes 139 to 142 keep their zeros.
            put32(want, 131, gxtest::player_id(true, 1));
            put32(want, 135, gxtest::player_id(false, 0));
        }
        const std::string bytes = read_file(stg());
        ASSERT_GE(bytes.size(), 143u);
        // Only the fixed part is compared; the records of the players follow it.
        EXPECT_EQ(bytes.substr(0, 143), want);
    }
}

TEST_F(EndGame, LeadOffSearchGoesRoundTheRingOnce) {
    start();
    std::vector<LINEUP*> slots;  // batting places 1..9
    // The head of the ring stands on the ninth place after a start, so its next is the lead-off.
    // The ring has no end, and the count of nine stops the walk.
    for (LINEUP* s = home_batting_ring->next; slots.size() < 9; s = s->next) slots.push_back(s);
    struct Case {
        const char* name;
        int from;  // index into slots
        bool nobody_first, leadoff_substitute;
        int found;
    };
    // The slot looked for has order 1 and is no substitute. When a full round finds none, the slot
    // that was given comes back, which is why the last two rows expect 4.
    const Case cases[] = {
        {"from the ninth slot", 8, false, false, 0},
        {"from the lead-off himself", 0, false, false, 0},
        {"from the middle of the order", 4, false, false, 0},
        {"nobody bats first: the given slot", 4, true, false, 4},
        {"a substitute batting first is passed by", 4, false, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both fields are set in each row, since the row before may have changed them.
        slots[0]->player->order = c.nobody_first ? 0 : 1;
        slots[0]->substitute = c.leadoff_substitute ? 1 : 0;
        EXPECT_EQ(find_leadoff_slot(slots[static_cast<std::size_t>(c.from)]), slots[static_cast<std::size_t>(c.found)]);
    }
    // A ring of one slot without a player: the search has to stop where it began and must not
    // follow the null player.
    LINEUP alone{};
    alone.next = &alone;
    EXPECT_EQ(find_leadoff_slot(&alone), &alone);
    EXPECT_EQ(find_leadoff_slot(nullptr), nullptr);
}

// A pinch hitter has taken the lead-off's turn and has himself been replaced. The file must still
// hold both, the lead-off first.
TEST_F(EndGame, PinchHitterWhoLeftKeepsHisRecordsAfterTheLeadOff) {
    start();
    LINEUP* leadoff = home_batting_ring->next;
    LINEUP* pinch = alloc_lineup();
    pinch->player = home_team_index[11].player;
    pinch->player->order = 1;
    pinch->player->slot = pinch;
    pinch->position = 11;
    pinch->substitute = 1;
    pinch->state = 1;  // pinch-run for in his turn
    std::snprintf(pinch->scoresheet, kScoresheetSize, "%s", "[ph]|K ");
    leadoff->state = 1;
    // The new slot gets its own links first. The old neighbour's prev has to be changed before
    // leadoff->next, which is the only way to that neighbour here.
    pinch->next = leadoff->next;
    pinch->prev = leadoff;
    leadoff->next->prev = pinch;
    leadoff->next = pinch;
    // The head now rests on a substitute who also bats first, so the writer cannot simply begin at
    // the head or at the slot after it.
    home_batting_ring = pinch;  // the ring as the game left it
    write_game_stat_file();
    std::vector<GAMENOTE> notes;
    // One more GBBF than usual: the home order has ten batters in nine places, which is also why
    // two notes carry order 1.
    EXPECT_EQ(record_kinds(stg(), &notes), "LGBBF" + team_kinds(false) + team_kinds(false));
    ASSERT_GE(notes.size(), 10u);
    const int orders[10] = {1, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(notes[static_cast<std::size_t>(i)].order(), orders[i]) << i;
    EXPECT_EQ(notes[1].substitute(), 1);
    EXPECT_STREQ(notes[1].text, "[ph]|K ");
    // The game is counted for him although he had left it.
    EXPECT_EQ(pinch->player->stats_vs_right->g(), 1);
}

// The file put together again from the records read back.
std::string rebuilt_from_records(const std::string& path) {
    std::string bytes;
    auto add = [&](const std::uint8_t* b, std::size_t n) { bytes.append(reinterpret_cast<const char*>(b), n); };
    // Adds the raw bytes in the order of reading, so that any byte lost or changed by the reader
    // shows when the result is compared with the file.
    each_record(path, [&](const ReadRecord& r) {
        if (r.kind == kStatLine) add(r.line.bytes, sizeof r.line.bytes);
        if (r.kind == kStatBatting) add(r.batting.bytes, sizeof r.batting.bytes);
        if (r.kind == kStatPitching) add(r.pitching.bytes, sizeof r.pitching.bytes);
        if (r.kind == kStatFielding) add(r.fielding.bytes, sizeof r.fielding.bytes);
        if (r.kind == kStatNote) {
            add(r.note.bytes, sizeof r.note.bytes);
            // The text of a note is no part of its fixed bytes. In the file it ends with a newline
            // that the reader takes off, so it is put back here, and only for notes that have a
            // text.
            if (r.note.has_text()) bytes += std::string(r.note.text) + "\n";
        }
    });
    return bytes;
}

TEST_F(EndGame, EveryRecordReadBackAsItWasWritten) {
    manager_.designated_hitter = true;  // the pitchers' own fielding records too
    start();
    // The hit and the walk are each booked on a batter and on the opposing pitcher, which keeps
    // the balance. The hit is against right and the walk against left, so both records of a player
    // have something in them.
    home_batting_ring->next->player->stats_vs_right->h() = 1;
    road_starter->player->pstats_vs_right->h() = 1;
    road_batting_ring->player->stats_vs_left->walks() = 1;
    home_starter->player->pstats_vs_left->walks() = 1;
    write_game_stat_file();
    const std::string bytes = read_file(stg());
    EXPECT_GT(bytes.size(), 143u);
    EXPECT_EQ(rebuilt_from_records(stg()), bytes);
}

// A step that books a hit no pitcher gave up.
std::int16_t step_with_unmatched_hit() {
    home_batting_ring->next->player->stats_vs_right->h() = 1;
    return 1;
}

// Runs the main path into its failures and refusals. Whatever the reason, the statistics that were
// there before must be there unchanged afterwards, and no new ones may appear.
TEST_F(EndGame, ReplaysAndRefusalsOfTheMainPath) {
    using Files = std::function<void(const fs::path&)>;
    const Files nothing = [](const fs::path&) {};
    const fs::path sts = fs::path("TESTLG") / "stats" / "SER01.STS";
    struct Case {
        const char* name;
        Files prepare;
        std::vector<std::string> args;
        bool series_write_fails;
        std::int16_t (*step)();
        std::string keys;
        int code;
        // True only for the row whose left-over file is kept: no row writes a new one.
        bool game_written;  // a .STG is left
        const char* logged;  // a line of its message in the log, or none
    };
    const Case cases[] = {
        {"totals that do not balance", nothing, {"/seed", "5"}, false, step_with_unmatched_hit, "\r", 125, false,
         "Stats do not balance\nROA @ HOM\nCause: "},
        {"statistics file that cannot be written",
         [](const fs::path& d) { fs::create_directory(d / "SER01.STG"); }, {"/s", "/seed", "5"}, false, step_to_final,
         "\r", 125, false, "   **** PROBLEM OPENING STAT FILE ****\n----   Statistics cannot be written  ----\n"},
        {"series.opt that cannot be replaced", nothing, {"/seed", "5"}, true, step_to_final, "\r", 125, false,
         "**** Error writing series.opt ****\n"},
        {"left-over statistics kept", [](const fs::path& d) { gxtest::write_file(d / "SER01.STG", "last game"); },
         {}, false, step_to_final, "n", 0, true, "   Continue the game anyway? \n"},
        {"reused series identifier, game aborted",
         [&](const fs::path& d) {
             gxtest::edit_series(d, [](SERIES& s) { s.game_letter[0] = '1'; });
             gxtest::write_file(d / sts, "series so far");
         },
         {}, false, step_to_final, "x", 0, false, "Game ID is 1 and a stat file exists\n"},
        {"team abbreviation that is no name",
         [](const fs::path& d) { gxtest::edit_series(d, [](SERIES& s) { std::memcpy(s.home_team, "H.M", 3); }); },
         {}, false, step_to_final, "\r", 0, false, "Invalid home team in series.opt: \"H.M\"\n"},
    };
    const fs::path game_file = dir_.path() / "SER01.STG";
    auto game_file_text = [&] { return fs::is_regular_file(game_file) ? read_file(game_file) : std::string(); };
    final_score = {3, 2};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The seed and log files of the row before are removed as well; an old log could satisfy
        // the search for this row's message. remove_all is needed because one row puts a directory
        // in the place of SER01.STG.
        for (const char* name : {"SER01.STG", "seed.gxg", "gxv30.err"}) fs::remove_all(dir_.path() / name);
        fs::remove(dir_.path() / sts);
        gxtest::write_suite(dir_.path(), Suite{});
        c.prepare(dir_.path());
        // Read after prepare, which may edit series.opt itself; the comparison below is with the
        // file as the game found it.
        const std::string series = read_file(dir_.path() / "series.opt");
        // Empty when there is no file or when a directory has the name, so one comparison serves
        // all rows.
        const std::string left_over = game_file_text();
        const bool had_series_stats = fs::exists(dir_.path() / sts);
        gxtest::ChildRun run = gxtest::run_child(dir_.path(), c.keys, [&]() -> std::string {
            install_computer_manager(&manager_);
            // Makes the first rename of the child fail, the step by which a new series.opt would
            // take the place of the old one.
            if (c.series_write_fails) platform::seam_fail_nth(platform::SeamOp::rename, 1);
            gxtest::run_main(c.args, c.step);
        });
        EXPECT_EQ(run.exit_code, c.code) << run.err << read_file(dir_.path() / "gxv30.err");
        EXPECT_EQ(fs::is_regular_file(game_file), c.game_written);
        EXPECT_EQ(game_file_text(), left_over);
        EXPECT_EQ(fs::exists(dir_.path() / sts), had_series_stats);
        EXPECT_FALSE(has_temporary(dir_.path()));
        if (c.logged) {
            EXPECT_NE(read_file(dir_.path() / "gxv30.err").find(c.logged), std::string::npos) << c.logged;
        }
        // The failed write of series.opt belongs here too: it ends with 125 and not 0, but also
        // before the game has begun.
        if (c.code == 0 || c.series_write_fails) {
            // Refused before the first pitch: nothing of the game on disk.
            EXPECT_EQ(read_file(dir_.path() / "series.opt"), series);
            EXPECT_FALSE(fs::exists(dir_.path() / "seed.gxg"));
        }
    }
}

TEST_F(EndGame, QuitInMidHalfScoresCompletedHalvesAndKeepsEveryPlay) {
    start();
    // Bottom of an inning, two runs in so far: the score holds 1 to 3.
    status->home_runs = 1;
    status->road_runs = 3;
    // If these two were added, the home score would be 3 and byte 117 would show it. The return
    // value could not tell, because 3 to 3 also gives 1.
    status->half_runs = 2;
    LINEUP* batter = home_batting_ring->next;
    batter->player->stats_vs_right->r() = 2;
    batter->player->stats_vs_right->h() = 2;
    // The runs and hits of the open half are booked on both sides, so the balance check lets the
    // file be written.
    road_starter->player->pstats_vs_right->r() = 2;
    road_starter->player->pstats_vs_right->h() = 2;
    EXPECT_EQ(decide_winner(), 1);
    write_game_stat_file();
    const std::string bytes = read_file(stg());
    ASSERT_GE(bytes.size(), 143u);
    EXPECT_EQ(bytes[117], 1);
    EXPECT_EQ(bytes[120], 3);
    std::vector<STATS> batting;
    record_kinds(stg(), nullptr, &batting);
    ASSERT_FALSE(batting.empty());
    // The score leaves out the unfinished half but the players' records keep it, so the two need
    // not agree in such a game.
    EXPECT_EQ(batting[0].r(), 2);  // the lead-off's plays of the unfinished half
    EXPECT_EQ(batting[0].h(), 2);
}

// A computer manager that notes the inning its rotations are advanced in.
class InningWatcher : public StartManager {
public:
    // Stays at -1 if the rotations are not advanced at all, which keeps that apart from a wrong
    // inning.
    int inning_seen = -1;
    void advance_manager_rotations() override {
        // Noted before the base class does its work, so that the value is the one the rotations
        // start from.
        inning_seen = status ? status->inning : -1;
        StartManager::advance_manager_rotations();
    }
};

TEST_F(EndGame, RotationsSeeTheInningsPlayed) {
    gxtest::ChildRun run = gxtest::run_child(dir_.path(), "", [&]() -> std::string {
        InningWatcher watcher;
        // The watcher lives in the child only, so what it saw has to come back through the result
        // string.
        install_computer_manager(&watcher);
        run_start({"/seed", "5"});
        status->inning = 10;  // the top of the 10th opened after the bottom of the 9th
        status->half = kHalfTop;
        end_game();
        return std::to_string(watcher.inning_seen);
    });
    EXPECT_EQ(run.exit_code, 0) << run.err;
    // The 9 shows that end_game() corrects the opened 10th inning before it has the rotations
    // advanced; in the other order the watcher would see 10.
    EXPECT_EQ(run.result, "9");
}

}  // namespace
