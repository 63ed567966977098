// Byte images of the player sub-records and statistics blocks: every
// named field sits at its fixed offset, little-endian, with its sign.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/records/card.h"
#include "common/records/player.h"
#include "common/records/stats.h"

namespace {

// One field written through its accessor into a fresh zero block; the
// image must hold exactly `expected` at `offset` and zero elsewhere.
struct OffsetCase {
    const char* name;
    std::size_t size;
    // Takes a bare byte pointer so that cases for different block types can share one table. The
    // buffer behind it must have room for the whole block.
    std::function<void(std::uint8_t*)> write;
    // Counted from the start of the block's `bytes`, so offset plus the length of `expected` must
    // stay within `size`.
    std::size_t offset;
    std::vector<std::uint8_t> expected;
};

// Turns a writer for one block type into the untyped form the table holds: it builds a zeroed
// block, lets `write` set a field through its accessor, then copies the block's whole byte array
// out.
template <typename Block>
std::function<void(std::uint8_t*)> on(std::function<void(Block&)> write) {
    // `write` is captured by value because the returned function is stored in the table and runs
    // long after the parameter is gone.
    return [write](std::uint8_t* image) {
        Block block{};
        write(block);
        // The length comes from the block, not from the case. A `size` in the table smaller than
        // the block would let this copy run past the vector, so both have to change together.
        std::memcpy(image, block.bytes, sizeof block.bytes);
    };
}

TEST(RecordImages, FieldsSitAtTheirOffsets) {
    // For example, 0x1234 written to `ab` must give 0x34 at byte 22 and 0x12 at byte 23. One-byte
    // fields list a single expected byte, and a negative value appears in two's complement, so -1
    // is 0xFF.
    const OffsetCase cases[] = {
        {"STATS AB", 68, on<STATS>([](STATS& s) { s.ab() = 0x1234; }), 22, {0x34, 0x12}},
        {"STATS H", 68, on<STATS>([](STATS& s) { s.h() = 0x0102; }), 25, {0x02, 0x01}},
        {"STATS LOB", 68, on<STATS>([](STATS& s) { s.lob() = 7; }), 44, {7}},
        {"STATS HBL", 68, on<STATS>([](STATS& s) { s.hbl() = 9; }), 67, {9}},
        {"PSTATS OUTS", 70, on<PSTATS>([](PSTATS& p) { p.outs() = 0x0A0B; }), 27, {0x0B, 0x0A}},
        {"PSTATS BF", 70, on<PSTATS>([](PSTATS& p) { p.bf() = 0xBEEF; }), 50, {0xEF, 0xBE}},
        {"PSTATS SLAM", 70, on<PSTATS>([](PSTATS& p) { p.slam() = 1; }), 69, {1}},
        {"FSTATS RCK", 44, on<FSTATS>([](FSTATS& f) { f.rck() = 0x0304; }), 33, {0x04, 0x03}},
        {"FSTATS CER", 44, on<FSTATS>([](FSTATS& f) { f.cer() = 2; }), 39, {2}},
        {"MLSTATS HR", 24, on<MLSTATS>([](MLSTATS& m) { m.hr() = -1; }), 22, {0xFF}},
        {"MLPSTATS IP", 18, on<MLPSTATS>([](MLPSTATS& m) { m.ip() = 250; }), 11, {0xFA, 0x00}},
        {"DEFENSE arm", 6, on<DEFENSE>([](DEFENSE& d) { d.arm() = -2; }), 2, {0xFE}},
        {"FACTS hold", 37, on<FACTS>([](FACTS& f) { f.hold() = -3; }), 5, {0xFD}},
        {"FACTS flags", 37, on<FACTS>([](FACTS& f) { f.flags() = kFlagHighlight; }), 32, {0x01}},
        {"CARD column 7 row 3", 320,
         [](std::uint8_t* image) {
             CARD card{};
             // Columns count from 1 and rows from 0, with 20 two-byte cells to a column. Column 7
             // row 3 is therefore cell 6 * 20 + 3 = 123, at byte 246, and -55 is 0xFFC9, stored as
             // C9 FF.
             card.set_cell(7, 3, -55);
             std::memcpy(image, card.bytes, sizeof card.bytes);
         },
         246, {0xC9, 0xFF}},
    };
    for (const OffsetCase& c : cases) {
        // Starts as 0xAA rather than zero, so a byte the writer fails to copy differs from the
        // zero expected there.
        std::vector<std::uint8_t> image(c.size, 0xAA);
        c.write(image.data());
        std::vector<std::uint8_t> expected(c.size, 0);
        std::copy(c.expected.begin(), c.expected.end(), expected.begin() + static_cast<long>(c.offset));
        EXPECT_EQ(image, expected) << c.name;
    }
}

// One field read from an image that holds `raw` at `offset`.
struct ReadCase {
    const char* name;
    std::size_t offset;
    std::vector<std::uint8_t> raw;
    // Returns int whatever the field's width, so a signed byte and an unsigned one holding the
    // same bits give different results.
    std::function<int(const std::uint8_t*)> read;
    int expected;
};

// The counterpart of `on`: it loads a raw image into a typed block and hands that block to `read`
// as const, which exercises the read-only accessors.
template <typename Block>
std::function<int(const std::uint8_t*)> reads(std::function<int(const Block&)> read) {
    return [read](const std::uint8_t* image) {
        Block block{};
        // Copies as many bytes as the block holds, so the image passed in must be at least that
        // long even when the case sets a single byte.
        std::memcpy(block.bytes, image, sizeof block.bytes);
        return read(block);
    };
}

TEST(RecordImages, FieldsReadWithTheirSign) {
    // Several rows use similar bits on neighbouring fields to pin the sign: 0xFF is -1 in `hr` but
    // 255 in `sb`. The CARD rows for column 9 and row 20 lie just outside the grid and must read
    // as 0.
    const ReadCase cases[] = {
        {"MLSTATS HR", 22, {0xFF}, reads<MLSTATS>([](const MLSTATS& m) { return int(m.hr()); }), -1},
        {"MLSTATS SB", 23, {0xFF}, reads<MLSTATS>([](const MLSTATS& m) { return int(m.sb()); }), 255},
        {"DEFENSE arm", 2, {0xFE}, reads<DEFENSE>([](const DEFENSE& d) { return int(d.arm()); }), -2},
        {"DEFENSE range", 1, {0xFE}, reads<DEFENSE>([](const DEFENSE& d) { return int(d.range()); }), 254},
        {"CARD column 7 row 3", 246, {0xC9, 0xFF}, reads<CARD>([](const CARD& c) { return int(c.cell(7, 3)); }),
         -55},
        {"CARD column 9", 0, {0x01}, reads<CARD>([](const CARD& c) { return int(c.cell(9, 0)); }), 0},
        {"CARD row 20", 0, {0x01}, reads<CARD>([](const CARD& c) { return int(c.cell(1, 20)); }), 0},
        {"MLPSTATS W", 0, {0xFF}, reads<MLPSTATS>([](const MLPSTATS& m) { return int(m.w()); }), -1},
        {"MLPSTATS L", 1, {0xFE}, reads<MLPSTATS>([](const MLPSTATS& m) { return int(m.l()); }), -2},
        {"MLPSTATS S", 2, {0x80}, reads<MLPSTATS>([](const MLPSTATS& m) { return int(m.s()); }), -128},
        {"MLPSTATS G", 9, {0xC8}, reads<MLPSTATS>([](const MLPSTATS& m) { return int(m.g()); }), 200},
        {"FACTS hold", 5, {0xF6}, reads<FACTS>([](const FACTS& f) { return int(f.hold()); }), -10},
        {"FACTS endurance", 7, {0xF6}, reads<FACTS>([](const FACTS& f) { return int(f.endurance()); }), 246},
        {"STATS H", 25, {0xFF, 0xFF}, reads<STATS>([](const STATS& st) { return int(st.h()); }), -1},
        {"STATS AB", 22, {0xFF, 0xFF}, reads<STATS>([](const STATS& st) { return int(st.ab()); }), 0xFFFF},
        {"PSTATS BF", 50, {0xFF, 0xFF}, reads<PSTATS>([](const PSTATS& p) { return int(p.bf()); }), 0xFFFF},
        {"PSTATS SO", 40, {0x00, 0x80}, reads<PSTATS>([](const PSTATS& p) { return int(p.so()); }), -32768},
    };
    for (const ReadCase& c : cases) {
        // 320 bytes is the size of CARD, the largest block in these tests, so one image length
        // serves the whole table.
        std::uint8_t image[320] = {};
        std::copy(c.raw.begin(), c.raw.end(), image + c.offset);
        EXPECT_EQ(c.read(image), c.expected) << c.name;
    }
}

TEST(RecordImages, CountersWrapAtTheirWidth) {
    STATS s{};
    s.lob() = 255;
    ++s.lob();
    EXPECT_EQ(s.lob(), 0);
    // 0xFFFF + 2 is 0x10001; the field keeps the low 16 bits, which leaves 1.
    s.ab() = 0xFFFF;
    s.ab() += 2;
    EXPECT_EQ(s.ab(), 1);
    // `h` is signed, so one step past 0x7FFF gives the bits 0x8000, read back as -32768.
    s.h() = 0x7FFF;
    s.h()++;
    EXPECT_EQ(s.h(), -32768);
    // `ab` fills bytes 22 and 23 and `h` bytes 25 and 26. A carry out of `ab` would show in byte
    // 24, and one out of `h` in byte 27.
    EXPECT_EQ(s.bytes[24], 0) << "neighbours untouched";
    EXPECT_EQ(s.bytes[27], 0);

    PSTATS p{};
    p.r() -= 1;
    EXPECT_EQ(p.r(), 255);
    p.outs() = p.outs() + 3;  // assignment between fields of one block
    // Both sides are accessor results, and the assignment has to copy the number into `so`, not
    // tie one field to the other.
    p.so() = p.outs();
    EXPECT_EQ(p.so(), 3);
}

TEST(RecordImages, FieldingListLinksBesideTheImage) {
    FSTATS* head = nullptr;
    for (std::uint8_t pos : {7, 8, 9}) {
        auto* block = new FSTATS{};
        block->pos() = pos;
        block->po() = pos;
        // Each block goes in front of the list, so positions added as 7, 8, 9 are met as 9, 8, 7.
        // The walk below expects exactly that with 9 - blocks.
        block->next = head;
        head = block;
    }
    int blocks = 0;
    for (const FSTATS* block = head; block; block = block->next, ++blocks) {
        // These are the last four bytes of the 44-byte image. The link is held in `next`, and
        // setting it must leave them zero.
        for (int i = 40; i < 44; ++i) EXPECT_EQ(block->bytes[i], 0) << "byte " << i << " of block " << blocks;
        EXPECT_EQ(block->pos(), 9 - blocks) << "newest first";
    }
    EXPECT_EQ(blocks, 3);
    while (head) {
        // The link has to be read before the delete, since the block is gone afterwards.
        FSTATS* older = head->next;
        delete head;
        head = older;
    }
}

TEST(RecordImages, RealTeamText) {
    struct Case {
        std::uint8_t season;
        std::uint8_t team;
        const char* text;
    };
    // The year is the season byte plus 1875: 118 gives 1993, and the largest byte, 255, gives
    // 2130. Team 42 still has a name and 43 has none, in which case the year and its blank remain.
    const Case cases[] = {
        {118, 0, "1993 Baltimore"},
        {118, 42, "1993 Negro League"},
        {118, 43, "1993 "},  // outside the table: no city
        {118, 255, "1993 "},
        {255, 35, "2130 Philadelphia AL"},
    };
    for (const Case& c : cases) {
        FACTS facts{};
        facts.season() = c.season;
        facts.real_team() = c.team;
        char text[kMlteamSize];
        // Filled with a non-zero character so that the terminator has to come from `format_mlteam`
        // itself.
        std::memset(text, 'x', sizeof text);
        format_mlteam(facts, text);
        EXPECT_STREQ(text, c.text) << int(c.team);
    }
}

}  // namespace
