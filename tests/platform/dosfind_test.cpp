// The directory search: 8.3 names, pattern matching, what is listed and in
// which order.

#include "platform/dosfind.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/dos_scratch.h"

namespace {

using gxtest::DosScratch;
using gxtest::InDirectory;
using Names = std::vector<std::string>;

// A base of 1 to 8 characters, then at most one dot with an extension of 1 to 3; either case will
// do. "ABC." fails because nothing follows its dot.
TEST(DosFind, EightThreeNames) {
    struct Case {
        const char* name;
        bool valid;
    } cases[] = {
        {"ABCDEFGH.IJK", true}, {"bos.lnp", true},       {"README", true},     {"A$~!#%&-.X_", true},
        {"ABCDEFGHI.TM", false}, {"A.TEXT", false},      {".hidden", false},   {"A.B.C", false},
        {"ABC.", false},         {"has space.TM", false}, {"", false},          {"a+b.TM", false},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::is_8_3_name(c.name), c.valid) << c.name;
}

// Base and extension are matched apart. "*.*" therefore takes README, which has no extension,
// while "*" alone refuses A.B. A '?' may also stand for no character at the end of its part, so
// "A?.TM" takes A.TM. What follows a '*' within a part is ignored, so "B*S.LG" takes BX.LG.
TEST(DosFind, PatternMatching) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.LG", "X.LG", true},          {"*.LG", "x.lg", true},          {"*.LG", "X.LGL", false},
        {"*.LG", "X", false},            {"BOS*.lnp", "BOS1.LNP", true},  {"BOS*.lnp", "BOSTON.lnp", true},
        {"BOS*.lnp", "BO.lnp", false},   {"*.*", "README", true},         {"*.*", "A.B", true},
        {"*", "README", true},           {"*", "A.B", false},             {"A?.TM", "A.TM", true},
        {"A?.TM", "AB.TM", true},        {"A?.TM", "ABC.TM", false},      {"B*S.LG", "BX.LG", true},
        {"????????.???", "ABCDEFGH.IJK", true}, {"NYY.TM", "nyy.tm", true}, {"NYY.TM", "NYY.TMX", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::matches_8_3(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

// Several entries are there to be left out: .DOT.LG and longname1.LG are not 8.3 names, and sub is
// a directory. AL.LG and al.lg can only exist together where the host tells case apart.
void lay_out(const DosScratch& dir) {
    for (const char* name : {"NL.LG", "al.lg", "AL.LG", "NL.LGL", "AL.LGL", ".DOT.LG", "longname1.LG",
                             "Bos1.lnp", "BOS2.LNP", "BOSTON.lnp", "NYY1.lnp", "readme", "sub/NYY.TM"})
        dir.put(name, "x");
    // The name matches *.LG, so only its being a directory keeps it out of the results.
    std::filesystem::create_directory(dir.path() / "DIR.LG");
}

TEST(DosFind, WhatIsListedAndInWhichOrder) {
    DosScratch dir;
    lay_out(dir);
    struct Case {
        std::string spec;
        Names found;
    } cases[] = {
        {dir.dos("*.LG"), {"AL.LG", "al.lg", "NL.LG"}},
        {dir.dos("*.lgl"), {"AL.LGL", "NL.LGL"}},
        {dir.dos("BOS*.lnp"), {"Bos1.lnp", "BOS2.LNP", "BOSTON.lnp"}},
        {dir.dos("*.*"),
         {"AL.LG", "al.lg", "AL.LGL", "Bos1.lnp", "BOS2.LNP", "BOSTON.lnp", "NL.LG", "NL.LGL", "NYY1.lnp",
          "readme"}},
        {dir.dos("*"), {"readme"}},
        {dir.dos("SUB\\*.tm"), {"NYY.TM"}},
        {"C:" + dir.dos("sub\\NYY.TM"), {"NYY.TM"}},
        {dir.dos("*.XYZ"), {}},
        {dir.dos("NONE\\*.*"), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::find_files(c.spec), c.found) << c.spec;
}

TEST(DosFind, DriveRootIsTheRoot) {
    // "C:\x" is the root's x, never the current directory's.
    EXPECT_EQ(platform::find_files("C:\\*.*"), platform::find_files("\\*.*"));
    DosScratch dir;
    dir.put("HERE.TXT", "x");
    InDirectory in(dir.path());
    // HERE.TXT exists only in the current directory, so a lookup that lost the backslash after the
    // drive would find it.
    EXPECT_EQ(platform::find_files("C:\\HERE.TXT"), Names{});
    EXPECT_EQ(platform::find_files("C:HERE.TXT"), Names{"HERE.TXT"}) << "a drive alone is the current directory";
}

TEST(DosFind, DirectoryAndPatternApart) {
    DosScratch dir;
    lay_out(dir);
    EXPECT_EQ(platform::find_files(dir.dos(), "*.LGL"), (Names{"AL.LGL", "NL.LGL"}));
    // A separator already at the end of the directory must make no difference.
    EXPECT_EQ(platform::find_files(dir.dos() + "\\", "*.LGL"), (Names{"AL.LGL", "NL.LGL"}));
    // Gives the first name in the sorted order, or an empty string when nothing matches.
    EXPECT_EQ(platform::find_first_file(dir.dos(), "*.LG"), "AL.LG");
    EXPECT_EQ(platform::find_first_file(dir.dos("sub"), "*.LG"), "");
}

TEST(DosFind, CurrentDirectory) {
    DosScratch dir;
    lay_out(dir);
    InDirectory here(dir.path());
    EXPECT_EQ(platform::find_files("*.lg"), (Names{"AL.LG", "al.lg", "NL.LG"}));
    EXPECT_EQ(platform::find_files("C:*.LGL"), (Names{"AL.LGL", "NL.LGL"}));
    // An empty directory means the current one, not the root.
    EXPECT_EQ(platform::find_files("", "*.LGL"), (Names{"AL.LGL", "NL.LGL"}));
    EXPECT_EQ(platform::find_files("sub\\*.*"), (Names{"NYY.TM"}));
}

TEST(DosFind, LinksToFilesCountButNotLinksToDirectories) {
    DosScratch dir;
    dir.put("REAL.DAT", "x");
    std::filesystem::create_directory(dir.path() / "SUB");
    // The link targets are relative and resolve from the link's own directory, so the test need
    // not change into it. DANGLE.DAT leads nowhere and is left out too.
    ASSERT_EQ(::symlink("REAL.DAT", (dir.path() / "LINK.DAT").c_str()), 0);
    ASSERT_EQ(::symlink("SUB", (dir.path() / "SUBLINK.DAT").c_str()), 0);
    ASSERT_EQ(::symlink("NONE", (dir.path() / "DANGLE.DAT").c_str()), 0);
    EXPECT_EQ(platform::find_files(dir.dos("*.DAT")), (Names{"LINK.DAT", "REAL.DAT"}));
}

}  // namespace
