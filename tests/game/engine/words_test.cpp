// The word tables at and beyond their edges.

#include "game/engine/words.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Numbers off either end give an empty string. The tables end at different points: ordinals reach
// 10, cardinals stop at 8.
TEST(Words, TablesAndTheirEdges) {
    struct Case {
        const char* (*table)(int);
        int n;
        std::string word;
    };
    const Case cases[] = {
        {position_word, 1, "pitcher"}, {position_word, 6, "shortstop"}, {position_word, 9, "right fielder"},
        {position_word, 0, ""},        {position_word, 10, ""},         {place_word, 3, "first base"},
        {place_word, 6, "short"},      {place_word, 8, "center field"}, {place_word, 10, ""},
        {ordinal_word, 1, "first"},    {ordinal_word, 10, "tenth"},     {ordinal_word, 11, ""},
        {cardinal_word, 1, "one"},     {cardinal_word, 8, "eight"},     {cardinal_word, 9, ""},
        {cardinal_word, -1, ""},
    };
    // word is a std::string, so the comparison is by content and not by pointer.
    for (const Case& c : cases) EXPECT_EQ(c.table(c.n), c.word) << c.n;
}

}  // namespace
