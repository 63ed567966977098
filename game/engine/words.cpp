/*
 * Turns numbers into words for the narration by looking them up in constant tables. One template
 * does the range check for the four public functions, so a number outside a table yields an empty
 * string and never a null pointer.
 */
#include "game/engine/words.h"

#include <iterator>

namespace {

constexpr const char* kPositionWords[] = {
    "pitcher",   "catcher",      "first baseman",  "second baseman", "third baseman",
    "shortstop", "left fielder", "center fielder", "right fielder",
};

constexpr const char* kPlaceWords[] = {
    "pitcher", "catcher",    "first base",   "second base", "third base",
    "short",   "left field", "center field", "right field",
};

constexpr const char* kOrdinalWords[] = {
    "first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth", "tenth",
};

constexpr const char* kCardinalWords[] = {
    "one", "two", "three", "four", "five", "six", "seven", "eight",
};

// Entry n of a table counted from 1; "" outside it.
template <std::size_t N>
const char* word(const char* const (&table)[N], int n) {
    // The size comes from the table itself, so an added word widens the range. Ordinal 10 reads
    // entry 9; 0 and 11 give "".
    return n >= 1 && n <= static_cast<int>(N) ? table[n - 1] : "";
}

}  // namespace

const char* position_word(int position) { return word(kPositionWords, position); }
const char* place_word(int position) { return word(kPlaceWords, position); }
const char* ordinal_word(int n) { return word(kOrdinalWords, n); }
const char* cardinal_word(int n) { return word(kCardinalWords, n); }
