// The editing side of the strategy files: the rename dialog before a
// write, the pickers that load a component, and the pitchers' element
// editors, each driven by a key script in a child.

#include <string>

#include "common/dialog/field.h"
#include "game/manager/lineup.h"
#include "game/manager/rotation.h"
#include "manager_support.h"
#include "support/keys_script.h"

namespace gxtest {
namespace {

using namespace std::string_literals;

// Runs scripted keys against the dialogs behind saving, picking and editing, then checks the
// object's state, the files on disk and the recorded screens. A test hands run_script the keys and
// a callback; the callback builds its own component, runs one dialog and returns a string, which
// comes back in the Run with the exit code and the screens. Files are therefore prepared before
// the script starts and inspected after it ends. The two-byte keys begin with a zero byte, so they
// need the s suffix: as plain character pointers they would end before their first byte.
const std::string kF10 = "\0D"s, kIns = "\0R"s, kDel = "\0S"s, kEnter = "\r", kEsc = "\x1B";

// The body a rotation file holds when its next starter is `next`.
std::string rotation_body(int next) {
    // Builds the expected bytes with the rotation's own writer, so these tests compare content
    // without fixing the layout, and a change of format needs no edit here.
    GXRotation r;
    r.setNextStarterIndex(next);
    ByteWriter out;
    r.writeBody(out);
    return out.bytes();
}

// The stored name and the next starter.
std::string outcome(const GXRotation& r) { return r.fileName() + " "s + std::to_string(r.nextStarterIndex()); }

using EditingTest = ManagerTest;

// A refused or cancelled rename must leave no trace: the save reports false, the object keeps its
// stored name and no file appears. The first typed character replaces the whole shown name, which
// is why AB over LONGNAME gives AB.ROT and not a mixture of the two.
TEST_F(EditingTest, RenameDialogBeforeAWrite) {
    struct Row {
        const char* what;
        std::string stored;  // below the scratch directory's DOS text; "" none
        std::string keys;
        bool dialog;         // the dialog was shown
        std::string writes;  // the name the write takes below the directory; "" none
    };
    // The refusals come at two moments. A bad typed name or a directory that climbs out still
    // brings up the dialog and fails after F10, while a missing, blank-led or empty base name
    // fails before any screen is drawn, so those last three rows expect no dialog.
    const Row rows[] = {
        {"F10 keeps the shown name", "\\ABC\\ACE.ROT", kF10, true, "\\ABC\\ACE.ROT"},
        {"Enter keeps the shown name", "\\ABC\\ACE.ROT", kEnter, true, "\\ABC\\ACE.ROT"},
        {"Esc writes nothing", "\\ABC\\ACE.ROT", kEsc, true, ""},
        {"Esc after typing writes nothing", "\\ABC\\ACE.ROT", "NEW" + kEsc, true, ""},
        {"a typed name", "\\ABC\\ACE.ROT", "NEW" + kF10, true, "\\ABC\\NEW.ROT"},
        {"a typed name over a longer one", "\\ABC\\LONGNAME.ROT", "AB" + kF10, true, "\\ABC\\AB.ROT"},
        {"the shown name stops at its first dot", "\\ABC\\ACE.OLD.ROT", kF10, true, "\\ABC\\ACE.ROT"},
        {"a name that fails the check", "\\ABC\\ACE.ROT", "A*B" + kF10, true, ""},
        {"a name with a dot", "\\ABC\\ACE.ROT", "A.B" + kF10, true, ""},
        {"no name left", "\\ABC\\ACE.ROT", kDel + kDel + kDel + kF10, true, ""},
        {"a typed name beginning with a blank", "\\ABC\\ACE.ROT", " AB" + kF10, true, ""},
        {"a stored directory that climbs out", "\\ABC\\..\\ACE.ROT", kF10, true, ""},
        {"a stored directory that climbs out, renamed", "\\ABC\\..\\ACE.ROT", "NEW" + kF10, true, ""},
        {"a stored directory with an empty part", "\\ABC\\\\ACE.ROT", kF10, true, ""},
        {"no stored name", "", kF10, false, ""},
        {"a shown name beginning with a blank", "\\ABC\\ ACE.ROT", kF10, false, ""},
        {"a stored name with no shown name", "\\ABC\\.ROT", kF10, false, ""},
    };
    for (const Row& row : rows) {
        // A new directory for each row, apart from the fixture's own, so that the file count at
        // the end of the loop sees what this row wrote and nothing else.
        gxtest::DosScratch here;
        std::filesystem::create_directories(here.path() / "ABC");
        // An empty stored name must stay empty; joined to the directory text it would become a
        // path and the row would test something else.
        const std::string stored = row.stored.empty() ? "" : here.dos() + row.stored;
        const gxtest::Run run = run_script(row.keys, [&] {
            // The hook records the screens, and an empty list afterwards is how the test knows
            // that no dialog was shown.
            set_key_hook(snapshot_hook);
            GXRotation r;
            r.setFileName(stored);
            // A recognisable value: the file is later compared with rotation_body(7), which proves
            // that this object's state was written under the chosen name.
            r.setNextStarterIndex(7);
            const bool written = r.save();
            // The name is read after the save, so the result shows both whether the file was
            // written and whether the object took over the typed name.
            return std::string(r.fileName()) + (written ? " written" : "");
        });
        ASSERT_EQ(run.exit_code, 0) << row.what << run.err;
        // Without a write the stored name must come back unchanged. For NEW followed by Esc the
        // result is still the path of ACE.ROT, with no " written" behind it.
        const std::string expected = row.writes.empty() ? stored : here.dos() + row.writes + " written";
        EXPECT_EQ(run.result, expected) << row.what;
        EXPECT_EQ(!run.screens.empty(), row.dialog) << row.what;
        if (!row.writes.empty()) {
            // Turns the DOS text into a path below the directory: \ABC\NEW.ROT loses its first
            // backslash, and the one left becomes a slash, giving ABC/NEW.ROT. One replacement is
            // enough because the written names have a single directory level.
            std::string below = row.writes.substr(1);
            below.replace(below.find('\\'), 1, "/");
            EXPECT_EQ(here.get(below), rotation_body(7)) << row.what;
        }
        // Counts regular files at any depth, so a second copy under the old name or in another
        // directory fails the row. ABC itself turns up in the walk and must not be counted.
        std::size_t files = 0;
        for (const auto& e : std::filesystem::recursive_directory_iterator(here.path()))
            if (e.is_regular_file()) ++files;
        EXPECT_EQ(files, row.writes.empty() ? 0u : 1u) << row.what;
    }
}

// The typed base is four characters longer than the one it replaces: 127 - 4 + 8 makes 131, more
// than the 127 the field can hold. The save has to refuse this rather than cut the path, since a
// cut path would name a different file.
TEST_F(EditingTest, ARenamedPathTheNameFieldCannotHoldIsNotWritten) {
    gxtest::DosScratch here;
    // A stored name of 127 characters, the field's most: a longer name
    // typed over its four-letter base would not fit.
    std::string stored = here.dos() + "\\";
    // Pads the directory with D until the whole path is exactly 127 characters. The last part
    // takes 9 of them, so the scratch text with its backslash may be at most 118 long for the
    // count to stay at zero or above.
    stored += std::string(kFileNameSize - 1 - stored.size() - std::string("\\ACEX.ROT").size(), 'D');
    stored += "\\ACEX.ROT";
    ASSERT_EQ(stored.size(), kFileNameSize - 1);
    const gxtest::Run run = run_script("LONGNAME" + kF10, [&] {
        set_key_hook(snapshot_hook);
        GXRotation r;
        r.setFileName(stored);
        const bool written = r.save();
        return std::string(r.fileName()) + (written ? " written" : "");
    });
    ASSERT_EQ(run.exit_code, 0) << run.err;
    // An exact match covers two things at once: " written" is absent, and the object still holds
    // the old name in full.
    EXPECT_EQ(run.result, stored);
}

TEST_F(EditingTest, RenameDialogOnTheScreen) {
    const std::string stored = scratch.dos("ABC\\ACE.ROT");
    const gxtest::Run run = run_script(kF10, [&] {
        set_key_hook(snapshot_hook);
        GXRotation r;
        r.setFileName(stored);
        // Calls the opening step alone, without writing a body, because this test is about the
        // window the step puts up.
        return r.openForWrite() ? "written"s : "none"s;
    });
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.result, "written");
    ASSERT_FALSE(run.screens.empty());
    const Screen& s = run.screens[0];
    // A framed window at column 15, row 7, one row high, with its title in
    // the top frame and the field's value at column 30 of the window.
    EXPECT_NE(s.row(6).find(" Change or <F10> to continue "), std::string::npos) << s.row(6);
    // The window's text starts at column 15. Twenty blanks put the label at column 35, and its
    // nine characters put the value at column 44, which is the 15 + 29 read below.
    EXPECT_EQ(s.row(7), frame_inside(15, 50, std::string(20, ' ') + "Writing: ACE"));
    EXPECT_EQ(s.row(8), frame_bottom(15, 50));
    // Eight cells are read for a three-letter name, so the blank padding up to the full length of
    // a DOS base name is checked as well.
    EXPECT_EQ(s.text(15 + 29, 7, 8), "ACE     ");
}

// A pick changes the stored name and then loads the body, and the two can part: a new name without
// a file is taken over while the next starter stays at the 1 set beforehand. With no stored name
// the list comes from the team's directory, otherwise from the directory of the stored name.
TEST_F(EditingTest, LoadPickedComponent) {
    struct Row {
        const char* what;
        std::string stored;  // below the scratch directory's DOS text; "" none
        std::string keys;
        std::string loads;  // the stored name afterwards below the directory; "" unchanged
        int next;           // the next starter afterwards
    };
    const Row rows[] = {
        {"the first name", "", kEnter, "\\ABC\\ONE.ROT", 3},
        {"a name by its letter", "", "t" + kEnter, "\\ABC\\TWO.ROT", 5},
        {"the stored name's directory", "\\ELSE\\OLD.ROT", "t" + kEnter, "\\ELSE\\TWO.ROT", 9},
        {"a new name that has no file", "", kIns + "NEWONE" + kEnter, "\\ABC\\NEWONE.ROT", 1},
        {"Esc picks nothing", "\\ABC\\OLD.ROT", kEsc, "", 1},
        {"F10 picks nothing", "", kF10, "", 1},
        {"a typed name that fails the check", "", kIns + "A*B" + kEnter, "", 1},
    };
    scratch.put("ABC/ONE.ROT", rotation_body(3));
    scratch.put("ABC/TWO.ROT", rotation_body(5));
    // NOTES sorts before ONE, so if the list let other extensions through, the row that takes the
    // first name would land on this file.
    scratch.put("ABC/NOTES.TXT", "x");
    std::filesystem::create_directories(scratch.path() / "ELSE");
    // The same base name as in ABC but with 9 instead of 5, so the next starter tells which
    // directory the body came from.
    scratch.put("ELSE/TWO.ROT", rotation_body(9));
    for (const Row& row : rows) {
        const std::string stored = row.stored.empty() ? "" : scratch.dos() + row.stored;
        const gxtest::Run run = run_script(row.keys, [&] {
            GXRotation r;
            r.setFileName(stored);
            r.setNextStarterIndex(1);
            r.loadPicked(team);
            return outcome(r);
        });
        ASSERT_EQ(run.exit_code, 0) << row.what << run.err;
        // A row without a loaded name expects the old stored name, which may itself be empty.
        const std::string name = row.loads.empty() ? stored : scratch.dos() + row.loads;
        EXPECT_EQ(run.result, name + " " + std::to_string(row.next)) << row.what;
    }
}

// Enter takes the first name listed. As the directory holds one file of each kind, a picker with
// the wrong pattern would return another letter.
TEST_F(EditingTest, PickersTitlesAndPatterns) {
    scratch.put("ABC/R.ROT", "x");
    scratch.put("ABC/T.TND", "x");
    scratch.put("ABC/L.DEP", "x");
    struct Row {
        std::unique_ptr<char[]> (*pick)(const TEAMPATHS&);
        const char* title;
        const char* hint;
        const char* name;
    };
    const Row rows[] = {
        {pick_rotation_file, "             Select ROTATION", "Use the <INS> to enter a new rotation", "R"},
        {pick_tendency_file, "             Select TENDENCIES", "Use the <INS> to enter new tendencies", "T"},
        {pick_lineup_file, "             Select LINEUP", "Use the <INS> to enter a new lineup", "L"},
    };
    for (const Row& row : rows) {
        const gxtest::Run run = run_script(kEnter, [&] {
            set_key_hook(snapshot_hook);
            const auto name = row.pick(team);
            // The brackets make stray blanks visible and keep an empty name apart from a null
            // result, which is reported as none.
            return name ? "["s + name.get() + "]" : "none"s;
        });
        ASSERT_EQ(run.exit_code, 0) << row.title << run.err;
        EXPECT_EQ(run.result, "["s + row.name + "]") << row.title;
        ASSERT_EQ(run.screens.size(), 1u) << row.title;
        EXPECT_EQ(run.screens[0].row(2), frame_inside(20, 40, row.title)) << row.title;
        EXPECT_EQ(run.screens[0].row(22), frame_inside(20, 40, row.hint)) << row.title;
    }
}

// Calls loadPicked through the base class, so the extension has to come from the derived
// component. The list is sorted by name, and the manager file M.MGR is a decoy that none of the
// three may offer.
TEST_F(EditingTest, EachComponentPicksItsOwnFiles) {
    scratch.put("ABC/R.ROT", "");
    scratch.put("ABC/T.TND", "");
    scratch.put("ABC/L.DEP", "");
    scratch.put("ABC/M.MGR", "");
    struct Row {
        const char* what;
        // A factory and not an object, so that the component is made inside the scripted callback
        // that uses it.
        std::unique_ptr<StrategyComponent> (*make)();
        const char* loads;
    };
    const Row rows[] = {
        {"rotation", [] { return std::unique_ptr<StrategyComponent>(new GXRotation); }, "ABC\\R.ROT"},
        {"tendencies", [] { return std::unique_ptr<StrategyComponent>(new GXTendency); }, "ABC\\T.TND"},
        {"lineup", [] { return std::unique_ptr<StrategyComponent>(new GXLineup); }, "ABC\\L.DEP"},
    };
    for (const Row& row : rows) {
        const gxtest::Run run = run_script(kEnter, [&] {
            const auto component = row.make();
            component->loadPicked(team);
            return std::string(component->fileName());
        });
        ASSERT_EQ(run.exit_code, 0) << row.what << run.err;
        EXPECT_EQ(run.result, scratch.dos(row.loads)) << row.what;
    }
}

TEST_F(EditingTest, PitcherElementEditors) {
    struct Row {
        const char* what;
        bool spot;  // a spot starter (a second field for the chance)
        std::string keys;
        int value;
        int percent;  // the spot starter's chance, 30 before
    };
    // Numbers are held within a byte: 300 becomes 255, -1 becomes 0 and a blank field counts as 0.
    // The chance follows the same limits and not a limit of 100, so 999 also gives 255.
    const Row rows[] = {
        {"the value kept", false, kEnter, 4, 30},
        {"a value typed", false, "12" + kEnter, 12, 30},
        {"a blank value", false, kDel + kEnter, 0, 30},
        {"a value above a byte", false, "300" + kEnter, 255, 30},
        {"a negative value", false, "-1" + kEnter, 0, 30},
        {"a spot starter keeps both", true, kEnter + kEnter, 4, 30},
        {"a spot starter's value and chance", true, "9" + kEnter + "75" + kEnter, 9, 75},
        {"a spot starter's chance of never", true, kEnter + "0" + kEnter, 4, 0},
        {"a spot starter's chance of always", true, kEnter + "100" + kEnter, 4, 100},
        {"a spot starter's chance above a byte", true, kEnter + "999" + kEnter, 4, 255},
        {"a spot starter's negative chance", true, kEnter + "-5" + kEnter, 4, 0},
    };
    for (const Row& row : rows) {
        const gxtest::Run run = run_script(row.keys, [&] {
            set_key_hook(snapshot_hook);
            AMfield field(20, 5, 3, "Rest:", 2);
            GXSpotStarter spot;
            GXPitcher plain;
            // Both objects exist in every row, but p refers to the one being edited. In the plain
            // rows the spot starter is left alone and its chance must still read 30.
            GXPitcher& p = row.spot ? static_cast<GXPitcher&>(spot) : plain;
            spot.setSpotPercent(30);
            // The editor works on what the field already shows. Filling it first is what lets a
            // bare Enter keep the value 4.
            field.setNumber(p.value());
            p.edit(5, field);
            return std::to_string(p.value()) + " " + std::to_string(spot.spotPercent());
        });
        ASSERT_EQ(run.exit_code, 0) << row.what << run.err;
        EXPECT_EQ(run.result, std::to_string(row.value) + " " + std::to_string(row.percent)) << row.what;
        ASSERT_FALSE(run.screens.empty()) << row.what;
        const std::string line = run.screens[0].row(5);
        EXPECT_EQ(line.find("Spot %:") != std::string::npos, row.spot) << row.what << ": " << line;
        // The first screen is taken before any key has worked, so it must show the chance as it
        // was set, 30, whatever the row types later.
        if (row.spot) {
            EXPECT_EQ(run.screens[0].text(60, 5, 2), "30") << line;
        }
    }
}

}  // namespace
}  // namespace gxtest
