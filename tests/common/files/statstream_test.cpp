// The statistics record stream: heads, the record writers (golden bytes),
// the reader with old-layout records, and where reading stops.

#include "common/files/statstream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/input/keys.h"
#include "common/files/optionload.h"
#include "common/screen/window.h"
#include "support/keys_script.h"
#include "platform/console.h"
#include "support/scoped_common.h"
#include "support/tempdir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A player with his statistics blocks, a batting slot and a pitcher
// record of his own; freed at the end of the test.
struct TestPlayer {
    // The slot and the pitcher record both point at this one PLAYER, so what a test sets on p
    // shows through either. The destructor frees p, and for that reason copying is deleted: a copy
    // would free the same player twice.
    explicit TestPlayer(std::int32_t id) : p(alloc_player()) {
        alloc_player_stats(p);
        p->id = id;
        slot.player = arm.player = p;
    }
    ~TestPlayer() { free_player(p); }
    TestPlayer(const TestPlayer&) = delete;
    TestPlayer& operator=(const TestPlayer&) = delete;
    PLAYER* p;
    LINEUP slot{};
    PITCHER arm{};
};

// Overwrites in place and never grows the vector, so b must already be long enough; the index is
// not checked. Values are cut to their low eight bits.
void put(Bytes& b, std::size_t at, std::initializer_list<int> values) {
    for (int v : values) b[at++] = static_cast<std::uint8_t>(v);
}
// Stops at the terminator without writing it. A text shorter than its field leaves the bytes after
// it as they were, which is zero in the vectors built here.
void put(Bytes& b, std::size_t at, const char* text) {
    for (; *text; ++text) b[at++] = static_cast<std::uint8_t>(*text);
}

// The head the fixture's series and teams give, letter and id put in.
Bytes head_bytes(std::size_t size, char letter, std::initializer_list<int> id, int home) {
    // Builds the 20-byte head and leaves the rest of the record zero for the caller to fill:
    // version 3, letter, id low byte first at 2, series and game letter at 6, the record's own
    // team at 13, the opponent at 16, home flag at 19. The id must be given as four bytes already
    // in file order.
    Bytes b(size, 0);
    put(b, 0, {3, letter});
    put(b, 2, id);
    put(b, 6, "ABC123B");
    put(b, 13, home ? "HOMRD" : "RD\0");
    if (!home) put(b, 16, "HOM");
    b[19] = static_cast<std::uint8_t>(home);
    return b;
}

Bytes bytes_of(const std::string& s) { return Bytes(s.begin(), s.end()); }
std::string text_of(const Bytes& b) { return std::string(b.begin(), b.end()); }
// Takes the array by reference so that N is its full length. Comparing two records this way covers
// their zero bytes and heads too, not just the fields a test has set.
template <std::size_t N>
Bytes bytes_of(const std::uint8_t (&a)[N]) {
    return Bytes(a, a + N);
}

// Sets the globals that the stream code reads (current series, window, screen output) and supplies
// one buffer of each record kind. All files of a test share path_, so a later written() or
// reading() replaces what an earlier one left there.
class StatStream : public ::testing::Test {
protected:
    void SetUp() override {
        platform::con_reset();
        screen_output = 0;  // the stop boxes pass without a key
        current_window = nullptr;
        std::memcpy(series_.series_id, "ABC123", 6);  // six characters: no terminator in the record
        series_.game_letter[0] = 'B';
        current_series = &series_;
        home_.abbr = "HOM";
        road_.abbr = "RD";
        path_ = (dir_.path() / "ABC123.STG").string();
    }
    // series_ dies with the fixture, so the global pointer must be cleared here or it would be
    // left dangling for the next test.
    void TearDown() override {
        current_series = nullptr;
        screen_output = 1;
    }

    // The bytes the writes put into a fresh stream.
    std::string written(const std::function<void()>& writes) {
        // The inner scope takes the file off the stream before it is closed, and the close comes
        // before the read so that everything buffered has reached the disk.
        platform::BinaryFile file = platform::BinaryFile::open(path_, platform::FileMode::write);
        EXPECT_TRUE(file.is_open());
        {
            gxtest::ScopedStatStream stream(&file);
            writes();
        }
        EXPECT_TRUE(file.close());
        return gxtest::read_file(path_);
    }

    // The bytes become the stream the reader reads.
    void reading(const std::string& bytes) {
        // The stream keeps the address of in_, which is why the file is a member and not a local.
        // The ASSERT only leaves this helper; the calling test carries on.
        gxtest::write_file(path_, bytes);
        in_ = platform::BinaryFile::open(path_, platform::FileMode::read);
        ASSERT_TRUE(in_.is_open());
        set_stat_stream(&in_);
    }

    // Reads to the end; the kinds met, as digits.
    std::string kinds() {
        std::string seen;
        // The digits are 1 line score, 2 batting, 3 pitching, 4 fielding and 5 game note. The
        // fixture's buffers are used, so the last record of each kind can still be looked at
        // afterwards.
        for (int k; (k = read_stat_record(&line, &note, &batting, &pitching, &fielding)) != kStatEnd;)
            seen += static_cast<char>('0' + k);
        return seen;
    }

    // The record's own team goes first and the opponent second, so the two swap places with the
    // flag.
    STATHEAD head(int home, std::int32_t id) { return home ? make_stat_head(1, id, home_, road_) : make_stat_head(0, id, road_, home_); }

    gxtest::TempDir dir_;
    std::string path_;
    SERIES series_;
    TEAMPATHS home_, road_;
    // Must stay declared before no_stream_after_. Members are destroyed in reverse order, so the
    // global stream lets go of this file before the file itself goes away.
    platform::BinaryFile in_;
    gxtest::ScopedStatStream no_stream_after_{nullptr};  // the stream goes back when the test ends
    LINESCORE line{};
    GAMENOTE note{};
    STATS batting{};
    PSTATS pitching{};
    FSTATS fielding{};
};

TEST_F(StatStream, HeadCarriesSeriesGameTeamsAndHomeFlag) {
    // The flag 7 comes out as 1 in the last byte: any nonzero value is stored as 1. The letter at
    // offset 1 is still zero here, since each record writer puts in its own.
    const STATHEAD h = make_stat_head(7, 0x01020304, home_, road_);
    const Bytes want = {3, 0, 4, 3, 2, 1, 'A', 'B', 'C', '1', '2', '3', 'B', 'H', 'O', 'M', 'R', 'D', 0, 1};
    EXPECT_EQ(bytes_of(h.bytes), want);
    EXPECT_EQ(h.series_id(), "ABC123");  // read as at most six characters
    EXPECT_EQ(make_stat_head(0, 5, road_, home_).bytes[19], 0);

    // With no current series the seven bytes from offset 6 to 12 stay zero, and the id, teams and
    // flag are filled as before.
    current_series = nullptr;
    Bytes bare = {3, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'R', 'D', 0, 'H', 'O', 'M', 0};
    EXPECT_EQ(bytes_of(make_stat_head(0, 5, road_, home_).bytes), bare);
}

TEST_F(StatStream, LineScoreGoldenBytes) {
    line.game_counter() = 0x0207;
    line.set_home_league("Northern");  // eight characters: no terminator
    line.set_road_league("West");
    line.set_home_team("HOM");
    line.set_road_team("RD");
    // The innings arrays are indexed by inning number and element 0 is left unused. The home array
    // starts at offset 44 and the road array at 80, so home inning 9 lands on 53 and road inning 3
    // on 83.
    line.home_line()[1] = 2;
    line.home_line()[9] = 1;
    line.home_line()[35] = 4;
    line.road_line()[3] = 3;
    line.road_line()[35] = 1;
    line.innings() = 35;
    // All six totals differ, so two fields swapped in the layout could not pass unnoticed.
    line.home_r() = 7, line.home_h() = 11, line.home_e() = 1;
    line.road_r() = 4, line.road_h() = 8, line.road_e() = 2;
    line.home_starter() = 0x1234;
    line.road_starter() = 0x0A0B0C0D;
    line.winner() = 0x1234;
    line.loser() = 0x0A0B0C0D;
    line.saver() = 0x00BEEF01;
    const std::string got = written([&] { EXPECT_TRUE(write_linescore(head(1, 0), line)); });

    Bytes want = head_bytes(143, 'L', {0, 0, 0, 0}, 1);
    put(want, 20, {0x07, 0x02});
    put(want, 22, "NorthernWest");
    put(want, 38, "HOMRD");
    want[45] = 2, want[53] = 1, want[79] = 4;   // home innings 1, 9, 35
    want[83] = 3, want[115] = 1;                // road innings 3, 35
    put(want, 116, {35, 7, 11, 1, 4, 8, 2});
    put(want, 123, {0x34, 0x12, 0, 0, 0x0D, 0x0C, 0x0B, 0x0A});
    put(want, 131, {0x34, 0x12, 0, 0, 0x0D, 0x0C, 0x0B, 0x0A, 0x01, 0xEF, 0xBE, 0x00});
    EXPECT_EQ(bytes_of(got), want);
}

TEST_F(StatStream, GameNotesGoldenBytes) {
    TestPlayer batter(100), pitcher(0x0203);
    batter.p->order = 3;
    batter.p->facts->injury_letter() = 'C';
    char sheet[kScoresheetSize] = "1B 6-3 K";
    LINEUP& slot = batter.slot;
    slot.substitute = 1;
    slot.injured = 1;
    slot.scoresheet = sheet;
    PITCHER& arm = pitcher.arm;
    arm.save_situation = 1;  // last reliever, no save relief figure: needs rest
    pitcher.p->facts->injury_letter() = 'E';  // not injured in this game: not noted

    // Each note comes from either a batting slot or a pitcher record, with the other argument
    // null.
    const std::string got = written([&] {
        EXPECT_TRUE(write_gamenote(&slot, nullptr, head(1, 100)));
        EXPECT_TRUE(write_gamenote(nullptr, &arm, head(0, 0x0203)));
    });
    Bytes want = head_bytes(28, 'G', {100, 0, 0, 0}, 1);
    put(want, 20, {3, 1, 'C', 0, 1, 0, 0, 0});  // order, substitute, injury, rest, text marker 1
    // The text follows the 28-byte record as plain characters ended by a line feed, with no length
    // stored. The marker at offset 24 is the one sign that a line follows; the pitcher's note has
    // marker 0 and so ends at 28 bytes.
    for (const char c : std::string("1B 6-3 K\n")) want.push_back(static_cast<std::uint8_t>(c));
    Bytes pitcher_note = head_bytes(28, 'G', {3, 2, 0, 0}, 0);
    pitcher_note[23] = 1;
    Bytes both = want;
    both.insert(both.end(), pitcher_note.begin(), pitcher_note.end());
    EXPECT_EQ(bytes_of(got), both);
}

TEST_F(StatStream, NeedsRestNote) {
    struct Case {
        const char* what;
        std::uint8_t needs_rest, relieved, started, save_situation, marks, save_relief;
        std::uint8_t want;
    };
    // An explicit order to rest wins over everything else: the first case also has a relief, a
    // start and a save figure of 5, and still gives 1. Otherwise the pitcher must be in a save
    // situation, not have started and have nobody after him, and his save figure must be 0 or
    // carry kMarkSaveReliefB. The fourth case shows that kMarkReliefB does not count as that mark.
    const Case cases[] = {
        {"told to rest", 1, 1, 1, 0, 0, 5, 1},
        {"last reliever, no save figure", 0, 0, 0, 1, 0, 0, 1},
        {"last reliever, B mark on the save figure", 0, 0, 0, 1, kMarkSaveReliefB, 5, 1},
        {"last reliever with a save figure", 0, 0, 0, 1, kMarkReliefB, 5, 0},
        {"relieved himself", 0, 1, 0, 1, 0, 0, 0},
        {"the starter", 0, 0, 1, 1, 0, 0, 0},
        {"no save situation", 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        TestPlayer p(9);
        // A start is recognised by the games-started counter of the pitcher's statistics, not by a
        // field of the PITCHER record.
        p.p->pstats_vs_right->gs() = c.started;
        p.p->facts->marks() = c.marks;
        p.p->facts->save_relief() = c.save_relief;
        PITCHER next{};
        PITCHER& arm = p.arm;
        arm.needs_rest = c.needs_rest;
        arm.save_situation = c.save_situation;
        // Being relieved means having another pitcher linked after him; the contents of that
        // record are left empty.
        arm.next = c.relieved ? &next : nullptr;
        const std::string got = written([&] { write_gamenote(nullptr, &arm, head(1, 9)); });
        // A pitcher's note has no text, so its size is exactly 28. Checking this first also guards
        // the index 23 below.
        ASSERT_EQ(got.size(), 28u) << c.what;
        EXPECT_EQ(got[23], c.want) << c.what;
    }
}

TEST_F(StatStream, StatisticsBlocksGoldenBytes) {
    TestPlayer player(0x0506);
    // One counter is set in each split block, at a different place, so a mix-up of the two shows.
    // Offset 20 tells them apart in the file: 0 for the block against right, 1 for the one against
    // left.
    player.p->stats_vs_right->ab() = 4;
    player.p->stats_vs_left->h() = 1;
    player.p->pstats_vs_right->outs() = 0x0102;
    player.p->pstats_vs_left->so() = 3;
    // Fielding list newest first: left field, then the older right field.
    FSTATS* older = player.p->fstats;
    older->pos() = 9;
    // The last four bytes of the fielding record are filled with junk on purpose. The expected
    // records have zeros at 40 to 43, so the writer must not let what memory holds there reach the
    // file.
    std::memset(older->bytes + 40, 0xAA, 4);
    auto* newer = new FSTATS{};
    newer->pos() = 7;
    newer->po() = 2;
    std::memset(newer->bytes + 40, 0xAA, 4);
    newer->next = older;
    player.p->fstats = newer;
    // The copy is made before anything is written, so a mark left only in the first PITCHER would
    // not be seen through it. The second write must succeed yet add nothing: the expected bytes
    // hold this player's two pitching blocks once.
    PITCHER again = player.arm;  // listed twice among the pitchers used

    const std::string got = written([&] {
        const STATHEAD h = head(0, 0x0506);
        EXPECT_TRUE(write_batting_stats(h, &player.slot));
        EXPECT_TRUE(write_pitching_stats(h, &player.arm));
        EXPECT_TRUE(write_pitching_stats(h, &again));
        EXPECT_TRUE(write_fielding_stats(h, player.p));
    });
    const std::initializer_list<int> id = {6, 5, 0, 0};
    Bytes b0 = head_bytes(68, 'B', id, 0), b1 = b0;
    put(b0, 20, {0, 0, 4, 0});
    put(b1, 20, {1, 0, 0, 0, 0, 1, 0});
    Bytes p0 = head_bytes(70, 'P', id, 0), p1 = p0;
    put(p0, 27, {0x02, 0x01});
    p1[20] = 1;
    put(p1, 40, {3, 0});
    Bytes f0 = head_bytes(44, 'F', id, 0), f1 = f0;
    put(f0, 20, {7, 0, 0, 2, 0});
    f1[20] = 9;
    Bytes want;
    // The order is part of the format under test: right before left for batting and pitching, and
    // fielding in list order from the head, position 7 before 9.
    for (const Bytes* r : {&b0, &b1, &p0, &p1, &f0, &f1}) want.insert(want.end(), r->begin(), r->end());
    EXPECT_EQ(bytes_of(got), want);
}

TEST_F(StatStream, WrittenRecordsReadBackByteEqual) {
    TestPlayer batter(11), thrower(22);
    char sheet[kScoresheetSize] = "BB SB 2B";
    LINEUP& slot = batter.slot;
    slot.scoresheet = sheet;
    batter.p->order = 1;
    batter.p->stats_vs_right->rbi() = 2;
    batter.p->stats_vs_left->hbl() = 1;
    batter.p->fstats->pos() = 6;
    thrower.p->pstats_vs_right->bf() = 27;
    thrower.p->pstats_vs_left->slam() = 1;
    thrower.p->fstats->pos() = 1;
    PITCHER& pitcher = thrower.arm;
    line.innings() = 9;
    line.home_line()[9] = 5;
    // line is also the buffer the reader fills, so the written record needs a copy of its own to
    // compare against.
    LINESCORE written_line = line;

    const std::string bytes = written([&] {
        write_linescore(head(1, 0), written_line);
        write_gamenote(&slot, nullptr, head(1, 11));
        write_batting_stats(head(1, 11), &slot);
        write_fielding_stats(head(1, 11), batter.p);
        write_gamenote(nullptr, &pitcher, head(1, 22));
        write_pitching_stats(head(1, 22), &pitcher);
        write_fielding_stats(head(1, 22), thrower.p);
    });
    reading(bytes);
    auto next = [&] { return read_stat_record(&line, &note, &batting, &pitching, &fielding); };
    ASSERT_EQ(next(), kStatLine);
    // The comparison includes the head, which was never set in written_line by the test. It holds
    // because the writer puts the head into the record it is handed; the same goes for the
    // players' blocks below.
    EXPECT_EQ(bytes_of(line.bytes), bytes_of(written_line.bytes));
    ASSERT_EQ(next(), kStatNote);
    EXPECT_EQ(note.order(), 1);
    EXPECT_TRUE(note.has_text());
    EXPECT_STREQ(note.text, "BB SB 2B");
    // The note starts at 143, right after the line score, and its 28 bytes leave out the text that
    // follows.
    EXPECT_EQ(text_of(bytes_of(note.bytes)), bytes.substr(143, 28));
    for (const STATS* block : {batter.p->stats_vs_right, batter.p->stats_vs_left}) {
        ASSERT_EQ(next(), kStatBatting);
        EXPECT_EQ(bytes_of(batting.bytes), bytes_of(block->bytes));
    }
    ASSERT_EQ(next(), kStatFielding);
    EXPECT_EQ(bytes_of(fielding.bytes), bytes_of(batter.p->fstats->bytes));
    ASSERT_EQ(next(), kStatNote);  // no text: the 'P' follows at once
    EXPECT_FALSE(note.has_text());
    EXPECT_STREQ(note.text, "");
    for (const PSTATS* block : {thrower.p->pstats_vs_right, thrower.p->pstats_vs_left}) {
        ASSERT_EQ(next(), kStatPitching);
        EXPECT_EQ(bytes_of(pitching.bytes), bytes_of(block->bytes));
    }
    ASSERT_EQ(next(), kStatFielding);
    EXPECT_EQ(bytes_of(fielding.bytes), bytes_of(thrower.p->fstats->bytes));
    EXPECT_EQ(next(), kStatEnd);
    // Reading again at the end of the file must give the end once more.
    EXPECT_EQ(next(), kStatEnd);

    // Without buffers the records are read and dropped, kinds still given.
    reading(bytes);
    std::string seen;
    for (int k; (k = read_stat_record(nullptr, nullptr, nullptr, nullptr, nullptr)) != kStatEnd;)
        seen += static_cast<char>('0' + k);
    // Line score, batter's note, two batting splits, his fielding, then the pitcher's note, two
    // pitching splits and his fielding. The note's text has to be consumed even when there is
    // nowhere to put it, or the 2 after the first 5 would be lost.
    EXPECT_EQ(seen, "152245334");
}

TEST_F(StatStream, NoStreamWritesNothingAndReadsNothing) {
    // The fixture starts with a null stream and nothing here installs one. The arguments are all
    // valid, so the missing stream alone accounts for the refusals.
    TestPlayer p(1);
    EXPECT_FALSE(write_linescore(head(1, 0), line));
    EXPECT_FALSE(write_gamenote(&p.slot, nullptr, head(1, 1)));
    EXPECT_FALSE(write_batting_stats(head(1, 1), &p.slot));
    EXPECT_FALSE(write_pitching_stats(head(1, 1), &p.arm));
    EXPECT_FALSE(write_fielding_stats(head(1, 1), p.p));
    EXPECT_EQ(read_stat_record(&line, &note, &batting, &pitching, &fielding), kStatEnd);
}

// An old-layout record: its letter, the 19-byte head, then each byte
// holding its own offset (so a converted byte names where it came from).
std::string old_record(char letter, std::size_t size) {
    std::string r(size, '\0');
    for (std::size_t i = 19; i < size; ++i) r[i] = static_cast<char>(i);
    // Text stands after the terminator in two fields on purpose: "xyz" in the series id and 'Z' in
    // the second team. The length is passed to replace because the head has zero bytes inside it.
    const char head[19] = {letter, 0x11, 0x22, 0x33, 0x44, 'A', 'B', 0, 'x', 'y', 'z', '7', 'H', 'O', 'M', 'R', 0, 'Z', 1};
    r.replace(0, 19, head, 19);
    return r;
}

// The converted head of old_record.
Bytes converted_head(std::size_t size, char letter) {
    Bytes b(size, 0);
    // The version byte moves each field up by one. The series id and the second team keep only
    // what stands before their terminator; the rest of each field is zeroed, so "xyz" and 'Z' are
    // gone.
    put(b, 0, {3, letter, 0x11, 0x22, 0x33, 0x44, 'A', 'B', 0, 0, 0, 0, '7', 'H', 'O', 'M', 'R', 0, 0, 1});
    return b;
}

TEST_F(StatStream, OldRecordsConvertToTheCurrentLayout) {
    Bytes want_line = converted_head(143, 'L');
    for (int i = 20; i < 143; ++i) want_line[i] = static_cast<std::uint8_t>(i - 1);
    Bytes want_note = converted_head(28, 'G');
    // The old marker is the four bytes 23 to 26. Here they hold their own offsets, which is
    // nonzero and becomes a plain 1.
    put(want_note, 20, {19, 20, 21, 22, 1, 0, 0, 0});  // a text followed the old marker
    // Offsets up to 42 move by one for the version byte. The new field at 43 pushes the next one a
    // step further, so the last old byte, 42, lands on 44.
    Bytes want_batting = converted_head(68, 'B');
    for (int i = 20; i <= 42; ++i) want_batting[i] = static_cast<std::uint8_t>(i - 1);
    want_batting[44] = 42;  // LOB; PHHR and the counters from 45 on stay 0
    Bytes want_pitching = converted_head(70, 'P');
    // The numbers are old offsets in their new order. 28, 29, 49 and 59 do not occur: those old
    // bytes are not carried over. The list fills 20 to 60, and the bytes from 61 on stay zero.
    put(want_pitching, 20, {19, 20, 21, 22, 23, 24, 25,  // split .. side shutouts
                            26, 27, 30, 31,              // OUTS, H
                            32, 33, 34, 35, 36, 37, 38, 39, 40,  // R .. HB
                            41, 42, 43, 44, 45, 46, 47, 48,      // SO, W .. BS
                            50, 51, 52, 53, 54, 55, 56, 57, 58,  // WP, BK, BF, AB, DP, SH, SF
                            60, 61, 62, 63});                    // SBA, CS, RS, QS
    // The old bytes 38 to 41 are dropped, leaving 39 to 43 of the new record zero.
    Bytes want_fielding = converted_head(44, 'F');
    for (int i = 20; i <= 38; ++i) want_fielding[i] = static_cast<std::uint8_t>(i - 1);

    // Nothing separates the records, so each next() finds its letter only if the record before it
    // was consumed to its exact old length, text line included.
    reading(old_record('L', 142) + old_record('G', 27) + "K 1B\n" + old_record('B', 43) + old_record('P', 64) +
            old_record('F', 42));
    auto next = [&] { return read_stat_record(&line, &note, &batting, &pitching, &fielding); };
    ASSERT_EQ(next(), kStatLine);
    EXPECT_EQ(bytes_of(line.bytes), want_line);
    ASSERT_EQ(next(), kStatNote);
    EXPECT_EQ(bytes_of(note.bytes), want_note);
    EXPECT_STREQ(note.text, "K 1B");
    ASSERT_EQ(next(), kStatBatting);
    EXPECT_EQ(bytes_of(batting.bytes), want_batting);
    ASSERT_EQ(next(), kStatPitching);
    EXPECT_EQ(bytes_of(pitching.bytes), want_pitching);
    ASSERT_EQ(next(), kStatFielding);
    EXPECT_EQ(bytes_of(fielding.bytes), want_fielding);
    EXPECT_EQ(next(), kStatEnd);
}

TEST_F(StatStream, MixedFileReadRecordByRecord) {
    TestPlayer p(3);
    p.p->fstats->pos() = 1;
    const std::string current = written([&] {
        write_linescore(head(1, 0), line);
        write_gamenote(nullptr, &p.arm, head(1, 3));  // no text
        write_fielding_stats(head(1, 3), p.p);
    });
    std::string old_note = old_record('G', 27);
    old_note.replace(23, 4, 4, '\0');  // no text follows
    // The layout is decided anew for each record by its first byte: 3 for the current one, a
    // letter for an old one. The cuts at 143 and 171 are the ends of the line score and of the
    // 28-byte note.
    reading(old_record('B', 43) + current.substr(0, 143) + old_note + current.substr(143, 28) +
            old_record('G', 27) + "6-3\n" + current.substr(171) + old_record('P', 64));
    EXPECT_EQ(kinds(), "2155543");
    // The last record read was an old one, yet the buffer starts with the version byte and then
    // the letter: callers see only the current layout.
    EXPECT_EQ(pitching.bytes[0], 3);
    EXPECT_EQ(pitching.bytes[1], 'P');
}

TEST_F(StatStream, LongNoteLineIsCutAndItsRestDropped) {
    TestPlayer p(4);
    LINEUP& slot = p.slot;
    // The text buffer takes 127 characters and the terminator, so 127 is the longest line kept
    // whole and 128 the shortest that is cut.
    for (const std::size_t length : {0u, 5u, 127u, 128u, 300u}) {
        // The slot is given no scoresheet, yet its note still announces a text line; only the 28
        // record bytes are used and the test's own line is put after them.
        const std::string note_record = written([&] { write_gamenote(&slot, nullptr, head(1, 4)); });
        const std::string batting_record = written([&] { write_batting_stats(head(1, 4), &slot); });
        std::string long_line(length, 'x');
        // The running alphabet shows where the cut fell. At length 300 the dropped part begins
        // with 'x', which as a record letter would end the read before the batting records.
        for (std::size_t i = 0; i < length; ++i) long_line[i] = static_cast<char>('a' + i % 26);
        reading(note_record.substr(0, 28) + long_line + "\n" + batting_record);
        ASSERT_EQ(read_stat_record(&line, &note, &batting, &pitching, &fielding), kStatNote) << length;
        EXPECT_EQ(std::string(note.text), long_line.substr(0, 127)) << length;
        EXPECT_EQ(kinds(), "22") << length;  // nothing of the line read as records
    }
}

TEST_F(StatStream, UnknownLetterEndsTheRead) {
    const std::string good = written([&] {
        write_linescore(head(1, 0), line);
        TestPlayer p(5);
        write_batting_stats(head(1, 5), &p.slot);
    });
    const std::string after = written([&] { write_linescore(head(1, 0), line); });
    const std::string garbage(200, 'Z');
    for (const std::string& unknown : {std::string("\x03X") + garbage, std::string("Q") + garbage}) {
        // Keeps the line score and the first batting split only. The valid line score after the
        // garbage must not be found: the reader stops and does not search for the next good
        // record.
        const std::string file = good.substr(0, 143 + 68) + unknown + after;
        const gxtest::Run run = gxtest::run_script("\r", [&] {
            set_key_hook(gxtest::snapshot_hook);
            reading(file);
            return kinds();
        });
        EXPECT_EQ(run.result, "12");  // the two good records, then the stop
        ASSERT_EQ(run.screens.size(), 1u);
        EXPECT_EQ(run.screens[0].text(10, 7, 26), "Unknown record type found.");
        // The box names the letter of the record, which is the second byte after a version byte
        // and the first byte in an old record: X and Q here.
        EXPECT_EQ(run.screens[0].text(10, 8, 14), std::string("Record type: ") + unknown[unknown[0] == 3 ? 1 : 0]);
        EXPECT_EQ(run.screens[0].row(6), gxtest::frame_top(10, 60));
    }
}

TEST_F(StatStream, RecordCutShortIsNotDelivered) {
    TestPlayer p(6);
    const std::string l = written([&] { write_linescore(head(1, 0), line); });
    const std::string b = written([&] { write_batting_stats(head(1, 6), &p.slot); });
    const std::string g = written([&] { write_gamenote(&p.slot, nullptr, head(1, 6)); });
    const std::string pp = written([&] { write_pitching_stats(head(1, 6), &p.arm); });
    struct Case {
        const char* what;
        std::string tail;
        char letter;
    };
    // The cuts fall inside a record of either layout, one byte before its end, right after the
    // version byte, and in or before a note's text. With the version byte alone no letter was
    // read, so the box shows a blank.
    const Case cases[] = {
        {"current batting record", b.substr(0, 40), 'B'},
        {"current pitching record", pp.substr(0, 69), 'P'},
        {"old pitching record", old_record('P', 64).substr(0, 50), 'P'},
        {"version byte alone", "\x03", ' '},
        {"note whose text has no line feed", g.substr(0, 28) + "1B", 'G'},
        {"note whose text is missing", g.substr(0, 28), 'G'},
    };
    for (const Case& c : cases) {
        // The buffers are filled with a nonzero pattern so that even a partly delivered record
        // would leave a trace. A note must stay out of its buffer even when its 28 bytes are
        // complete and just the text line is unfinished.
        std::memset(batting.bytes, 0x5A, sizeof batting.bytes);
        std::memset(pitching.bytes, 0x5A, sizeof pitching.bytes);
        std::memset(note.bytes, 0x5A, sizeof note.bytes);
        const Bytes untouched(68, 0x5A);
        reading(l + c.tail);
        EXPECT_EQ(kinds(), "1") << c.what;
        EXPECT_EQ(bytes_of(batting.bytes), untouched) << c.what;
        EXPECT_EQ(Bytes(pitching.bytes, pitching.bytes + 68), untouched) << c.what;
        EXPECT_EQ(Bytes(note.bytes, note.bytes + 28), Bytes(28, 0x5A)) << c.what;
        // The same bytes are read a second time from the start, now with the screen captured, to
        // check the message as well as the result.
        const gxtest::Run run = gxtest::run_script("\r", [&] {
            set_key_hook(gxtest::snapshot_hook);
            reading(l + c.tail);
            return kinds();
        });
        EXPECT_EQ(run.result, "1") << c.what;
        ASSERT_EQ(run.screens.size(), 1u) << c.what;
        EXPECT_EQ(run.screens[0].text(10, 7, 23), "Truncated record found.") << c.what;
        EXPECT_EQ(run.screens[0].text(10, 8, 14), std::string("Record type: ") + c.letter) << c.what;
    }
}

}  // namespace
