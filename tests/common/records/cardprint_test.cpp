// Rating-card cell texts as they land on the screen.

#include <gtest/gtest.h>

#include <string>

#include "common/records/card.h"
#include "common/screen/envflags.h"
#include "common/records/player.h"
#include "common/screen/window.h"
#include "platform/console.h"

namespace {

enum class Cell { batting, pitching };

struct Case {
    const char* name;
    Cell cell;
    // In the batting values 0x1000 adds the injury mark and the 0x0F00 digit is the fielder:
    // 0x1514 prints "G5?i", with fielder 5 and an injury. Pitching values are mostly plain
    // decimals, split into tens and units.
    std::int16_t value;
    // Matters only for negative pitching values; print_card_result is not given a pitcher at all.
    bool throws_left;
    const char* text;  // what the cell prints, trailing blanks included
};

// The cell printers work through global screen state, so each test starts with output on, no
// current window and no environment flags, whatever ran before it.
class CardCells : public ::testing::Test {
protected:
    void SetUp() override {
        screen_output = 1;
        current_window = nullptr;
        envflags = nullptr;
    }
};

TEST_F(CardCells, Texts) {
    // A pitching pair prints tens, slash, units, with 7 as K and 8 as W: 76 gives "K/6" and 58
    // gives "5/W". A negative value is a split whose order follows the throwing hand. For -75 a
    // left-hander gets the tens first, "KR5", and a right-hander the units first, "5LK". A digit 0
    // or 9 in a split prints nothing, so -90 leaves only blanks.
    const Case cases[] = {
        // batting chart: text, then the injury mark or blanks
        {"ground ball to third, injury", Cell::batting, 0x1514, false, "G5?i  "},
        {"range check in left", Cell::batting, 0x075F, false, "LF    "},
        {"range check s-form, no fielder", Cell::batting, 0x0060, false, "===   "},
        {"range check s-form, fielder 10", Cell::batting, 0x0A60, false, "===   "},
        {"range check s-form at short", Cell::batting, 0x0660, false, "SSs   "},
        {"unknown kind", Cell::batting, 0x0004, false, "===   "},
        {"reroll X", Cell::batting, 0x0001, false, " X    "},
        {"home run to right", Cell::batting, 0x097D, false, "HR9   "},
        {"fly ball to center", Cell::batting, 0x081E, false, "F8    "},
        {"single for a pinch hitter", Cell::batting, 93, false, "Sph   "},
        // pitching column
        {"empty", Cell::pitching, 0, false, "  X   "},
        {"chart column 3, injury", Cell::pitching, 0x1003, false, "  3 i "},
        {"empty, injury", Cell::pitching, 0x1000, false, "  X i "},
        {"strikeout", Cell::pitching, 7, false, "  K   "},
        {"hit by pitch", Cell::pitching, 9, false, "  HB  "},
        {"ten prints nothing", Cell::pitching, 10, false, "  "},
        {"seventy-seven prints nothing", Cell::pitching, 77, false, "  "},
        {"pair 76", Cell::pitching, 76, false, " K/6  "},
        {"pair 20", Cell::pitching, 20, false, " 2/0  "},
        {"pair 69 drops the nine", Cell::pitching, 69, false, " 6/  "},
        {"pair 58", Cell::pitching, 58, false, " 5/W  "},
        {"wild pitch family, units 5", Cell::pitching, 95, false, "  5b  "},
        {"family 80, strikeout", Cell::pitching, 87, false, "  K*  "},
        {"family 80, walk", Cell::pitching, 88, false, "  W*  "},
        {"family 100, hit by pitch", Cell::pitching, 109, false, " HBp  "},
        {"pickoff family, strikeout", Cell::pitching, 167, false, "  K  "},
        {"pickoff family, units 0", Cell::pitching, 160, false, "  0k  "},
        {"family 150", Cell::pitching, 150, false, " +++   "},
        {"seventy-eight", Cell::pitching, 78, false, "  W  "},
        {"fly ball family keeps the fielder", Cell::pitching, 117, false, " F7?  "},
        {"double play family", Cell::pitching, 126, false, " DP6  "},
        {"pop-up family", Cell::pitching, 142, false, " PO2  "},
        {"single family", Cell::pitching, 139, false, " S9?  "},
        {"split for a left-hander", Cell::pitching, -75, true, " KR5  "},
        {"split for a right-hander", Cell::pitching, -75, false, " 5LK  "},
        {"split with a zero digit", Cell::pitching, -7, false, " KL  "},
        {"split with a zero tens, left", Cell::pitching, -7, true, "K  "},
        {"split of nine and zero", Cell::pitching, -90, true, "  "},
        {"split 2-8 for a left-hander", Cell::pitching, -28, true, " 2RW  "},
        {"lowest value", Cell::pitching, -32768, false, " WL  "},
    };
    // Only the facts are filled in, because the throwing hand is all these cells take from the
    // pitcher. Both records live on the stack and must not go to free_player.
    PLAYER pitcher{};
    FACTS facts{};
    pitcher.facts = &facts;
    for (const Case& c : cases) {
        // Clears the screen for each case, so that its text starts at the left of row 1 with
        // nothing left over from the case before.
        platform::con_reset();
        facts.throws() = c.throws_left ? 1 : 0;
        if (c.cell == Cell::batting)
            print_card_result(c.value);
        else
            print_pitching_value(&pitcher, c.value);
        // The bar lands right behind the cell, which makes its trailing blanks part of the
        // comparison: "  K  " and "  K   " are different results.
        print_window(0, "|");
        EXPECT_EQ(platform::con_row_text(1), std::string(c.text) + "|") << c.name;
    }
}

TEST_F(CardCells, SplitWithoutFactsReadsAsRightHanded) {
    platform::con_reset();
    // A null pitcher is allowed and gives the same text as a right-hander with -75.
    print_pitching_value(nullptr, -75);
    print_window(0, "|");
    EXPECT_EQ(platform::con_row_text(1), " 5LK  |");
}

TEST_F(CardCells, NothingWhileTheScreenIsOff) {
    platform::con_reset();
    // Each value below would print visible text with output on, "G5?i" and "K/6", so an empty row
    // shows that both printers obey the switch.
    screen_output = 0;
    print_card_result(0x1514);
    print_pitching_value(nullptr, 76);
    screen_output = 1;
    EXPECT_EQ(platform::con_row_text(1), "");
}

}  // namespace
