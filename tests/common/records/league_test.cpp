// League information file and team file: reading, refusals and the
// writers' texts.

#include "common/records/league.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace std::string_literals;

// Two divisions of three teams, roster 25 and active 25.
std::string league_bytes(const std::string& header, std::string counts = "\x02\x03\x19\x19"s) {
    // After the two name lines nothing separates the fields: four count bytes, then for each
    // division a name of 8 bytes and 3 bytes per team. Shorter entries are filled up with blanks
    // or zeros. Callers that change the team counts get a body that no longer matches, which suits
    // only cases refused at the counts.
    return header + counts + "East    " + "BOSNY TOR" + "West\0\0\0\0"s + "SEAOAKLA ";
}

TEST(LeagueFile, ReadsWellFormedFile) {
    for (const char* header : {"SAMPLE\r\nSample League\r\n", "SAMPLE\nSample League\n"}) {
        LEAGUE lg;
        const LEAGUE_READ r = parse_league_file(league_bytes(header), lg);
        ASSERT_EQ(r.refusal, LeagueRefusal::none) << header;
        EXPECT_STREQ(lg.short_name, "SAMPLE");
        EXPECT_STREQ(lg.long_name, "Sample League");
        EXPECT_EQ(lg.division_count, 2);
        EXPECT_EQ(lg.teams_per_division, 3);
        EXPECT_EQ(lg.roster_size, 25);
        EXPECT_EQ(lg.active_roster_size, 25);
        // Division names keep their trailing blanks, while abbreviations lose theirs: "NY " is
        // stored as "NY". "West" ends at its first zero byte.
        EXPECT_STREQ(lg.division_names[0], "East    ");
        EXPECT_STREQ(lg.division_names[1], "West");
        EXPECT_STREQ(lg.abbreviations[0][0], "BOS");
        EXPECT_STREQ(lg.abbreviations[0][1], "NY");
        EXPECT_STREQ(lg.abbreviations[1][2], "LA");
        // The parser sees only the bytes, not where they came from, and leaves the file name
        // empty.
        EXPECT_STREQ(lg.file_name, "");
    }
}

// Short names of up to 8 characters read whole with either line end; longer
// lines keep their first 8 and 30 characters.
TEST(LeagueFile, NameLinesReadToTheirLineFeed) {
    struct Case {
        std::string header, short_name, long_name;
    } cases[] = {
        {"SIXCHR\r\nLong\r\n", "SIXCHR", "Long"},
        {"SEVENCH\nLong\n", "SEVENCH", "Long"},
        {"SEVENCH\r\nLong\r\n", "SEVENCH", "Long"},
        {"EIGHTCHR\r\nLong\r\n", "EIGHTCHR", "Long"},
        {"EIGHTCHR\nLong\n", "EIGHTCHR", "Long"},
        {"EIGHTCHRS\nLong\n", "EIGHTCHR", "Long"},
        {"A\n" + std::string(35, 'x') + "\r\n", "A", std::string(30, 'x')},
        {"A\n\n", "A", ""},
    };
    for (const Case& c : cases) {
        LEAGUE lg;
        ASSERT_EQ(parse_league_file(league_bytes(c.header), lg).refusal, LeagueRefusal::none) << c.header;
        EXPECT_EQ(lg.short_name, c.short_name);
        EXPECT_EQ(lg.long_name, c.long_name);
        // Shows that the rest of an overlong line was skipped. If the ninth character of EIGHTCHRS
        // were left over, it would be taken as the long name, and the 'L' of "Long" (76) as the
        // division count.
        EXPECT_EQ(lg.division_count, 2);
    }
}

TEST(LeagueFile, CountBytesAreRaw) {
    // A roster of 10 is a line feed byte; 13 a carriage return.
    LEAGUE lg;
    // The counts must be taken as bytes, not as text: line handling would stop at the 10 or drop
    // the 13.
    ASSERT_EQ(parse_league_file(league_bytes("L\nX\n", "\x02\x03\x0A\x0D"s), lg).refusal, LeagueRefusal::none);
    EXPECT_EQ(lg.roster_size, 10);
    EXPECT_EQ(lg.active_roster_size, 13);
}

TEST(LeagueFile, DivisionNameKeepsItsLineEnd) {
    LEAGUE lg;
    // The name field holds up to 8 bytes but ends early after a line feed, which it keeps.
    // "East\r\n" therefore takes 6 bytes, and the first abbreviation starts right behind it.
    const std::string bytes = "L\nX\n" + "\x01\x02\x19\x19"s + "East\r\n" + "NY BOS";
    ASSERT_EQ(parse_league_file(bytes, lg).refusal, LeagueRefusal::none);
    EXPECT_STREQ(lg.division_names[0], "East\r\n");
    EXPECT_STREQ(lg.abbreviations[0][0], "NY");
    EXPECT_STREQ(lg.abbreviations[0][1], "BOS");
    // The writer must not fill such a name up to 8 bytes, or every field after it would shift on
    // the next read.
    EXPECT_EQ(format_league_file(lg, false), bytes);
}

// Each abbreviation field: 3 bytes up to a zero, trailing blanks cleared;
// an empty one is a slot without a team.  Only a name that fails the check
// refuses the file.
TEST(LeagueFile, AbbreviationFields) {
    // Only trailing blanks go. Three blanks therefore end up empty and pass, while " NY" keeps its
    // leading blank and is refused.
    struct Case {
        std::string field;
        std::string stored;
        LeagueRefusal refusal;
    } cases[] = {
        {"NY ", "NY", LeagueRefusal::none},
        {"NY\0"s, "NY", LeagueRefusal::none},
        {"N\0\0"s, "N", LeagueRefusal::none},
        {"N \0"s, "N", LeagueRefusal::none},
        {"   ", "", LeagueRefusal::none},
        {"\0\0\0"s, "", LeagueRefusal::none},
        {"N?Y", "", LeagueRefusal::bad_abbreviation},
        {" NY", "", LeagueRefusal::bad_abbreviation},
    };
    for (const Case& c : cases) {
        LEAGUE lg;
        // The tested field comes first of two, so that finding "BOS" in the second shows the
        // reader moved on by exactly 3 bytes, wherever a zero stood.
        const std::string bytes = "S\nL\n" + "\x01\x02\x19\x19"s + "East    " + c.field + "BOS";
        const LEAGUE_READ r = parse_league_file(bytes, lg);
        EXPECT_EQ(r.refusal, c.refusal) << c.field;
        if (c.refusal != LeagueRefusal::none) continue;
        EXPECT_EQ(std::string(lg.abbreviations[0][0]), c.stored) << c.field;
        EXPECT_STREQ(lg.abbreviations[0][1], "BOS") << c.field;
    }
}

TEST(LeagueFile, RefusalsLeaveLeagueUnchanged) {
    const std::string good = league_bytes("SAMPLE\r\nSample\r\n");
    // The cause is a piece of text that the refusal line must contain. Characters unfit for
    // display are quoted as '?': the field "B\nS" ends at its line feed and appears as "B?".
    struct Case {
        const char* name;
        std::string bytes;
        LeagueRefusal refusal;
        const char* cause;
    } cases[] = {
        {"empty file", "", LeagueRefusal::ends_early, "ends early"},
        {"no long name line", "SAMPLE\r\nSample", LeagueRefusal::ends_early, "ends early"},
        {"counts cut", "SAMPLE\r\nSample\r\n\x02\x03", LeagueRefusal::ends_early, "ends early"},
        {"division name cut", good.substr(0, 28), LeagueRefusal::ends_early, "ends early"},
        {"abbreviation cut", good.substr(0, good.size() - 1), LeagueRefusal::ends_early, "ends early"},
        {"no divisions", league_bytes("S\nL\n", "\x00\x03\x19\x19"s), LeagueRefusal::bad_division_count,
         "0 divisions"},
        {"nine divisions", league_bytes("S\nL\n", "\x09\x03\x19\x19"s), LeagueRefusal::bad_division_count,
         "9 divisions"},
        {"no teams", league_bytes("S\nL\n", "\x02\x00\x19\x19"s), LeagueRefusal::bad_team_count, "0 teams"},
        {"13 teams", league_bytes("S\nL\n", "\x02\x0D\x19\x19"s), LeagueRefusal::bad_team_count, "13 teams"},
        {"roster 41", league_bytes("S\nL\n", "\x02\x03\x29\x19"s), LeagueRefusal::bad_roster_size,
         "roster size 41"},
        {"short name with a path", league_bytes("..\\X\nL\n"), LeagueRefusal::bad_short_name, "\"..\\X\""},
        {"empty short name", league_bytes("\r\nL\n"), LeagueRefusal::bad_short_name, "short name \"\""},
        {"abbreviation with a dot", "S\nL\n" + "\x01\x01\x19\x19"s + "East    " + "B.S",
         LeagueRefusal::bad_abbreviation, "abbreviation \"B.S\""},
        {"abbreviation cut by a line end", "S\nL\n" + "\x01\x01\x19\x19"s + "East    " + "B\nS",
         LeagueRefusal::bad_abbreviation, "abbreviation \"B?\""},
    };
    // Starts from a filled league rather than an empty one. Several cases fail only after the
    // names or counts have been read, and comparing all bytes shows that none of those early
    // values reached the caller's record.
    LEAGUE before;
    ASSERT_EQ(parse_league_file(league_bytes("OLD\nOld league\n"), before).refusal, LeagueRefusal::none);
    for (const Case& c : cases) {
        LEAGUE lg = before;
        const LEAGUE_READ r = parse_league_file(c.bytes, lg);
        EXPECT_EQ(r.refusal, c.refusal) << c.name;
        EXPECT_EQ(std::memcmp(&lg, &before, sizeof lg), 0) << c.name;
        const std::string line = league_refusal_line("\\a\\SAMPLE.LG", r);
        // Finding the prefix at position 0 means that the line starts with the file name and a
        // colon.
        EXPECT_EQ(line.rfind("\\a\\SAMPLE.LG: ", 0), 0u) << line;
        EXPECT_NE(line.find(c.cause), std::string::npos) << c.name << ": " << line;
    }
    EXPECT_STREQ(league_file_error, "**** E1 Error opening league info file ****");
}

TEST(LeagueFile, WriterRoundTrip) {
    for (bool crlf : {true, false}) {
        LEAGUE lg;
        std::strcpy(lg.short_name, "EIGHTCHR");
        std::strcpy(lg.long_name, "The Thirty Character League Nm");
        lg.division_count = 2;
        lg.teams_per_division = 3;
        // 10 is also the line feed byte. With CR LF line ends the writer may expand only the ends
        // of the two name lines, or this count would gain a byte 13 in front of it.
        lg.roster_size = 10;
        lg.active_roster_size = 9;
        std::strcpy(lg.division_names[0], "Eastern");
        // Fills all 8 name bytes, with no room for a zero in the file, whereas "Eastern" leaves
        // one byte over. strcpy would write a ninth byte, the ending zero.
        std::memcpy(lg.division_names[1], "Westside", 8);
        const char* abbr[2][3] = {{"BOS", "NY", "T"}, {"SEA", "OAK", ""}};  // one slot without a team
        for (int d = 0; d < 2; ++d)
            for (int t = 0; t < 3; ++t) std::strcpy(lg.abbreviations[d][t], abbr[d][t]);
        const std::string text = format_league_file(lg, crlf);
        EXPECT_EQ(text.substr(0, crlf ? 10 : 9), crlf ? "EIGHTCHR\r\n" : "EIGHTCHR\n");
        // The slot without a team is written as three zero bytes and so keeps its place in the
        // division.
        EXPECT_EQ(text.substr(text.size() - 6), "OAK\0\0\0"s);
        LEAGUE back;
        ASSERT_EQ(parse_league_file(text, back).refusal, LeagueRefusal::none);
        // Compares the whole record, including the bytes behind each text and the unused
        // divisions, which must match as well.
        EXPECT_EQ(std::memcmp(&back, &lg, sizeof lg), 0);
        EXPECT_EQ(format_league_file(back, crlf), text);
    }
}

// The name stops at the first dot, is cut to 8 characters and turned into capitals. An empty pick
// stays empty and is not an error.
TEST(LeaguePicker, NameFromPickedFile) {
    EXPECT_EQ(picked_league_name("sample.lg"), "SAMPLE");
    EXPECT_EQ(picked_league_name("LongLeagueName"), "LONGLEAG");
    EXPECT_EQ(picked_league_name("a.b.c"), "A");
    EXPECT_EQ(picked_league_name(""), "");
}

std::string team_text(const char* end) {
    const char* lines[15] = {"Riverton",      "Hal Brenner",     "line three", "line four",
                             "line five",     "line six",        "",           "Herons",
                             "Ashford Field", "the green wall",  "",           "the ivy",
                             "the pavilion",  "the short porch", "the deck"};
    std::string text;
    for (const char* l : lines) text += std::string(l) + end;
    return text;
}

TEST(TeamFile, RoundTripFromLfAndCrlf) {
    for (bool crlf : {false, true}) {
        const std::string text = team_text(crlf ? "\r\n" : "\n");
        TEAM team;
        parse_team_lines(split_text_lines(text), team);
        EXPECT_STREQ(team.city, "Riverton");
        EXPECT_STREQ(team.manager_file, "");
        EXPECT_STREQ(team.nickname, "Herons");
        EXPECT_STREQ(team.lf_bleachers, "");
        EXPECT_STREQ(team.rf_bleachers, "the deck");
        const std::string written = format_team_file(team, crlf);
        // Every line, the last and the empty ones included, gets the chosen line end, so the
        // written text equals the input byte for byte.
        EXPECT_EQ(written, text);
        TEAM back;
        parse_team_lines(split_text_lines(written), back);
        EXPECT_EQ(format_team_file(back, crlf), text);
    }
}

TEST(TeamFile, LongLinesCutAndLaterFieldsStay) {
    // Mixes both line ends in one text. City and manager are cut to 31 characters, while of two
    // equal lines of 20 line5 keeps all and line6 only 11: the limits belong to the field.
    std::string text = std::string(40, 'c') + "\n" + std::string(35, 'm') + "\r\n";
    for (int i = 3; i <= 6; ++i) text += std::string(20, static_cast<char>('0' + i)) + "\n";
    text += "MANAGER01.MGR\nHerons\nAshford Field";  // last line without a line end
    TEAM team;
    // Set beforehand because the text has only nine lines. Fields without a line must keep what
    // they held, so a caller who wants them empty has to clear them first.
    std::strcpy(team.lf_wall, "kept");
    parse_team_lines(split_text_lines(text), team);
    EXPECT_EQ(team.city, std::string(31, 'c'));
    EXPECT_EQ(team.manager, std::string(31, 'm'));
    EXPECT_EQ(team.line5, std::string(20, '5'));
    EXPECT_EQ(team.line6, std::string(11, '6'));
    EXPECT_STREQ(team.manager_file, "MANAGER01");
    EXPECT_STREQ(team.nickname, "Herons");
    EXPECT_STREQ(team.park, "Ashford Field");
    EXPECT_STREQ(team.lf_wall, "kept");  // no line for it
}

TEST(TeamFile, TextEndsAtCtrlZ) {
    // The Ctrl-Z byte ends the text, and what follows it is dropped without leaving an empty third
    // line.
    const std::vector<std::string> lines = split_text_lines("One\r\nTwo\n\x1AThree\n");
    EXPECT_EQ(lines, (std::vector<std::string>{"One", "Two"}));
    EXPECT_TRUE(split_text_lines("").empty());
    // A line feed ends a line instead of separating two, so "\n\n" is two empty lines, not three.
    EXPECT_EQ(split_text_lines("\n\n"), (std::vector<std::string>{"", ""}));
}

}  // namespace
