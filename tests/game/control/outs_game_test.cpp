// Whole games in process whose charts also hold the outs in play: pop-ups,
// line drives, grounders, double-play balls and flies told by the engine's
// own routines, with the invariants after every play and every step.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "common/records/gamestate.h"
#include "game/engine/flyouts.h"
#include "game/engine/grounders.h"
#include "game/engine/popups.h"
#include "game/engine/table.h"
#include "support/play_game.h"

namespace {

using gxtest::PlayGame;

constexpr std::int16_t cell(int code, int fielder) { return static_cast<std::int16_t>(code | (fielder << 8)); }

// Column 1 of every card, one d20 row each: a home run, four singles and
// the outs in play.
constexpr std::int16_t kChart[20] = {
    PlayGame::kHomeRun, PlayGame::kSingle, PlayGame::kSingle, PlayGame::kSingle, PlayGame::kSingle,
    cell(15, 4), cell(15, 2), cell(18, 6), cell(20, 6), cell(20, 3), cell(22, 4), cell(27, 5),
    cell(55, 6), cell(55, 4), cell(30, 8), cell(31, 7), cell(32, 9), cell(33, 8), cell(34, 9),
    PlayGame::kStrikeout,
};

// A game of the test sides on that chart, the outs told by the real
// routines (the home runs and singles keep the test routines).
struct OutsGame {
    PlayGame game;
    std::set<int> played;  // the entries the game called

    OutsGame() {
        for (gxtest::Team* t : {game.home, game.road})
            for (PLAYER* p : t->players)
                for (int row = 0; row < kCardRows; ++row) p->card->set_cell(1, row, kChart[row]);
        real(Routine::narrate_pop_up, [](int) { narrate_pop_up(); });
        real(Routine::narrate_strikeout, [](int) { narrate_strikeout(); });
        real(Routine::narrate_line_drive_out, [](int) { narrate_line_drive_out(); });
        real(Routine::narrate_grounder, [](int) { narrate_grounder(); });
        real(Routine::narrate_grounder_to_first, [](int) { narrate_grounder_to_first(); });
        real(Routine::narrate_range_grounder, [](int) { narrate_range_grounder(); });
        real(Routine::narrate_range_grounder_to_first, [](int) { narrate_range_grounder_to_first(); });
        real(Routine::narrate_grounder_runners_advance, [](int) { narrate_grounder_runners_advance(); });
        real(Routine::narrate_double_play, [](int opening) { narrate_double_play(opening); });
        real(Routine::narrate_fly_out, [](int) { narrate_fly_out(); });
        real(Routine::narrate_deep_fly_out, [](int) { narrate_deep_fly_out(); });
        real(Routine::narrate_medium_fly_out, [](int) { narrate_medium_fly_out(); });
        real(Routine::narrate_sacrifice_fly, [](int) { narrate_sacrifice_fly(); });
        real(Routine::narrate_wall_fly_out, [](int) { narrate_wall_fly_out(); });
    }
    // The routine, then the invariants of the play.
    void real(Routine which, RoutineEntry entry) {
        set_routine(which, [this, which, entry](int argument) {
            played.insert(static_cast<int>(which));
            entry(argument);
            game.check(false);
        });
    }
};

int count_of(const std::string& text, const std::string& word) {
    int n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

TEST(OutsGame, PlaysToTheEnd) {
    std::set<int> played;
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        OutsGame g;
        g.game.seed(seed);
        ASSERT_EQ(g.game.play(), 1);
        EXPECT_GE(status->inning, 9);
        EXPECT_NE(status->home_runs, status->road_runs);
        const std::string told = g.game.record();
        for (const char* line : {"Line drive", "and he makes the catch"}) EXPECT_GT(count_of(told, line), 0) << line;
        played.insert(g.played.begin(), g.played.end());
    }
    // Every routine of the chart: all but the first baseman's range grounder.
    EXPECT_EQ(played.size(), 13u);
}

TEST(OutsGame, OneSeedTwiceGivesTheSameGame) {
    std::string first;
    for (int run = 0; run < 2; ++run) {
        OutsGame g;
        g.game.seed(5);
        ASSERT_EQ(g.game.play(), 1);
        if (run == 0) first = g.game.record();
        else EXPECT_EQ(g.game.record(), first);
    }
    EXPECT_FALSE(first.empty());
}

}  // namespace
