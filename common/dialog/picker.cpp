// The file picker and the small routines beside it.

#include "common/dialog/picker.h"
#include "common/dialog/prompts.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/dialog/field.h"
#include "common/dialog/help.h"
#include "common/input/keys.h"
#include "common/input/names.h"
#include "common/input/newtext.h"
#include "common/screen/window.h"
#include "platform/console.h"
#include "platform/dosfind.h"
#include "platform/dospath.h"

namespace {

constexpr std::int16_t kHelpFilePicker = 31;
constexpr int kPageRows = 14;
constexpr int kTypedNameLength = 12;
constexpr std::size_t kCenterBuffer = 128;

// The name check sees only the part before the first dot. For a name without a dot, find gives
// npos and substr takes the whole name.
std::vector<std::string> listed_files(std::string_view directory, std::string_view pattern) {
    std::vector<std::string> names = platform::find_files(directory, pattern);
    std::erase_if(names, [](const std::string& name) {
        return !valid_name(std::string_view(name).substr(0, name.find('.')));
    });
    return names;
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The names and what of them is shown: the page [top, end) and the
// highlighted row of it (0-based).
struct FileList {
    std::vector<std::string> names;
    int top = 0;
    int end = 0;
    int row = 0;

    int count() const { return static_cast<int>(names.size()); }
    bool paged() const { return count() > kPageRows; }
    int current() const { return top + row; }

    // The page from `first` on; past the list, the last full page.
    void page_from(int first) {
        // Called only for paged lists, so count() - kPageRows stays positive. With 20 names and
        // first = 14, end would be 28; it becomes 20 and top 6, a full page that overlaps the one
        // before.
        top = first;
        end = top + kPageRows;
        if (end > count()) {
            end = count();
            top = count() - kPageRows;
        }
    }
    void page_back() {
        // Near the start the page is clamped rather than shortened: from top 6 it becomes [0, 14).
        // Its callers have checked paged(), so end stays within the list.
        top = std::max(top - kPageRows, 0);
        end = top + kPageRows;
    }

    void down() {
        // Tested against the whole list and not the page, because jump can leave a page with fewer
        // than kPageRows names.
        if (current() >= count() - 1) return;
        if (!paged() || row < kPageRows - 1) {
            ++row;
            return;
        }
        page_from(end);
        row = 0;
    }
    void up() {
        if (row > 0) {
            --row;
            return;
        }
        if (!paged() || top == 0) return;
        page_back();
        row = kPageRows - 1;
    }
    void page_down() {
        if (!paged()) {
            row = count() - 1;
        } else if (end < count()) {
            // The row is kept, which is valid because page_from gives a full page. Once the last
            // name is on the page, the highlight goes to it instead: with 20 names and top 6, row
            // becomes 20 - 1 - 6 = 13.
            page_from(end);
        } else {
            row = count() - 1 - top;
        }
    }
    void page_up() {
        if (!paged())
            row = 0;
        else
            page_back();
    }
    void first() {
        top = 0;
        end = std::min(count(), kPageRows);
        row = 0;
    }
    // The first name beginning with the key, else the last name.
    void jump(int key) {
        // Stopping at count() - 1 makes the last name the answer when nothing matches. A paged
        // list then starts at the match, even if that leaves a short page: a match at 17 of 20
        // shows [17, 20).
        int i = 0;
        while (i < count() - 1 && (names[i].empty() || upper(names[i][0]) != key)) ++i;
        if (paged()) {
            top = i;
            end = std::min(i + kPageRows, count());
            row = 0;
        } else {
            row = i;
        }
    }
};

void show_page(const FileList& list) {
    clear_window();
    for (int i = list.top; i < list.end; ++i) {
        move_cursor(1, i - list.top + 1);
        print_window(0, "%s", list.names[static_cast<std::size_t>(i)].c_str());
    }
}

// Prints the current name over itself, so calling it with high false takes the highlight off again
// without redrawing the page.
void draw_current(const FileList& list, bool high) {
    move_cursor(1, list.row + 1);
    if (high && screen_output) platform::con_high_video();
    print_window(0, "%s", list.names[static_cast<std::size_t>(list.current())].c_str());
    if (high && screen_output) platform::con_low_video();
}

// The line editor over the first name, in its boxes; the name as it then
// reads.
std::unique_ptr<char[]> type_over(const std::string& name) {
    WINDOW* prompt = open_window(29, 19, 23, 1, 1);
    print_window(0, "%s", "Type the abbreviation");
    WINDOW* box = open_window(34, 22, 13, 1, 1);
    // The buffer has one place more than the 12 characters the editor is given, for the
    // terminating zero.
    std::unique_ptr<char[]> text = new_text(name, kTypedNameLength + 1);
    edit_field(box, text.get(), kTypedNameLength);
    close_window(box);
    close_window(prompt);
    return text;
}

}  // namespace

// Each round draws the highlight, waits for a key, takes the highlight off and then lets the key
// change the list or end the loop. Every way out sets done rather than returning, so the window is
// closed and help_context restored in one place; chosen stays null unless Enter or Ins filled it.
std::unique_ptr<char[]> pick_file(std::string_view directory, std::string_view pattern) {
    const std::int16_t saved_context = help_context;
    help_context = kHelpFilePicker;

    FileList list;
    list.names = listed_files(directory, pattern);
    // One empty name keeps front() and current() valid when nothing was found; Enter on it returns
    // "".
    if (list.names.empty()) list.names.emplace_back();
    // The cut comes before the sort, so the order is that of the names as shown. "ABC.LG" is
    // erased from 3 on; without a dot, min gives the full length and nothing is erased.
    if (pattern != "*.*")
        for (std::string& name : list.names) name.erase(std::min(name.find('.'), name.size()));
    std::sort(list.names.begin(), list.names.end());
    list.first();

    WINDOW* window = open_window(20, 5, 40, 15, 1);
    std::unique_ptr<char[]> chosen;
    bool page_changed = true;
    for (bool done = false; !done;) {
        if (page_changed) show_page(list);
        draw_current(list, true);
        const int k = read_key(0);
        draw_current(list, false);
        const int old_top = list.top;
        const int old_end = list.end;
        switch (k) {
            case KEY_DOWN: list.down(); break;
            case KEY_UP: list.up(); break;
            case KEY_PGDN: list.page_down(); break;
            case KEY_PGUP: list.page_up(); break;
            case KEY_INS:
                list.first();
                // The redraw at the top of the loop is not reached again after Ins, so a changed
                // page has to be shown here before the editor opens over it.
                if (list.top != old_top || list.end != old_end) show_page(list);
                draw_current(list, true);
                chosen = type_over(list.names.front());
                done = true;
                break;
            case KEY_ENTER:
                chosen = new_text(list.names[static_cast<std::size_t>(list.current())]);
                done = true;
                break;
            case KEY_F10:
            case KEY_ESC:
                last_exit_key = KEY_ESC;
                done = true;
                break;
            default: list.jump(k); break;
        }
        page_changed = list.top != old_top || list.end != old_end;
    }
    if (screen_output) platform::con_low_video();
    close_window(window);
    help_context = saved_context;
    return chosen;
}

// The names are not sorted here, so the first is whichever find_files lists first, not necessarily
// the top one in pick_file.
std::string find_first_file(std::string_view directory, std::string_view pattern) {
    std::vector<std::string> names = listed_files(directory, pattern);
    return names.empty() ? std::string() : names.front();
}

int file_exists(const char* path) { return path && platform::file_exists(path) ? 1 : 0; }

int file_exists(const std::string& path) { return platform::file_exists(path) ? 1 : 0; }

std::string ask_abbreviation() {
    WINDOW* box = open_window(34, 21, 13, 1, 1);
    char text[kTypedNameLength + 1] = {};
    edit_field(box, text, kTypedNameLength);
    close_window(box);
    return text;
}

const char* center_text(const char* text, int width) {
    static char buffer[kCenterBuffer];
    // Clearing the whole buffer removes what a longer earlier text left and provides the
    // terminating zero.
    std::fill(std::begin(buffer), std::end(buffer), '\0');
    const std::string_view shown = text ? text : "";
    // Signed arithmetic lets a text wider than the field give a count of zero or less, and so no
    // blanks. Width 40 with 5 characters gives (40 - 5 - 1) / 2 = 17.
    const long blanks = (static_cast<long>(width) - static_cast<long>(shown.size()) - 1) / 2;
    std::size_t at = 0;
    for (long i = 0; i < blanks && at < kCenterBuffer - 1; ++i) buffer[at++] = ' ';
    for (char c : shown) {
        // Stops at 127 characters so that the last byte stays zero.
        if (at >= kCenterBuffer - 1) break;
        buffer[at++] = c;
    }
    return buffer;
}
