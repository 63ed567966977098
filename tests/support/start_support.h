// Test support for the game start: a small suite directory on disk (one
// league of two teams, their indexes and players, the option files), a
// computer manager that picks from fixed index places, and a child
// process run with a key script on standard input.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/records/options.h"
#include "game/engine/manager_iface.h"
#include "support/fake_manager.h"
#include "support/sample_league.h"
#include "support/tempdir.h"
#include "support/scoped_game.h"

namespace gxtest {

namespace fs = std::filesystem;

inline constexpr int kRoster = 12;
inline constexpr std::int32_t kRecord = 459;

// The player id of place k (0..11) of a team.
inline std::int32_t player_id(bool home, int k) { return kRecord * ((home ? 1 : 13) + k); }

struct Suite {
    std::string series_id = "SER01";
    char game_letter = 'A';
    std::int16_t game_counter = 6;
    std::uint8_t home_manager = 2;
    std::uint8_t road_manager = 2;
    bool watch = false;          // environ.opt byte 7
    bool colour = true;
    bool script = false;
    bool grass = true;
    bool rest_rules = false;
    bool injuries_carry = false;
    std::string home_park = "Harbor Field";
    std::uint8_t home_season = 100;      // card season of every home player
    std::uint8_t starter_endurance = 6;  // FACTS byte 7 of place 0
    std::uint8_t starter_rest = 0;       // index rest byte of place 0
    std::uint8_t injured_place = 0xFF;   // a home place with injury days, or none
};

// Writes the suite into `dir` (which must exist).
void write_suite(const fs::path& dir, const Suite& suite);

// The computer manager of the game-start tests: starter from place 0, the batting
// order from places 3..10 at positions 2..9 and the pitcher (or, with a
// designated hitter, place 11 at position 10).
class StartManager : public QuietManager {
public:
    bool designated_hitter = false;
    bool knuckleballer = false;
    std::vector<std::string> calls;

    PITCHER* am_pick_starting_pitcher(std::int16_t level, std::int16_t home) override;
    LINEUP* am_pick_lineup(std::int16_t home) override;
    void load_game_managers() override { calls.push_back("load"); }
    void advance_manager_rotations() override { calls.push_back("advance"); }
    void free_game_managers() override { calls.push_back("free"); }
};

// start_game with "gxv30" and the arguments.
void run_start(std::vector<std::string> args);

// The game's main sequence with "gxv30" and the arguments.
[[noreturn]] void run_main(std::vector<std::string> args, std::int16_t (*step)());

// The names in a directory, sorted.
std::vector<std::string> entries(const fs::path& dir);

// A game in its own suite directory, the fake manager installed; every
// record and hook the game leaves is released at the end.
class SuiteTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    gxtest::TempDir dir_;
    fs::path old_cwd_;
    StartManager manager_;
    // The game's parts while a test runs; what was there before is back at
    // its end, the engine table as the game start left it included.
    gxtest::ScopedManager manager_guard_{&manager_};
    gxtest::ScopedFatal fatal_guard_{nullptr};
    gxtest::ScopedDie die_guard_{nullptr};
    gxtest::ScopedRoutineTable routines_guard_{true};
};

struct ChildRun {
    int exit_code = -1;
    std::string result;  // what the body returned
    std::string err;     // standard error
};

// Forks; the child runs in `dir` with `keys` on standard input (then its
// end), a blank screen and screen output on, the screens dumped into
// screen.out there, and returns the body's text.
ChildRun run_child(const fs::path& dir, const std::string& keys, const std::function<std::string()>& body);

// Changes the series record on disk.
void edit_series(const fs::path& dir, const std::function<void(SERIES&)>& change);

// The game program itself in `dir`, keys on standard input.
ChildRun run_program(const fs::path& dir, const std::vector<std::string>& args, const std::string& keys);

}  // namespace gxtest
