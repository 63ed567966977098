// The dialog kit in one program: a hot-key menu offering a form of two
// fields, a yes/no question, a digit question, help and quitting through
// the wait box.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/dialog/form.h"
#include "common/dialog/gxwindow.h"
#include "common/dialog/help.h"
#include "common/input/keys.h"
#include "common/dialog/menu.h"

namespace {

cursorControl cursor_guard;

// Values start at 1 because the blank separator row of the menu carries 0.
enum Command { kForm = 1, kYesNo, kDigit, kHelp, kQuit };

constexpr int kNameLength = 20;
constexpr int kTeamLength = 3;
// One byte more than the field for the terminator. Both buffers outlive the form, so a second
// visit opens with the values entered before.
char name_text[kNameLength + 1];
char team_text[kTeamLength + 1];

[[noreturn]] void quit() { std::exit(0); }

// Clears length + 1 bytes and then copies at most length, so the text stays terminated even when
// the field is full; strncpy alone would not ensure that. The target must hold length + 1 bytes.
void copy_value(char* to, GXfield& field, int length) {
    std::memset(to, 0, static_cast<std::size_t>(length) + 1);
    std::strncpy(to, field.text(), static_cast<std::size_t>(length));
}

void fill_form() {
    // Declared outside the block so that the text survives it: the form's window and fields are
    // destroyed at the closing brace, before the alert is built. The values must therefore be
    // copied out inside the block.
    char shown[80];
    {
        GXwindow w(20, 9, 40, 2, 1);
        w.setTitle(" Player  <F10> to leave ");
        SCfield fields[2] = {{8, 1, kNameLength, "Name:", 0}, {8, 2, kTeamLength, "Team:", 0}};
        fields[0].setText(name_text);
        fields[1].setText(team_text);
        edit_fields(fields, 2, 0, nullptr);
        copy_value(name_text, fields[0], kNameLength);
        copy_value(team_text, fields[1], kTeamLength);
    }
    std::snprintf(shown, sizeof shown, "Name: %.20s  Team: %.3s", name_text, team_text);
    GXalert alert(shown, 17);
}

void ask_yes_no() {
    GXquery question("Do you like forms? ");
    GXalert alert(question.answer() ? "You answered yes" : "You answered no", 17);
}

void ask_digit() {
    GXquery question(digit_answer, "Pick a number from 0 to 9: ");
    char shown[40];
    // Enter means that no digit was chosen and has to be tested first, or its key code would be
    // printed as the number.
    if (question.answer() == KEY_ENTER)
        std::snprintf(shown, sizeof shown, "No number picked");
    else
        std::snprintf(shown, sizeof shown, "You picked %d", question.answer());
    GXalert alert(shown, 17);
}

}  // namespace

int main() {
    // Installed before the menu runs, since the loop below has no way out of its own and the
    // program ends through std::exit.
    set_quit_hook(quit);
    GXmenu items[] = {
        {'f', "Fill in a form", kForm}, {'y', "Answer a yes/no question", kYesNo},
        {'d', "Pick a digit", kDigit},  {' ', "", 0},
        {'h', "Help", kHelp},           {'q', "Quit", kQuit},
    };
    // Counts the separator too: six rows here, which gives a window nine rows high.
    constexpr int count = sizeof items / sizeof items[0];
    GXwindow menu(20, 5, 40, count + 3, 1);
    menu.setTitle(" Form Demo ");
    for (;;) {
        menu.clear();
        print_window(0, "%s", "Choose with a key or the arrows");
        switch (run_hotkey_menu(items, count)) {
            case kForm:
                fill_form();
                break;
            case kYesNo:
                ask_yes_no();
                break;
            case kDigit:
                ask_digit();
                break;
            case kHelp:
                show_help();
                break;
            default:  // Quit, F10 and Esc
                pause_or_quit();
                break;
        }
    }
}
