// Texts of rating-card cells on the player card.

#include <cstdio>
#include <iterator>

#include "common/records/card.h"
#include "common/records/player.h"
#include "common/screen/window.h"

namespace {

// A batting-chart text is prefix, the fielder position, suffix when it
// names a fielder, else the prefix alone.
struct ResultText {
    int kind;
    const char* prefix;
    bool fielder;
    const char* suffix;
};

// Each text comes to three characters as long as the fielder is a single digit: kind 22 with
// fielder 6 gives "G6a". A new entry has to keep that width or the chart columns shift.
const ResultText kResultTexts[] = {
    {1, " X ", false, ""},   {2, " Y ", false, ""},   {15, "PO", true, ""},    {18, "LD", true, ""},
    {20, "G", true, "?"},    {22, "G", true, "a"},    {28, "G", true, "f"},    {30, "F", true, " "},
    {31, "F", true, "t"},    {32, "F", true, "?"},    {33, "F", true, "a"},    {34, "F", true, "+"},
    {55, "DP", true, ""},    {80, " K ", false, ""},  {84, "HB ", false, ""},  {85, " W ", false, ""},
    {88, "UP ", false, ""},  {90, "E? ", false, ""},  {92, "1b?", false, ""},  {93, "Sph", false, ""},
    {98, "S", true, "a"},    {101, "SvL", false, ""}, {102, "SvR", false, ""}, {103, "IH ", false, ""},
    {104, "S", true, " "},   {105, "S", true, "?"},   {106, "S", true, "t"},   {107, "Scs", false, ""},
    {114, "Dcl", false, ""}, {115, "D", true, "?"},   {119, "D", true, " "},   {120, "T", true, " "},
    {123, "HvL", false, ""}, {124, "HvR", false, ""}, {125, "HR", true, ""},
};

// Range checks name the fielder by a position word (index 1..9).
const char* const kRangeWords[] = {nullptr, " P ", " C ", "1B ", "2B ", "3B ", "SS ", "LF ", "CF ", "RF "};
const char* const kRangeWordsS[] = {nullptr, " Ps", " Cs", "1Bs", "2Bs", "3Bs", "SSs", "LFs", "CFs", "RFs"};

// Three characters wide like the known texts, so an unknown kind leaves the columns aligned.
constexpr const char* kUnknownResult = "===";

void print_result_text(int kind, int fielder) {
    // Kinds 95 and 96 have no table entry because their whole text depends on the fielder: 96 with
    // fielder 6 prints "SSs". The range check keeps the null entry at index 0 from reaching the
    // printer.
    if (kind == 95 || kind == 96) {
        const char* const* words = kind == 95 ? kRangeWords : kRangeWordsS;
        print_window(0, "%s", fielder >= 1 && fielder <= 9 ? words[fielder] : kUnknownResult);
        return;
    }
    for (const ResultText& text : kResultTexts) {
        if (text.kind != kind) continue;
        if (text.fielder)
            print_window(0, "%s%d%s", text.prefix, fielder, text.suffix);
        else
            print_window(0, "%s", text.prefix);
        return;
    }
    print_window(0, "%s", kUnknownResult);
}

// One digit of a pitching value as a short letter: a chart column 1..6,
// K strikeout, W walk; 9 prints nothing, as does 0 unless allowed.
void print_digit(int digit, bool zero_prints) {
    if ((digit >= 1 && digit <= 6) || (digit == 0 && zero_prints))
        print_window(0, "%d", digit);
    else if (digit == 7)
        print_window(0, "K");
    else if (digit == 8)
        print_window(0, "W");
}

// A pair tu: t with the bases empty, u with any runner on.
void print_pair(int value) {
    int tens = value / 10;
    // The caller passes 11..76. 37 prints " 3/" and then "K" from print_digit.
    if (tens >= 1 && tens <= 6)
        print_window(0, " %d/", tens);
    else if (tens == 7)
        print_window(0, " K/");
    else if (tens == 8)
        print_window(0, " W/");
    // Zero is a printed digit here, so 40 gives " 4/0"; a unit of 9 leaves the place after the
    // slash empty, as in 39.
    print_digit(value % 10, true);
}

// Families from 78 up: f the value less its units.
void print_family(int value) {
    int family = value - value % 10;
    int units = value % 10;
    bool fielder_family = family == 110 || family == 120 || family == 130 || family == 140;
    // In the four fielder families the unit is a position, so 7..9 stay digits: 128 prints " DP8".
    // In the other families 7..9 go on to the letter texts below.
    if (units <= 6 || fielder_family) {
        switch (family) {
        case 80: print_window(0, "  %d*", units); break;
        case 90: print_window(0, "  %db", units); break;
        case 100: print_window(0, "  %dp", units); break;
        case 160: print_window(0, "  %dk", units); break;
        case 110: print_window(0, " F%d?", units); break;
        case 120: print_window(0, " DP%d", units); break;
        case 130: print_window(0, " S%d?", units); break;
        case 140: print_window(0, " PO%d", units); break;
        default: print_window(0, " +++ "); break;
        }
        return;
    }
    static const char* const kUnitTexts[] = {"  K", "  W", " HB"};
    // Only units 7..9 get this far, which keeps the index within 0..2. 87 prints "  K" and then
    // "*"; 78 and 79 belong to family 70 and get no mark.
    print_window(0, "%s", kUnitTexts[units - 7]);
    if (family == 80)
        print_window(0, "*");
    else if (family == 90)
        print_window(0, "b");
    else if (family == 100)
        print_window(0, "p");
}

}  // namespace

// Example: 0x1616 has kind 22, fielder 6 and the injury bit, so it prints "G6a" and then "i  ". An
// unmarked cell prints three blanks instead, to keep the width.
void print_card_result(std::int16_t result) {
    print_result_text(card_result_kind(result), card_result_fielder(result));
    print_window(0, "%s", card_result_injury(result) ? "i  " : "   ");
}

void print_pitching_value(const PLAYER* player, std::int16_t value) {
    // The mark is looked for in positive values only: a small negative number such as -37 has bit
    // 12 set by its two's-complement form, without being marked.
    bool injury = value > 0 && (value & kInjuryMark) != 0;
    // The mark must go before the range tests: 4133 is 4096 + 37 and prints as the pair 37,
    // followed by "i ".
    int plain = injury ? value & ~kInjuryMark : value;
    if (plain < 0) {
        print_split_value(player, value);
    } else if (plain == 0) {
        print_window(0, "  X ");
    } else if (plain <= 6) {
        print_window(0, "  %d ", plain);
    } else if (plain <= 9) {
        // Indexed by the value less 7, for 7, 8 and 9.
        static const char* const kSingleTexts[] = {"  K ", "  W ", "  HB"};
        print_window(0, "%s", kSingleTexts[plain - 7]);
    } else if (plain >= 11 && plain <= 76) {
        print_pair(plain);
    } else if (plain >= 78) {
        print_family(plain);
    }  // 10 and 77 print nothing
    // Printed after every value, including splits and the values that have no text of their own.
    print_window(0, "%s", injury ? "i " : "  ");
}

// Example: -37 splits into tens 3 and units 7. For a left-hander it prints " 3R" and then "K", for
// a right-hander " KL" and then "3".
void print_split_value(const PLAYER* player, std::int16_t value) {
    int magnitude = -static_cast<int>(value);
    int tens = magnitude / 10;
    int units = magnitude % 10;
    // Without a player or his facts the split is printed as a right-hander's.
    bool throws_left = player && player->facts && player->facts->throws() != 0;
    // A left-hander's split shows the tens first, marked R; a
    // right-hander's the units first, marked L.
    int first = throws_left ? tens : units;
    int second = throws_left ? units : tens;
    char hand = throws_left ? 'R' : 'L';
    if (first >= 1 && first <= 6)
        print_window(0, " %d%c", first, hand);
    else if (first == 7)
        print_window(0, " K%c", hand);
    else if (first == 8)
        print_window(0, " W%c", hand);
    // Unlike in a pair, a zero here prints nothing: -30 for a left-hander is just " 3R".
    print_digit(second, false);
}
