// The option records: bytes in and out, texts, clamps and the merge of
// the three levels of game options.

#include "common/records/options.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Turns the fixed array an encoder returns into a vector, so that EXPECT_EQ compares length as
// well as content with a file held as Bytes.
template <std::size_t N>
Bytes bytes_of(const std::array<std::uint8_t, N>& a) {
    return Bytes(a.begin(), a.end());
}

// Builds a full-size series file whose fields can be told apart. The literal lays the texts at
// offsets 0, 9, 13, 22, 26 and 33, each padded with zeros to its field's width, so a changed width
// means recounting the zeros here.
Bytes series_file() {
    Bytes b(SERIES_SIZE, 0);
    const char head[] = "SAMPLE\0\0\0BOS\0OTHERLG\0\0NY\0\0BOS01\0\0A";
    // The literal's own terminator is left out: 34 bytes are copied, and byte 34 is zero from the
    // fill above.
    std::memcpy(b.data(), head, sizeof head - 1);
    // The pattern starts at 35 * 7 + 3 = 248 and wraps modulo 256. As 7 is odd, no value repeats
    // within 256 neighbouring bytes, so a block copied a few bytes off shows up.
    for (std::size_t i = 35; i < 855; ++i) b[i] = static_cast<std::uint8_t>(i * 7 + 3);
    // Low byte first: 0x34 and 0x82 read as 0x8234, which is -32204 in 16 signed bits.
    b[855] = 0x34;
    b[856] = 0x82;  // a negative counter
    return b;
}

TEST(SeriesRecord, RoundTripKeepsEveryByte) {
    const Bytes file = series_file();
    const SERIES s = decode_series(file);
    EXPECT_EQ(bytes_of(encode_series(s)), file);
    // A second trip through the codec must change nothing either, so saving a loaded file again is
    // stable.
    EXPECT_EQ(bytes_of(encode_series(decode_series(bytes_of(encode_series(s))))), file);
    EXPECT_EQ(s.game_counter, static_cast<std::int16_t>(0x8234));
    EXPECT_EQ(s.kept[0], static_cast<std::uint8_t>(35 * 7 + 3));
    // The kept block is 820 bytes, file bytes 35 to 854, so index 819 is the last one before the
    // counter.
    EXPECT_EQ(s.kept[819], static_cast<std::uint8_t>(854 * 7 + 3));
    EXPECT_EQ(series_text(s, SeriesField::home_league), "SAMPLE");
    EXPECT_EQ(series_text(s, SeriesField::home_team), "BOS");
    EXPECT_EQ(series_text(s, SeriesField::road_league), "OTHERLG");
    EXPECT_EQ(series_text(s, SeriesField::road_team), "NY");
    EXPECT_EQ(series_text(s, SeriesField::series_id), "BOS01");
    EXPECT_EQ(series_text(s, SeriesField::game_letter), "A");
    std::string why;
    EXPECT_TRUE(series_usable(s, &why));
}

TEST(SeriesRecord, FullFieldsReadWithinWidthUnchanged) {
    Bytes file = series_file();
    // Every text field full up to and over its zero byte.
    for (std::size_t i = 0; i < 35; ++i) file[i] = 'A' + static_cast<std::uint8_t>(i % 26);
    const SERIES s = decode_series(file);
    EXPECT_EQ(series_text(s, SeriesField::home_league), "ABCDEFGH");
    EXPECT_EQ(series_text(s, SeriesField::home_team), "JKL");
    EXPECT_EQ(series_text(s, SeriesField::road_league), "NOPQRSTU");
    EXPECT_EQ(series_text(s, SeriesField::road_team), "WXY");
    EXPECT_EQ(series_text(s, SeriesField::series_id), "ABCDEF");
    EXPECT_EQ(series_text(s, SeriesField::game_letter), "H");
    // The overwritten zero bytes come back as they were: decoding must not repair them, or a load
    // and save would alter the file.
    EXPECT_EQ(bytes_of(encode_series(s)), file);
    // Names that fill their fields are still valid, and the reason pointer may be null.
    EXPECT_TRUE(series_usable(s, nullptr));
}

TEST(SeriesRecord, ShortFileLeavesRestZero) {
    Bytes file = series_file();
    // The cut falls inside the series identifier, which starts at byte 26: bytes 26 to 29 hold
    // BOS0, and the missing tail decodes as zeros, which also end the text.
    file.resize(30);
    const SERIES s = decode_series(file);
    EXPECT_EQ(series_text(s, SeriesField::series_id), "BOS0");
    EXPECT_EQ(s.game_counter, 0);
    EXPECT_EQ(s.kept[0], 0);
}

TEST(SeriesRecord, BadNameMakesItUnusable) {
    // Offset and size cover a whole field with its zero byte. Each row spoils one field and leaves
    // the others valid, so the reason has to name that field.
    struct Case {
        std::size_t offset, size;
        const char* text;
        const char* field;
    } cases[] = {
        {0, 9, "..\\X", "home league"},  {9, 4, "B.S", "home team"},
        {13, 9, "", "road league"},       {22, 4, "N Y", "road team"},
        {26, 7, "../", "series identifier"}, {33, 2, "", "game letter"},
    };
    for (const Case& c : cases) {
        Bytes file = series_file();
        // Clearing the field first keeps the tail of the old name out: without it "../" over BOS01
        // would read as "../01", and the empty texts would change nothing.
        std::memset(file.data() + c.offset, 0, c.size);
        std::memcpy(file.data() + c.offset, c.text, std::strlen(c.text));
        std::string why;
        EXPECT_FALSE(series_usable(decode_series(file), &why)) << c.field;
        EXPECT_NE(why.find(c.field), std::string::npos) << why;
    }
}

TEST(EnvflagsRecord, RoundTripAndDelay) {
    // The delay sits in bytes 2 and 3, low byte first: 0xE2, 0x04 is 0x04E2, or 1250. That is
    // above the clamp's limit of 1200, so this also shows that decoding alone does not clamp.
    const Bytes file = {1, 1, 0xE2, 0x04, 9, 1, 1, 0, 2, 1, 1, 5};
    const ENVFLAGS env = decode_envflags(file);
    EXPECT_EQ(env.message_delay(), 1250);
    EXPECT_EQ(bytes_of(encode_envflags(env)), file);
    EXPECT_EQ(bytes_of(encode_envflags(decode_envflags(bytes_of(encode_envflags(env))))), file);
    // Three bytes end in the middle of the delay. The missing high byte counts as zero, which
    // gives 0x00FA = 250.
    const ENVFLAGS few = decode_envflags(Bytes{1, 0, 0xFA});
    EXPECT_EQ(few.message_delay(), 250);
    EXPECT_EQ(few.printer_type(), 0);
}

// The limits are 0 to 1200 for the delay, 0 to 2 for both managers and 0 to 5 for the printer.
// Rows hold values at a limit and just past it; 255 must become 2 and not 0, so the bytes are
// compared as unsigned.
TEST(EnvflagsRecord, ClampOnLoad) {
    struct Case {
        std::int16_t delay, delay_after;
        std::uint8_t home, road, printer;
        std::uint8_t home_after, road_after, printer_after;
    } cases[] = {
        {250, 250, 0, 2, 5, 0, 2, 5},
        {1200, 1200, 1, 1, 0, 1, 1, 0},
        {1201, 1200, 3, 255, 6, 2, 2, 5},
        {-1, 0, 2, 0, 200, 2, 0, 5},
    };
    for (const Case& c : cases) {
        ENVFLAGS env;
        env.set_message_delay(c.delay);
        // Written by offset and read back through the accessors below, which also pins bytes 8, 9
        // and 11 to the two managers and the printer type.
        env.bytes[8] = c.home;
        env.bytes[9] = c.road;
        env.bytes[11] = c.printer;
        env.bytes[4] = 77;  // untouched
        clamp_envflags(env);
        EXPECT_EQ(env.message_delay(), c.delay_after) << c.delay;
        EXPECT_EQ(env.home_manager(), c.home_after);
        EXPECT_EQ(env.road_manager(), c.road_after);
        EXPECT_EQ(env.printer_type(), c.printer_after);
        EXPECT_EQ(env.bytes[4], 77);
    }
}

TEST(FlagsRecord, RoundTripAndDefaults) {
    Bytes file(FLAGS_SIZE);
    // Gives 200, 201 and so on, all different and above 127, so swapped bytes or a sign slip would
    // be seen.
    std::iota(file.begin(), file.end(), std::uint8_t{200});
    EXPECT_EQ(bytes_of(encode_flags(decode_flags(file))), file);
    EXPECT_EQ(bytes_of(encode_flags(decode_flags(bytes_of(encode_flags(decode_flags(file)))))), file);
    EXPECT_EQ(bytes_of(encode_flags(default_flags())), (Bytes{0, 1, 0, 0, 4, 7, 4, 7, 6, 6, 0, 1, 0, 1}));
}

// The merge of environ.opt, the team's .OPT, the league's BASEBALL.OPT and
// the suite's baseball.opt.
TEST(OptionMerge, Table) {
    const Bytes env_file = {0, 1, 0xF4, 0x01, 0, 0, 0, 1, 2, 2, 1, 3};  // delay 500
    // The 9s mark bytes a team file must not supply: 0, 3 and 10 to 13. No expected row holds a 9,
    // so one that leaks through fails.
    const Bytes team = {9, 0, 1, 9, 3, 8, 2, 6, 5, 7, 9, 9, 9, 9};
    // Every value names its source: byte i is 21 + i from the league and 41 + i from the suite.
    // Byte 10 as 31 came from the league, as 51 from the suite.
    const Bytes league = {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34};
    const Bytes suite = {41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54};
    // Expected when environ.opt is missing but a league or suite file is there: a zeroed record,
    // not the defaults. A team file alone does not cause this and leaves the defaults below in
    // place.
    const Bytes zero_env(12, 0);
    const Bytes default_env = {1, 0, 0xFA, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Without a team file, bytes 1, 2 and 4..9 are the defaults.
    struct Case {
        // Flags bytes 0, 3 and 10 to 13 come from the league file, else the suite file, else the
        // defaults. The choice is made for the whole file, not byte by byte. Bytes 1, 2 and 4 to 9
        // come from the team file or the defaults, whatever the other levels hold.
        const char* name;
        bool env, team, league, suite;
        Bytes env_after, flags_after;
    } cases[] = {
        {"nothing at all", false, false, false, false, default_env, {0, 1, 0, 0, 4, 7, 4, 7, 6, 6, 0, 1, 0, 1}},
        {"suite file only", false, false, false, true, zero_env, {41, 1, 0, 44, 4, 7, 4, 7, 6, 6, 51, 52, 53, 54}},
        {"league file only", false, false, true, false, zero_env, {21, 1, 0, 24, 4, 7, 4, 7, 6, 6, 31, 32, 33, 34}},
        {"league beats suite", false, false, true, true, zero_env, {21, 1, 0, 24, 4, 7, 4, 7, 6, 6, 31, 32, 33, 34}},
        {"team file only", false, true, false, false, default_env, {0, 0, 1, 0, 3, 8, 2, 6, 5, 7, 0, 1, 0, 1}},
        {"team and league", false, true, true, true, zero_env,
         {21, 0, 1, 24, 3, 8, 2, 6, 5, 7, 31, 32, 33, 34}},
        {"team and suite", true, true, false, true, env_file, {41, 0, 1, 44, 3, 8, 2, 6, 5, 7, 51, 52, 53, 54}},
        {"league, no team", true, false, true, false, env_file,
         {21, 1, 0, 24, 4, 7, 4, 7, 6, 6, 31, 32, 33, 34}},
        // environ.opt read and no game option file: its colour, script
        // and delay stand; the defaults are for a suite without any file.
        {"environ alone keeps its values", true, false, false, false, env_file,
         {0, 1, 0, 0, 4, 7, 4, 7, 6, 6, 0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        // A fresh set for each row: a member left unassigned stands for a file that was not found.
        OPTION_FILES files;
        if (c.env) files.environ = env_file;
        if (c.team) files.team = team;
        if (c.league) files.league = league;
        if (c.suite) files.suite = suite;
        const OPTION_RECORDS r = merge_option_files(files);
        EXPECT_EQ(bytes_of(encode_envflags(r.env)), c.env_after) << c.name;
        EXPECT_EQ(bytes_of(encode_flags(r.flags)), c.flags_after) << c.name;
    }
}

TEST(OptionMerge, EnvironmentClampedAndShortFilesZeroFilled) {
    OPTION_FILES files;
    // The delay bytes read 0x7FFF = 32767 and byte 8 holds 7, so the merge itself has to clamp
    // them to 1200 and 2.
    files.environ = Bytes{1, 0, 0xFF, 0x7F, 0, 0, 0, 0, 7};
    files.suite = Bytes{5, 6};
    const OPTION_RECORDS r = merge_option_files(files);
    EXPECT_EQ(r.env.message_delay(), 1200);
    EXPECT_EQ(r.env.home_manager(), 2);
    // The suite file's 5 is used, but its 6 is in byte 1, which belongs to the team level, so the
    // default 1 stays. Bytes 11 and 13 are 0 and not the default 1: a short file that is present
    // counts as zeros past its end.
    EXPECT_EQ(bytes_of(encode_flags(r.flags)), (Bytes{5, 1, 0, 0, 4, 7, 4, 7, 6, 6, 0, 0, 0, 0}));
}

}  // namespace
