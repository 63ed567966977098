// Player data file records and the loaded-roster list: records written,
// read and written again byte for byte, the pinch-single scan, records that
// cannot be read whole, and loading and claiming a team's active players.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/records/gamestate.h"
#include "common/dialog/help.h"
#include "common/files/indexfile.h"
#include "common/input/keys.h"
#include "common/records/league.h"
#include "common/records/paths.h"
#include "common/records/player.h"
#include "common/files/playerfile.h"
#include "common/files/roster.h"
#include "common/records/teamindex.h"
#include "common/screen/window.h"
#include "support/keys_script.h"
#include "platform/console.h"
#include "support/dos_scratch.h"

namespace {

using gxtest::run_script;
using gxtest::Screen;

// Differs from the 0 of a run that returns, so seeing it proves that the quit hook ran.
constexpr int kQuitExit = 42;
// _exit ends the process on the spot, with no exit handlers and no return into the test body, so
// the text that run_script would have brought back stays empty.
void exit_quit_hook() { ::_exit(kQuitExit); }

using Record = std::vector<std::uint8_t>;

// A record whose every byte differs from its neighbours, with no
// pinch-single cell in the chart.
Record patterned_record(std::uint8_t seed) {
    Record r(kPlayerRecordSize);
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = static_cast<std::uint8_t>(i * 7 + seed);
    // The 240 bytes are columns 1 to 6 of the chart, 6 x 20 cells of 2 bytes. A plain pinch-single
    // cell there would make decoding set FACTS byte 31, and the record would no longer come back
    // byte for byte.
    for (std::size_t at = kRecordCard; at < kRecordCard + 240; at += 2)
        if (r[at] == kPinchSingleCell && r[at + 1] == 0) r[at + 1] = 1;
    return r;
}

PlayerRecord view(const Record& r) { return PlayerRecord(r.data(), kPlayerRecordSize); }

Record encoded(const PLAYER& player) {
    Record r(kPlayerRecordSize);
    encode_player_record(player, std::span<std::uint8_t, kPlayerRecordSize>(r.data(), kPlayerRecordSize));
    return r;
}

std::string as_text(const Record& r) { return std::string(r.begin(), r.end()); }

IDXENTRY entry_of(const char* name, std::int32_t id, std::uint8_t status = IDX_ACTIVE, std::uint8_t kind = 0) {
    IDXENTRY e;
    // The copy stops at the field's size, so a name that fills the field gets no terminator, as
    // LoadedPlayerTexts needs it.
    std::memcpy(e.name, name, strnlen(name, IDX_NAME_SIZE));
    e.id = id;
    e.status = status;
    e.kind = kind;
    return e;
}

// Screen text of the last key read: the rows joined by '\n'.
std::string last_screen(const gxtest::Run& run) {
    if (run.screens.empty()) return "";
    std::string text;
    for (int y = 1; y <= 25; ++y) text += run.screens.back().row(y) + "\n";
    return text;
}

// A player data file of `count` players at 459 * k (k = 1..count; the
// zero record at 0), each player's age byte k.
class PlayerFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Console, current window and output switch are globals, so a test that left them changed
        // would alter the screens of the next.
        platform::con_reset();
        current_window = nullptr;
        screen_output = 1;
    }
    // The loaded-roster list is global and outlives a test body; freeing it here keeps the next
    // test's node counts and claims to its own loads.
    void TearDown() override { free_loaded_roster(); }

    std::string make_file(int count) {
        std::vector<PLAYER*> players;
        PLAYER* zero = alloc_player();
        players.push_back(zero);
        for (int k = 1; k <= count; ++k) {
            PLAYER* p = alloc_player();
            // An id is the record's byte position in the file, so player k sits at 459 * k, for
            // example 918 for k = 2, and his age byte tells which record was read back.
            p->id = static_cast<std::int32_t>(kPlayerRecordSize) * k;
            p->facts->age() = static_cast<std::uint8_t>(k);
            // The season byte counts from 1875, so 100 is 1975; with team 13 it gives the text
            // 1975 Toronto that LoadedPlayerTexts expects.
            p->facts->season() = 100;
            p->facts->real_team() = 13;
            players.push_back(p);
        }
        std::vector<const PLAYER*> out(players.begin(), players.end());
        std::string path = scratch.dos("LEAGUE.DAT");
        // EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(write_player_file(path, out).ok);
        for (PLAYER* p : players) free_player(p);
        return path;
    }

    gxtest::DosScratch scratch;
};

TEST_F(PlayerFile, RecordFieldsSitAtTheirOffsets) {
    const Record r = patterned_record(3);
    PLAYER* p = alloc_player();
    decode_player_record(view(r), *p);
    // Layout followed by these checks: 37 bytes of facts, ten defence records of 6 bytes from 37,
    // the card from 97 as 8 columns of 20 two-byte cells, then the two statistics blocks at 417
    // and 441, up to 459.
    EXPECT_EQ(p->facts->bytes[0], r[0]);
    EXPECT_EQ(p->facts->bytes[36], r[36]);
    EXPECT_EQ(p->defense(0)->bytes[0], r[37]);
    EXPECT_EQ(p->defense(9)->bytes[5], r[96]);
    EXPECT_EQ(p->card->cell(1, 0), static_cast<std::int16_t>(r[97] | r[98] << 8));
    // Column 8, row 19 is cell 7 * 20 + 19 = 159, so its low byte lies at 97 + 2 * 159 = 415 and
    // its high byte at 416.
    EXPECT_EQ(p->card->cell(8, 19), static_cast<std::int16_t>(r[415] | r[416] << 8));
    EXPECT_EQ(p->mlstats->bytes[0], r[417]);
    EXPECT_EQ(p->mlpstats->bytes[0], r[441]);
    EXPECT_EQ(p->mlpstats->bytes[17], r[458]);
    EXPECT_EQ(encoded(*p), r);
    free_player(p);
}

// Written, loaded through the file, written again: the same bytes.
TEST_F(PlayerFile, RoundTripThroughTheFile) {
    std::vector<PLAYER*> written;
    for (int k = 0; k < 3; ++k) {
        PLAYER* p = alloc_player();
        decode_player_record(view(patterned_record(static_cast<std::uint8_t>(k * 50))), *p);
        // The writer places a record by its id, so ids 0, 459 and 918 make the three records
        // follow one another without a gap.
        p->id = static_cast<std::int32_t>(kPlayerRecordSize) * k;
        written.push_back(p);
    }
    std::vector<const PLAYER*> out(written.begin(), written.end());
    const std::string path = scratch.dos("ROUND.DAT");
    ASSERT_TRUE(write_player_file(path, out).ok);
    const std::string first = scratch.get("ROUND.DAT");
    ASSERT_EQ(first.size(), 3 * kPlayerRecordSize);

    platform::BinaryFile file = open_player_file(path);
    std::vector<IDXENTRY> entries;
    // The entries run from the last id to the first, so the loader has to go to a record by its id
    // and not by reading on, and the writer has to put the reversed players back into place.
    for (int k = 2; k >= 0; --k) entries.push_back(entry_of("Hollis Brandywine", written[k]->id));
    std::vector<const PLAYER*> again;
    // The entries are complete before the first load: load_player stores the player in the entry
    // through its address, which a growing vector could move.
    for (IDXENTRY& e : entries) again.push_back(load_player(&e, file));
    file.close();
    ASSERT_TRUE(write_player_file(scratch.dos("AGAIN.DAT"), again).ok);
    EXPECT_EQ(scratch.get("AGAIN.DAT"), first);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(as_text(encoded(*again[2 - k])), first.substr(kPlayerRecordSize * k, kPlayerRecordSize)) << k;

    for (PLAYER* p : written) free_player(p);
    for (const PLAYER* p : again) free_player(const_cast<PLAYER*>(p));
}

TEST_F(PlayerFile, WriterPlacesRecordsAtTheirIdsAndRefusesOverlaps) {
    PLAYER* a = alloc_player();
    PLAYER* b = alloc_player();
    a->facts->age() = 31;
    b->facts->age() = 22;
    a->id = 918;
    b->id = 459;
    std::vector<const PLAYER*> both{a, b};
    std::string bytes, error;
    ASSERT_TRUE(player_file_bytes(both, bytes, error));
    // The highest id decides the length: 918 + 459 = 1377 bytes. Nobody has id 0, so the first
    // record stays zero, and the order of the vector plays no part.
    ASSERT_EQ(bytes.size(), 3 * kPlayerRecordSize);
    EXPECT_EQ(bytes.substr(0, kPlayerRecordSize), std::string(kPlayerRecordSize, '\0'));
    EXPECT_EQ(bytes[459 + 4], 22);
    EXPECT_EQ(bytes[918 + 4], 31);

    struct Case {
        const char* name;
        std::int32_t id;
    };
    // Player a keeps 918 to 1376. An id of 1018 starts inside that range, 918 covers it exactly,
    // and -459 lies before the file; writing is refused with a message and no file is left behind.
    for (const Case& c : {Case{"overlapping", 918 + 100}, Case{"same id", 918}, Case{"negative", -459}}) {
        b->id = c.id;
        EXPECT_FALSE(player_file_bytes(both, bytes, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_FALSE(write_player_file(scratch.dos("BAD.DAT"), both).ok) << c.name;
        EXPECT_FALSE(scratch.has("BAD.DAT")) << c.name;
    }
    free_player(a);
    free_player(b);
}

// FACTS byte 31 after reading a chart: set once by any plain 93 cell in
// columns 1..6, otherwise as the file holds it.
TEST_F(PlayerFile, PinchSingleScan) {
    struct Cell {
        int column, row;
        std::int16_t value;
    };
    struct Case {
        const char* name;
        std::uint8_t stored;  // byte 31 in the file
        std::vector<Cell> cells;
        std::uint8_t loaded;
    };
    // The scan compares the whole 16-bit cell: 93 | 0x0600 has a fielder in its high byte and no
    // longer equals 93. Several hits still give 1, so the byte is set and not counted up, and a
    // stored 7 becomes 1.
    const Case cases[] = {
        {"no such cell, byte kept 0", 0, {}, 0},
        {"no such cell, byte kept 7", 7, {}, 7},
        {"first cell", 0, {{1, 0, 93}}, 1},
        {"last chart cell", 0, {{6, 19, 93}}, 1},
        {"several cells", 0, {{2, 4, 93}, {3, 11, 93}, {5, 0, 93}}, 1},
        {"several cells over a stored 7", 7, {{2, 4, 93}, {4, 4, 93}}, 1},
        {"a cell and the byte already set: same bytes", 1, {{3, 8, 93}}, 1},
        {"with a fielder", 0, {{2, 4, 93 | 0x0600}}, 0},
        {"with an injury mark", 0, {{2, 4, 93 | kInjuryMark}}, 0},
        {"on the pitching card", 0, {{7, 3, 93}, {8, 19, 93}}, 0},
    };
    for (const Case& c : cases) {
        PLAYER* source = alloc_player();
        source->facts->pinch_single() = c.stored;
        // Filling the chart with 92 leaves the listed cells as the sole 93s, the value the scan
        // looks for.
        for (int column = 1; column <= kCardColumns; ++column)
            for (int row = 0; row < kCardRows; ++row) source->card->set_cell(column, row, 92);
        for (const Cell& cell : c.cells) source->card->set_cell(cell.column, cell.row, cell.value);
        const Record r = encoded(*source);

        PLAYER* p = alloc_player();
        decode_player_record(view(r), *p);
        EXPECT_EQ(p->facts->pinch_single(), c.loaded) << c.name;
        Record back = encoded(*p);
        // Byte 31 is put back before the compare, so a change made by decoding to another byte of
        // the record would show.
        back[31] = c.stored;
        EXPECT_EQ(back, r) << c.name << ": only byte 31 may change";
        free_player(source);
        free_player(p);
    }
}

TEST_F(PlayerFile, LoadedPlayerTexts) {
    const std::string path = make_file(2);
    platform::BinaryFile file = open_player_file(path);
    IDXENTRY full = entry_of("Maximilian Ashcomber", 918);  // 20 characters, no terminator
    IDXENTRY shorter = entry_of("Pell Vandermoot", 459);
    PLAYER* a = load_player(&full, file);
    PLAYER* b = load_player(&shorter, file);

    EXPECT_EQ(full.player, a);
    EXPECT_EQ(player_of_entry(&full), a);
    EXPECT_EQ(a->id, 918);
    EXPECT_EQ(a->facts->age(), 2);
    // The index name fills its 20 characters, so the player's own 21-byte copy must supply the
    // terminator. Comparing the whole buffer also checks the zeros behind a shorter name: 15
    // characters and 6 zeros.
    EXPECT_EQ(std::string(a->ptext->name, kNameSize), std::string("Maximilian Ashcomber") + '\0');
    EXPECT_STREQ(a->ptext->last_name, "Ashcomber");
    EXPECT_STREQ(a->ptext->mlteam, "1975 Toronto");
    EXPECT_EQ(std::string(b->ptext->name, kNameSize), std::string("Pell Vandermoot") + std::string(6, '\0'));
    EXPECT_EQ(b->facts->age(), 1);
    EXPECT_EQ(b->stats_vs_right, nullptr);  // statistics blocks come with the roster load
    free_player(a);
    free_player(b);
}

// A record that cannot be read whole, or a file that does not open, ends
// the program after the message and the Enter wait.
TEST_F(PlayerFile, UnreadableRecordEndsTheProgram) {
    const std::string path = make_file(2);  // 3 records: ids up to 918
    struct Case {
        const char* name;
        std::string file;
        std::int32_t id;
        std::vector<std::string> lines;
    };
    // The file holds 3 * 459 = 1377 bytes. Id 1377 starts at its very end, and id 1000 would need
    // bytes up to 1459, so 377 of its 459 are there.
    const Case cases[] = {
        {"negative id", path, -459,
         {"**** Error reading player data file ****", "Player: Jory Calloway   Id: -459"}},
        {"id at the end", path, 1377, {"**** Error reading player data file ****", "Player: Jory Calloway   Id: 1377"}},
        {"record cut short by the end", path, 1000,
         {"**** Error reading player data file ****", "Player: Jory Calloway   Id: 1000"}},
        {"missing file", scratch.dos("NOSUCH.DAT"), 459, {"**** Error opening player data file ****"}},
        {"no file name", "", 459, {"**** Error opening player data file ****"}},
    };
    for (const Case& c : cases) {
        auto run = run_script("\r", [&c] {
            set_key_hook(gxtest::snapshot_hook);
            set_quit_hook(exit_quit_hook);
            // For the two cases without a file the program ends here, so the load below is not
            // reached and the message names no player.
            platform::BinaryFile file = open_player_file(c.file);
            IDXENTRY e = entry_of("Jory Calloway", c.id);
            load_player(&e, file);
            return std::string("loaded");
        });
        EXPECT_EQ(run.exit_code, kQuitExit) << c.name << run.err;
        EXPECT_EQ(run.result, "") << c.name;
        // The snapshot hook records the screen at a key read, so one screen means one wait for
        // Enter.
        ASSERT_EQ(run.screens.size(), 1u) << c.name;
        const Screen& s = run.screens.back();
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(s.row(static_cast<int>(i) + 1).substr(0, c.lines[i].size()), c.lines[i]) << c.name;
        EXPECT_NE(last_screen(run).find("Press <Enter> to continue"), std::string::npos) << c.name;
    }
}

// The loaded-roster list across both teams' loads.
class Roster : public PlayerFile {
protected:
    void SetUp() override {
        // The base prepares the console first; then come a league of 4 places with 3 active
        // players and a file of five players, ids 459 to 2295, more than the roster holds.
        PlayerFile::SetUp();
        league.roster_size = 4;
        league.active_roster_size = 3;
        path = make_file(5);
    }
    LEAGUE league;
    std::string path;
};

// A small team laid out on disk: its index file in the league's teams
// directory, the league's player data file under players.
TEST_F(Roster, CheckOnWithTheRightCountIsSilent) {
    const std::string cwd = scratch.dos();
    LEAGUEPATHS league_paths;
    league_paths.name = "TEST";
    ASSERT_TRUE(build_league_paths(cwd, league_paths));
    TEAMPATHS team_paths;
    team_paths.abbr = "ABC";
    ASSERT_TRUE(build_team_paths(league_paths, team_paths));

    const std::string padded[4] = {"Bram Ostergale      ", "Quill Harrowby      ", "Dunstan Vey         ",
                                   "Ellery  Thwaite     "};
    // Entries 1, 3 and 4 are active, which matches the 3 of the league; the disabled mark beside
    // the active one does not keep the third from loading.
    IDXENTRY written[4] = {entry_of("", 459), entry_of("", 918, 0), entry_of("", 1377, IDX_ACTIVE | IDX_DISABLED),
                           entry_of("", 1836)};
    for (int i = 0; i < 4; ++i) std::memcpy(written[i].name, padded[i].data(), IDX_NAME_SIZE);
    const std::vector<std::uint8_t> idx = encode_team_index(written);
    scratch.put("TEST/teams/ABC.IDX", std::string(idx.begin(), idx.end()));
    std::filesystem::create_directories(scratch.path() / "players");
    std::filesystem::rename(scratch.path() / "LEAGUE.DAT", scratch.path() / "players" / "TEST.DAT");

    testing::internal::CaptureStdout();
    IDXENTRY* index = load_team_index(league, team_paths);
    platform::BinaryFile file = open_player_file(league_data_path(make_players_path(cwd), "TEST"));
    EXPECT_EQ(load_active_roster(file, league, index, 1, 1), 1);
    file.close();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // An empty screen is 25 bare line ends. Both this and the captured output are checked, so a
    // message by either way would show.
    EXPECT_EQ(platform::con_screen_text(), std::string(25, '\n'));

    EXPECT_STREQ(index[0].player->ptext->name, "Bram Ostergale");
    EXPECT_EQ(index[1].player, nullptr);
    EXPECT_STREQ(index[2].player->ptext->last_name, "Vey");
    EXPECT_STREQ(index[3].player->ptext->name, "Ellery");  // cut at the double blank
    EXPECT_EQ(index[3].player->facts->age(), 4);
    // The roster load adds the statistics blocks that a bare load_player leaves null.
    EXPECT_NE(index[3].player->stats_vs_left, nullptr);
    EXPECT_NE(index[3].player->pstats_vs_right, nullptr);
    EXPECT_NE(index[3].player->fstats, nullptr);
    free_team_index(index);
}

// Only the league's roster-size places are looked at: the active entries
// after them are never loaded.
TEST_F(Roster, StopsAtTheRosterSize) {
    IDXENTRY index[6] = {entry_of("Bram Ostergale", 459),   entry_of("Quill Harrowby", 918),
                         entry_of("Dunstan Vey", 1377),     entry_of("Ellery Thwaite", 1836),
                         entry_of("Corwin Hask", 2295),     entry_of("Tobiah Wren", 459)};
    league.active_roster_size = 4;
    platform::BinaryFile file = open_player_file(path);
    EXPECT_EQ(load_active_roster(file, league, index, 1, 0), 1);
    for (int i = 0; i < 4; ++i) EXPECT_NE(index[i].player, nullptr) << i;
    EXPECT_EQ(index[4].player, nullptr);
    EXPECT_EQ(index[5].player, nullptr);
    int nodes = 0;
    // The list ends in a node whose player is null and not in a null pointer, so the player is
    // what the loop tests.
    for (LINEUP* n = loaded_roster; n->player; n = n->next) ++nodes;
    EXPECT_EQ(nodes, 4);
}

TEST_F(Roster, CountOtherThanTheLeaguesIsShownWhenChecked) {
    struct Case {
        const char* name;
        int check, home;
        const char* line;
    };
    const Case cases[] = {
        {"home", 1, 1, "Home Active roster size does not match"},
        {"road", 1, 0, "Road Active roster size does not match"},
        {"not checked", 0, 1, nullptr},
    };
    for (const Case& c : cases) {
        auto run = run_script("\r", [this, &c] {
            set_key_hook(gxtest::snapshot_hook);
            // Two of the four entries are active against the league's 3. The answer is 0 even when
            // the check is off; the check decides whether the box is shown.
            IDXENTRY index[4] = {entry_of("Bram Ostergale", 459), entry_of("Quill Harrowby", 918, 0),
                                 entry_of("Dunstan Vey", 1377, 0), entry_of("Ellery Thwaite", 1836)};
            platform::BinaryFile file = open_player_file(path);
            int result = load_active_roster(file, league, index, c.check, c.home);
            return std::to_string(result) + (platform::con_screen_text() == std::string(25, '\n') ? " clear" : " left");
        });
        EXPECT_EQ(run.exit_code, 0) << c.name << run.err;
        EXPECT_EQ(run.result, "0 clear") << c.name;
        if (!c.line) {
            EXPECT_TRUE(run.screens.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(run.screens.size(), 1u) << c.name;
        const Screen& s = run.screens[0];
        EXPECT_EQ(s.row(9), gxtest::frame_top(20, 40)) << c.name;
        EXPECT_EQ(s.row(10), gxtest::frame_inside(20, 40, c.line)) << c.name;
        EXPECT_EQ(s.row(11), gxtest::frame_inside(20, 40, "League: 3   Active Roster: 2")) << c.name;
        EXPECT_NE(last_screen(run).find("Press <Enter> to continue"), std::string::npos) << c.name;
    }
}

// Claims: both teams' players on one list; an entry listed twice claims
// two nodes in turn; an inactive player, a third claim of the double entry
// and a kind that no node holds end the program.
TEST_F(Roster, Claims) {
    struct Case {
        const char* name;
        std::vector<int> claims;  // home index places, then 10 + road places
        const char* player;       // named when the program ends; null when it goes on
    };
    const Case cases[] = {
        {"each loaded player once, both teams", {0, 1, 3, 10, 11}, nullptr},
        {"double entry twice", {1, 2}, nullptr},
        {"double entry three times", {1, 2, 1}, "Quill Harrowby"},
        {"inactive entry", {0, 4}, "Ellery Thwaite"},
        {"same id, other kind", {5}, "Dunstan Vey"},
        {"claimed twice", {0, 0}, "Bram Ostergale"},
    };
    for (const Case& c : cases) {
        auto run = run_script("\r", [this, &c] {
            set_key_hook(gxtest::snapshot_hook);
            set_quit_hook(exit_quit_hook);
            league.active_roster_size = 4;
            // The home load looks at places 0 to 3. Place 4 is inactive and place 5 has Dunstan
            // Vey's id with kind 1; both lie past the 4 places, so no node exists for them, and a
            // claim matches id and kind together.
            IDXENTRY home[6] = {entry_of("Bram Ostergale", 459),      entry_of("Quill Harrowby", 918),
                                entry_of("Quill Harrowby", 918),      entry_of("Dunstan Vey", 1377),
                                entry_of("Ellery Thwaite", 1836, 0),  entry_of("Dunstan Vey", 1377, IDX_ACTIVE, 1)};
            // Tobiah Wren shares id 1836 with the inactive Ellery Thwaite; his kind 3 keeps the
            // two apart.
            IDXENTRY road[2] = {entry_of("Corwin Hask", 2295), entry_of("Tobiah Wren", 1836, IDX_ACTIVE, 3)};
            platform::BinaryFile file = open_player_file(path);
            league.roster_size = 4;
            int home_ok = load_active_roster(file, league, home, 0, 1);
            // The same league object serves both loads, so its sizes are changed to the road
            // team's before the second; the road players join the list that the home load made.
            league.roster_size = 2;
            league.active_roster_size = 2;
            int road_ok = load_active_roster(file, league, road, 0, 0);
            for (int place : c.claims) claim_player_data(place >= 10 ? &road[place - 10] : &home[place]);
            int claimed = 0;
            // Claimed nodes add up to the number of claims, so one counted twice or missed would
            // change the total: five claims give 11 5, the two ones being the answers of the
            // loads.
            for (LINEUP* n = loaded_roster; n->player; n = n->next) claimed += n->slot_number;
            return std::to_string(home_ok) + std::to_string(road_ok) + " " + std::to_string(claimed);
        });
        if (!c.player) {
            EXPECT_EQ(run.exit_code, 0) << c.name << run.err;
            EXPECT_EQ(run.result, "11 " + std::to_string(c.claims.size())) << c.name;
            EXPECT_TRUE(run.screens.empty()) << c.name;
            continue;
        }
        EXPECT_EQ(run.exit_code, kQuitExit) << c.name << run.err;
        ASSERT_EQ(run.screens.size(), 1u) << c.name;
        const Screen& s = run.screens[0];
        EXPECT_EQ(s.row(4), gxtest::frame_top(20, 40)) << c.name;
        EXPECT_EQ(s.row(5), gxtest::frame_inside(20, 40, "Attempt to use a player")) << c.name;
        EXPECT_EQ(s.row(6), gxtest::frame_inside(20, 40, "who has no player data (Inactive?)")) << c.name;
        EXPECT_EQ(s.row(7), gxtest::frame_inside(20, 40, std::string("Player: ") + c.player)) << c.name;
    }
}

}  // namespace
