// The engine's test harness: a scripted die, a narration sink, a fixture
// of two teams in the middle of an inning, and the invariant checker that
// runs after every play.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/records/gamestate.h"
#include "game/engine/die.h"
#include "game/engine/table.h"
#include "game/engine/tell.h"
#include "support/sides.h"
#include "support/scoped_game.h"

namespace gxtest {

// What the harness throws: a die asked for the wrong faces or with an
// empty queue, and the engine's fatal stop.
struct HarnessError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct FatalStop : std::runtime_error {
    FatalStop(const std::string& condition, const std::string& module, int line)
        : std::runtime_error(condition), condition(condition), module(module), line(line) {}
    std::string condition;
    std::string module;
    int line;
};

struct Draw {
    std::uint32_t n;
    std::uint32_t result;
    bool operator==(const Draw&) const = default;
};

// A queue of (n, raw).  Strict: another n at a position, or an empty queue,
// throws.  Every draw is logged.
class ScriptedDie : public DieSource {
public:
    // The smallest raw value with roll(n) = k.
    void push_roll(std::uint32_t n, std::uint32_t k);
    // d(n) = k.
    void push_d(std::uint32_t n, std::uint32_t k) { push_roll(n, k - 1); }
    void push_raw(std::uint32_t n, int raw) { queue_.push_back({n, raw}); }
    int next(std::uint32_t n) override;
    bool empty() const { return queue_.empty(); }
    std::size_t left() const { return queue_.size(); }
    const std::vector<Draw>& log() const { return log_; }
    void clear() {
        queue_.clear();
        log_.clear();
    }

private:
    std::deque<std::pair<std::uint32_t, int>> queue_;
    std::vector<Draw> log_;
};

// The platform generator, with every draw logged.
class RecordingDie : public DieSource {
public:
    int next(std::uint32_t n) override;
    const std::vector<Draw>& log() const { return log_; }

private:
    std::vector<Draw> log_;
};

struct Line {
    TellKind kind;  // of its first piece
    std::string text;
    std::vector<std::string> highlights;
};

class NarrationSink : public TellSink {
public:
    void piece(TellKind kind, bool newline, bool highlight, const std::string& text) override;
    void tag(const std::string& text) override { tags.push_back(text); }
    // The lines' texts (an unfinished line included).
    std::vector<std::string> texts() const;
    bool has(const std::string& text) const;
    void clear() {
        lines.clear();
        tags.clear();
        open_ = false;
    }

    std::vector<Line> lines;
    std::vector<std::string> tags;

private:
    bool open_ = false;
};

struct Breach {
    std::string group;  // "State", "Runs", "Box", "Plate appearances", "Situations", "Outs", "Errors"
    std::string text;
};

// The invariants of the game state after a play.
class InvariantChecker {
public:
    std::vector<Breach> check(const Team& home, const Team& road, bool after_play_step = false);
    void reset() { won_ = false; }

private:
    bool won_ = false;
    std::vector<int> won_totals_;
};

// The fatal hook of the tests: throws FatalStop.
FatalHook throwing_fatal_hook();

// Two teams of nine with their pitchers, the game records and a pitch in
// the middle of an inning: inning 3, road team batting, no outs, nobody on.
// Every player's card is uniform (one value in all 20 rows of a column).
class Fixture {
public:
    Fixture();
    ~Fixture();
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    Team home;
    Team road;
    ScriptedDie die;
    NarrationSink sink;

private:
    // The engine's parts while the fixture lives: the throwing fatal hook,
    // the scripted die, the sink and a table with only the runner
    // instruction filled; the parts before it are put back at its end.
    gxtest::ScopedFatal fatal_guard_{throwing_fatal_hook()};
    gxtest::ScopedDie die_guard_{&die};
    gxtest::ScopedSink sink_guard_{&sink};
    gxtest::ScopedRoutineTable routines_guard_;

public:
    InvariantChecker checker;
    // Breaches a test expects (by group); others fail the test.
    std::vector<std::string> expected_breaches;

    Team& batting() { return status->half == kHalfTop ? road : home; }
    Team& fielding() { return status->half == kHalfTop ? home : road; }

    // Half 1 or 4: fielders, pitcher and totals of the sides; the batter is
    // the batting team's slot `batter` (1..9).
    void set_half(int half, int batter = 1);
    // The batter at the plate, prepared as for a new plate appearance.
    void set_batter(int k);
    // A runner of the batting team (slot k) on base 1..3.
    void put_runner(int base, int k, char instruction = 'N', int earned = 1, int shadow_base = -1);
    // Every row of a card column.
    static void uniform_column(PLAYER* player, int column, std::int16_t value) {
        ::gxtest::uniform_column(player, column, value);
    }
    // Runs scored earlier in the game (in inning 1), booked everywhere the
    // invariants look: the team's total and line score, a batter's runs
    // and the runs the other side's starter allowed.
    void give_runs(bool home_team, int runs);
    PLAYER* batter() const { return current_batter->player; }
    PLAYER* pitcher() const { return pitcher_now_pitching->player; }

    // Every engine entry but the runner instruction (which the fixture
    // fills with the real one) a double that logs its name.
    void record_entries();
    std::vector<std::string> calls;

    // One pitch: resolve_at_bat and narrate_play, then the invariants.
    void pitch();
    // The invariants now (fails the test on an unexpected breach).
    void check(bool after_play_step = false);
};

// A test name made of a case's description.
std::string case_name(const char* text);

// Sum of a batting or pitching field over both splits.
int bat(const PLAYER* player, std::function<int(const STATS&)> field);
int pit(const PLAYER* player, std::function<int(const PSTATS&)> field);

}  // namespace gxtest
