// The sample league read back through the suite's loaders, as a game
// program starts on it, and the bytes of its files and directories.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "common/files/optionfile.h"
#include "common/records/options.h"
#include "support/sample_dir.h"

namespace {

using namespace std::string_literals;
using gxtest::file_bytes;
using gxtest::sample_dir;
namespace fs = std::filesystem;

// Checks the sample league from two sides: the records the loaders build from it, and the raw
// bytes and directories on disk. Tests that need clubs or options first call load_league() or
// load_option_files(), which fill the fixture's clubs_ and league_ or the global option records.
// LeagueFile needs no loader and reads its file directly.
class SampleLoad : public gxtest::SampleDirTest {};

TEST_F(SampleLoad, EveryClubLoadsSilently) {
    testing::internal::CaptureStdout();
    ASSERT_TRUE(load_league());
    const std::string log = testing::internal::GetCapturedStdout();

    ASSERT_EQ(clubs_.size(), 6u);
    for (const gxtest::LoadedClub& club : clubs_) {
        EXPECT_TRUE(club.team_read) << club.paths.abbr;
        EXPECT_EQ(club.roster_loaded, 1) << club.paths.abbr;
        for (int i = 0; i < league_.roster_size; ++i)
            EXPECT_NE(club.index[i].player, nullptr) << club.paths.abbr << " place " << i;
    }
    // Silence is checked on both outputs: the captured stdout here and the 25 screen rows below.
    EXPECT_EQ(log, "");
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(platform::con_row_text(row), "") << "screen row " << row;
}

TEST_F(SampleLoad, OptionRecords) {
    // Sets the globals read below; this assertion and the next end the test before a failed load
    // is dereferenced.
    ASSERT_EQ(load_option_files(), 1);
    ASSERT_NE(envflags, nullptr);
    EXPECT_TRUE(envflags->color());
    EXPECT_EQ(envflags->message_delay(), 250);
    EXPECT_EQ(envflags->home_manager(), 0);
    EXPECT_EQ(envflags->road_manager(), 0);
    EXPECT_TRUE(envflags->view_computer_games());
    EXPECT_TRUE(envflags->roster_check());

    EXPECT_EQ(series_text(*current_series, SeriesField::home_league), "SAMPLE");
    EXPECT_EQ(series_text(*current_series, SeriesField::home_team), "QUA");
    EXPECT_EQ(series_text(*current_series, SeriesField::road_league), "SAMPLE");
    EXPECT_EQ(series_text(*current_series, SeriesField::road_team), "HAR");
    EXPECT_EQ(series_text(*current_series, SeriesField::series_id), "QUA01");
    EXPECT_EQ(series_text(*current_series, SeriesField::game_letter), "A");
    EXPECT_EQ(current_series->game_counter, 0);
    EXPECT_EQ(file_bytes("series.opt").size(), SERIES_SIZE);

    const auto defaults = encode_flags(default_flags());
    // Built from an iterator pair, so zero bytes among the flags stay in the string.
    const std::string default_bytes(defaults.begin(), defaults.end());
    EXPECT_EQ(file_bytes("baseball.opt"), default_bytes);
    EXPECT_EQ(file_bytes("SAMPLE/BASEBALL.OPT"), default_bytes);
    EXPECT_EQ(encode_flags(*current_flags), defaults);  // the home club plays on grass
}

TEST_F(SampleLoad, LeagueFile) {
    const std::string lg = file_bytes("SAMPLE.LG");
    EXPECT_EQ(lg.substr(0, 23), "SAMPLE\r\nSample League\r\n");
    EXPECT_EQ(lg.substr(23, 4), "\x02\x03\x19\x19"s);
    // Two groups, each a name padded with zeros to 8 bytes and then three 3-letter clubs, 34 bytes
    // in all. The s suffix keeps the zeros; a plain literal would end after "North". Taking substr
    // without a length also shows that nothing follows.
    EXPECT_EQ(lg.substr(27), "North\0\0\0QUAVELOSTSouth\0\0\0HARPENMAR"s);
}

TEST_F(SampleLoad, TeamFilesAndOptions) {
    ASSERT_TRUE(load_league());
    int turf = 0;
    std::set<std::string> cities;
    for (const gxtest::LoadedClub& club : clubs_) {
        const std::string tm = file_bytes("SAMPLE/teams/" + club.paths.abbr + ".TM");
        int lines = 0;
        // Counts CR LF pairs; the step of 2 moves past the pair just found, without which the
        // search would find it again for ever.
        for (std::size_t at = 0; (at = tm.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
        EXPECT_EQ(lines, 15) << club.paths.abbr;
        EXPECT_NE(club.team.manager_file[0], '\0') << club.paths.abbr;
        EXPECT_NE(club.team.city[0], '\0');
        EXPECT_NE(club.team.manager[0], '\0');
        EXPECT_NE(club.team.nickname[0], '\0');
        EXPECT_NE(club.team.park[0], '\0');
        cities.insert(club.team.city);

        const std::string opt = file_bytes("SAMPLE/teams/" + club.paths.abbr + ".OPT");
        ASSERT_EQ(opt.size(), FLAGS_SIZE);
        // Comparing two truth values with != is an exclusive or: exactly one of the two bytes must
        // be set.
        EXPECT_NE(opt[1] != 0, opt[2] != 0) << club.paths.abbr << ": grass or turf";
        if (opt[2] != 0) ++turf;
        EXPECT_TRUE(fs::is_directory(sample_dir / "SAMPLE" / "teams" / club.paths.abbr));
        EXPECT_EQ(file_bytes("SAMPLE/teams/" + club.paths.abbr + ".IDX").size(), 25u * IDX_RECORD_SIZE);
    }
    EXPECT_EQ(turf, 1);
    // A set drops duplicates, so six entries mean that no two clubs share a city.
    EXPECT_EQ(cities.size(), 6u);
}

TEST_F(SampleLoad, DirectoriesThePathsName) {
    ASSERT_EQ(load_option_files(), 1);
    for (const char* dir : {"SAMPLE", "SAMPLE/teams", "SAMPLE/lineups", "SAMPLE/stats", "players", "reports"})
        EXPECT_TRUE(fs::is_directory(sample_dir / dir)) << dir;
    // Path texts are built with backslashes, unlike the host paths checked above, so they are
    // compared as strings and not looked up on disk.
    EXPECT_EQ(home_league_paths.lineups, cwd_text + "\\SAMPLE\\lineups");
    EXPECT_EQ(series_stats_path(home_league_paths, "QUA01"), cwd_text + "\\SAMPLE\\stats\\QUA01.STS");
}

}  // namespace
