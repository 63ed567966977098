/*
 * Turns a position number into fixed two-character text by table lookup, checking the range before
 * indexing.
 */
#include "common/records/posabbr.h"

namespace {

constexpr const char* kPositionAbbreviations[13] = {
    "  ", "p ", "c ", "1b", "2b", "3b", "ss", "lf", "cf", "rf", "dh", "ph", "pr",
};

}  // namespace

const char* position_abbreviation(int position) {
    return position >= 0 && position <= 12 ? kPositionAbbreviations[position] : "  ";
}
