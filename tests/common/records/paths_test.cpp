// Name check and the paths built from the current directory text.

#include "common/records/paths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/input/names.h"
#include "platform/dospath.h"

namespace {

// The kinds differ in length: up to 8 characters for a name, 3 for an abbreviation, 6 for a series
// identifier and 1 for a letter. Empty text is refused for a name and a letter. Dots, slashes,
// colons, spaces and the byte 0xC9 are refused, which keeps a name from adding a directory, a
// drive or an extension to a path.
TEST(NameCheck, KindsAndCharacters) {
    struct Case {
        const char* text;
        NameKind kind;
        bool valid;
    } cases[] = {
        {"SAMPLE", NameKind::name, true},
        {"A1_$~!#%", NameKind::name, true},
        {"&-z9", NameKind::name, true},
        {"EIGHTCHR", NameKind::name, true},
        {"NINECHARS", NameKind::name, false},
        {"", NameKind::name, false},
        {"..\\X", NameKind::name, false},
        {"A.B", NameKind::name, false},
        {"A B", NameKind::name, false},
        {"A/B", NameKind::name, false},
        {"A:", NameKind::name, false},
        {"\xC9X", NameKind::name, false},
        {"NYY", NameKind::abbreviation, true},
        {"NYYY", NameKind::abbreviation, false},
        {"BOS01", NameKind::series_id, true},
        {"BOS001", NameKind::series_id, true},
        {"BOS0001", NameKind::series_id, false},
        {"A", NameKind::letter, true},
        {"AB", NameKind::letter, false},
        {"", NameKind::letter, false},
    };
    for (const Case& c : cases) EXPECT_EQ(valid_name(c.text, c.kind), c.valid) << '"' << c.text << '"';
    // The explicit length keeps the zero byte inside the string. Built from the literal alone it
    // would end at "A", a valid name, and the check would test nothing. The table's plain char
    // pointers can't carry this case.
    EXPECT_FALSE(valid_name(std::string("A\0B", 3)));
}

// Makes a series whose league and team names are valid, so that only the identifier and the letter
// vary between tests.
SERIES series_with(const char* id, const char* letter) {
    SERIES s;
    std::strcpy(s.home_league, "SAMPLE");
    std::strcpy(s.home_team, "BOS");
    std::strcpy(s.road_league, "SAMPLE");
    std::strcpy(s.road_team, "NY");
    // Copies the characters without a terminator, so the text's end relies on the zeros a new
    // SERIES holds. The arguments must fit their fields, as nothing here checks the length.
    std::memcpy(s.series_id, id, std::strlen(id));
    std::memcpy(s.game_letter, letter, std::strlen(letter));
    return s;
}

TEST(ProgramTable, ForCwdAndRoot) {
    const SERIES s = series_with("BOS01", "A");
    // The root is tried beside an ordinary directory because it is where a joined path most easily
    // gets a doubled or a missing backslash. The expectations are the same for both: the directory
    // text, one backslash, the file name.
    for (const char* dir : {"/a/b", "/"}) {
        const std::string c = platform::dos_cwd_from(dir).value();
        const PROGPATHS t = make_program_table(c, &s);
        // The .STG file takes the series identifier alone, while the .PBP file below adds the game
        // letter to it, BOS01 + A.
        EXPECT_EQ(t.path[PROG_STG], c + "\\BOS01.STG");
        EXPECT_EQ(t.path[PROG_PICKWELL], c + "\\pickwell.exe");
        EXPECT_EQ(t.path[PROG_GXFILEVW], c + "\\gxfilevw.exe");
        EXPECT_EQ(t.path[PROG_GXV30], c + "\\gxv30.exe");
        EXPECT_EQ(t.path[PROG_KELVANE], c + "\\kelvane.exe");
        // The unset entry stays empty and does not become the directory with a bare backslash.
        EXPECT_EQ(t.path[PROG_UNSET], "");
        EXPECT_EQ(t.path[PROG_OSTRAND], c + "\\ostrand.exe");
        EXPECT_EQ(t.path[PROG_PBP], c + "\\BOS01A.PBP");
        EXPECT_EQ(t.path[PROG_GXOPTS], c + "\\gxopts.exe");
        EXPECT_EQ(t.path[PROG_LEDGIN], c + "\\ledgin.exe");
        EXPECT_EQ(t.path[PROG_CADDEL], c + "\\caddel.exe");
        EXPECT_EQ(t.path[PROG_GXSCHED], c + "\\gxsched.exe");
    }
}

// With no series the two series files get an empty base name, so only the extension follows the
// backslash. The table is still built.
TEST(ProgramTable, WithoutOrWithBadSeries) {
    const PROGPATHS before = make_program_table("\\a", nullptr);
    EXPECT_EQ(before.path[PROG_STG], "\\a\\.STG");
    EXPECT_EQ(before.path[PROG_PBP], "\\a\\.PBP");
    // An identifier or letter that fails the name check is treated as empty, so the result equals
    // that of a null series and "..\\X" never reaches a path.
    const SERIES bad = series_with("..\\X", "/");
    const PROGPATHS t = make_program_table("\\a", &bad);
    EXPECT_EQ(t.path[PROG_STG], "\\a\\.STG");
    EXPECT_EQ(t.path[PROG_PBP], "\\a\\.PBP");
}

// The entries carry their dot, so callers append them straight to a base name. Text is compared
// because the entries are C strings, whose addresses prove nothing.
TEST(Extensions, Table) {
    EXPECT_STREQ(file_extensions[EXT_DAT], ".DAT");
    EXPECT_STREQ(file_extensions[EXT_LGL], ".LGL");
    EXPECT_STREQ(file_extensions[EXT_KEY], ".KEY");
    EXPECT_STREQ(file_extensions[EXT_MEX], ".MEX");
}

TEST(LeaguePaths, ForCwdAndRoot) {
    for (const char* dir : {"/a/b", "/"}) {
        const std::string c = platform::dos_cwd_from(dir).value();
        const std::string& cwd = c;
        LEAGUEPATHS lp;
        // The name is the input; build_league_paths fills in the other members from it and leaves
        // it unchanged.
        lp.name = "SAMPLE";
        ASSERT_TRUE(build_league_paths(cwd, lp));
        EXPECT_EQ(lp.name, "SAMPLE");
        EXPECT_EQ(lp.dir, c + "\\SAMPLE");
        // The .LG file lies beside the league's directory, while the index, options and the three
        // subdirectories lie inside it.
        EXPECT_EQ(lp.lg, c + "\\SAMPLE.LG");
        EXPECT_EQ(lp.idx, c + "\\SAMPLE\\SAMPLE.IDX");
        EXPECT_EQ(lp.opt, c + "\\SAMPLE\\BASEBALL.OPT");
        EXPECT_EQ(lp.teams, c + "\\SAMPLE\\teams");
        EXPECT_EQ(lp.lineups, c + "\\SAMPLE\\lineups");
        EXPECT_EQ(lp.stats, c + "\\SAMPLE\\stats");

        TEAMPATHS tp;
        tp.abbr = "BOS";
        // Team paths grow out of the league's, so build_league_paths has to succeed first; hence
        // the ASSERT above.
        ASSERT_TRUE(build_team_paths(lp, tp));
        EXPECT_EQ(tp.tm, c + "\\SAMPLE\\teams\\BOS.TM");
        EXPECT_EQ(tp.idx, c + "\\SAMPLE\\teams\\BOS.IDX");
        EXPECT_EQ(tp.opt, c + "\\SAMPLE\\teams\\BOS.OPT");
        EXPECT_EQ(tp.dir, c + "\\SAMPLE\\teams\\BOS");

        EXPECT_EQ(series_stats_path(lp, "BOS01"), c + "\\SAMPLE\\stats\\BOS01.STS");
        EXPECT_EQ(make_players_path(cwd), c + "\\players");
        // This one takes the players directory, not the current directory, so the two calls are
        // chained.
        EXPECT_EQ(league_data_path(make_players_path(cwd), "SAMPLE"), c + "\\players\\SAMPLE.DAT");
    }
}

TEST(LeaguePaths, RefusedNamesGetNoPath) {
    LEAGUEPATHS lp;
    lp.name = "SAMPLE";
    // Filled with good paths first, so the empty members checked below prove that a refusal clears
    // them. Stale paths would point at the previous league under a new name.
    ASSERT_TRUE(build_league_paths("\\a", lp));
    lp.name = "..\\X";
    EXPECT_FALSE(build_league_paths("\\a", lp));
    EXPECT_EQ(lp.dir, "");
    EXPECT_EQ(lp.lg, "");
    EXPECT_EQ(lp.teams, "");
    EXPECT_EQ(lp.stats, "");

    TEAMPATHS tp;
    tp.abbr = "BOS";
    EXPECT_FALSE(build_team_paths(lp, tp));  // the league has no paths
    EXPECT_EQ(tp.tm, "");
    EXPECT_EQ(series_stats_path(lp, "BOS01"), "");

    // The league is made valid again, so each refusal in the loop is due to the abbreviation
    // alone. BOST fails by length, one over the limit of 3.
    lp.name = "SAMPLE";
    ASSERT_TRUE(build_league_paths("\\a", lp));
    for (const char* abbr : {"", "B.S", "BOST", "..", "\\"}) {
        tp.abbr = abbr;
        EXPECT_FALSE(build_team_paths(lp, tp)) << abbr;
        EXPECT_EQ(tp.idx, "");
    }
    // The league is good here, so the empty result comes from the identifier: neither an empty one
    // nor one that climbs directories gives a path.
    EXPECT_EQ(series_stats_path(lp, ""), "");
    EXPECT_EQ(series_stats_path(lp, "..\\..\\X"), "");
    // The league name is checked here as well, since this function works without a LEAGUEPATHS
    // that has already passed the check.
    EXPECT_EQ(league_data_path("\\a\\players", "A.B"), "");
}

}  // namespace
