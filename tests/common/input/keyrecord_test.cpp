// Keystroke recording and replay, driven by key scripts in a child, and
// the keystroke files.

#include "common/input/keyrecord.h"
#include "common/files/keyrecording.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/dialog/help.h"
#include "common/input/keys.h"
#include "common/files/optionload.h"
#include "common/dialog/picker.h"
#include "common/dialog/prompts.h"
#include "common/screen/window.h"
#include "platform/console.h"
#include "support/dos_scratch.h"
#include "support/keys_script.h"
#include "support/scoped_common.h"

namespace {

using namespace std::string_literals;
using gxtest::Screen;

// The s suffix keeps the zero byte that leads the two-byte keys. A plain literal would end at that
// zero and give an empty string, so the scripts would lose kDown, kIns and kF1 without any error.
const std::string kDown = "\0P"s, kIns = "\0R"s, kF1 = "\0;"s, kEnter = "\r", kEsc = "\x1B";

// The keys that start a recording and, after the command key "s", stop it
// and save it under a typed name.
const std::string kStart = kEnter;
// The "s" goes to the read_key() made just before the stop, the first Enter closes the "Recording
// complete" box, Ins lets a name be typed in the save list, and the last Enter accepts it.
std::string stop_as(const std::string& name) { return "s" + kEnter + kIns + name + kEnter; }

// The expected contents of a saved file: the keys, then zeros up to kKeystrokeBytes. For "A\r"
// that is two key bytes and the rest zeros, so a comparison also catches stray bytes after the
// keys.
std::string file_of(const std::string& keys) {
    std::string bytes = keys;
    bytes.resize(kKeystrokeBytes, '\0');
    return bytes;
}

std::string codes(const std::vector<int>& keys) {
    std::string out;
    for (int k : keys) out += (out.empty() ? "" : " ") + std::to_string(k);
    return out;
}

// Starts a replay directly, without a file or the picker. The buffer is zeroed first because zeros
// after the keys end the replay. Input that fills the whole buffer leaves no zeros, and then only
// the buffer's edge can end it.
void set_replay(const std::string& bytes) {
    std::memset(replay_buffer, 0, sizeof replay_buffer);
    std::memcpy(replay_buffer, bytes.data(), std::min(bytes.size(), sizeof replay_buffer));
    replay_pos = 0;
    replaying_keys = 1;
}

// The length comes from keystroke_pos rather than from a terminator, so zero bytes of extended
// keys stay in the result.
std::string recorded() {
    return std::string(reinterpret_cast<const char*>(keystroke_buffer), keystroke_pos);
}

class KeyRecording : public ::testing::Test {
protected:
    // Runs the body in a child whose current directory text is the scratch
    // directory's.
    gxtest::Run run(const std::string& keys, const std::function<std::string()>& body) {
        // cwd_text is set inside the child, so the test process keeps its own value and needs no
        // restore.
        return gxtest::run_script(keys, [this, &body] {
            cwd_text = dir.dos();
            return body();
        });
    }
    // GoogleTest builds a new fixture for each test, so tests don't see each other's files, but
    // several run() calls within one test share this directory.
    gxtest::DosScratch dir;
};

// A recording made with the keys typed between start and stop.
std::string record(int keys_read) {
    toggle_key_recording();
    for (int i = 0; i < keys_read; ++i) read_key(0);
    read_key(0);  // the command that stops it
    toggle_key_recording();
    return "";
}

// The script has nine keys: Enter, A, Enter, s, Enter, Ins, K, 1, Enter. The hook takes one screen
// at each, so index 4 is the Enter that closes the "Recording complete" box and index 5 is the Ins
// in the save list. The "s" is recorded too, but the stop removes it from the file.
TEST_F(KeyRecording, RecordsTheTypedBytes) {
    auto r = run(kStart + "A" + kEnter + stop_as("K1"), [] {
        set_key_hook(gxtest::snapshot_hook);
        return record(2);
    });
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(dir.get("K1.KEY"), file_of("A\r")) << "'A', 13, then zeros";
    ASSERT_EQ(r.screens.size(), 9u);
    EXPECT_EQ(r.screens[0].row(7), gxtest::frame_inside(20, 40, "Recording keystrokes"));
    EXPECT_EQ(r.screens[4].row(7), gxtest::frame_inside(20, 40, "Recording complete"));
    EXPECT_EQ(r.screens[5].text(20, 2, 31), "        Save KEYSTROKES to file");
}

TEST_F(KeyRecording, AStopLeavesNoOlderTail) {
    // Both recordings run in one child, so the second starts with the first one's bytes in the
    // same buffer. If they weren't cleared, the end of "ABCDEF" would follow "A\r" in K2.KEY.
    auto r = run(kStart + "ABCDEF" + stop_as("K1") + kStart + "A" + kEnter + stop_as("K2"), [] {
        record(6);
        record(2);
        return "";
    });
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(dir.get("K1.KEY"), file_of("ABCDEF"));
    EXPECT_EQ(dir.get("K2.KEY"), file_of("A\r")) << "nothing of the longer recording after it";
}

TEST_F(KeyRecording, StopsAtTheBufferEdges) {
    auto r = run("abc" + kEnter + kEsc, [] {
        std::memset(keystroke_buffer, 'x', sizeof keystroke_buffer);
        recording_keys = 1;
        // With two bytes free, "a" lands at 1022 and "b" at 1023, and "c" finds no room, so the
        // position stays at 1024. The stop then clears the last recorded byte, the "b", which
        // leaves x, x, a, 0 in the last four places.
        keystroke_pos = kKeystrokeBytes - 2;
        for (int i = 0; i < 3; ++i) read_key(0);
        const int full = keystroke_pos;
        toggle_key_recording();
        return std::to_string(full) + " " + std::string(reinterpret_cast<char*>(keystroke_buffer) + 1020, 4);
    });
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.result, "1024 xxa\0"s) << "a full buffer takes no more; the stop clears its last byte";

    r = run(kEnter + kEsc, [] {
        std::memset(keystroke_buffer, 'x', sizeof keystroke_buffer);
        recording_keys = 1;
        // With nothing recorded there is no stop key to remove, so the stop must not step back
        // past the start of the buffer. The position has to stay 0 and the 'x' fill has to be
        // gone.
        keystroke_pos = 0;
        toggle_key_recording();
        for (std::uint8_t b : keystroke_buffer)
            if (b != 0) return "stale byte"s;
        return std::to_string(recording_keys) + " " + std::to_string(keystroke_pos);
    });
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.result, "0 0") << "an empty recording clears the buffer";
    EXPECT_TRUE(dir.names().empty());
}

TEST_F(KeyRecording, NoFileWithoutAUsableName) {
    const std::string cases[] = {
        kEnter,                    // the empty name of an empty list
        kEsc,                      // no choice
        kIns + "A.B" + kEnter,     // typed names the name check refuses
        kIns + "A B" + kEnter,
        kIns + "TOOLONGNAME" + kEnter,
    };
    for (const std::string& keys : cases) {
        // The keys after the "Recording complete" box differ per case, which is why stop_as()
        // isn't used. The cases share one directory, so a file saved by any of them would make
        // this check and the later ones fail.
        auto r = run(kStart + "s" + kEnter + keys, [] {
            toggle_key_recording();
            read_key(0);
            toggle_key_recording();
            return "";
        });
        ASSERT_EQ(r.exit_code, 0) << r.err;
        EXPECT_TRUE(dir.names().empty()) << keys;
    }
}

TEST_F(KeyRecording, AFailedSaveSaysSo) {
    // A directory already holding the target name makes the save fail after the name has been
    // accepted. The extra Enter at the end of the script closes the box that reports it.
    std::filesystem::create_directory(dir.path() / "BAD.KEY");
    auto r = run(kStart + stop_as("BAD") + kEnter, [] {
        set_key_hook(gxtest::snapshot_hook);
        return record(0);
    });
    ASSERT_EQ(r.exit_code, 0) << r.err;
    ASSERT_FALSE(r.screens.empty());
    EXPECT_EQ(r.screens.back().row(7), gxtest::frame_inside(20, 40, "Keystrokes not saved to BAD.KEY"));
    EXPECT_EQ(dir.names(), std::vector<std::string>{"BAD.KEY"}) << "no temporary left";
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "BAD.KEY"));
}

TEST_F(KeyRecording, ReplayGoesOnFromTheKeyboard) {
    dir.put("K1.KEY", file_of("A\r"));
    auto r = run(kEnter + kEnter + "z", [] {
        std::FILE* out = std::tmpfile();
        // Standard output is sent to a temporary file so that its size shows whether the replay
        // wrote anything there. The flush before fstat() matters, since buffered text wouldn't be
        // counted yet.
        dup2(fileno(out), 1);
        set_key_hook(gxtest::snapshot_hook);
        start_key_replay();
        std::vector<int> keys;
        for (int i = 0; i < 3; ++i) keys.push_back(read_key(1));
        std::fflush(stdout);
        struct stat st;
        fstat(1, &st);
        return codes(keys) + " out=" + std::to_string(st.st_size) + " " + std::to_string(replaying_keys);
    });
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.result, "65 136 90 out=0 0") << "nothing written to standard output";
    // Five waits give five screens: the file picker, the three reads and the box that ends the
    // replay. The third read finds the replay used up, shows that box, and takes "z" from the
    // keyboard once Enter has closed it.
    ASSERT_EQ(r.screens.size(), 5u);
    EXPECT_EQ(r.screens[0].text(20, 2, 29), "        Select KEYSTROKE file");
    EXPECT_EQ(r.screens[0].text(20, 5, 2), "K1");
    EXPECT_EQ(r.screens[2].row(1), "A") << "the replayed key echoed like a typed one";
    EXPECT_EQ(r.screens[4].row(7), gxtest::frame_inside(10, 60, "Keystroke replay complete"));
    EXPECT_EQ(r.screens[4].row(8), gxtest::frame_inside(10, 60, "Hit return, then enter keystrokes from keyboard"));
}

TEST_F(KeyRecording, ReplayedBytes) {
    struct Case {
        const char* what;
        std::string buffer;
        std::string expected;
    };
    std::string full;
    for (std::size_t i = 0; i < kKeystrokeBytes; ++i) full += "65 ";
    // Each expected list ends in 90, the keyboard's "z" read after Enter closes the end box. In
    // the help case F1 and the replayed Enter are used up by the help, so only the "a" comes back,
    // as 65. The full buffer has no zeros to stop at and must end at its edge.
    const Case cases[] = {
        {"an extended key", "\0H\0I"s, "130 134 90"},
        {"two zeros end it", "a\0\0b"s, "65 90"},
        {"help closed by a replayed Enter", "\0;\ra"s, "65 90"},
        {"an empty recording", ""s, "90"},
        {"a full buffer", std::string(kKeystrokeBytes, 'a'), full + "90"},
    };
    for (const Case& c : cases) {
        auto r = run(kEnter + "z", [&c] {
            set_replay(c.buffer);
            std::vector<int> keys;
            // The size limit ends the loop if "Z" never arrives, so a replay that fails to end
            // shows up as a wrong result rather than a hang.
            for (int k = 0; k != 'Z' && keys.size() < 2 * kKeystrokeBytes;) keys.push_back(k = read_key(0));
            return codes(keys);
        });
        ASSERT_EQ(r.exit_code, 0) << c.what << r.err;
        EXPECT_EQ(r.result, c.expected) << c.what;
    }
}

TEST_F(KeyRecording, AWaitTakesOneReplayedKey) {
    auto r = run("\xFFq", [] {
        set_replay("ab");
        // key_waiting() gives 0 during a replay even though a console key is there.
        // wait_for_enter() then takes the "a" (65), read_key() takes the "b" (66), and with replay
        // off the same console key is reported as waiting.
        const bool waiting = key_waiting();
        const int wait = wait_for_enter();
        const int next = read_key(0);
        replaying_keys = 0;
        return std::to_string(waiting) + " " + std::to_string(wait) + " " + std::to_string(next) + " " +
               std::to_string(key_waiting());
    });
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.result, "0 65 66 1") << "not typed ahead; the typed-ahead console key is kept";
}

TEST_F(KeyRecording, RecordingDuringAReplayKeepsIt) {
    auto r = run(kEnter + "q", [] {
        set_replay("XYZ");
        toggle_key_recording();  // its box takes "X" from the replay
        const int y = read_key(0);
        const int z = read_key(0);
        const std::string during = recorded() + " " + std::to_string(replay_pos);
        // The replay is used up here, so this read first shows the end box. The Enter that closes
        // it is recorded as well, which is why "\r" stands between "YZ" and "q". The recording
        // holds the raw "q" while the read returns 81, the code of "Q".
        const int q = read_key(0);
        return codes({y, z}) + " " + during + " " + std::to_string(q) + " " + recorded();
    });
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.result, "89 90 YZ 3 81 YZ\rq") << "the replay runs on and its keys are recorded";
}

// A dialogue of a picker, a yes/no question (with a wrong key and help)
// and a digit, echoed.
std::string dialogue(const std::string& lineups) {
    // The unique_ptr frees the name that the picker returns. A null name is turned into the text
    // "null" so that it can be compared like any other result.
    std::unique_ptr<char[]> name(pick_file(lineups, "*.LNP"));
    WINDOW* w = open_window(10, 10, 30, 2, 1);
    print_window(0, "%s", "Use it? ");
    const int yes = read_yes_no(1);
    print_window(0, "%s", "Digit: ");
    const int digit = read_digit(1);
    close_window(w);
    return std::string(name ? name.get() : "null") + " " + std::to_string(yes) + " " + std::to_string(digit);
}
// Two Downs and Enter pick the third lineup, TOR. The "x" and the "q" are wrong answers, each
// followed by an Enter, and F1 with its Enter opens and closes help before the "y". That makes 11
// keys, hence the 11 screens expected of the typed run.
const std::string kDialogueKeys = kDown + kDown + kEnter + "x" + kEnter + kF1 + kEnter + "y" + "q" + kEnter + "7";

// Compares whole screens byte for byte, so any difference in what is stored for a screen counts,
// not just its text.
bool same(const std::vector<Screen>& a, const std::vector<Screen>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::memcmp(&a[i], &b[i], sizeof(Screen)) != 0) return false;
    return true;
}

TEST_F(KeyRecording, ARecordingDrivesTheSameScreens) {
    for (const char* name : {"BOS.LNP", "NYY.LNP", "TOR.LNP"}) dir.put("lineups/"s + name, "x");
    const std::string lineups = dir.dos("lineups");

    auto typed = run(kStart + kDialogueKeys + stop_as("REC"), [&lineups] {
        toggle_key_recording();
        // The hook goes in after the start box and comes out before the stop command, so the
        // screens cover the dialogue alone and can be matched with the other two runs.
        set_key_hook(gxtest::snapshot_hook);
        std::string result = dialogue(lineups);
        set_key_hook(map_key);
        read_key(0);
        toggle_key_recording();
        return result;
    });
    ASSERT_EQ(typed.exit_code, 0) << typed.err;
    EXPECT_EQ(typed.result, "TOR 1 7");
    EXPECT_EQ(typed.screens.size(), 11u) << "a screen at each key of the dialogue";
    const std::string file = dir.get("REC.KEY");
    EXPECT_EQ(file, file_of(kDialogueKeys));

    // The zeros that pad the file do no harm as script keys, because the dialogue finishes before
    // reaching them.
    auto scripted = run(file, [&lineups] {
        set_key_hook(gxtest::snapshot_hook);
        return dialogue(lineups);
    });
    ASSERT_EQ(scripted.exit_code, 0) << scripted.err;
    EXPECT_EQ(scripted.result, typed.result);
    EXPECT_TRUE(same(scripted.screens, typed.screens)) << "the file's bytes as a key script";

    // The only typed key is the Enter that picks REC, the one keystroke file there, so every
    // answer in the dialogue has to come from the replay. The hook is set after the picker to keep
    // its screen out of the comparison.
    auto replayed = run(kEnter, [&lineups] {
        start_key_replay();
        set_key_hook(gxtest::snapshot_hook);
        return dialogue(lineups);
    });
    ASSERT_EQ(replayed.exit_code, 0) << replayed.err;
    EXPECT_EQ(replayed.result, typed.result);
    EXPECT_TRUE(same(replayed.screens, typed.screens)) << "the file replayed";
}

TEST_F(KeyRecording, ReplayNeedsAWholeFile) {
    dir.put("SHORT.KEY", "abc");
    auto r = run(kEnter + "z", [] {
        start_key_replay();
        // The 90 is the typed "z": with replay off, the read goes straight to the keyboard and no
        // end box takes a key first.
        return std::to_string(replaying_keys) + " " + std::to_string(read_key(0));
    });
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.result, "0 90") << "a short file is not replayed";
}

class KeystrokeFiles : public ::testing::Test {
protected:
    // These tests run in the test process itself, so cwd_text must be put back afterwards or later
    // tests would use a directory that belongs to this one.
    void SetUp() override { saved = cwd_text; cwd_text = dir.dos(); }
    void TearDown() override { cwd_text = saved; }
    gxtest::DosScratch dir;
    std::string saved;
};

TEST_F(KeystrokeFiles, RoundTrip) {
    std::uint8_t bytes[kKeystrokeBytes];
    // The cast wraps the values at 256, so index 37 gives 259 - 256 = 3. As 7 is odd, every byte
    // value occurs, zero included, and a read or write that treated the data as text would be
    // caught.
    for (std::size_t i = 0; i < kKeystrokeBytes; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
    ASSERT_TRUE(write_keystroke_file("RT1", bytes));
    std::uint8_t back[kKeystrokeBytes] = {};
    // The name is given in lower case to show that it still finds RT1.KEY.
    ASSERT_TRUE(read_keystroke_file("rt1", back));
    ASSERT_TRUE(write_keystroke_file("RT2", back));
    EXPECT_EQ(dir.get("RT1.KEY"), std::string(reinterpret_cast<char*>(bytes), kKeystrokeBytes));
    EXPECT_EQ(dir.get("RT2.KEY"), dir.get("RT1.KEY"));
}

TEST_F(KeystrokeFiles, UnreadableAndRefused) {
    // One byte short of a full file is the closest size that must still be refused.
    dir.put("SHORT.KEY", std::string(kKeystrokeBytes - 1, 'a'));
    std::uint8_t bytes[kKeystrokeBytes];
    std::memset(bytes, 'k', sizeof bytes);
    EXPECT_FALSE(read_keystroke_file("SHORT", bytes));
    EXPECT_FALSE(read_keystroke_file("NONE", bytes));
    EXPECT_FALSE(read_keystroke_file("A.B", bytes));
    for (std::uint8_t b : bytes) ASSERT_EQ(b, 'k') << "left unchanged";

    EXPECT_FALSE(write_keystroke_file("A\\B", bytes));
    EXPECT_FALSE(write_keystroke_file("", bytes));
    EXPECT_EQ(dir.names(), std::vector<std::string>{"SHORT.KEY"});
}

TEST(KeystrokePath, Cases) {
    const std::string saved = cwd_text;
    struct Case {
        std::string cwd;
        std::string name;
        std::string path;
    };
    // An empty directory gives the bare file name with no leading backslash, and a name that is
    // refused gives an empty path rather than a partial one.
    const Case cases[] = {
        {"\\a\\b", "K1", "\\a\\b\\K1.KEY"},
        {"", "K1", "K1.KEY"},
        {"\\a", "", ""},
        {"\\a", "..", ""},
        {"\\a", "NINECHARS", ""},
        {"\\a", "A/B", ""},
    };
    for (const Case& c : cases) {
        cwd_text = c.cwd;
        // A failed EXPECT lets the loop go on, so the restore below is reached whatever the
        // outcome.
        EXPECT_EQ(keystroke_path(c.name), c.path) << c.cwd << " " << c.name;
    }
    cwd_text = saved;
}

}  // namespace

namespace {

int replay_ends = 0;
void count_replay_end() { ++replay_ends; }

// The tape alone: it hands out the replayed bytes up to the stop, then
// switches replay off and reports the end through its hook, drawing
// nothing itself.
TEST(KeystrokeTape, ReplayEndsThroughTheHook) {
    // Starts from a blank console, so 25 bare line ends at the close of the test prove that
    // nothing was drawn.
    platform::con_reset();
    gxtest::ScopedReplayEndHook hook(count_replay_end);
    replay_ends = 0;
    std::memset(replay_buffer, 0, sizeof replay_buffer);
    const std::uint8_t bytes[] = {'a', 0, 59, 'b'};
    std::memcpy(replay_buffer, bytes, sizeof bytes);
    replay_pos = 0;
    replaying_keys = 1;
    std::vector<int> got;
    // Four bytes and five calls: the tape hands out raw bytes, so the 0 and 59 of an extended key
    // arrive as two values and "a" isn't turned into a capital. The fifth call meets the zeros,
    // returns -1, switches replay off and runs the hook once.
    for (int i = 0; i < 5; ++i) got.push_back(next_replay_key());
    EXPECT_EQ(got, (std::vector<int>{'a', 0, 59, 'b', -1}));
    EXPECT_EQ(replaying_keys, 0);
    EXPECT_EQ(replay_ends, 1);
    EXPECT_EQ(platform::con_screen_text(), std::string(25, '\n')) << "the tape draws nothing";
    replay_pos = 0;
}

}  // namespace
