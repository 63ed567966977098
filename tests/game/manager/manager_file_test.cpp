// The manager file: the place of every field, the older forms, files cut
// short, and the saves.

#include <cstring>
#include <functional>
#include <string>

#include "common/dialog/help.h"
#include "game/manager/manager.h"
#include "manager_support.h"
#include "platform/fileseam.h"

namespace gxtest {
namespace {

// Pins down the manager file byte by byte and then as a whole: where fields lie, how shorter files
// load, and what a save writes, refuses or leaves alone. Most tests follow one path: build a
// source manager, take its image with fileBytes, cut or patch the image, put it on disk, and
// construct a second manager, which loads it in its constructor. The mode then tells whether a
// file was read or the defaults were used. Mode and screen output are shared by all managers, so
// tests set them after construction and just before the save.
struct FieldRow {
    const char* what;
    std::size_t offset;
    std::function<void(GXManager&, std::uint8_t)> set;
    std::function<int(GXManager&)> get;
};

// The offsets add up from the record sizes. Five lineup infos of 15 bytes end at 75, two 13-byte
// names at 101, forty entries of 19 at 861, the 9-byte password at 870, forty groups of five
// 4-byte replacements at 1670, two pinch lists of 50 at 1770, ten runners at 1810 and two single
// bytes at 1812. Then come five lineups of 520, ending at 4412, the rotation of 1264, ending at
// 5676, and the tendencies of 210, ending at 5886. A change to one size moves all that follows it.
const FieldRow kFields[] = {
    {"lineup info 0 hand", 13, [](GXManager& m, std::uint8_t v) { m.lineupInfo(0).setHand(v); },
     [](GXManager& m) { return m.lineupInfo(0).hand(); }},
    {"lineup info 1 percentage", 29, [](GXManager& m, std::uint8_t v) { m.lineupInfo(1).setPercentage(v); },
     [](GXManager& m) { return m.lineupInfo(1).percentage(); }},
    {"lineup info 4 name", 60, [](GXManager& m, std::uint8_t v) { m.lineupInfo(4).setName(std::string(1, char(v))); },
     [](GXManager& m) { return int(std::uint8_t(m.lineupInfo(4).name()[0])); }},
    {"rotation info name", 75, [](GXManager& m, std::uint8_t v) { m.rotationInfo().setName(std::string(1, char(v))); },
     [](GXManager& m) { return int(std::uint8_t(m.rotationInfo().name()[0])); }},
    {"tendency info name", 88, [](GXManager& m, std::uint8_t v) { m.tendencyInfo().setName(std::string(1, char(v))); },
     [](GXManager& m) { return int(std::uint8_t(m.tendencyInfo().name()[0])); }},
    {"entry 0 own settings", 101, [](GXManager& m, std::uint8_t v) { m.entryAt(0).ownSettings = v; },
     [](GXManager& m) { return m.entryAt(0).ownSettings; }},
    {"entry 1 squeeze one out", 101 + 19 + 5, [](GXManager& m, std::uint8_t v) { m.entryAt(1).squeezeByOuts[1] = v; },
     [](GXManager& m) { return m.entryAt(1).squeezeByOuts[1]; }},
    {"entry 2 pinch flags", 101 + 38 + 10, [](GXManager& m, std::uint8_t v) { m.entryAt(2).pinchFlags = v; },
     [](GXManager& m) { return m.entryAt(2).pinchFlags; }},
    {"entry 3 second carried word", 101 + 57 + 13,
     [](GXManager& m, std::uint8_t v) { m.entryAt(3).carriedWord2 = v; },
     [](GXManager& m) { return m.entryAt(3).carriedWord2; }},
    {"entry 39 disabled days", 101 + 39 * 19 + 18, [](GXManager& m, std::uint8_t v) { m.entryAt(39).minDisabledDays = v; },
     [](GXManager& m) { return m.entryAt(39).minDisabledDays; }},
    {"entry 0 replacement 0", 870, [](GXManager& m, std::uint8_t v) { m.entryAt(0).replacements[0].setPlayerId(v); },
     [](GXManager& m) { return m.entryAt(0).replacements[0].playerId(); }},
    {"entry 39 replacement 4", 870 + 39 * 20 + 16,
     [](GXManager& m, std::uint8_t v) { m.entryAt(39).replacements[4].setPlayerId(v); },
     [](GXManager& m) { return m.entryAt(39).replacements[4].playerId(); }},
    {"pinch list vs left flag 9", 1670 + 45 + 4, [](GXManager& m, std::uint8_t) { m.pinchListVsLeft.setFlag(9); },
     [](GXManager& m) { return m.pinchListVsLeft.flag(9) ? 0x01 : 0; }},
    {"pinch list vs right player 0", 1720, [](GXManager& m, std::uint8_t v) { m.pinchListVsRight.setPlayer(0, v); },
     [](GXManager& m) { return m.pinchListVsRight.player(0); }},
    {"pinch runner 9", 1770 + 36, [](GXManager& m, std::uint8_t v) { m.pinchRunnerList[9].setPlayerId(v); },
     [](GXManager& m) { return m.pinchRunnerList[9].playerId(); }},
    {"disabled-list switch", 1810, [](GXManager& m, std::uint8_t v) { m.disabledListSwitch = v; },
     [](GXManager& m) { return m.disabledListSwitch; }},
    {"spare byte", 1811, [](GXManager& m, std::uint8_t v) { m.spareByte = v; }, [](GXManager& m) { return m.spareByte; }},
    {"lineup 0 slot 0 spare flag", 1812, [](GXManager& m, std::uint8_t v) { m.lineup(0).depthSlot(0).spareFlag = v; },
     [](GXManager& m) { return m.lineup(0).depthSlot(0).spareFlag; }},
    {"lineup 1 slot 6 spot starter", 1812 + 520 + 6 * 44 + 5,
     [](GXManager& m, std::uint8_t v) { m.lineup(1).depthSlot(6).spotStarter = v; },
     [](GXManager& m) { return m.lineup(1).depthSlot(6).spotStarter; }},
    {"lineup 2 slot 5 starter (last)", 1812 + 2 * 520 + 5 * 44 + 40,
     [](GXManager& m, std::uint8_t v) { m.lineup(2).depthSlot(5).starter.setPlayerId(v); },
     [](GXManager& m) { return m.lineup(2).depthSlot(5).starter.playerId(); }},
    {"lineup 3 slot 10 extra 4", 1812 + 3 * 520 + 10 * 44 + 36,
     [](GXManager& m, std::uint8_t v) { m.lineup(3).depthSlot(10).extraPlayers[4] = v; },
     [](GXManager& m) { return m.lineup(3).depthSlot(10).extraPlayers[4]; }},
    {"lineup 4 batting 9th", 1812 + 4 * 520 + 484 + 32, [](GXManager& m, std::uint8_t v) { m.lineup(4).setBattingPlayer(8, v); },
     [](GXManager& m) { return m.lineup(4).battingPlayer(8); }},
    {"rotation slot 161 value", 4412 + 161 * 5 + 4, [](GXManager& m, std::uint8_t v) { m.rotation().starters().setValue(161, v); },
     [](GXManager& m) { return m.rotation().starters().value(161); }},
    {"spot starter 9 percent", 4412 + 810 + 54 + 5,
     [](GXManager& m, std::uint8_t v) { m.rotation().starters().setSpotValue(9, v); },
     [](GXManager& m) { return m.rotation().starters().spotValue(9); }},
    {"closers first", 4412 + 870, [](GXManager& m, std::uint8_t v) { m.rotation().closers.setPlayer(0, v); },
     [](GXManager& m) { return m.rotation().closers.player(0); }},
    {"setup men first", 4412 + 926, [](GXManager& m, std::uint8_t v) { m.rotation().setupMen.setPlayer(0, v); },
     [](GXManager& m) { return m.rotation().setupMen.player(0); }},
    {"long men first", 4412 + 982, [](GXManager& m, std::uint8_t v) { m.rotation().longMen.setPlayer(0, v); },
     [](GXManager& m) { return m.rotation().longMen.player(0); }},
    {"mopup men first", 4412 + 1038, [](GXManager& m, std::uint8_t v) { m.rotation().mopupMen.setPlayer(0, v); },
     [](GXManager& m) { return m.rotation().mopupMen.player(0); }},
    {"extras first", 4412 + 1094, [](GXManager& m, std::uint8_t v) { m.rotation().extras.setPlayer(0, v); },
     [](GXManager& m) { return m.rotation().extras.player(0); }},
    {"middle men first", 4412 + 1150, [](GXManager& m, std::uint8_t v) { m.rotation().middleMen.setPlayer(0, v); },
     [](GXManager& m) { return m.rotation().middleMen.player(0); }},
    {"middle men margin D", 4412 + 1150 + 55, [](GXManager& m, std::uint8_t v) { m.rotation().middleMen.rule().marginD = std::int8_t(v); },
     [](GXManager& m) { return std::uint8_t(m.rotation().middleMen.rule().marginD); }},
    {"next starter", 4412 + 1206, [](GXManager& m, std::uint8_t v) { m.rotation().setNextStarterIndex(v); },
     [](GXManager& m) { return m.rotation().nextStarterIndex(); }},
    {"left specialists first", 4412 + 1208, [](GXManager& m, std::uint8_t v) { m.rotation().leftSpecialists.setPlayer(0, v); },
     [](GXManager& m) { return m.rotation().leftSpecialists.player(0); }},
    {"sacrifice minimum bunt", 5676 + 136, [](GXManager& m, std::uint8_t v) { m.tendency().sacrificeMinBunt = std::int8_t(v); },
     [](GXManager& m) { return std::uint8_t(m.tendency().sacrificeMinBunt); }},
    {"sacrifice chance", 5676 + 137, [](GXManager& m, std::uint8_t v) { m.tendency().sacrificeChance = std::int8_t(v); },
     [](GXManager& m) { return std::uint8_t(m.tendency().sacrificeChance); }},
    {"squeeze minimum bunt", 5676 + 138, [](GXManager& m, std::uint8_t v) { m.tendency().squeezeMinBunt = std::int8_t(v); },
     [](GXManager& m) { return std::uint8_t(m.tendency().squeezeMinBunt); }},
    {"hit-and-run chance", 5676 + 133, [](GXManager& m, std::uint8_t v) { m.tendency().hitRunChance = std::int8_t(v); },
     [](GXManager& m) { return std::uint8_t(m.tendency().hitRunChance); }},
    {"throw on grounder 0", 5676 + 141, [](GXManager& m, std::uint8_t v) { m.tendency().throwOnGrounder.table[0] = v; },
     [](GXManager& m) { return m.tendency().throwOnGrounder.table[0]; }},
    {"stealing 8", 5676 + 185, [](GXManager& m, std::uint8_t v) { m.tendency().stealing.table[8] = v; },
     [](GXManager& m) { return m.tendency().stealing.table[8]; }},
    {"pitcher sacrifice chance", 5676 + 187,
     [](GXManager& m, std::uint8_t v) { m.tendency().pitcherSacrificeChance = std::int8_t(v); },
     [](GXManager& m) { return std::uint8_t(m.tendency().pitcherSacrificeChance); }},
    {"pitcher squeeze minimum bunt", 5676 + 188,
     [](GXManager& m, std::uint8_t v) { m.tendency().pitcherSqueezeMinBunt = std::int8_t(v); },
     [](GXManager& m) { return std::uint8_t(m.tendency().pitcherSqueezeMinBunt); }},
    {"closer rule", 5676 + 194, [](GXManager& m, std::uint8_t v) { m.tendency().closerRule = std::int8_t(v); },
     [](GXManager& m) { return std::uint8_t(m.tendency().closerRule); }},
    {"pinch-run chance 2", 5676 + 199, [](GXManager& m, std::uint8_t v) { m.tendency().pinchRunChance[2] = std::int8_t(v); },
     [](GXManager& m) { return std::uint8_t(m.tendency().pinchRunChance[2]); }},
    {"fourth spare", 5676 + 203, [](GXManager& m, std::uint8_t v) { m.tendency().spare4 = std::int8_t(v); },
     [](GXManager& m) { return std::uint8_t(m.tendency().spare4); }},
    {"infield in, runner on first, one out", 5676 + 209,
     [](GXManager& m, std::uint8_t v) { m.tendency().infieldInRunnerOnFirst[1] = std::int8_t(v); },
     [](GXManager& m) { return std::uint8_t(m.tendency().infieldInRunnerOnFirst[1]); }},
};

// Checks a field in both directions: the byte in the file shows that it is written at its offset,
// and a second manager shows that it is read back into the same member. Either half alone would
// miss two fields swapped in the same way in reader and writer.
TEST_F(ManagerTest, EveryFieldLiesAtItsOffsetAndReadsBackIntoItsMember) {
    for (const FieldRow& row : kFields) {
        SCOPED_TRACE(row.what);
        // From the second row on, this loads the file the previous row saved, so earlier marks
        // stay in it. A row therefore looks at its own offset and not at the whole file.
        GXManager m(team, "ACE", &league, index);
        row.set(m, 0x5A);
        ASSERT_TRUE(saveQuietly(m));
        const std::string bytes = mgr();
        ASSERT_EQ(bytes.size(), kManagerFileSize);
        // The flag row ignores the value it is given and can only read 1, so its byte must be 1.
        // Other rows must show 0x5A.
        EXPECT_EQ(std::uint8_t(bytes[row.offset]), row.get(m) == 1 ? 1 : 0x5A);
        // Built from the saved file alone, so a value that reached the file but is not loaded
        // fails here.
        GXManager back(team, "ACE", &league, index);
        EXPECT_EQ(back.getMode(), kModeLoaded);
        EXPECT_EQ(row.get(back), row.get(m));
    }
}

// Without a file the manager must still be usable: two named lineups, one for each hand, and names
// for the rotation and tendencies.
TEST_F(ManagerTest, NoFileGivesTheDefaultsAndModeZero) {
    GXManager m(team, "ACE", &league, index);
    EXPECT_EQ(m.getMode(), kModeDefaults);
    EXPECT_STREQ(m.lineupInfo(0).name(), "rhp");
    EXPECT_EQ(m.lineupInfo(0).hand(), 0);
    EXPECT_EQ(m.lineupInfo(0).percentage(), 100);
    EXPECT_STREQ(m.lineupInfo(1).name(), "lhp");
    EXPECT_EQ(m.lineupInfo(1).hand(), 1);
    // The remaining three lineups have no name by default, and without a name there is no path.
    for (int i = 2; i < 5; ++i) EXPECT_TRUE(m.lineupInfo(i).path().empty());
    EXPECT_STREQ(m.rotationInfo().name(), "main");
    EXPECT_STREQ(m.tendencyInfo().name(), "normal");
    EXPECT_EQ(m.entryAt(0).minDisabledDays, 15);
    EXPECT_EQ(m.entryAt(0).pinchFlags, 1);
}

// Places from 25 on have ids here, but the entries take their owners from the first 25 places
// alone and leave the rest at 0.
TEST_F(ManagerTest, EntriesTakeTheRosterSizePlacesOnly) {
    for (int i = 25; i < 40; ++i) index[i].id = 77000 + i;  // beyond the roster: never an owner
    GXManager m(team, "ACE", &league, index);
    // Place 24 is the last one taken; its id is 1000 + 100 * 24 = 3400.
    EXPECT_EQ(m.entryAt(24).player.playerId(), 1000 + 2400);
    for (int i = 25; i < 40; ++i) EXPECT_EQ(m.entryAt(i).player.playerId(), 0) << i;
    // Entry 0 doubles as the answer for players without an entry, so it gets a 9 that differs from
    // the default of 15 and from the 4 of a real match.
    m.entryAt(0).minDisabledDays = 9;
    m.entryAt(7).minDisabledDays = 4;
    EXPECT_EQ(m.findPlayerEntry(1700).minDisabledDays, 4);
    EXPECT_EQ(m.findPlayerEntry(424242).minDisabledDays, 9);  // unknown: entry 0
    // Entries 25 to 39 hold the id 0, so a plain search for 0 would stop at entry 25 and return
    // its 15. Nobody has to be handled before the search.
    EXPECT_EQ(m.findPlayerEntry(0).minDisabledDays, 9);       // nobody: entry 0
}

// The older form ends at 1812 and names its components, whose bodies lie in files of their own.
// Loading gathers them, and the next save writes everything into one file of the current size.
TEST_F(ManagerTest, OlderFormLoadsTheFourComponentFilesAndSavesOneFile) {
    GXManager source(team, "ACE", &league, index);
    source.lineup(0).depthSlot(2).starter.setPlayerId(1100);
    source.lineup(1).depthSlot(3).starter.setPlayerId(1200);
    source.rotation().starters().setPlayer(0, 1300);
    source.tendency().closeMargin = 9;
    // Takes the image from memory; no manager file exists until putMgr writes one.
    const std::string full = source.fileBytes(false);
    putMgr(full.substr(0, kOlderManagerFileSize));
    // A component file holds the same bytes as its part of the manager file, so the image can
    // simply be sliced at the offsets above. The mixed case of the file names is on purpose: the
    // names rhp, lhp, main and normal must find them anyway.
    scratch.put("ABC/RHP.DEP", full.substr(1812, 520));
    scratch.put("ABC/lhp.dep", full.substr(1812 + 520, 520));
    scratch.put("ABC/Main.ROT", full.substr(4412, 1264));
    scratch.put("ABC/normal.TND", full.substr(5676, 210));

    GXManager m(team, "ACE", &league, index);
    EXPECT_EQ(m.getMode(), kModeLoaded);
    EXPECT_EQ(m.lineup(0).depthSlot(2).starter.playerId(), 1100);
    EXPECT_EQ(m.lineup(1).depthSlot(3).starter.playerId(), 1200);
    EXPECT_EQ(m.rotation().starterAt(0), 1300);
    EXPECT_EQ(m.tendency().closeMargin, 9);
    // Loading has to leave a lineup selected, and it is the first.
    EXPECT_EQ(m.currentLineup(), &m.lineup(0));
    ASSERT_TRUE(saveQuietly(m));
    EXPECT_EQ(mgr().size(), kManagerFileSize);
    // The same bytes but the tendencies' header, which names their file now.
    EXPECT_EQ(mgr().substr(0, 5676), full.substr(0, 5676));
    // The first 128 bytes of the tendencies hold the stored file name, which changed when they
    // were loaded from their own file. The fields behind it must be untouched.
    EXPECT_EQ(mgr().substr(5676 + 128), full.substr(5676 + 128));
    EXPECT_EQ(std::string(mgr().c_str() + 5676), m.tendency().fileName());
}

// The file's length decides which fields it has, and those past its end get their defaults. The
// closer rule at 194 is the last byte of the shortest form, the pinch-run chances at 197 to 199
// come with the second, and the fourth spare at 203 is the first byte that only the longest has.
// So at 203 bytes the chance reads 3 from the file while the spare falls back to 1.
TEST_F(ManagerTest, TendencyBodiesOfTheThreeFormsGetTheDefaultsAndSaveAsTheCurrentForm) {
    struct Row {
        std::size_t size;
        int inningA, inningB, chance0, behindBy, inInning, spare4;
    };
    // The body: every byte 3, the close margin 6.
    const Row rows[] = {
        {195, 8, 7, 50, 6, 7, 1},
        {203, 3, 3, 3, 2, 7, 1},
        {210, 3, 3, 3, 3, 3, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.size);
        // A header of 128 zero bytes and 82 field bytes make the 210 of the longest form; shorter
        // rows are cut from its front. The 3 differs from each default the table expects.
        std::string body(128, '\0');
        body += std::string(82, '\3');
        body[132] = 6;
        GXTendency t;
        scratch.put("ABC/T.TND", body.substr(0, row.size));
        t.loadFrom(scratch.dos("ABC\\T.TND"));
        EXPECT_EQ(t.pinchRunInningA, row.inningA);
        EXPECT_EQ(t.pinchRunInningB, row.inningB);
        EXPECT_EQ(t.pinchRunChance[0], row.chance0);
        EXPECT_EQ(t.infieldInBehindBy, row.behindBy);
        EXPECT_EQ(t.infieldInInning, row.inInning);
        EXPECT_EQ(t.spare4, row.spare4);
        // These two lie within the first 195 bytes, so they come from the file in all three forms.
        EXPECT_EQ(t.closeMargin, 6);
        EXPECT_EQ(t.defensiveSubInning, 3);
        ByteWriter out;
        t.writeBody(out);
        // Whatever length was read, the body is written at the current size, which turns an older
        // file into the current form at its next save.
        EXPECT_EQ(out.size(), kTendencyBodySize);
    }
}

TEST_F(ManagerTest, FilesCutShortGetTheDefaultsOfWhatIsMissing) {
    GXManager source(team, "ACE", &league, index);
    // The values put in before the cut differ from the defaults, so a check can tell a field that
    // was read from one that was filled in: 3 against 15 for the days, 1 against 255 for the
    // switch.
    for (int i = 0; i < 40; ++i) source.entryAt(i).minDisabledDays = 3;
    for (int i = 0; i < 10; ++i) {
        source.pinchListVsLeft.setPlayer(i, 500 + i);
        source.pinchListVsLeft.setFlag(i);
    }
    source.disabledListSwitch = 1;
    source.lineup(0).depthSlot(4).spareFlag = 7;
    std::string full = source.fileBytes(false);
    // The password is patched into the image by hand at 861, where its nine bytes begin.
    std::memcpy(&full[861], "secret!!1", 9);

    struct Row {
        const char* what;
        std::size_t cut;
        std::function<void(GXManager&)> check;
    };
    // A cut falls back at the smallest whole piece. At 101 + 5 * 19 = 196 entry 4 is complete and
    // entry 5 gets its defaults; at 865 the password is dropped altogether and not kept as four
    // letters; at 1700 six flagged players of 5 bytes are complete, while at 1674 the first has
    // its id but no flag. At 4000 the file is too short for the current form, so even the complete
    // bytes of lineup 0 are ignored and its missing .DEP file gives the defaults.
    const Row rows[] = {
        {"inside the entries", 101 + 5 * 19,
         [](GXManager& m) {
             EXPECT_EQ(m.entryAt(4).minDisabledDays, 3);
             EXPECT_EQ(m.entryAt(5).minDisabledDays, 15);
             EXPECT_EQ(m.entryAt(39).minDisabledDays, 15);
         }},
        {"in the password", 865, [](GXManager& m) { EXPECT_EQ(m.password(), (std::array<char, 9>{})); }},
        {"whole password", 870, [](GXManager& m) { EXPECT_EQ(std::string(m.password().data(), 9), "secret!!1"); }},
        {"in the pinch lists", 1700,
         [](GXManager& m) {
             EXPECT_EQ(m.pinchListVsLeft.player(5), 505);
             EXPECT_EQ(m.pinchListVsLeft.player(6), 0);
             EXPECT_EQ(m.pinchListVsLeft.flag(6), 0);
             EXPECT_EQ(m.disabledListSwitch, 255);
             EXPECT_EQ(m.spareByte, 255);
         }},
        {"flagged player after its id", 1674,
         [](GXManager& m) {
             EXPECT_EQ(m.pinchListVsLeft.player(0), 500);
             EXPECT_EQ(m.pinchListVsLeft.flag(0), 0);
         }},
        {"before the lineup bodies end", 4000,
         [](GXManager& m) {
             EXPECT_EQ(m.getMode(), kModeLoaded);
             EXPECT_EQ(m.disabledListSwitch, 1);
             EXPECT_EQ(m.lineup(0).depthSlot(4).spareFlag, 0);  // no .DEP: the defaults
         }},
        {"exactly the older form", 1812,
         [](GXManager& m) {
             EXPECT_EQ(m.spareByte, 0);
             EXPECT_EQ(m.disabledListSwitch, 1);
         }},
        {"exactly the current form", 5886,
         [](GXManager& m) {
             EXPECT_EQ(m.lineup(0).depthSlot(4).spareFlag, 7);
             EXPECT_EQ(m.tendency().infieldInRunnerOnFirst[0], 1);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        putMgr(full.substr(0, row.cut));
        GXManager m(team, "ACE", &league, index);
        // Even the shortest of these files counts as loaded; the defaults mode is for no file at
        // all.
        EXPECT_EQ(m.getMode(), kModeLoaded);
        row.check(m);
    }
}

// Both name fields are filled to the last byte with no terminator, so reading them as plain C
// strings would run on into the next field.
TEST_F(ManagerTest, NamesAreCutToTheirFields) {
    GXManager source(team, "ACE", &league, index);
    std::string full = source.fileBytes(false);
    std::memcpy(&full[0], "ABCDEFGHIJKLM", 13);  // 13 characters, no terminator
    std::memset(&full[5676], 'A', 128);           // header without a terminator
    putMgr(full);
    GXManager m(team, "ACE", &league, index);
    // The field has 13 bytes and one is kept for the terminator, so twelve letters are left and
    // the M is dropped.
    EXPECT_STREQ(m.lineupInfo(0).name(), "ABCDEFGHIJKL");
    EXPECT_TRUE(m.lineupInfo(0).path().empty());  // longer than a file name: no path
    // The same rule for the 128-byte header leaves 127 characters.
    EXPECT_EQ(std::strlen(m.tendency().fileName()), 127u);
}

// A save without screen output must not carry the password over: the nine bytes at 861 become
// blanks, although the file that was loaded held one.
TEST_F(ManagerTest, SilentSaveWritesBlanksForThePassword) {
    GXManager source(team, "ACE", &league, index);
    std::string full = source.fileBytes(false);
    std::memcpy(&full[861], "secret!!1", 9);
    putMgr(full);
    GXManager m(team, "ACE", &league, index);
    // With the screen off the save on discard runs silently, which is the case under test.
    screen_output = 0;
    m.saveOnDiscard();
    EXPECT_EQ(mgr().substr(861, 9), "         ");
}

// The no-save mark has to win in all four combinations of mode and screen output.
TEST_F(ManagerTest, NoSaveLeavesTheFileUntouched) {
    for (std::uint8_t mode : {kModeLoaded, kModeQuiet}) {
        for (std::int16_t screen : {0, 1}) {
            putMgr("old");
            GXManager m(team, "ACE", &league, index);
            m.setNoSave();
            // The constructor sets the shared mode itself when it loads, so the mode under test
            // has to be set after it.
            StrategyBase::setMode(mode);
            screen_output = screen;
            m.saveOnDiscard();
            // Switched off before the check, so that the setting does not stay on for whatever
            // runs next.
            screen_output = 0;
            EXPECT_EQ(mgr(), "old");
        }
    }
}

// A save that fails must return false, show the alert and leave the directory as it was. One row
// makes the first write fail, and the other makes the target impossible to replace by putting a
// directory in its place.
TEST_F(ManagerTest, FailedWriteShowsTheAlertAndKeepsTheOldFile) {
    struct Row {
        const char* what;
        std::function<void()> arrange;
        int fail_nth;
    };
    const Row rows[] = {
        {"write fails", [] {}, 1},
        {"a directory of that name", [this] { std::filesystem::create_directories(scratch.path() / "ABC" / "BEE.MGR"); },
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Rows seen during the previous case would satisfy the alert checks below without a new
        // alert.
        seen_rows().clear();
        // The case before leaves a file or a directory under this name, and either would spoil the
        // next arrangement.
        std::filesystem::remove_all(scratch.path() / "ABC" / "BEE.MGR");
        if (!row.fail_nth) {
            row.arrange();
        } else {
            putMgr("old bytes", "BEE.MGR");
        }
        GXManager m(team, "BEE", &league, index);
        // The failure is armed after the manager has been built, so loading is finished and the
        // count starts with the save. A count of 0 is used for the directory row, which needs no
        // forced failure.
        ScopedFileSeam seam;
        ScopedFileFailure failure(platform::SeamOp::write, row.fail_nth ? row.fail_nth : 0);
        // The alert is looked for among the rows drawn, so screen output has to be on during the
        // save.
        screen_output = 1;
        EXPECT_FALSE(saveQuietly(m));
        screen_output = 0;
        EXPECT_TRUE(seen("Failed to write the DazuVedezod"));
        EXPECT_TRUE(seen("   -Try the Import again"));
        if (row.fail_nth) {
            // The old content must still be complete, which rules out a save that empties the file
            // before it has written the new one.
            EXPECT_EQ(mgr("BEE.MGR"), "old bytes");
        }
        // The one name left is the old file or the directory.
        EXPECT_EQ(scratch.names("ABC").size(), 1u);  // no temporary
    }
}

// The name ACE must find ace.mgr, and the save must go back to that same file. On a file system
// that tells case apart, writing ACE.MGR instead would leave two managers, one of them out of
// date.
TEST_F(ManagerTest, AnExistingCaseVariantIsRewrittenInPlace) {
    GXManager source(team, "ACE", &league, index);
    // Starts from the 1812 bytes of the older form, so the larger size at the end proves that this
    // file was rewritten.
    putMgr(source.fileBytes(false).substr(0, 1812), "ace.mgr");
    GXManager m(team, "ACE", &league, index);
    ASSERT_EQ(m.getMode(), kModeLoaded);
    ASSERT_TRUE(saveQuietly(m));
    EXPECT_EQ(scratch.names("ABC"), (std::vector<std::string>{"ace.mgr"}));
    EXPECT_EQ(mgr("ace.mgr").size(), kManagerFileSize);
}

// A manager's name becomes part of a path, so separators, parent steps, an empty name and more
// than eight characters are refused. NINECHARS is one letter too long.
TEST_F(ManagerTest, RefusedManagerNamesReadNothingAndWriteNothing) {
    putMgr("x", "ACE.MGR");
    for (const char* name : {"..\\ACE", "AB/CD", "..", "NINECHARS", "A\\B", ""}) {
        SCOPED_TRACE(name);
        GXManager m(team, name, &league, index);
        // ACE.MGR is present, so the defaults here mean that the name was refused and not that the
        // directory was empty.
        EXPECT_EQ(m.getMode(), kModeDefaults);
        EXPECT_FALSE(saveQuietly(m));
        // The listing must be the same as before: nothing was added under a shortened or altered
        // name.
        EXPECT_EQ(scratch.names("ABC"), (std::vector<std::string>{"ACE.MGR"}));
    }
}

TEST_F(ManagerTest, RefusedComponentNamesGetNoPathAndKeepTheirBytes) {
    GXManager source(team, "ACE", &league, index);
    std::string full = source.fileBytes(false);
    // Replaces the rotation's 13-byte name at 75 with one that contains a parent step. The literal
    // has four characters and nine zeros, so the field is filled exactly.
    std::memcpy(&full[75], "..\\x\0\0\0\0\0\0\0\0\0", 13);
    // Cut to the older form, where the rotation would have to be found through this name.
    putMgr(full.substr(0, 1812));
    GXManager m(team, "ACE", &league, index);
    EXPECT_TRUE(m.rotationInfo().path().empty());
    // With no path nothing is loaded, and the rotation keeps its empty first starter.
    EXPECT_EQ(m.rotation().starterAt(0), 0);
    ASSERT_TRUE(saveQuietly(m));
    // Refusing a name for use does not erase it: the save writes the thirteen bytes back as they
    // were read.
    EXPECT_EQ(mgr().substr(75, 13), full.substr(75, 13));
}

}  // namespace
}  // namespace gxtest
