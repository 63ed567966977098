// The start-up load of the option records and paths, in a directory of
// option files.

#include "common/files/optionload.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/files/optionfile.h"
#include "support/league_dir.h"
#include "support/scoped_common.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

int edits = 0;
int saves = 0;

// The series screen: done at the third pass, with the teams chosen.
int edit_three_passes() {
    // The first two calls answer 0 and leave the series untouched, so the loader has to call
    // again; the third fills it and answers 1, which is why NoFileAtAll expects edits to be 3.
    if (++edits < 3) return 0;
    std::strcpy(current_series->home_league, "SAMPLE");
    std::strcpy(current_series->home_team, "BOS");
    std::strcpy(current_series->road_league, "SAMPLE");
    std::strcpy(current_series->road_team, "NY");
    std::strcpy(current_series->series_id, "BOS01");
    current_series->game_letter[0] = 'A';
    return 1;
}
void count_save() { ++saves; }

class OptionLoad : public gxtest::LeagueDirTest {
protected:
    void SetUp() override {
        LeagueDirTest::SetUp();
        edits = saves = 0;
    }
    void TearDown() override {
        // The load leaves this global set; clearing it makes the next test's non-null check prove
        // its own load.
        envflags = nullptr;
        LeagueDirTest::TearDown();
    }
    static std::string series_bytes(const char* league) {
        // The buffer starts as zeros, so the shorter texts copied in without a terminator still
        // end: SAMPLE takes 6 of the 9 bytes from 13 up to the team at 22.
        std::string b(SERIES_SIZE, '\0');
        std::memcpy(b.data(), league, std::strlen(league));
        std::memcpy(b.data() + 9, "BOS", 3);
        std::memcpy(b.data() + 13, "SAMPLE", 6);
        std::memcpy(b.data() + 22, "NY", 2);
        std::memcpy(b.data() + 26, "BOS01", 5);
        b[33] = 'B';
        return b;
    }
    static std::string flags_bytes() { return {reinterpret_cast<const char*>(encode_flags(current_flags[0]).data()), 14}; }
};

TEST_F(OptionLoad, NoFileAtAll) {
    gxtest::ScopedSeriesHooks hooks(edit_three_passes, count_save);
    // Starting from a stale text shows that a load without a problem empties it.
    std::string problem = "stale";
    EXPECT_EQ(load_option_files(&problem), 1);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(edits, 3);
    EXPECT_EQ(saves, 1);
    ASSERT_NE(envflags, nullptr);
    EXPECT_TRUE(envflags->color());
    EXPECT_FALSE(envflags->script());
    EXPECT_EQ(envflags->message_delay(), 250);
    EXPECT_EQ(flags_bytes(), "\0\x01\0\0\x04\x07\x04\x07\x06\x06\0\x01\0\x01"s);
    EXPECT_EQ(cwd_text, cwd_);
    EXPECT_EQ(program_table.path[PROG_STG], cwd_ + "\\BOS01.STG");
    EXPECT_EQ(program_table.path[PROG_PBP], cwd_ + "\\BOS01A.PBP");
    EXPECT_EQ(players_path, cwd_ + "\\players");
    EXPECT_EQ(home_team_paths.idx, cwd_ + "\\SAMPLE\\teams\\BOS.IDX");
    EXPECT_EQ(road_team_paths.tm, cwd_ + "\\SAMPLE\\teams\\NY.TM");
}

// The loader shows nothing: the caller shows the problem it returns.
TEST_F(OptionLoad, DefaultHooksLeaveTheSeriesUnusable) {
    std::string problem = "stale";
    EXPECT_EQ(load_option_files(&problem), 0);
    EXPECT_NE(problem.find("Invalid home league in series.opt"), std::string::npos) << problem;
    EXPECT_EQ(platform::con_row_text(1), "");
    EXPECT_EQ(home_league_paths.dir, "");
    EXPECT_EQ(home_team_paths.opt, "");
    // The program paths are filled in even though the load fails, here with an empty series id.
    EXPECT_EQ(program_table.path[PROG_STG], cwd_ + "\\.STG");
}

TEST_F(OptionLoad, LeagueNameWithAPathIsRefused) {
    // A backslash in the name would lead out of the program's directory, so both leagues' paths
    // stay empty although the road league SAMPLE is well formed.
    put("series.opt", series_bytes("..\\X"));
    std::string problem;
    EXPECT_EQ(load_option_files(&problem), 0);
    EXPECT_NE(problem.find("home league"), std::string::npos) << problem;
    EXPECT_EQ(platform::con_row_text(1), "");
    EXPECT_EQ(home_league_paths.lg, "");
    EXPECT_EQ(road_league_paths.lg, "");
    EXPECT_EQ(road_team_paths.tm, "");
}

TEST_F(OptionLoad, DirectoryWithABackslashIsRefused) {
    gxtest::ScopedSeriesHooks hooks(edit_three_passes, count_save);
    // The host takes a backslash as an ordinary name character, but in a DOS path it would split
    // the name in two. The refusal comes before the series screen, so edits stays 0.
    fs::create_directory(dir_.path() / "a\\b");
    fs::current_path(dir_.path() / "a\\b");
    std::string problem;
    EXPECT_EQ(load_option_files(&problem), 0);
    EXPECT_EQ(problem, cwd_refused_message);
    EXPECT_EQ(platform::con_row_text(1), "");
    EXPECT_EQ(edits, 0);
    EXPECT_EQ(program_table.path[PROG_GXV30], "");
    EXPECT_EQ(home_league_paths.dir, "");
}

TEST_F(OptionLoad, FilesOfEveryLevel) {
    put("series.opt", series_bytes("SAMPLE"));
    put("baseball.opt", std::string(14, '\x03'));
    EXPECT_EQ(load_option_files(), 1);
    EXPECT_EQ(edits, 0);
    // environ.opt missing, baseball.opt present: the environment stays zero.
    EXPECT_EQ(encode_envflags(*envflags), (std::array<std::uint8_t, 12>{}));
    // Bytes 0, 3 and 10 to 13 come from baseball.opt (3); the other eight keep the defaults seen
    // in NoFileAtAll.
    EXPECT_EQ(flags_bytes(), "\x03\x01\0\x03\x04\x07\x04\x07\x06\x06\x03\x03\x03\x03"s);
    EXPECT_EQ(program_table.path[PROG_PBP], cwd_ + "\\BOS01B.PBP");

    put("environ.opt", "\x01\x01\xFF\x7F\0\0\0\0\x09\x01\x01\x09"s);
    put("SAMPLE/BASEBALL.OPT", std::string(14, '\x02'));
    put("SAMPLE/teams/BOS.OPT", std::string(14, '\x05'));
    EXPECT_EQ(load_option_files(), 1);
    // Stored numbers past their limits come back cut: 0x7FFF is 32767 and reads as 1200, and the
    // two bytes of 9 read as 2 and 5.
    EXPECT_EQ(envflags->message_delay(), 1200);
    EXPECT_EQ(envflags->home_manager(), 2);
    EXPECT_EQ(envflags->printer_type(), 5);
    // The league file's 2 replaces the program's 3 at bytes 0, 3 and 10 to 13, while the home
    // team's file supplies 5 at the remaining places.
    EXPECT_EQ(flags_bytes(), "\x02\x05\x05\x02\x05\x05\x05\x05\x05\x05\x02\x02\x02\x02"s);
    EXPECT_EQ(home_league_paths.opt, cwd_ + "\\SAMPLE\\BASEBALL.OPT");
}

}  // namespace
