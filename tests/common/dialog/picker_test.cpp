// The file and team pickers, driven by key scripts in a child, and the
// small routines beside them.

#include "common/dialog/picker.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/dialog/field.h"
#include "common/dialog/help.h"
#include "common/input/keys.h"
#include "common/records/league.h"
#include "support/keys_script.h"
#include "support/dos_scratch.h"

namespace {

using namespace std::string_literals;
using gxtest::frame_inside;
using gxtest::frame_top;
using gxtest::Screen;

const std::string kUp = "\0H"s, kDown = "\0P"s, kLeft = "\0K"s, kRight = "\0M"s, kPgUp = "\0I"s,
                  kPgDn = "\0Q"s, kIns = "\0R"s, kF10 = "\0D"s, kEnter = "\r", kEsc = "\x1B";

// The attribute is compared as a whole, so a cell that is bright on another background does not
// count as highlighted.
constexpr int kHigh = 0x0F;

std::string times(int n, const std::string& keys) {
    std::string out;
    for (int i = 0; i < n; ++i) out += keys;
    return out;
}

// "[name]" or "null", then the last exit key.
std::string picked(const std::unique_ptr<char[]>& owned) {
    // A null pointer and an empty name are different answers: Enter on an empty list gives "[] 0",
    // leaving with Esc gives "null 152".
    return (owned ? "[" + std::string(owned.get()) + "]" : "null"s) + " " + std::to_string(last_exit_key);
}

gxtest::Run run_pick(const std::string& dir, const std::string& pattern, const std::string& keys) {
    return gxtest::run_script(keys, [&dir, &pattern] {
        // The hook stores one screen for each key read, before the key acts. So screens[0] is the
        // picker as it opens, screens[n] is the state after n keys, and the number of screens
        // equals the number of keys read.
        set_key_hook(gxtest::snapshot_hook);
        // The zero is a marker: a 0 in the result shows that the pick left the exit key untouched.
        last_exit_key = 0;
        return picked(pick_file(dir, pattern));
    });
}

// The picker's page as shown: the text of its 14 rows, trailing blanks cut,
// empty rows at the end dropped.
std::vector<std::string> page(const Screen& s) {
    std::vector<std::string> rows;
    for (int y = 5; y < 5 + 14; ++y) {
        std::string text = s.text(20, y, 40);
        // For a row of blanks find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole
        // text is erased. Without that wrap an empty row would need a case of its own.
        text.erase(text.find_last_not_of(' ') + 1);
        rows.push_back(text);
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

// The highlighted row of the page (0-based), or -1.
int highlight(const Screen& s) {
    // Only the first cell of each row is looked at, and the first match wins. A second highlighted
    // row would go unnoticed here.
    for (int y = 5; y < 5 + 14; ++y)
        if (s.attr_at(20, y) == kHigh) return y - 5;
    return -1;
}

std::vector<std::string> numbered(const char* prefix, int first, int last, const char* ext = "") {
    std::vector<std::string> names;
    char name[16];
    for (int i = first; i <= last; ++i) {
        std::snprintf(name, sizeof name, "%s%02d%s", prefix, i, ext);
        names.push_back(name);
    }
    return names;
}

// Each test gets a new fixture object and with it a scratch directory of its own, so files put by
// one test are not listed in another.
class FilePicker : public ::testing::Test {
protected:
    void put_all(const std::vector<std::string>& names) {
        for (const std::string& n : names) dir.put(n, "x");
    }
    gxtest::DosScratch dir;
};

TEST_F(FilePicker, NoMatchShowsOneEmptyRow) {
    dir.put("OTHER.TXT", "x");
    auto run = run_pick(dir.dos(), "*.LNP", kEnter);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    // Enter on an empty list still counts as a choice and gives an empty name, not the null
    // pointer of Esc. A caller has to test for both.
    EXPECT_EQ(run.result, "[] 0") << "an empty name, no exit key";
    ASSERT_EQ(run.screens.size(), 1u);
    EXPECT_EQ(run.screens[0].row(4), frame_top(20, 40));
    // Rows 5 to 19 are the whole inside of the frame: the 14 rows of a page and one more below
    // them.
    for (int y = 5; y <= 19; ++y) EXPECT_EQ(run.screens[0].row(y), frame_inside(20, 40, "")) << y;
}

TEST_F(FilePicker, TwentyNamesPageDown) {
    put_all(numbered("NAME", 1, 20, ".LNP"));
    // Sixteen keys give sixteen screens. Thirteen times Down reaches NAME14 on the bottom row. The
    // next Down needs a new page, but a page starting at NAME15 would hold only six names, so the
    // last full page, 7 to 20, is shown with its top row highlighted. The highlight thus moves
    // from name 14 to name 7.
    auto run = run_pick(dir.dos(), "*.LNP", times(14, kDown) + kPgDn + kEnter);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.result, "[NAME20] 0");
    ASSERT_EQ(run.screens.size(), 16u);
    EXPECT_EQ(page(run.screens[0]), numbered("NAME", 1, 14));
    EXPECT_EQ(highlight(run.screens[0]), 0);
    EXPECT_EQ(page(run.screens[13]), numbered("NAME", 1, 14));
    EXPECT_EQ(highlight(run.screens[13]), 13);
    EXPECT_EQ(page(run.screens[14]), numbered("NAME", 7, 20)) << "Down past row 14: the last 14 names";
    EXPECT_EQ(highlight(run.screens[14]), 0) << "on name 7";
    EXPECT_EQ(page(run.screens[15]), numbered("NAME", 7, 20));
    EXPECT_EQ(highlight(run.screens[15]), 13) << "PgDn on the last page: name 20";
}

TEST_F(FilePicker, Navigation) {
    struct Case {
        const char* what;
        std::vector<std::string> names;
        std::string keys;
        std::string result;
    };
    // Five names fit on one page, so these cases move the highlight without paging; the lists of
    // twenty need a second page.
    const auto five = std::vector<std::string>{"A.LNP", "B.LNP", "C.LNP", "D.LNP", "E.LNP"};
    const auto twenty = numbered("NAME", 1, 20, ".LNP");
    // The sorted list is A01 to A10 and then M01 to M10, so M01 is the eleventh name and the first
    // page ends with M04.
    auto halves = numbered("A", 1, 10, ".LNP");
    for (const std::string& n : numbered("M", 1, 10, ".LNP")) halves.push_back(n);
    // Down and PgDn in the long list turn to names 7 to 20 with the highlight still on the second
    // row, which gives NAME08. After "M", M01 stands on the top row, so Up turns to the page
    // before, names 1 to 14, and lands on its bottom row, M04. A key that begins no name goes to
    // the last name.
    const Case cases[] = {
        {"short: Down stops at the last", five, times(9, kDown) + kEnter, "[E]"},
        {"short: Up stays on the first", five, kDown + kUp + kUp + kEnter, "[A]"},
        {"short: PgDn to the last", five, kPgDn + kEnter, "[E]"},
        {"short: PgUp to the first", five, kPgDn + kPgUp + kEnter, "[A]"},
        {"short: a letter", five, "c" + kEnter, "[C]"},
        {"short: a letter no name begins with", five, "x" + kEnter, "[E]"},
        {"short: any other key as a letter", five, "\t" + kEnter, "[E]"},
        {"long: Up on the first page stays", twenty, kUp + kEnter, "[NAME01]"},
        {"long: PgDn keeps the row", twenty, kDown + kPgDn + kEnter, "[NAME08]"},
        {"long: PgDn twice reaches the last", twenty, kPgDn + kPgDn + kEnter, "[NAME20]"},
        {"long: Down at the last name stays", twenty, kPgDn + kPgDn + kDown + kEnter, "[NAME20]"},
        {"long: PgUp keeps the row", twenty, kDown + kPgDn + kPgUp + kEnter, "[NAME02]"},
        {"long: Up above a later page", twenty, times(14, kDown) + kUp + kEnter, "[NAME14]"},
        {"long: a letter no name begins with", twenty, "q" + kEnter, "[NAME20]"},
        {"long: a letter pages to its name", halves, "m" + kDown + kEnter, "[M02]"},
        {"long: Up from a letter's page", halves, "M" + kUp + kEnter, "[M04]"},
    };
    for (const Case& c : cases) {
        // Each case fills a directory of its own. In the fixture's directory the names of earlier
        // cases would stay and lengthen the later lists.
        gxtest::DosScratch here;
        for (const std::string& n : c.names) here.put(n, "x");
        auto run = run_pick(here.dos(), "*.LNP", c.keys);
        ASSERT_EQ(run.exit_code, 0) << c.what << run.err;
        EXPECT_EQ(run.result, c.result + " 0") << c.what;
    }
}

TEST_F(FilePicker, LetterPageStartsWithItsName) {
    put_all(numbered("NAME", 1, 20, ".LNP"));
    // MAIN sorts before NAME01 and makes 21 names. Without it the first page would already start
    // with NAME01, and the test could not see the letter move the page.
    dir.put("MAIN.LNP", "x");
    auto run = run_pick(dir.dos(), "*.LNP", "n" + kEnter);
    ASSERT_EQ(run.screens.size(), 2u);
    EXPECT_EQ(run.result, "[NAME01] 0");
    const std::vector<std::string> expected = numbered("NAME", 1, 14);
    EXPECT_EQ(page(run.screens[1]), expected);
    EXPECT_EQ(highlight(run.screens[1]), 0);
}

TEST_F(FilePicker, LeavingWithoutAName) {
    put_all({"BOS.LNP", "NYY.LNP"});
    // F10 leaves the same exit key as Esc, 152, so the two ways out look alike to the caller. The
    // third script shows that moving the highlight first changes nothing.
    for (const std::string& keys : {kEsc, kF10, kDown + kEsc}) {
        auto run = run_pick(dir.dos(), "*.LNP", keys);
        ASSERT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(run.result, "null 152") << "Esc is the last exit key";
    }
}

TEST_F(FilePicker, ListedNamesAndExtensions) {
    // The last four names match a pattern below but are not listed: a base with @, a base of
    // eleven letters, a name that starts with a dot and an extension of four letters.
    put_all({"BOS.LNP", "NYY.LNP", "README.TXT", "lower.lnp", "A@B.LNP", "TOOLONGNAME.LNP", ".HID.LNP", "X.LNPS"});
    // A directory whose name fits *.LNP must stay out of the list as well.
    std::filesystem::create_directory(dir.path() / "DIR.LNP");
    struct Case {
        std::string pattern;
        std::vector<std::string> shown;
        std::string first;
    };
    // Patterns match in either case, while names are shown as they stand on disk. Capitals sort
    // before small letters, so lower comes last. Every pattern here but "*.*" cuts the extension,
    // even "R*.*", and the returned name is cut in the same way.
    const Case cases[] = {
        {"*.*", {"BOS.LNP", "NYY.LNP", "README.TXT", "lower.lnp"}, "[BOS.LNP]"},
        {"*.LNP", {"BOS", "NYY", "lower"}, "[BOS]"},
        {"*.lnp", {"BOS", "NYY", "lower"}, "[BOS]"},
        {"R*.*", {"README"}, "[README]"},  // only "*.*" itself keeps them
    };
    for (const Case& c : cases) {
        auto run = run_pick(dir.dos(), c.pattern, kEnter);
        ASSERT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(run.result, c.first + " 0") << c.pattern;
        ASSERT_EQ(run.screens.size(), 1u);
        EXPECT_EQ(page(run.screens[0]), c.shown) << c.pattern;
    }
}

TEST_F(FilePicker, InsTypesOverTheFirstName) {
    put_all({"BOS.LNP", "NYY.LNP"});
    struct Case {
        std::string keys;
        std::string result;
    };
    // Ins edits the first name, whichever one is highlighted: after Down the text is still BOS,
    // not NYY. Typing at once replaces the text, while End first (\0O) keeps it and gives BOS2.
    // Enter in the editor leaves exit key 136, where Enter in the list leaves 0. Esc in the editor
    // still returns the typed text, here X, so only the exit key 152 tells that it was left that
    // way.
    const Case cases[] = {
        {kIns + "NEW" + kEnter, "[NEW] 136"},
        {kIns + kEnter, "[BOS] 136"},
        {kDown + kIns + "\0O"s + "2" + kEnter, "[BOS2] 136"},
        {kIns + "X" + kEsc, "[X] 152"},
    };
    for (const Case& c : cases) {
        auto run = run_pick(dir.dos(), "*.LNP", c.keys);
        ASSERT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(run.result, c.result);
    }
    auto run = run_pick(dir.dos(), "*.LNP", kDown + kIns + kEnter);
    ASSERT_EQ(run.screens.size(), 3u);
    // The keys are Down, Ins and Enter, so the third screen is taken while the editor waits for
    // Enter, with both boxes still open.
    const Screen& editing = run.screens[2];
    EXPECT_EQ(highlight(editing), 0) << "the highlight went to the first name";
    EXPECT_EQ(editing.text(29, 19, 21), "Type the abbreviation");
    // \xC9 is the upper left corner of a double frame in the DOS character set. The corner proves
    // where the box with the prompt starts.
    EXPECT_EQ(editing.text(27, 18, 1), "\xC9");
    EXPECT_EQ(editing.text(32, 21, 1), "\xC9") << "the editor's box";
}

TEST_F(FilePicker, HelpContextWhilePicking) {
    dir.put("BOS.LNP", "x");
    auto run = gxtest::run_script(kEnter, [this] {
        set_key_hook(gxtest::context_hook);
        // The value 5 stands for the caller's context. The hook notes the context during the key
        // read, 31, and the text after it shows that the picker put 5 back before it returned.
        help_context = 5;
        std::unique_ptr<char[]> name(pick_file(dir.dos(), "*.LNP"));
        return std::to_string(gxtest::context_seen) + " " + std::to_string(help_context);
    });
    EXPECT_EQ(run.result, "31 5");
}

TEST_F(FilePicker, FirstFileAndExistence) {
    put_all({"A@B.MGR", "BOS.MGR", "CAL.MGR"});
    std::filesystem::create_directory(dir.path() / "SUB");
    EXPECT_EQ(find_first_file(dir.dos(), "*.MGR"), "BOS.MGR") << "a name with a refused base is not listed";
    EXPECT_EQ(find_first_file(dir.dos(), "*.ROT"), "");

    struct Case {
        std::string path;
        int exists;
    };
    // The name is found in either case, and a directory does not count as a file.
    const Case cases[] = {{dir.dos("BOS.MGR"), 1}, {dir.dos("bos.mgr"), 1}, {dir.dos("SUB"), 0}, {dir.dos("NONE.MGR"), 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(file_exists(c.path), c.exists) << c.path;
        // The string and the pointer form must agree, so each path goes through both.
        EXPECT_EQ(file_exists(c.path.c_str()), c.exists) << c.path;
    }
    // The cast picks the pointer form, which answers 0 for null instead of reading through it.
    EXPECT_EQ(file_exists(static_cast<const char*>(nullptr)), 0);
}

TEST(AskAbbreviation, EditsAnEmptyText) {
    auto run = gxtest::run_script("bos" + kEnter, [] {
        set_key_hook(gxtest::snapshot_hook);
        return ask_abbreviation();
    });
    ASSERT_EQ(run.exit_code, 0) << run.err;
    // The text comes back as typed: small letters are not raised, so a caller that needs capitals
    // has to see to that.
    EXPECT_EQ(run.result, "bos");
    ASSERT_FALSE(run.screens.empty());
    // The first screen is taken before the b is handled and so shows the box while it is still
    // empty.
    EXPECT_EQ(run.screens[0].row(20), frame_top(34, 13));
    EXPECT_EQ(run.screens[0].row(21), frame_inside(34, 13, ""));
}

TEST(CenterText, Cases) {
    struct Case {
        std::string text;
        int width;
        std::string expected;
    };
    const std::string long_text(200, 'x');
    // Odd space is rounded down: widths 8 and 9 both put two blanks before ABC, and the third
    // comes with width 10. A text wider than the field gets no blanks and is not cut to the width.
    // Blanks and text together stop at 127 characters, so AB in a width of 300 leaves nothing but
    // blanks.
    const Case cases[] = {
        {"ABC", 8, "  ABC"},
        {"ABC", 9, "  ABC"},
        {"ABC", 10, "   ABC"},
        {"ABC", 4, "ABC"},
        {"ABC", 3, "ABC"},
        {"ABCDE", 3, "ABCDE"},
        {"", 5, "  "},
        {long_text, 10, long_text.substr(0, 127)},
        {"AB", 300, std::string(127, ' ')},
    };
    for (const Case& c : cases) EXPECT_EQ(center_text(c.text.c_str(), c.width), c.expected) << c.text.size() << "/" << c.width;
    const char* buffer = center_text("ABC", 8);
    // Both sides are character pointers, so this compares addresses, not texts. The second call
    // overwrites the first result; a caller that needs both has to copy the first.
    EXPECT_EQ(buffer, center_text("X", 2)) << "one static buffer";
    // The buffer now holds X, and the blank and the letters of the earlier "  ABC" are gone too:
    // the routine clears what lies behind the new text.
    for (int i = 1; i < 8; ++i) EXPECT_EQ(buffer[i], '\0') << "zeros after the text";
}

// Two divisions of three teams.
LEAGUE two_divisions() {
    LEAGUE league;
    league.division_count = 2;
    league.teams_per_division = 3;
    std::strcpy(league.division_names[0], "EAST");
    std::strcpy(league.division_names[1], "WEST");
    // TO has two letters, so the grid test can see that a short abbreviation is padded and the
    // next column stays in line.
    const char* teams[2][3] = {{"BOS", "NYY", "TO"}, {"OAK", "SEA", "TEX"}};
    for (int d = 0; d < 2; ++d)
        for (int t = 0; t < 3; ++t) std::strcpy(league.abbreviations[d][t], teams[d][t]);
    return league;
}

gxtest::Run run_team(const LEAGUE& league, int division, int team, const std::string& keys) {
    return gxtest::run_script(keys, [&league, division, team] {
        set_key_hook(gxtest::snapshot_hook);
        // The brackets make an empty answer visible as "[]".
        return "[" + pick_team_at(league, division, team) + "]";
    });
}

TEST(TeamPicker, Grid) {
    auto run = run_team(two_divisions(), 0, 0, kEnter);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.result, "[BOS]");
    ASSERT_EQ(run.screens.size(), 1u);
    const Screen& s = run.screens[0];
    EXPECT_EQ(s.row(4), frame_top(30, 20)) << "20 wide at column 30";
    // Each division takes nine columns. EAST starts at offset 5 and WEST at 14; the teams below
    // them start at offsets 1 and 10.
    EXPECT_EQ(s.row(5), frame_inside(30, 20, "     EAST     WEST"));
    EXPECT_EQ(s.row(6), frame_inside(30, 20, ""));
    EXPECT_EQ(s.row(7), frame_inside(30, 20, " BOS      OAK"));
    EXPECT_EQ(s.row(8), frame_inside(30, 20, " NYY      SEA"));
    EXPECT_EQ(s.row(9), frame_inside(30, 20, " TO       TEX"));
    EXPECT_EQ(s.row(10), frame_inside(30, 20, ""));
    EXPECT_EQ(s.row(11), gxtest::frame_bottom(30, 20));
    // The window starts at column 30 and the abbreviation one column further in, so the highlight
    // is looked for at 31.
    EXPECT_EQ(s.attr_at(31, 7), kHigh);
    EXPECT_NE(s.attr_at(31, 8), kHigh);
}

TEST(TeamPicker, WindowBySize) {
    struct Case {
        int divisions;
        int column;
        int width;
    };
    // The width is nine columns for each division plus two: 11, 20 and 74. The window is centred
    // on 80 columns with the half dropped, so (80 - 11) / 2 gives column 34.
    for (const Case& c : {Case{1, 34, 11}, Case{2, 30, 20}, Case{8, 3, 74}}) {
        LEAGUE league = two_divisions();
        league.division_count = static_cast<std::uint8_t>(c.divisions);
        auto run = run_team(league, 0, 0, kEnter);
        ASSERT_EQ(run.screens.size(), 1u);
        EXPECT_EQ(run.screens[0].row(4), frame_top(c.column, c.width)) << c.divisions;
    }
}

TEST(TeamPicker, Navigation) {
    struct Case {
        int division;
        int team;
        std::string keys;
        std::string result;
    };
    // Up and Down wrap within a division, Left and Right wrap across the divisions and keep the
    // row. From NYY, Right twice goes to SEA and back to NYY. Esc, F10 and letters do nothing, so
    // Enter is what ends this picker. A start outside the league, above or below the range, falls
    // back to the first team.
    const Case cases[] = {
        {0, 0, kUp + kEnter, "[TO]"},
        {0, 2, kDown + kEnter, "[BOS]"},
        {0, 0, kDown + kDown + kEnter, "[TO]"},
        {0, 1, kPgDn + kEnter, "[TO]"},
        {0, 1, kPgUp + kEnter, "[BOS]"},
        {0, 1, kRight + kEnter, "[SEA]"},
        {0, 1, kRight + kRight + kEnter, "[NYY]"},
        {0, 2, kLeft + kEnter, "[TEX]"},
        {1, 2, kEnter, "[TEX]"},
        {0, 0, kEsc + kF10 + "x" + kEnter, "[BOS]"},
        {5, 7, kEnter, "[BOS]"},
        {-1, -1, kEnter, "[BOS]"},
    };
    for (const Case& c : cases) {
        auto run = run_team(two_divisions(), c.division, c.team, c.keys);
        ASSERT_EQ(run.exit_code, 0) << run.err;
        // The scripts hold unprintable bytes, so a failure message gives the script's length
        // instead.
        EXPECT_EQ(run.result, c.result) << c.division << "," << c.team << " " << c.keys.size();
    }
}

// Slots without a team: WEST holds two teams, its last slot is empty.
LEAGUE short_west() {
    LEAGUE league = two_divisions();
    // An empty string marks a slot without a team. The number of teams per division stays 3, so
    // the picker has to look at the slot itself.
    league.abbreviations[1][2][0] = '\0';
    return league;
}

TEST(TeamPicker, PassesEmptySlots) {
    auto grid = run_team(short_west(), 0, 0, kEnter);
    ASSERT_EQ(grid.screens.size(), 1u);
    EXPECT_EQ(grid.screens[0].row(9), frame_inside(30, 20, " TO")) << "an empty slot shows blank";

    LEAGUE no_west = short_west();
    // WEST keeps its name and its place in the division count but has no team left, which is not
    // the same as a league with one division.
    for (int t = 0; t < 3; ++t) no_west.abbreviations[1][t][0] = '\0';
    struct Case {
        const char* name;
        // The cases refer to the leagues instead of copying them, so both leagues are named locals
        // that outlive the loop.
        const LEAGUE& league;
        int division;
        int team;
        std::string keys;
        std::string result;
    };
    const LEAGUE west = short_west();
    // The way onto an empty slot decides where the highlight ends. From TO, Right meets WEST's
    // empty third slot and takes the team above, SEA, while a start on that same slot goes to OAK
    // at the top. When WEST has no team, Right from NYY passes it and comes back to NYY, but a
    // start there goes to BOS and not to NYY on the same row.
    const Case cases[] = {
        {"start on an empty slot", west, 1, 2, kEnter, "[OAK]"},
        {"down past it", west, 1, 1, kDown + kEnter, "[OAK]"},
        {"up past it", west, 1, 0, kUp + kEnter, "[SEA]"},
        {"last of the column", west, 1, 0, kPgDn + kEnter, "[SEA]"},
        {"right onto it: the team above", west, 0, 2, kRight + kEnter, "[SEA]"},
        {"left onto it, wrapping", west, 0, 2, kLeft + kEnter, "[SEA]"},
        {"same row when it holds a team", west, 0, 1, kRight + kEnter, "[SEA]"},
        {"a division without teams is passed", no_west, 0, 1, kRight + kEnter, "[NYY]"},
        {"start in a division without teams", no_west, 1, 1, kEnter, "[BOS]"},
    };
    for (const Case& c : cases) {
        auto run = run_team(c.league, c.division, c.team, c.keys);
        ASSERT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(run.result, c.result) << c.name;
    }

    // The counts still say two divisions of three teams, so here the picker must find by searching
    // the slots that there is nothing to choose.
    LEAGUE none = no_west;
    for (int t = 0; t < 3; ++t) none.abbreviations[0][t][0] = '\0';
    auto run = run_team(none, 0, 0, "");
    EXPECT_EQ(run.exit_code, 0) << "no key read " << run.err;
    EXPECT_EQ(run.result, "[]");
    EXPECT_TRUE(run.screens.empty());
}

TEST(TeamPicker, NoTeamsReturnsAtOnce) {
    struct Case {
        int divisions;
        int teams;
    };
    // Eight divisions are still drawn in the window test above; nine are refused like none, and 13
    // teams likewise. The answer is then empty, with no window waiting for a key.
    for (const Case& c : {Case{0, 3}, Case{2, 0}, Case{9, 3}, Case{2, 13}}) {
        LEAGUE league = two_divisions();
        league.division_count = static_cast<std::uint8_t>(c.divisions);
        league.teams_per_division = static_cast<std::uint8_t>(c.teams);
        auto run = run_team(league, 0, 0, "");
        EXPECT_EQ(run.exit_code, 0) << "no key read " << run.err;
        EXPECT_EQ(run.result, "[]");
        EXPECT_TRUE(run.screens.empty());
    }
}

TEST(TeamPicker, KeepsTheHelpContext) {
    auto run = gxtest::run_script(kEnter, [] {
        set_key_hook(gxtest::context_hook);
        // Unlike the file picker, which shows its own context while it waits, this one keeps the
        // caller's: 7 during the key read and 7 afterwards. Without a given start it begins on the
        // first team.
        help_context = 7;
        const std::string chosen = pick_team(two_divisions());
        return std::to_string(gxtest::context_seen) + " " + std::to_string(help_context) + " " + chosen;
    });
    EXPECT_EQ(run.result, "7 7 BOS");
}

}  // namespace
