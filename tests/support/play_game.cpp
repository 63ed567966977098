/*
 * Plays whole test games in this process and checks the engine's invariants along the way. The
 * constructor prepares charts and the opening state, and hooks a check into every play; play()
 * then runs one step at a time, carrying ended half-innings into the ledgers before each step and
 * checking after it. record() and sides_record() flatten a game into one string, so two runs can
 * be compared for equality. A listener registered before main puts the global pointers and the
 * screen flag back after each test.
 */
#include "support/play_game.h"

#include <gtest/gtest.h>

#include "common/records/gamestate.h"
#include "common/files/optionload.h"
#include "common/screen/window.h"
#include "game/control/play.h"
#include "platform/random.h"

namespace gxtest {

PlayGame::PlayGame(int home_run_rows, int single_rows, Team* home_side, Team* road_side)
    : home(home_side ? home_side : &fixture.home), road(road_side ? road_side : &fixture.road) {
    for (Team* t : {home, road})
        for (PLAYER* p : t->players) set_chart(p, home_run_rows, single_rows);
    set_inning_zero(*home, *road, env);
    // The callback holds this object's address, which is one reason the class can't be copied.
    install_test_plays([this] { check(false); });
}

// The global must not go on pointing at env, which dies with this object.
PlayGame::~PlayGame() { envflags = nullptr; }

void PlayGame::seed(std::uint32_t s) { platform::gen_seed(s); }

void PlayGame::carry_ledger() {
    // Only a half with three outs is carried. Inning 0 also starts with three outs, but nobody has
    // played it, so it adds nothing.
    if (status->outs <= 2 || status->inning == 0) return;
    Team& fielding = status->half == kHalfTop ? *home : *road;
    Team& batting = status->half == kHalfTop ? *road : *home;
    ++fielding.completed_fielding_halves;
    fielding.earned_before += status->half_earned_runs;
    fielding.errors_before += status->half_errors;
    batting.hits_before += status->half_hits;
}

void PlayGame::check(bool after_play_step) {
    for (const gxtest::Breach& b : fixture.checker.check(*home, *road, after_play_step))
        ADD_FAILURE() << "invariant " << b.group << ": " << b.text << " (inning " << int(status->inning) << ")";
}

// The last half's runs are already in the total, so these counters are zeroed for the check, or
// the runs would count twice. The saved values go back afterwards for the test to read.
void PlayGame::check_final() {
    const std::uint8_t half_runs = status->half_runs;
    const std::uint8_t play_runs = status->play_runs;
    const std::uint8_t play_outs = status->play_outs;
    status->half_runs = 0;
    status->play_runs = 0;
    status->play_outs = 0;
    check(true);
    status->half_runs = half_runs;
    status->play_runs = play_runs;
    status->play_outs = play_outs;
}

std::int16_t PlayGame::play(int limit) {
    for (steps = 0; steps < limit;) {
        carry_ledger();
        const std::int16_t r = run_play_step();
        ++steps;
        if (r != 0) {
            last_result = r;
            check_final();
            return r;
        }
        check(true);
        // Stops at the first breach instead of repeating it for thousands of steps. The 0 returned
        // is the same as for a reached limit, and last_result stays unchanged.
        if (::testing::Test::HasFailure()) return 0;
    }
    return 0;
}

std::string sides_record(const Team& home, const Team& road) {
    std::string out;
    for (const Team* t : {&home, &road}) {
        for (PLAYER* p : t->players) {
            for (const STATS* b : {p->stats_vs_left, p->stats_vs_right})
                out.append(reinterpret_cast<const char*>(b->bytes), sizeof b->bytes);
            for (const PSTATS* b : {p->pstats_vs_left, p->pstats_vs_right})
                out.append(reinterpret_cast<const char*>(b->bytes), sizeof b->bytes);
        }
        // Score sheets vary in length, so each ends with a newline; the statistics blocks above
        // have fixed sizes and need no separator.
        for (int k = 1; k <= 9; ++k) out += std::string(t->slot(k)->scoresheet) + "\n";
    }
    return out;
}

std::string PlayGame::record() const {
    std::string out;
    for (const std::string& line : fixture.sink.texts()) out += line + "\n";
    // A draw of 7 from a die of 20 is logged as "20:7 ".
    for (const gxtest::Draw& d : die.log()) out += std::to_string(d.n) + ":" + std::to_string(d.result) + " ";
    out += "\n";
    out += sides_record(*home, *road);
    out += std::string(reinterpret_cast<const char*>(status->home_line), kLineInnings);
    out += std::string(reinterpret_cast<const char*>(status->road_line), kLineInnings);
    return out;
}

}  // namespace gxtest

namespace {

// The engine harness switches the screen off for its games; the other
// tests of this program expect the program's defaults back.
struct RestoreDefaults : ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        screen_output = 1;
        current_window = nullptr;
        envflags = nullptr;
        current_flags = nullptr;
    }
};

// Initialised before main runs, so the listener is in place for the first test. Append hands its
// ownership to GoogleTest.
const bool restore_registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new RestoreDefaults);
    return true;
}();

}  // namespace
