// Whole games in process with the real play routines, each on a chart of
// one result mixed with strikeouts: the invariants after every step, the
// end of the game or a stop at one of the in-game calls not built yet, and
// the balanced totals of a game that ended.

#include <gtest/gtest.h>

#include <string>

#include "common/records/gamestate.h"
#include "game/control/endgame.h"
#include "game/engine/routines.h"
#include "support/play_game.h"

namespace {

using gxtest::PlayGame;

// The in-game calls a game of these results may reach before they exist.
bool allowed_stop(const gxtest::FatalStop& stop) {
    return stop.module == "GXPLAY" &&
           (stop.condition == "signal_bullpen != NULL" || stop.condition == "show_scoring_decision != NULL");
}

std::int16_t cell(int code, int fielder) { return static_cast<std::int16_t>(code | (fielder << 8)); }

// Column 1 of every card: `rows` rows of `result`, `second_rows` of
// `second`, the rest strikeouts.
void set_cards(PlayGame& game, std::int16_t result, int rows, std::int16_t second, int second_rows) {
    for (gxtest::Team* t : {game.home, game.road})
        for (PLAYER* p : t->players)
            for (int row = 0; row < kCardRows; ++row)
                p->card->set_cell(1, row, row < rows                ? result
                                          : row < rows + second_rows ? second
                                                                     : PlayGame::kStrikeout);
}

struct Outcome {
    std::int16_t result = 0;  // the loop's, 0 when it stopped
    std::string stop;
};

Outcome play_through(PlayGame& game) {
    Outcome out;
    try {
        out.result = game.play();
    } catch (const gxtest::FatalStop& stop) {
        out.stop = stop.condition;
        EXPECT_TRUE(allowed_stop(stop)) << stop.condition << " (" << stop.module << ")";
    }
    return out;
}

TEST(HitsGame, OneGamePerChartResult) {
    struct Chart {
        const char* name;
        std::int16_t result;
        int rows;
        std::int16_t second;
        int second_rows;
    } charts[] = {
        {"hit by pitch", cell(84, 0), 6, 0, 0},
        {"walk", cell(85, 0), 6, 0, 0},
        {"single to the outfield", cell(98, 8), 5, 0, 0},
        {"infield hit", cell(103, 6), 5, 0, 0},
        {"single", cell(104, 7), 5, 0, 0},
        {"single, runners may try", cell(105, 9), 5, 0, 0},
        {"drive in the gap", cell(115, 8), 4, 0, 0},
        {"double", cell(119, 7), 4, 0, 0},
        {"triple", cell(120, 9), 3, 0, 0},
        {"home run", cell(125, 8), 2, 0, 0},
        {"force play with runners on", cell(28, 6), 6, cell(85, 0), 6},
    };
    for (const Chart& c : charts) {
        SCOPED_TRACE(c.name);
        PlayGame game;
        set_cards(game, c.result, c.rows, c.second, c.second_rows);
        install_play_routines();
        game.seed(5);
        const Outcome out = play_through(game);
        if (out.stop.empty()) {
            EXPECT_EQ(out.result, 1) << "the game ends";
            EXPECT_EQ(balance_cause(), 0);
        }
        if (::testing::Test::HasFailure()) return;
    }
}

}  // namespace
