// File streams: text reading with DOS line ends and Ctrl-Z, binary reads
// that report short reads, line reads, seeking, and checked writes.

#include "platform/dosfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/dos_scratch.h"

namespace {

using gxtest::DosScratch;
using Lines = std::vector<std::string>;

// Serves the text and the binary reader alike, as it needs only a read_line(limit) that returns an
// optional string. The loop ends at nullopt, not at a blank line, which arrives as "\n".
template <typename Stream>
Lines all_lines(Stream& stream, std::size_t limit) {
    Lines out;
    while (std::optional<std::string> line = stream.read_line(limit)) out.push_back(*line);
    return out;
}

TEST(TextReader, LinesAndTheirEnds) {
    // The limit counts as it does for fgets: a line holds at most limit - 1 characters, with CRLF
    // already folded to one "\n". At limit 9 "12345678" fills the 8 places and its "\n" comes as a
    // line of its own; at limit 10 the 9 places hold both. Limit 1 leaves no place at all, so the
    // reader must return nullopt instead of empty lines without end.
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t limit;
        Lines lines;
    } cases[] = {
        {"CRLF", "ab\r\ncd\r\n", 80, {"ab\n", "cd\n"}},
        {"LF, last line unended", "ab\ncd", 80, {"ab\n", "cd"}},
        {"Ctrl-Z ends the text", "ab\r\n\x1A" "cd\r\n", 80, {"ab\n"}},
        {"Ctrl-Z inside a line", "ab\x1A" "cd", 80, {"ab"}},
        {"8 characters and CRLF at limit 9", "12345678\r\nX\r\n", 9, {"12345678", "\n", "X\n"}},
        {"8 characters and CRLF at limit 10", "12345678\r\nX\r\n", 10, {"12345678\n", "X\n"}},
        {"a lone CR stays", "a\rb\r\n", 80, {"a\rb\n"}},
        {"CR at the end of the file", "ab\r", 80, {"ab\r"}},
        {"CR before Ctrl-Z", "ab\r\x1A", 80, {"ab\r"}},
        {"empty lines", "\r\n\n", 80, {"\n", "\n"}},
        {"empty file", "", 80, {}},
        {"limit 1 reads nothing", "ab\n", 1, {}},
    };
    for (const Case& c : cases) {
        DosScratch dir;
        dir.put("T.TXT", c.bytes);
        // The file is laid out as T.TXT and opened as t.txt, so each case also depends on the
        // lookup that ignores case.
        platform::TextReader in = platform::TextReader::open(dir.dos("t.txt"));
        ASSERT_TRUE(in) << c.name;
        EXPECT_EQ(all_lines(in, c.limit), c.lines) << c.name;
    }
}

TEST(TextReader, CharactersAndPushBack) {
    DosScratch dir;
    dir.put("T.TXT", "A\r\nB");
    platform::TextReader in = platform::TextReader::open(dir.dos("T.TXT"));
    ASSERT_TRUE(in);
    EXPECT_EQ(in.get(), 'A');
    in.unget('A');
    EXPECT_EQ(in.get(), 'A');
    EXPECT_EQ(in.get(), '\n');
    in.unget('Z');  // a different character may be pushed back
    // A pushed back character comes before the file's own, for read_line as well as get: 'Z', then
    // the 'B' still in the file. No "\n" follows because the file ends there.
    EXPECT_EQ(in.read_line(80), "ZB");
    EXPECT_EQ(in.get(), -1);
    EXPECT_TRUE(in.at_end());
    // Push-back must work even after the end was reported: 'B' is delivered once more, then get
    // returns to -1.
    in.unget('B');
    EXPECT_EQ(in.get(), 'B');
    EXPECT_EQ(in.get(), -1);
}

TEST(TextReader, MissingFile) {
    DosScratch dir;
    platform::TextReader in = platform::TextReader::open(dir.dos("NONE.TM"));
    EXPECT_FALSE(in);
    // A reader that failed to open acts like one at its end, so loops that read until -1 or
    // nullopt stop at once.
    EXPECT_EQ(in.get(), -1);
    EXPECT_EQ(in.read_line(80), std::nullopt);
}

TEST(TextWriter, WritesLineFeeds) {
    DosScratch dir;
    {
        platform::TextWriter out = platform::TextWriter::open(dir.dos("log.txt"), platform::FileMode::write);
        ASSERT_TRUE(out);
        EXPECT_TRUE(out.write("one\n"));
        EXPECT_TRUE(out.print("%s %d\n", "two", 2));
        EXPECT_TRUE(out.close());
    }
    // The second open spells the name in the other case and must append to the existing log.txt.
    // If it made a LOG.TXT of its own, "three" would be absent from the text compared below.
    platform::TextWriter more = platform::TextWriter::open(dir.dos("LOG.TXT"), platform::FileMode::append);
    ASSERT_TRUE(more);
    // Output through the raw stdio stream must land in the same file, and close must flush it.
    std::fputs("three\n", more.stream());
    EXPECT_TRUE(more.close());
    EXPECT_EQ(dir.get("log.txt"), "one\ntwo 2\nthree\n");
    // The file exists, so the refusal is due to the mode alone: a writer does not open for
    // reading.
    EXPECT_FALSE(platform::TextWriter::open(dir.dos("log.txt"), platform::FileMode::read));
}

TEST(BinaryFile, ExactReadsReportShortOnes) {
    DosScratch dir;
    dir.put("P.DAT", "0123456789");
    platform::BinaryFile in = platform::BinaryFile::open(dir.dos("p.dat"), platform::FileMode::read);
    ASSERT_TRUE(in);
    EXPECT_EQ(in.size(), 10);
    char buf[8] = {};
    EXPECT_TRUE(in.read_exact(buf, 4));
    EXPECT_EQ(std::string(buf, 4), "0123");
    EXPECT_FALSE(in.at_end());
    std::string rest(8, '-');
    // Four of the ten bytes are consumed, so a request for 8 finds 6. The call fails but still
    // stores those 6, and the last two places keep their '-' filler.
    EXPECT_FALSE(in.read_exact(rest.data(), 8));
    EXPECT_EQ(rest, "456789--");
    EXPECT_TRUE(in.at_end());
    EXPECT_EQ(in.read_byte(), -1);
}

TEST(BinaryFile, SeekTellAndSize) {
    DosScratch dir;
    dir.put("P.DAT", "0123456789");
    platform::BinaryFile in = platform::BinaryFile::open(dir.dos("P.DAT"), platform::FileMode::read);
    ASSERT_TRUE(in);
    EXPECT_TRUE(in.seek(7));
    EXPECT_EQ(in.tell(), 7);
    EXPECT_EQ(in.read_byte(), '7');
    // Two back from the end of 10 is offset 8. Reading '8' moves on to 9, and three back from
    // there is offset 6.
    EXPECT_TRUE(in.seek(-2, platform::SeekFrom::end));
    EXPECT_EQ(in.read_byte(), '8');
    EXPECT_TRUE(in.seek(-3, platform::SeekFrom::current));
    EXPECT_EQ(in.read_byte(), '6');
    EXPECT_FALSE(in.seek(-1));  // before the start
    EXPECT_TRUE(in.seek(100));  // past the end: reads find nothing
    char c;
    // The seek past the end succeeded; it is the empty read that sets the end state, and the seek
    // back to 0 has to clear it.
    EXPECT_EQ(in.read(&c, 1), 0u);
    EXPECT_TRUE(in.at_end());
    EXPECT_TRUE(in.seek(0));
    EXPECT_FALSE(in.at_end());
    EXPECT_EQ(in.read_byte(), '0');
}

// Unlike the text reader, the binary one leaves CR in place, and it counts toward the limit. At
// limit 9 "SAMPLE\r\n" just fits in 8 characters, while the 14 of "Sample League\n" split into 8
// and 6. At limit 7 the pieces are 6 long, so the CRLF comes apart from its line.
TEST(BinaryFile, LineReadsKeepTheLineEnd) {
    struct Case {
        std::size_t limit;
        Lines lines;
    } cases[] = {
        {80, {"SAMPLE\r\n", "Sample League\n", "\x02\x03"}},
        {9, {"SAMPLE\r\n", "Sample L", "eague\n", "\x02\x03"}},
        {7, {"SAMPLE", "\r\n", "Sample", " Leagu", "e\n", "\x02\x03"}},
    };
    for (const Case& c : cases) {
        DosScratch dir;
        dir.put("S.LG", "SAMPLE\r\nSample League\n\x02\x03");
        platform::BinaryFile in = platform::BinaryFile::open(dir.dos("S.LG"), platform::FileMode::read);
        ASSERT_TRUE(in);
        EXPECT_EQ(all_lines(in, c.limit), c.lines) << c.limit;
    }
}

TEST(BinaryFile, WritesAppendsAndUpdates) {
    DosScratch dir;
    dir.put("IDX.IDX", "old contents");
    {
        // Write mode empties the existing file and keeps its spelling on disk, though it is opened
        // here in lower case. The check that idx.idx is absent needs a host file system that tells
        // case apart.
        platform::BinaryFile out = platform::BinaryFile::open(dir.dos("idx.idx"), platform::FileMode::write);
        ASSERT_TRUE(out);
        EXPECT_TRUE(out.write("abcdef"));
        // Asked before the close, so the size has to include bytes just written.
        EXPECT_EQ(out.size(), 6);
        EXPECT_TRUE(out.close());
    }
    EXPECT_EQ(dir.get("IDX.IDX"), "abcdef");
    EXPECT_FALSE(dir.has("idx.idx"));
    {
        platform::BinaryFile out = platform::BinaryFile::open(dir.dos("IDX.IDX"), platform::FileMode::append);
        ASSERT_TRUE(out);
        EXPECT_TRUE(out.write("gh"));
        EXPECT_TRUE(out.close());
    }
    EXPECT_EQ(dir.get("IDX.IDX"), "abcdefgh");
    {
        // Update mode keeps the contents and needs an existing file, as the NONE.DAT check further
        // down shows.
        platform::BinaryFile io = platform::BinaryFile::open(dir.dos("IDX.IDX"), platform::FileMode::update);
        ASSERT_TRUE(io);
        char two[2];
        EXPECT_TRUE(io.read_exact(two, 2));
        // C stdio asks for a seek or flush between reading and writing one stream. The caller does
        // neither here, so BinaryFile must handle the switch both ways: "ab" is read, "XY"
        // replaces "cd", and the next read gives 'e' at offset 4.
        EXPECT_TRUE(io.write("XY"));  // at offset 2, after a read
        EXPECT_EQ(io.read_byte(), 'e');  // a read after a write
        EXPECT_TRUE(io.close());
    }
    EXPECT_EQ(dir.get("IDX.IDX"), "abXYefgh");
    {
        platform::BinaryFile io =
            platform::BinaryFile::open(dir.dos("NEW.STG"), platform::FileMode::create_update);
        ASSERT_TRUE(io);
        EXPECT_TRUE(io.write("123"));
        EXPECT_TRUE(io.seek(0));
        EXPECT_EQ(io.read_line(80), "123");
    }
    EXPECT_FALSE(platform::BinaryFile::open(dir.dos("NONE.DAT"), platform::FileMode::read));
    EXPECT_FALSE(platform::BinaryFile::open(dir.dos("NONE.DAT"), platform::FileMode::update));
    // Write mode creates a missing file but not a missing directory.
    EXPECT_FALSE(platform::BinaryFile::open(dir.dos("NONE\\X.DAT"), platform::FileMode::write));
}

TEST(BinaryFile, FailedWritesAreReported) {
    // Linux's /dev/full opens normally and fails writes with "no space left", which gives a full
    // disk on demand.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    platform::BinaryFile small = platform::BinaryFile::open("\\dev\\full", platform::FileMode::write);
    ASSERT_TRUE(small);
    small.write("x");  // buffered: the failure shows at the flush or the close
    EXPECT_FALSE(small.close());

    platform::BinaryFile big = platform::BinaryFile::open("\\dev\\full", platform::FileMode::write);
    ASSERT_TRUE(big);
    // 65536 bytes are meant to outgrow the stream's buffer, so the failure shows in the write
    // itself, and close must report it as well.
    EXPECT_FALSE(big.write(std::string(1 << 16, 'x')));
    EXPECT_FALSE(big.close());

    platform::TextWriter text = platform::TextWriter::open("\\dev\\full", platform::FileMode::write);
    ASSERT_TRUE(text);
    text.write("line\n");
    EXPECT_FALSE(text.flush());
    // The failed flush has already reported the error, yet close must still return false, so a
    // caller may check the close alone.
    EXPECT_FALSE(text.close());
}

TEST(BinaryFile, MovedStreamsStayOpenOnce) {
    DosScratch dir;
    dir.put("P.DAT", "01");
    platform::BinaryFile a = platform::BinaryFile::open(dir.dos("P.DAT"), platform::FileMode::read);
    platform::BinaryFile b = std::move(a);
    // Looks at a moved-from object on purpose: the move has to leave it closed, so that the file
    // has one owner. The read position travels along, which is why '0' is read through one object
    // and '1' through the other.
    EXPECT_FALSE(a.is_open());
    EXPECT_EQ(b.read_byte(), '0');
    a = std::move(b);
    EXPECT_EQ(a.read_byte(), '1');
}

}  // namespace
