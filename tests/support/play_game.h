// In-process games for the play-loop tests: the engine harness' two teams
// put into the state the game start leaves (three outs in the bottom of
// inning 0), every card alike with a chart of home runs, singles and
// strikeouts, play routines built from the kernel's booking and runner
// operations, the fake manager on both sides, and the invariants checked
// after every play and after every step.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/screen/envflags.h"
#include "game/control/play.h"
#include "support/fake_manager.h"
#include "support/harness.h"
#include "support/scoped_game.h"
#include "support/test_plays.h"

namespace gxtest {

class PlayGame {
public:
    // Rows of the d20 chart: home runs first, then singles, the rest
    // strikeouts.
    // The sides are the harness fixture's unless `home` and `road` are
    // given (the caller keeps them and frees them after the game).
    explicit PlayGame(int home_run_rows = 1, int single_rows = 5, gxtest::Team* home = nullptr,
                      gxtest::Team* road = nullptr);
    ~PlayGame();
    PlayGame(const PlayGame&) = delete;
    PlayGame& operator=(const PlayGame&) = delete;

    gxtest::Fixture fixture;
    gxtest::Team* home;
    gxtest::Team* road;
    gxtest::RecordingDie die;
    gxtest::ScopedDie die_guard{&die};  // the fixture's scripted die is back after the game
    FakeManager manager;
    ENVFLAGS env;

    // The platform generator from `seed`, every draw logged.
    void seed(std::uint32_t seed);
    // Steps until one returns non-zero; at most `limit` steps (then 0).
    std::int16_t play(int limit = 3000);
    int steps = 0;
    std::int16_t last_result = 0;

    // Everything a replay must repeat: the narration, the draws and every
    // player's statistics.
    std::string record() const;

    // The half-inning's counters go to the teams' ledgers before a step
    // that ends it (the summary clears them).
    void carry_ledger();
    // The invariants now (a breach fails the test).
    void check(bool after_play_step);
    // The invariants at the end of a game: the runs of the last half are
    // already in the total.
    void check_final();

    // Chart cells of the card.
    static constexpr std::int16_t kHomeRun = ::gxtest::kHomeRun;
    static constexpr std::int16_t kSingle = ::gxtest::kSingle;
    static constexpr std::int16_t kStrikeout = ::gxtest::kStrikeout;
};

// Every player's statistics (both splits, batting and pitching) and the
// score sheet of each slot of the two sides.
std::string sides_record(const gxtest::Team& home, const gxtest::Team& road);

// The inning-0 state on the harness fixture's sides (for tests that build
// their own routines); the fixture's records stay in use.
inline void set_inning_zero(gxtest::Fixture& f, ENVFLAGS& env) { set_inning_zero(f.home, f.road, env); }

}  // namespace gxtest
