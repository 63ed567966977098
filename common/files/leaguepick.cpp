/*
 * Runs the file picker over the .LG files of the current directory, with a heading above it and,
 * if asked for, a hint about the Ins key below. The picked name goes through picked_league_name;
 * leaving the picker gives "".
 */
#include "common/files/leaguepick.h"

#include <memory>
#include <string>

#include "common/records/league.h"
#include "common/files/optionload.h"
#include "common/dialog/picker.h"
#include "common/screen/window.h"

namespace {

WINDOW* open_line(int row, const char* text) {
    WINDOW* w = open_window(20, row, 40, 1, 1);
    print_window(0, "%s", text);
    return w;
}

}  // namespace

std::string pick_league(bool creation_hint) {
    WINDOW* title = open_line(2, "       Select League");
    WINDOW* hint = creation_hint ? open_line(22, "Use the <INS> to create a new league") : nullptr;
    const std::unique_ptr<char[]> picked = pick_file(cwd_text, "*.LG");
    close_window(hint);
    close_window(title);

    return picked ? picked_league_name(picked.get()) : std::string();
}

std::string pick_league() { return pick_league(false); }
