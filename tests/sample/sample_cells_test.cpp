// Every cell of every sample card prints as a known text on the player card.

#include <gtest/gtest.h>

#include <string>

#include "support/sample_dir.h"

namespace {

using gxtest::is_pitcher;

// Prints card columns 1 to 8 of each loaded player cell by cell on a freshly reset console and
// fails on screen text that is empty or holds an unknown-value marker.
class SampleCells : public gxtest::SampleDirTest {};

TEST_F(SampleCells, NoCellPrintsAsUnknown) {
    ASSERT_TRUE(load_league());
    int cells = 0;
    for (const IDXENTRY* e : entries()) {
        const PLAYER& p = *e->player;
        for (int column = 1; column <= 8; ++column) {
            for (int row = 0; row < kCardRows; ++row) {
                platform::con_reset();
                const std::int16_t value = p.card->cell(column, row);
                // Only a pitcher's columns 7 and 8 hold pitching values; his other columns and a
                // batter's whole card hold chart results.
                if (column >= 7 && is_pitcher(p))
                    print_pitching_value(&p, value);
                else
                    print_card_result(value);
                const std::string text = platform::con_row_text(1);
                EXPECT_EQ(text.find("==="), std::string::npos) << entry_name(*e) << " " << column << "/" << row;
                EXPECT_EQ(text.find(" +++ "), std::string::npos) << entry_name(*e) << " " << column << "/" << row;
                EXPECT_NE(text, "") << entry_name(*e) << " " << column << "/" << row << " prints nothing";
                ++cells;
            }
        }
    }
    // 150 players times 8 columns of 20 rows is 24000 cells; without the count, an empty entries()
    // would pass unnoticed.
    EXPECT_EQ(cells, 150 * 160);
}

}  // namespace
