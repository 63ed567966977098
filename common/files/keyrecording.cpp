// Starting, stopping and saving a recording, starting a replay, and the
// keystroke files.

#include "common/files/keyrecording.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "common/dialog/help.h"
#include "common/dialog/picker.h"
#include "common/files/optionload.h"
#include "common/input/keyrecord.h"
#include "common/input/names.h"
#include "common/records/paths.h"
#include "common/screen/window.h"
#include "platform/dosfile.h"

namespace {

// Shows a one-line framed box until the user goes on.
void show_box(int x, int y, int width, const char* text) {
    WINDOW* box = open_window(x, y, width, 1, 1);
    print_window(0, "%s", text);
    wait_for_enter();
    close_window(box);
}

// The keystroke file the user picks (or types) under a one-line heading;
// "" when none is chosen or a typed name fails the name check.
std::string pick_keystroke_name(const char* heading) {
    WINDOW* box = open_window(20, 2, 40, 1, 1);
    print_window(0, "%s", heading);
    const std::string pattern = std::string("*") + file_extensions[EXT_KEY];
    std::unique_ptr<char[]> picked(pick_file(cwd_text, pattern));
    close_window(box);
    if (!picked || !valid_name(picked.get())) return {};
    return picked.get();
}

void start_recording() {
    show_box(20, 7, 40, "Recording keystrokes");
    recording_keys = 1;
    keystroke_pos = 0;
}

void stop_recording() {
    recording_keys = 0;
    // The last byte belongs to the command that stopped the recording; it
    // and whatever an older, longer recording left after it are cleared.
    const std::size_t stop = keystroke_pos > 0 ? keystroke_pos - 1u : 0u;
    std::fill(keystroke_buffer + stop, keystroke_buffer + kKeystrokeBytes, std::uint8_t{0});
    keystroke_pos = 0;
    show_box(20, 7, 40, "Recording complete");

    const std::string name = pick_keystroke_name("        Save KEYSTROKES to file");
    if (name.empty()) return;
    if (!write_keystroke_file(name, keystroke_buffer)) {
        char line[40];
        std::snprintf(line, sizeof line, "Keystrokes not saved to %.8s%s", name.c_str(), file_extensions[EXT_KEY]);
        show_box(20, 7, 40, line);
    }
}

}  // namespace

std::string keystroke_path(std::string_view name) {
    if (!valid_name(name)) return {};
    std::string path = cwd_text.empty() ? std::string() : cwd_text + "\\";
    path += name;
    path += file_extensions[EXT_KEY];
    return path;
}

platform::FileResult write_keystroke_file(std::string_view name, const std::uint8_t* bytes) {
    const std::string path = keystroke_path(name);
    if (path.empty()) return {false, "keystroke file name refused"};
    return platform::atomic_replace(path, std::string_view(reinterpret_cast<const char*>(bytes), kKeystrokeBytes));
}

bool read_keystroke_file(std::string_view name, std::uint8_t* bytes) {
    const std::string path = keystroke_path(name);
    if (path.empty()) return false;
    platform::BinaryFile file = platform::BinaryFile::open(path, platform::FileMode::read);
    std::uint8_t read[kKeystrokeBytes];
    if (!file || !file.read_exact(read, sizeof read)) return false;
    std::copy(read, read + kKeystrokeBytes, bytes);
    return true;
}

void toggle_key_recording() {
    if (recording_keys)
        stop_recording();
    else
        start_recording();
}

void start_key_replay() {
    const std::string name = pick_keystroke_name("        Select KEYSTROKE file");
    if (name.empty() || !read_keystroke_file(name, replay_buffer)) return;
    replay_pos = 0;
    replaying_keys = 1;
}
