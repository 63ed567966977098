// The league, team, index and option files on disk: missing, short and
// refused files, and what the readers show.

#include "common/files/leaguefile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/files/indexfile.h"
#include "common/files/optionfile.h"
#include "support/league_dir.h"

namespace {

using namespace std::string_literals;

// League paths of the SAMPLE tree in a fresh current directory.
class LeagueFiles : public gxtest::LeagueDirTest {
protected:
    void SetUp() override {
        // The base class goes first because the paths below are built on cwd_. The team paths in
        // turn need finished league paths, so the order of the two builds matters too.
        LeagueDirTest::SetUp();
        league_paths_.name = "SAMPLE";
        ASSERT_TRUE(build_league_paths(cwd_, league_paths_));
        team_paths_.abbr = "BOS";
        ASSERT_TRUE(build_team_paths(league_paths_, team_paths_));
    }
    std::string screen() { return platform::con_screen_text(); }
    std::string row(int y) { return platform::con_row_text(y); }

    LEAGUEPATHS league_paths_;
    TEAMPATHS team_paths_;
};

// Two text lines are followed by four binary bytes, a division name of eight characters and
// abbreviations of three, padded with blanks. The literal is split after \x04 because a hex escape
// takes in the hex digits that follow it, and the E and a of East would become part of the number.
const std::string league_file = "SAMPLE\r\nSample League\r\n" + "\x01\x02\x05\x04"s + "East    " + "BOSNY ";

TEST_F(LeagueFiles, LeagueFileReadMissingOrRefused) {
    LEAGUE lg;
    EXPECT_FALSE(read_league_info(league_paths_, lg));  // missing: reported, the league stays zero
    EXPECT_EQ(row(1).rfind("**** E1 Error opening league info file ****", 0), 0u);
    EXPECT_EQ(lg.division_count, 0);

    put("SAMPLE.LG", league_file);
    // The reset clears the earlier message, so the blank screen checked below shows that a good
    // read prints nothing, and later messages start on row 1 again.
    platform::con_reset();
    ASSERT_TRUE(read_league_info(league_paths_, lg));
    EXPECT_EQ(screen().find_first_not_of(" \n"), std::string::npos) << screen();
    EXPECT_STREQ(lg.abbreviations[0][1], "NY");

    // The second abbreviation is now N.Y. The one refused field fails the whole read, and the
    // league filled by the read before keeps its NY.
    put("SAMPLE.LG", "SAMPLE\r\nSample League\r\n" + "\x01\x02\x05\x04"s + "East    " + "BOSN.Y");
    platform::con_reset();
    EXPECT_FALSE(read_league_info(league_paths_, lg));
    EXPECT_EQ(row(1).rfind("**** E1 Error opening league info file ****", 0), 0u);
    EXPECT_NE(row(2).find("SAMPLE.LG: team abbreviation \"N.Y\""), std::string::npos) << row(2);
    EXPECT_STREQ(lg.abbreviations[0][1], "NY");  // unchanged

    LEAGUEPATHS refused;
    refused.name = "..\\X";
    // The result of the build is not needed: the name leaves no usable path, and the read then
    // gives the same E1 message as for a missing file.
    build_league_paths(cwd_, refused);
    platform::con_reset();
    EXPECT_FALSE(read_league_info(refused, lg));  // no path: read as missing
    EXPECT_EQ(row(1).rfind("**** E1", 0), 0u);
}

TEST_F(LeagueFiles, LeagueAndTeamFilesWrittenAndReadBack) {
    put("SAMPLE.LG", league_file);
    LEAGUE lg;
    ASSERT_TRUE(read_league_info(league_paths_, lg));
    ASSERT_TRUE(write_league_file(league_paths_, lg, true));
    // The comparison is byte for byte, so the blanks cut on reading, as in NY, have to be put back
    // on writing.
    EXPECT_EQ(get("SAMPLE.LG"), league_file);

    TEAM team;
    // The city is a marker: it would be lost if a failed read cleared the team.
    std::strcpy(team.city, "Riverton");
    EXPECT_FALSE(read_team_file(team, team_paths_));  // missing: unchanged, silent
    EXPECT_STREQ(team.city, "Riverton");
    EXPECT_EQ(screen().find_first_not_of(" \n"), std::string::npos);

    // The empty lines hold the places of fields between the second line and the nickname. With one
    // line fewer, Herons would be read into another field.
    const std::string crlf = "Harbor City\r\nHal Brenner\r\n\r\n\r\n\r\n\r\n\r\nHerons\r\n";
    put("SAMPLE/teams/BOS.TM", crlf);
    ASSERT_TRUE(read_team_file(team, team_paths_));
    EXPECT_STREQ(team.city, "Harbor City");
    EXPECT_STREQ(team.nickname, "Herons");
    ASSERT_TRUE(write_team_file(team_paths_, team, true));
    TEAM back;
    ASSERT_TRUE(read_team_file(back, team_paths_));
    // memcmp also compares what lies behind the end of each string, so remains of an earlier,
    // longer text would fail here.
    EXPECT_EQ(std::memcmp(&back, &team, sizeof team), 0);
    EXPECT_EQ(get("SAMPLE/teams/BOS.TM").substr(0, 21), "Harbor City\r\nHal Bren");
}

std::string index_bytes(int records) {
    std::string b;
    for (int i = 0; i < records; ++i) {
        char name[21];
        // "Player " has 7 characters and the number is padded to 13, which fills the name field of
        // 20 exactly; the zero that ends it is added below.
        std::snprintf(name, sizeof name, "Player %-13d", i + 1);
        b += std::string(name, 20) + '\0';
        const std::int32_t id = 459 * (i + 1);
        // The id goes out lowest byte first: 459 is 0x1CB and becomes CB 01 00 00. With the 21
        // bytes of the name and the 5 that follow, a record has 30 bytes.
        for (int k = 0; k < 4; ++k) b += static_cast<char>((id >> (8 * k)) & 0xFF);
        b += "\x01\x00\x00\x00\x00"s;
    }
    return b;
}

TEST_F(LeagueFiles, TeamIndexCounts) {
    LEAGUE lg;
    lg.roster_size = 5;
    IDXENTRY* e = load_team_index(lg, team_paths_);
    EXPECT_EQ(row(1).rfind("*** Error opening index for team: BOS", 0), 0u) << row(1);
    // Even when the file cannot be opened, the caller gets an array for the full roster of 5,
    // zeroed, and has to free it.
    EXPECT_EQ(e[4].id, 0);
    free_team_index(e);

    struct Case {
        const char* name;
        std::string bytes;
        int count;
        // Two whole records are read without a word. With 12 bytes more at the end the two still
        // count, but a message names the team. Of seven records the five that fit the roster are
        // kept, again silently.
        bool message;
    } cases[] = {
        {"2 of 5", index_bytes(2), 2, false},
        {"65 bytes", index_bytes(2) + "Half a recor", 2, true},
        {"over the roster size", index_bytes(7), 5, false},
    };
    for (const Case& c : cases) {
        put("SAMPLE/teams/BOS.IDX", c.bytes);
        platform::con_reset();
        e = load_team_index(lg, team_paths_);
        // Entries past the records that were read must have id 0, which is how an empty place
        // shows.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(e[i].id, i < c.count ? 459 * (i + 1) : 0) << c.name << i;
        const bool shown = screen().find_first_not_of(" \n") != std::string::npos;
        EXPECT_EQ(shown, c.message) << c.name << ": " << screen();
        if (c.message) {
            EXPECT_NE(row(1).find("BOS"), std::string::npos);
        }
        free_team_index(e);

        IDXENTRY places[3];
        // This reader fills the caller's own array and stops at its size, so the longest file
        // gives 3 here and 5 above.
        EXPECT_EQ(read_team_index(places, team_paths_), std::min(c.count, 3)) << c.name;
    }
    TEAMPATHS none;
    IDXENTRY places[3];
    EXPECT_EQ(read_team_index(places, none), 0);
}

TEST_F(LeagueFiles, TeamIndexSavedAsHeld) {
    LEAGUE lg;
    lg.roster_size = 3;
    put("SAMPLE/teams/BOS.IDX", index_bytes(2));
    IDXENTRY* e = load_team_index(lg, team_paths_);
    e[1].status |= IDX_DISABLED;
    ASSERT_TRUE(save_team_index(e, team_paths_, lg));
    const std::string saved = get("SAMPLE/teams/BOS.IDX");
    // Three entries of 30 bytes are saved, since the roster size sets the length and not the two
    // records that were read. The third is written as zeros.
    ASSERT_EQ(saved.size(), 90u);
    // The file held the name padded with blanks. Loading cut them, and saving fills the field with
    // zeros instead.
    EXPECT_EQ(saved.substr(0, 20), "Player 1\0\0\0\0\0\0\0\0\0\0\0\0"s);
    // Offset 25 of the second record is its status byte: the 1 from the file with the disabled bit
    // added gives 5.
    EXPECT_EQ(saved[30 + 25], '\x05');
    EXPECT_EQ(saved.substr(60), std::string(30, '\0'));

    TEAMPATHS refused = team_paths_;
    // Without an index path the save fails with a message. The entries still belong to the caller,
    // who frees them below.
    refused.idx.clear();
    platform::con_reset();
    EXPECT_FALSE(save_team_index(e, refused, lg));
    EXPECT_EQ(row(1).rfind("*** Error opening index for team: BOS", 0), 0u);
    free_team_index(e);
}

TEST_F(LeagueFiles, OptionFilesReadFromTheirLevels) {
    const std::string league_flags(14, '\x02'), suite_flags(14, '\x03'), team_flags(14, '\x04');
    put("baseball.opt", suite_flags);
    // Only the suite's file exists so far, and it is read because the league has none. Once the
    // league has a file of its own, the next read leaves the suite's out.
    OPTION_FILES files = read_option_files(league_paths_, team_paths_);
    EXPECT_FALSE(files.team);
    EXPECT_FALSE(files.league);
    ASSERT_TRUE(files.suite);
    put("SAMPLE/BASEBALL.OPT", league_flags);
    put("SAMPLE/teams/BOS.OPT", team_flags);
    put("ENVIRON.OPT", std::string(20, '\x01'));  // found in any case, read to 12 bytes
    files = read_option_files(league_paths_, team_paths_);
    ASSERT_TRUE(files.team && files.league);
    EXPECT_EQ(read_option_file(environ_file_name, ENVFLAGS_SIZE)->size(), 12u);
    EXPECT_FALSE(files.suite);  // not read beside the league's file

    EXPECT_FALSE(read_series_file());
    SERIES s;
    std::strcpy(s.home_league, "SAMPLE");
    s.kept[0] = 35;
    s.game_counter = 854;
    ASSERT_TRUE(write_series_file(s));
    ASSERT_EQ(get("series.opt").size(), 857u);
    const std::optional<SERIES> back = read_series_file();
    ASSERT_TRUE(back);
    // The encoded forms are compared, so the check covers what the file can hold.
    EXPECT_EQ(encode_series(*back), encode_series(s));

    ENVFLAGS env;
    env.set_message_delay(500);
    ASSERT_TRUE(write_envflags_file(env));  // replaces ENVIRON.OPT
    // The delay of 500 is 0x1F4, stored low byte first at offset 2. The file is 12 bytes long
    // again, so nothing is left of the 20 bytes put there earlier.
    EXPECT_EQ(get("ENVIRON.OPT"), "\0\0\xF4\x01\0\0\0\0\0\0\0\0"s);
    ASSERT_TRUE(write_flags_file(league_paths_.opt, default_flags()));
    // The 14 default bytes replace the league's file filled with 2 above, and a later read would
    // find these.
    EXPECT_EQ(get("SAMPLE/BASEBALL.OPT"), "\0\x01\0\0\x04\x07\x04\x07\x06\x06\0\x01\0\x01"s);
}

}  // namespace
