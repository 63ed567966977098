// The includes of the source tree follow the layer table; the check itself
// is shown on small trees with planted breaks.

#include "layering.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/tempdir.h"

namespace {

namespace fs = std::filesystem;

TEST(Layers, EveryIncludeOutsideTestsPointsDownward) {
    int checked = 0;
    const std::vector<gxtest::LayerBreak> breaks = gxtest::check_layers(GX_SOURCE_DIR, &checked);
    // One failure for each break, so a single run lists them all.
    for (const gxtest::LayerBreak& b : breaks)
        ADD_FAILURE() << b.file << ": #include \"" << b.include << "\": " << b.why;
    // A wrong or nearly empty root would also give an empty list of breaks; the lower bound keeps
    // that from passing.
    EXPECT_GT(checked, 100);
}

TEST(Layers, TheTablePlacesEveryFolder) {
    struct Case {
        const char* path;
        int layer;
        const char* program;
    };
    // Files directly in game/ are recognised before the table is searched: "game/gxv30.cpp" has no
    // second slash and gets level 9, while "game/engine/table.h" has one and gets 6 from its
    // prefix. "common/keys.h" is -1 because the table lists only the subfolders of common/.
    const Case cases[] = {
        {"platform/console.h", 0, ""},
        {"common/screen/window.h", 1, ""},
        {"common/input/keys.h", 2, ""},
        {"common/dialog/help.h", 3, ""},
        {"common/records/player.h", 4, ""},
        {"common/files/roster.h", 5, ""},
        {"game/engine/table.h", 6, ""},
        {"game/control/play.h", 7, ""},
        {"game/manager/pick.h", 8, ""},
        {"game/gxv30.cpp", 9, "game"},
        {"kelvane/main.cpp", 9, "kelvane"},
        {"titlepic/show.h", 9, "titlepic"},
        {"sample/cards.h", 10, ""},
        {"bench/engine_bench.cpp", 10, ""},
        {"tests/support/scoped_common.h", 10, ""},
        {"common/keys.h", -1, ""},
        {"elsewhere/x.h", -1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gxtest::layer_of(c.path), c.layer) << c.path;
        // Only level 9 has a program name, so both a library path and an unplaced path give an
        // empty string.
        EXPECT_EQ(gxtest::program_of(c.path), c.program) << c.path;
    }
}

// A small tree: each case adds one source with one include to a tree that
// is clean without it.
class PlantedTree : public ::testing::Test {
protected:
    void put(const std::string& path, const std::string& text) {
        // The stream does not create folders, so the parents have to exist before the file is
        // opened.
        fs::create_directories((dir_.path() / path).parent_path());
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before a check reads it.
        std::ofstream(dir_.path() / path) << text;
    }
    std::vector<gxtest::LayerBreak> check() { return gxtest::check_layers(dir_.path()); }
    gxtest::TempDir dir_;
};

TEST_F(PlantedTree, CleanTreePasses) {
    put("platform/console.h", "#pragma once\n");
    // A source may include its own layer: level 1 is not higher than level 1.
    put("common/screen/window.cpp", "#include \"common/screen/window.h\"\n#include \"platform/console.h\"\n");
    // The angle-bracket include is passed over, as the check matches quoted names only.
    put("common/screen/window.h", "#pragma once\n#include <cstdio>\n");
    put("game/gxv30.cpp", "#include \"game/control/play.h\"\n#include \"common/screen/window.h\"\n");
    put("game/control/play.h", "#pragma once\n");
    // Both files are at the program level, and the include is allowed because both belong to
    // kelvane.
    put("kelvane/main.cpp", "#include \"kelvane/own.h\"\n#include \"game/control/play.h\"\n");
    put("kelvane/own.h", "#pragma once\n");
    // "cards.h" is not found from the root but lies beside the source, so it is resolved to
    // "sample/cards.h" at level 10. Taken as written, it would be in no layer.
    put("sample/cards.cpp", "#include \"cards.h\"\n#include \"game/control/play.h\"\n");
    put("sample/cards.h", "#pragma once\n");
    // This source and the hidden one below would each add a break if they were read, so the empty
    // list also shows that their folders are skipped.
    put("tests/common/x_test.cpp", "#include \"sample/cards.h\"\n#include \"nowhere.h\"\n");
    put(".hidden/y.h", "#include \"bench/z.h\"\n");
    int checked = 0;
    EXPECT_TRUE(gxtest::check_layers(dir_.path(), &checked).empty());
    EXPECT_EQ(checked, 9) << "tests/ and hidden folders are not read";
}

TEST_F(PlantedTree, PlantedBreaksAreNamed) {
    struct Case {
        const char* name;
        const char* file;
        const char* text;
        const char* include;
        const char* why;
    };
    // The included files are not created: a target found neither from the root nor beside the
    // source is judged by its path as written. The spaced "#  include" shows that blanks around
    // the hash are accepted. An unplaced source is reported with an empty include, since its lines
    // are not read.
    const Case cases[] = {
        {"window layer reads keys", "common/screen/window.cpp", "#include \"common/input/keys.h\"\n",
         "common/input/keys.h", "higher layer"},
        {"tape opens the picker", "common/input/keyrecord.cpp", "  #  include \"common/dialog/picker.h\"\n",
         "common/dialog/picker.h", "higher layer"},
        {"engine calls the control", "game/engine/table.cpp", "#include \"game/control/play.h\"\n",
         "game/control/play.h", "higher layer"},
        {"platform reads a record", "platform/dosfile.cpp", "#include \"common/records/player.h\"\n",
         "common/records/player.h", "higher layer"},
        {"program includes its sibling", "kelvane/main.cpp", "#include \"ledgin/menu.h\"\n", "ledgin/menu.h",
         "sibling program"},
        {"program includes the game", "gxopts/main.cpp", "#include \"game/gxv30.h\"\n", "game/gxv30.h",
         "sibling program"},
        {"library includes a program", "game/control/play.cpp", "#include \"game/gxv30.h\"\n", "game/gxv30.h",
         "higher layer"},
        {"common includes the sample", "common/files/roster.cpp", "#include \"sample/cards.h\"\n",
         "sample/cards.h", "higher layer"},
        {"common includes test support", "common/files/roster.cpp", "#include \"tests/support/x.h\"\n",
         "tests/support/x.h", "higher layer"},
        {"include the table does not place", "common/files/roster.cpp", "#include \"common/keys.h\"\n",
         "common/keys.h", "no layer"},
        {"source the table does not place", "tools/gen.cpp", "#include \"platform/console.h\"\n", "", "no layer"},
    };
    for (const Case& c : cases) {
        // A new tree for each case, since several cases write the same roster.cpp and exactly one
        // break is expected.
        gxtest::TempDir tree;
        fs::create_directories((tree.path() / c.file).parent_path());
        std::ofstream(tree.path() / c.file) << "// planted\n" << c.text;
        const std::vector<gxtest::LayerBreak> breaks = gxtest::check_layers(tree.path());
        // Has to stop the test on a mismatch, because breaks[0] is read next.
        ASSERT_EQ(breaks.size(), 1u) << c.name;
        EXPECT_EQ(breaks[0].file, c.file) << c.name;
        EXPECT_EQ(breaks[0].include, c.include) << c.name;
        EXPECT_NE(breaks[0].why.find(c.why), std::string::npos) << c.name << ": " << breaks[0].why;
    }
}

}  // namespace
