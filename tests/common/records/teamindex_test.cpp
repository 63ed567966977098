// Team index entries and the index file's bytes.

#include "common/records/teamindex.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/input/keys.h"
#include "common/records/league.h"
#include "common/records/player.h"
#include "support/keys_script.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds one record by hand, independently of the encoder: name in bytes 0 to 19, kind at 20, id
// at 21 to 24, status at 25, then four day counters. `name20` must supply a full 20 bytes, because
// the copy does not stop at a zero.
Bytes record(const char* name20, std::uint8_t kind, std::int32_t id, std::uint8_t status) {
    Bytes r(IDX_RECORD_SIZE, 0);
    std::memcpy(r.data(), name20, IDX_NAME_SIZE);
    r[20] = kind;
    // Shifting the unsigned form keeps the byte split well defined for negative ids; -2 becomes FE
    // FF FF FF.
    const auto u = static_cast<std::uint32_t>(id);
    // Lowest byte first: 459 * 37 = 16983 = 0x4257 is stored as 57 42 00 00.
    for (int i = 0; i < 4; ++i) r[21 + i] = static_cast<std::uint8_t>(u >> (8 * i));
    r[25] = status;
    // The four counters get different values so that two swapped fields would show up in the round
    // trip.
    r[26] = 3;
    r[27] = 7;
    r[28] = 2;
    r[29] = 5;
    return r;
}

IDXENTRY decoded(const Bytes& r) {
    IDXENTRY e;
    // The span has a fixed length while the vector's length is known only at run time, so pointer
    // and count are given explicitly. `r` must hold at least one full record.
    decode_idx_entry(std::span<const std::uint8_t, IDX_RECORD_SIZE>(r.data(), IDX_RECORD_SIZE), e);
    return e;
}

// Copies the encoded array into a vector so that it compares directly with what `record` builds.
Bytes encoded(const IDXENTRY& e) {
    const auto a = encode_idx_entry(e);
    return Bytes(a.begin(), a.end());
}

TEST(IndexEntry, RoundTrips) {
    // The cases pin where a name is cut: at the first pair of blanks, or at a single blank in the
    // twentieth byte. Lone blanks between words stay. "Jo  Smith Junior" is therefore held as
    // "Jo", and all the bytes after it become zero.
    struct Case {
        const char* name;
        const char* file_name;    // 20 bytes as in the file
        // Written with explicit zeros because all 20 bytes are compared, including those after the
        // cut.
        const char* memory_name;  // 20 bytes as held after reading
        std::string text;
        std::string last_name;  // as the narration names the player
        std::uint8_t status;
    } cases[] = {
        {"padded", "Hal Brenner         ", "Hal Brenner\0\0\0\0\0\0\0\0\0", "Hal Brenner", "Brenner", 0x01},
        {"20 characters", "Abelard Quintavalles", "Abelard Quintavalles", "Abelard Quintavalles", "Quintavalles",
         0x03},
        {"inner double blank", "Jo  Smith Junior    ", "Jo\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", "Jo", "Jo",
         0x00},
        {"disabled list", "Ned Okafor Ray      ", "Ned Okafor Ray\0\0\0\0\0\0", "Ned Okafor Ray", "Ray", 0x05},
        {"single trailing blank", "Nineteen Characters ", "Nineteen Characters\0", "Nineteen Characters",
         "Characters", 0xF9},
        {"three words, single trailing blank", "Ab Cdefghijk Lmnopq ", "Ab Cdefghijk Lmnopq\0",
         "Ab Cdefghijk Lmnopq", "Lmnopq", 0x01},
    };
    for (const Case& c : cases) {
        const Bytes file = record(c.file_name, 0x4C, 459 * 37, c.status);
        IDXENTRY e = decoded(file);
        // A byte comparison over the whole field; a string comparison would stop at the first zero
        // and miss leftovers behind it.
        EXPECT_EQ(std::memcmp(e.name, c.memory_name, IDX_NAME_SIZE), 0) << c.name;
        EXPECT_EQ(entry_name(e), c.text) << c.name;
        // `extract_last_name` reaches the name through the player's text record, so `text` and `e`
        // must outlive the call. In the 20-character case the name field holds no zero, and the
        // last word must still end at byte 20.
        PTEXT text{e.name, nullptr, nullptr};
        PLAYER player{};
        player.ptext = &text;
        // The returned buffer belongs to the caller; the array form of `unique_ptr` releases it
        // with `delete[]`.
        std::unique_ptr<char[]> last(extract_last_name(&player));
        ASSERT_NE(last, nullptr) << c.name;
        EXPECT_EQ(std::string(last.get()), c.last_name) << c.name;
        EXPECT_EQ(e.kind, 0x4C);
        EXPECT_EQ(e.id, 459 * 37);
        EXPECT_EQ(e.status, c.status);
        EXPECT_EQ(e.rest, 3);
        EXPECT_EQ(e.work_outs, 7);
        EXPECT_EQ(e.work_games, 2);
        EXPECT_EQ(e.injury, 5);
        // Written as held: the zeros of the cut stay zeros, status bits kept.
        const Bytes once = encoded(e);
        EXPECT_EQ(once, record(c.memory_name, 0x4C, 459 * 37, c.status)) << c.name;
        // A second pass must change nothing: a name already filled up with zeros is decoded and
        // written back as it stands.
        EXPECT_EQ(encoded(decoded(once)), once) << c.name;
    }
    // The same status byte, 0x05, must satisfy both tests, so being disabled does not hide that
    // the player is active.
    EXPECT_TRUE(is_disabled(decoded(record("X                   ", 0, 1, 0x05))));
    EXPECT_TRUE(is_active(decoded(record("X                   ", 0, 1, 0x05))));
    EXPECT_EQ(decoded(record("X                   ", 0, -2, 0)).id, -2);
}

TEST(IndexEntry, DecodeKeepsLoadedPlayer) {
    IDXENTRY e;
    // The pointer is only stored and compared, never followed, so it need not refer to a real
    // player.
    auto* p = reinterpret_cast<PLAYER*>(&e);  // any non-null address
    e.player = p;
    // The temporary vector lives until the end of this full expression, which keeps the span's
    // bytes valid throughout the call.
    decode_idx_entry(std::span<const std::uint8_t, IDX_RECORD_SIZE>(record("A                   ", 0, 1, 0).data(), 30), e);
    EXPECT_EQ(e.player, p);
}

// Makes `records` whole records followed by `extra` filler bytes; index_file(2, 5) gives 65 bytes,
// two records and the start of a third.
Bytes index_file(int records, std::size_t extra = 0) {
    Bytes b;
    for (int i = 0; i < records; ++i) {
        char name[21];
        // "Player " is 7 characters and the number is padded with blanks to 13, which makes the 20
        // bytes `record` copies. The 21st place in `name` is for the terminator.
        std::snprintf(name, sizeof name, "Player %-13d", i + 1);
        // Ids run 459, 918, 1377 and so on. None is zero, so a filled place can be told from an
        // untouched one.
        const Bytes r = record(name, 0, 459 * (i + 1), 1);
        b.insert(b.end(), r.begin(), r.end());
    }
    b.resize(b.size() + extra, 0x41);
    return b;
}

TEST(IndexFile, RecordCounts) {
    struct Case {
        const char* name;
        Bytes bytes;
        // The number of entries offered to the reader. Bytes short of a record count as `partial`
        // while a place is still free; once the places are full, whatever follows sets `more`
        // instead, even if it is only 10 bytes.
        std::size_t places;
        int count;
        bool partial, more;
    } cases[] = {
        {"2 of 5 records", index_file(2), 5, 2, false, false},
        {"65 bytes", index_file(2, 5), 5, 2, true, false},
        {"no bytes", {}, 5, 0, false, false},
        {"29 bytes", index_file(0, 29), 5, 0, true, false},
        {"full", index_file(5), 5, 5, false, false},
        {"over the places", index_file(7), 5, 5, false, true},
        {"partial past the places", index_file(5, 10), 5, 5, false, true},
    };
    for (const Case& c : cases) {
        // Made afresh for each case, so places past `count` must still show id 0 afterwards.
        std::vector<IDXENTRY> entries(c.places);
        const INDEX_READ r = decode_team_index(c.bytes, entries);
        EXPECT_EQ(r.count, c.count) << c.name;
        EXPECT_EQ(r.partial, c.partial) << c.name;
        EXPECT_EQ(r.more, c.more) << c.name;
        for (std::size_t i = 0; i < c.places; ++i)
            EXPECT_EQ(entries[i].id, static_cast<int>(i) < c.count ? 459 * static_cast<int>(i + 1) : 0)
                << c.name << " place " << i;
    }
    EXPECT_NE(partial_index_message("BOS").find("BOS"), std::string::npos);
}

TEST(IndexFile, WrittenAsHeld) {
    // One place more than the file has records. The writer puts out all four, 120 bytes, and the
    // unused last one must come out as 30 zeros.
    std::vector<IDXENTRY> entries(4);
    const Bytes file = index_file(3);
    ASSERT_EQ(decode_team_index(file, entries).count, 3);
    const Bytes written = encode_team_index(entries);
    ASSERT_EQ(written.size(), 4 * IDX_RECORD_SIZE);
    EXPECT_EQ(Bytes(written.begin() + 30, written.begin() + 60), encoded(entries[1]));
    EXPECT_EQ(Bytes(written.begin() + 90, written.end()), Bytes(30, 0));
    // Reading the written file back fills the fourth place from an all-zero record, and writing
    // again must give the same bytes.
    std::vector<IDXENTRY> back(4);
    decode_team_index(written, back);
    EXPECT_EQ(encode_team_index(back), written);
}

// Three roster entries and a fourth that is outside the roster, against which the tests check that
// a search or a daily update stops at `roster_size`.
class IndexOps : public ::testing::Test {
protected:
    void SetUp() override {
        league.roster_size = 3;
        const char* names[] = {"Hal Brenner", "Hal", "Abelard Quintavalles"};
        for (int i = 0; i < 3; ++i) {
            // Copies the characters without a terminator. "Abelard Quintavalles" fills the 20-byte
            // field exactly; the shorter names leave the rest of the field as it was.
            std::memcpy(entries[i].name, names[i], std::min<std::size_t>(std::strlen(names[i]), 20));
            entries[i].id = 459 * (i + 1);
        }
        entries[3].id = 9999;  // past the roster size
    }
    LEAGUE league;
    IDXENTRY entries[4];
};

TEST_F(IndexOps, FindAndMark) {
    EXPECT_EQ(find_index_entry(league, entries, 918), &entries[1]);
    EXPECT_EQ(find_index_entry(league, entries, 9999), nullptr);
    // Id 0 separates the two searches: `find_index_entry` refuses it, while `lookup_index_entry`
    // returns the entry that holds it.
    entries[2].id = 0;
    EXPECT_EQ(find_index_entry(league, entries, 0), nullptr);
    EXPECT_EQ(lookup_index_entry(league, entries, 0), &entries[2]);

    // Starts with two bits set to show that marking and unmarking touch the in-game bit and leave
    // the others alone.
    entries[0].status = IDX_ACTIVE | IDX_DISABLED;
    mark_in_game(league, 459, entries);
    EXPECT_EQ(entries[0].status, IDX_ACTIVE | IDX_IN_GAME | IDX_DISABLED);
    EXPECT_EQ(is_in_game(league, 459, entries), 1);
    EXPECT_EQ(is_in_game(league, 12345, entries), 0);
    mark_in_game(league, 12345, entries);  // not there: nothing
    unmark_in_game(league, 459, entries);
    EXPECT_EQ(entries[0].status, IDX_ACTIVE | IDX_DISABLED);
}

TEST_F(IndexOps, FindByName) {
    // "Hal Brenner" comes first in the list, so the answer 1 shows that a name which merely begins
    // with the search text is no match.
    EXPECT_EQ(find_index_by_name(league, "Hal", entries, 0), 1);
    EXPECT_EQ(entries[1].rest, 0);
    // The last argument is 1 here, and the found entry's `rest` is 1 afterwards; with 0 in the
    // call before it stayed 0.
    EXPECT_EQ(find_index_by_name(league, "Hal Brenner", entries, 1), 0);
    EXPECT_EQ(entries[0].rest, 1);
    // A full name is compared over its 20 characters only.
    EXPECT_EQ(find_index_by_name(league, "Abelard QuintavallesXYZ", entries, 0), 2);
    EXPECT_EQ(find_index_by_name(league, "Nobody", entries, 0), -1);
}

TEST_F(IndexOps, FindPlayerByName) {
    auto* player = reinterpret_cast<PLAYER*>(&league);  // any non-null address
    entries[1].player = player;
    EXPECT_EQ(find_player_by_name(league, "Hal", entries, 0), player);
    // The script holds one Enter, enough for the single warning. The lookup of the empty name must
    // return null without putting up a second one.
    const gxtest::Run run = gxtest::run_script("\r", [this] {
        set_key_hook(gxtest::snapshot_hook);
        const bool none = find_player_by_name(league, "Nobody", entries, 0) == nullptr;
        const bool quiet = find_player_by_name(league, "", entries, 0) == nullptr;  // no warning for ""
        return std::string(none && quiet ? "null" : "found");
    });
    EXPECT_EQ(run.result, "null");
    // An ASSERT, because the lines after it index the first screen.
    ASSERT_EQ(run.screens.size(), 1u);
    EXPECT_EQ(run.screens[0].text(20, 5, 13), "***WARNING***");
    EXPECT_EQ(run.screens[0].text(20, 6, 30), "Nobody not found in team index");
}

TEST_F(IndexOps, DayCounters) {
    entries[0].rest = 2;
    entries[0].injury = 1;
    entries[0].work_outs = 9;
    entries[0].work_games = 3;
    entries[3].rest = 5;
    // With 0 as the last argument `rest` and `injury` drop by one and the work counters stay; with
    // 1, further down, `work_outs` and `work_games` are cleared as well.
    pass_team_day(league, entries, 0);
    EXPECT_EQ(entries[0].rest, 1);
    EXPECT_EQ(entries[0].injury, 0);
    EXPECT_EQ(entries[1].rest, 0);  // no wrap below zero
    EXPECT_EQ(entries[0].work_outs, 9);
    pass_team_day(league, entries, 1);
    EXPECT_EQ(entries[0].work_outs, 0);
    EXPECT_EQ(entries[0].work_games, 0);
    EXPECT_EQ(entries[3].rest, 5);  // past the roster size
    entries[1].rest = entries[1].injury = entries[1].work_games = 4;
    clear_day_counters(league, entries);
    EXPECT_EQ(entries[1].rest + entries[1].injury + entries[1].work_games, 0);
}

}  // namespace
