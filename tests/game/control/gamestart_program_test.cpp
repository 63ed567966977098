// The game program started in a suite directory made by the sample
// league's builder, as a user would start it: silent options, keys on
// standard input.  Until the computer manager exists a start that goes on
// stops at its first call, asking for a replay.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "support/tempdir.h"
#include "support/start_support.h"

namespace {

using gxtest::read_file;
using gxtest::TempDir;
using gxtest::write_file;
using gxtest::run_program;
namespace fs = std::filesystem;

// A start that gets past its questions and loads ends with exit code 125 and this text in
// gxv30.err, so the pair shows how far a run came.
constexpr const char* kNoManager = "Assertion failed: load_game_managers != NULL, file GXMANAGE";

// Overlapping matches count too, since the search resumes one character after each hit: "aa" is
// found twice in "aaa".
int count_of(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class GameStartProgram : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gxtest::write_sample_league(dir_.path()));
        // Taken after the builder has written the suite, so a later comparison shows whether the
        // program itself changed series.opt.
        series_before_ = read_file(dir_.path() / "series.opt");
    }
    std::string screens() { return read_file(dir_.path() / "screen.out"); }
    std::string log() { return read_file(dir_.path() / "gxv30.err"); }

    TempDir dir_;
    std::string series_before_;
};

// Answering n has to end the run with code 0 before anything is written: the old statistics, the
// old seed file and the counter in series.opt all stay byte for byte as they were.
TEST_F(GameStartProgram, LeftOverGameStatisticsRefused) {
    write_file(dir_.path() / "QUA01.STG", "last game");
    write_file(dir_.path() / "seed.gxg", "last seed");
    gxtest::ChildRun run = run_program(dir_.path(), {}, "n");
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(screens().find("Continue the game anyway?"), std::string::npos);
    EXPECT_EQ(count_of(log(), "   Continue the game anyway? \n"), 1) << log();
    EXPECT_EQ(read_file(dir_.path() / "QUA01.STG"), "last game");
    EXPECT_EQ(read_file(dir_.path() / "seed.gxg"), "last seed");
    EXPECT_EQ(read_file(dir_.path() / "series.opt"), series_before_);
}

// The same left-over file as above, but with /s and no keys at all. If the question were still
// asked, the run could not reach the manager assertion, as there is nothing on standard input to
// answer it.
TEST_F(GameStartProgram, ScheduleModeDoesNotAsk) {
    write_file(dir_.path() / "QUA01.STG", "last game");
    gxtest::ChildRun run = run_program(dir_.path(), {"/s"}, "");
    EXPECT_EQ(run.exit_code, 125) << run.err;
    EXPECT_NE(log().find(kNoManager), std::string::npos) << log();
    EXPECT_EQ(screens().find("Continue the game anyway?"), std::string::npos);
}

TEST_F(GameStartProgram, ReusedSeriesIdentifierAsksUntilDeleteOrAbort) {
    gxtest::edit_series(dir_.path(), [](SERIES& s) { s.game_letter[0] = '1'; });
    const fs::path stats = dir_.path() / "SAMPLE" / "stats" / "QUA01.STS";
    write_file(stats, "series so far");
    {
        // q is not an answer, so the question is drawn a second time, and x then gives up with
        // code 0. The screen therefore holds the text twice while the log holds it once: asking
        // again must not log again.
        gxtest::ChildRun run = run_program(dir_.path(), {}, "qx");
        EXPECT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(count_of(screens(), "Game ID is 1 and a stat file exists"), 2);
        EXPECT_EQ(count_of(log(), "Game ID is 1 and a stat file exists\n"), 1) << log();
        EXPECT_EQ(read_file(stats), "series so far");
    }
    {
        // With no key to read the question stays unanswered. The run ends with 250, puts the
        // question on standard error and must not take the silence for a delete.
        gxtest::ChildRun run = run_program(dir_.path(), {}, "");
        EXPECT_EQ(run.exit_code, 250);
        EXPECT_NE(run.err.find("Game ID is 1 and a stat file exists"), std::string::npos) << run.err;
        EXPECT_TRUE(fs::exists(stats));
    }
    {
        gxtest::ChildRun run = run_program(dir_.path(), {}, "d");
        EXPECT_FALSE(fs::exists(stats));
        // The start goes on to the computer managers.
        EXPECT_EQ(run.exit_code, 125) << run.err;
        EXPECT_NE(log().find(kNoManager), std::string::npos);
    }
}

TEST_F(GameStartProgram, SeriesIdentifierThatIsNoName) {
    gxtest::edit_series(dir_.path(), [](SERIES& s) {
        // The whole field is cleared first so that nothing of the sample identifier is left behind
        // the four new characters.
        std::memset(s.series_id, 0, sizeof s.series_id);
        std::memcpy(s.series_id, "../x", 4);
    });
    // Read after the edit, because series_before_ still holds the sample identifier and would
    // differ even if the program wrote nothing.
    const std::string series = read_file(dir_.path() / "series.opt");
    write_file(dir_.path() / ".STG", "a file");
    write_file(dir_.path() / "x.STG", "another");
    gxtest::ChildRun run = run_program(dir_.path(), {}, "\r");
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(screens().find("Invalid series identifier in series.opt: \"../x\""), std::string::npos) << screens();
    EXPECT_EQ(log(), "Invalid series identifier in series.opt: \"../x\"\n");
    EXPECT_EQ(read_file(dir_.path() / ".STG"), "a file");
    EXPECT_EQ(read_file(dir_.path() / "x.STG"), "another");
    EXPECT_EQ(read_file(dir_.path() / "series.opt"), series);
    EXPECT_FALSE(fs::exists(dir_.path() / "seed.gxg"));
}

// Refusals and failures that a silent game never draws: their lines are
// in the log, once each.
TEST_F(GameStartProgram, SilentFailuresLeaveTheirLinesInTheLog) {
    const fs::path league_file = dir_.path() / "SAMPLE.LG";
    const std::string league = read_file(league_file);
    struct Case {
        const char* name;
        std::function<void()> prepare;
        int code;  // -1: the start goes on past the load
        std::vector<std::string> logged;
    };
    const Case cases[] = {
        {"league file refused",
         [&] {
             // The division count follows the two name lines.
             std::string bytes = league;
             // The inner find gives the end of the first line, the outer one the end of the
             // second, and one further is the count byte. It becomes the number 9, not the digit,
             // which the log reports as "9 divisions".
             bytes[bytes.find('\n', bytes.find('\n') + 1) + 1] = 9;
             write_file(league_file, bytes);
         },
         0,
         {"**** E1 Error opening league info file ****\n", "SAMPLE.LG: 9 divisions",
          "**** Error opening player data file **** \n"}},
        {"player data file missing", [&] { fs::remove(dir_.path() / "players" / "SAMPLE.DAT"); }, 0,
         {"**** Error opening player data file **** \n"}},
        {"team that does not exist",
         [&] { gxtest::edit_series(dir_.path(), [](SERIES& s) { std::memcpy(s.home_team, "QQQ", 3); }); }, -1,
         {"*** Error opening index for team: QQQ\n", "Home Active roster size does not match\n"}},
    };
    const std::string series = read_file(dir_.path() / "series.opt");
    const std::string players = read_file(dir_.path() / "players" / "SAMPLE.DAT");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case damages one of these three files, so all are put back before the next one.
        // Without this the later cases would also log the failures of the earlier ones.
        write_file(league_file, league);
        write_file(dir_.path() / "series.opt", series);
        write_file(dir_.path() / "players" / "SAMPLE.DAT", players);
        c.prepare();
        gxtest::ChildRun run = run_program(dir_.path(), {}, "");
        if (c.code >= 0) {
            EXPECT_EQ(run.exit_code, c.code) << run.err;
        }
        EXPECT_EQ(run.err, "");
        // The first two cases both expect the player data line exactly once in the same directory,
        // so a run must not add to the log of the run before.
        const std::string text = log();
        for (const std::string& line : c.logged) EXPECT_EQ(count_of(text, line), 1) << line << "\n" << text;
    }
}

}  // namespace
