// Roll-trace texts and their printing.

#include "game/engine/trace.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "common/screen/envflags.h"
#include "common/records/gamestate.h"
#include "common/screen/window.h"
#include "game/engine/context.h"
#include "game/engine/tell.h"
#include "platform/console.h"

namespace {

// Cuts `more` to the room left, so the terminator lands at kTraceSize - 1 at the latest. With 13
// of the 15 characters used, appending "12|" keeps just "12".
void append_text(char* text, const char* more) {
    std::size_t used = strnlen(text, kTraceSize - 1);
    std::size_t add = strnlen(more, kTraceSize - 1 - used);
    std::memcpy(text + used, more, add);
    text[used + add] = '\0';
}

// A digit of a pair or split: 1..6 the column, 7 "K", 8 "W"; 0 and 9 nothing.
std::string digit_text(int digit, const char* suffix, bool zero_shows) {
    if (digit >= 1 && digit <= 6) return std::to_string(digit) + suffix;
    // A zero is shown for the second digit of a pair: 20 reads "2/0".
    if (digit == 0 && zero_shows) return std::string("0") + suffix;
    if (digit == 7) return std::string("K") + suffix;
    if (digit == 8) return std::string("W") + suffix;
    return "";
}

// Splits the value into a family (tens and up) and a last digit: 93 gives "3b", 97 gives "Kb" and
// 115 gives "F5?".
std::string family_text(int value) {
    int u = value % 10;
    int f = value - u;
    // In families 110 to 140 the digits 7 to 9 stay digits, so 128 reads "DP8" and not a K, W or
    // HB text.
    if (u <= 6 || (f >= 110 && f <= 140)) {
        std::string digit = std::to_string(u);
        switch (f) {
        case 80: return digit + "*";
        case 90: return digit + "b";
        case 100: return digit + "p";
        case 160: return digit + "k";
        case 110: return "F" + digit + "?";
        case 120: return "DP" + digit;
        case 130: return "S" + digit + "?";
        case 140: return "PO" + digit;
        default: return "+++";
        }
    }
    std::string text = u == 7 ? "K" : u == 8 ? "W" : "HB";
    switch (f) {
    case 80: return text + "*";
    case 90: return text + "b";
    case 100: return text + "p";
    case 160: return text + "k";
    default: return text;
    }
}

// A chart result's text: `before`, then the fielder position when
// `positioned`, then `after`.
struct ChartForm {
    int kind;
    const char* before;
    bool positioned;
    const char* after;
};

constexpr ChartForm kChartForms[] = {
    {1, "X|", false, ""},   {2, "Y|", false, ""},    {15, "PO", true, ""},   {18, "LD", true, ""},
    {20, "G", true, "?"},   {22, "G", true, "a"},    {26, "DP", true, ""},   {55, "DP", true, ""},
    {28, "G", true, "f"},   {30, "F", true, ""},     {31, "F", true, "t"},   {32, "F", true, "?"},
    {33, "F", true, "a"},   {34, "F", true, "+"},    {80, "K", false, ""},   {84, "HB", false, ""},
    {85, "W", false, ""},   {88, "UP ", false, ""},  {90, "E? ", false, ""}, {92, "1B?", false, ""},
    {93, "Sph", false, ""}, {98, "S", true, "a"},    {101, "SvL", false, ""}, {102, "SvR", false, ""},
    {103, "IH", false, ""}, {104, "S", true, ""},    {105, "S", true, "?"},  {106, "S", true, "t"},
    {107, "Scs", false, ""}, {114, "Dcl", false, ""}, {115, "D", true, "?"}, {119, "D", true, ""},
    {120, "T", true, ""},   {123, "HvL", false, ""}, {124, "HvR", false, ""}, {125, "HR", true, ""},
};

// Entry 0 is a filler so that the fielder position can index the table directly.
constexpr const char* kPositionWords[10] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// Splits the text at its bars. Tokens at even places are taken as dice and the others as results,
// each kind in its own colour; "4|K" prints a die 4, a bar and the result K. Whatever is appended
// must keep this alternation.
void print_trace_line(const char* label, const char* text, int newline) {
    bool colour = color_on();
    if (colour) platform::con_text_color(3);
    tell_part(TellKind::nodelay, 0, "%s", label);
    std::string copy = text;
    std::size_t at = 0;
    int index = 0;
    while (at < copy.size()) {
        std::size_t bar = copy.find('|', at);
        std::string token = copy.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
        at = bar == std::string::npos ? copy.size() : bar + 1;
        bool die = index % 2 == 0;
        if (colour) platform::con_text_color(die ? 7 : 12);
        tell_part(TellKind::nodelay, 0, "%s", token.c_str());
        bool more = at < copy.size();
        // A die keeps its bar even at the end of the text, while a result gets one just when more
        // follows.
        if (die || more) {
            if (colour) platform::con_text_color(7);
            tell_part(TellKind::nodelay, 0, "%s", "|");
        }
        ++index;
    }
    if (newline) tell_part(TellKind::nodelay, 1, "%s", "");
}

}  // namespace

// The die is counted from 0 here and shown from 1: a 0 appends "1|".
void append_roll_trace(char* text, int die) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d|", die + 1);
    append_text(text, buffer);
}

void pitch_value_text(std::int16_t value, bool throws_left, char* out, int size) {
    std::string text;
    if (value == 0) {
        // The bar belongs to the text: it closes the result, so that the next roll starts at an
        // even place again.
        text = "X|";
    } else if (value >= 1 && value <= 6) {
        text = std::to_string(value);
    } else if (value >= 7 && value <= 9) {
        text = value == 7 ? "K" : value == 8 ? "W" : "HB";
    } else if (value >= 11 && value <= 76) {
        // Tens and units form the pair: 36 reads "3/6" and 18 reads "1/W".
        text = digit_text(value / 10, "/", false) + digit_text(value % 10, "", true);
    } else if (value < 0) {
        // A negative value packs two digits whose order depends on the pitcher's hand: -25 reads
        // "2R5" for a left-hander and "5L2" for a right-hander.
        int v = -static_cast<int>(value);
        int t = v / 10 % 10;
        int u = v % 10;
        if (throws_left) text = digit_text(t, "R", false) + digit_text(u, "", false);
        else text = digit_text(u, "L", false) + digit_text(t, "", false);
    } else {
        // Reached by 10 and by values from 77 up.
        text = family_text(value);
    }
    std::snprintf(out, static_cast<std::size_t>(size), "%s", text.c_str());
}

void chart_result_text(std::int16_t result, char* out, int size) {
    // The low byte holds the kind and the next four bits the fielder: 0x081E is kind 30 at
    // position 8, "F8".
    int kind = result & 0xFF;
    int position = (result >> 8) & 0x0F;
    const char* text = "===";
    bool positioned = position >= 1 && position <= 9;
    // These two kinds are written with the position's letters instead of its number: kind 96 at
    // position 8 reads "CFs".
    if (kind == 95 || kind == 96) {
        if (positioned) {
            std::snprintf(out, static_cast<std::size_t>(size), "%s%s", kPositionWords[position],
                          kind == 96 ? "s" : "");
            return;
        }
    } else {
        for (const ChartForm& form : kChartForms) {
            if (form.kind != kind) continue;
            if (!form.positioned) {
                text = form.before;
            } else if (positioned) {
                std::snprintf(out, static_cast<std::size_t>(size), "%s%d%s", form.before, position, form.after);
                return;
            }
            // A kind that needs a fielder but has no position in 1..9 leaves "===", the same text
            // as an unknown kind.
            break;
        }
    }
    std::snprintf(out, static_cast<std::size_t>(size), "%s", text);
}

void append_pitch_trace(std::int16_t value, bool throws_left) {
    char buffer[16];
    pitch_value_text(value, throws_left, buffer, sizeof buffer);
    append_text(status->p_trace, buffer);
}

void append_chart_trace(std::int16_t result) {
    char buffer[16];
    chart_result_text(result, buffer, sizeof buffer);
    append_text(status->b_trace, buffer);
}

void show_roll_trace() {
    // Kept so that the narration goes on in its own window afterwards. Without a trace window both
    // lines go to whichever window is current.
    WINDOW* remembered = current_window;
    if (trace_window) {
        select_window(trace_window);
        if (screen_output) clear_window();
    }
    print_trace_line("P:", status->p_trace, 1);
    print_trace_line("B:", status->b_trace, 0);
    if (trace_window && remembered) select_window(remembered);
}
